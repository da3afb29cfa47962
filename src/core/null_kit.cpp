/*
 * Holds one RawInput snapshot, replaced by PumpMessages, from which key and stick queries are
 * answered, while mouse motion adds up to a pointer position.
 */
#include "core/null_kit.h"

#include <algorithm>
#include <cstring>

NullKit::NullKit() { clock_ = &defaultClock; }

int NullKit::PumpMessages() {
    input_ = source_ ? source_->Next() : RawInput{};
    pointerX_ = std::clamp(pointerX_ + input_.mouseDx, 0, 640);
    pointerY_ = std::clamp(pointerY_ + input_.mouseDy, 0, 480);
    return input_.closeRequested ? -1 : 0;
}

int NullKit::LoadImageStrip(const std::string&, int n, int, int, int, int, int* handles) {
    // Fills the n handles even though loading fails, so the caller's array holds no uninitialised
    // values.
    for (int i = 0; i < n; ++i) handles[i] = -1;
    return -1;
}

void NullKit::GetKeyboardState(uint8_t keys[256]) { memcpy(keys, input_.keys, 256); }

bool NullKit::IsKeyDown(int code) { return code >= 0 && code < 256 && input_.keys[code]; }

void NullKit::GetPadAnalog(int* x, int* y, int) {
    *x = input_.stickX;
    *y = input_.stickY;
}

void NullKit::GetMousePosition(int* x, int* y) {
    *x = pointerX_;
    *y = pointerY_;
}

void NullKit::SetMousePosition(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
}

int NullKit::RandomInt(int max) {
    random_ = random_ * 1103515245u + 12345u;
    // The bound is inclusive: max 3 gives 0 to 3. The state has advanced even when max <= 0.
    return max <= 0 ? 0 : int((random_ >> 16) % uint32_t(max + 1));
}
