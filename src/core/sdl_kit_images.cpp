// The SDL kit: images, drawing, blending and reading pictures back.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/atomic_file.h"
#include "core/sdl_kit.h"

namespace {

// Keeps pictures in slots named by integer handles and draws them, along with shapes, onto the
// current draw target. A load turns a file into an ARGB surface whose key-coloured pixels have
// zero alpha, then into a texture held by a slot. Picture draws look up the slot, set blending and
// brightness on its texture in PrepareTexture and pass it to SDL, while shapes put the same state
// on the renderer through PrepareDrawColour. Blend mode and brightness therefore count at draw
// time, but the transparent colour counts at load time and must be set before loading. Saving the
// screen reads the target back into memory and writes the chosen part as a BMP.
constexpr double kRadiansToDegrees = 180.0 / M_PI;

// Dims one colour channel, rounding down: 200 at factor 128 gives 25600 / 255 = 100. Factor 255
// leaves the value unchanged.
uint8_t Scale255(int value, int factor) { return uint8_t(std::clamp(value * factor / 255, 0, 255)); }

}  // namespace

// Handle h lives at index h - 1. Null for a handle out of range or a slot already freed. The
// pointer goes into images_, so it must not be kept across an AddImage, which may move the vector.
SdlKit::Image* SdlKit::FindImage(int h) {
    if (h < 1 || h > int(images_.size())) return nullptr;
    Image& img = images_[size_t(h - 1)];
    return img.texture ? &img : nullptr;
}

// Takes the most recently freed slot before growing the vector, so a handle kept after its
// deletion may later name a different picture.
int SdlKit::AddImage(Image img) {
    if (!freeImages_.empty()) {
        int h = freeImages_.back();
        freeImages_.pop_back();
        images_[size_t(h - 1)] = std::move(img);
        return h;
    }
    images_.push_back(std::move(img));
    return int(images_.size());  // handles start at 1, so 0 never names an image
}

// Decodes without touching any SdlKit state; the caller frees the surface, and null means the file
// could not be decoded or converted. `key` must have a zero top byte, since it is compared with
// the low 24 bits alone: with key 0xFF00FF, pixel 0xFFFF00FF becomes 0x00FF00FF.
SDL_Surface* DecodeKeyedSurface(const std::string& file, uint32_t key) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return nullptr;
    // Pixels of the transparent colour become see-through; their colour stays, so a
    // draw without transparency still shows them as they are in the file.
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found by byte arithmetic
        // before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & 0xFFFFFF) == key) row[x] &= 0x00FFFFFF;
    }
    SDL_UnlockSurface(s);
    return s;
}

uint32_t SdlKit::TransparentKey() const {
    return (uint32_t(keyR_) << 16) | (uint32_t(keyG_) << 8) | keyB_;
}

SDL_Texture* SdlKit::MakeImageTexture(SDL_Surface* s) {
    SDL_Texture* tex = nullptr;
    if (!softwareRenderer_) {
        tex = SDL_CreateTextureFromSurface(renderer_, s);
    } else {
        // On the software renderer a streaming texture can be read in place, which the
        // kit's own turned copy does.
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                s->w, s->h);
        if (tex) SDL_UpdateTexture(tex, nullptr, s->pixels, s->pitch);
    }
    // See-through pixels still carry the key colour, which smooth scaling would mix into the
    // picture's edges.
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    return tex;
}

// Tries the cheapest source first: a texture made ahead, then a surface decoded ahead, then
// decoding now. The key is part of the prefetch request because it decides which pixels were made
// see-through. The caller owns the returned texture.
SDL_Texture* SdlKit::LoadImageTexture(const std::string& path, int* w, int* h) {
    const std::string file = DataPath(path);
    SdlPrefetcher::Picture p;
    if (prefetch_.TakePicture(file, TransparentKey(), &p) && p.texture) {
        *w = p.w;
        *h = p.h;
        return p.texture;
    }
    // Wherever the surface came from, it belongs to this function from here on and is freed once
    // the texture has its pixels.
    SDL_Surface* s = p.surface ? p.surface : DecodeKeyedSurface(file, TransparentKey());
    if (!s) {
        fprintf(stderr, "image not loaded: %s\n", path.c_str());
        return nullptr;
    }
    *w = s->w;
    *h = s->h;
    SDL_Texture* tex = MakeImageTexture(s);
    SDL_FreeSurface(s);
    return tex;
}

