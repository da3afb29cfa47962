// Ground chips: plain ground with scattered details, and the auto-tiled road, rough ground
// and bare earth patches laid over it. Every ground chip is opaque.
#include <algorithm>
#include <cmath>
#include <functional>

#include "chip_layout.h"
#include "pictures/chip_sheets.h"
#include "pictures/chip_sheets_themes.h"

namespace chipsheets {

using namespace chippaint;

namespace {

// Paints one ground chip on its own canvas and copies it to the cairo context at the end.
// DrawGroundChip picks the theme and turns the chip number into plain ground, a ground detail or a
// patch. Patches of road, rough ground and earth share one scheme: a depth function tells how far
// each pixel lies inside the outline, and the painter blends from the ground colour to the patch
// colour by it. GroundPixel takes nothing but theme and position, so a patch falls back to the
// very colours that plain chips have at the same place.
constexpr double kTau = 6.283185307179586;

// Smoothstep: 0 up to a, 1 from b on, with a level slope at both ends. Smooth(1.5, 4.5, 3) gives t
// = 0.5 and so 0.5, while v = 2.25 gives t = 0.25 and about 0.16. The two bounds must differ,
// since their difference is the divisor.
double Smooth(double a, double b, double v) {
    double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace

// The result must not come to depend on the chip or its variant: the road, rough and earth
// painters and the ground details all call this for the ground they leave visible, and a
// difference would show as a seam.
Rgb GroundPixel(const ChipTheme& t, int x, int y) {
    double px = x + 0.5, py = y + 0.5;
    double n = PeriodicFbm(px, py, 11);
    double h = Hash(x, y, 3);
    switch (t.groundLook) {
    case GroundLook::Grass: {
        Rgb c = Mix(t.groundAlt, t.ground, n);
        double blade = PeriodicNoise(px, py * 0.25, 32, 5);  // short upright streaks
        c = Scale(c, 0.92 + 0.16 * blade);
        if (h > 0.93) c = Mix(c, t.groundDetail, 0.55);
        return c;
    }
    case GroundLook::Sand: {
        Rgb c = Mix(t.groundAlt, t.ground, 0.3 + 0.7 * n);
        // Going 32 pixels across adds two full turns to the phase and 32 down adds four, so the
        // ripples run on into the next chip. The noise term only bends them.
        double ripple = 0.5 + 0.5 * std::sin(kTau * (px + 2 * py) / 16 + 5 * n);
        return Scale(c, 0.96 + 0.06 * ripple + 0.03 * (h - 0.5));
    }
    case GroundLook::Snow: {
        Rgb c = Mix(t.groundAlt, t.ground, 0.35 + 0.65 * n);
        if (h > 0.985) c = Hex(0xFFFFFF);
        return c;
    }
    case GroundLook::Slabs: {
        int sx = x / 16, sy = y / 16;
        Rgb c = Mix(t.groundAlt, t.ground, 0.5 + 0.5 * n);
        c = Scale(c, 0.95 + 0.1 * Hash(sx, sy, 21) + 0.04 * (h - 0.5));
        // The joint lies just on the first row and column of a slab, so where two chips meet it is
        // one pixel wide, not two. It is set after the tint and keeps its flat colour.
        if (x % 16 == 0 || y % 16 == 0) c = t.groundDetail;
        else if (x % 16 == 1 || y % 16 == 1) c = Scale(c, 1.06);
        return c;
    }
    case GroundLook::Plates: {
        Rgb c = Mix(t.groundAlt, t.ground, 0.6 + 0.4 * n);
        // Raised treads, in rows four pixels high with every second row shifted by four. At dy = 0
        // the test passes for dx from -2 to 2, and at dy = 1 or -1 for dx = 0 alone, which makes a
        // small lozenge.
        int dx = (x + (y / 4 % 2) * 4) % 8 - 4, dy = y % 4 - 2;
        if (std::abs(dx) + std::abs(dy) * 2 < 3 && std::abs(dx) < 3) c = Scale(c, 1.12);
        if (x == 0 || y == 0) c = t.groundDetail;
        // Comes after the dark edge, so the corners (31, 0) and (0, 31) turn out light. The light
        // last column meets the dark first column of the chip beside it, and together they read as
        // a plate seam.
        if (x == 31 || y == 31) c = Scale(t.ground, 1.15);
        // Four rivets, mirrored about the chip's middle (31 - 3 = 28). The distance works out as
        // that from pixel (rx, ry), and 1.6 takes in its diagonal neighbours at 1.41, so each is 3
        // by 3 pixels: the four toward the upper left are lit, the other five dark.
        for (int rx : {3, 28})
            for (int ry : {3, 28})
                if (std::hypot(px - rx - 0.5, py - ry - 0.5) < 1.6)
                    c = (x <= rx && y <= ry) ? Scale(t.ground, 1.3) : t.groundDetail;
        return Scale(c, 0.98 + 0.04 * h);
    }
    case GroundLook::Tiles: {
        int sx = x / 16, sy = y / 16;
        Rgb c = Mix(t.groundAlt, t.ground, 0.4 + 0.6 * n);
        c = Scale(c, 0.93 + 0.12 * Hash(sx, sy, 17) + 0.04 * (h - 0.5));
        int lx = x % 16, ly = y % 16;
        // The order settles the corners: the joint wins over the lit edge, and the lit edge over
        // the shaded one, so pixel (1, 15) of a tile is lit.
        if (lx == 0 || ly == 0) c = t.groundDetail;
        else if (lx == 1 || ly == 1) c = Scale(c, 1.1);
        else if (lx == 15 || ly == 15) c = Scale(c, 0.85);
        return c;
    }
    }
    return t.ground;
}

namespace {

// Small details scattered on plain ground: stones, tufts, stains, cracks.
void DrawGroundDetails(Canvas& cv, const ChipTheme& t, int variant) {
    if (chips::IsBarePlainVariant(variant)) return;
    cairo_t* cr = cv.Cairo();
    // The seed comes from the variant alone, so a variant gets the same details on each run. The
    // step of 37 keeps seed + i, with i at most 2, from meeting the seeds of the next variant.
    uint32_t seed = 1000 + variant * 37;
    int count = 1 + variant % 3;
    for (int i = 0; i < count; ++i) {
        // Details start between 5 and 27, away from the border, because whatever crosses it is cut
        // off and the next chip does not carry it on.
        double x = 5 + 22 * Hash(i, 1, seed), y = 5 + 22 * Hash(i, 2, seed);
        int kind = int(Hash(i, 3, seed) * 4);
        switch (kind) {
        case 0: {  // stones
            for (int k = 0; k < 3; ++k) {
                double sx = x + (Hash(k, 4, seed + i) - 0.5) * 6, sy = y + (Hash(k, 5, seed + i) - 0.5) * 6;
                double r = 0.8 + 1.4 * Hash(k, 6, seed + i);
                cairo_save(cr);
                cairo_translate(cr, sx, sy);
                cairo_scale(cr, 1.3, 1.0);
                cairo_arc(cr, 0, 0, r, 0, kTau);
                // Cairo keeps the path through a restore, so the ellipse stays while the scaling
                // is gone, and the outline below is stroked with an even width.
                cairo_restore(cr);
                SetColour(cr, Scale(t.groundDetail, 0.75), 0.9);
                cairo_fill_preserve(cr);
                SetColour(cr, Scale(t.groundDetail, 1.25), 0.6);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
            break;
        }
        case 1: {  // tuft or scrub
            cairo_set_line_width(cr, 0.9);
            for (int k = 0; k < 6; ++k) {
                // Minus a quarter turn points up, as y grows downward; each blade leans up to one
                // radian to either side.
                double a = -kTau / 4 + (Hash(k, 7, seed + i) - 0.5) * 2.0;
                double len = 2.5 + 2.5 * Hash(k, 8, seed + i);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
                SetColour(cr, k % 2 ? Scale(t.groundDetail, 1.1) : Scale(t.groundAlt, 0.7), 0.9);
                // Stroking each blade by itself lets the two colours alternate, and it clears the
                // path for the next one.
                cairo_stroke(cr);
            }
            if (t.groundLook == GroundLook::Grass && Hash(i, 9, seed) > 0.5) {
                Rgb petal = Hash(i, 10, seed) > 0.5 ? Hex(0xF2E6A0) : Hex(0xE8E8F4);
                for (int k = 0; k < 3; ++k) {
                    cairo_arc(cr, x + (k - 1) * 2.5, y - 3 + (k % 2), 0.9, 0, kTau);
                    SetColour(cr, petal);
                    cairo_fill(cr);
                }
            }
            break;
        }
        case 2: {  // stain
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1 + Hash(i, 11, seed), 0.7 + 0.5 * Hash(i, 12, seed));
            cairo_arc(cr, 0, 0, 3.5, 0, kTau);
            cairo_restore(cr);
            SetColour(cr, Scale(t.groundAlt, 0.7), 0.35);
            cairo_fill(cr);
            break;
        }
        default: {  // crack
            cairo_move_to(cr, x, y);
            double cx = x, cy = y;
            for (int k = 0; k < 4; ++k) {
                // Subtracting 0.3 rather than 0.5 makes the steps run from -1.5 to 3.5, so a crack
                // tends to the right while it wavers evenly up and down.
                cx += (Hash(k, 13, seed + i) - 0.3) * 5;
                cy += (Hash(k, 14, seed + i) - 0.5) * 5;
                // The clamp keeps the crack's points off the border, where it would end abruptly
                // at the next chip.
                cx = std::clamp(cx, 3.0, 29.0);
                cy = std::clamp(cy, 3.0, 29.0);
                cairo_line_to(cr, cx, cy);
            }
            SetColour(cr, Scale(t.groundDetail, 0.6), 0.7);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
            break;
        }
        }
    }
}

// The ground pixels have to be set first, as they cover the whole canvas and would wipe out the
// details.
void DrawPlain(Canvas& cv, const ChipTheme& t, int variant) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) cv.Set(x, y, GroundPixel(t, x, y));
    DrawGroundDetails(cv, t, variant);
}

// The road's surface only, without regard to depth; DrawRoad adds the kerbs, stripes and worn
// rims.
Rgb RoadPixel(const ChipTheme& t, int x, int y) {
    double n = PeriodicFbm(x + 0.5, y + 0.5, 41);
    double h = Hash(x, y, 43);
    switch (t.roadLook) {
    case RoadLook::DirtTrack: {
        Rgb c = Mix(t.road, t.roadEdge, 0.6 * n);
        if (h > 0.9) c = Scale(c, 1.12);
        if (h < 0.06) c = Scale(c, 0.8);
        return c;
    }
    case RoadLook::Asphalt:
        return Scale(t.road, 0.92 + 0.12 * n + 0.08 * (h - 0.5));
    case RoadLook::HazardLane:
        return Scale(t.road, 0.9 + 0.15 * n + 0.05 * (h - 0.5));
    case RoadLook::Walkway: {
        Rgb c = Scale(t.road, 0.9 + 0.15 * n);
        if ((x % 8 == 0) || (y % 8 == 0)) c = Scale(c, 0.85);
        return c;
    }
    }
    return t.road;
}

// How deep a pixel centre lies inside the chip's patch; negative outside it.
using Depth = std::function<double(double x, double y)>;

// Used both for earth patches and for the ground beside a road that crosses one, so the two match.
// On grass the furrows repeat every four rows, eight to a chip, and the noise shifts them by up to
// about a row and a half.
Rgb DirtPixel(const ChipTheme& t, int x, int y) {
    double px = x + 0.5, py = y + 0.5;
    double n = PeriodicFbm(px, py, 103);
    Rgb dirt = Scale(t.dirt, 0.85 + 0.25 * n);
    if (t.groundLook == GroundLook::Grass)  // ploughed furrows
        dirt = Scale(dirt, 0.9 + 0.14 * std::sin(kTau * (py + 1.5 * n) / 4));
    if (Hash(x, y, 107) > 0.94) dirt = Scale(dirt, 0.75);
    return dirt;
}

// A road over plain ground, or over bare earth where it runs through a patch of it.
void DrawRoad(Canvas& cv, const ChipTheme& t, const Depth& depth, bool onDirt) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = depth(px, py);
            // Moves the rim by up to 1.5 pixels either way. Only dirt tracks, and asphalt on snow,
            // use it; the other rims follow the outline exactly.
            double jitter = (PeriodicNoise(px, py, 8, 47) - 0.5) * 3;
            Rgb g = onDirt ? DirtPixel(t, x, y) : GroundPixel(t, x, y), r = RoadPixel(t, x, y);
            Rgb c = g;
            switch (t.roadLook) {
            case RoadLook::DirtTrack: {
                double e = d + jitter;
                // At depth 2 with a jitter of 1, e is 3 and the pixel is half road, half ground.
                c = Mix(g, r, Smooth(1.5, 4.5, e));
                if (e > 3 && e < 6) c = Scale(c, 0.93);
                break;
            }
            case RoadLook::Asphalt: {
                double e = t.groundLook == GroundLook::Snow ? d + jitter : d;
                if (e > 3) c = r;
                else if (e > 0.5) c = Scale(t.roadEdge, 0.95 + 0.1 * Hash(x, y, 5));
                // Darkens the first pixel of asphalt inside the kerb, over the road colour chosen
                // just above.
                if (e > 3 && e < 4) c = Scale(r, 0.8);
                break;
            }
            case RoadLook::HazardLane:
                // Diagonal stripes four pixels wide: x + y from 0 to 3 is dark, 4 to 7 takes the
                // edge colour. The pattern repeats every 8, which divides 32, so it carries on
                // from chip to chip.
                if (d > 4) c = r;
                else if (d > 0.5) c = ((x + y) / 4) % 2 ? t.roadEdge : Hex(0x202020);
                break;
            case RoadLook::Walkway:
                if (d > 3) c = r;
                else if (d > 0.5) c = Scale(t.roadEdge, d < 1.5 ? 0.7 : 1.0);
                break;
            }
            // Jitter can lift e over a threshold outside the outline: on snow, depth -0.5 with a
            // jitter of 1.2 gives 0.7, enough for a kerb. This puts the ground back there.
            if (d <= 0) c = g;  // beyond the outline: the plain ground of the cells around
            cv.Set(x, y, c);
        }
    }
}

