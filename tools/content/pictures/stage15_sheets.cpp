// Stage 15: the canal through the city. The river tiles are eight steps of water flowing
// along +x (the game turns them to run down the map); the pattern repeats every tile and
// every eight steps, so tiles laid end to end and the loop of the animation both join
// without a seam. The river is the stretch of canal between stone embankments that the
// tiles lie on, running down the picture.
#include <cmath>
#include <cstdint>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

constexpr int kTile = 128;
constexpr int kFlowCells = 8;
constexpr Rgb kDeep = Rgb8(38, 78, 92);
constexpr Rgb kShallow = Rgb8(70, 118, 124);
constexpr Rgb kFoam = Rgb8(214, 232, 230);
constexpr Rgb kStone = Rgb8(163, 161, 155);  // the city's paving stone

double Lattice(int i, int j, int periodX, int periodY, uint32_t seed) {
    i = ((i % periodX) + periodX) % periodX;
    j = ((j % periodY) + periodY) % periodY;
    uint32_t h = uint32_t(i) * 374761393u + uint32_t(j) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Smooth noise that repeats every periodX by periodY lattice cells.
double PeriodicNoise(double x, double y, int periodX, int periodY, uint32_t seed) {
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(xi, yi, periodX, periodY, seed);
    const double b = Lattice(xi + 1, yi, periodX, periodY, seed);
    const double c = Lattice(xi, yi + 1, periodX, periodY, seed);
    const double d = Lattice(xi + 1, yi + 1, periodX, periodY, seed);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

// A few octaves of it, each repeating over the same 128-pixel square; cells across the
// flow are narrower than along it, so the features stretch with the current.
double PeriodicFbm(double u, double v, int cellsAlong, int cellsAcross, int octaves,
                   uint32_t seed) {
    double n = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        const int px = cellsAlong << o, py = cellsAcross << o;
        n += amp * PeriodicNoise(u * px, v * py, px, py, seed + o * 17);
        norm += amp;
        amp *= 0.5;
    }
    return n / norm;
}

// Water at a point of a 128-pixel repeat: `along` runs with the flow, `across` over it.
// The surface is warped by a slow swell; thin bright lines ride the ridges of the ripples
// and foam flecks gather where they meet.
Rgba Water(double along, double across, uint32_t seed) {
    double u = along / kTile, v = across / kTile;
    const double warp = PeriodicFbm(u, v, 2, 4, 2, seed + 50) - 0.5;
    u += warp * 0.12;
    v += warp * 0.05;
    const double swell = PeriodicFbm(u, v, 2, 3, 2, seed + 99);
    Rgb c = Mix(kDeep, kShallow, Clamp01(swell * 1.2 - 0.1));
    // Ripples: the ridges of the noise make thin lines across the current.
    const double r = PeriodicFbm(u, v, 4, 10, 3, seed);
    const double ridge = 1 - std::fabs(2 * r - 1);
    c = Mix(c, Lighten(kShallow, 0.35), SmoothStep(0.78, 0.95, ridge) * 0.7);
    c = Darken(c, (1 - SmoothStep(0.1, 0.45, ridge)) * 0.18);
    const double fleck = PeriodicFbm(u, v, 8, 16, 2, seed + 7);
    c = Mix(c, kFoam, SmoothStep(0.7, 0.82, fleck) * SmoothStep(0.6, 0.9, ridge) * 0.9);
    return {c.r, c.g, c.b, 1};
}

void DrawRiverTile(cairo_t* cr, int cell) {
    const double shift = cell * double(kTile) / kFlowCells;
    PaintPixels(cr, 0, 0, kTile, kTile, [shift](double px, double py) {
        return Water(px - shift, py, 1500);
    });
}

// The canal: stone embankments either side with a lit top edge and the wall dropping to
// the water, the water between them with its shadow along the left bank.
constexpr int kRiverW = 160;
constexpr int kRiverH = 352;
constexpr double kBank = 18;

void DrawRiver(cairo_t* cr) {
    PaintPixels(cr, 0, 0, kRiverW, kRiverH, [](double px, double py) {
        if (px < kBank || px > kRiverW - kBank) return Rgba{0, 0, 0, 0};
        Rgba w = Water(py * 0.6, px * 0.8, 1600);
        // The left bank shades the water near it.
        const double shade = 1 - SmoothStep(kBank, kBank + 14, px);
        Rgb c = Darken({w.r, w.g, w.b}, shade * 0.35);
        return Rgba{c.r, c.g, c.b, 1};
    });
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 0 : kRiverW - kBank;
        // Coping stones, offset every other course.
        for (int k = 0; k * 24 < kRiverH; ++k) {
            const double y = k * 24;
            cairo_rectangle(cr, x0, y, kBank, 24);
            FillLit(cr, Mix(kStone, enemy::col::kConcrete, (k % 3) * 0.3), x0, y, x0 + kBank, y + 24, 0.8);
        }
        // The wall face dropping to the water on the inner side.
        const double face = side == 0 ? kBank - 5 : kRiverW - kBank;
        cairo_rectangle(cr, face, 0, 5, kRiverH);
        SetRgb(cr, Darken(kStone, side == 0 ? 0.45 : 0.15));
        cairo_fill(cr);
        // Mooring rings on the left bank, a drain on the right.
        for (int k = 0; k < 3; ++k) {
            const double y = 60 + k * 116;
            if (side == 0) {
                cairo_arc(cr, kBank - 8, y, 3, 0, 2 * M_PI);
                SetRgb(cr, enemy::col::kDarkSteel);
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            } else {
                cairo_rectangle(cr, face + 1, y - 5, 6, 10);
                SetRgb(cr, {0.08, 0.08, 0.09});
                cairo_fill(cr);
            }
        }
    }
    Weather(cr, 0, 0, kRiverW, kRiverH, 0.25, 1610);
}

}  // namespace

void AddStage15Sheets(SheetList& out) {
    out.push_back({"enemy/stage15/river.png", kFlowCells, 4, 2, kTile, kTile,
                   [](cairo_t* cr, int cell) { DrawRiverTile(cr, cell); }});
    out.push_back({"enemy/stage15/kawa.bmp", 1, 1, 1, kRiverW, kRiverH, [](cairo_t* cr, int) {
                       DrawRiver(cr);
                   }});
}
