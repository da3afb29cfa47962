// Drawing a conversation page: the background, the characters with their faces (fading
// in and out), the officer's jet in the last conversation, the balloon and its text.
#include <algorithm>

#include "audio/sound.h"
#include "game/game.h"
#include "frontend/conversation.h"

namespace {

constexpr int kLeaving = 9;    // expression digit of a character who leaves
constexpr int kBodyTop = 73;
constexpr int kBodyHeight = 600;
constexpr int kFaceHeight = 160;
constexpr int kTailY = 107;

int SlotX(const ConversationScene& c, int slot) {
    static const int kThree[3] = {-40, 168, 384};
    static const int kFour[4] = {-60, 160, 290, 410};
    if (!c.fourSlots) return kThree[slot];
    // The youngest stands a little to the left in the crowded last conversation.
    return kFour[slot] - (c.cast[slot] == 5 ? 30 : 0);
}

void FaceOffset(int who, int* x, int* y) {
    // Faces are centred on the 300-pixel body, so a mirrored body keeps its face offset.
    *x = who == 0 ? 60 : 70;
    *y = who == 5 ? 164 : 7;  // the youngest stands a head shorter
}

// The officer's jet lifts him out of the last conversation once he leaves.
void FlyJet(Game& g, ConversationScene& c, int x, int y) {
    if (c.jetOffset == 0) RequestSound(g, kSoundJetPass);
    c.jetOffset = int16_t(c.jetOffset + c.jetSpeed);
    if (g.stage.frameCounter % 2 == 0) ++c.jetSpeed;
    const int jetY = y + 542;
    if (jetY >= -kFaceHeight)
        g.kit.DrawImage(x + 6, jetY, c.jet[(g.stage.frameCounter / 3) % 4], true);
    else
        c.jetState = 2;
}

void DrawSlot(Game& g, ConversationScene& c, int slot) {
    Kit& kit = g.kit;
    const int who = c.cast[slot];
    const int e = c.expression[slot];
    const bool officerSlot = c.fourSlots && slot == 0;
    int16_t& alpha = c.alpha[slot];
    if (e == kLeaving && !officerSlot)
        alpha = int16_t(std::max(0, alpha - 25));
    else
        alpha = int16_t(std::min(255, alpha + 25));
    if (who < 0) return;  // a slot the script names nobody for

    const int x = SlotX(c, slot);
    const int y = officerSlot ? kBodyTop - c.jetOffset : kBodyTop;
    if (officerSlot) {
        if (e == kLeaving && c.jetState == 0) c.jetState = 1;
        if (c.jetState == 1) FlyJet(g, c, x, y);
        if (c.jetState == 2) return;
    }
    if (alpha < 255) kit.SetBlendMode(1, alpha);
    const bool mirrored = c.fourSlots && slot == 1;  // turned toward the officer
    auto draw = [&](int px, int py, int h) {
        if (mirrored)
            kit.DrawImageMirrored(px, py, h, true);
        else
            kit.DrawImage(px, py, h, true);
    };
    if (y >= -kBodyHeight) draw(x, y, c.bodies[who]);
    if (e >= 1 && e <= 8) {
        int fx = 0, fy = 0;
        FaceOffset(who, &fx, &fy);
        if (y + fy >= -kFaceHeight) draw(x + fx, y + fy, c.faces[who][e - 1]);
    }
    if (alpha < 255) kit.SetBlendMode(0, 0);
}

}  // namespace

bool ConversationTail(bool fourSlots, int speaker, int* x, int* cell) {
    struct Tail {
        int speaker, x, cell;
    };
    static const Tail kThree[4] = {{1, 430, 2}, {10, 300, 1}, {100, 170, 0}, {1000, 111, 0}};
    static const Tail kFour[4] = {{1, 488, 2}, {10, 366, 2}, {100, 221, 2}, {1000, 131, 0}};
    for (const Tail& t : fourSlots ? kFour : kThree)
        if (t.speaker == speaker) {
            *x = t.x;
            *cell = t.cell;
            return true;
        }
    return false;
}

void DrawConversation(Game& g, ConversationScene& c) {
    Kit& kit = g.kit;
    int w = 640, h = 480;
    kit.GetImageSize(c.background, &w, &h);
    kit.DrawImage(320 - w / 2, 240 - h / 2, c.background, false);

    static const int kThreeOrder[3] = {0, 1, 2};
    static const int kFourOrder[4] = {1, 2, 3, 0};  // the officer in front
    if (c.fourSlots)
        for (int slot : kFourOrder) DrawSlot(g, c, slot);
    else
        for (int slot : kThreeOrder) DrawSlot(g, c, slot);

    // No script, nothing said: the background alone.
    if (g.stage.frameCounter % kConversationPage < 10 || c.script == 0) return;
    kit.DrawImage(75, 15, c.balloon, true);
    int tailX = 0, cell = 0;
    if (ConversationTail(c.fourSlots, c.speaker, &tailX, &cell))
        kit.DrawImage(tailX, kTailY, c.tails[cell], true);
    kit.SetFontThickness(3);
    // 14 rather than 16: the third line then ends well inside the balloon.
    kit.SetFontSize(14);
    const uint32_t black = Kit::MakeColor(0, 0, 0);
    static const int kLineY[3] = {41, 72, 103};
    for (int i = 0; i < 3; ++i) kit.DrawText(148, kLineY[i], c.text[i], black, black);
    kit.SetFontSize(20);  // the scenes' default
}
