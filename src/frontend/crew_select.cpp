/*
 * Runs the crew choice that opens a new game: RunCrewSelect loads the scene, repeats frames until
 * one returns false, then frees the pictures. The picks are written straight into g.progress.crew,
 * and s.step tells which slot is being decided, so cursor, drawn cards and result share the same
 * data. The scene's timers do more than fade pictures: they hold back input and, for the last
 * slot, end the scene.
 */
#include "frontend/crew_select.h"

#include <algorithm>

#include "audio/sound.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"

namespace {

constexpr int kWarningBlock = 5;

// Steps v down toward target without passing it; a value already at or below target comes back
// unchanged.
int16_t Toward(int v, int step, int target) {
    return int16_t(v > target ? std::max(target, v - step) : v);
}

bool BackedOut(const Game& g) {
    return ResetHeld(g) || WeaponChangePressed(g);
}

// Starts the fade of a decided slot: 128 falls by 4 a frame, so it lasts 32 frames. The position
// is stored because the slot can be reopened and its pick moved while the flash still fades.
void Flash(CrewSelectScene& s, int slot, int character) {
    s.flashAlpha[slot] = 128;
    s.flashX[slot] = int16_t(CardX(character) - 2);
}

// The pick of the slot being decided, by pointer or by Left and Right.
void MoveChoice(Game& g, CrewSelectScene& s) {
    // Reached only at step 1 or 2, since CrewSelectFrame is not ready at step 0 or after the third
    // pick. The index therefore stays inside the three slots and never touches the lead's.
    int16_t& pick = g.progress.crew[s.step];
    if (g.input.pointerActive) {
        constexpr PointerGrid kCards{CardX(0), kCardTop, kCardWidth, 0, 5, kCardWidth, kCardHeight,
                                     BoxEdges::kTopLeft};
        const int card = GridCellAt(g.input.pointerX, g.input.pointerY, kCards, 5);
        if (card >= 0) pick = int16_t(card);
    } else if (IsMenuStep(PadSlotHold(g, kSlotLeft))) {
        pick = int16_t(pick == 0 ? 4 : pick - 1);
        RequestSound(g, kSoundCursor);
    } else if (IsMenuStep(PadSlotHold(g, kSlotRight))) {
        pick = int16_t(pick == 4 ? 0 : pick + 1);
        RequestSound(g, kSoundCursor);
    }
    // The countdown rests at 1, which keeps the warning text up until the pick leaves the lead's
    // card.
    if (pick != 0) s.warningTimer = 0;
}

// Advances step first, so crew[s.step - 1] is the slot just confirmed; both refusals then set step
// back. Picking character 2 twice, for instance, reaches step 3 with equal slots and returns to
// step 1.
void Confirm(Game& g, CrewSelectScene& s) {
    int16_t* crew = g.progress.crew;
    ++s.step;
    if (crew[s.step - 1] == 0) {
        // The lead is already aboard.
        --s.step;
        RequestSound(g, kSoundCancel);
        s.warningTimer = kRefusalTimer;
    } else if (s.step == 3 && crew[1] == crew[2]) {
        // The same character twice: choose the first of the two again.
        s.step = 1;
        if (g.input.pointerActive) crew[1] = crew[2];
        RequestSound(g, kSoundCancel);
    } else {
        Flash(s, s.step - 1, crew[s.step - 1]);
        RequestSound(g, kSoundOk);
        // The next slot starts on the card just taken, so the cursor does not jump; confirming
        // again without moving runs into the duplicate case above.
        if (s.step == 2) crew[2] = crew[1];
    }
}

void Draw(Game& g, CrewSelectScene& s) {
    Kit& kit = g.kit;
    const int16_t* crew = g.progress.crew;
    kit.DrawImage(0, 0, s.background, false);
    if (s.step <= 2) kit.DrawImage(CardX(crew[s.step]), kCardTop, s.hovered[crew[s.step]], true);
    // Drawn after the hovered card, so a cursor resting on a decided card shows the chosen
    // picture.
    for (int slot = 0; slot < s.step; ++slot)
        kit.DrawImage(CardX(crew[slot]), kCardTop, s.chosen[crew[slot]], true);
    if (s.step <= 2)
        kit.DrawImage(CardX(crew[s.step]) - 2, kCardTop - 2, s.cardCursor, true);
    for (int i = 0; i < 3; ++i) {
        if (s.flashAlpha[i] <= 0) continue;
        kit.SetBlendMode(1, s.flashAlpha[i]);
        kit.DrawImage(s.flashX[i], kCardTop - 2, s.flash, true);
        kit.SetBlendMode(0, 0);
    }
    // At step 3 there is no slot left to decide, so face and text stay with the last pick while
    // its flash fades.
    const int c = std::clamp<int>(crew[std::min<int>(s.step, 2)], 0, 4);
    kit.DrawImage(157, 362, s.textBox, true);
    DrawBlockText(g, s.texts, s.warningTimer > 0 ? kWarningBlock : c, 194, 377);
    kit.DrawImage(5, 320, s.faces[c], true);
    kit.DrawImage(5, 432, s.namePlates[c], true);
    kit.DrawImage(484, 357, s.captions[c], true);
    DrawPointer(g, s.pointer);
}

}  // namespace

