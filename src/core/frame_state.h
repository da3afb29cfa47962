#pragma once
// The frame services' state: the screen buffer and where drawing goes, pacing, the frame
// rate shown on the panel, the running flag, the display restart and screenshots.
#include <cstdint>

constexpr int kFrameTimeMs = 17;

struct Game;  // the minimum time between two frames

struct FrameState {
    int screenBuffer = -1;              // 640 x 480 picture, stretched into the window
    uint8_t drawingToScreenBuffer = 0;  // the draw target is screenBuffer
    uint8_t drawingToWorldBuffer = 0;   // the draw target is the stage's world image
    int16_t frameTimeMs = kFrameTimeMs;
    uint32_t lastFrameTick = 0;  // GetTickMs when the previous frame was released
    uint32_t fpsFrameCount = 0;  // frames in the current second
    uint32_t fpsLastTick = 0;    // tick at which the current second began
    int32_t fps = 0;             // frames of the last full second
    bool running = true;         // false once the window closed or a restart is pending
    int16_t restartPending = 0;  // 1 the display mode changed, 2 running again after it
    int32_t screenshotCounter = 0;       // number of the next file; negative: no screenshots
    uint8_t screenshotsSuppressed = 0;   // the binding pages use the button themselves
    // Called when a screenshot has moved the counter on, so the next run starts past it
    // even if this one ends without a shutdown. Set by the program's start.
    void (*screenshotCounterChanged)(Game&) = nullptr;
};
