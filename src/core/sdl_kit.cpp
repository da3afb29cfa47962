// The SDL kit: start, window and display mode, draw targets, time and small services.
#include "core/sdl_kit.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

std::string ProgramFolder() {
    // SDL returns an allocated string or null. It is copied and then freed here; SDL_free accepts
    // null.
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}

SdlKit::SdlKit() = default;

SdlKit::~SdlKit() { PlatformEnd(); }

void SdlKit::ChangeWindowMode(bool windowed) {
    // Without a window the choice is just remembered, and PlatformInit creates the window from it.
    windowed_ = windowed;
    if (window_) {
        SDL_SetWindowFullscreen(window_, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        if (windowed) {
            // Leaving full screen does not by itself give the window the current screen-mode size,
            // so size and place are set again.
            SDL_SetWindowSize(window_, screenW_, screenH_);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
}

int SdlKit::PlatformInit() {
    if (initialised_) return 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return -1;
    }
    // Full screen takes the desktop mode: no mode switch, the picture is letterboxed.
    uint32_t flags = windowed_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenW_,
                               screenH_, flags);
    if (!window_) {
        fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        SDL_Quit();
        return -1;
    }
    // The software renderer shows its picture through the window system's own image
    // path, not through a second (GL) renderer that would upload and redraw it every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
        return -1;
    }
    SDL_RendererInfo info{};
    softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    IMG_Init(IMG_INIT_PNG);
    // The game's icon on the window; a data folder without it only loses the icon.
    if (SDL_Surface* icon = IMG_Load(DataPath("data/icon/tarkoven48.png").c_str())) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    TTF_Init();
    // Controllers are optional: a machine without them (or without udev) still plays.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) OpenControllers();
    OpenAudio();
    initialised_ = true;
    closed_ = false;
    ResizeBackBuffer();
    ShowMouseCursor(cursorShown_);
    return 0;
}

void SdlKit::PlatformEnd() {
    // The worker decodes with the platform's libraries: it stops before they do.
    prefetch_.Clear();
    if (!initialised_) return;
    DeleteAllSounds();
    CloseAudio();
    ClearTextCache();
    CloseFonts();
    images_.clear();
    freeImages_.clear();
    CloseControllers();
    if (backBuffer_) SDL_DestroyTexture(backBuffer_);
    backBuffer_ = nullptr;
    vsync_ = false;  // a new renderer starts without it
    if (rotateTexture_) SDL_DestroyTexture(rotateTexture_);
    rotateTexture_ = nullptr;
    rotateW_ = rotateH_ = 0;
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    initialised_ = false;
}

void SdlKit::SetWindowTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlKit::SetScreenMode(int w, int h, int, int) {
    // Sizes of zero or less fall back to 640 x 480. The depth and rate arguments are ignored.
    screenW_ = w > 0 ? w : 640;
    screenH_ = h > 0 ? h : 480;
    if (!window_) return;
    // A full-screen window keeps the desktop size; there only the back buffer changes and
    // PresentRect scales it.
    if (windowed_) {
        SDL_SetWindowSize(window_, screenW_, screenH_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    ResizeBackBuffer();
}

void SdlKit::ResizeBackBuffer() {
    if (!renderer_) return;
    if (backBuffer_) {
        int w = 0, h = 0;
        SDL_QueryTexture(backBuffer_, nullptr, nullptr, &w, &h);
        if (w == screenW_ && h == screenH_) return;
        SDL_DestroyTexture(backBuffer_);
    }
    backBuffer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, screenW_, screenH_);
    // The window picture is smoothed when it is scaled up, unless the player chose sharp
    // pixels; game images stay crisp.
    SDL_SetTextureScaleMode(backBuffer_, sharp_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    target_ = kBackBuffer;
    SDL_SetRenderTarget(renderer_, backBuffer_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    clipSet_ = false;
    ApplyClip();
}

void SdlKit::SetTransparentColor(int r, int g, int b) {
    // The key is applied while an image file is loaded, so a change affects later loads and not
    // the images already made.
    keyR_ = uint8_t(r);
    keyG_ = uint8_t(g);
    keyB_ = uint8_t(b);
}

void SdlKit::ShowMouseCursor(bool show) {
    // Remembered even before the start, so that PlatformInit can apply it.
    cursorShown_ = show;
    if (!initialised_) return;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    // With the system pointer hidden the game reads relative motion into its own pointer,
    // so aiming never stops at the window's edge. Drivers without it (dummy) just refuse.
    SDL_SetRelativeMouseMode(show ? SDL_FALSE : SDL_TRUE);
}

uint32_t SdlKit::GetTickMs() { return clock_ ? clock_->NowMs() : SDL_GetTicks(); }

void SdlKit::SleepMs(uint32_t ms) {
    // Sleeping goes to the same clock that GetTickMs reads, so waits and measured time agree.
    if (clock_)
        clock_->SleepMs(ms);
    else
        SDL_Delay(ms);
}

int SdlKit::MakeOffscreen(int w, int h, bool alpha) {
    if (!renderer_ || w <= 0 || h <= 0) return -1;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) return -1;
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    Image img;
    img.texture = std::make_shared<TextureRef>();
    img.texture->tex = tex;
    img.src = {0, 0, w, h};
    img.target = true;
    img.alpha = alpha;
    // Start cleared, as a new screen would be.
    SDL_SetRenderTarget(renderer_, tex);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alpha ? 0 : 255);
    SDL_RenderClear(renderer_);
    int handle = AddImage(img);
    // Clearing bound the new texture to the renderer, but target_ was not changed; this puts the
    // caller's own target and clip back.
    BindTarget();
    return handle;
}

void SdlKit::SetDrawTarget(int target) {
    Image* img = target == kBackBuffer ? nullptr : FindImage(target);
    // Unknown handles and images that were not made by MakeOffscreen select the back buffer
    // instead.
    target_ = img && img->target ? target : kBackBuffer;
    // A clip belongs to the target it was set on, so switching targets starts without one.
    clipSet_ = false;
    BindTarget();
}

void SdlKit::BindTarget() {
    if (!renderer_) return;
    Image* img = target_ == kBackBuffer ? nullptr : FindImage(target_);
    if (!img || !img->target) target_ = kBackBuffer;
    SDL_SetRenderTarget(renderer_, img && img->target ? img->texture->tex : backBuffer_);
    ApplyClip();
}

void SdlKit::ApplyClip() {
    if (!renderer_) return;
    if (clipSet_)
        SDL_RenderSetClipRect(renderer_, &clip_);
    else
        SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlKit::ClearDrawTarget() {
    if (!renderer_) return;
    Image* img = target_ == kBackBuffer ? nullptr : FindImage(target_);
    // Offscreens with their own alpha clear to fully transparent, everything else to opaque black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, img && img->alpha ? 0 : 255);
    SDL_RenderClear(renderer_);
}

void SdlKit::SetClipRect(int x1, int y1, int x2, int y2) {
    // The right and bottom edges are exclusive: (10, 20, 110, 70) clips to 100 x 50 pixels.
    // Reversed corners give a size of zero, not a negative one.
    clip_ = {x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1)};
    clipSet_ = true;
    ApplyClip();
}

SDL_Rect SdlKit::PresentRect() const {
    int ow = screenW_, oh = screenH_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow <= 0 || oh <= 0) return {0, 0, screenW_, screenH_};
    // Sharp: the largest whole multiple of the game's 640 x 480 picture that fits, when the
    // screen holds at least twice it and it is no smaller than the chosen resolution;
    // otherwise the fit below, with nearest pixels.
    const int whole = std::min(ow / 640, oh / 480);
    if (sharp_ && whole >= 2 && whole * 640 >= screenW_)
        return {(ow - whole * 640) / 2, (oh - whole * 480) / 2, whole * 640, whole * 480};
    // Largest rectangle of the back buffer's proportions that fits, centred.
    int w = ow, h = int(int64_t(ow) * screenH_ / screenW_);
    if (h > oh) {
        h = oh;
        w = int(int64_t(oh) * screenW_ / screenH_);
    }
    return {(ow - w) / 2, (oh - h) / 2, w, h};
}

