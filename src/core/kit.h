#pragma once
// The kit: the one door between the game and the platform. Game code calls these
// operations and never includes SDL. Images, sounds and files are integer handles;
// -1 means none, and an invalid handle draws or plays nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/paths.h"

// One frame of raw input as the platform saw it. Replays store exactly this.
struct RawInput {
    uint8_t keys[256] = {};   // by DirectInput key code, 1 = held
    int mouseButtons = 0;     // 1 left, 2 right, 4 middle
    int mouseDx = 0;          // pointer motion this frame, in picture pixels (aiming: mouse pixels)
    int mouseDy = 0;
    uint32_t padBits = 0;     // 1 down, 2 left, 4 right, 8 up, buttons from bit 4
    int stickX = 0;           // left stick, -1000..1000
    int stickY = 0;
    int rightStickX = 0;      // right stick, -1000..1000 (turns the turret)
    int rightStickY = 0;
    bool closeRequested = false;  // the window was closed
};

// Replaces the platform's input: a test script or a replay.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual RawInput Next() = 0;  // called once per PumpMessages
};

// Replaces the platform's millisecond clock: tests advance it instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual uint32_t NowMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
};

// A clock that only moves when slept on or advanced; pacing then costs nothing.
class VirtualClock : public Clock {
public:
    uint32_t now = 0;
    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override { now += ms; }
};

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A file the game is about to load: a picture (LoadImage, LoadImageStrip) or an effect
// (LoadSound).
struct FileToLoad {
    std::string name;  // a "data/..." name, as the load will be given it
    bool sound = false;
    bool operator==(const FileToLoad&) const = default;
};

// SaveScreenToBmp's answer when the name it was given is taken.
constexpr int kFileNameTaken = -2;

class Kit {
public:
    static constexpr int kBackBuffer = -2;  // SetDrawTarget: the window's back buffer

    virtual ~Kit() = default;

    // Start and frame
    virtual void SetLogFileEnabled(bool enabled) = 0;
    virtual void ChangeWindowMode(bool windowed) = 0;
    virtual int PlatformInit() = 0;  // 0 or -1
    virtual void PlatformEnd() = 0;
    virtual void SetWindowTitle(const std::string& title) = 0;
    virtual void SetScreenMode(int w, int h, int bits, int rate) = 0;
    virtual void SetTransparentColor(int r, int g, int b) = 0;
    virtual void ShowMouseCursor(bool show) = 0;
    virtual int PumpMessages() = 0;  // -1 once the window is closed
    virtual uint32_t GetTickMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
    virtual int MakeOffscreen(int w, int h, bool alpha) = 0;
    // An offscreen handle or kBackBuffer; selecting a target resets the clip to all of it.
    virtual void SetDrawTarget(int target) = 0;
    virtual int GetDrawTarget() = 0;
    virtual void ClearDrawTarget() = 0;
    virtual void SetClipRect(int x1, int y1, int x2, int y2) = 0;
    virtual void FlipScreen() = 0;
    // How the picture reaches the screen: sharp scales by nearest pixels and by a whole
    // multiple where the screen holds one, smooth filters it; with vsync a flip waits
    // for the display. A kit without a screen ignores it.
    virtual void SetPresentation(bool /*sharp*/, bool /*vsync*/) {}
    // The next FlipScreen shows this offscreen picture, stretched over columns x1..x2 and
    // the whole height of the back buffer, straight into the window (one scaling instead
    // of two; the back buffer is not shown). False: the kit cannot, draw it in yourself.
    virtual bool PresentFrom(int /*image*/, int /*x1*/, int /*x2*/) { return false; }

