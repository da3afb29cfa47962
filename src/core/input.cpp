#include "core/input.h"

#include <algorithm>

#include "game/game.h"

namespace {

void Count(int32_t& hold, bool down) { hold = down ? std::min(hold + 1, kMaxHold) : 0; }

// A slot takes the longest of its own hold and its source's, so a button held on the
// pad and pressed on the keyboard at once reports the longer hold.
void Fold(int32_t& slot, int32_t source) { slot = std::max(slot, source); }

// Key bindings index the key table by their low byte only.
int KeySlot(int32_t binding) { return binding & 0xFF; }

bool IsPadSlot(int32_t slot) { return slot >= 0 && slot < 16; }

}  // namespace

void UpdateHoldCounts(InputState& in, const Settings& s, const uint8_t keys[256],
                      int mouseButtons, uint32_t padBits) {
    for (int code = 0; code < 256; ++code)
        if (code != kMouseLeftSlot && code != kMouseRightSlot) Count(in.keyHold[code], keys[code] == 1);
    Count(in.keyHold[kMouseLeftSlot], (mouseButtons & 1) != 0);
    Count(in.keyHold[kMouseRightSlot], (mouseButtons & 2) != 0);
    for (int i = 0; i < 16; ++i) Count(in.padHold[i], (padBits >> i) & 1u);

    const int32_t* key = in.keyHold;
    int32_t* pad = in.padHold;
    Fold(pad[kSlotLeft], std::max(key[KeySlot(s.keyBinding[kKeyLeft])], key[kKeyArrowLeft]));
    Fold(pad[kSlotUp], std::max(key[KeySlot(s.keyBinding[kKeyUp])], key[kKeyArrowUp]));
    Fold(pad[kSlotRight], std::max(key[KeySlot(s.keyBinding[kKeyRight])], key[kKeyArrowRight]));
    Fold(pad[kSlotDown], std::max(key[KeySlot(s.keyBinding[kKeyDown])], key[kKeyArrowDown]));
    // Loading keeps pad bindings inside the table; one set otherwise is skipped.
    if (IsPadSlot(s.padBinding[kPadShot])) Fold(pad[s.padBinding[kPadShot]], key[kMouseLeftSlot]);
    if (IsPadSlot(s.padBinding[kPadWeaponChange]))
        Fold(pad[s.padBinding[kPadWeaponChange]], key[kMouseRightSlot]);
    if (IsPadSlot(s.padBinding[kPadScreenShot]))
        Fold(pad[s.padBinding[kPadScreenShot]], key[KeySlot(s.keyBinding[kKeyScreenShot])]);
}

void ReadInput(Game& g) {
    uint8_t keys[256];
    g.kit.GetKeyboardState(keys);
    UpdateHoldCounts(g.input, g.settings, keys, g.kit.GetMouseButtons(),
                     uint32_t(g.kit.GetPadState(1)));
}

int PadSlotHold(const Game& g, int slot) {
    return IsPadSlot(slot) ? g.input.padHold[slot] : -1;
}

bool ConfirmPressed(const Game& g) {
    return IsPressed(PadSlotHold(g, g.settings.padBinding[kPadShot])) ||
           IsPressed(g.input.keyHold[kKeyReturn]);
}

bool WeaponChangePressed(const Game& g) {
    return IsPressed(PadSlotHold(g, g.settings.padBinding[kPadWeaponChange]));
}

bool ResetHeld(const Game& g) {
    return g.input.keyHold[KeySlot(g.settings.keyBinding[kKeyReset])] > 0;
}

void MenuPointerUpdate(Game& g) {
    InputState& in = g.input;
    g.kit.SetMouseAiming(false);  // a menu pointer follows the hand on the shown picture
    const int oldX = in.pointerX, oldY = in.pointerY;
    int x = 0, y = 0;
    g.kit.GetMousePosition(&x, &y);
    if (x != oldX || y != oldY) {
        in.pointerActive = 1;
    } else if (PadSlotHold(g, kSlotDown) + PadSlotHold(g, kSlotLeft) + PadSlotHold(g, kSlotRight) +
                   PadSlotHold(g, kSlotUp) > 0) {
        in.pointerActive = 0;
    }
    const double sensitivity = g.settings.mouseSensitivity;
    x = oldX + int(sensitivity * (x - oldX) / 5.0);
    y = oldY + int(sensitivity * (y - oldY) / 5.0);
    in.pointerX = std::clamp(x, 0, 640);
    in.pointerY = std::clamp(y, 0, 480);
    g.kit.SetMousePosition(in.pointerX, in.pointerY);
}

void AimPointerUpdate(Game& g) {
    InputState& in = g.input;
    // From the next frame on the mouse's own motion aims (sensitivity 5: one picture
    // pixel per mouse pixel), not the motion scaled to the window.
    g.kit.SetMouseAiming(true);
    int x = 0, y = 0;
    g.kit.GetMousePosition(&x, &y);
    if (x == 240 && y == 240) {
        // The mouse did not move: the stick aims, or the pointer stays where the mouse left it.
        int sx = 0, sy = 0;
        g.kit.GetPadAnalog(&sx, &sy, 1);
        if (sx != 0 || sy != 0) {
            in.pointerActive = 0;
        } else if (in.pointerActive) {
            return;
        }
        in.pointerX = 240 + sx / 32;
        in.pointerY = 240 + sy / 32;
        return;
    }
    const int sensitivity = g.settings.mouseSensitivity;
    in.pointerX = 240 + (x - 240) * sensitivity / 5;
    in.pointerY = 240 + (y - 240) * sensitivity / 5;
    in.pointerActive = 1;
}

int GetBindableKey(Game& g, const uint8_t* ignored) {
    // Arrows, Escape, function keys, Alt, Caps Lock, Z and X are left out on purpose.
    static constexpr uint8_t kBindable[] = {
        14,  15,  28,  42,  54,  29,  157, 57,  201, 209, 207, 199, 210, 211, 12,  125,
        144, 52,  53,  70,  39,  146, 26,  27,  145, 43,  51,  183, 197, 82,  79,  80,
        81,  75,  76,  77,  71,  72,  73,  55,  78,  74,  83,  181, 156, 30,  48,  46,
        32,  18,  33,  34,  35,  23,  36,  37,  38,  50,  49,  24,  25,  16,  19,  31,
        20,  22,  47,  17,  21,  11,  2,   3,   4,   5,   6,   7,   8,   9,   10};
    for (uint8_t code : kBindable)
        if ((!ignored || !ignored[code]) && g.kit.IsKeyDown(code)) return code;
    return 0;
}
