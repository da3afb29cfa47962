// The message box under the play view. One message at a time, by priority: a crew member
// falling, the stage's opening words, low fuel, the enemy alarm, a fumbled grenade.
#include <algorithm>

#include "game/game.h"
#include "effects/hud_parts.h"

namespace {

constexpr int kWindowX = 128, kWindowY = 378;
constexpr int kTextX = 162;
constexpr int kTextY[3] = {405, 430, 455};
// Three lines 25 pixels apart must stay inside the window's body, descenders included.
constexpr int kTextSize = 17;
constexpr int kFaceX = -11, kCardY = 321;

// The expression lies over the character's card, raised to sit on the card's head.
int ExpressionY(int character) {
    switch (character) {
        case 0: return 308;
        case 2: return 316;
        case 3: return 289;
        default: return 321;
    }
}

void DrawLines(Game& g, const char (*lines)[kMessageLineSize]) {
    g.kit.SetFontSize(kTextSize);
    g.kit.SetFontThickness(3);
    for (int i = 0; i < 3; ++i) g.kit.DrawText(kTextX, kTextY[i], lines[i], 0, 0);
}

void DrawCrewMessage(Game& g, const char (*lines)[kMessageLineSize], int character, int expression) {
    const HudImages& im = g.hud.images;
    g.kit.DrawImage(kWindowX, kWindowY, im.speechWindow, true);
    DrawLines(g, lines);
    g.kit.DrawImage(kFaceX, kCardY, im.crewCards[std::clamp(character, 0, 4)], true);
    if (expression >= 0) g.kit.DrawImage(kFaceX, ExpressionY(character), expression, true);
}

void DrawCaution(Game& g, const char (*lines)[kMessageLineSize]) {
    const HudImages& im = g.hud.images;
    g.kit.DrawImage(25, 380, im.cautionIcon, true);
    g.kit.DrawImage(kWindowX, kWindowY, im.cautionWindow, true);
    DrawLines(g, lines);
}

// The crew slot's picture of the expression: the lead's from the common faces, the other
// two from the faces loaded for the chosen crew. A number past the cells is no face.
int SlotExpression(const Game& g, int slot, int expression) {
    if (expression < 0 || expression >= kFaceCells) return -1;
    if (slot == 0) return g.hud.images.leadExpressions[expression];
    return g.progress.images.conversationFaces[slot == 1 ? 0 : 1][expression];
}

// A warning takes the place of the grenade messages; with the fail window closed the
// fumbles count from 0 again.
void ClearGrenadeMessages(WeaponState& w) {
    w.shortMessageTimer = w.longMessageTimer = 0;
    w.failedThrows = 0;
}

bool CountDown(int16_t& timer) {
    if (timer <= 0) return false;
    --timer;
    return true;
}

}  // namespace

void DrawHudMessages(Game& g) {
    if (g.stage.frameCounter < 24) return;
    HudState& h = g.hud;
    CrewStatus& s = g.player.status;
    WeaponState& w = g.player.weapons;
    // Fumbles count toward the long grenade message only while they come close together.
    if (CountDown(w.shortMessageTimer) && w.shortMessageTimer == 0) w.failedThrows = 0;

    const bool stageWords = h.hasStageMessage && !h.stageMessageDone && g.stage.frameCounter < 201;
    if (CountDown(s.fallenMessageTimer)) {
        const int slot = std::clamp<int>(s.fallenSlot, 0, 2);
        DrawCrewMessage(g, g.progress.destroyedLines[slot], g.progress.crew[slot],
                        SlotExpression(g, slot, g.progress.destroyedFace[slot]));
    } else if (stageWords) {
        DrawCrewMessage(g, h.stageMessage, 0, SlotExpression(g, 0, h.stageMessageFace));
    } else if (CountDown(s.lowFuelMessageTimer)) {
        DrawCaution(g, h.fuelMessage);
        ClearGrenadeMessages(w);
        h.warningMessageTimer = 0;
    } else if (CountDown(h.warningMessageTimer)) {
        DrawCaution(g, h.warningMessage);
        ClearGrenadeMessages(w);
    } else if (CountDown(w.longMessageTimer)) {
        DrawCaution(g, h.grenadeMessage);
    }
    if (g.stage.frameCounter >= 201) h.stageMessageDone = 1;
}
