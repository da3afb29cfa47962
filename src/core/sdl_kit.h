#pragma once
// The kit on SDL2, SDL2_image, SDL2_mixer and SDL2_ttf.
//
// The window shows a back buffer of the screen-mode size (640 x 480 or 1024 x 768), kept
// in a render-target texture so that it survives between frames and can be read back;
// FlipScreen scales it into the window, letterboxed when the window (full screen on the
// desktop mode) has other proportions. With SDL_VIDEODRIVER=dummy everything runs on the
// software renderer, so tests can draw frames and read them back.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/kit.h"
#include "core/mix_limiter.h"
#include "core/sdl_prefetch.h"
#include "core/text_files.h"

// The folder the running executable lives in (empty when the system cannot tell).
std::string ProgramFolder();

// Maps an SDL scancode to the key code the game uses for it (0 for keys it does not know).
int KeyCodeFromScancode(SDL_Scancode sc);

// Writes `w` x `h` pixels (0xAARRGGBB, `stride` pixels a row) as a new 24-bit BMP file,
// whole: 0 when saved, kFileNameTaken when a file has the name (it is left alone), -1 when
// the save failed.
int SaveBmpAsNew(const uint32_t* argb, int w, int h, int stride, const std::string& path);

class SdlKit : public Kit {
public:
    SdlKit();
    ~SdlKit() override;
    SdlKit(const SdlKit&) = delete;
    SdlKit& operator=(const SdlKit&) = delete;

    // Start and frame
    void SetLogFileEnabled(bool) override {}
    void ChangeWindowMode(bool windowed) override;
    int PlatformInit() override;
    void PlatformEnd() override;
    void SetWindowTitle(const std::string& title) override;
    void SetScreenMode(int w, int h, int bits, int rate) override;
    void SetTransparentColor(int r, int g, int b) override;
    void ShowMouseCursor(bool show) override;
    int PumpMessages() override;
    uint32_t GetTickMs() override;
    void SleepMs(uint32_t ms) override;
    int MakeOffscreen(int w, int h, bool alpha) override;
    void SetDrawTarget(int target) override;
    int GetDrawTarget() override { return target_; }
    void ClearDrawTarget() override;
    void SetClipRect(int x1, int y1, int x2, int y2) override;
    void FlipScreen() override;
    void SetPresentation(bool sharp, bool vsync) override;
    bool PresentFrom(int image, int x1, int x2) override;

