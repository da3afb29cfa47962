#include "core/frame.h"

#include <unistd.h>

#include <climits>
#include <cstdio>

#include "game/game.h"
#include "core/input.h"
#include "core/replay.h"

int ScaledX(const Settings& s, int x) {
    const int c = s.highResolution ? 512 : 320;  // half the window width
    switch (s.aspect) {
    case 0:
        return x;
    case 1:
        return x + (c - x) / 6;
    default:
        return x + (c - x) / 4;
    }
}

int ScaledX(const Game& g, int x) { return ScaledX(g.settings, x); }

namespace {

bool UsesScreenBuffer(const Settings& s) { return s.highResolution || s.aspect != 0; }

// The back buffer's size: the window picture of the chosen resolution.
int WindowWidth(const Settings& s) { return s.highResolution ? 1024 : 640; }
int WindowHeight(const Settings& s) { return s.highResolution ? 768 : 480; }

void SelectBackBuffer(Game& g) {
    g.kit.SetDrawTarget(Kit::kBackBuffer);
    g.frame.drawingToScreenBuffer = 0;
    g.frame.drawingToWorldBuffer = 0;
}

// Waits until frameTimeMs have passed since the last frame was released. The wait
// sleeps rather than spins; the clock only ever moves forward by what was slept, so a
// virtual clock in tests advances exactly to the frame boundary.
void Pace(Game& g) {
    FrameState& f = g.frame;
    // With vsync the flip has already waited for the display: a 60 Hz screen shows a
    // frame every 16.7 ms, which the wait must not push to the next refresh.
    const uint32_t frameMs = uint32_t(f.frameTimeMs) - (g.settings.vsync && f.frameTimeMs > 1 ? 1 : 0);
    for (;;) {
        const uint32_t elapsed = g.kit.GetTickMs() - f.lastFrameTick;
        if (elapsed >= frameMs) break;
        g.kit.SleepMs(frameMs - elapsed);
    }
    f.lastFrameTick = g.kit.GetTickMs();
}

}  // namespace

std::string ScreenshotPath(int counter) {
    char path[40];
    snprintf(path, sizeof path, "ScreenShots/SS%04d.bmp", counter);
    return path;
}

bool ScreenshotRequested(const Game& g) {
    const FrameState& f = g.frame;
    const int slot = g.settings.padBinding[kPadScreenShot];
    return !f.screenshotsSuppressed && slot >= 0 && slot < 16 && PadSlotHold(g, slot) == 1 &&
           f.screenshotCounter >= 0;
}

void TakeScreenshotIfRequested(Game& g) {
    FrameState& f = g.frame;
    if (!ScreenshotRequested(g)) return;
    // The whole picture as shown, also at 1024 x 768.
    const int w = WindowWidth(g.settings), h = WindowHeight(g.settings);
    f.screenshotCounter = SaveScreenshotFrom(
        f.screenshotCounter, [&](const std::string& path) { return g.kit.SaveScreenToBmp(0, 0, w, h, path); });
    if (f.screenshotCounterChanged) f.screenshotCounterChanged(g);
}

int32_t SaveScreenshotFrom(int32_t counter, const std::function<int(const std::string& path)>& save,
                           const std::string& home) {
    // A name a file already has (a run that crashed before saving its counter, pictures
    // put there by hand) is stepped over, never written over.
    for (int tries = 0; tries < kScreenshotNameTries && counter < INT32_MAX; ++tries) {
        const std::string path = home.empty() ? ScreenshotPath(counter) : home + "/" + ScreenshotPath(counter);
        if (access(path.c_str(), F_OK) == 0) {
            ++counter;
            continue;
        }
        const int result = save(path);
        ++counter;  // a failed save still uses up its number
        if (result != kFileNameTaken) break;
    }
    return counter;
}

void SelectFrameTarget(Game& g) {
    FrameState& f = g.frame;
    if (UsesScreenBuffer(g.settings)) {
        g.kit.SetDrawTarget(f.screenBuffer);
        f.drawingToScreenBuffer = 1;
        f.drawingToWorldBuffer = 0;
    } else if (f.drawingToScreenBuffer || f.drawingToWorldBuffer) {
        SelectBackBuffer(g);
    }
}

void FrameEnd(Game& g, bool keepTarget) {
    FrameState& f = g.frame;
    Kit& kit = g.kit;
    // A display restart is waiting: the scene must end, nothing more is shown.
    if (f.restartPending == 1) {
        f.running = false;
        return;
    }
    if (f.drawingToScreenBuffer) {
        SelectBackBuffer(g);
        // Shown straight from the screen buffer, scaled once; a screenshot needs the whole
        // window picture in the back buffer, so that frame is drawn into it first.
        const int x1 = ScaledX(g, 0), x2 = ScaledX(g, WindowWidth(g.settings));
        if (ScreenshotRequested(g) || !kit.PresentFrom(f.screenBuffer, x1, x2))
            kit.DrawImageStretched(x1, 0, x2, WindowHeight(g.settings), f.screenBuffer, true);
    }
    TakeScreenshotIfRequested(g);

    ++f.fpsFrameCount;
    const uint32_t t = kit.GetTickMs();
    const int64_t sinceSecond = int64_t(t) - int64_t(f.fpsLastTick);
    if (sinceSecond > 1000 || sinceSecond < -1000) {
        f.fps = int32_t(f.fpsFrameCount);
        f.fpsLastTick = t;
        f.fpsFrameCount = 0;
    }

    kit.SetPresentation(g.settings.sharpScaling != 0, g.settings.vsync != 0);
    kit.FlipScreen();
    SelectBackBuffer(g);
    kit.ClearDrawTarget();

    Pace(g);

    // The next frame's input is taken after the sleep, not before it: a key pressed while
    // the frame waited reaches the very next frame instead of the one after.
    const int pumped = kit.PumpMessages();
    RecordReplayFrame(g);  // only while a replay is being recorded
    if (pumped == -1) {
        // The window was closed: the tank counts as lost for a stage in progress, and
        // every scene leaves its loop.
        g.player.tankDestroyedCounter = 1;
        f.running = false;
    }

    if (!keepTarget) {
        SelectFrameTarget(g);
        // Scenes without a full background (game over, the save question) start from
        // black in every display mode, not from the last picture.
        if (f.drawingToScreenBuffer) kit.ClearDrawTarget();
    }
}
