// The tank, shot and effect sheets as the game uses them: the tank parts are also drawn
// black as shadows, so their cells must be see-through round the shape (or the shadow is
// a box); and every animated sheet must change from one cell to the next.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads a picture as 32-bit ARGB; colour-keyed BMP pixels become alpha 0.
Surface LoadArgb(const std::string& path) {
    Surface raw(IMG_Load(("data/" + path).c_str()));
    if (!raw) return nullptr;
    if (raw->format->BytesPerPixel == 3)
        SDL_SetColorKey(raw.get(), SDL_TRUE, SDL_MapRGB(raw->format, 255, 0, 255));
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Uint32 Pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

struct Cut {
    const char* path;
    int cells, columns, cellW, cellH;
};

TEST(SpriteSheets, ShadowCastingTankPartsAreClearRoundTheShape) {
    const Cut parts[] = {
        {"jiki/jiki.bmp", 8, 4, 64, 96},      {"jiki/jiki_cata.bmp", 4, 2, 64, 32},
        {"jiki/jikihou1.bmp", 4, 2, 64, 64},  {"jiki/jikihou2.bmp", 4, 2, 64, 64},
        {"jiki/jikihou3.bmp", 4, 2, 64, 64},  {"jiki/jikihou4.bmp", 4, 2, 64, 64},
        {"jiki/jikihou5.bmp", 4, 2, 64, 64},
    };
    for (const Cut& c : parts) {
        SCOPED_TRACE(c.path);
        Surface s = LoadArgb(c.path);
        ASSERT_TRUE(s) << IMG_GetError();
        for (int cell = 0; cell < c.cells; ++cell) {
            SCOPED_TRACE(cell);
            int x0 = (cell % c.columns) * c.cellW, y0 = (cell / c.columns) * c.cellH;
            for (auto [dx, dy] : {std::pair{0, 0}, {c.cellW - 1, 0}, {0, c.cellH - 1},
                                  {c.cellW - 1, c.cellH - 1}})
                EXPECT_EQ(Pixel(s.get(), x0 + dx, y0 + dy) >> 24, 0u) << "corner not clear";
            EXPECT_EQ(Pixel(s.get(), x0 + c.cellW / 2, y0 + c.cellH / 2) >> 24, 255u)
                << "nothing at the centre, where the game puts the part's pivot";
        }
    }
}

TEST(SpriteSheets, AnimationsChangeFromCellToCell) {
    const Cut animations[] = {
        {"jiki/jiki.bmp", 8, 4, 64, 96},           {"jiki/jiki_cata.bmp", 4, 2, 64, 32},
        {"jiki/jikihou1.bmp", 4, 2, 64, 64},       {"jiki/jikijet.bmp", 6, 1, 256, 32},
        {"weapon/mainShot.png", 4, 4, 96, 96},     {"weapon/parti.png", 4, 2, 40, 40},
        {"weapon/bomb.bmp", 4, 2, 192, 192},       {"weapon/refrect.PNG", 4, 2, 96, 96},
        {"weapon/fire.PNG", 12, 4, 64, 64},        {"weapon/kaennhousha.bmp", 8, 2, 32, 32},
        {"effect/bak0.png", 12, 3, 200, 200},      {"effect/bak5.bmp", 6, 1, 39, 39},
        {"effect/bakkaabe.png", 12, 3, 256, 256},  {"effect/bak13.bmp", 6, 3, 96, 96},
        {"effect/bak19.png", 6, 3, 64, 64},        {"effect/sakuretsu.png", 8, 4, 64, 64},
        {"effect/biteff.bmp", 6, 3, 64, 32},       {"effect/hiteff.bmp", 6, 3, 64, 64},
    };
    for (const Cut& c : animations) {
        SCOPED_TRACE(c.path);
        Surface s = LoadArgb(c.path);
        ASSERT_TRUE(s) << IMG_GetError();
        for (int cell = 1; cell < c.cells; ++cell) {
            int ax = ((cell - 1) % c.columns) * c.cellW, ay = ((cell - 1) / c.columns) * c.cellH;
            int bx = (cell % c.columns) * c.cellW, by = (cell / c.columns) * c.cellH;
            int differing = 0;
            for (int y = 0; y < c.cellH; ++y)
                for (int x = 0; x < c.cellW; ++x)
                    differing += Pixel(s.get(), ax + x, ay + y) != Pixel(s.get(), bx + x, by + y);
            EXPECT_GT(differing, 0) << "cell " << cell << " repeats the cell before it";
        }
    }
}

}  // namespace