    // Images
    int LoadImage(const std::string& path) override;
    int LoadImageStrip(const std::string& path, int n, int columns, int rows, int w, int h,
                       int* handles) override;
    void DeleteHandle(int h) override;
    bool GetImageSize(int h, int* w, int* hgt) override;
    void DrawImage(int x, int y, int h, bool transparent) override;
    void DrawImageStretched(int x1, int y1, int x2, int y2, int h, bool transparent) override;
    void DrawImageRotated(double cx, double cy, double scale, double angle, int h,
                          bool transparent, bool flipX) override;
    void DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, int h, bool transparent) override;
    void DrawImageMirrored(int x, int y, int h, bool transparent) override;
    void DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) override;
    void DrawCircle(int x, int y, int r, uint32_t colour, bool filled) override;
    void DrawLine(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) override;
    void SetBlendMode(int mode, int value) override;
    void SetDrawBrightness(int r, int g, int b) override;
    void DrawText(int x, int y, const std::string& text, uint32_t colour,
                  uint32_t edgeColour) override;
    int GetTextWidth(const std::string& text) override;
    void SetFontSize(int size) override;
    void SetFontThickness(int thickness) override;
    void SetFontStyle(int style) override { fontStyle_ = style; }
    int SaveScreenToBmp(int x1, int y1, int x2, int y2, const std::string& path) override;
    bool ReadDrawTarget(int* w, int* h, std::vector<uint32_t>* pixels) override;

    // Input
    void GetKeyboardState(uint8_t keys[256]) override;
    bool IsKeyDown(int code) override;
    int GetPadState(int pad) override;
    void GetPadAnalog(int* x, int* y, int pad) override;
    void GetPadRightAnalog(int* x, int* y, int pad) override;
    void RumblePad(int strength, int ms) override;
    int AddPadMappings(const std::string& path) override;
    int GetMouseButtons() override { return last_.mouseButtons; }
    void GetMousePosition(int* x, int* y) override;
    void SetMousePosition(int x, int y) override;
    void SetMouseAiming(bool aiming) override { mouseAiming_ = aiming; }
    void SetInputSource(InputSource* source) override { source_ = source; }
    // From this many frames on the window counts as closed, as when a player closes it;
    // 0 never. Lets scripts and tests end a real run on a frame count, not a wall clock.
    void CloseAfterFrames(int frames) { closeAfterFrames_ = frames; }
    const RawInput& LastRawInput() override { return last_; }
    void SetClock(Clock* clock) override { clock_ = clock; }

    // Images and effects decoded ahead (sdl_kit_prefetch.cpp)
    void PrefetchFiles(const std::vector<FileToLoad>& files) override;
    // For tests and tools: how the loads found their prefetched files, and how many
    // prefetched decodes nobody loaded yet.
    SdlPrefetcher::Counts PrefetchCounts() const { return prefetch_.counts(); }
    int PrefetchUntaken() { return prefetch_.Untaken(); }
    void WaitForPrefetch() { prefetch_.WaitUntilDecoded(); }

    // Sound
    int LoadSound(const std::string& path) override;
    void PlaySound(int h, int mode, bool fromStart) override;
    void StopSound(int h) override;
    int IsSoundPlaying(int h) override;
    void SetSoundVolume(int volume, int h) override;
    void DeleteAllSounds() override;

    // Files and misc
    int OpenTextFile(const std::string& path) override { return files_.Open(DataPath(path)); }
    int ReadLine(char* buf, int size, int h) override { return files_.ReadLine(buf, size, h); }
    void CloseFile(int h) override { files_.Close(h); }
    DateTime GetLocalDateTime() override;
    int RandomInt(int max) override;

    // For tests and tools: whether the mixer opened (sound calls are no-ops otherwise).
    bool AudioOpen() const { return audioOpen_; }
    // For tests and tools: image and sound handles that are loaded and not yet deleted.
    int LiveHandleCount() const;
    // The window rectangle the back buffer is shown in (after letterboxing).
    SDL_Rect PresentRect() const;

