/*
 * Copies the kit's back buffer into memory and writes it out as a PNG, putting the previous draw
 * target back afterwards.
 */
#include "frame_png.h"

#include <SDL_image.h>

#include <cstdint>
#include <vector>

#include "core/kit.h"

bool SaveBackBufferPng(Kit& kit, const std::filesystem::path& path) {
    const int target = kit.GetDrawTarget();
    kit.SetDrawTarget(Kit::kBackBuffer);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    bool saved = false;
    if (kit.ReadDrawTarget(&w, &h, &px)) {
        // The back buffer's alpha means nothing on screen: save it opaque.
        for (uint32_t& p : px) p |= 0xFF000000u;
        // The surface borrows px instead of copying it, so px must outlive it.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        saved = s && IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
    }
    kit.SetDrawTarget(target);
    return saved;
}
