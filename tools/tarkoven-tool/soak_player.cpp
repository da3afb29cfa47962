// The soak's random player. Menus get taps of every confirm, cancel and direction control,
// pointer motion and the odd key or pad button (the binding pages take them); stages get
// plans of a few seconds (drive one way, hold or tap fire, turn by mouse, buttons, the
// left stick or the right stick) with noise on every binding over them. Escape, the reset
// key and the window closing come rarely, so most frames are played and every way out is
// still taken.
#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "frontend/title.h"
#include "soak.h"

namespace {

// Odds, as "one frame in N".
constexpr int kCloseOdds = 20000;       // the window closes, anywhere
constexpr int kStageEscapeOdds = 15000;
constexpr int kMenuEscapeOdds = 5000;
constexpr int kResetOdds = 5000;        // back to the title from a stage
constexpr int kPauseOdds = 3000;
constexpr int kUnpauseOdds = 40;
constexpr int kMenuActionOdds = 8;
constexpr int kTitleWalkOdds = 150;     // a walk to the museum or an option page
constexpr int kTitleWalkBackOdds = 400; // a walk from an option page back to the menu
constexpr int kTitleWalkStep = 8;       // frames between its steps
constexpr int kPilotOdds = 3;           // a stage is handed to the pilot

// Directions in eight steps from up, clockwise: which of up, right, down, left they hold.
constexpr bool kDirectionHolds[8][4] = {
    {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 1, 0},
    {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 1}, {1, 0, 0, 1},
};
// Up, right, down, left as the arrow keys, the key binding rows and the pad slots.
constexpr int kArrowKeys[4] = {kKeyArrowUp, kKeyArrowRight, kKeyArrowDown, kKeyArrowLeft};
constexpr int kKeyRows[4] = {kKeyUp, kKeyRight, kKeyDown, kKeyLeft};
constexpr int kPadSlots[4] = {kSlotUp, kSlotRight, kSlotDown, kSlotLeft};

uint32_t PadBit(int slot) { return 1u << (slot & 15); }
int BoundKey(const Game& g, int row) { return g.settings.keyBinding[row] & 0xFF; }
uint32_t BoundPad(const Game& g, int row) { return PadBit(g.settings.padBinding[row]); }

}  // namespace

uint64_t SoakRandom::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SoakRandom::Below(int n) { return n <= 1 ? 0 : int(Next() % uint64_t(n)); }

int SoakRandom::Range(int lo, int hi) { return lo + Below(hi - lo + 1); }

void SoakPlayer::HoldDirection(const Game& g, int direction, int frames) {
    const int device = random_.Below(3);
    for (int i = 0; i < 4; ++i) {
        if (!kDirectionHolds[direction & 7][i]) continue;
        if (device == 0) HoldFor(Hold::kKey, uint32_t(kArrowKeys[i]), frames);
        if (device == 1) HoldFor(Hold::kKey, uint32_t(BoundKey(g, kKeyRows[i])), frames);
        if (device == 2) HoldFor(Hold::kPad, PadBit(kPadSlots[i]), frames);
    }
}

void SoakPlayer::HoldShot(const Game& g, int frames) {
    if (random_.OneIn(2))
        HoldFor(Hold::kMouse, 1, frames);
    else
        HoldFor(Hold::kPad, BoundPad(g, kPadShot), frames);
}

void SoakPlayer::HoldWeaponChange(const Game& g, int frames) {
    if (random_.OneIn(2))
        HoldFor(Hold::kMouse, 2, frames);
    else
        HoldFor(Hold::kPad, BoundPad(g, kPadWeaponChange), frames);
}

void SoakPlayer::MenuNoise(const Game& g) {
    if (random_.OneIn(kMenuEscapeOdds)) HoldFor(Hold::kKey, kKeyEscape, random_.Range(1, 10));
    if (!random_.OneIn(kMenuActionOdds)) return;
    switch (random_.Below(10)) {
    case 0:
    case 1:
        HoldFor(Hold::kKey, kKeyReturn, random_.Range(1, 3));
        break;
    case 2:
        HoldShot(g, random_.Range(1, 3));
        break;
    case 3:
    case 4:
    case 5:
        HoldDirection(g, random_.Below(4) * 2, random_.Range(1, 40));
        break;
    case 6:
        HoldWeaponChange(g, random_.Range(1, 3));
        break;
    case 7:
        motionFrames_ = random_.Range(5, 40);
        mouseDx_ = random_.Range(-20, 20);
        mouseDy_ = random_.Range(-20, 20);
        break;
    case 8:  // any key but Escape, for the key binding page
        HoldFor(Hold::kKey, uint32_t(random_.Range(2, 211)), random_.Range(1, 20));
        break;
    default:  // any pad button, for the pad binding page
        HoldFor(Hold::kPad, PadBit(random_.Range(4, 15)), random_.Range(1, 5));
        break;
    }
}