// `edge` is the depth after the rim's noise is taken off. Only mud reads it, to keep water away
// from the rim and lighten the ground near it.
Rgb RoughPixel(const ChipTheme& t, int x, int y, double edge) {
    double px = x + 0.5, py = y + 0.5;
    double n = PeriodicFbm(px, py, 61);
    double h = Hash(x, y, 67);
    switch (t.roughLook) {
    case RoughLook::Mud: {
        Rgb c = Mix(t.roughDark, t.rough, 0.2 + 0.8 * n);
        double pool = PeriodicNoise(px, py, 4, 71);
        if (pool > 0.7 && edge > 4)  // shallow water standing in the ruts
            c = Mix(c, Hex(0x4A4638), Smooth(0.7, 0.8, pool) * 0.6);
        double clod = PeriodicBumps(px, py, 8, 2.2, 73);
        if (clod > 0.3) c = Scale(c, 1.0 + 0.25 * clod);
        if (edge < 5) c = Scale(c, 1.08);
        return c;
    }
    case RoughLook::Gravel: {
        Rgb c = Mix(t.roughDark, t.rough, 0.4 + 0.6 * n);
        // Halving the coordinates gives each 2 by 2 block one value, so pebbles are two pixels
        // wide; a second hash of the same block sets the shade.
        double peb = Hash(x / 2, y / 2, 73);
        if (peb > 0.7) c = Scale(t.rough, 0.7 + 0.5 * Hash(x / 2, y / 2, 79));
        return c;
    }
    case RoughLook::Slush: {
        Rgb c = Mix(t.roughDark, t.rough, n);
        if (PeriodicNoise(px, py, 8, 83) > 0.6) c = Mix(c, Hex(0xE8EEF4), 0.7);
        return Scale(c, 0.97 + 0.06 * h);
    }
    case RoughLook::Rubble: {
        // Odd rows shift by two, so a block there is split between two chips. At x = 30 the sum is
        // 32 and bx is 8, which the remainder below turns into 0, the block at the left border;
        // both halves thus get the same shade.
        int bx = (x + (y / 4 % 2) * 2) / 4, by = y / 4;
        double k = Hash(bx % 8, by % 8, 89);
        Rgb c = Mix(t.roughDark, t.rough, 0.3 + 0.7 * k);
        int lx = (x + (y / 4 % 2) * 2) % 4, ly = y % 4;
        if (lx == 0 || ly == 0) c = Scale(t.roughDark, 0.7);
        else if (lx == 1 && ly == 1) c = Scale(c, 1.15);
        return Scale(c, 0.95 + 0.1 * n);
    }
    case RoughLook::Grating: {
        Rgb c = Scale(t.roughDark, 0.8 + 0.4 * n);
        if (x % 4 == 0 || y % 4 == 0) c = Scale(t.rough, 1.0 + 0.3 * n);
        // The shaded side of each upright bar, left out where a crossbar runs so that the crossbar
        // stays whole.
        if (x % 4 == 1 && y % 4 != 0) c = Scale(t.rough, 0.8);
        return c;
    }
    }
    return t.rough;
}

