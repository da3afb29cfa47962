// The SDL kit: window messages, keyboard, mouse and game controllers, sampled once per
// PumpMessages into a RawInput (or taken from a script or replay instead).
//
// Game controller bits: 1 down, 2 left, 4 right, 8 up (d-pad or left stick), then one bit
// per button from bit 4: A, B, X, Y, left shoulder, right shoulder, left trigger, right
// trigger, back, start, left stick press, right stick press. The game's default bindings
// (shot 4, weapon change 5, turns 10 and 11, screenshot 8) thus fall on A, B, the two
// triggers and the left shoulder.
#include <algorithm>
#include <cstring>

#include "core/sdl_kit.h"

namespace {

constexpr int kStickThreshold = 16000;  // half way: the stick counts as a direction
constexpr int kStickDeadZone = 8000;    // a resting stick reads 0

int ScaleStick(int v) {
    if (v > -kStickDeadZone && v < kStickDeadZone) return 0;
    return std::clamp(v * 1000 / 32767, -1000, 1000);
}

struct PadButton {
    SDL_GameControllerButton button;
    uint32_t bit;
};

constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1u << 0},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1u << 1},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1u << 2},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 1u << 3},
    {SDL_CONTROLLER_BUTTON_A, 1u << 4},
    {SDL_CONTROLLER_BUTTON_B, 1u << 5},
    {SDL_CONTROLLER_BUTTON_X, 1u << 6},
    {SDL_CONTROLLER_BUTTON_Y, 1u << 7},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1u << 8},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1u << 9},
    // bits 10 and 11: the triggers, read as axes below
    {SDL_CONTROLLER_BUTTON_BACK, 1u << 12},
    {SDL_CONTROLLER_BUTTON_START, 1u << 13},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 1u << 14},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 1u << 15},
};

}  // namespace

void SdlKit::OpenControllers() {
    CloseControllers();
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
}

void SdlKit::CloseControllers() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    controllers_.clear();
}

void SdlKit::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !cursorShown_)
            SDL_SetRelativeMouseMode(SDL_TRUE);
        break;
    case SDL_KEYDOWN:
        if (int code = KeyCodeFromScancode(e.key.keysym.scancode)) keysLatched_[code] = 1;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) buttonsLatched_ |= 1;
        if (e.button.button == SDL_BUTTON_RIGHT) buttonsLatched_ |= 2;
        if (e.button.button == SDL_BUTTON_MIDDLE) buttonsLatched_ |= 4;
        break;
    case SDL_MOUSEMOTION: {
        // Window pixels to picture pixels: the 640 x 480 picture fills the shown rectangle.
        // The aim takes the mouse's own motion instead, so the turret turns as fast in
        // every window size.
        const SDL_Rect r = PresentRect();
        if (mouseAiming_) {
            motionX_ += e.motion.xrel;
            motionY_ += e.motion.yrel;
        } else if (r.w > 0 && r.h > 0) {
            motionX_ += double(e.motion.xrel) * 640.0 / r.w;
            motionY_ += double(e.motion.yrel) * 480.0 / r.h;
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        OpenControllers();
        break;
    default:
        break;
    }
}

void SdlKit::ReadPlatformInput(RawInput& raw) {
    int n = 0;
    const uint8_t* state = SDL_GetKeyboardState(&n);
    for (int sc = 0; sc < n; ++sc)
        if (state[sc])
            if (int code = KeyCodeFromScancode(SDL_Scancode(sc))) raw.keys[code] = 1;
    for (int code = 0; code < 256; ++code) raw.keys[code] |= keysLatched_[code];

    const uint32_t b = SDL_GetMouseState(nullptr, nullptr);
    raw.mouseButtons = buttonsLatched_;
    if (b & SDL_BUTTON_LMASK) raw.mouseButtons |= 1;
    if (b & SDL_BUTTON_RMASK) raw.mouseButtons |= 2;
    if (b & SDL_BUTTON_MMASK) raw.mouseButtons |= 4;

    // Whole picture pixels are handed out; the rest waits for the next frame.
    raw.mouseDx = int(motionX_);
    raw.mouseDy = int(motionY_);
    motionX_ -= raw.mouseDx;
    motionY_ -= raw.mouseDy;

    for (SDL_GameController* c : controllers_) {
        for (const PadButton& pb : kPadButtons)
            if (SDL_GameControllerGetButton(c, pb.button)) raw.padBits |= pb.bit;
        if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kStickThreshold)
            raw.padBits |= 1u << 10;
        if (SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kStickThreshold)
            raw.padBits |= 1u << 11;
        const int x = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
        const int y = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
        if (y > kStickThreshold) raw.padBits |= 1;
        if (x < -kStickThreshold) raw.padBits |= 2;
        if (x > kStickThreshold) raw.padBits |= 4;
        if (y < -kStickThreshold) raw.padBits |= 8;
        if (raw.stickX == 0 && raw.stickY == 0) {
            raw.stickX = ScaleStick(x);
            raw.stickY = ScaleStick(y);
        }
        ReadRightStick(c, raw);
    }
}

int SdlKit::PumpMessages() {
    frameStart_ = SDL_GetPerformanceCounter();  // the pump follows the pacing sleep
    if (initialised_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
    }
    RawInput raw;
    if (source_) {
        raw = source_->Next();
    } else if (initialised_) {
        ReadPlatformInput(raw);
    }
    memset(keysLatched_, 0, sizeof keysLatched_);
    buttonsLatched_ = 0;
    if (source_) motionX_ = motionY_ = 0;  // the script owns the pointer
    if (raw.closeRequested) closed_ = true;
    if (closeAfterFrames_ > 0 && ++framesPumped_ >= closeAfterFrames_) closed_ = true;
    raw.closeRequested = closed_;
    last_ = raw;
    // The game's pointer moves by the motion seen, in picture coordinates, whatever the
    // system pointer can do.
    pointerX_ = std::clamp(pointerX_ + raw.mouseDx, 0, 640);
    pointerY_ = std::clamp(pointerY_ + raw.mouseDy, 0, 480);
    return closed_ ? -1 : 0;
}

void SdlKit::GetKeyboardState(uint8_t keys[256]) { memcpy(keys, last_.keys, 256); }

bool SdlKit::IsKeyDown(int code) { return code >= 0 && code < 256 && last_.keys[code]; }

int SdlKit::GetPadState(int) { return int(last_.padBits); }

void SdlKit::GetPadAnalog(int* x, int* y, int) {
    *x = last_.stickX;
    *y = last_.stickY;
}

void SdlKit::GetMousePosition(int* x, int* y) {
    *x = pointerX_;
    *y = pointerY_;
}

void SdlKit::SetMousePosition(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
}
