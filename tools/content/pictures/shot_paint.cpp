/*
 * Paints muzzle flashes, tracers, shell impacts, blasts and laser beams from formulas, one frame
 * per call, in a cell whose top-left corner is the origin. Shapes come largely from a shade
 * function that PaintPixels runs at each pixel centre; glows and stroked sparks go on top
 * afterwards. The blast and beam pictures are opaque on black, with brightness carried by the
 * colour alone, while flash, tracer and shell end keep alpha. Age or frame number sets size, heat
 * and fade, and the noise depends only on position and seed, so equal arguments repeat the same
 * picture.
 */
#include "pictures/shot_paint.h"

#include <cmath>

// Shapes are worked out in units of size * grow, so the whole flash swells with age: at size 40
// the forward tongue reaches 34 pixels at k = 0 and 50 at k = 1.
void DrawMuzzleFlash(cairo_t* cr, int w, int h, double size, double sideJets, double k,
                     uint32_t seed) {
    double cx = w / 2.0, cy = h / 2.0;
    double grow = 0.85 + 0.4 * k, fade = 1 - 0.65 * k;
    // A tapering tongue along angle a, length l, half-width hw (all in units of size).
    auto tongue = [](double x, double y, double a, double l, double hw) {
        double u = x * std::cos(a) + y * std::sin(a), v = -x * std::sin(a) + y * std::cos(a);
        if (u < 0 || u > l) return 0.0;
        double t = u / l;
        // Starting the sine at 0.15 of its half turn leaves the root about 0.62 of hw wide; the
        // tongue is widest near t = 0.41 and closes at the tip, where the next line must not
        // divide by zero.
        double half = hw * std::pow(std::sin(M_PI * (0.15 + 0.85 * t)), 0.6);
        return half > 0 ? Clamp01(1 - std::fabs(v) / half) * (1 - 0.5 * t) : 0.0;
    };
    PaintPixels(cr, 0, 0, w, h, [&](double px, double py) {
        double x = (px - cx) / (size * grow), y = (py - cy) / (size * grow);
        double n = Fbm(px * 0.25 + seed, py * 0.25, seed);
        double v = tongue(x, y, 0, 1.0, 0.2);
        // Taking the maximum joins the parts without brightening their overlaps, and sideJets = 0
        // drops the side tongues.
        v = std::max(v, sideJets * tongue(x, y, 1.45, 0.45, 0.14));
        v = std::max(v, sideJets * tongue(x, y, -1.45, 0.45, 0.14));
        v = std::max(v, 1 - std::hypot(x - 0.08, y) / 0.26);  // the ball of fire at the muzzle
        if (v <= 0) return Rgba{};
        // Noise comes in after the early return, so it frays the flame but cannot light pixels
        // outside the shape.
        v += (n - 0.5) * 0.35 * (0.4 + std::hypot(x, y));
        double a = SmoothStep(0.02, 0.3, v);
        double heat = Clamp01(v * 1.4) * (1 - 0.85 * k);
        Rgb c = FireRamp(heat + 0.1);
        c = Mix(c, {0.42, 0.41, 0.39}, SmoothStep(0.25, 0.75, k) * (1 - heat));
        return Rgba{c.r, c.g, c.b, a * fade};
    });
    // A thin bright ring of gas at the first instant.
    if (k < 0.2) Glow(cr, cx, cy, size * 0.35, {1, 1, 0.85}, 0.9);
}

// The head sits at the cell centre and the trail runs towards -x. With length 40 and width 3.2 the
// half-width falls from 3.5 pixels at the head to 0.94 at the trail's end.
void DrawTracer(cairo_t* cr, int w, int h, double length, double width, Rgb tint,
                uint32_t seed) {
    double cx = w / 2.0, cy = h / 2.0;
    PaintPixels(cr, 0, 0, w, h, [&](double px, double py) {
        double x = px - cx, y = py - cy;
        double back = Clamp01(-x / length);
        double half = width * (1 - 0.8 * back) + 0.3;
        // Both branches give 1 at x = 0, so the rounded front and the trail meet without a seam;
        // the trail reaches zero exactly at x = -length.
        double along = x > 0 ? std::exp(-x * x / (width * width * 1.5)) : 1 - back;
        double flick = 0.8 + 0.4 * ValueNoise(x * 0.3, seed * 0.7, seed);
        double v = std::exp(-y * y / (half * half)) * along * flick;
        Rgb c = Mix(tint, {1, 1, 0.95}, Clamp01(v * 1.4 - 0.4));
        return Rgba{c.r, c.g, c.b, Clamp01(v * 1.3)};
    });
}

void DrawShellEnd(cairo_t* cr, int w, double k, uint32_t seed) {
    double c = w / 2.0;
    Lcg rng(seed);
    double reach = w * (0.18 + 0.3 * k), fade = 1 - 0.75 * k;
    BlastLook puff;
    puff.radius = w * (0.16 + 0.22 * k);
    puff.heat = 0.9 * (1 - k);
    puff.smoke = 1;
    puff.opacity = 0.85 * fade;
    puff.seed = seed;
    PaintBlast(cr, w, w, c, c, puff, false);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        // Angle is drawn before length; swapping or adding draws changes every later spark for the
        // same seed.
        double a = rng.Range(0, 2 * M_PI), len = rng.Range(0.5, 1.0) * reach;
        // Inner ends move from 0.3 to 0.8 of len as k grows, so sparks fly outwards and shorten.
        double r0 = len * (0.3 + 0.5 * k);
        cairo_move_to(cr, c + r0 * std::cos(a), c + r0 * std::sin(a));
        cairo_line_to(cr, c + len * std::cos(a), c + len * std::sin(a));
        cairo_set_line_width(cr, 1.6 * (1 - 0.5 * k));
        SetRgb(cr, FireRamp(1 - 0.6 * k), fade);
        cairo_stroke(cr);
    }
    if (k < 0.3) Glow(cr, c, c, w * 0.3, {1, 0.95, 0.8}, 0.9);
}

