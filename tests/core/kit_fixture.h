#pragma once
// A real SDL kit on the dummy video and audio drivers, with helpers to make small
// picture and sound files and to read drawn pixels back.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/sdl_kit.h"

class SdlKitTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir = std::filesystem::temp_directory_path() /
              ("kit_test_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        kit.ChangeWindowMode(true);
        ASSERT_EQ(kit.PlatformInit(), 0);
        kit.SetScreenMode(640, 480, 32, 60);
        kit.SetTransparentColor(255, 0, 255);
    }
    void TearDown() override {
        kit.PlatformEnd();
        std::filesystem::remove_all(dir);
    }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // 0xRRGGBB of a pixel of the current draw target.
    uint32_t Pixel(int x, int y) {
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        if (!kit.ReadDrawTarget(&w, &h, &px) || x < 0 || y < 0 || x >= w || y >= h)
            return 0xDEADBEEF;
        return px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF;
    }

    // Writes a picture whose pixel (x, y) is colour(x, y) as 0xRRGGBB, as BMP or PNG.
    template <class F>
    std::string MakePicture(const std::string& name, int w, int h, F colour) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                    0xFF000000u | uint32_t(colour(x, y));
        std::string p = Path(name);
        if (name.size() > 4 && name.substr(name.size() - 4) == ".png")
            IMG_SavePNG(s, p.c_str());
        else
            SDL_SaveBMP(s, p.c_str());
        SDL_FreeSurface(s);
        return p;
    }

    SdlKit kit;
    std::filesystem::path dir;
};

// A mono 16-bit WAV of a tone.
inline void WriteTone(const std::string& path, int ms) {
    const int rate = 22050, n = rate * ms / 1000;
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    auto u32 = [&](uint32_t v) { fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { fwrite(&v, 2, 1, f); };
    fwrite("RIFF", 1, 4, f);
    u32(36 + uint32_t(n) * 2);
    fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    fwrite("data", 1, 4, f);
    u32(uint32_t(n) * 2);
    for (int i = 0; i < n; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.12))));
    fclose(f);
}

// Colours within a small tolerance per channel (blending rounds differently per renderer).
inline bool Near(uint32_t a, uint32_t b, int tol = 3) {
    for (int shift = 0; shift < 24; shift += 8) {
        int d = int((a >> shift) & 255) - int((b >> shift) & 255);
        if (d < -tol || d > tol) return false;
    }
    return true;
}