    // Images
    virtual int LoadImage(const std::string& path) = 0;
    // Cuts n cells row by row; fills handles[0..n) and returns 0, or -1 (handles all -1).
    virtual int LoadImageStrip(const std::string& path, int n, int columns, int rows, int w, int h,
                               int* handles) = 0;
    virtual void DeleteHandle(int h) = 0;  // images and sounds
    virtual bool GetImageSize(int h, int* w, int* hgt) = 0;
    virtual void DrawImage(int x, int y, int h, bool transparent) = 0;
    virtual void DrawImageStretched(int x1, int y1, int x2, int y2, int h, bool transparent) = 0;
    virtual void DrawImageRotated(double cx, double cy, double scale, double angle, int h,
                                  bool transparent, bool flipX) = 0;
    // Corners top-left, top-right, bottom-right, bottom-left.
    virtual void DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3,
                               double x4, double y4, int h, bool transparent) = 0;
    virtual void DrawImageMirrored(int x, int y, int h, bool transparent) = 0;
    virtual void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) = 0;
    virtual void DrawCircle(int x, int y, int r, uint32_t colour, bool filled) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) = 0;
    virtual void SetBlendMode(int mode, int value) = 0;  // 0 none, 1 alpha, 2 additive
    virtual void SetDrawBrightness(int r, int g, int b) = 0;
    // A kit that throws every picture away (headless runs): the game may skip drawing
    // work that changes nothing but the picture.
    virtual bool DrawsNothing() const { return false; }
    static uint32_t MakeColor(int r, int g, int b) {
        return (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
    }
    virtual void DrawText(int x, int y, const std::string& text, uint32_t colour,
                          uint32_t edgeColour) = 0;
    virtual int GetTextWidth(const std::string& text) = 0;
    virtual void SetFontSize(int size) = 0;
    virtual void SetFontThickness(int thickness) = 0;
    virtual void SetFontStyle(int style) = 0;
    // Writes the rectangle whole as a new BMP file: 0 when saved, kFileNameTaken when a
    // file of that name exists (it is left alone), -1 when the save failed.
    virtual int SaveScreenToBmp(int x1, int y1, int x2, int y2, const std::string& path) = 0;
    // Reads the current draw target back as 0xAARRGGBB pixels, row by row (for tests and
    // tools); false when there is nothing to read.
    virtual bool ReadDrawTarget(int* w, int* h, std::vector<uint32_t>* pixels) = 0;

    // Input (the state sampled by the last PumpMessages)
    virtual void GetKeyboardState(uint8_t keys[256]) = 0;
    virtual bool IsKeyDown(int code) = 0;
    virtual int GetPadState(int pad) = 0;
    virtual void GetPadAnalog(int* x, int* y, int pad) = 0;
    virtual void GetPadRightAnalog(int* x, int* y, int pad) = 0;  // -1000..1000 each
    virtual int GetMouseButtons() = 0;
    virtual void GetMousePosition(int* x, int* y) = 0;  // picture coordinates
    virtual void SetMousePosition(int x, int y) = 0;
    // While aiming, the pointer moves by the mouse's own motion, one picture pixel per
    // mouse pixel whatever the window's size; otherwise by the motion scaled to the shown
    // picture, so a menu pointer stays under the hand.
    virtual void SetMouseAiming(bool aiming) = 0;
    virtual void SetInputSource(InputSource* source) = 0;  // nullptr: the platform
    virtual const RawInput& LastRawInput() = 0;           // what the last pump saw
    virtual void SetClock(Clock* clock) = 0;              // nullptr: the real clock
    // Game controllers: a rumble of strength 0..1000 for ms milliseconds on every pad that
    // has one (a pad without does nothing); mappings read from a file of controller
    // mappings, returning how many were added or -1 when the file could not be read.
    virtual void RumblePad(int strength, int ms) = 0;
    virtual int AddPadMappings(const std::string& path) = 0;

    // The files the game will load soon, in the order it will load them: a kit may decode
    // them ahead on another thread, so the loads are quick when they come. Only a hint:
    // every load behaves and reports as without it. A new list lets go of what was
    // decoded for the last one and not loaded; an empty list only lets go.
    virtual void PrefetchFiles(const std::vector<FileToLoad>& /*files*/) {}

    // Sound
    virtual int LoadSound(const std::string& path) = 0;
    virtual void PlaySound(int h, int mode, bool fromStart) = 0;  // mode 1 once, 3 looped
    virtual void StopSound(int h) = 0;
    virtual int IsSoundPlaying(int h) = 0;
    virtual void SetSoundVolume(int volume, int h) = 0;  // 0..255
    virtual void DeleteAllSounds() = 0;

    // Files and misc
    virtual int OpenTextFile(const std::string& path) = 0;  // 0 on failure
    virtual int ReadLine(char* buf, int size, int h) = 0;   // length, or -1 at the end
    virtual void CloseFile(int h) = 0;
    virtual DateTime GetLocalDateTime() = 0;
    virtual int RandomInt(int max) = 0;  // 0..max, the kit's own generator

    // Where the game's "data/..." names are read from: every file operation above reads
    // through DataPath. Empty (the default): "data/" in the working folder.
    void SetDataFolder(const std::string& folder) { dataFolder_ = folder; }
    std::string DataPath(const std::string& name) const { return ResolveDataPath(dataFolder_, name); }

private:
    std::string dataFolder_;
};

// Deletes every handle of a list and marks it none (-1); none and invalid handles are
// passed over by the kit.
template <std::size_t N>
void DeleteHandles(Kit& kit, int (&handles)[N]) {
    for (int& h : handles) {
        kit.DeleteHandle(h);
        h = -1;
    }
}
