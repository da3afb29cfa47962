// The SDL kit: turned copies on the software renderer. SDL's own rotated copy builds a
// copy of the picture and a rotated temporary surface at every call (for the 920 x 920
// world picture several milliseconds and megabytes a frame, and as much again for every
// large turning part of a boss). This one maps every destination pixel back into the
// picture (nearest or bilinear, as the picture's scale mode says, which SDL takes from its
// quality hint), applies the brightness and the blend value itself and writes only the
// destination's box, through one kept streaming texture. A loaded picture is read where
// it lies (on this renderer it is a streaming texture); an offscreen picture is read
// back, only the part the destination can see.
#include <algorithm>
#include <cmath>

#include "core/sdl_kit.h"

namespace {

uint32_t Lerp(uint32_t a, uint32_t b, uint32_t t) {  // t in 0..256, per 8-bit channel
    const uint32_t rbA = a & 0x00ff00ffu, gA = (a >> 8) & 0x00ff00ffu;
    const uint32_t rbB = b & 0x00ff00ffu, gB = (b >> 8) & 0x00ff00ffu;
    const uint32_t rb = ((rbA * (256 - t) + rbB * t) >> 8) & 0x00ff00ffu;
    const uint32_t ag = ((gA * (256 - t) + gB * t) >> 8) & 0x00ff00ffu;
    return rb | (ag << 8);
}

// Where a destination point falls in the picture: (u, v) from the picture's top left.
struct Turn {
    double cx, cy, c, s, halfW, halfH;
    bool flipX;
    void At(double x, double y, double& u, double& v) const {
        const double dx = x - cx, dy = y - cy;
        u = dx * c + dy * s;
        v = -dx * s + dy * c;
        if (flipX) u = -u;
        u += halfW;
        v += halfH;
    }
};

// The pixels a turned copy reads: `w` x `h` from `pixels`, `stride` pixels a row, holding
// the picture's pixels from (x, y) on.
struct Source {
    const uint32_t* pixels;
    int stride, x, y, w, h;
};

constexpr int64_t kOneFixed = 65536;

// Narrows [first, last) to the steps x where low <= start + step * x < limit.
void ClipRun(int64_t start, int64_t step, int64_t low, int64_t limit, int& first, int& last) {
    auto inside = [&](int x) {
        const int64_t p = start + step * x;
        return p >= low && p < limit;
    };
    if (step == 0) {
        if (!inside(0)) last = first;
        return;
    }
    // A first guess from the straight line, then made exact by stepping.
    double a = double(low - start) / double(step), b = double(limit - start) / double(step);
    if (step < 0) std::swap(a, b);
    first = std::max(first, int(std::max(-2.0, std::min(1e9, std::floor(a) - 1))));
    last = std::min(last, int(std::max(-1.0, std::min(1e9, std::ceil(b)))) + 1);
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
}

}  // namespace

uint32_t* SdlKit::LockRotated(int w, int h, int* pitch) {
    if (!rotateTexture_ || rotateW_ < w || rotateH_ < h) {
        if (rotateTexture_) SDL_DestroyTexture(rotateTexture_);
        rotateW_ = std::max(rotateW_, w);
        rotateH_ = std::max(rotateH_, h);
        rotateTexture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, rotateW_, rotateH_);
        if (!rotateTexture_) {
            rotateW_ = rotateH_ = 0;
            return nullptr;
        }
    }
    void* pixels = nullptr;
    const SDL_Rect part{0, 0, w, h};
    if (SDL_LockTexture(rotateTexture_, &part, &pixels, pitch) != 0) return nullptr;
    return static_cast<uint32_t*>(pixels);
}

void SdlKit::CopyRotated(int w, int h, const SDL_Rect& to, SDL_BlendMode mode) {
    SDL_UnlockTexture(rotateTexture_);
    const SDL_Rect part{0, 0, w, h};
    SDL_SetTextureBlendMode(rotateTexture_, mode);
    SDL_RenderCopy(renderer_, rotateTexture_, &part, &to);
}

