/*
 * Stands in for the platform so that game logic can run headless. Drawing, window and sound calls
 * do nothing, and the loaders hand out -1, the handle that means none. Input getters answer from
 * one stored RawInput, time comes from whichever Clock is set, and text files are really read from
 * disk through the data folder. Neither the input source nor the clock passed in is owned, so both
 * must outlive their use here.
 */
#pragma once
// A kit with no window and no sound: draws nothing, loads no images or sounds, but
// reads text files, takes input from an InputSource and time from a Clock. For tests of
// game logic that need no pictures.
#include "core/kit.h"
#include "core/text_files.h"

class NullKit : public Kit {
public:
    NullKit();
    // Public so that a test can move `now` directly. While it is the clock in use, two calls of
    // SleepMs(16) take GetTickMs from 0 to 32 without any real waiting.
    VirtualClock defaultClock;

    void SetLogFileEnabled(bool) override {}
    void ChangeWindowMode(bool) override {}
    int PlatformInit() override { return 0; }
    void PlatformEnd() override {}
    void SetWindowTitle(const std::string&) override {}
    void SetScreenMode(int, int, int, int) override {}
    void SetTransparentColor(int, int, int) override {}
    void ShowMouseCursor(bool) override {}
    int PumpMessages() override;
    uint32_t GetTickMs() override { return clock_->NowMs(); }
    void SleepMs(uint32_t ms) override { clock_->SleepMs(ms); }
    int MakeOffscreen(int, int, bool) override { return -1; }
    // Nothing is drawn, but the target is remembered, so code that saves the current target and
    // puts it back later reads what it set.
    void SetDrawTarget(int target) override { target_ = target; }
    int GetDrawTarget() override { return target_; }
    void ClearDrawTarget() override {}
    void SetClipRect(int, int, int, int) override {}
    void FlipScreen() override {}

    int LoadImage(const std::string&) override { return -1; }
    int LoadImageStrip(const std::string&, int n, int, int, int, int, int* handles) override;
    void DeleteHandle(int) override {}
    bool GetImageSize(int, int*, int*) override { return false; }
    void DrawImage(int, int, int, bool) override {}
    void DrawImageStretched(int, int, int, int, int, bool) override {}
    void DrawImageRotated(double, double, double, double, int, bool, bool) override {}
    void DrawImageQuad(double, double, double, double, double, double, double, double, int,
                       bool) override {}
    void DrawImageMirrored(int, int, int, bool) override {}
    void DrawRect(int, int, int, int, uint32_t, bool) override {}
    void DrawCircle(int, int, int, uint32_t, bool) override {}
    void DrawLine(int, int, int, int, uint32_t, int) override {}
    void SetBlendMode(int, int) override {}
    void SetDrawBrightness(int, int, int) override {}
    // Tells the game it may skip work that only affects the picture.
    bool DrawsNothing() const override { return true; }
    void DrawText(int, int, const std::string&, uint32_t, uint32_t) override {}
    // A made-up but repeatable width of 10 per byte, so layout sums still work without a font:
    // "RETURN" measures 60.
    int GetTextWidth(const std::string& text) override { return int(text.size()) * 10; }
    void SetFontSize(int) override {}
    void SetFontThickness(int) override {}
    void SetFontStyle(int) override {}
    // Answers with a failed save rather than kFileNameTaken, so a caller has no cause to try
    // another name.
    int SaveScreenToBmp(int, int, int, int, const std::string&) override { return -1; }
    bool ReadDrawTarget(int*, int*, std::vector<uint32_t>*) override { return false; }

    void GetKeyboardState(uint8_t keys[256]) override;
    bool IsKeyDown(int code) override;
    // The pad number is ignored: every pad reports the same sampled bits.
    int GetPadState(int) override { return int(input_.padBits); }
    void GetPadAnalog(int* x, int* y, int) override;
    void GetPadRightAnalog(int* x, int* y, int) override {
        *x = input_.rightStickX;
        *y = input_.rightStickY;
    }
    void RumblePad(int, int) override {}
    int AddPadMappings(const std::string&) override { return -1; }
    int GetMouseButtons() override { return input_.mouseButtons; }
    void GetMousePosition(int* x, int* y) override;
    void SetMousePosition(int x, int y) override;
    void SetMouseAiming(bool) override {}  // no window: both motions are the same
    void SetInputSource(InputSource* source) override { source_ = source; }
    const RawInput& LastRawInput() override { return input_; }
    // Passing nullptr returns to defaultClock, which carries on from the time it had reached and
    // is not reset.
    void SetClock(Clock* clock) override { clock_ = clock ? clock : &defaultClock; }

    int LoadSound(const std::string&) override { return -1; }
    void PlaySound(int, int, bool) override {}
    void StopSound(int) override {}
    // A sound counts as finished at once, so a wait for its end does not hang.
    int IsSoundPlaying(int) override { return 0; }
    void SetSoundVolume(int, int) override {}
    void DeleteAllSounds() override {}

    int OpenTextFile(const std::string& path) override { return files_.Open(DataPath(path)); }
    int ReadLine(char* buf, int size, int h) override { return files_.ReadLine(buf, size, h); }
    void CloseFile(int h) override { files_.Close(h); }
    // A fixed moment, so results that depend on the date are the same in every run.
    DateTime GetLocalDateTime() override { return {2026, 1, 1, 12, 0, 0}; }
    int RandomInt(int max) override;

private:
    InputSource* source_ = nullptr;
    // GetTickMs and SleepMs use this without a null test, so it must point to a clock before
    // either is called; SetClock never leaves it null.
    Clock* clock_ = nullptr;
    RawInput input_;
    int target_ = kBackBuffer;
    // The middle of the 640 by 480 picture.
    int pointerX_ = 320, pointerY_ = 240;
    uint32_t random_ = 12345;
    TextFiles files_;
};