// Static, with the kit passed as a plain pointer, so it can serve as a callback; `kit` must point
// to an SdlKit. Going through MakeImageTexture gives prefetched pictures the same kind of texture
// as those loaded on demand.
SDL_Texture* SdlKit::MakePrefetchedTexture(void* kit, SDL_Surface* s) {
    return static_cast<SdlKit*>(kit)->MakeImageTexture(s);
}

int SdlKit::LoadImage(const std::string& path) {
    if (!renderer_) return -1;
    Image img;
    SDL_Texture* tex = LoadImageTexture(path, &img.src.w, &img.src.h);
    if (!tex) return -1;
    img.texture = std::make_shared<TextureRef>();
    img.texture->tex = tex;
    return AddImage(img);
}

// Cuts n cells, row by row from the top left, out of one sheet. They share a single TextureRef, so
// the texture lives until the last of their handles is deleted. Returns 0 on success and -1 on
// failure.
int SdlKit::LoadImageStrip(const std::string& path, int n, int columns, int rows, int w, int h,
                           int* handles) {
    // Filled in before any check, so a failed load leaves no stale handles with the caller.
    for (int i = 0; i < n; ++i) handles[i] = -1;
    if (!renderer_ || n <= 0 || columns <= 0 || rows <= 0 || w <= 0 || h <= 0 ||
        n > columns * rows)
        return -1;
    int sheetW = 0, sheetH = 0;
    SDL_Texture* tex = LoadImageTexture(path, &sheetW, &sheetH);
    if (!tex) return -1;
    // A sheet smaller than its cells is a broken file: nothing is cut from it.
    if (sheetW < columns * w || sheetH < rows * h) {
        fprintf(stderr, "image %s is %dx%d, too small for %dx%d cells of %dx%d\n", path.c_str(),
                sheetW, sheetH, columns, rows, w, h);
        // No TextureRef owns the texture yet, so it has to be destroyed by hand here.
        SDL_DestroyTexture(tex);
        return -1;
    }
    auto ref = std::make_shared<TextureRef>();
    ref->tex = tex;
    for (int i = 0; i < n; ++i) {
        Image img;
        img.texture = ref;
        // With 4 columns of 32 x 48 cells, i = 6 is column 2 of row 1, which gives {64, 48, 32,
        // 48}.
        img.src = {(i % columns) * w, (i / columns) * h, w, h};
        handles[i] = AddImage(img);
    }
    return 0;
}

// Serves both kinds of handle, told apart by kSoundBase; an unknown image handle is ignored.
// Clearing the slot drops one reference to the texture, which is destroyed only when no other cell
// uses it.
void SdlKit::DeleteHandle(int h) {
    if (h >= kSoundBase) {
        if (Sound* s = FindSound(h)) FreeSound(h, *s);
        return;
    }
    Image* img = FindImage(h);
    if (!img) return;
    // Must come before the slot is cleared: otherwise the renderer would still point at a
    // destroyed texture, and target_ at an empty slot.
    if (h == target_) SetDrawTarget(kBackBuffer);
    *img = Image{};
    freeImages_.push_back(h);
}

// Counts handles, not textures: a strip cut into 8 cells adds 8.
int SdlKit::LiveHandleCount() const {
    int n = 0;
    for (const Image& img : images_) n += img.texture != nullptr;
    for (const Sound& s : sounds_) n += s.used();
    return n;
}

bool SdlKit::GetImageSize(int h, int* w, int* hgt) {
    Image* img = FindImage(h);
    if (!img) return false;
    *w = img->src.w;
    *hgt = img->src.h;
    return true;
}

// Sets blending, alpha and brightness on the texture itself. Cells of a sheet share that texture,
// so this must run before each draw rather than once per image; false means do not draw. Modes 1
// and 2 apply whatever `transparent` says. In mode 0, `transparent` picks between blending at full
// alpha, which skips the key-coloured pixels, and a plain copy that shows them.
bool SdlKit::PrepareTexture(const Image& img, bool transparent) {
    // Textures are compared rather than handles, so two handles that share one texture are caught
    // as well.
    if (!renderer_ || (target_ != kBackBuffer && images_[size_t(target_ - 1)].texture ==
                                                     img.texture))
        return false;  // an image cannot be drawn onto itself
    SDL_Texture* tex = img.texture->tex;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    uint8_t alpha = 255;
    if (blendMode_ == 1) {
        mode = SDL_BLENDMODE_BLEND;
        alpha = uint8_t(blendValue_);
    } else if (blendMode_ == 2) {
        mode = SDL_BLENDMODE_ADD;
        alpha = uint8_t(blendValue_);
    } else if (transparent) {
        mode = SDL_BLENDMODE_BLEND;
    }
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureAlphaMod(tex, alpha);
    SDL_SetTextureColorMod(tex, uint8_t(brightR_), uint8_t(brightG_), uint8_t(brightB_));
    return true;
}