bool SdlKit::DrawRotatedInSoftware(const Image& img, double cx, double cy, double scale, double angle,
                                   bool transparent, bool flipX) {
    if (!softwareRenderer_ || scale <= 0) return false;
    SDL_Texture* tex = img.texture->tex;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &scaleMode);
    const bool smooth = scaleMode != SDL_ScaleModeNearest;
    const bool shaded = brightR_ != 255 || brightG_ != 255 || brightB_ != 255;
    // An offscreen picture only as a plain opaque copy; a loaded one only sampled nearest
    // (as every loaded picture is). Everything else is left to SDL.
    if (img.target && ((img.alpha && transparent) || blendMode_ != 0 || shaded)) return false;
    if (!img.target && smooth) return false;

    const int targetW = target_ == kBackBuffer ? screenW_ : images_[size_t(target_ - 1)].src.w;
    const int targetH = target_ == kBackBuffer ? screenH_ : images_[size_t(target_ - 1)].src.h;
    SDL_Rect area{0, 0, targetW, targetH};
    if (clipSet_ && !SDL_IntersectRect(&area, &clip_, &area)) return true;
    const double halfW = img.src.w * scale / 2, halfH = img.src.h * scale / 2;
    const double reach = std::hypot(halfW, halfH);
    SDL_Rect box{int(std::floor(cx - reach)), int(std::floor(cy - reach)), 0, 0};
    box.w = int(std::ceil(cx + reach)) - box.x;
    box.h = int(std::ceil(cy + reach)) - box.y;
    if (!SDL_IntersectRect(&area, &box, &area)) return true;

    // Angles turn clockwise on the screen (y points down), as SDL's do.
    const Turn turn{cx, cy, std::cos(angle) / scale, std::sin(angle) / scale, img.src.w / 2.0, img.src.h / 2.0,
                    flipX};
    double minU = 1e30, maxU = -1e30, minV = 1e30, maxV = -1e30;
    for (int k = 0; k < 4; ++k) {
        double u, v;
        turn.At(area.x + (k & 1 ? area.w : 0), area.y + (k & 2 ? area.h : 0), u, v);
        minU = std::min(minU, u), maxU = std::max(maxU, u);
        minV = std::min(minV, v), maxV = std::max(maxV, v);
    }
    const bool covered = minU >= 0.5 && minV >= 0.5 && maxU <= img.src.w - 0.5 && maxV <= img.src.h - 0.5;

    Source src{};
    if (img.target) {
        // Read back only the box of the picture that the destination's corners fall in.
        SDL_Rect read{std::max(0, int(std::floor(minU)) - 1), std::max(0, int(std::floor(minV)) - 1), 0, 0};
        read.w = std::min(img.src.w, int(std::ceil(maxU)) + 2) - read.x;
        read.h = std::min(img.src.h, int(std::ceil(maxV)) + 2) - read.y;
        if (read.w <= 0 || read.h <= 0) return true;
        rotateSource_.resize(size_t(read.w) * size_t(read.h));
        const SDL_Rect inTexture{img.src.x + read.x, img.src.y + read.y, read.w, read.h};
        SDL_SetRenderTarget(renderer_, tex);
        const bool readOk = SDL_RenderReadPixels(renderer_, &inTexture, SDL_PIXELFORMAT_ARGB8888,
                                                 rotateSource_.data(), read.w * 4) == 0;
        BindTarget();
        if (!readOk) return false;
        src = {rotateSource_.data(), read.w, read.x, read.y, read.w, read.h};
    } else {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(tex, &img.src, &pixels, &pitch) != 0) return false;
        src = {static_cast<const uint32_t*>(pixels), pitch / 4, 0, 0, img.src.w, img.src.h};
    }

    int pitch = 0;
    uint32_t* out = LockRotated(area.w, area.h, &pitch);
    if (!out) {
        if (!img.target) SDL_UnlockTexture(tex);
        return false;
    }
    // What a loaded picture's pixels become: opaque when drawn without transparency, then
    // the blend value on the alpha and the brightness on the colour, as SDL applies them.
    const bool opaque = img.target || (!transparent && blendMode_ == 0);
    const uint32_t alphaMod = blendMode_ == 0 ? 255u : uint32_t(blendValue_);
    const bool plain = alphaMod == 255 && !shaded;  // the pixel as it is, made opaque or not
    auto shade = [&](uint32_t p) {
        uint32_t a = opaque ? 255u : p >> 24;
        if (alphaMod != 255) a = a * alphaMod / 255;
        if (!shaded) return (a << 24) | (p & 0xffffffu);
        const uint32_t r = ((p >> 16) & 255) * uint32_t(brightR_) / 255;
        const uint32_t g = ((p >> 8) & 255) * uint32_t(brightG_) / 255;
        const uint32_t b = (p & 255) * uint32_t(brightB_) / 255;
        return (a << 24) | (r << 16) | (g << 8) | b;
    };

    // Fixed point with 16 fraction bits, relative to the pixels read; a destination pixel
    // is sampled at its centre, bilinear weights are taken between pixel centres, and a
    // bilinear sample may sit up to a pixel outside them (it clamps to the edge).
    const double half = smooth ? 0.5 : 0.0;
    const int64_t du = std::llround((flipX ? -turn.c : turn.c) * kOneFixed);
    const int64_t dv = std::llround(-turn.s * kOneFixed);
    const int64_t low = smooth ? -kOneFixed : 0;
    const int64_t limitU = int64_t(src.w) * kOneFixed, limitV = int64_t(src.h) * kOneFixed;
    const int sw = src.w, sh = src.h;
    for (int y = 0; y < area.h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + size_t(y) * size_t(pitch));
        double u0, v0;
        turn.At(area.x + 0.5, area.y + y + 0.5, u0, v0);
        const int64_t u = int64_t(std::floor((u0 - src.x - half) * kOneFixed));
        const int64_t v = int64_t(std::floor((v0 - src.y - half) * kOneFixed));
        // Only the run of the row that lands in the picture is sampled; the rest is
        // see-through.
        int first = 0, last = area.w;  // [first, last)
        ClipRun(u, du, low, limitU, first, last);
        ClipRun(v, dv, low, limitV, first, last);
        if (first >= last) first = last = 0;
        std::fill(row, row + first, 0u);
        std::fill(row + last, row + area.w, 0u);
        int64_t pu = u + du * first, pv = v + dv * first;
        if (!smooth) {
            const uint32_t* pixels = src.pixels;
            const size_t stride = size_t(src.stride);
            if (plain) {  // the common case, without a test per pixel
                const uint32_t fill = opaque ? 0xff000000u : 0u;
                for (int x = first; x < last; ++x, pu += du, pv += dv)
                    row[x] = pixels[size_t(pv >> 16) * stride + size_t(pu >> 16)] | fill;
                continue;
            }
            for (int x = first; x < last; ++x, pu += du, pv += dv)
                row[x] = shade(pixels[size_t(pv >> 16) * stride + size_t(pu >> 16)]);
            continue;
        }
        for (int x = first; x < last; ++x, pu += du, pv += dv) {
            const int64_t iu = pu >> 16, iv = pv >> 16;
            const int u1 = int(std::max<int64_t>(iu, 0)), u2 = int(std::min<int64_t>(iu + 1, sw - 1));
            const int v1 = int(std::max<int64_t>(iv, 0)), v2 = int(std::min<int64_t>(iv + 1, sh - 1));
            const uint32_t tu = uint32_t((pu >> 8) & 255), tv = uint32_t((pv >> 8) & 255);
            const uint32_t* r1 = src.pixels + size_t(v1) * size_t(src.stride);
            const uint32_t* r2 = src.pixels + size_t(v2) * size_t(src.stride);
            row[x] = shade(Lerp(Lerp(r1[u1], r1[u2], tu), Lerp(r2[u1], r2[u2], tu), tv));
        }
    }
    if (!img.target) SDL_UnlockTexture(tex);
    // A fully covered offscreen copy is a plain one; elsewhere the pixels outside the
    // picture are see-through.
    const SDL_BlendMode mode = blendMode_ == 2          ? SDL_BLENDMODE_ADD
                               : img.target && covered ? SDL_BLENDMODE_NONE
                                                       : SDL_BLENDMODE_BLEND;
    CopyRotated(area.w, area.h, area, mode);
    return true;
}
