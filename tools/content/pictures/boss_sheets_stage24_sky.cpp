// Stage 24, the sky: the flying fortress (whole and damaged), its wings, gun pods, beam
// guns, jets, drop guns and launch hatches; the jet fighter with its saw and mine
// launchers; the weaving beams, their trails and the missiles; the strips of landscape
// that stream under the climb and the four background layers: forest, mountains, clouds
// and wisps. Gunmetal hulls with the enemy's red markings and hot orange engine light.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/sprite_paint.h"

namespace {

using namespace enemy;

const Rgb kHullSky = Rgb8(88, 96, 108);
const Rgb kHullDark = Rgb8(50, 56, 66);
const Rgb kHullLight = Rgb8(150, 160, 170);
const Rgb kGlow = Rgb8(255, 150, 60);
const Rgb kBeamCore = Rgb8(210, 170, 255);
const Rgb kBeamEdge = Rgb8(120, 60, 255);

// ---- seamless noise for the tiles

double Fade(double t) { return t * t * (3 - 2 * t); }

double Lattice(int x, int y, int period, uint32_t seed) {
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Value noise that repeats every `period` lattice cells in both directions.
double TileNoise(double x, double y, int period, uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = Fade(x - x0), fy = Fade(y - y0);
    const double a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
    const double c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Fractal sum over a tile of sizeX x sizeY pixels, `cells` lattice cells across it at the
// base octave; it repeats across the tile in both directions.
double RectFbm(double px, double py, int sizeX, int sizeY, int cells, uint32_t seed,
               int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        const int period = cells << o;
        sum += amp * TileNoise(px / sizeX * period, py / sizeY * period, period, seed + o * 31);
        norm += amp;
        amp *= 0.5;
    }
    return sum / norm;
}

double TileFbm(double px, double py, int size, int cells, uint32_t seed, int octaves = 5) {
    return RectFbm(px, py, size, size, cells, seed, octaves);
}

// ---- the landscape

// Forest canopy: clumps of crowns lit from the top-left, dark gaps between them.
Rgb Forest(double px, double py, int size) {
    const double n = TileFbm(px, py, size, 12, 301);
    const double crown = TileFbm(px, py, size, 40, 302, 3);
    const double lit = TileFbm(px - 2, py - 2, size, 40, 302, 3) - crown;
    Rgb c = Mix(Rgb8(26, 58, 30), Rgb8(62, 104, 48), Clamp01(n * 1.4 - 0.2));
    c = Mix(c, Rgb8(14, 30, 18), SmoothStep(0.45, 0.3, crown));
    c = Lighten(c, Clamp01(-lit * 6) * 0.35);
    c = Darken(c, Clamp01(lit * 6) * 0.35);
    return c;
}

// The arena's ground, repeating every 240 pixels down the strip: packed earth round a
// concrete apron, tyre tracks, scorch marks and shell craters from the ground fight.
Rgb Arena(double px, double v) {
    const double n = RectFbm(px, v, 480, 240, 8, 310, 5);
    Rgb c = Mix(Rgb8(112, 102, 82), Rgb8(150, 138, 112), n);
    const double grit = RectFbm(px, v, 480, 240, 96, 312, 2);
    c = Darken(c, (grit - 0.5) * 0.25);
    // The concrete apron down the middle, in slabs.
    const double sx = std::fmod(px + 480, 80), sy = std::fmod(v + 480, 60);
    if (px > 120 && px < 360) {
        c = Mix(c, Rgb8(150, 150, 144), 0.7);
        if (sx < 2 || sy < 2) c = Darken(c, 0.35);
        else if (sx < 3 || sy < 3) c = Lighten(c, 0.15);
    }
    // Scorch marks where the fortress tank fought.
    const double burn = RectFbm(px, v, 480, 240, 4, 311, 5);
    c = Darken(c, SmoothStep(0.62, 0.78, burn) * 0.6);
    // Two tyre tracks down the whole length.
    for (double tx : {88.0, 392.0})
        if (std::abs(px - tx) < 10 && std::abs(px - tx) > 4) c = Darken(c, 0.18);
    // Craters: a dark bowl with a light rim, the same ones in every strip.
    static const double kCraters[5][3] = {
        {60, 50, 18}, {250, 140, 26}, {420, 200, 14}, {180, 30, 12}, {330, 90, 10}};
    for (const auto& k : kCraters) {
        double dy = std::abs(v - k[1]);
        dy = std::min(dy, 240 - dy);
        const double d = std::hypot(px - k[0], dy) / k[2];
        if (d < 1) c = Darken(c, 0.45 * (1 - d * d));
        else if (d < 1.3) c = Lighten(c, 0.2 * (1.3 - d) / 0.3);
    }
    return c;
}

// One strip of the stack: u runs upward from the bottom of the first strip. The strips
// of the arena repeat every 240 pixels; above 240 the ground gives way to the forest.
Rgb StripPixel(double px, double u) {
    const double v = std::fmod(u, 240.0);
    Rgb ground = Arena(px, 240 - v);
    if (u < 240) return ground;
    const double edge = 240 + 300 * TileFbm(px, 0, 480, 6, 320, 3);
    const double t = SmoothStep(edge, edge + 160, u);
    Rgb forest = Forest(px, 720 - u, 480);
    // Scattered trees first, then the full canopy.
    const double tree = TileFbm(px, u, 480, 30, 321, 3);
    double share = t;
    if (tree > 1.05 - t) share = std::max(share, 0.85);
    return Mix(ground, forest, Clamp01(share));
}

void DrawStrip(cairo_t* cr, int cell) {
    const double base = cell == 2 ? 0 : cell == 1 ? 240 : 480;
    PaintPixels(cr, 0, 0, 480, 240, [&](double px, double py) {
        const Rgb c = StripPixel(px, base + (240 - py));
        return Rgba{c.r, c.g, c.b, 1};
    });
}

void DrawWoodLayer(cairo_t* cr) {
    PaintPixels(cr, 0, 0, 480, 480, [](double px, double py) {
        const Rgb c = Forest(px, py, 480);
        return Rgba{c.r, c.g, c.b, 1};
    });
}

// The mountains' height: broad masses with sharp ridges along them.
double MountainHeight(double px, double py) {
    const double mass = TileFbm(px, py, 480, 3, 330, 6);
    const double r = 1 - std::abs(TileFbm(px, py, 480, 5, 331, 5) * 2 - 1);
    return mass * 0.55 + r * r * 0.45;
}

// Mountains seen from high above: green valleys, rock, snow on the heights, lit from the
// top-left, in the haze of height.
void DrawMountainLayer(cairo_t* cr) {
    PaintPixels(cr, 0, 0, 480, 480, [](double px, double py) {
        const double h = MountainHeight(px, py);
        const double light = (MountainHeight(px - 2, py - 2) - h) * 40;
        Rgb c = Mix(Rgb8(58, 92, 50), Rgb8(36, 66, 40), SmoothStep(0.3, 0.45, h));
        c = Mix(c, Rgb8(118, 108, 92), SmoothStep(0.45, 0.58, h));
        c = Mix(c, Rgb8(240, 244, 250), SmoothStep(0.63, 0.7, h));
        c = Darken(c, Clamp01(light) * 0.45);
        c = Lighten(c, Clamp01(-light) * 0.3);
        c = Mix(c, Rgb8(150, 172, 200), 0.15);
        return Rgba{c.r, c.g, c.b, 1};
    });
}

// Clouds: soft white heaps with grey undersides; `wisps` thin streaks instead.
void DrawCloudLayer(cairo_t* cr, bool wisps) {
    PaintPixels(cr, 0, 0, 480, 480, [wisps](double px, double py) {
        if (wisps) {
            const double n = TileFbm(px, py * 4, 480, 6, 341, 5);
            const double a = SmoothStep(0.55, 0.8, n);
            return Rgba{0.92, 0.95, 1.0, a * 0.85};
        }
        const double n = TileFbm(px, py, 480, 3, 340, 6);
        const double a = SmoothStep(0.5, 0.68, n);
        const double shade = TileFbm(px + 6, py + 6, 480, 3, 340, 6);
        const double under = Clamp01((shade - n) * 8);
        const Rgb c = Mix(Rgb8(252, 252, 255), Rgb8(170, 178, 196), under);
        return Rgba{c.r, c.g, c.b, a};
    });
}

// ---- the flying fortress

// The hull points right: a broad armoured wedge with engine nacelles on both sides and
// outriggers at the tips. Cell 1 is burnt, holed, its outer plating torn away.
void DrawFlyingFortress(cairo_t* cr, int cell) {
    cairo_translate(cr, 144, 208);
    const bool damaged = cell == 1;
    // Outriggers at the tips (lost in the damaged form).
    if (!damaged) {
        for (double s : {-1.0, 1.0}) {
            Poly(cr, {{-40, 190 * s}, {-118, 196 * s}, {-118, 206 * s}, {-30, 204 * s}});
            FillLit(cr, kHullDark, -118, std::min(190 * s, 206 * s), -30, std::max(190 * s, 206 * s), 1.0);
            cairo_arc(cr, -80, 198 * s, 9, 0, 2 * M_PI);
            SetRgb(cr, pal::kSignalRed);
            cairo_fill(cr);
        }
    }
    // Nacelles.
    for (double s : {-1.0, 1.0}) {
        RoundedRect(cr, -124, 144 * s - 46, 150, 92, 30);
        FillLit(cr, kHullSky, -124, 144 * s - 46, 26, 144 * s + 46, 1.4);
        ArmourPlate(cr, -100, 144 * s - 30, 100, 60, 8, Lighten(kHullSky, 0.08), 14);
        for (double y : {-22.0, 22.0}) {  // intakes
            RoundedRect(cr, 10, 144 * s + y - 8, 16, 16, 5);
            SetRgb(cr, kHullDark);
            cairo_fill(cr);
        }
        // Pylon joining the nacelle to the hull.
        cairo_rectangle(cr, -70, std::min(100 * s, 110 * s) - 0, 60, 10);
        FillLit(cr, kHullDark, -70, 100 * s, -10, 110 * s, 0.8);
    }
    // The main hull: a wedge with its nose to the right.
    Poly(cr, {{136, 0}, {90, -62}, {-40, -112}, {-128, -96}, {-136, 0}, {-128, 96}, {-40, 112},
              {90, 62}});
    FillLit(cr, kHullSky, -136, -112, 136, 112, 1.8);
    // Raised spine and armour bands.
    Poly(cr, {{120, 0}, {70, -28}, {-110, -34}, {-110, 34}, {70, 28}});
    FillLit(cr, Lighten(kHullSky, 0.12), -110, -34, 120, 34, 1.0);
    for (double x : {-80.0, -30.0, 20.0, 70.0}) {
        cairo_move_to(cr, x, -100 + std::abs(x) * 0.1);
        cairo_line_to(cr, x, 100 - std::abs(x) * 0.1);
    }
    SetRgb(cr, kHullDark, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Red chevrons on the wings of the wedge.
    for (double s : {-1.0, 1.0}) {
        Poly(cr, {{40, 50 * s}, {10, 80 * s}, {-6, 80 * s}, {24, 50 * s}});
        SetRgb(cr, col::kMarking);
        cairo_fill(cr);
    }
    // Bridge windows at the nose.
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, 96 - i * 3, -20 + i * 8, 8, 5);
        SetRgb(cr, Rgb8(120, 200, 230), 0.9);
        cairo_fill(cr);
    }
    // Engine glow at the stern.
    for (double y : {-60.0, -22.0, 22.0, 60.0}) Glow(cr, -130, y, 14, kGlow, 0.7);
    Weather(cr, -144, -208, 288, 416, damaged ? 0.5 : 0.15, 24 + cell);
    if (!damaged) return;
    // Holes torn through the plating: ragged, dark inside, glowing where the metal still
    // burns, with soot blown back along the hull.
    static const double kHoles[9][3] = {{-20, -40, 26}, {30, 60, 18}, {-90, 10, 22},
                                        {60, -20, 14},  {-60, -150, 20}, {-40, 140, 24},
                                        {-100, 170, 12}, {10, -90, 12}, {-110, -60, 14}};
    PaintPixelsAtop(cr, -144, -208, 288, 416, [](double px, double py) {
        double hole = 0;
        for (const auto& h : kHoles) {
            const double ragged = 1 + (Fbm(px * 0.15 + h[0], py * 0.15 + h[1], 2405) - 0.5) * 0.9;
            hole = std::max(hole, 1 - std::hypot(px - h[0], py - h[1]) / (h[2] * ragged));
        }
        const double soot = SmoothStep(0.5, 0.78, Fbm(px * 0.025, py * 0.03, 2404));
        if (hole > 0.25) {
            const double glow = SmoothStep(0.55, 0.25, hole);
            const Rgb c = Mix(Rgb8(24, 18, 16), Rgb8(255, 120, 30), glow * 0.9);
            return Rgba{c.r, c.g, c.b, 1};
        }
        if (hole > 0) return Rgba{0.10, 0.07, 0.05, 0.85};
        return Rgba{0.07, 0.06, 0.05, soot * 0.6};
    });
    // Loose plates hanging at odd angles.
    Lcg rng(2403);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Range(-100, 60), rng.Range(-90, 90));
        cairo_rotate(cr, rng.Range(-0.6, 0.6));
        cairo_rectangle(cr, -10, -6, 20, 12);
        FillLit(cr, Darken(kHullSky, 0.25), -10, -6, 10, 6, 0.8);
        cairo_restore(cr);
    }
}