// Random taps in the title mostly start a new game. Now and then the player walks on
// purpose instead: from the main menu it points at entries and confirms them, page after
// page, to the museum or to one of the five option pages, where the noise takes over;
// from an option page it walks back out through RETURN, which the noise seldom finds.
// Returns true while a walk is under way.
bool SoakPlayer::TitleWalk(const Game& g) {
    if (walk_.empty()) {
        // Rows are the entries' middles: most pages list from y 190, 36 apart; the key
        // page from y 120.
        auto row = [](int entry, int top = 190) { return top + 36 * entry + 12; };
        const TitlePage page = CurrentTitlePage();
        if (page == TitlePage::kMain) {
            if (!random_.OneIn(kTitleWalkOdds)) return false;
            if (random_.OneIn(3))
                walk_ = {row(3)};  // MUSEUM
            else
                walk_ = {row(2), row(random_.Below(5))};  // CONFIG, then one of its pages
        } else if (page != TitlePage::kDifficulty && page != TitlePage::kConfig) {
            if (!random_.OneIn(kTitleWalkBackOdds)) return false;
            const int back = page == TitlePage::kKeyConfig   ? row(8, 120)
                             : page == TitlePage::kPadConfig ? row(6)
                             : page == TitlePage::kDisplay   ? row(3)
                             : page == TitlePage::kSound     ? row(3)
                                                             : row(2);
            walk_ = {back, row(5)};  // the page's RETURN, then CONFIG's RETURN
        } else {
            return false;
        }
        walkWait_ = kTitleWalkStep;
        return true;
    }
    if (--walkWait_ > 0) return true;
    walkWait_ = kTitleWalkStep;
    const int targetX = 120, targetY = walk_.front();
    const int sensitivity = std::max(1, g.settings.mouseSensitivity);
    if (g.input.pointerY != targetY || g.input.pointerX != targetX || !g.input.pointerActive) {
        motionFrames_ = 1;
        mouseDx_ = (targetX - g.input.pointerX) * 5 / sensitivity;
        mouseDy_ = (targetY - g.input.pointerY) * 5 / sensitivity;
        stickX_ = stickY_ = 0;
        // A motion too small to move the pointer still makes the mouse the way of pointing.
        if (mouseDx_ == 0 && mouseDy_ == 0) mouseDx_ = 1;
        if (std::abs(targetY - g.input.pointerY) > 8) return true;
    }
    HoldFor(Hold::kKey, kKeyReturn, 1);
    walk_.erase(walk_.begin());
    return true;
}

void SoakPlayer::StagePlan(const Game& g) {
    planFrames_ = random_.Range(30, 600);
    if (!random_.OneIn(5)) HoldDirection(g, random_.Below(8), random_.Range(planFrames_ / 4, planFrames_));

    tapPeriod_ = 0;
    const int fire = random_.Below(10);
    if (fire < 4)
        HoldShot(g, planFrames_);
    else if (fire < 7)
        tapPeriod_ = random_.Range(2, 12);

    motionFrames_ = 0;
    rightStickX_ = 0;
    switch (random_.Below(10)) {
    case 0:
    case 1:
    case 2:
        motionFrames_ = planFrames_;
        mouseDx_ = random_.Range(-12, 12);
        mouseDy_ = random_.Range(-4, 4);
        stickX_ = stickY_ = 0;
        break;
    case 3:
    case 4:
        HoldFor(Hold::kPad, BoundPad(g, random_.OneIn(2) ? kPadTurnLeft : kPadTurnRight), planFrames_);
        break;
    case 5:
    case 6:
        motionFrames_ = planFrames_;
        mouseDx_ = mouseDy_ = 0;
        stickX_ = random_.Range(-1000, 1000);
        stickY_ = random_.Range(-1000, 1000);
        break;
    case 7:
        motionFrames_ = planFrames_;
        mouseDx_ = mouseDy_ = stickX_ = stickY_ = 0;
        rightStickX_ = random_.Range(-1000, 1000);
        break;
    default:
        break;
    }
}