void OpenCrewSelect(Game& g, CrewSelectScene& s) {
    Kit& kit = g.kit;
    g.stage.frameCounter = 0;
    CentrePointer(g);
    s.background = kit.LoadImage("data/customize/weapon1.bmp");
    kit.LoadImageStrip("data/customize/weapon2.bmp", 5, 5, 1, kCardWidth, kCardHeight, s.hovered);
    kit.LoadImageStrip("data/customize/weapon_icon1.bmp", 5, 5, 1, kCardWidth, kCardHeight,
                       s.chosen);
    kit.LoadImageStrip("data/customize/weapon_capt.bmp", 6, 2, 3, 112, 112, s.captions);
    s.cardCursor = kit.LoadImage("data/customize/weapon_cursor.png");
    s.flash = kit.LoadImage("data/customize/flash.bmp");
    s.textBox = kit.LoadImage("data/customize/cus_fukidasi.png");
    kit.LoadImageStrip("data/customize/face_name.png", 5, 5, 1, 160, 48, s.namePlates);
    kit.LoadImageStrip("data/customize/face.png", 5, 5, 1, 160, 160, s.faces);
    LoadPointer(g, s.pointer);
    ReadBlockTexts(g, "data/customize/select.txt", s.texts);
    for (int16_t& c : g.progress.crew) c = 0;
    s.step = 0;
}

bool CrewSelectFrame(Game& g, CrewSelectScene& s, uint8_t& backToTitle) {
    if (s.warningTimer > 0) s.warningTimer = Toward(s.warningTimer, 2, 1);
    s.flashAlpha[0] = Toward(s.flashAlpha[0], 4, 0);
    s.flashAlpha[1] = Toward(s.flashAlpha[1], 4, 0);
    // Slot 2 stops at 1 instead of 0: 0 is also its value before the pick, while 1 tells the
    // return at the end of the frame that the last flash is over.
    if (s.flashAlpha[2] > 0) s.flashAlpha[2] = Toward(s.flashAlpha[2], 4, 1);
    // Slot 1's flash is left out, so the last pick can be made while the previous card still
    // fades. After a refusal, input returns once the timer has come down to 1.
    s.ready = s.step >= 1 && s.flashAlpha[0] + s.flashAlpha[2] <= 0 && s.warningTimer <= 1;

    ReadMenuInput(g);
    if (!s.ready) {
        if (g.stage.frameCounter >= kLeadWaitFrames && s.step == 0) {
            // The lead boards by herself; the first pick starts on her card.
            Flash(s, 0, g.progress.crew[0]);
            s.step = 1;
            RequestSound(g, kSoundOk);
            g.progress.crew[1] = g.progress.crew[0];
        }
    } else {
        MoveChoice(g, s);
        if (ConfirmPressed(g)) {
            Confirm(g, s);
        } else if (BackedOut(g)) {
            if (s.step <= 1) {
                backToTitle = 1;
                return false;
            }
            // The reopened slot takes over the card the pointer was on, so the cursor stays where
            // it is.
            if (g.input.pointerActive) g.progress.crew[1] = g.progress.crew[2];
            --s.step;
            RequestSound(g, kSoundCancel);
        }
    }
    Draw(g, s);
    FrameEnd(g, false);
    FlushSoundRequests(g);
    g.stage.frameCounter = (g.stage.frameCounter + 1) % kSceneFrameWrap;
    if (QuitToDesktop(g)) {
        g.progress.leaveFlag = 1;
        g.progress.stage = 0;
        s.quit = 1;
        return false;
    }
    return s.flashAlpha[2] != 1;
}

void CloseCrewSelect(Game& g, CrewSelectScene& s) {
    Kit& kit = g.kit;
    FreeImage(kit, s.background);
    FreeImage(kit, s.cardCursor);
    FreeImage(kit, s.flash);
    FreeImage(kit, s.textBox);
    for (int* list : {s.hovered, s.chosen, s.namePlates, s.faces}) FreeImages(kit, list, 5);
    FreeImages(kit, s.captions, 6);
    FreeImages(kit, s.pointer, 4);
}

// Outside a new game this returns at once and leaves backToTitle as the caller had it. The result
// is 1 only for quitting to the desktop; backing out returns 0 with backToTitle set.
uint8_t RunCrewSelect(Game& g, uint8_t& backToTitle) {
    if (g.progress.startMode != kStartNewGame) return 0;
    backToTitle = 0;
    CrewSelectScene s;
    OpenCrewSelect(g, s);
    while (CrewSelectFrame(g, s, backToTitle)) {
    }
    CloseCrewSelect(g, s);
    return s.quit;
}
