// Game over: "GAME OVER", the score and the best of the difficulty, and a parting remark
// of the crew member who was in action last (the lead when the fuel ran out).
#include <cstdio>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "core/message_files.h"
#include "frontend/game_over_common.h"
#include "frontend/scenes.h"

namespace {
constexpr int kGameOverMusic = 10;  // "data/music/gameover.ogg", plays once
constexpr int kNoFace = 8;          // the remark shows no face unless its file says one
// The balloon is the stage's message window: three lines 25 pixels apart fit its body,
// descenders included, at the size the stage's messages use (at 20 the last line's
// descenders ran into the border).
constexpr int kRemarkTextSize = 17;
}  // namespace

void RunGameOver(Game& g, uint8_t& backToTitle) {
    Kit& kit = g.kit;
    backToTitle = 0;
    int counter = 0;
    LoadMusic(g, kGameOverMusic);
    PlayMusicSlot(g, 0);

    char path[64];
    if (g.player.fuelOutCounter != 0) {
        std::snprintf(path, sizeof path, "data/kaiwa/empty.txt");
        g.player.status.lastCrewSlot = 0;
    } else {
        std::snprintf(path, sizeof path, "data/kaiwa/gameover%d.txt",
                      CrewCharacter(g, g.player.status.lastCrewSlot));
    }
    const int slot = g.player.status.lastCrewSlot;
    kit.SetFontSize(kRemarkTextSize);
    GameEndImages im;
    LoadGameEndImages(g, im, false);
    char lines[3][kMessageLineSize];
    int16_t face = kNoFace;
    ReadFaceMessage(g, path, lines, face, kNoFace);

    const uint32_t black = Kit::MakeColor(0, 0, 0);
    while (counter < kPhaseFrames) {
        ReadInput(g);
        DrawBigText(g, 246, 90, "GAME OVER", true);
        DrawScoreBlock(g);
        kit.DrawImageMirrored(63, 190, im.balloon, true);
        for (int i = 0; i < 3; ++i) kit.DrawText(84, 217 + 25 * i, lines[i], black, black);
        DrawCrewPortrait(g, im, slot, face);

        ++counter;
        FrameEnd(g, false);
        FlushSoundRequests(g);
        counter = SkipPhase(g, counter, 0);
        if (QuitGameEnd(g, backToTitle)) break;
    }
    FreeGameEndImages(g, im);
}