// The wings slide out from under the hull: swept panels, the tip outward.
void DrawWing(cairo_t* cr, int cell) {
    cairo_translate(cr, 80, 48);
    const double s = cell == 0 ? -1 : 1;  // the left wing reaches up the picture
    Poly(cr, {{60, 40 * s}, {20, -30 * s}, {-40, -44 * s}, {-70, -40 * s}, {-50, 40 * s}});
    FillLit(cr, kHullSky, -70, -44, 60, 44, 1.4);
    Poly(cr, {{-30, -36 * s}, {-60, -34 * s}, {-64, -20 * s}, {-34, -22 * s}});
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    for (double x : {-30.0, 0.0, 30.0}) {
        cairo_move_to(cr, x, 38 * s);
        cairo_line_to(cr, x - 10, -30 * s);
    }
    SetRgb(cr, kHullDark, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Glow(cr, 8, -34 * s, 5, pal::kSignalRed, 0.9);  // navigation light
    Weather(cr, -80, -48, 160, 96, 0.12, 2410 + cell);
}

// A gun pod: a rounded housing with two barrels reaching to x = 47.
void DrawGunPod(cairo_t* cr) {
    cairo_translate(cr, 48, 32);
    for (double y : {-9.0, 9.0}) Barrel(cr, 8, 47, y, 3, col::kGun, true);
    RoundedRect(cr, -30, -20, 44, 40, 14);
    FillLit(cr, kHullSky, -30, -20, 14, 20, 1.2);
    cairo_arc(cr, -6, 0, 9, 0, 2 * M_PI);
    FillLit(cr, kHullDark, -15, -9, 3, 9, 0.8);
    Rivet(cr, -20, -12, 2, kHullLight);
    Rivet(cr, -20, 12, 2, kHullLight);
}

// A beam gun: a squat emitter with a violet lens at its front.
void DrawBeamGun(cairo_t* cr) {
    cairo_translate(cr, 24, 24);
    RoundedRect(cr, -16, -12, 26, 24, 8);
    FillLit(cr, kHullDark, -16, -12, 10, 12, 1.0);
    Poly(cr, {{6, -9}, {16, -6}, {16, 6}, {6, 9}});
    FillLit(cr, kHullSky, 6, -9, 16, 9, 0.8);
    Glow(cr, 15, 0, 9, kBeamEdge, 0.8);
    cairo_arc(cr, 15, 0, 3.5, 0, 2 * M_PI);
    SetRgb(cr, kBeamCore);
    cairo_fill(cr);
}

// A big engine flame trailing left from the middle of a 384 x 64 cell, on black.
void DrawFortressFlame(cairo_t* cr, int cell) {
    static const double kLengths[6] = {40, 80, 120, 160, 190, 170};
    const double len = kLengths[cell];
    FillBlack(cr, 384, 64);
    const double cx = 192, cy = 32;
    const uint32_t seed = 2420 + cell;
    PaintPixels(cr, 0, 0, 384, 64, [&](double px, double py) {
        const double back = cx - px + 4;
        if (back < -6 || back > len * 1.2) return Rgba{0, 0, 0, 1};
        const double u = back / len;
        const double half = 18 * (1 - 0.6 * u) + 2;
        const double wob = (Fbm(back * 0.05, py * 0.1, seed) - 0.5) * 6 * u;
        const double d = (py - cy - wob) / half;
        const double n = Fbm(back * 0.04 - seed * 0.3, py * 0.08, seed + 7);
        const double core = std::exp(-d * d * 2) * (1 - SmoothStep(0.55, 1.15, u + (n - 0.5) * 0.5));
        const double heat = core * (1.05 - 0.7 * u);
        const Rgb c = Mix(FireRamp(heat), Rgb8(190, 225, 255), Clamp01(1 - back / 20) * 0.8);
        const double v = Clamp01(core * 1.25) * SmoothStep(-6, 4, back);
        return Rgba{c.r * v, c.g * v, c.b * v, 1};
    });
}

// A drop gun in the hull: an iris hatch opening (cell 0 shut, 3 open) over a muzzle.
void DrawDropGun(cairo_t* cr, int cell) {
    cairo_translate(cr, 16, 16);
    cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
    FillLit(cr, kHullDark, -13, -13, 13, 13, 1.0);
    cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
    SetRgb(cr, Rgb8(16, 16, 18));
    cairo_fill(cr);
    Glow(cr, 0, 0, 5, kGlow, 0.25 * cell);
    const double open = cell / 3.0;
    // Six petals drawing back into the rim as the iris opens.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + open * 0.5;
        const double inner = 11 * open;
        cairo_move_to(cr, inner * std::cos(a), inner * std::sin(a));
        cairo_line_to(cr, 12 * std::cos(a), 12 * std::sin(a));
        cairo_line_to(cr, 12 * std::cos(a + M_PI / 3), 12 * std::sin(a + M_PI / 3));
        cairo_line_to(cr, inner * std::cos(a + M_PI / 3), inner * std::sin(a + M_PI / 3));
        cairo_close_path(cr);
        FillLit(cr, kHullSky, -12, -12, 12, 12, 0.6);
    }
    if (cell == 3) {
        cairo_arc(cr, 0, 0, 4, 0, 2 * M_PI);
        SetRgb(cr, Rgb8(10, 10, 12));
        cairo_fill(cr);
    }
}

