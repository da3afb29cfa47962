#pragma once
// Pixel painting for map chips. Chips are painted pixel by pixel into a 32 x 32 canvas from
// textures that repeat every 32 pixels, so any two chips placed side by side meet without a
// seam; the edges of patches come from a depth field over the cell that only depends on
// which neighbours continue the patch.
#include <cairo.h>

#include <cstdint>

namespace chippaint {

constexpr int kSize = 32;

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..1
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);  // brightness, clamped later
Rgb Hex(uint32_t rgb);

// Deterministic hash to 0..1.
double Hash(int x, int y, uint32_t seed);
// Value noise repeating every 32 pixels, lattice of `cells` per 32 pixels (a divisor of 32).
double PeriodicNoise(double x, double y, int cells, uint32_t seed);
// Round bumps (leaf clusters, stones) on a jittered lattice of `cells` per 32 pixels that
// repeats every 32 pixels: the height 0..1 of the highest bump at the point.
double PeriodicBumps(double x, double y, int cells, double radius, uint32_t seed);
// Three octaves of the above noise, 0..1.
double PeriodicFbm(double x, double y, uint32_t seed);

// A 32 x 32 canvas with alpha; painted into the sheet cell at the end.
class Canvas {
public:
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Set(int x, int y, Rgb c, double alpha = 1.0);
    // For vector shapes on top of the pixels (rocks, crates, rivets).
    cairo_t* Cairo();
    void PaintInto(cairo_t* cell);

private:
    cairo_surface_t* surface_;
    cairo_t* cr_ = nullptr;
    void Sync();
    bool dirty_ = false;
};

// How deep (in pixels) the point lies inside a patch, measured from the sides and corners
// whose neighbours do not continue it (side and corner bits of chips::Neighbour set where
// the neighbour continues). Convex corners are rounded with `round`; inner corners come
// round by themselves. `shape` 2..5 adds the diagonal of a half cell.
double PatchDepth(int mask, int shape, double x, double y, double round);

// How deep the point lies inside a smoothed patch (negative outside it): for a patch
// cell with key `key` (chips::PatchVariant), and for a plain cell filling the corners
// `cornerBits` (kNE..kNW). Both measure to the same outline, so they meet without a seam.
double SmoothPatchDepth(int key, double x, double y);
double FillDepth(int cornerBits, double x, double y);

// Sets the cairo source colour.
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

}  // namespace chippaint