void SoakPlayer::StageNoise(const Game& g) {
    if (random_.OneIn(kStageEscapeOdds)) HoldFor(Hold::kKey, kKeyEscape, random_.Range(1, 10));
    if (random_.OneIn(kResetOdds)) HoldFor(Hold::kKey, uint32_t(BoundKey(g, kKeyReset)), random_.Range(1, 5));
    if (random_.OneIn(g.stage.paused ? kUnpauseOdds : kPauseOdds))
        HoldFor(Hold::kKey, uint32_t(BoundKey(g, kKeyPause)), 1);
    if (random_.OneIn(400)) HoldWeaponChange(g, random_.Range(1, 4));
    if (random_.OneIn(600)) HoldShot(g, 1);
    if (random_.OneIn(800)) HoldFor(Hold::kKey, uint32_t(BoundKey(g, kKeyScreenShot)), 1);
    if (random_.OneIn(300)) HoldFor(Hold::kKey, random_.OneIn(2) ? kKeyReturn : kKeySpace, random_.Range(1, 3));
    if (random_.OneIn(300)) {
        // Any key that neither quits, resets nor pauses.
        const int code = random_.Range(2, 211);
        if (code != BoundKey(g, kKeyReset) && code != BoundKey(g, kKeyPause))
            HoldFor(Hold::kKey, uint32_t(code), random_.Range(1, 30));
    }
    if (random_.OneIn(200)) HoldFor(Hold::kPad, PadBit(random_.Range(4, 15)), random_.Range(1, 10));
}

RawInput SoakPlayer::Apply() {
    RawInput in;
    for (Hold& h : holds_) {
        if (h.kind == Hold::kKey) in.keys[h.value & 0xFF] = 1;
        if (h.kind == Hold::kMouse) in.mouseButtons |= int(h.value);
        if (h.kind == Hold::kPad) in.padBits |= h.value;
        --h.frames;
    }
    holds_.erase(std::remove_if(holds_.begin(), holds_.end(), [](const Hold& h) { return h.frames <= 0; }),
                 holds_.end());
    if (motionFrames_ > 0) {
        --motionFrames_;
        in.mouseDx = mouseDx_;
        in.mouseDy = mouseDy_;
        in.stickX = stickX_;
        in.stickY = stickY_;
        in.rightStickX = rightStickX_;
    }
    return in;
}

// The pilot's frame, with only the rare ways out of the stage over it: its driving is
// what clears the stage, so the noise stays off.
RawInput SoakPlayer::Piloted(const Game& g) {
    RawInput in = pilot_->Next(g);
    if (random_.OneIn(kStageEscapeOdds)) HoldFor(Hold::kKey, kKeyEscape, random_.Range(1, 10));
    if (random_.OneIn(kResetOdds)) HoldFor(Hold::kKey, uint32_t(BoundKey(g, kKeyReset)), random_.Range(1, 5));
    const RawInput held = Apply();
    for (size_t k = 0; k < sizeof in.keys; ++k) in.keys[k] |= held.keys[k];
    return in;
}

RawInput SoakPlayer::Next(const Game& g, SoakScene scene) {
    if (random_.OneIn(kCloseOdds)) {
        RawInput closed;
        closed.closeRequested = true;
        return closed;
    }
    if (scene == SoakScene::kStage && SceneVisits(scene) != stageVisit_) {
        stageVisit_ = SceneVisits(scene);
        holds_.clear();
        motionFrames_ = 0;
        pilot_.reset();
        if (random_.OneIn(kPilotOdds)) pilot_.emplace();
    }
    if (scene != SoakScene::kStage) pilot_.reset();
    const bool playing = scene == SoakScene::kStage && g.stage.clearTimer < 160;
    if (playing && pilot_) return Piloted(g);
    if (playing) {
        if (--planFrames_ <= 0) StagePlan(g);
        if (tapPeriod_ > 0 && ++tapPhase_ % tapPeriod_ == 0) HoldShot(g, 1);
        StageNoise(g);
    } else {
        planFrames_ = 0;
        tapPeriod_ = 0;
        if (scene != SoakScene::kTitle) walk_.clear();
        if (scene != SoakScene::kTitle || !TitleWalk(g)) MenuNoise(g);
    }
    return Apply();
}
