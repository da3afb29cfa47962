// Object chips: walls and sandbags (auto-tiled, with diagonal halves), boulders, crates,
// and the tall things drawn over the actors: tree crowns, roofs and overpass decks.
#include <algorithm>
#include <cmath>
#include <functional>

#include "chip_layout.h"
#include "pictures/chip_sheets.h"
#include "pictures/chip_sheets_themes.h"

namespace chipsheets {

using namespace chippaint;

namespace {

constexpr double kTau = 6.283185307179586;

// Which way a rim pixel faces: above 0 toward the light (up-left), below 0 away from it.
double RimLight(int mask, int shape, double px, double py, double round) {
    // Takes the slope of the depth over one pixel in each direction; it points inward from the
    // rim. Where depth grows one per pixel, a left or top edge gives about 0.71, a right or bottom
    // edge about -0.71, and an upper-left diagonal reaches 1. `round` must match the value the
    // caller used for its own depth, or the light follows a different outline.
    double gx = PatchDepth(mask, shape, px + 0.5, py, round) - PatchDepth(mask, shape, px - 0.5, py, round);
    double gy = PatchDepth(mask, shape, px, py + 0.5, round) - PatchDepth(mask, shape, px, py - 0.5, round);
    return std::clamp((gx + gy) * 0.7071, -1.0, 1.0);
}

// The neighbour mask a half cell's chip stands for: the sides it does not reach, and its
// corners, count as continued, so only the diagonal and open straight sides get a rim.
int HalfMask(int index, int* shape) {
    using namespace chips;
    *shape = index / 4 + 2;
    // There are four chips to a shape, told apart by the low two bits of the index. Index 9 yields
    // shape 4 with its vertical side continued and its horizontal side open.
    int mask = (kN | kE | kS | kW) & ~ShapeSides(*shape);
    if (index & 1) mask |= HalfVerticalSide(*shape);
    if (index & 2) mask |= HalfHorizontalSide(*shape);
    return mask | kNE | kSE | kSW | kNW;
}

// ---- walls

Rgb WallTop(const ChipTheme& t, int x, int y) {
    double px = x + 0.5, py = y + 0.5;
    double n = PeriodicFbm(px, py, 211);
    double h = Hash(x, y, 223);
    switch (t.wallLook) {
    case WallLook::Stone: {
        // Odd rows are shifted by half a stone. The modulo 32 wraps the last four pixels of such a
        // row to column 0, so they share the shade of the first four and the stone runs on into
        // the next chip.
        int row = y / 8, shift = (row % 2) * 4;
        int col = ((x + shift) % 32) / 8;
        int lx = (x + shift) % 8, ly = y % 8;
        double k = Hash(col, row, 227);
        Rgb c = Scale(t.wall, 0.85 + 0.25 * k + 0.06 * (h - 0.5));
        double cx = lx - 3.5, cy = ly - 3.5;
        // Domes the stone: the squared distance darkens it away from the middle, and the last term
        // tilts the light to the upper left. Pixel 1, 1 is scaled by 1.00 but pixel 7, 7 by about
        // 0.62.
        c = Scale(c, 1.05 - 0.012 * (cx * cx + cy * cy) + 0.02 * (-cx - cy));
        if (lx == 0 || ly == 0) c = Scale(t.wallDark, 0.9);
        return c;
    }
    case WallLook::Adobe: {
        Rgb c = Scale(t.wall, 0.92 + 0.14 * n + 0.04 * (h - 0.5));
        return c;
    }
    case WallLook::Concrete: {
        Rgb c = Scale(t.wall, 0.9 + 0.12 * n + 0.08 * (h - 0.5));
        if (x % 16 == 0 || y % 16 == 0) c = Scale(t.wallDark, 1.1);
        return c;
    }
    case WallLook::Brick: {
        int row = y / 4, shift = (row % 2) * 4;
        int lx = (x + shift) % 8, ly = y % 4;
        double k = Hash(((x + shift) % 32) / 8, row, 229);
        Rgb c = Scale(t.wall, 0.85 + 0.25 * k + 0.05 * (h - 0.5));
        // The mortar is a fixed colour, so it stays the same whatever the theme's wall colour is.
        if (lx == 0 || ly == 0) c = Hex(0xB4AEA2);
        return c;
    }
    case WallLook::Steel: {
        Rgb c = Scale(t.wall, 0.92 + 0.1 * n);
        int lx = x % 16, ly = y % 16;
        if (lx == 0 || ly == 0) c = Scale(t.wallDark, 0.9);
        else if (lx == 1 || ly == 1) c = Scale(t.wall, 1.2);
        // The centres lie between pixels, so a limit of 1.3 catches exactly the two by two blocks
        // at 3 to 4 and 12 to 13. Each plate gets one rivet near its upper-left corner and one
        // near its lower-right.
        if (std::hypot(lx - 3.5, ly - 3.5) < 1.3 || std::hypot(lx - 12.5, ly - 12.5) < 1.3)
            c = Scale(t.wall, 1.35);
        return c;
    }
    }
    return t.wall;
}

// A cast concrete block seen from above: a weathered top face of large slabs, its edges
// toward the light catching it, and the faces turned away (south and east) showing as a
// band of shadowed side wall; on snowy ground snow lies along the top.
void DrawConcreteBlock(Canvas& cv, const ChipTheme& t, int mask, int shape, double round) {
    const double side = 7;
    const bool snowy = t.groundLook == GroundLook::Snow;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = PatchDepth(mask, shape, px, py, round);
            if (d <= 0) continue;
            double light = RimLight(mask, shape, px, py, round);
            double n = PeriodicFbm(px, py, 211), h = Hash(x, y, 223);
            Rgb top = Scale(Mix(t.wall, Hex(0xC8CCCC), 0.35), 0.9 + 0.14 * n + 0.05 * (h - 0.5));
            // Slab joints at every cell edge, cut in: a dark groove with a lit lip.
            if (x == 0 || y == 0) top = Scale(top, 0.78);
            else if (x == 1 || y == 1) top = Scale(top, 1.06);
            Rgb c = top;
            if (snowy && light > 0.2 && d < 3.5 + 2 * PeriodicNoise(px, py, 8, 239)) {
                c = Mix(top, Hex(0xF2F6FA), 0.85);  // snow lying along the ledge
            } else if (light < -0.2 && d < side) {
                // The side face: darkest at its foot, a light line where it meets the top.
                double k = d / side;
                c = Scale(t.wallDark, 0.72 + 0.3 * k + 0.04 * (h - 0.5));
                if (d > side - 1) c = Scale(top, 1.12);
            } else if (light > 0.2 && d < 2.5) {
                c = Mix(top, Hex(0xF4F4EE), 0.55 * light);  // the lit edge
            }
            if (d < 1) c = Mix(c, Scale(t.wallDark, 0.6), 0.8);
            cv.Set(x, y, c, std::clamp(d * 2, 0.0, 1.0));
        }
    }
}

