/*
 * Draws the enemy's vehicles, concrete and grenades as seen from above, using cairo calls on a
 * context the caller supplies. Poly and RegularPolygon only add outlines to the current path,
 * while FillConcrete and HazardStripes consume a path the caller has built. The two hulls and the
 * turret work in layers: tracks, wheels or barrels go straight to the context, then the body is
 * built in a cairo group, gets Camo and Weather on top, and is composited over them. Pieces are
 * placed by the context's current transform, so the caller translates and rotates first.
 */
#include "pictures/enemy_paint.h"

#include <algorithm>
#include <cmath>

namespace enemy {

// Adds to the current path without clearing it, so several polygons can be combined before one
// fill. After cairo_new_sub_path there is no current point, so the first cairo_line_to acts as a
// move and no line joins this polygon to an earlier one.
void Poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    cairo_new_sub_path(cr);
    for (auto [x, y] : pts) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

// Must run after the surface beneath it is painted, since it only tints what is there. The noise
// is sampled relative to (x, y), so the blotches keep their place on the piece; scale is the
// blotch size in pixels.
void Camo(cairo_t* cr, double x, double y, int w, int h, Rgb c, double amount, double scale,
          uint32_t seed) {
    if (amount <= 0) return;
    // A larger amount lowers the noise threshold, so more pixels pass it: amount 0.3 gives 0.57
    // and amount 1 gives 0.36. The 0.03 wide step below keeps blotch edges crisp but not jagged,
    // and 0.85 lets some of the body colour through.
    double edge = 0.66 - 0.3 * amount;
    PaintPixelsAtop(cr, int(x), int(y), w, h, [&](double px, double py) {
        double n = Fbm((px - x) / scale, (py - y) / scale, seed, 3);
        double a = SmoothStep(edge, edge + 0.03, n) * 0.85;
        return Rgba{c.r, c.g, c.b, a};
    });
}

void Track(cairo_t* cr, double x0, double x1, double y, double hw, double shift,
           double pitch) {
    // Without a pitch the links follow the track width, but never closer than 3 pixels: hw 10
    // gives 8, hw 3 would give 2.4 and is raised to 3.
    if (pitch <= 0) pitch = std::max(3.0, hw * 0.8);
    double r = std::min(hw * 0.7, 4.0);
    RoundedRect(cr, x0, y - hw, x1 - x0, 2 * hw, r);
    SetRgb(cr, col::kRubber);
    // The path is preserved here because the clip below reuses it to trim the links to the rounded
    // outline.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    Rgb link = Mix(col::kDarkSteel, col::kGrey, 0.3);
    // Wrapping shift by pitch makes the animation repeat after one link. Starting a pitch early
    // leaves no gap at the rear: with pitch 4 and shift 5 the first link starts at x0 - 3, and the
    // clip cuts off what lies outside.
    for (double x = x0 - pitch + std::fmod(shift, pitch); x < x1 + pitch; x += pitch) {
        cairo_rectangle(cr, x, y - hw, pitch * 0.6, 2 * hw);
        FillLit(cr, link, x, y - hw, x + pitch * 0.6, y + hw, 0);
        cairo_rectangle(cr, x + 0.4, y - hw + 0.6, 0.8, 2 * hw - 1.2);
        SetRgb(cr, Lighten(link, 0.35), 0.5);
        cairo_fill(cr);
        if (hw > 8) {  // wide links show their guide horns and end connectors
            cairo_rectangle(cr, x + pitch * 0.1, y - 1.5, pitch * 0.4, 3);
            SetRgb(cr, Lighten(link, 0.5));
            cairo_fill(cr);
            for (double s : {-1.0, 1.0}) {
                cairo_rectangle(cr, x, y + s * (hw - 2) - 1, pitch * 0.6, 2);
                SetRgb(cr, Darken(link, 0.4));
                cairo_fill(cr);
            }
        }
    }
    // Darkens both ends so the tread seems to curve down out of sight.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    // The dark stretch is 2.5 half widths long but at most a fifth of the track: hw 4 over a
    // length of 100 gives 0.1. The cap keeps the two inner stops in order on short tracks.
    double e = std::min(0.2, 2.5 * hw / (x1 - x0));
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(p, e, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1 - e, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.6);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so ours can be dropped right after
    // painting.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // cairo_clip consumed the first outline, so it is built again. Stroking after the restore
    // keeps the outer half of the line from being clipped away.
    RoundedRect(cr, x0, y - hw, x1 - x0, 2 * hw, r);
    SetRgb(cr, {0.05, 0.05, 0.05});
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

void Wheel(cairo_t* cr, double x, double y, double length, double width) {
    RoundedRect(cr, x - length / 2, y - width / 2, length, width, std::min(length, width) * 0.35);
    FillLit(cr, col::kRubber, x - length / 2, y - width / 2, x + length / 2, y + width / 2, 0.8);
    // Tread blocks.
    SetRgb(cr, {0.02, 0.02, 0.02}, 0.8);
    cairo_set_line_width(cr, 0.8);
    // The marks are gathered into one path and stroked once, which keeps the translucent colour
    // even.
    for (double t = -length / 2 + 1.5; t < length / 2 - 1; t += 2.2) {
        cairo_move_to(cr, x + t, y - width / 2 + 0.6);
        cairo_line_to(cr, x + t, y + width / 2 - 0.6);
    }
    cairo_stroke(cr);
}

// x1 is the muzzle end with or without a brake, because the brake is laid back over the last part
// of the tube. Without one, a dark bore is drawn at the tip instead.
void Barrel(cairo_t* cr, double x0, double x1, double y, double r, Rgb base, bool brake) {
    cairo_rectangle(cr, x0, y - r, x1 - x0, 2 * r);
    FillLit(cr, base, x0, y - r, x1, y + r, 0.8);
    // A highlight line along the top of the tube.
    cairo_move_to(cr, x0 + 1, y - r * 0.45);
    cairo_line_to(cr, x1 - 1, y - r * 0.45);
    SetRgb(cr, Lighten(base, 0.5), 0.6);
    cairo_set_line_width(cr, std::max(0.6, r * 0.35));
    cairo_stroke(cr);
    if (brake) {
        // The brake is 2.2 radii long but at least 3 pixels, so thin guns still show one: r 2.4
        // gives 5.28, r 1 gives 3.
        double bl = std::max(3.0, r * 2.2);
        cairo_rectangle(cr, x1 - bl, y - r * 1.6, bl, r * 3.2);
        FillLit(cr, Darken(base, 0.15), x1 - bl, y - r * 1.6, x1, y + r * 1.6, 0.8);
        cairo_rectangle(cr, x1 - bl * 0.6, y - r * 1.6, bl * 0.25, r * 3.2);
        SetRgb(cr, {0.05, 0.05, 0.05});
        cairo_fill(cr);
    } else {
        cairo_arc(cr, x1 - r * 0.2, y, r * 0.55, 0, 2 * M_PI);
        SetRgb(cr, {0.04, 0.04, 0.04});
        cairo_fill(cr);
    }
}

// The tracks are painted first and the upper hull covers 22% of their width. With width 30 and
// trackWidth 8 the tracks span 7 to 15 from the centre line and the hull reaches 8.76. With
// trackWidth 0 the hull takes the full width.
void TankHull(cairo_t* cr, const HullLook& h) {
    double L = h.length / 2, W = h.width / 2, tw = h.trackWidth;
    if (tw > 0)
        for (double s : {-1.0, 1.0}) Track(cr, -L, L, s * (W - tw / 2), tw / 2, h.trackShift);
    // The upper hull overlaps the inner edge of the tracks (the fenders); the hull is
    // painted in a group of its own so camouflage and grime stay off the tracks.
    double bw = tw > 0 ? W - tw * 0.78 : W;
    // Camo and Weather paint over whatever the current target holds, so the group gives them only
    // the hull. It must be closed by the pop at the end, which also restores the graphics state
    // saved here.
    cairo_push_group(cr);
    double nose = std::min(h.length * 0.18, 9.0);
    Poly(cr, {{-L + 1, -bw}, {L - nose, -bw}, {L, -bw * 0.62}, {L, bw * 0.62}, {L - nose, bw},
              {-L + 1, bw}});
    FillLit(cr, h.body, -L, -bw, L, bw, 1.1);
    // Fenders: a lighter lip along each side.
    for (double s : {-1.0, 1.0}) {
        // The strip runs from the rear plate to x = L - nose, where the sides begin to taper.
        cairo_rectangle(cr, -L + 1, s > 0 ? bw - 2.2 : -bw, h.length - nose - 1, 2.2);
        FillLit(cr, Lighten(h.body, 0.12), -L, -bw, L, bw, 0);
    }
    // Glacis plate.
    Poly(cr, {{L - nose, -bw + 0.8}, {L - 0.6, -bw * 0.6}, {L - 0.6, bw * 0.6}, {L - nose, bw - 0.8}});
    FillLit(cr, Lighten(h.body, 0.2), L - nose, -bw, L, bw, 0);
    // Engine deck at the rear.
    double dx0 = -L + 2.5, dx1 = -L + h.length * 0.3, dy = bw * 0.62;
    cairo_rectangle(cr, dx0, -dy, dx1 - dx0, 2 * dy);
    FillLit(cr, Darken(h.body, 0.22), dx0, -dy, dx1, dy, 0.7);
    SetRgb(cr, Darken(h.body, 0.62));
    cairo_set_line_width(cr, 0.8);
    // Both line patterns use the colour and width set just above; values other than 0 and 1 give
    // the boxes.
    if (h.deck == 0) {
        for (double x = dx0 + 1.5; x < dx1 - 0.8; x += 2.2) {
            cairo_move_to(cr, x, -dy + 1);
            cairo_line_to(cr, x, dy - 1);
        }
        cairo_stroke(cr);
    } else if (h.deck == 1) {
        for (double y = -dy + 1.5; y < dy - 0.8; y += 2.2) {
            cairo_move_to(cr, dx0 + 1, y);
            cairo_line_to(cr, dx1 - 1, y);
        }
        cairo_stroke(cr);
    } else {
        for (double s : {-1.0, 1.0}) {
            // Each box spans 0.1 to 0.9 of dy on its side, leaving a gap of 0.2 dy along the
            // middle.
            cairo_rectangle(cr, dx0 + 0.8, s * dy * 0.5 - dy * 0.4, dx1 - dx0 - 1.6, dy * 0.8);
            FillLit(cr, Mix(h.body, col::kBrown, 0.4), dx0, -dy, dx1, dy, 0.6);
        }
    }
    // Exhausts at the back, headlights at the front.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -L - 0.5, s * bw * 0.55 - 1.2, 2.2, 2.4);
        SetRgb(cr, {0.1, 0.09, 0.08});
        cairo_fill(cr);
        cairo_arc(cr, L - nose * 0.5, s * bw * 0.78, 1.1, 0, 2 * M_PI);
        SetRgb(cr, {0.95, 0.9, 0.65});
        cairo_fill(cr);
    }
    // Hatches for the driver and the radio operator.
    for (double s : {-1.0, 1.0}) {
        double hx = L - nose - 4, hy = s * bw * 0.45, hr = std::max(1.6, bw * 0.18);
        cairo_arc(cr, hx, hy, hr, 0, 2 * M_PI);
        FillLit(cr, Lighten(h.body, 0.08), hx - hr, hy - hr, hx + hr, hy + hr, 0.7);
    }
    // Seams between the hull plates.
    SetRgb(cr, Darken(h.body, 0.45), 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_move_to(cr, L - nose - 8, -bw + 1);
    cairo_line_to(cr, L - nose - 8, bw - 1);
    cairo_move_to(cr, dx1 + 1, -bw + 1);
    cairo_line_to(cr, dx1 + 1, bw - 1);
    cairo_stroke(cr);
    // The area is 2 pixels larger than the hull on each side, which takes in the exhausts sticking
    // out at the rear. Weather comes second so the grime also lies over the camouflage.
    Camo(cr, -L - 2, -W - 2, int(h.length + 4), int(h.width + 4), h.camo, h.camoAmount,
         h.length * 0.12, h.seed);
    Weather(cr, -L - 2, -W - 2, int(h.length + 4), int(h.width + 4), 0.3, h.seed + 3);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The barrels are drawn before the group opens, so the camouflage stays off them and the turret
// body hides their inner ends.
void TankTurret(cairo_t* cr, const TurretLook& t) {
    double gap = t.barrels > 1 ? t.gap : 0;
    for (int i = 0; i < t.barrels && t.barrelRadius > 0; ++i) {
        // Spreads the guns evenly about the centre line: two guns with gap 4 lie at -2 and 2,
        // three at -4, 0 and 4.
        double y = (i - (t.barrels - 1) / 2.0) * gap;
        Barrel(cr, t.rx * 0.5, t.reach, y, t.barrelRadius, col::kGun, t.brake);
    }
    double rx = t.rx, ry = t.ry;
    cairo_push_group(cr);
    // Mantlet.
    double mh = std::max(t.barrelRadius * 2.6, (t.barrels - 1) * gap + t.barrelRadius * 3.2);
    // The height covers the whole row of guns plus a margin: two guns of radius 1.6 with gap 4
    // give 4 + 5.12 = 9.12. The body drawn later hides the part behind x = rx.
    cairo_rectangle(cr, rx * 0.65, -mh / 2, rx * 0.5, mh);
    FillLit(cr, Darken(t.body, 0.3), rx * 0.6, -mh / 2, rx * 1.2, mh / 2, 0.8);
    // Bustle.
    cairo_rectangle(cr, -rx * 1.25, -ry * 0.55, rx * 0.5, ry * 1.1);
    // Only the rear quarter of rx stays visible, since the body covers the bustle from x = -rx
    // forward.
    FillLit(cr, Darken(t.body, 0.15), -rx * 1.25, -ry * 0.55, -rx * 0.75, ry * 0.55, 0.8);
    switch (t.shape) {
    case 1:
        cairo_save(cr);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // cairo keeps path points already transformed, so the ellipse survives the restore and the
        // fill below can use unscaled coordinates.
        cairo_restore(cr);
        break;
    case 2:
        Poly(cr, {{-rx, -ry}, {rx * 0.7, -ry}, {rx, -ry * 0.7}, {rx, ry * 0.7}, {rx * 0.7, ry},
                  {-rx, ry}});
        break;
    default:
        Poly(cr, {{-rx, -ry * 0.6}, {-rx * 0.6, -ry}, {rx * 0.45, -ry * 0.92}, {rx, -ry * 0.45},
                  {rx, ry * 0.45}, {rx * 0.45, ry * 0.92}, {-rx * 0.6, ry}, {-rx, ry * 0.6}});
        break;
    }
    FillLit(cr, t.body, -rx, -ry, rx, ry, 1.1);
    if (t.marking) {
        // The band is this rectangle cut by an ellipse slightly larger than the turret, which
        // rounds its ends. The rectangle becomes the clip, and the ellipse is what gets filled.
        cairo_rectangle(cr, -rx * 0.55, -ry * 0.98, rx * 0.28, ry * 1.96);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_save(cr);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1.05, 0, 2 * M_PI);
        cairo_restore(cr);
        SetRgb(cr, col::kMarking, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Commander's cupola and a periscope.
    double cr0 = std::max(1.8, std::min(rx, ry) * 0.32);
    cairo_arc(cr, -rx * 0.3, -ry * 0.35, cr0, 0, 2 * M_PI);
    FillLit(cr, Lighten(t.body, 0.1), -rx * 0.3 - cr0, -ry * 0.35 - cr0, -rx * 0.3 + cr0,
            -ry * 0.35 + cr0, 0.8);
    Rivet(cr, -rx * 0.3, -ry * 0.35, cr0 * 0.4, col::kDarkSteel);
    cairo_rectangle(cr, rx * 0.2, ry * 0.35, std::max(1.5, rx * 0.2), std::max(1.5, ry * 0.2));
    FillLit(cr, col::kDarkSteel, rx * 0.2, ry * 0.35, rx * 0.4, ry * 0.55, 0.5);
    // The area starts at -1.3 rx because the bustle reaches back to -1.25 rx, beyond the body.
    Camo(cr, -rx * 1.3 - 1, -ry - 1, int(rx * 2.3 + 3), int(ry * 2 + 3), t.camo, t.camoAmount,
         std::max(rx, ry) * 0.5, t.seed);
    Weather(cr, -rx * 1.3 - 1, -ry - 1, int(rx * 2.3 + 3), int(ry * 2 + 3), 0.25, t.seed + 5);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The tyres go down before the body, which hides their inner part; 0.6 of the tyre width shows
// past each side.
void CarHull(cairo_t* cr, const CarLook& c) {
    double L = c.length / 2, W = c.width / 2;
    // Tyres shrink as axles are added so they don't run into each other: at length 50, two axles
    // keep the cap of 9 and four give about 7.35.
    double wl = std::min(9.0, c.length / (c.axles * 1.7)), ww = std::max(3.0, c.width * 0.16);
    for (int i = 0; i < c.axles; ++i) {
        // Spaces the axles evenly between the ends; length 50 with two axles gives -16.9 and 16.9.
        // A single axle sits in the middle, which also avoids dividing by zero.
        double x = c.axles == 1 ? 0 : -L + wl * 0.9 + i * (c.length - wl * 1.8) / (c.axles - 1);
        for (double s : {-1.0, 1.0}) Wheel(cr, x, s * (W + ww * 0.1), wl, ww);
    }
    double nose = std::min(c.length * 0.22, 11.0), tail = 3;
    cairo_push_group(cr);
    Poly(cr, {{-L, -W + tail}, {-L + tail, -W}, {L - nose, -W}, {L, -W * 0.55}, {L, W * 0.55},
              {L - nose, W}, {-L + tail, W}, {-L, W - tail}});
    FillLit(cr, c.body, -L, -W, L, W, 1.1);
    // Sloped nose plate with a driver's vision slit.
    Poly(cr, {{L - nose, -W + 1}, {L - 0.8, -W * 0.52}, {L - 0.8, W * 0.52}, {L - nose, W - 1}});
    FillLit(cr, Lighten(c.body, 0.2), L - nose, -W, L, W, 0);
    cairo_rectangle(cr, L - nose * 0.75, -W * 0.45, 1.4, W * 0.9);
    SetRgb(cr, {0.08, 0.1, 0.12});
    cairo_fill(cr);
    // Side bevels so the body reads as sloped armour.
    for (double s : {-1.0, 1.0}) {
        Poly(cr, {{-L + tail, s * W}, {L - nose, s * W}, {L - nose - 2, s * (W - 3)},
                  {-L + tail + 2, s * (W - 3)}});
        // The side at negative y faces the light and is brightened, the opposite one darkened.
        SetRgb(cr, s < 0 ? Lighten(c.body, 0.25) : Darken(c.body, 0.25), 0.9);
        cairo_fill(cr);
    }
    // Engine grille at the back.
    cairo_rectangle(cr, -L + 2.5, -W * 0.5, c.length * 0.18, W);
    FillLit(cr, Darken(c.body, 0.3), -L + 2.5, -W * 0.5, -L + 2.5 + c.length * 0.18, W * 0.5, 0.6);
    SetRgb(cr, Darken(c.body, 0.65));
    cairo_set_line_width(cr, 0.7);
    for (double y = -W * 0.5 + 1.5; y < W * 0.5 - 0.5; y += 2) {
        cairo_move_to(cr, -L + 3, y);
        cairo_line_to(cr, -L + 2 + c.length * 0.18, y);
    }
    cairo_stroke(cr);
    Camo(cr, -L - 3, -W - 4, int(c.length + 6), int(c.width + 8), c.camo, c.camoAmount,
         c.length * 0.12, c.seed);
    Weather(cr, -L - 3, -W - 4, int(c.length + 6), int(c.width + 8), 0.28, c.seed + 3);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void FillConcrete(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1,
                  uint32_t seed) {
    cairo_save(cr);
    // The path is kept for the fill, while the clip stays on for the pitting. The clip follows the
    // current fill rule, which lets DrawTurretCover pass two nested polygons as a ring.
    cairo_clip_preserve(cr);
    FillLit(cr, base, x0, y0, x1, y1, 1.2);
    // Pitting and stains.
    int w = int(x1 - x0) + 2, h = int(y1 - y0) + 2;
    PaintPixelsAtop(cr, int(x0 - 1), int(y0 - 1), w, h, [&](double px, double py) {
        double i = px - x0, j = py - y0;
        // Fine noise changing over about 1.4 pixels makes the pits, and coarse noise over about 12
        // pixels makes the stains. Together they reach an alpha of at most 0.6. Sampling from (x0,
        // y0) makes the same box and seed give the same surface, as the hatch pads need.
        double n = ValueNoise(i * 0.7, j * 0.7, seed);
        double stain = Fbm(i * 0.08, j * 0.08, seed + 4, 3);
        double a = SmoothStep(0.72, 0.9, n) * 0.35 + SmoothStep(0.5, 0.8, stain) * 0.25;
        return Rgba{0.1, 0.1, 0.09, a};
    });
    cairo_restore(cr);
    // The path is not part of the state that cairo_restore brings back, so it is cleared
    // explicitly.
    cairo_new_path(cr);
}

// The first corner lies at angle `turn`, so 8 sides turned by pi / 8 have flat sides facing along
// the axes. Like Poly, it leaves earlier subpaths in place.
void RegularPolygon(cairo_t* cr, double x, double y, double r, int n, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        double a = turn + i * 2 * M_PI / n;
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Turns the caller's path into a clip, floods it yellow and lays slanted dark bands over it. pitch
// must be above 0, or the loop would not advance.
void HazardStripes(cairo_t* cr, double x0, double y0, double x1, double y1, double pitch) {
    cairo_save(cr);
    cairo_clip(cr);
    SetRgb(cr, {0.93, 0.74, 0.12});
    cairo_paint(cr);
    SetRgb(cr, {0.08, 0.08, 0.08});
    double span = (x1 - x0) + (y1 - y0);
    // Each band moves right by the box height on its way down, a 45 degree slant, so bands must
    // start well left of x0 to fill the lower left corner. Dark and yellow are both one pitch
    // wide.
    for (double d = -span; d < span; d += pitch * 2) {
        cairo_move_to(cr, x0 + d, y0);
        cairo_line_to(cr, x0 + d + pitch, y0);
        cairo_line_to(cr, x0 + d + pitch + (y1 - y0), y1);
        cairo_line_to(cr, x0 + d + (y1 - y0), y1);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void ArmourPlate(cairo_t* cr, double x, double y, double w, double h, double chamfer, Rgb base,
                 double step, double inset) {
    ChamferRect(cr, x, y, w, h, chamfer);
    FillLit(cr, base, x, y, x + w, y + h, 1.0);
    // A light top-left bevel line.
    cairo_move_to(cr, x + 1, y + h - chamfer);
    cairo_line_to(cr, x + 1, y + chamfer);
    cairo_line_to(cr, x + chamfer, y + 1);
    cairo_line_to(cr, x + w - chamfer, y + 1);
    SetRgb(cr, Lighten(base, 0.45), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (step <= 0) return;
    // Rivets line the top and bottom edges only, starting clear of the chamfers. With x 0, w 40,
    // inset 3, chamfer 4 and step 10 they sit at 5, 15, 25 and 35; if the step doesn't divide
    // evenly, the leftover space falls on the right.
    for (double t = x + inset + chamfer * 0.5; t <= x + w - inset - chamfer * 0.5; t += step) {
        Rivet(cr, t, y + inset, 0.9, base);
        Rivet(cr, t, y + h - inset, 0.9, base);
    }
}

void Foliage(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb leaf, uint32_t seed) {
    int x0 = int(cx - rx - 2), y0 = int(cy - ry - 2);
    PaintPixels(cr, x0, y0, int(2 * rx + 4), int(2 * ry + 4), [&](double px, double py) {
        double u = (px - cx) / rx, v = (py - cy) / ry;
        double r = std::hypot(u, v);
        double n = Fbm(px * 0.09, py * 0.09, seed, 3);
        // The noise pushes the rim in or out so the outline is ragged: n 0.7 ends the foliage at r
        // = 0.93, n 0.3 at r = 1.07.
        double edge = r + (n - 0.5) * 0.35;
        if (edge > 1) return Rgba{};
        // Leaf clusters: bright bumps lit from the top-left, dark gaps between.
        double bump = Fbm(px * 0.28, py * 0.28, seed + 7, 2);
        // u + v falls toward the top-left, so that side is brighter. With bump 0.5, the centre
        // gets about 0.5, u = v = -0.7 gets 0.81 and u = v = 0.7 gets 0.18.
        double lit = Clamp01(0.55 - 0.35 * (u + v) / 1.4) * (0.55 + 0.7 * bump);
        double shade = 1 - 0.45 * SmoothStep(0.6, 1.0, r);
        Rgb c = Mix(Darken(leaf, 0.55), Lighten(leaf, 0.25), Clamp01(lit)) ;
        c = Mix({0, 0, 0}, c, shade);
        return Rgba{c.r, c.g, c.b, SmoothStep(1.0, 0.92, edge)};
    });
}

// cell must be 0 to 7, since the later cells index four-entry tables. For the shell cells the
// translation and scale stay on the context at return, so the caller must not go on drawing with
// the old coordinates.
void DrawLobbedGrenade(cairo_t* cr, int cell, double scale, Rgb body, Rgb band, uint32_t seed) {
    if (cell < 4) {
        BlastLook b;
        // k runs from 0 to 1 over the four puff cells: the cloud grows from radius 14 to 32 before
        // scaling, cools, thins to 0.6 opacity and drifts 6 pixels to the right.
        double k = cell / 3.0;
        b.radius = (14 + 18 * k) * scale;
        b.heat = 0.9 - 0.9 * k;
        b.smoke = 1;
        b.smokeLight = 0.35;
        b.hollow = 0.6 * k;
        b.opacity = 1 - 0.4 * k;
        b.grain = 0.7;
        b.seed = seed + cell;
        PaintBlast(cr, 96, 96, 48 + 6 * k, 48, b, false);
        return;
    }
    static const double size[4] = {1.2, 1.3, 1.1, 0.9};
    static const double height[4] = {12, 16, 10, 4};
    double s = size[cell - 4] * scale, hgt = height[cell - 4] * scale;
    cairo_translate(cr, 48, 48);
    cairo_save(cr);
    // The light comes from the top-left, so a higher shell throws its shadow further right and
    // down: 16 pixels each way in cell 5 at scale 1, only 4 in cell 7. It is drawn first so the
    // shell covers it.
    cairo_translate(cr, hgt, hgt);
    cairo_scale(cr, s * 1.3, s);
    cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, {0, 0, 0}, 0.35);
    cairo_fill(cr);
    cairo_scale(cr, s * 1.4, s * 1.4);
    for (double y : {-1.0, 1.0}) {
        // One tail fin per side, mirrored by y; the body painted next hides their front tips.
        Poly(cr, {{-4, 2.5 * y}, {-11, 6.5 * y}, {-11, 1.5 * y}});
        FillLit(cr, col::kDarkSteel, -11, -7, -4, 7, 0.6);
    }
    cairo_save(cr);
    cairo_scale(cr, 1.35, 1);
    cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, body, -8, -6, 8, 6, 0.9);
    cairo_rectangle(cr, 1, -6, 2, 12);
    SetRgb(cr, band);
    cairo_fill(cr);
    Glow(cr, -11, 0, 5, {1.0, 0.6, 0.25}, 0.9);
}

}  // namespace enemy
