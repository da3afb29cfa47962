/*
 * Builds raw input frames from chained steps and hands out one per Next call. Buttons, pad bits
 * and motion add up where steps overlap, while a later stick step replaces an earlier one.
 */
#include "core/scripted_input.h"

#include <algorithm>

// A negative frame means frame 0. Growing may move the records, so a reference kept from an
// earlier call can dangle.
RawInput& ScriptedInput::At(int frame) {
    frame = std::max(frame, 0);
    if (frame >= int(frames_.size())) frames_.resize(size_t(frame) + 1);
    return frames_[size_t(frame)];
}

ScriptedInput& ScriptedInput::HoldKey(int from, int until, int code) {
    if (code < 0 || code > 255) return *this;
    for (int f = from; f < until; ++f) At(f).keys[code] = 1;
    return *this;
}

ScriptedInput& ScriptedInput::HoldPad(int from, int until, uint32_t bits) {
    for (int f = from; f < until; ++f) At(f).padBits |= bits;
    return *this;
}

ScriptedInput& ScriptedInput::HoldMouse(int from, int until, int buttons) {
    for (int f = from; f < until; ++f) At(f).mouseButtons |= buttons;
    return *this;
}

ScriptedInput& ScriptedInput::HoldStick(int from, int until, int x, int y) {
    for (int f = from; f < until; ++f) {
        At(f).stickX = x;
        At(f).stickY = y;
    }
    return *this;
}

ScriptedInput& ScriptedInput::HoldRightStick(int from, int until, int x, int y) {
    for (int f = from; f < until; ++f) {
        At(f).rightStickX = x;
        At(f).rightStickY = y;
    }
    return *this;
}

ScriptedInput& ScriptedInput::MoveMouse(int frame, int dx, int dy) {
    RawInput& r = At(frame);
    r.mouseDx += dx;
    r.mouseDy += dy;
    return *this;
}

ScriptedInput& ScriptedInput::CloseWindow(int frame) {
    At(frame).closeRequested = true;
    // The earliest close wins: 30 followed by 10 gives 10.
    closeFrom_ = closeFrom_ < 0 ? frame : std::min(closeFrom_, frame);
    return *this;
}

RawInput ScriptedInput::Next() {
    int f = next_++;
    RawInput r = f < int(frames_.size()) ? frames_[size_t(f)] : RawInput{};
    // Applied to the copy, so the close also holds for idle frames past the script's end.
    if (closeFrom_ >= 0 && f >= closeFrom_) r.closeRequested = true;
    return r;
}