void SdlKit::DrawImage(int x, int y, int h, bool transparent) {
    Image* img = FindImage(h);
    if (!img || !PrepareTexture(*img, transparent)) return;
    SDL_Rect dst{x, y, img->src.w, img->src.h};
    SDL_RenderCopy(renderer_, img->texture->tex, &img->src, &dst);
}

void SdlKit::DrawImageStretched(int x1, int y1, int x2, int y2, int h, bool transparent) {
    Image* img = FindImage(h);
    if (!img || !PrepareTexture(*img, transparent)) return;
    // Reversed corners mirror the picture.
    int flip = SDL_FLIP_NONE;
    // x2 and y2 lie just outside the picture. From x1 = 100 to x2 = 60 the box starts at 60, is 40
    // wide and is flipped.
    if (x2 < x1) {
        std::swap(x1, x2);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (y2 < y1) {
        std::swap(y1, y2);
        flip |= SDL_FLIP_VERTICAL;
    }
    SDL_Rect dst{x1, y1, x2 - x1, y2 - y1};
    SDL_RenderCopyEx(renderer_, img->texture->tex, &img->src, &dst, 0.0, nullptr,
                     SDL_RendererFlip(flip));
}

// (cx, cy) is where the picture's middle lands, and `angle` is in radians. The software path gets
// the first try, and SDL draws only what it declines.
void SdlKit::DrawImageRotated(double cx, double cy, double scale, double angle, int h,
                              bool transparent, bool flipX) {
    Image* img = FindImage(h);
    if (!img || !PrepareTexture(*img, transparent)) return;
    if (DrawRotatedInSoftware(*img, cx, cy, scale, angle, transparent, flipX)) return;
    const float w = float(img->src.w * scale), hgt = float(img->src.h * scale);
    // A 64 x 32 picture at scale 1.5 centred on (100, 100) gets a 96 x 48 box at (52, 76). The
    // null centre passed below makes SDL turn it about the middle of that box.
    SDL_FRect dst{float(cx) - w / 2, float(cy) - hgt / 2, w, hgt};
    // Angles turn clockwise on the screen, as SDL's do (y points down).
    SDL_RenderCopyExF(renderer_, img->texture->tex, &img->src, &dst, angle * kRadiansToDegrees,
                      nullptr, flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// The four points take the picture's top-left, top-right, bottom-right and bottom-left corners, in
// that order. PrepareTexture is still needed for the blend mode, though its colour and alpha are
// reset below.
void SdlKit::DrawImageQuad(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, int h, bool transparent) {
    Image* img = FindImage(h);
    if (!img || !PrepareTexture(*img, transparent)) return;
    int tw = 0, th = 0;
    // Texture coordinates are fractions of the whole sheet, not of the cell: a cell at x = 64, 32
    // wide, in a 128-wide sheet runs from 0.5 to 0.75.
    SDL_QueryTexture(img->texture->tex, nullptr, nullptr, &tw, &th);
    const float u1 = float(img->src.x) / float(tw), v1 = float(img->src.y) / float(th);
    const float u2 = float(img->src.x + img->src.w) / float(tw);
    const float v2 = float(img->src.y + img->src.h) / float(th);
    // Vertex colours carry the brightness and the blend value; the texture's own
    // modulation stays neutral so they are not applied twice.
    SDL_SetTextureColorMod(img->texture->tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(img->texture->tex, 255);
    const uint8_t a = blendMode_ == 0 ? 255 : uint8_t(blendValue_);
    const SDL_Color c{uint8_t(brightR_), uint8_t(brightG_), uint8_t(brightB_), a};
    const SDL_Vertex v[4] = {
        {{float(x1), float(y1)}, c, {u1, v1}},
        {{float(x2), float(y2)}, c, {u2, v1}},
        {{float(x3), float(y3)}, c, {u2, v2}},
        {{float(x4), float(y4)}, c, {u1, v2}},
    };
    // Two triangles sharing the diagonal from the first point to the third. Each is mapped on its
    // own, so a quad that is not a parallelogram shows a bend along that diagonal.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, img->texture->tex, v, 4, indices, 6);
}

// Covers the same box as DrawImage at (x, y); the picture is flipped inside it, not about x.
void SdlKit::DrawImageMirrored(int x, int y, int h, bool transparent) {
    Image* img = FindImage(h);
    if (!img || !PrepareTexture(*img, transparent)) return;
    SDL_Rect dst{x, y, img->src.w, img->src.h};
    SDL_RenderCopyEx(renderer_, img->texture->tex, &img->src, &dst, 0.0, nullptr,
                     SDL_FLIP_HORIZONTAL);
}

// The shapes' counterpart of PrepareTexture: it leaves colour and blend mode on the renderer for
// the next draw. `colour` is 0xRRGGBB and its top byte is ignored; opacity comes from the blend
// value alone, and mode 0 is opaque.
void SdlKit::PrepareDrawColour(uint32_t colour) {
    const int r = int((colour >> 16) & 255), g = int((colour >> 8) & 255), b = int(colour & 255);
    uint8_t a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (blendMode_ == 1) {
        mode = SDL_BLENDMODE_BLEND;
        a = uint8_t(blendValue_);
    } else if (blendMode_ == 2) {
        mode = SDL_BLENDMODE_ADD;
        a = uint8_t(blendValue_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_SetRenderDrawColor(renderer_, Scale255(r, brightR_), Scale255(g, brightG_),
                           Scale255(b, brightB_), a);
}

// Corners may come in either order. The right and bottom edges are excluded, so 10 to 20 covers 10
// pixels and equal edges draw nothing.
void SdlKit::DrawRect(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
    if (!renderer_) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    PrepareDrawColour(colour);
    SDL_Rect r{x1, y1, x2 - x1, y2 - y1};
    if (filled)
        SDL_RenderFillRect(renderer_, &r);
    else
        SDL_RenderDrawRect(renderer_, &r);
}

void SdlKit::DrawCircle(int x, int y, int r, uint32_t colour, bool filled) {
    if (!renderer_ || r < 0) return;
    PrepareDrawColour(colour);
    if (filled) {
        // One span per row, so blended circles never cover a pixel twice.
        std::vector<SDL_Rect> spans;
        spans.reserve(size_t(2 * r + 1));
        for (int dy = -r; dy <= r; ++dy) {
            // Half the row's width, rounded down: with r = 5 and dy = 3, dx is 4 and the span is 9
            // pixels wide. Radius 0 gives a single pixel.
            int dx = int(std::sqrt(double(r) * r - double(dy) * dy));
            spans.push_back({x - dx, y + dy, 2 * dx + 1, 1});
        }
        SDL_RenderFillRects(renderer_, spans.data(), int(spans.size()));
        return;
    }
    // Midpoint circle: one point per octant step.
    std::vector<SDL_Point> pts;
    // err tells on which side of the circle the next midpoint lies: while it is negative px stays,
    // otherwise px moves in by one. For r = 5 the steps are (5,0), (5,1), (5,2), (4,3), and the
    // loop ends once py passes px. Each step is mirrored into all eight octants.
    int px = r, py = 0, err = 1 - r;
    while (px >= py) {
        const SDL_Point oct[8] = {{x + px, y + py}, {x - px, y + py}, {x + px, y - py},
                                  {x - px, y - py}, {x + py, y + px}, {x - py, y + px},
                                  {x + py, y - px}, {x - py, y - px}};
        pts.insert(pts.end(), oct, oct + 8);
        ++py;
        if (err < 0) {
            err += 2 * py + 1;
        } else {
            --px;
            err += 2 * (py - px) + 1;
        }
    }
    SDL_RenderDrawPoints(renderer_, pts.data(), int(pts.size()));
}

void SdlKit::DrawLine(int x1, int y1, int x2, int y2, uint32_t colour, int thickness) {
    if (!renderer_) return;
    PrepareDrawColour(colour);
    if (thickness <= 1) {
        SDL_RenderDrawLine(renderer_, x1, y1, x2, y2);
        return;
    }
    // A thick line is a rectangle turned along the line.
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // The division by len below needs a real direction, so a thick line of no length draws
    // nothing.
    if (len == 0) return;
    // Half the thickness, at right angles to the line. From (0, 0) to (10, 0) at thickness 4 this
    // is (0, 2), so the corners lie 2 above and 2 below the line.
    const float nx = float(-dy / len * thickness / 2), ny = float(dx / len * thickness / 2);
    uint8_t r, g, b, a;
    // Takes back the colour PrepareDrawColour has just set, with brightness and blend value
    // already in it, because geometry takes its colour from the vertices. Without a texture, SDL
    // uses the renderer's draw blend mode.
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    const SDL_Color c{r, g, b, a};
    const SDL_Vertex v[4] = {
        {{float(x1) + nx, float(y1) + ny}, c, {0, 0}},
        {{float(x2) + nx, float(y2) + ny}, c, {0, 0}},
        {{float(x2) - nx, float(y2) - ny}, c, {0, 0}},
        {{float(x1) - nx, float(y1) - ny}, c, {0, 0}},
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// An unknown mode falls back to 0, where the value has no effect. The clamp keeps the later casts
// to uint8_t from wrapping.
void SdlKit::SetBlendMode(int mode, int value) {
    blendMode_ = (mode == 1 || mode == 2) ? mode : 0;
    blendValue_ = std::clamp(value, 0, 255);
}

// 255 leaves a channel as it is and lower values darken it, so drawing can never be brightened
// beyond the picture's own colours.
void SdlKit::SetDrawBrightness(int r, int g, int b) {
    brightR_ = std::clamp(r, 0, 255);
    brightG_ = std::clamp(g, 0, 255);
    brightB_ = std::clamp(b, 0, 255);
}

// Reads whatever the renderer is drawing to but takes the size from target_, so the two must
// agree. Rows come back tightly packed, tw pixels each. On failure w and h are left alone, though
// `pixels` may already have been overwritten.
bool SdlKit::ReadDrawTarget(int* w, int* h, std::vector<uint32_t>* pixels) {
    if (!renderer_) return false;
    int tw = screenW_, th = screenH_;
    if (target_ != kBackBuffer) {
        Image* img = FindImage(target_);
        if (!img) return false;
        tw = img->src.w;
        th = img->src.h;
    }
    pixels->assign(size_t(tw) * size_t(th), 0);
    SDL_Rect all{0, 0, tw, th};
    if (SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_ARGB8888, pixels->data(),
                             tw * 4) != 0)
        return false;
    *w = tw;
    *h = th;
    return true;
}

// `stride` is the source's row length in pixels, which lets a part of a larger picture be saved
// without copying it out first. Alpha is dropped.
int SaveBmpAsNew(const uint32_t* argb, int w, int h, int stride, const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return -1;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = argb[size_t(y) * size_t(stride) + size_t(x)];
            // RGB24 names the byte order in memory, so red goes first whatever the machine's byte
            // order.
            row[x * 3 + 0] = uint8_t(p >> 16);
            row[x * 3 + 1] = uint8_t(p >> 8);
            row[x * 3 + 2] = uint8_t(p);
        }
    }
    // Written beside its name and renamed into it, so a kill mid-write never leaves a cut
    // picture, and never over a file that has the name already.
    AtomicFile file(path);
    // SDL_FALSE leaves the closing of the stream to the AtomicFile, while the 1 passed to
    // SDL_SaveBMP_RW frees only the SDL wrapper around it.
    SDL_RWops* rw = file.stream() ? SDL_RWFromFP(file.stream(), SDL_FALSE) : nullptr;
    if (!rw || SDL_SaveBMP_RW(s, rw, 1) != 0) file.MarkFailed();
    SDL_FreeSurface(s);
    switch (file.CommitAsNew()) {
        case AtomicFile::Result::kWritten: return 0;
        case AtomicFile::Result::kNameTaken: return kFileNameTaken;
        default: return -1;
    }
}

// Saves the part of the current draw target inside the rectangle, with x2 and y2 excluded. Corners
// outside the target are pulled to its edge; if nothing is left, or the corners are reversed, it
// returns -1 before any file is opened.
int SdlKit::SaveScreenToBmp(int x1, int y1, int x2, int y2, const std::string& path) {
    int tw = 0, th = 0;
    std::vector<uint32_t> all;
    if (!ReadDrawTarget(&tw, &th, &all)) return -1;
    x1 = std::clamp(x1, 0, tw);
    x2 = std::clamp(x2, 0, tw);
    y1 = std::clamp(y1, 0, th);
    y2 = std::clamp(y2, 0, th);
    if (x2 <= x1 || y2 <= y1) return -1;
    // Points at the first wanted pixel and keeps the full row length as stride: in a 640-wide
    // target, (10, 2) starts at 2 * 640 + 10 = 1290.
    return SaveBmpAsNew(all.data() + size_t(y1) * size_t(tw) + size_t(x1), x2 - x1, y2 - y1, tw, path);
}
