#pragma once
// Reading the generated pictures back in the content tests: 32-bit ARGB surfaces in which
// the colour-keyed BMP pixels have alpha 0.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads data/`path` (relative to the game folder the tests run in).
inline Surface LoadArgb(const std::string& path) {
    Surface raw(IMG_Load(("data/" + path).c_str()));
    if (!raw) return nullptr;
    if (raw->format->BytesPerPixel == 3)
        SDL_SetColorKey(raw.get(), SDL_TRUE, SDL_MapRGB(raw->format, 255, 0, 255));
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

inline Uint32 Pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}