// Rough ground: a patch with a ragged rim. The rim only ever eats into the patch, so the
// ground beyond the outline stays plain and meets the plain chips next to it.
void DrawRough(Canvas& cv, const ChipTheme& t, const Depth& depth) {
    // A grating is cut metal, so its rim stays straight and e equals d.
    double jitterAmp = t.roughLook == RoughLook::Grating ? 0 : 3.5;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = depth(px, py);
            double e = d - PeriodicNoise(px, py, 8, 97) * jitterAmp;
            Rgb g = GroundPixel(t, x, y);
            Rgb c = g;
            if (t.roughLook == RoughLook::Grating) {
                if (d > 2) c = RoughPixel(t, x, y, e);
                else if (d > 0) c = Hex(0x9A9A90);
            } else {
                // The blend follows the ragged depth e, the darkening the true depth d. At d = 1.5
                // with noise 0.5, e is -0.25: no rough ground yet, but the plain ground is down to
                // 0.85. At d = 0 both are zero and the plain colour is left untouched.
                double k = Smooth(0.5, 2.5, e);
                // Trodden, darker ground just inside the rim.
                c = Mix(Scale(g, 1.0 - 0.15 * Smooth(0.0, 1.5, d)), RoughPixel(t, x, y, e), k);
            }
            cv.Set(x, y, c);
        }
    }
}