// A launch hatch: two doors sliding apart over the missile tubes. side -1 for slot 9.
void DrawLaunchHatch(cairo_t* cr, int step, double side) {
    cairo_translate(cr, 32, 32);
    RoundedRect(cr, -26, -22, 52, 44, 6);
    FillLit(cr, kHullDark, -26, -22, 26, 22, 1.2);
    for (int i = 0; i < 3; ++i) {  // the tubes, their missiles' noses showing
        const double x = -14 + i * 14;
        cairo_arc(cr, x, 0, 5.5, 0, 2 * M_PI);
        SetRgb(cr, Rgb8(14, 14, 16));
        cairo_fill(cr);
        cairo_arc(cr, x, 0, 3, 0, 2 * M_PI);
        SetRgb(cr, col::kMarking);
        cairo_fill(cr);
    }
    const double gap = step / 3.0 * 17;
    for (double s : {-1.0, 1.0}) {
        const double inner = s * gap, outer = s * 20;
        Poly(cr, {{-24, inner}, {24, inner}, {24, outer}, {-24, outer}});
        FillLit(cr, kHullSky, -24, std::min(inner, outer), 24, std::max(inner, outer), 0.8);
    }
    if (step == 0) {
        cairo_move_to(cr, -24, 0);
        cairo_line_to(cr, 24, 0);
        SetRgb(cr, Rgb8(20, 22, 26));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Warning stripes on the side the doors open toward.
    cairo_rectangle(cr, -26, side * 22 - (side > 0 ? 4 : 0), 52, 4);
    HazardStripes(cr, -26, side * 22 - 4, 26, side * 22 + 4, 6);
}

// ---- the jet fighter

// A dark delta-winged fighter, nose right, twin engines at the tail.
void DrawJetFighter(cairo_t* cr) {
    cairo_translate(cr, 144, 144);
    // Delta wing.
    Poly(cr, {{70, 0}, {-40, -128}, {-96, -124}, {-70, 0}, {-96, 124}, {-40, 128}});
    FillLit(cr, Rgb8(70, 76, 92), -96, -128, 70, 128, 1.6);
    for (double s : {-1.0, 1.0}) {
        Poly(cr, {{-50, 112 * s}, {-88, 114 * s}, {-80, 90 * s}, {-44, 92 * s}});
        SetRgb(cr, col::kMarking);
        cairo_fill(cr);
        cairo_move_to(cr, 40, 10 * s);
        cairo_line_to(cr, -60, 100 * s);
        SetRgb(cr, Rgb8(40, 44, 56), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Canards.
    for (double s : {-1.0, 1.0}) {
        Poly(cr, {{96, 16 * s}, {70, 44 * s}, {58, 42 * s}, {72, 14 * s}});
        FillLit(cr, Rgb8(78, 84, 100), 58, -44, 96, 44, 1.0);
    }
    // Fuselage.
    Poly(cr, {{140, 0}, {100, -18}, {-80, -26}, {-112, -22}, {-112, 22}, {-80, 26}, {100, 18}});
    FillLit(cr, Rgb8(96, 102, 118), -112, -26, 140, 26, 1.4);
    // Twin engines with hot nozzles.
    for (double s : {-1.0, 1.0}) {
        RoundedRect(cr, -120, 14 * s - 10, 60, 20, 8);
        FillLit(cr, Rgb8(52, 56, 66), -120, 14 * s - 10, -60, 14 * s + 10, 1.0);
        Glow(cr, -122, 14 * s, 12, kGlow, 0.8);
    }
    // Canopy.
    RoundedRect(cr, 70, -9, 44, 18, 9);
    cairo_pattern_t* p = cairo_pattern_create_linear(70, -9, 114, 9);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.80, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.22, 0.32);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Weather(cr, -144, -144, 288, 288, 0.12, 2430);
}

// The saw under the fighter's belly: a steel disc with hooked teeth, shown round the wings.
void DrawSaw(cairo_t* cr) {
    cairo_translate(cr, 160, 160);
    cairo_new_path(cr);
    const int teeth = 36;
    for (int i = 0; i < teeth; ++i) {
        const double a0 = i * 2 * M_PI / teeth, a1 = (i + 0.7) * 2 * M_PI / teeth;
        const double a2 = (i + 1) * 2 * M_PI / teeth;
        cairo_line_to(cr, 140 * std::cos(a0), 140 * std::sin(a0));
        cairo_line_to(cr, 158 * std::cos(a1), 158 * std::sin(a1));
        cairo_line_to(cr, 140 * std::cos(a2), 140 * std::sin(a2));
    }
    cairo_close_path(cr);
    FillLit(cr, Rgb8(176, 182, 188), -158, -158, 158, 158, 1.0);
    cairo_arc(cr, 0, 0, 132, 0, 2 * M_PI);
    FillLit(cr, Rgb8(120, 126, 134), -132, -132, 132, 132, 0.8);
    for (int i = 0; i < 8; ++i) {  // lightening holes
        const double a = i * M_PI / 4;
        cairo_arc(cr, 96 * std::cos(a), 96 * std::sin(a), 12, 0, 2 * M_PI);
        SetRgb(cr, Rgb8(40, 42, 46));
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    FillLit(cr, kHullDark, -30, -30, 30, 30, 1.0);
}

// A mine launcher: a short drum with a tube. Cells 1..4 of the row: the recoil from the
// shot (1, tube drawn back, flash) to rest (4).
void DrawMineLauncher(cairo_t* cr, int cell) {
    cairo_translate(cr, 16, 16);
    const double back = (3 - cell) * 2.5;  // file cell 0 is row cell 1
    cairo_rectangle(cr, 0 - back, -4, 14, 8);
    FillLit(cr, col::kGun, -back, -4, 14 - back, 4, 0.8);
    cairo_arc(cr, -2, 0, 8, 0, 2 * M_PI);
    FillLit(cr, Rgb8(78, 84, 100), -10, -8, 6, 8, 1.0);
    Rivet(cr, -2, 0, 2.2, col::kMarking);
    if (cell == 0) Glow(cr, 14, 0, 6, kGlow, 0.9);
}

// ---- bullets

// The weaving beam's head on black: cells 0-3 the flash as it leaves, 4-7 the head in
// flight, 8-11 its burst.
void DrawBeamHead(cairo_t* cr, int cell) {
    FillBlack(cr, 64, 64);
    double r = 8, stretch = 1;
    if (cell < 4) r = 6 + cell * 4;
    else if (cell < 8) r = 9 + (cell % 2), stretch = 2.2;
    else r = 10 + (cell - 8) * 5;
    const double fade = cell >= 8 ? 1 - (cell - 8) * 0.22 : 1;
    PaintPixels(cr, 0, 0, 64, 64, [&](double px, double py) {
        const double dx = (px - 32) / stretch, dy = py - 32;
        const double d = std::hypot(dx, dy) / r;
        const double core = std::exp(-d * d * 3);
        const double halo = std::exp(-d * d * 0.8) * 0.6;
        const Rgb c = Mix(kBeamEdge, Mix(kBeamCore, pal::kWhite, core), Clamp01(core * 1.4));
        const double v = Clamp01(core + halo) * fade;
        return Rgba{c.r * v, c.g * v, c.b * v, 1};
    });
}

// The trail: a glowing streak along the cell; cells 0-3 a soft glow kindling.
void DrawTrail(cairo_t* cr, int cell) {
    PaintPixels(cr, 0, 0, 128, 64, [cell](double px, double py) {
        if (cell < 4) {
            const double d = std::hypot(px - 64, py - 32) / (4 + cell * 3);
            const double v = std::exp(-d * d * 2) * 0.8;
            return Rgba{kBeamCore.r, kBeamCore.g, kBeamCore.b, v};
        }
        const double along = std::abs(px - 64) / (cell == 4 ? 20.0 : 26.0);
        const double across = std::abs(py - 32) / (cell == 4 ? 4.0 : 6.0);
        const double v = std::exp(-along * along) * std::exp(-across * across * 1.5);
        const Rgb c = Mix(kBeamEdge, kBeamCore, Clamp01(v * 1.3));
        return Rgba{c.r, c.g, c.b, Clamp01(v * 1.2)};
    });
}

// The missile: cells 0-3 the launch flash, 4-7 the missile with its flame, 8-11 its burst.
void DrawMissile(cairo_t* cr, int cell) {
    if (cell < 4) {
        BlastLook b;
        b.radius = 5 + cell * 2.5;
        b.heat = 1 - cell * 0.15;
        b.seed = 2440 + cell;
        PaintBlast(cr, 32, 32, 16, 16, b, false);
        return;
    }
    if (cell >= 8) {
        BlastLook b;
        b.radius = 8 + (cell - 8) * 2.5;
        b.heat = 0.9 - (cell - 8) * 0.25;
        b.hollow = (cell - 8) * 0.2;
        b.smoke = (cell - 8) * 0.3;
        b.seed = 2450 + cell;
        PaintBlast(cr, 32, 32, 16, 16, b, false);
        return;
    }
    cairo_translate(cr, 16, 16);
    const double flicker = 5 + (cell % 2) * 3;
    PaintPixels(cr, -16, -16, 32, 32, [flicker](double px, double py) {
        const double back = -6 - px;
        if (back < 0) return Rgba{0, 0, 0, 0};
        const double d = std::hypot(back / flicker, py / 2.5);
        const double v = std::exp(-d * d * 1.5);
        const Rgb c = FireRamp(v);
        return Rgba{c.r, c.g, c.b, Clamp01(v * 1.4)};
    });
    RoundedRect(cr, -7, -2.5, 16, 5, 2.5);
    FillLit(cr, pal::kSteelLight, -7, -2.5, 9, 2.5, 0.6);
    Poly(cr, {{9, -2.5}, {13, 0}, {9, 2.5}});
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        Poly(cr, {{-7, 2.5 * s}, {-3, 2.5 * s}, {-7, 5.5 * s}});
        SetRgb(cr, pal::kSteel);
        cairo_fill(cr);
    }
}

}  // namespace

void AddBossStage24SkySheets(SheetList& out) {
    out.push_back({"enemy/stage24/boss3.bmp", 2, 2, 1, 288, 416, DrawFlyingFortress});
    out.push_back({"enemy/stage24/boss2.bmp", 1, 1, 1, 288, 288,
                   [](cairo_t* cr, int) { DrawJetFighter(cr); }});
    out.push_back({"enemy/stage24/yousai.bmp", 3, 1, 3, 480, 240, DrawStrip});
    out.push_back({"enemy/stage24/wood.bmp", 1, 1, 1, 480, 480,
                   [](cairo_t* cr, int) { DrawWoodLayer(cr); }});
    out.push_back({"enemy/stage24/sangaku.bmp", 1, 1, 1, 480, 480,
                   [](cairo_t* cr, int) { DrawMountainLayer(cr); }});
    out.push_back({"enemy/stage24/cloud.png", 1, 1, 1, 480, 480,
                   [](cairo_t* cr, int) { DrawCloudLayer(cr, false); }});
    out.push_back({"enemy/stage24/clouda.png", 1, 1, 1, 480, 480,
                   [](cairo_t* cr, int) { DrawCloudLayer(cr, true); }});
    out.push_back({"enemy/stage24/bosspart1_2.bmp", 1, 1, 1, 320, 320,
                   [](cairo_t* cr, int) { DrawSaw(cr); }});
    out.push_back({"enemy/stage24/bosspart1_3.bmp", 2, 2, 1, 160, 96, DrawWing});
    out.push_back({"enemy/stage24/bosspart1_6.bmp", 1, 1, 1, 96, 64,
                   [](cairo_t* cr, int) { DrawGunPod(cr); }});
    out.push_back({"enemy/stage24/bosspart1_7.bmp", 1, 1, 1, 48, 48,
                   [](cairo_t* cr, int) { DrawBeamGun(cr); }});
    out.push_back({"enemy/stage24/bosspart1_4.bmp", 6, 6, 1, 384, 64, DrawFortressFlame});
    out.push_back({"enemy/stage24/bosspart1_5.bmp", 4, 2, 2, 32, 32, DrawDropGun});
    out.push_back({"enemy/stage24/bosspart1_8.bmp", 8, 4, 2, 64, 64, [](cairo_t* cr, int cell) {
                       DrawLaunchHatch(cr, cell % 4, cell < 4 ? -1 : 1);
                   }});
    out.push_back({"enemy/stage24/bosspart8_2.bmp", 4, 2, 2, 32, 32, DrawMineLauncher});
    out.push_back({"bullet/stage24/b20.bmp", 12, 4, 3, 64, 64, DrawBeamHead});
    out.push_back({"bullet/stage24/b22.png", 6, 3, 2, 128, 64, DrawTrail});
    out.push_back({"bullet/stage24/b25.png", 12, 4, 3, 32, 32, DrawMissile});
}
