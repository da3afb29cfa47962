// The ending, after the closing conversation: a "GAME CLEAR" summary with the lead, then
// a last picture with "TO BE CONTINUED".
#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/game_over_common.h"
#include "frontend/scenes.h"

namespace {

constexpr int kClearMusic = 9;  // "data/music/clear.ogg", plays once
constexpr int kSummaryStart = 5000;
constexpr int kPictureStart = kSummaryStart + kPhaseFrames;

// Ends a frame of either phase; true when the scene is to end now.
bool EndFrame(Game& g, int& counter, int phaseStart, uint8_t& backToTitle) {
    ++counter;
    FrameEnd(g, false);
    FlushSoundRequests(g);
    counter = SkipPhase(g, counter, phaseStart);
    return QuitGameEnd(g, backToTitle);
}

}  // namespace

void RunEnding(Game& g, uint8_t& backToTitle) {
    Kit& kit = g.kit;
    g.player.status.lastCrewSlot = 0;  // the lead is shown
    backToTitle = 0;
    LoadMusic(g, kClearMusic);
    PlayMusicSlot(g, 0);
    GameEndImages im;
    LoadGameEndImages(g, im, true);

    const uint32_t black = Kit::MakeColor(0, 0, 0);
    int counter = kSummaryStart;
    bool quit = false;
    while (!quit && counter < kPictureStart) {
        if (counter == kSummaryStart) kit.SetFontSize(20);
        ReadInput(g);
        kit.DrawRect(0, 0, 640, 480, black, true);
        DrawBigText(g, 238, 90, "GAME CLEAR", true);
        DrawScoreBlock(g);
        kit.DrawImageMirrored(63, 190, im.balloon, true);
        kit.DrawText(84, 230, "THANK YOU FOR PLAYING!", black, black);
        DrawCrewPortrait(g, im, 0, -1);
        quit = EndFrame(g, counter, kSummaryStart, backToTitle);
    }
    while (!quit && counter < kPictureStart + kPhaseFrames) {
        ReadInput(g);
        kit.DrawImage(0, 0, im.ending, true);
        DrawBigText(g, 370, 440, "TO BE CONTINUED", true);
        quit = EndFrame(g, counter, kPictureStart, backToTitle);
    }
    FreeGameEndImages(g, im);
}
