// Shadow chips, shared by every chip set: walls, trees and roofs cast a long shadow and low
// obstacles a short one toward the bottom-right; the game lays them at low opacity.
#include "chip_layout.h"
#include "pictures/chip_sheets.h"
#include "pictures/chip_sheets_paint.h"

namespace chipsheets {

using namespace chippaint;

void DrawShadowChip(cairo_t* cr, int chip) {
    using namespace chips;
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
