/*
 * Produces colours, repeating texture values and signed edge depths as plain functions of a point,
 * and holds the pixel canvas that such results are written to. The noise and bump functions share
 * one hash and wrap their lattice indices, so opposite edges of a cell agree. The depth functions
 * need only neighbour bits and a point, and touch no canvas. On the canvas, direct pixel writes
 * and cairo drawing share one surface, and a dirty flag with flushes keeps the two views in step
 * when they alternate.
 */
#include "pictures/chip_sheets_paint.h"

#include <algorithm>
#include <cmath>

#include "chip_layout.h"

namespace chippaint {

// `t` is not clamped: values outside 0..1 run past `a` or `b`, and Byte() limits the result only
// when a pixel is stored.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }

Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

double Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits divided by 2^24 give at least 0 and always less than 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

double PeriodicNoise(double x, double y, int cells, uint32_t seed) {
    double step = double(kSize) / cells;
    double fx = x / step, fy = y / step;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    // Smoothstep flattens the blend at lattice points, hiding creases there: 0.75 becomes 0.84375.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int i, int j) {
        // Adding `cells` before the second % keeps negative indices in range. With 4 cells, x = 30
        // lies between columns 3 and 4, and 4 wraps to 0, the column that x = 0 starts from.
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double PeriodicFbm(double x, double y, uint32_t seed) {
    // The weights sum to 1, which keeps the result in the range of a single octave.
    return PeriodicNoise(x, y, 4, seed) * 0.5 + PeriodicNoise(x, y, 8, seed + 1) * 0.3 +
           PeriodicNoise(x, y, 16, seed + 2) * 0.2;
}

double PeriodicBumps(double x, double y, int cells, double radius, uint32_t seed) {
    double step = double(kSize) / cells;
    int ix = int(std::floor(x / step)), iy = int(std::floor(y / step));
    double best = 0;
    // Centres stay 0.2 to 0.8 into their lattice cell and radii grow to at most 1.2 times
    // `radius`, so the 3 x 3 neighbourhood catches every bump as long as `radius` is no larger
    // than `step`.
    for (int j = iy - 1; j <= iy + 1; ++j) {
        for (int i = ix - 1; i <= ix + 1; ++i) {
            int wi = ((i % cells) + cells) % cells, wj = ((j % cells) + cells) % cells;
            // The hash takes wrapped indices but the position uses the unwrapped `i`, so a bump
            // crossing the edge appears whole on both sides.
            double cx = (i + 0.2 + 0.6 * Hash(wi, wj, seed)) * step;
            double cy = (j + 0.2 + 0.6 * Hash(wi, wj, seed + 7)) * step;
            double r = radius * (0.8 + 0.4 * Hash(wi, wj, seed + 13));
            double d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r);
            best = std::max(best, 1 - d2);
        }
    }
    return best;
}

Canvas::Canvas() : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize)) {}

Canvas::~Canvas() {
    if (cr_) cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Sync() {
    if (cr_) cairo_surface_flush(surface_);
}

static uint32_t* Pixel(cairo_surface_t* s, int x, int y) {
    unsigned char* data = cairo_image_surface_get_data(s);
    // The stride counts bytes, so the row offset is added before the cast and `x` after it.
    return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(s)) + x;
}

static int Byte(double v) { return std::clamp(int(std::lround(v * 255)), 0, 255); }

// Replaces the pixel rather than blending; points off the canvas are ignored. ARGB32 stores colour
// premultiplied by alpha, so white at alpha 0.5 becomes 128 in all four channels.
void Canvas::Set(int x, int y, Rgb c, double alpha) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    Sync();
    int a = Byte(alpha);
    double k = a / 255.0;
    *Pixel(surface_, x, y) = uint32_t(a) << 24 | uint32_t(Byte(c.r * k)) << 16 |
                             uint32_t(Byte(c.g * k)) << 8 | uint32_t(Byte(c.b * k));
    dirty_ = true;
}

// Call this again after any Set() instead of keeping the pointer, because cairo learns here that
// the pixels changed.
cairo_t* Canvas::Cairo() {
    if (dirty_) cairo_surface_mark_dirty(surface_);
    dirty_ = false;
    if (!cr_) cr_ = cairo_create(surface_);
    return cr_;
}

void Canvas::PaintInto(cairo_t* cell) {
    if (dirty_) cairo_surface_mark_dirty(surface_);
    dirty_ = false;
    if (cr_) cairo_surface_flush(surface_);
    cairo_save(cell);
    // The canvas lands at the origin of the current transformation of `cell`, so the caller must
    // move there first.
    cairo_set_source_surface(cell, surface_, 0, 0);
    cairo_paint(cell);
    cairo_restore(cell);
}