void DrawWall(Canvas& cv, const ChipTheme& t, int mask, int shape) {
    const double bevel = 4;
    // A half keeps its sharp corners: the tank collides with exactly that triangle.
    const double round = shape == 1 ? 1.5 : 0;
    if (t.wallLook == WallLook::Concrete) return DrawConcreteBlock(cv, t, mask, shape, round);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = PatchDepth(mask, shape, px, py, round);
            if (d <= 0) continue;
            Rgb c = WallTop(t, x, y);
            if (d < bevel) {
                double light = RimLight(mask, shape, px, py, round);
                double k = 1 - d / bevel;
                c = light > 0 ? Mix(c, Hex(0xFFFFF0), 0.35 * k * light)
                              : Mix(c, t.wallDark, 0.6 * k * -light);
            }
            if (d < 1) c = Mix(c, t.wallDark, 0.7);
            cv.Set(x, y, c, std::clamp(d * 2, 0.0, 1.0));
        }
    }
}

// ---- sandbags

void DrawSandbags(Canvas& cv, const ChipTheme& t, int mask, int shape) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = PatchDepth(mask, shape, px, py, 5);
            if (d <= 0) continue;
            // Bags are 16 by 8 pixels, and every second row is shifted by half a bag, like
            // brickwork.
            int row = y / 8, shift = (row % 2) * 8;
            double lx = (x + shift) % 16 + 0.5, ly = y % 8 + 0.5;
            // Measures the pixel against an ellipse slightly larger than half a bag, so neighbours
            // in a row touch while the corners stay open. A corner pixel has r of about 1.47 and
            // becomes a dark gap; the middle of a short side has about 0.85 and is still bag.
            double ex = (lx - 8) / 8.2, ey = (ly - 4) / 4.4;
            double r = ex * ex + ey * ey;
            if (d < 2.5 && r > 0.75) continue;  // bags bulge at the rim
            Rgb c = Scale(t.bag, 1.08 - 0.3 * r - 0.12 * ey - 0.05 * ex);
            c = Scale(c, 0.96 + 0.08 * Hash(x, y, 241));
            // This replaces the shading and grain set above, so gaps between bags are one even
            // dark tone.
            if (r > 0.92) c = Scale(t.bag, 0.45);
            if (d < 3) {
                double light = RimLight(mask, shape, px, py, 5);
                // Only the side facing away from the light is darkened here; the bag shading
                // already brightens the upper left.
                if (light < 0) c = Mix(c, Scale(t.bag, 0.4), 0.5 * -light * (1 - d / 3));
            }
            cv.Set(x, y, c);
        }
    }
}

