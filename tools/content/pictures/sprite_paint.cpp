/*
 * Turns seeded noise into fire, smoke and grime pixels, and draws gradient-lit shapes, glows and
 * outlines on a cairo context. Hash gives lattice values, ValueNoise blends them and Fbm sums
 * octaves of that; BlastPixel uses two such sums for coverage and heat, and FireRamp maps heat to
 * colour. Shaders return straight alpha, which PaintPixelsWith premultiplies into a temporary
 * surface and composites in one paint. The noise keeps no state, so equal coordinates and seed
 * repeat the same picture, whereas Lcg advances on each draw.
 */
#include "pictures/sprite_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

double Lcg::Unit() {
    // The product wraps modulo 2^32 by design. The low bits of such a generator are the least
    // random, so the top 24 are used; dividing by 2^24 keeps the result below 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
}
double Lcg::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

namespace {

double Hash(int x, int y, uint32_t seed) {
    // Negative coordinates wrap to large unsigned values, so the lattice continues across zero.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
    // floor rather than a plain cast: x = -0.3 must give cell -1 and fx 0.7, where truncation
    // would give cell 0 and a negative fraction.
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // The curve is flat at 0 and 1, so neighbouring cells meet without a visible crease.
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
    double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Fbm(double x, double y, uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * ValueNoise(x, y, seed + i * 101);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    // Dividing by the summed amplitudes (0.9375 for four octaves) keeps the result in 0..1. At
    // least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

double Clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

double SmoothStep(double e0, double e1, double v) {
    // e0 and e1 must differ, since their difference is the divisor.
    double t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

namespace {

void PaintPixelsWith(cairo_t* cr, int x, int y, int w, int h,
                     const std::function<Rgba(double, double)>& shade, cairo_operator_t op) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int j = 0; j < h; ++j) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + j * stride);
        for (int i = 0; i < w; ++i) {
            Rgba p = shade(x + i + 0.5, y + j + 0.5);
            double a = Clamp01(p.a);
            // ARGB32 holds premultiplied colour. Scaling by the same a before rounding keeps a
            // channel from exceeding alpha: a = 0.5 with v = 1 gives 128 for both.
            auto ch = [&](double v) { return uint32_t(std::lround(Clamp01(v) * a * 255)); };
            row[i] = (uint32_t(std::lround(a * 255)) << 24) | (ch(p.r) << 16) | (ch(p.g) << 8) |
                     ch(p.b);
        }
    }
    // Cairo must be told that the pixels were written directly, before the surface is used as a
    // source.
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

}  // namespace

void PaintPixels(cairo_t* cr, int x, int y, int w, int h,
                 const std::function<Rgba(double, double)>& shade) {
    PaintPixelsWith(cr, x, y, w, h, shade, CAIRO_OPERATOR_OVER);
}

void PaintPixelsAtop(cairo_t* cr, int x, int y, int w, int h,
                     const std::function<Rgba(double, double)>& shade) {
    PaintPixelsWith(cr, x, y, w, h, shade, CAIRO_OPERATOR_ATOP);
}

Rgb FireRamp(double heat) {
    // Dark red, red, orange, yellow, white: the colours of a cooling flame.
    static const Rgb stops[] = {{0.25, 0.04, 0.02}, {0.75, 0.12, 0.03}, {1.0, 0.45, 0.06},
                                {1.0, 0.82, 0.25}, {1.0, 0.98, 0.85}};
    double t = Clamp01(heat) * 4;
    // The cap matters at heat 1: t is 4, so i stays 3 with weight 1 and stops[i + 1] is still the
    // last entry. Heat 0.6 gives t = 2.4, which is stop 2 with weight 0.4 towards stop 3.
    int i = std::min(3, int(t));
    return Mix(stops[i], stops[i + 1], t - i);
}

void FillBlack(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
}

void FillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double rim) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    Rgb hi = Lighten(base, 0.35), lo = Darken(base, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    if (rim > 0) {
        // The path has to survive the fill so that the rim can stroke it; the stroke then clears
        // it.
        cairo_fill_preserve(cr);
        SetRgb(cr, Darken(base, 0.6));
        cairo_set_line_width(cr, rim);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // The arc joins any path already open, so callers should arrive with an empty one.
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

// Paints colour c through the mask `shape` stamped at every point of a ring of radius r
// (and one of half that radius), which grows the shape by r in every direction.
void StampGrown(cairo_t* cr, cairo_pattern_t* shape, double r, Rgb c, double alpha) {
    // The 32 overlapping stamps are gathered opaquely in a group and alpha is applied once at the
    // end; applied per stamp, it would build up where they overlap.
    cairo_push_group(cr);
    constexpr int kSteps = 16;
    for (double rr : {r, r * 0.5}) {
        for (int i = 0; i < kSteps; ++i) {
            double a = i * 2 * M_PI / kSteps;
            cairo_save(cr);
            cairo_translate(cr, rr * std::cos(a), rr * std::sin(a));
            SetRgb(cr, c);
            cairo_mask(cr, shape);
            cairo_restore(cr);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

void WithOutline(cairo_t* cr, const OutlineLook& look, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* shape = cairo_pop_group(cr);
    // Back to front: the halo reaches width + halo, the rim covers its inner part, and the shape
    // goes on last. Both stamps also lie beneath the shape, so they show through where it is
    // translucent.
    if (look.halo > 0) StampGrown(cr, shape, look.width + look.halo, look.haloColour, look.haloAlpha);
    StampGrown(cr, shape, look.width, look.rim, look.rimAlpha);
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    cairo_pattern_destroy(shape);
}

void Rivet(cairo_t* cr, double x, double y, double r, Rgb base) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    FillLit(cr, base, x - r, y - r, x + r, y + r, 0);
}

Rgba BlastPixel(double dx, double dy, const BlastLook& b) {
    double r = std::hypot(dx, dy);
    // Frequency falls as the radius grows, so at grain 1 the centre-to-edge distance spans six
    // noise cells at any size.
    double f = b.grain * 6.0 / b.radius;
    double n = Fbm(dx * f + 13.1, dy * f + 7.7, b.seed);
    double n2 = Fbm(dx * f * 1.7 - 5.0, dy * f * 1.7 + 3.0, b.seed + 31, 3);
    // Noise moves the edge by up to half of roughness either way: at 0.5, u shifts by at most
    // 0.25, so fire can reach 1.25 times the radius.
    double u = r / b.radius + (n - 0.5) * b.roughness;
    double body = 1 - SmoothStep(0.72, 1.0, u);
    if (b.hollow > 0) body *= 1 - b.hollow * (1 - SmoothStep(0.25, 0.75, u));
    double hp = b.heat * (1.15 - 0.75 * Clamp01(u)) * (0.72 + 0.56 * n2);
    // A hollow centre is burnt out: dark red rather than a thinner orange.
    if (b.hollow > 0) hp *= 1 - 0.7 * b.hollow * (1 - SmoothStep(0.25, 0.75, u));
    Rgb c = FireRamp(hp);
    // Cool parts turn to soot-grey smoke, lit from the top-left.
    double cool = b.smoke * (1 - SmoothStep(0.15, 0.55, hp));
    double lit = b.smokeLight + 0.03 + 0.1 * n2 + 0.05 * Clamp01(-(dx + dy) / (2 * b.radius) + 0.5);
    c = Mix(c, {lit, lit * 0.97, lit * 0.93}, cool);
    return {c.r, c.g, c.b, Clamp01(body) * b.opacity};
}

void PaintBlast(cairo_t* cr, int w, int h, double cx, double cy, const BlastLook& b,
                bool onBlack) {
    if (onBlack) FillBlack(cr, w, h);
    PaintPixels(cr, 0, 0, w, h, [&](double px, double py) {
        Rgba p = BlastPixel(px - cx, py - cy, b);
        if (onBlack) {
            // On black only brightness counts: dim fire glows red, never a murky yellow.
            double v = p.a * std::max({p.r, p.g, p.b}) * (0.6 + 0.4 * p.g);
            Rgb c = FireRamp(std::pow(v, 0.8));
            double k = SmoothStep(0, 0.45, v);
            return Rgba{c.r * k, c.g * k, c.b * k, 1};
        }
        return p;
    });
}

void Weather(cairo_t* cr, double x, double y, int w, int h, double strength, uint32_t seed) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int j = 0; j < h; ++j) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + j * stride);
        for (int i = 0; i < w; ++i) {
            // Noise is sampled from the area's own corner, so the marks move with x and y and
            // depend only on the seed.
            double patch = Fbm(i * 0.15, j * 0.15, seed, 3);
            double grain = ValueNoise(i * 0.9, j * 0.9, seed + 9);
            // Patches carry 70% and grain 30%, so strength is the upper limit of the darkening:
            // 0.25 gives an alpha byte of at most 64.
            double a = Clamp01((SmoothStep(0.45, 0.75, patch) * 0.7 + grain * 0.3) * strength);
            row[i] = uint32_t(std::lround(a * 255)) << 24;  // black, premultiplied
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}
