#pragma once
// Input written by hand for tests: per-frame raw input, built up from "hold this from
// frame A until frame B" steps. Frame n is the n-th call of Next() (the n-th pump),
// counted from 0. Frames not described are idle: nothing held, nothing moved.
#include <vector>

#include "core/kit.h"

class ScriptedInput : public InputSource {
public:
    ScriptedInput() = default;
    explicit ScriptedInput(std::vector<RawInput> frames) : frames_(std::move(frames)) {}

    // Each range covers frames from..until-1.
    ScriptedInput& HoldKey(int from, int until, int code);
    ScriptedInput& HoldPad(int from, int until, uint32_t bits);      // pad bits, OR-ed in
    ScriptedInput& HoldMouse(int from, int until, int buttons);      // 1 left, 2 right, 4 middle
    ScriptedInput& HoldStick(int from, int until, int x, int y);     // -1000..1000
    ScriptedInput& HoldRightStick(int from, int until, int x, int y);  // -1000..1000
    ScriptedInput& MoveMouse(int frame, int dx, int dy);             // adds to that frame's motion
    ScriptedInput& CloseWindow(int frame);                           // this frame and after
    // Convenience: press a key for one frame.
    ScriptedInput& TapKey(int frame, int code) { return HoldKey(frame, frame + 1, code); }

    RawInput& At(int frame);  // the frame's record, created idle when needed

    RawInput Next() override;
    int frame() const { return next_; }            // frames handed out so far
    int length() const { return int(frames_.size()); }
    bool finished() const { return next_ >= int(frames_.size()); }

private:
    std::vector<RawInput> frames_;
    int next_ = 0;
    int closeFrom_ = -1;
};