private:
    // A texture shared by every cell cut from it.
    struct TextureRef {
        SDL_Texture* tex = nullptr;
        ~TextureRef() {
            if (tex) SDL_DestroyTexture(tex);
        }
    };
    struct Image {
        std::shared_ptr<TextureRef> texture;  // null: free slot
        SDL_Rect src{};                       // the cell inside the texture
        bool target = false;                  // made by MakeOffscreen
        bool alpha = false;                   // offscreen with its own alpha
    };
    struct Sound {
        Mix_Chunk* chunk = nullptr;  // an effect, decoded whole
        Mix_Music* music = nullptr;  // a music piece, streamed; both null: free slot
        int voices[3] = {-1, -1, -1};
        uint32_t started[3] = {};
        int volume = 255;
        bool used() const { return chunk || music; }
    };
    struct TextTexture {
        SDL_Texture* fill = nullptr;
        SDL_Texture* edge = nullptr;
        int w = 0, h = 0, edgeOffset = 0;
    };
    static constexpr int kSoundBase = 1 << 24;  // sound handles live above image handles
    // How long a flip may spend making prefetched pictures into textures: well inside
    // the pacing sleep of the light frames before a stage, and only while the frame's
    // work since its pump stays under kLightFrameMs.
    static constexpr double kPrefetchTextureMsPerFrame = 3.0;
    static constexpr double kLightFrameMs = 10.0;

    // sdl_kit.cpp
    void ApplyClip();
    void BindTarget();  // makes target_ the renderer's target again, with the clip
    void ResizeBackBuffer();
    // sdl_kit_images.cpp
    Image* FindImage(int h);
    int AddImage(Image img);
    uint32_t TransparentKey() const;
    SDL_Texture* MakeImageTexture(SDL_Surface* s);  // an ARGB8888 surface
    static SDL_Texture* MakePrefetchedTexture(void* kit, SDL_Surface* s);
    // The picture's texture, made ahead or now, and its size; null when not loaded.
    SDL_Texture* LoadImageTexture(const std::string& path, int* w, int* h);
    bool PrepareTexture(const Image& img, bool transparent);
    // sdl_kit_rotate.cpp: false when the call is not one it takes
    bool DrawRotatedInSoftware(const Image& img, double cx, double cy, double scale, double angle,
                               bool transparent, bool flipX);
    uint32_t* LockRotated(int w, int h, int* pitch);
    void CopyRotated(int w, int h, const SDL_Rect& to, SDL_BlendMode mode);
    void PrepareDrawColour(uint32_t colour);
    // sdl_kit_text.cpp
    TTF_Font* CurrentFont(int outline);
    const TextTexture* TextFor(const std::string& text);
    void ClearTextCache();
    void CloseFonts();
    // sdl_kit_input.cpp
    void ReadPlatformInput(RawInput& raw);
    void HandleEvent(const SDL_Event& e);
    void OpenControllers();
    static void ReadRightStick(SDL_GameController* c, RawInput& raw);
    void CloseControllers();
    // sdl_kit_sound.cpp
    static bool IsMusicFile(const std::string& path);  // streamed, not decoded whole
    Sound* FindSound(int h);
    bool VoiceIsOurs(const Sound& s, int v) const;
    bool MusicIsPlaying(int h) const;
    void FreeSound(int h, Sound& s);
    void OpenAudio();
    void CloseAudio();
    // sdl_kit_limiter.cpp
    void StartMixLimiter();
    void StopMixLimiter();
    static void LimitMixCallback(void* kit, Uint8* stream, int bytes);
    // The music stream's mixer volume (0..128) with the headroom the chunks have.
    int MusicStreamVolume(int mixerVolume) const;

    // platform
    bool initialised_ = false;
    bool windowed_ = true;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* backBuffer_ = nullptr;
    bool sharp_ = false;  // nearest pixels, whole multiples where they fit
    bool vsync_ = false;
    int screenW_ = 640, screenH_ = 480;
    bool cursorShown_ = true;

    // drawing
    std::vector<Image> images_;
    std::vector<int> freeImages_;
    int target_ = kBackBuffer;
    SDL_Rect clip_{0, 0, 640, 480};
    bool clipSet_ = false;
    int blendMode_ = 0, blendValue_ = 255;
    int brightR_ = 255, brightG_ = 255, brightB_ = 255;
    uint8_t keyR_ = 255, keyG_ = 0, keyB_ = 255;
    bool softwareRenderer_ = false;
    int presentFrom_ = -1, presentX1_ = 0, presentX2_ = 0;  // PresentFrom, for one flip
    uint64_t frameStart_ = 0;  // performance counter at the last pump: the frame's work starts
    SDL_Texture* rotateTexture_ = nullptr;  // the turned copy's destination pixels
    int rotateW_ = 0, rotateH_ = 0;
    std::vector<uint32_t> rotateSource_;    // the part of the picture it reads

    // text
    int fontSize_ = 20, fontThickness_ = 3, fontStyle_ = 2;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (size * 4 + bold, outline)
    std::map<std::string, TextTexture> textCache_;
    std::list<std::string> textOrder_;  // oldest first, for eviction

    // input
    InputSource* source_ = nullptr;
    RawInput last_;
    bool closed_ = false;
    int closeAfterFrames_ = 0;
    int framesPumped_ = 0;
    uint8_t keysLatched_[256] = {};  // pressed since the last pump (short taps count)
    int buttonsLatched_ = 0;
    double motionX_ = 0, motionY_ = 0;  // picture pixels not yet handed out
    bool mouseAiming_ = false;          // the motion is handed out unscaled
    int pointerX_ = 320, pointerY_ = 240;
    std::vector<SDL_GameController*> controllers_;

    // time
    Clock* clock_ = nullptr;

    // sound
    bool audioOpen_ = false;
    std::vector<Sound> sounds_;
    std::vector<int> freeSounds_;
    uint32_t playSerial_ = 0;  // orders voices by when they started
    int musicPlaying_ = -1;    // the music handle last started on the mixer's one stream
    MixLimiter limiter_;       // used by the audio thread only
    int mixRate_ = 0, mixChannels_ = 0;
    bool limiting_ = false;

    // decoded ahead
    SdlPrefetcher prefetch_;

    // files and misc
    TextFiles files_;
    uint32_t random_ = 12345;
};