double PatchDepth(int mask, int shape, double x, double y, double round) {
    using namespace chips;
    const double S = kSize;
    bool n = mask & kN, e = mask & kE, s = mask & kS, w = mask & kW;
    // Stays 1e9 when every neighbour continues the patch and `shape` adds no diagonal.
    double d = 1e9;
    if (!n) d = std::min(d, y);
    if (!s) d = std::min(d, S - y);
    if (!w) d = std::min(d, x);
    if (!e) d = std::min(d, S - x);
    // Convex corners: round them off.
    auto convex = [&](bool sideA, bool sideB, double cx, double cy, double dirX, double dirY) {
        if (sideA || sideB || round <= 0) return;
        // Centre of the rounding circle, `round` inside from the corner.
        double ox = cx + dirX * round, oy = cy + dirY * round;
        // Only the square between corner and circle centre is affected. With `round` 8 at the
        // top-left, point (1, 1) gets 8 - 9.9 = -1.9, outside the patch, though its side depth is
        // 1.
        bool inZone = (dirX > 0 ? x < ox : x > ox) && (dirY > 0 ? y < oy : y > oy);
        if (inZone) d = std::min(d, round - std::hypot(x - ox, y - oy));
    };
    convex(n, w, 0, 0, 1, 1);
    convex(n, e, S, 0, -1, 1);
    convex(s, w, 0, S, 1, -1);
    convex(s, e, S, S, -1, -1);
    // Inner corners: the diagonal neighbour alone breaks the patch.
    if (n && e && !(mask & kNE)) d = std::min(d, std::hypot(S - x, y));
    if (s && e && !(mask & kSE)) d = std::min(d, std::hypot(S - x, S - y));
    if (s && w && !(mask & kSW)) d = std::min(d, std::hypot(x, S - y));
    if (n && w && !(mask & kNW)) d = std::min(d, std::hypot(x, y));
    // Signed distance to the cell's diagonal, negative in the half that is cut away: shape 2 keeps
    // the bottom-right, 3 the bottom-left, 4 the top-right and 5 the top-left.
    const double r2 = std::sqrt(2.0);
    switch (shape) {
    case 2: d = std::min(d, (x + y - S) / r2); break;
    case 3: d = std::min(d, (y - x) / r2); break;
    case 4: d = std::min(d, (x - y) / r2); break;
    case 5: d = std::min(d, (S - x - y) / r2); break;
    default: break;
    }
    return d;
}

namespace {

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    // Clamping keeps the nearest point on the segment; the two ends must differ, since this
    // divides by the squared length.
    double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

struct Corner {
    int bit, horizontal, vertical;  // the corner, its side along y = cy and along x = cx
    double cx, cy;
};
constexpr Corner kCorners[4] = {
    {chips::kNE, chips::kN, chips::kE, kSize, 0},
    {chips::kSE, chips::kS, chips::kE, kSize, kSize},
    {chips::kSW, chips::kS, chips::kW, 0, kSize},
    {chips::kNW, chips::kN, chips::kW, 0, 0},
};

// The cut (or filled) corner triangle reaches half a side along both sides.
bool InCornerTriangle(const Corner& c, double x, double y) {
    return std::fabs(x - c.cx) + std::fabs(y - c.cy) < kSize / 2;
}

}  // namespace

double SmoothPatchDepth(int key, double x, double y) {
    const double half = kSize / 2;
    double d = 1e9;
    bool inside = true;
    for (const Corner& c : kCorners) {
        bool hIn = key & c.horizontal, vIn = key & c.vertical;
        // With both sides continued no outline is measured at this corner, whatever its own bit
        // says.
        if (hIn && vIn) continue;
        // Midpoints of the two sides at this corner, and one step beyond the cell along them.
        double hx = half, hy = c.cy, vx = c.cx, vy = half;
        double outY = c.cy == 0 ? -half : kSize + half, outX = c.cx == 0 ? -half : kSize + half;
        if (!hIn && !vIn) {
            d = std::min(d, SegmentDistance(x, y, hx, hy, vx, vy));
            if (InCornerTriangle(c, x, y)) inside = false;
        } else if (!hIn) {
            // The outline runs along the horizontal side, or into the fill beyond it.
            if (key & c.bit) d = std::min(d, SegmentDistance(x, y, hx, hy, c.cx, outY));
            else d = std::min(d, SegmentDistance(x, y, hx, hy, c.cx, c.cy));
        } else {
            if (key & c.bit) d = std::min(d, SegmentDistance(x, y, vx, vy, outX, c.cy));
            else d = std::min(d, SegmentDistance(x, y, vx, vy, c.cx, c.cy));
        }
    }
    // Distances so far are unsigned; lying in a cut triangle makes the result negative. With north
    // and west open, (4, 4) gives -5.66, where FillDepth() for kNW gives +5.66.
    return inside ? d : -d;
}

double FillDepth(int cornerBits, double x, double y) {
    // The largest depth wins, which joins the filled corners; without any corner bits the result
    // stays -1e9, far outside.
    double d = -1e9;
    for (const Corner& c : kCorners) {
        if (!(cornerBits & c.bit)) continue;
        d = std::max(d, (kSize / 2 - std::fabs(x - c.cx) - std::fabs(y - c.cy)) / std::sqrt(2.0));
    }
    return d;
}

// Takes the colour unmultiplied, as cairo applies the alpha itself, unlike the pixels Set()
// stores.
void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

}  // namespace chippaint