// ---- single objects

void RockPath(cairo_t* cr, double cx, double cy, double r, uint32_t seed) {
    // The loop runs one step past the last corner and wraps the index, so the outline ends on its
    // first point. The hash puts each corner at 0.78 to 1.08 of the radius. The same seed gives
    // the same outline, which the rock painter relies on when it traces the shape again.
    const int n = 11;
    for (int i = 0; i <= n; ++i) {
        double a = kTau * (i % n) / n;
        double rr = r * (0.78 + 0.3 * Hash(i % n, 0, seed));
        double x = cx + std::cos(a) * rr * 1.1, y = cy + std::sin(a) * rr * 0.92;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void DrawRock(cairo_t* cr, const ChipTheme& t, double cx, double cy, double r, uint32_t seed) {
    cairo_save(cr);
    // The shadow is the rock's own outline moved down and right. The restore below undoes the
    // shift before the rock itself is traced.
    cairo_translate(cr, 2.5, 2.5);
    RockPath(cr, cx, cy, r, seed);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    RockPath(cr, cx, cy, r, seed);
    // The inner circle sits up and left of the centre, which puts the highlight on the lit side.
    // The coordinates are those of the chip, so the gradient has to be set outside the shifted
    // block.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.2);
    Rgb hi = Scale(t.rock, 1.35), lo = Scale(t.rock, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, t.rock.r, t.rock.g, t.rock.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped once the source
    // is set.
    cairo_pattern_destroy(p);
    SetColour(cr, Scale(t.rock, 0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A crack and, on snow, a cap.
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.1);
    cairo_line_to(cr, cx + r * 0.05, cy + r * 0.15);
    cairo_line_to(cr, cx + r * 0.35, cy + r * 0.05);
    SetColour(cr, Scale(t.rock, 0.5), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (t.groundLook == GroundLook::Snow) {
        // Clipping can only narrow the drawing area, so a save and restore is needed to lift it
        // again. The cap is a circle up and left of the centre, cut to the rock's outline;
        // clipping also consumes the path, so the circle starts afresh.
        cairo_save(cr);
        RockPath(cr, cx, cy, r, seed);
        cairo_clip(cr);
        cairo_arc(cr, cx - r * 0.5, cy - r * 0.6, r * 0.85, 0, kTau);
        SetColour(cr, Hex(0xF2F6FA));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void DrawRocks(Canvas& cv, const ChipTheme& t, int variant) {
    cairo_t* cr = cv.Cairo();
    switch (variant) {
    // The widest corner reaches 15 + 12 * 1.08 * 1.1, or about 29.3, and the shadow adds 2.5. The
    // total of 31.8 still fits a 32 pixel chip, so leave that margin when changing sizes.
    case 0: DrawRock(cr, t, 15, 15, 12, 301); break;
    case 1:
        DrawRock(cr, t, 11, 12, 8.5, 302);
        DrawRock(cr, t, 21, 20, 8, 303);
        break;
    case 2: DrawRock(cr, t, 15, 16, 11.5, 304); DrawRock(cr, t, 23, 8, 4.5, 305); break;
    default:
        DrawRock(cr, t, 9, 10, 6.5, 306);
        DrawRock(cr, t, 21, 11, 6.5, 307);
        DrawRock(cr, t, 14, 22, 7.5, 308);
        break;
    }
}

void Box(cairo_t* cr, const ChipTheme& t, double x, double y, double w, double h) {
    // The shadow sticks out two pixels to the right and below, so a box needs that much room. A 25
    // pixel box at 3 ends at 28 and its shadow at 30.
    cairo_rectangle(cr, x + 2, y + 2, w, h);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    Rgb c = t.crate;
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    if (t.crateLook == CrateLook::Wood) {
        // Plank seams lie four pixels apart, and the half pixel centres each line on a pixel row.
        // A box at y 3 with height 25 gets five seams, at 7, 11, 15, 19 and 23.
        for (double py = y + 4; py < y + h - 1; py += 4) {
            cairo_move_to(cr, x + 1, py + 0.5);
            cairo_line_to(cr, x + w - 1, py + 0.5);
        }
        SetColour(cr, Scale(c, 0.7));
        cairo_stroke(cr);
        cairo_move_to(cr, x + 1.5, y + 1.5);
        cairo_line_to(cr, x + w - 1.5, y + h - 1.5);
        SetColour(cr, Scale(c, 1.2));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else {
        cairo_rectangle(cr, x + 2.5, y + 2.5, w - 5, h - 5);
        SetColour(cr, Scale(c, 1.2));
        cairo_stroke(cr);
        cairo_move_to(cr, x + w / 2, y + 3);
        cairo_line_to(cr, x + w / 2, y + h - 3);
        SetColour(cr, Hex(0xD8D0A0), 0.8);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SetColour(cr, Scale(c, 0.45));
    // The wood branch leaves the line width at 2, so it is set back here for the outline.
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // One open line up the left side and along the top gives the lit edges; it comes after the
    // outline so that it lies over it.
    cairo_move_to(cr, x + 1, y + h - 1);
    cairo_line_to(cr, x + 1, y + 1);
    cairo_line_to(cr, x + w - 1, y + 1);
    SetColour(cr, Scale(c, 1.35), 0.8);
    cairo_stroke(cr);
}

void Drum(cairo_t* cr, const ChipTheme& t, double cx, double cy, double r) {
    cairo_arc(cr, cx + 2, cy + 2, r, 0, kTau);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    // Drums also appear beside crates in themes whose crate colour is not meant for drums, so
    // those use a fixed colour.
    Rgb c = t.crateLook == CrateLook::Drum ? t.crate : Hex(0x8A3A2A);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r);
    Rgb hi = Scale(c, 1.4);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r * 0.7, c.g * 0.7, c.b * 0.7);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, r - 0.5, 0, kTau);
    cairo_arc(cr, cx, cy, r * 0.6, 0, kTau);
    SetColour(cr, Scale(c, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx + r * 0.3, cy - r * 0.3, 1.2, 0, kTau);
    SetColour(cr, Scale(c, 0.4));
    cairo_fill(cr);
}

void DrawCrates(Canvas& cv, const ChipTheme& t, int variant) {
    cairo_t* cr = cv.Cairo();
    // In drum themes the first three variants are drums and the last is a single box, which takes
    // the framed look because the theme is not wood.
    if (t.crateLook == CrateLook::Drum) {
        switch (variant) {
        case 0: Drum(cr, t, 10, 10, 7); Drum(cr, t, 22, 10, 7); Drum(cr, t, 10, 22, 7); Drum(cr, t, 22, 22, 7); break;
        case 1: Drum(cr, t, 15, 15, 11); break;
        case 2: Drum(cr, t, 10, 11, 7); Drum(cr, t, 21, 19, 8); break;
        default: Box(cr, t, 3, 3, 24, 24); break;
        }
        return;
    }
    switch (variant) {
    case 0: Box(cr, t, 3, 3, 25, 25); break;
    // The second box starts at 16, 15 while the first ends at 19, so drawing it later makes it
    // overlap the first one's corner.
    case 1: Box(cr, t, 2, 2, 17, 17); Box(cr, t, 16, 15, 13, 13); break;
    case 2: Box(cr, t, 2, 4, 16, 22); Drum(cr, t, 23, 10, 6); Drum(cr, t, 23, 23, 6); break;
    default:
        Box(cr, t, 2, 2, 13, 13); Box(cr, t, 16, 2, 13, 13);
        Box(cr, t, 2, 16, 13, 13); Box(cr, t, 16, 16, 13, 13);
        break;
    }
}

// ---- over the actors

// Tree crowns over a patch of wood, `depth` telling how deep a point lies inside it: the
// crowns of a wood cell (its neighbour mask), or the leaves a wood reaches into the corner
// of a cell beside it, which fill the steps of a wood's edge.
void DrawCrowns(Canvas& cv, const ChipTheme& t, const std::function<double(double, double)>& depth) {
    bool net = t.crownLook == CrownLook::Netting;
    // Which way the edge faces the light, from the slope of the depth.
    auto rimLight = [&](double px, double py) {
        double gx = depth(px + 0.5, py) - depth(px - 0.5, py), gy = depth(px, py + 0.5) - depth(px, py - 0.5);
        return std::clamp((gx + gy) * 0.7071, -1.0, 1.0);
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = depth(px, py);
            // Leaf clusters: their tops catch the light from the upper left.
            double bump = PeriodicBumps(px, py, 4, 7, 401);
            double lit = PeriodicBumps(px + 1.5, py + 1.5, 4, 7, 401) - bump;
            double e = net ? d : d + (bump - 0.45) * 11;
            if (e <= 0) continue;
            // Gaps between the leaves inside the crown: a tank or a shell under the trees
            // still shows through them (the crowns are drawn over the actors).
            double gap = PeriodicBumps(px, py, 4, 3.6, 409) + 0.3 * (PeriodicNoise(px, py, 8, 419) - 0.5);
            if (!net && d > 5 && gap > 0.3) continue;
            double rim = d < 8 ? rimLight(px, py) * (1 - d / 8) : 0;
            double cx = px - 16, cy = py - 16;
            Rgb c;
            switch (t.crownLook) {
            case CrownLook::Leafy:
                c = Mix(Scale(t.crown, 0.6), t.crownLight, std::clamp(0.3 + 0.5 * bump + 2.2 * lit, 0.0, 1.0));
                if (bump < 0.12) c = Scale(c, 0.7 + 2.5 * bump);  // shade between the clusters
                break;
            case CrownLook::Palm: {
                double a = std::atan2(cy, cx);
                double frond = 0.5 + 0.5 * std::cos(a * 9 + std::hypot(cx, cy) * 0.15);
                c = Mix(Scale(t.crown, 0.65), t.crownLight,
                        std::clamp(0.15 + 0.45 * frond + 0.2 * bump + 1.5 * lit, 0.0, 1.0));
                if (std::hypot(cx, cy) < 2.5) c = Hex(0x6A5030);
                break;
            }
            case CrownLook::Pine:
                c = Mix(Scale(t.crown, 0.75), Scale(t.crown, 1.5), std::clamp(0.3 + 0.4 * bump + 2 * lit, 0.0, 1.0));
                if (lit > 0.08 && bump > 0.3) c = Mix(c, t.crownLight, 0.85);  // snow on the tops
                break;
            case CrownLook::Netting: {
                double blot = PeriodicNoise(px, py, 4, 431);
                c = blot > 0.6 ? Scale(t.crown, 0.7) : blot > 0.4 ? t.crown : t.crownLight;
                if ((x + y) % 6 == 0 || ((x - y) % 6 + 6) % 6 == 0) c = Scale(c, 0.6);
                if (d < 1.5) c = Hex(0x3A3424);
                break;
            }
            }
            c = rim > 0 ? Mix(c, Scale(t.crownLight, 1.15), 0.35 * rim)
                        : Mix(c, Scale(t.crown, 0.35), 0.6 * -rim);
            if (!net && e < 1.2) c = Scale(c, 0.6);
            if (!net && d > 5 && gap > 0.18) c = Scale(c, 0.75);  // the shade round a gap
            cv.Set(x, y, c);
        }
    }
}

Rgb RoofPixel(const ChipTheme& t, int x, int y) {
    double n = PeriodicFbm(x + 0.5, y + 0.5, 501);
    double h = Hash(x, y, 503);
    switch (t.roofLook) {
    case RoofLook::Tiles: {
        int row = y / 4, shift = (row % 2) * 3;
        Rgb c = Scale(t.roof, 0.88 + 0.2 * n + 0.05 * Hash((x + shift) / 6, row, 507));
        // The bottom row of every course is dark, like the shadow under the tile above.
        if (y % 4 == 3) c = Scale(t.roof, 0.65);
        if ((x + (row % 2) * 4) % 8 == 0) c = Scale(c, 0.85);
        return c;
    }
    case RoofLook::Flat: {
        Rgb c = Scale(t.roof, 0.92 + 0.1 * n + 0.08 * (h - 0.5));
        return c;
    }
    case RoofLook::Corrugated:
        // At whole pixels the sine takes the values 0, 1, 0 and -1, so before noise the columns
        // repeat as 0.85, 0.94, 0.85 and 0.76.
        return Scale(t.roof, 0.85 + 0.18 * std::sin(kTau * x / 4) * 0.5 + 0.1 * n);
    case RoofLook::Armour: {
        Rgb c = Scale(t.roof, 0.9 + 0.12 * n);
        int lx = x % 16, ly = y % 16;
        if (lx == 0 || ly == 0) c = Scale(t.roofEdge, 0.9);
        // A limit of 1.5 includes the diagonal neighbours at 1.41, which makes a bright bolt of
        // three by three pixels in the middle of each plate.
        if (std::hypot(lx - 8, ly - 8) < 1.5) c = Scale(t.roof, 1.4);
        return c;
    }
    }
    return t.roof;
}

void DrawRoof(Canvas& cv, const ChipTheme& t, int mask) {
    // Pitched roofs (tiles, corrugated sheet) slope up from every free edge, so the
    // slopes facing the light read brighter; flat and armoured roofs get a parapet.
    bool pitched = t.roofLook == RoofLook::Tiles || t.roofLook == RoofLook::Corrugated;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = PatchDepth(mask, 1, px, py, 0);
            if (d <= 0) continue;
            Rgb c = RoofPixel(t, x, y);
            double light = RimLight(mask, 1, px, py, 0);
            if (pitched) {
                double slope = std::clamp(1 - d / 14, 0.0, 1.0);
                // Corrugated sheet on a snowy base: stronger relief, snow on the slopes
                // toward the light, the eaves away from it in shadow.
                bool sheet = t.roofLook == RoofLook::Corrugated;
                c = Scale(c, 1 + (sheet ? 0.4 : 0.22) * light * slope);
                if (sheet && t.groundLook == GroundLook::Snow && light > 0.1 && d > 2 &&
                    d < 6 + 5 * PeriodicNoise(px, py, 8, 467))
                    c = Mix(c, Hex(0xEEF2F6), 0.8);
                if (sheet && light < -0.2 && d < 4) c = Scale(c, 0.72);
                if (d < 1.5) c = Scale(t.roofEdge, 0.8);  // the eaves
            } else if (d < 3.5) {
                c = Scale(t.roofEdge, 1.25 + 0.35 * light);
                if (d < 1) c = Scale(t.roofEdge, 0.6);
            } else if (d < 5) {
                c = Scale(c, 0.75);  // the parapet's shadow on the roof
            }
            cv.Set(x, y, c);
        }
    }
}

void DrawBridge(Canvas& cv, const ChipTheme& t, int sides) {
    using namespace chips;
    int mask = sides | kNE | kSE | kSW | kNW;
    // Planks run across the span: a deck continued east and west spans east-west
    // unless it also goes on north and south.
    bool alongY = !((sides & kE) && (sides & kW)) || ((sides & kN) && (sides & kS));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double d = PatchDepth(mask, 1, px, py, 0);
            if (d <= 0) continue;
            int across = alongY ? y : x;
            Rgb c = Scale(t.deck, 0.9 + 0.15 * PeriodicFbm(px, py, 601));
            // An open grating between the railings: what drives under the deck shows
            // through its slots.
            if (d >= 4 && across % 4 < 2) continue;
            if (across % 4 == 2) c = Scale(t.deck, 1.15);
            if (d < 4) {  // railing with posts
                int post = alongY ? y : x;
                c = Scale(t.rail, 0.9 + 0.25 * RimLight(mask, 1, px, py, 0));
                if (post % 8 < 2) c = Scale(t.rail, 1.2);
                if (d < 1 || (d > 3 && post % 8 >= 2)) c = Scale(t.rail, 0.5);
            }
            cv.Set(x, y, c);
        }
    }
}

}  // namespace

void DrawObjectChip(cairo_t* cr, int chipSet, int chip) {
    using namespace chips;
    const ChipTheme& t = ThemeFor(chipSet);
    const ObjectLayout l = LayoutForChipSet(chipSet);
    auto in = [chip](int start, int count) { return chip >= start && chip < start + count; };
    auto blob = [](int v) { return kBlobMasks[std::min(v, kBlobVariants - 1)]; };
    Canvas cv;
    int shape = 1;
    if (in(l.walls, kBlobChips)) DrawWall(cv, t, blob(chip - l.walls), 1);
    else if (in(l.wallHalves, kHalfChips)) {
        int mask = HalfMask(chip - l.wallHalves, &shape);
        DrawWall(cv, t, mask, shape);
    } else if (in(l.sandbags, kBlobChips)) DrawSandbags(cv, t, blob(chip - l.sandbags), 1);
    else if (in(l.sandbagHalves, kHalfChips)) {
        int mask = HalfMask(chip - l.sandbagHalves, &shape);
        DrawSandbags(cv, t, mask, shape);
    } else if (in(l.rocks, kRockChips)) DrawRocks(cv, t, chip - l.rocks);
    else if (in(l.crates, kCrateChips)) DrawCrates(cv, t, chip - l.crates);
    else if (in(l.crowns, kBlobChips)) {
        int mask = blob(chip - l.crowns);
        double round = t.crownLook == CrownLook::Netting ? 3 : chips::kCrownCornerRadius;
        DrawCrowns(cv, t, [mask, round](double x, double y) { return PatchDepth(mask, 1, x, y, round); });
    } else if (in(l.crownFills, kCrownFillChips)) {
        int corners = (chip - l.crownFills + 1) << 4;
        DrawCrowns(cv, t, [corners](double x, double y) { return FillDepth(corners, x, y); });
    }
    else if (in(l.roofs, kBlobChips)) DrawRoof(cv, t, blob(chip - l.roofs));
    else if (in(l.bridge, kBridgeChips)) DrawBridge(cv, t, chip - l.bridge);
    else return;  // unused chips stay transparent
    cv.PaintInto(cr);
}

}  // namespace chipsheets