void DrawDirt(Canvas& cv, const ChipTheme& t, const Depth& depth) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = depth(px, py);
            // The noise is only subtracted, so earth never passes the outline. At depth 5.25 with
            // noise 1, e is 2.25, halfway through the blend.
            double e = d - PeriodicNoise(px, py, 8, 101) * 3;
            cv.Set(x, y, Mix(GroundPixel(t, x, y), DirtPixel(t, x, y), Smooth(0.5, 4.0, e)));
        }
    }
}

}  // namespace

// Each range includes its first chip and excludes its end. A number that fits none of them is
// drawn as plain ground, so no chip is left empty.
void DrawGroundChip(cairo_t* cr, int chipSet, int chip) {
    using namespace chips;
    const ChipTheme& t = ThemeFor(chipSet);
    Canvas cv;
    // A patch chip: a patch cell by its key, or a plain cell filling corners.
    auto patchDepth = [](int first, int chip) -> Depth {
        int i = chip - first;
        if (i < kPatchKeys) {
            int key = kPatchKeyList[i];
            // The key is captured by value, because the returned function is called after this
            // lambda's locals are gone.
            return [key](double x, double y) { return SmoothPatchDepth(key, x, y); };
        }
        // The chips after the patch keys stand for sets of filled corners, held above the four
        // lowest bits. The first gives 1 << 4 = 16; the empty set has no chip.
        int corners = (i - kPatchKeys + 1) << 4;
        return [corners](double x, double y) { return FillDepth(corners, x, y); };
    };
    if (chip >= kGroundRoad && chip < kGroundRoad + kPatchChips) {
        DrawRoad(cv, t, patchDepth(kGroundRoad, chip), false);
    } else if (chip >= kGroundRoadOnDirt && chip < kGroundRoadOnDirt + kPatchChips) {
        DrawRoad(cv, t, patchDepth(kGroundRoadOnDirt, chip), true);
    } else if (chip >= kGroundRough && chip < kGroundRough + kPatchChips) {
        DrawRough(cv, t, patchDepth(kGroundRough, chip));
    } else if (chip >= kGroundRoughHalves && chip < kGroundRoughHalves + kHalfChips) {
        // Four chips to a shape, the low two bits telling which straight sides have a neighbour.
        // Chip i = 6 is shape 3 with only its horizontal side continued. HalfMask decodes wall and
        // sandbag halves the same way.
        int i = chip - kGroundRoughHalves, shape = i / 4 + 2;
        // The sides a half does not reach count as continued: only its diagonal and the
        // straight sides without a neighbour get a rim.
        int mask = (kN | kE | kS | kW) & ~ShapeSides(shape);
        if (i & 1) mask |= HalfVerticalSide(shape);
        if (i & 2) mask |= HalfHorizontalSide(shape);
        mask |= kNE | kSE | kSW | kNW;
        DrawRough(cv, t, [mask, shape](double x, double y) { return PatchDepth(mask, shape, x, y, 8); });
    } else if (chip >= kGroundDirt && chip < kGroundDirt + kPatchChips) {
        DrawDirt(cv, t, patchDepth(kGroundDirt, chip));
    } else if (chip >= kGroundDetails && chip < kGroundDrawn) {
        int i = chip - kGroundDetails;
        // The quotient becomes the Detail value and the remainder its variant, so the enum's order
        // must match the order of the detail chips.
        DrawGroundDetail(cv, t, Detail(i / kDetailChips), i % kDetailChips);
    } else {
        DrawPlain(cv, t, chip < kGroundPlainCount ? chip : 0);
    }
    cv.PaintInto(cr);
}

}  // namespace chipsheets
