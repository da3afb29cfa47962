#pragma once
// A front-end scene run headless: the SDL kit on the dummy drivers, a virtual clock,
// scripted input and the glyph sheets, with the frames kept in the screen image so a
// test can read the picture a frame presented.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/bitmap_text.h"
#include "game/game.h"
#include "core/scripted_input.h"
#include "core/sdl_kit.h"
#include "test_folder.h"

namespace fs = std::filesystem;

// 0xRRGGBB pixels of a picture.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0xDEADBEEF;
        return px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF;
    }
};

// A picture file of data/ as 0xAARRGGBB, for comparing a drawn layer with its source.
struct SourcePicture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    explicit SourcePicture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) return;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        if (!s) return;
        w = s->w, h = s->h;
        px.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            memcpy(&px[size_t(y) * w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, size_t(w) * 4);
        SDL_FreeSurface(s);
    }
    uint32_t At(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
    int Alpha(int x, int y) const { return int(At(x, y) >> 24); }
    uint32_t Rgb(int x, int y) const { return At(x, y) & 0xFFFFFF; }
};

inline bool NearColour(uint32_t a, uint32_t b, int tol = 4) {
    for (int shift = 0; shift < 24; shift += 8) {
        int d = int((a >> shift) & 255) - int((b >> shift) & 255);
        if (d < -tol || d > tol) return false;
    }
    return true;
}

// The screen shows source pixel (sx, sy) at (x, y): a layer drawn in its place. The
// source pixel must be solid (opaque, not the colour key) for the check to mean anything.
// A check that cannot be made (picture missing, pixel outside it) fails the test and
// returns before it reads anything, so one bad picture fails one test, not the program.
inline testing::AssertionResult Shows(const Picture& shown, const SourcePicture& src, int sx, int sy, int x,
                                      int y, const std::string& what) {
    if (src.w <= 0) return testing::AssertionFailure() << what << ": picture missing";
    if (sx < 0 || sy < 0 || sx >= src.w || sy >= src.h)
        return testing::AssertionFailure() << what << ": pixel " << sx << "," << sy << " lies outside the "
                                           << src.w << " x " << src.h << " picture";
    if (src.Alpha(sx, sy) != 255 || src.Rgb(sx, sy) == 0xFF00FFu)
        return testing::AssertionFailure() << what << ": pick a solid pixel";
    if (!NearColour(shown.At(x, y), src.Rgb(sx, sy)))
        return testing::AssertionFailure() << what << " at " << x << "," << y << ": shown " << std::hex
                                           << shown.At(x, y) << ", drawn " << src.Rgb(sx, sy);
    return testing::AssertionSuccess();
}

inline void ExpectShows(const Picture& shown, const SourcePicture& src, int sx, int sy, int x, int y,
                        const std::string& what) {
    EXPECT_TRUE(Shows(shown, src, sx, sy, x, y, what));
}

// The SDL kit keeping a copy of the screen image as each frame is presented: the next
// frame starts from a cleared one.
class PresentedPictureKit : public SdlKit {
public:
    int screenImage = -1;
    Picture presented;
    void FlipScreen() override {
        const int target = GetDrawTarget();
        SetDrawTarget(screenImage);
        ReadDrawTarget(&presented.w, &presented.h, &presented.px);
        SetDrawTarget(target);
        SdlKit::FlipScreen();
    }
};

class PictureSceneTest : public testing::Test {
protected:
    void SetUp() override {
        kit.ChangeWindowMode(true);
        ASSERT_EQ(kit.PlatformInit(), 0);
        kit.SetScreenMode(640, 480, 32, 60);
        kit.SetTransparentColor(255, 0, 255);
        kit.SetClock(&clock);
        kit.SetInputSource(&input);
        g = std::make_unique<Game>(kit);
        // A wide aspect sends every frame through the screen image, which keeps the
        // picture after the frame ends.
        g->settings.aspect = 1;
        g->frame.screenBuffer = kit.MakeOffscreen(640, 480, false);
        kit.screenImage = g->frame.screenBuffer;
        g->frame.running = true;
        LoadGlyphSheets(*g);
        kit.SetDrawTarget(g->frame.screenBuffer);
    }
    void TearDown() override {
        g.reset();
        kit.PlatformEnd();
        if (!scratch.empty()) {
            fs::current_path(home);
            fs::remove_all(scratch);
        }
    }

    // The picture the last frame presented.
    Picture Shown() { return kit.presented; }

    // Moves the test into a folder of its own whose data/ is the game's, except for the
    // files the test writes itself (WriteData).
    void UseScratchData() {
        home = fs::current_path();
        scratch = OwnTestFolder();
        fs::remove_all(scratch);
        fs::create_directories(scratch / "data");
        for (const auto& e : fs::directory_iterator(home / "data")) {
            if (e.path().filename() == "kaiwa") continue;
            fs::create_directory_symlink(e.path(), scratch / "data" / e.path().filename());
        }
        fs::create_directories(scratch / "data" / "kaiwa");
        for (const auto& e : fs::directory_iterator(home / "data" / "kaiwa"))
            if (e.path().filename().string().rfind("demo", 0) != 0 ||
                e.path().extension() != ".txt")
                fs::create_symlink(e.path(), scratch / "data" / "kaiwa" / e.path().filename());
        fs::current_path(scratch);
    }
    void WriteData(const std::string& path, const std::string& text) {
        std::ofstream(scratch / "data" / path, std::ios::binary) << text;
    }

    PresentedPictureKit kit;
    VirtualClock clock;
    ScriptedInput input;
    std::unique_ptr<Game> g;
    fs::path home, scratch;
};