// The frame indexes four-entry tables and must stay within 0..3. Frame 2 at w = 192 and scale 1
// gives a radius of about 90 pixels, with the centre 80 percent hollow.
void DrawBlastFrame(cairo_t* cr, int w, int frame, uint32_t seed, double scale) {
    static const double radius[4] = {0.40, 0.45, 0.47, 0.48};
    static const double heat[4] = {1.0, 0.78, 0.55, 0.32};
    static const double hollow[4] = {0.0, 0.35, 0.8, 0.95};
    static const double opacity[4] = {1.0, 0.9, 0.75, 0.5};
    BlastLook b;
    b.radius = w * radius[frame] * scale;
    b.heat = heat[frame];
    b.hollow = hollow[frame];
    b.roughness = 0.35 + 0.1 * frame;
    b.opacity = opacity[frame];
    b.grain = 0.8;
    b.seed = seed + frame * 7;
    PaintBlast(cr, w, w, w / 2.0, w / 2.0, b, true);
}

// A glow band across a w x h cell: the beam's cross-section, bright core, coloured halo.
// `ripple` varies the brightness along the beam (0 = even), phase shifts it.
void DrawBeamBand(cairo_t* cr, int w, int h, Rgb halo, double core, double ripple, int phase,
                  uint32_t seed) {
    FillBlack(cr, w, h);
    PaintPixels(cr, 0, 0, w, h, [&](double px, double py) {
        double v = (py - h / 2.0) / (h / 2.0);
        // The cell spans three noise units, so each phase step slides the pattern by a twelfth of
        // its width. The fallback of 0.5 makes the ripple factor below exactly 1.
        double n = ripple > 0 ? Fbm(px / w * 3 + phase * 0.25, v * 1.5, seed, 3) : 0.5;
        double glow = std::exp(-v * v * 5) * (1 - ripple + ripple * 2 * n);
        // core is a divisor and must not be zero; it is the core's half-width as a fraction of
        // half the cell height.
        double hot = std::exp(-v * v / (core * core));
        Rgb c = Mix(halo, {1, 1, 1}, Clamp01(hot));
        double k = Clamp01(glow * 0.9 + hot);
        return Rgba{c.r * k, c.g * k, c.b * k, 1};
    });
}

// The muzzle of a laser: a hot star of four to eight spikes, turning with the frame.
void DrawLaserStar(cairo_t* cr, int w, Rgb halo, int frame) {
    FillBlack(cr, w, w);
    // A frame turns the star by 11.25 degrees. The strong spikes repeat every 90 degrees and the
    // weak ones every 45, so the picture repeats after eight frames.
    double c = w / 2.0, turn = frame * M_PI / 16;
    PaintPixels(cr, 0, 0, w, w, [&](double px, double py) {
        double x = px - c, y = py - c, r = std::hypot(x, y) / c, a = std::atan2(y, x) + turn;
        double spikes = std::pow(std::fabs(std::cos(a * 2)), 12) * 0.8 +
                        std::pow(std::fabs(std::cos(a * 4 + 0.4)), 20) * 0.4;
        // The factor 1 - r ends the spikes at the cell's edge; in the corners it goes negative and
        // Clamp01 below turns that to black.
        double v = std::exp(-r * r * 9) + spikes * std::exp(-r * 2.6) * (1 - r);
        Rgb col = Mix(halo, {1, 1, 1}, Clamp01(std::exp(-r * r * 30)));
        double k = Clamp01(v);
        return Rgba{col.r * k, col.g * k, col.b * k, 1};
    });
}

// Where a beam strikes: a flare splashing back from the point, with sparks (192 x 96).
void DrawBeamFlare(cairo_t* cr, int frame, Rgb halo) {
    FillBlack(cr, 192, 96);
    Lcg rng(1200 + frame);
    PaintPixels(cr, 0, 0, 192, 96, [&](double px, double py) {
        double x = (px - 96) / 96, y = (py - 48) / 48;
        // Distances shrink on the left and grow on the right, so the flare is as bright 96 pixels
        // back as 32 pixels ahead.
        double back = x < 0 ? x * 0.6 : x * 1.8;
        double r = std::hypot(back, y);
        double n = Fbm(px * 0.06 + frame, py * 0.06, 1210, 3);
        double v = std::exp(-r * r * 6) * (0.8 + 0.5 * n) + std::exp(-r * r * 40);
        Rgb col = Mix(halo, {1, 0.95, 0.85}, Clamp01(std::exp(-r * r * 25)));
        double k = Clamp01(v);
        return Rgba{col.r * k, col.g * k, col.b * k, 1};
    });
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 10; ++i) {
        double a = M_PI + rng.Range(-1.2, 1.2), len = rng.Range(20, 70);
        // The frame pushes sparks outwards by 4 pixels, but the generator is reseeded per frame,
        // so they are new sparks rather than the same ones moving.
        double r0 = rng.Range(6, 20) + frame * 4;
        cairo_move_to(cr, 96 + r0 * std::cos(a), 48 + r0 * 0.5 * std::sin(a));
        cairo_line_to(cr, 96 + (r0 + len) * std::cos(a), 48 + (r0 + len) * 0.5 * std::sin(a));
        cairo_set_line_width(cr, 1.5);
        SetRgb(cr, Mix(halo, {1, 1, 1}, 0.45), 0.8);
        cairo_stroke(cr);
    }
}
