#pragma once
// Painting helpers for the tank, shot, effect and wreck sprites: colours, a seeded random
// source, fractal noise for fire and smoke, and lit metal shapes (light from the top-left).
#include <cairo.h>

#include <cstdint>
#include <functional>

#include "pictures/paint.h"

// Deterministic random numbers for one drawing; seed it from the sheet and the cell.
struct Lcg {
    uint32_t state;
    explicit Lcg(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    double Unit();                       // 0 <= x < 1
    double Range(double lo, double hi);  // lo <= x < hi
};

// Smooth value noise in 0..1, and a four-octave sum of it (also 0..1).
double ValueNoise(double x, double y, uint32_t seed);
double Fbm(double x, double y, uint32_t seed, int octaves = 4);

double Clamp01(double v);
double SmoothStep(double e0, double e1, double v);

// Straight (not premultiplied) colour and alpha of one pixel.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};
// Fills a w x h area at (x, y) pixel by pixel: shade(px, py) gets the pixel centre in
// cell coordinates. Used for fire, smoke and glows, which read better than flat shapes.
void PaintPixels(cairo_t* cr, int x, int y, int w, int h,
                 const std::function<Rgba(double px, double py)>& shade);
// The same, painted only over what is already drawn (camouflage, stains on a shape).
void PaintPixelsAtop(cairo_t* cr, int x, int y, int w, int h,
                     const std::function<Rgba(double px, double py)>& shade);

// Fire colour for a heat of 0 (dark red) to 1 (white hot).
Rgb FireRamp(double heat);

// Additive sprites in colour-keyed files sit on black: black adds nothing on screen.
void FillBlack(cairo_t* cr, int w, int h);

// Fills the current path with `base` lit from the top-left across the box (x0, y0)-(x1, y1)
// and strokes a darker rim of width `rim` (no rim when 0). The path is consumed.
void FillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1,
             double rim = 1.0);
// A soft round glow: colour c at the centre with alpha a, fading to nothing at radius r.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double a);
// Draws what `draw` paints with a dark rim round its whole outline, `width` pixels wide,
// and outside that a pale halo `halo` pixels wide (0 for none; a colour-keyed file keeps
// only what is at least half opaque, so give those no halo). Small enemies carry it so
// that they stand out from every ground: the rim on light ground, the halo on dark.
struct OutlineLook {
    double width = 1.2;
    Rgb rim{0.07, 0.06, 0.05};
    double rimAlpha = 0.9;
    double halo = 0;
    Rgb haloColour{0.95, 0.92, 0.8};
    double haloAlpha = 0.45;
};
void WithOutline(cairo_t* cr, const OutlineLook& look, const std::function<void()>& draw);
// A small domed bolt head.
void Rivet(cairo_t* cr, double x, double y, double r, Rgb base);

// One pixel of a fireball or smoke cloud at (dx, dy) from its centre.
struct BlastLook {
    double radius = 10;     // outer radius in pixels
    double heat = 1;        // 1 white hot .. 0 cold smoke
    double hollow = 0;      // 0 solid .. 1 a ring with a clear centre
    double roughness = 0.5; // how ragged the edge is
    double smoke = 0;       // 0 fire colours .. 1 grey smoke where it is cool
    double smokeLight = 0;  // added to the smoke's brightness (0 = soot)
    double opacity = 1;
    double grain = 1;       // noise feature scale (larger = finer)
    uint32_t seed = 1;
};
Rgba BlastPixel(double dx, double dy, const BlastLook& b);
// Paints BlastPixel over the whole cell around (cx, cy); onBlack composes it onto black
// (for additive sprites in colour-keyed files).
void PaintBlast(cairo_t* cr, int w, int h, double cx, double cy, const BlastLook& b,
                bool onBlack);

// Grime over what is already drawn in the area (nothing lands outside it): soft dark
// patches and a little grain, so painted metal does not look like plastic.
void Weather(cairo_t* cr, double x, double y, int w, int h, double strength, uint32_t seed);
