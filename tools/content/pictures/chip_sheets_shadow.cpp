// Shadow chips, shared by every chip set: walls, trees and roofs cast a long shadow and low
// obstacles a short one toward the bottom-right; the game lays them at low opacity.
#include <cmath>

#include "chip_layout.h"
#include "pictures/chip_sheets.h"
#include "pictures/chip_sheets_paint.h"

namespace chipsheets {

using namespace chippaint;

namespace {

// The shadow of one lone crown: the caster's square moved by the long shadow, its corner
// at (L, L) rounded like the crown's.
void DrawLoneCrownShadow(cairo_t* cr, chips::LoneCrown from) {
    using namespace chips;
    const double L = kShadowLongPixels, R = kCrownCornerRadius;
    // The part of the cell the caster's shadow covers, and the centre of the corner's arc.
    double x0 = 0, x1 = L, y0 = 0, y1 = L, cx = L - R, cy = L - R;
    if (from == LoneCrown::North) x0 = L, x1 = kSize, cx = L + R;
    if (from == LoneCrown::West) y0 = L, y1 = kSize, cy = L + R;
    Canvas cv;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            if (px < x0 || px >= x1 || py < y0 || py >= y1) continue;
            // Beyond the arc, in the corner's square: outside the round crown's shadow.
            bool inCornerSquare = std::abs(px - cx) <= R && std::abs(py - cy) <= R &&
                                  (px - cx) * (L - cx) > 0 && (py - cy) * (L - cy) > 0;
            if (inCornerSquare && std::hypot(px - cx, py - cy) > R) continue;
            cv.Set(x, y, Rgb{0, 0, 0});
        }
    }
    cv.PaintInto(cr);
}

}  // namespace

void DrawShadowChip(cairo_t* cr, int chip) {
    using namespace chips;
    if (chip >= kShadowLoneCrown && chip < kShadowDrawn) {
        DrawLoneCrownShadow(cr, LoneCrown(chip - kShadowLoneCrown));
        return;
    }
    if (chip >= kShadowUsed) return;
    auto length = [](int kind) {
        return kind == kLongShadow ? kShadowLongPixels : kind == kShortShadow ? kShadowShortPixels : 0;
    };
    int self = length(chip / 27), west = length(chip / 9 % 3), north = length(chip / 3 % 3),
        northWest = length(chip % 3);
    Canvas cv;
    auto square = [](double x, double y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool shade = false;
            // Each caster moved by its shadow length toward the bottom-right.
            if (self) {
                double sx = px - self, sy = py - self;
                shade |= square(sx, sy) && sx + sy < kSize;  // upper-left half
            }
            if (west) shade |= square(px - west + kSize, py - west);
            if (north) shade |= square(px - north, py - north + kSize);
            if (northWest) shade |= square(px - northWest + kSize, py - northWest + kSize);
            if (shade) cv.Set(x, y, Rgb{0, 0, 0});
        }
    }
    cv.PaintInto(cr);
}

}  // namespace chipsheets
