/*
 * Holds the pictures and the common steps of the end-of-game scenes. The handles are loaded as one
 * set, drawn in layers from back to front and released together, with -1 marking a slot that holds
 * nothing. The phase counter stays with the caller: the skip test takes its value and returns the
 * one to carry on with.
 */
#include "frontend/game_over_common.h"

#include <algorithm>

#include "core/bitmap_text.h"
#include "game/game.h"
#include "core/input.h"
#include "persist/hiscores.h"

namespace {

// Putting -1 back makes a second call do nothing, and it covers the ending picture, which keeps
// its -1 when it was not asked for.
void Free(Game& g, int& h) {
    if (h != -1) g.kit.DeleteHandle(h);
    h = -1;
}

// The conversation face of a character sits this much higher over its card, so both
// heads match.
constexpr int kFaceRaise[5] = {13, 0, 5, 32, 0};

}  // namespace

void LoadGameEndImages(Game& g, GameEndImages& im, bool withEnding) {
    Kit& kit = g.kit;
    im.backdrop = kit.LoadImage("data/gameoverback.bmp");
    im.circle = kit.LoadImage("data/gameover_circle.png");
    if (withEnding) im.ending = kit.LoadImage("data/ss.bmp");
    im.balloon = kit.LoadImage("data/cus_fukidasi_small.png");
    kit.LoadImageStrip("data/customize/face.png", 5, 5, 1, 160, 160, im.cards);
    kit.LoadImageStrip("data/kaiwa/ce01.png", 8, 4, 2, 160, 160, im.leadFaces);
}

void FreeGameEndImages(Game& g, GameEndImages& im) {
    Free(g, im.backdrop);
    Free(g, im.circle);
    Free(g, im.ending);
    Free(g, im.balloon);
    for (int& h : im.cards) Free(g, h);
    for (int& h : im.leadFaces) Free(g, h);
}

void DrawScoreBlock(Game& g) {
    DrawBigText(g, 167, 362, "SCORE", true);
    DrawBigNumber(g, g.progress.score, 285, 362, 10, true);
    DrawBigText(g, 167, 390, "HI-SCORE", true);
    DrawBigNumber(g, ShownHiScore(g.progress), 285, 390, 10, true);
}

int CrewCharacter(const Game& g, int slot) {
    return std::clamp<int>(g.progress.crew[std::clamp(slot, 0, 2)], 0, 4);
}

void DrawCrewPortrait(Game& g, const GameEndImages& im, int slot, int face) {
    Kit& kit = g.kit;
    slot = std::clamp(slot, 0, 2);
    const int c = CrewCharacter(g, slot);
    kit.DrawImage(411, 159, im.backdrop, true);
    kit.DrawImage(410, 158, im.cards[c], true);
    if (face >= 0 && face < 8) {
        // The lead's sheet lives with this scene; the other two came with the crew.
        const int h = slot == 0 ? im.leadFaces[face] : g.progress.images.conversationFaces[slot - 1][face];
        // The raise goes by character, not by crew slot: character 3 has its face at y 126, 32
        // above the card.
        kit.DrawImage(410, 158 - kFaceRaise[c], h, true);
    }
    kit.DrawImage(411, 159, im.circle, true);
}

int SkipPhase(const Game& g, int counter, int start) {
    const bool held = PadSlotHold(g, g.settings.padBinding[kPadShot]) > 0 ||
                      PadSlotHold(g, g.settings.padBinding[kPadWeaponChange]) > 0;
    // The upper bound keeps a held button from pinning the counter. With start 0, values 17 to 991
    // become 992, while 992 and later pass unchanged and the phase can run out.
    if (held && counter >= start + 17 && counter <= start + kPhaseFrames - 9)
        return start + kPhaseFrames - 8;
    return counter;
}

bool QuitGameEnd(Game& g, uint8_t& backToTitle) {
    if (!ResetHeld(g) && g.input.keyHold[kKeyEscape] == 0 && g.frame.running) return false;
    backToTitle = 1;
    g.progress.stage = 0;
    return true;
}