void SdlKit::FlipScreen() {
    if (!renderer_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Rect dst = PresentRect();
    // Black bars only where the picture leaves the window uncovered.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    if (dst.x > 0 || dst.y > 0 || dst.w < outW || dst.h < outH || presentFrom_ >= 0) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_Texture* shown = backBuffer_;
    SDL_Rect from{0, 0, screenW_, screenH_};
    if (const Image* img = FindImage(presentFrom_); img && img->target) {
        // The picture's columns x1..x2 of the back buffer, in the window's pixels.
        const int x1 = dst.x + int(int64_t(presentX1_) * dst.w / screenW_);
        const int x2 = dst.x + int(int64_t(presentX2_) * dst.w / screenW_);
        dst = {x1, dst.y, x2 - x1, dst.h};
        shown = img->texture->tex;
        from = img->src;
        SDL_SetTextureScaleMode(shown, sharp_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    presentFrom_ = -1;
    SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(shown, 255, 255, 255);
    SDL_SetTextureAlphaMod(shown, 255);
    SDL_RenderCopy(renderer_, shown, &from, &dst);
    if (shown != backBuffer_) SDL_SetTextureScaleMode(shown, SDL_ScaleModeNearest);  // as offscreens draw
    SDL_RenderPresent(renderer_);
    BindTarget();
    // Pictures decoded ahead become textures between frames, so the stage start only
    // hands them out: a few milliseconds' worth after a light frame, none after a frame
    // whose work since its pump was long already (a scene loading its own pictures).
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frameMs = double(now - frameStart_) * 1000.0 / double(SDL_GetPerformanceFrequency());
    const double budgetMs = std::min(kPrefetchTextureMsPerFrame, kLightFrameMs - frameMs);
    prefetch_.MakeTextures(MakePrefetchedTexture, this, budgetMs);
}

bool SdlKit::PresentFrom(int image, int x1, int x2) {
    const Image* img = FindImage(image);
    if (!renderer_ || !img || !img->target || x2 <= x1) return false;
    presentFrom_ = image;
    presentX1_ = x1;
    presentX2_ = x2;
    return true;
}

void SdlKit::SetPresentation(bool sharp, bool vsync) {
    if (sharp != sharp_) {
        sharp_ = sharp;
        if (backBuffer_)
            SDL_SetTextureScaleMode(backBuffer_, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    if (vsync != vsync_ && renderer_) {
        // A renderer that cannot wait for the display keeps its own pacing.
        if (SDL_RenderSetVSync(renderer_, vsync ? 1 : 0) == 0) vsync_ = vsync;
    }
}

DateTime SdlKit::GetLocalDateTime() {
    time_t now = time(nullptr);
    struct tm t {};
    localtime_r(&now, &t);
    // tm counts years from 1900 and months from 0.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int SdlKit::RandomInt(int max) {
    // The kit's own generator, apart from the game's: a fixed start keeps runs repeatable.
    random_ = random_ * 1103515245u + 12345u;
    // The result runs from 0 to max inclusive: max = 5 takes the remainder by 6. The upper half of
    // the state is used because the low bits of such a generator repeat quickly; it also means no
    // result exceeds 65535.
    return max <= 0 ? 0 : int((random_ >> 16) % uint32_t(max + 1));
}
