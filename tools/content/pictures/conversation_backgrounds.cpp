// The four conversation backgrounds, 640 x 480: the quarry depot at dawn (1), the lift
// field at dusk after the battle (9), the enemy airfield at night (17) and the road
// north under a strange sky (25).
#include <cmath>

#include "pictures/paint.h"
#include "pictures/story_sheets.h"

namespace {

// The drawing functions fill to these bounds, so they must match the 640 x 480 passed to MakeSheet
// below.
constexpr double kW = 640, kH = 480;

// Expects an empty path, since cairo_rectangle adds to whatever is there. The fill runs 2 pixels
// past the horizon in the last colour, so no gap shows where the ground begins.
void Sky(cairo_t* cr, double horizon, Rgb top, Rgb mid, Rgb low) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, low.r, low.g, low.b);
    cairo_rectangle(cr, 0, 0, kW, horizon + 2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this releases only the local one; leaving it out
    // would leak a pattern per call.
    cairo_pattern_destroy(p);
}

// A ridge line from sine waves (fixed, so every build draws the same hills), filled
// down to the bottom.
void Ridge(cairo_t* cr, double base, double height, double seed, Rgb colour, double alpha = 1) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kH);
    for (double x = 0; x <= kW; x += 4) {
        // The three waves add at most 0.45 either way to 0.55, so the crest stays between 0.1 and
        // 1.0 of height above base. With base 285 and height 70 that is y from 215 to 278. The
        // seed only shifts the phases.
        double y = base - height * (0.55 + 0.25 * std::sin(x * 0.011 + seed) +
                                    0.14 * std::sin(x * 0.029 + seed * 2.3) +
                                    0.06 * std::sin(x * 0.071 + seed * 4.1));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    SetRgb(cr, colour, alpha);
    cairo_fill(cr);
}

// The colour fades to nothing exactly at radius r, so the circle has no visible rim. Like Sky, it
// needs an empty path, or the arc would be joined to the leftover point.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    SetRgb(cr, c, alpha);
    cairo_fill(cr);
}

// Quarry terraces: stepped rock walls on one side of the picture.
void Terraces(cairo_t* cr, bool left, Rgb rock) {
    // Each step is narrower and starts lower than the one before, and is painted over it: the
    // first is 210 wide from y 120, the last 74 wide from y 328. All reach the bottom edge, so
    // only the upper part of each earlier step stays visible beside and above the next.
    for (int i = 0; i < 5; ++i) {
        double w = 210 - 34 * i, top = 120 + 52 * i;
        double x = left ? 0 : kW - w;
        cairo_new_path(cr);
        cairo_rectangle(cr, x, top, w, kH - top);
        FillVertical(cr, top, top + 60, Lighten(rock, 0.12 - 0.02 * i), Darken(rock, 0.2 + 0.05 * i));
        cairo_new_path(cr);
        cairo_move_to(cr, x, top + 1);
        // One pixel down, the 2 pixel wide line covers top to top + 2 and stays inside the step.
        cairo_line_to(cr, x + w, top + 1);
        cairo_set_line_width(cr, 2);
        SetRgb(cr, Lighten(rock, 0.35));
        cairo_stroke(cr);
    }
}

// Painted from back to front, as in the other scenes: each later shape covers the earlier ones, so
// the order of calls is the depth order.
void DrawDepotAtDawn(cairo_t* cr) {
    Sky(cr, 300, Rgb8(40, 52, 96), Rgb8(150, 110, 130), Rgb8(250, 176, 96));
    Glow(cr, 330, 300, 170, Rgb8(255, 210, 130), 0.8);
    Ridge(cr, 285, 70, 1.0, Rgb8(106, 96, 120));
    Ridge(cr, 310, 50, 3.0, Rgb8(78, 76, 88));
    Rect(cr, 0, 300, kW, 180, Rgb8(92, 86, 74));
    Terraces(cr, true, Rgb8(128, 116, 96));
    Terraces(cr, false, Rgb8(120, 108, 92));
    // The depot hangar, its doors open on a warm workshop light.
    const double hx = 220, hy = 200, hw = 200, hh = 120;
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 10, hy + 20);
    cairo_curve_to(cr, hx + 40, hy - 30, hx + hw - 40, hy - 30, hx + hw + 10, hy + 20);
    cairo_line_to(cr, hx + hw + 10, hy + hh);
    cairo_line_to(cr, hx - 10, hy + hh);
    cairo_close_path(cr);
    FillVertical(cr, hy - 10, hy + hh, Rgb8(120, 124, 110), Rgb8(64, 68, 60));
    cairo_set_line_width(cr, 2);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
    // The doorway spans x 270 to 370; the six slats below start 17 apart and end at 358, inside
    // it.
    Rect(cr, hx + 50, hy + 40, hw - 100, hh - 40, Rgb8(255, 200, 110));
    Glow(cr, hx + hw / 2, hy + hh, 120, Rgb8(255, 190, 90), 0.5);
    for (int i = 0; i < 6; ++i) Rect(cr, hx + 50 + 17 * i, hy + 40, 3, hh - 40, Rgb8(120, 80, 40), 0.6);
    // Work lamps on poles.
    for (double lx : {150.0, 490.0}) {
        Rect(cr, lx - 2, 180, 4, 140, pal::kGunmetal);
        Glow(cr, lx, 178, 40, Rgb8(255, 240, 190), 0.9);
    }
    // The flooded quarry floor catches the sky.
    cairo_new_path(cr);
    // The scale turns a unit circle into an ellipse from x 60 to 580 and y 380 to 460. Restoring
    // before the fill keeps the path but returns to picture units, which the gradient's 380 and
    // 460 need.
    cairo_save(cr);
    cairo_translate(cr, 320, 420);
    cairo_scale(cr, 260, 40);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillVertical(cr, 380, 460, Rgb8(230, 170, 120), Rgb8(60, 70, 100), 0.8);
    // FillVertical leaves its path in place, as the outlines stroked after it elsewhere rely on,
    // so it is cleared here before anything else draws.
    cairo_new_path(cr);
}

void DrawLiftFieldAtDusk(cairo_t* cr) {
    Sky(cr, 290, Rgb8(60, 40, 90), Rgb8(190, 90, 90), Rgb8(250, 150, 70));
    Glow(cr, 480, 280, 120, Rgb8(255, 200, 120), 0.9);
    Ridge(cr, 270, 90, 2.0, Rgb8(90, 60, 90));
    Ridge(cr, 300, 40, 5.0, Rgb8(60, 46, 60));
    Rect(cr, 0, 296, kW, 184, Rgb8(70, 60, 54));
    // Smoke from the battleship's wreck drifts across the sky.
    for (int i = 0; i < 9; ++i)
        Glow(cr, 120 + 22 * i, 250 - 24 * i, 40 + 8 * i, Rgb8(40, 34, 40), 0.55);
    // The open lift: a square shaft with a glow far below.
    cairo_new_path(cr);
    // The far edge is 240 wide and the near edge 360, which gives the square shaft its
    // perspective.
    cairo_move_to(cr, 200, 330);
    cairo_line_to(cr, 440, 330);
    cairo_line_to(cr, 500, 420);
    cairo_line_to(cr, 140, 420);
    cairo_close_path(cr);
    FillVertical(cr, 330, 420, Rgb8(20, 18, 22), Rgb8(50, 30, 24));
    cairo_set_line_width(cr, 3);
    SetRgb(cr, Rgb8(150, 140, 120));
    cairo_stroke(cr);
    Glow(cr, 320, 400, 110, Rgb8(255, 110, 40), 0.5);
    // Hazard stripes around its rim.
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        // Stripes start every 30 pixels from 150 to 480 and are 14 wide, so the last ends at 494,
        // within the shaft's near edge of 140 to 500. They come after the glow and are not tinted
        // by it.
        double x = 150 + 30 * i;
        cairo_move_to(cr, x, 424);
        cairo_line_to(cr, x + 14, 424);
        cairo_line_to(cr, x + 8, 434);
        cairo_line_to(cr, x - 6, 434);
        cairo_close_path(cr);
        SetRgb(cr, i % 2 ? pal::kAmber : pal::kInk);
        cairo_fill(cr);
    }
    // Wreckage: a broken hull plate and a bent gun barrel.
    cairo_new_path(cr);
    cairo_move_to(cr, 520, 330);
    cairo_line_to(cr, 640, 300);
    cairo_line_to(cr, 640, 380);
    cairo_line_to(cr, 560, 390);
    cairo_close_path(cr);
    FillVertical(cr, 300, 390, Rgb8(90, 84, 80), Rgb8(40, 36, 34));
    cairo_new_path(cr);
    cairo_move_to(cr, 540, 340);
    cairo_line_to(cr, 600, 250);
    cairo_set_line_width(cr, 12);
    SetRgb(cr, Rgb8(50, 48, 46));
    cairo_stroke(cr);
}

void DrawAirfieldAtNight(cairo_t* cr) {
    Sky(cr, 300, Rgb8(6, 10, 30), Rgb8(20, 30, 64), Rgb8(46, 60, 96));
    // Stars, placed by a fixed little generator so every build draws the same sky.
    unsigned seed = 17;
    // Unsigned wrap-around is part of the generator. Changing the seed, a constant or the number
    // of draws per star moves the stars. Their y stops at 259, just above the highest point the
    // ridge below can reach, 300 - 40 = 260.
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1103515245u + 12345u;
        double x = (seed >> 8) % 640, y = ((seed >> 4) % 260);
        Rect(cr, x, y, 1.5, 1.5, pal::kWhite, 0.4 + 0.5 * ((seed >> 20) % 2));
    }
    // Searchlights sweep the clouds.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The outer beams lean 90 pixels away from the middle one, which stands upright at x 320.
        // Each widens from 8 pixels at the ground to 80 at the top.
        double bx = 120 + 200 * i, tilt = (i - 1) * 90.0;
        cairo_move_to(cr, bx - 4, 300);
        cairo_line_to(cr, bx + tilt - 40, 0);
        cairo_line_to(cr, bx + tilt + 40, 0);
        cairo_line_to(cr, bx + 4, 300);
        cairo_close_path(cr);
        FillVertical(cr, 0, 300, Rgb8(200, 220, 255), Rgb8(255, 255, 255), 0.12);
        // Drops the path FillVertical left behind.
        cairo_new_path(cr);
    }
    Ridge(cr, 300, 40, 4.0, Rgb8(24, 28, 40));
    Rect(cr, 0, 300, kW, 180, Rgb8(34, 38, 44));
    // Launch domes on the horizon, lit from inside.
    for (int i = 0; i < 4; ++i) {
        double dx = 70 + 165 * i, r = 36 + 8 * (i % 2);
        cairo_new_path(cr);
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, and
        // closing the path draws the flat base at y 304.
        cairo_arc(cr, dx, 304, r, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        FillVertical(cr, 304 - r, 304, Rgb8(110, 116, 130), Rgb8(40, 44, 54));
        cairo_set_line_width(cr, 1.5);
        SetRgb(cr, pal::kInk);
        cairo_stroke(cr);
        Rect(cr, dx - 3, 304 - r, 6, r, Rgb8(255, 80, 60), 0.6);
    }
    // The runway and its lights running toward the horizon.
    cairo_new_path(cr);
    cairo_move_to(cr, 290, 306);
    cairo_line_to(cr, 350, 306);
    cairo_line_to(cr, 560, 480);
    cairo_line_to(cr, 80, 480);
    cairo_close_path(cr);
    SetRgb(cr, Rgb8(52, 54, 58));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        // Squaring t crowds the lights toward the horizon. The same t * t drives x, which keeps
        // them on the runway's edges: t 0 gives y 306 and x 290 or 350, t 0.5 gives y 349.5 and x
        // 237.5 or 402.5, and t 1 gives the near corners at 80 and 560.
        double t = i / 8.0, y = 306 + 174 * t * t;
        for (int s = -1; s <= 1; s += 2) {
            double x = 320 + s * (30 + 210 * t * t);
            Glow(cr, x, y, 3 + 8 * t, Rgb8(255, 200, 80), 0.9);
        }
    }
}

void DrawNorthRoad(cairo_t* cr) {
    Sky(cr, 290, Rgb8(36, 48, 60), Rgb8(110, 130, 130), Rgb8(200, 206, 196));
    // Bands of strange light over the north.
    for (int b = 0; b < 3; ++b) {
        cairo_new_path(cr);
        for (double x = 0; x <= kW; x += 8) {
            // The bands centre on y 70, 110 and 150 and swing 24 pixels either way; b * 1.7 shifts
            // the phase so they do not run parallel.
            double y = 70 + 40 * b + 24 * std::sin(x * 0.013 + b * 1.7);
            // x starts at exactly 0, so the comparison opens the path once; steps of 8 then land
            // exactly on 640 and the band reaches the right edge.
            if (x == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 26 - 6 * b);
        Rgb c = b == 1 ? Rgb8(150, 110, 220) : Rgb8(100, 230, 170);
        SetRgb(cr, c, 0.22);
        cairo_stroke(cr);
    }
    Ridge(cr, 270, 80, 6.0, Rgb8(150, 160, 166));
    Ridge(cr, 296, 40, 8.0, Rgb8(120, 130, 136));
    Rect(cr, 0, 296, kW, 184, Rgb8(224, 228, 230));
    // The road runs straight north into the fog.
    cairo_new_path(cr);
    cairo_move_to(cr, 310, 298);
    cairo_line_to(cr, 330, 298);
    cairo_line_to(cr, 470, 480);
    cairo_line_to(cr, 170, 480);
    cairo_close_path(cr);
    FillVertical(cr, 298, 480, Rgb8(150, 150, 150), Rgb8(90, 88, 86));
    for (int i = 0; i < 7; ++i) {
        double t = (i + 0.5) / 7, y = 298 + 182 * t;
        // Half the width is taken off x, which keeps every dash centred on 320 as it grows toward
        // the viewer. The last one starts at y 467, is 19 high and runs off the bottom edge.
        Rect(cr, 320 - 1 - 3 * t, y, 2 + 6 * t, 6 + 14 * t, pal::kWhite, 0.8);
    }
    // Bare trees along the way.
    for (int i = 0; i < 8; ++i) {
        // Integer division makes pairs, one tree on each side at the same t: 0 and 1 get 0.2, 6
        // and 7 get 0.8. The far left tree stands at x 208 and is 54 high, the nearest at x 52 and
        // 126 high, and nearer pairs are drawn later.
        double side = i % 2 ? 1 : -1, t = (i / 2 + 1) / 5.0;
        double x = 320 + side * (60 + 260 * t), base = 298 + 160 * t, h = 30 + 120 * t;
        cairo_new_path(cr);
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, base - h);
        cairo_move_to(cr, x, base - h * 0.6);
        cairo_line_to(cr, x - 18 * t - 4, base - h * 0.85);
        cairo_move_to(cr, x, base - h * 0.45);
        cairo_line_to(cr, x + 20 * t + 4, base - h * 0.75);
        cairo_set_line_width(cr, 1 + 4 * t);
        SetRgb(cr, Rgb8(60, 56, 54));
        cairo_stroke(cr);
    }
    // A fog bank where the road vanishes.
    cairo_pattern_t* fog = cairo_pattern_create_linear(0, 250, 0, 340);
    cairo_pattern_add_color_stop_rgba(fog, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(fog, 0.5, 0.92, 0.94, 0.95, 0.75);
    cairo_pattern_add_color_stop_rgba(fog, 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 0, 250, kW, 90);
    cairo_set_source(cr, fog);
    cairo_fill(cr);
    cairo_pattern_destroy(fog);
}

}  // namespace

// Appends to the list without clearing it. The lambdas capture nothing, so they do not depend on
// anything local to this function, and they ignore the index because each sheet draws a single
// picture.
void AddConversationBackgrounds(SheetList& out) {
    out.push_back(MakeSheet("kaiwa/demoback01c.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawDepotAtDawn(cr); }));
    out.push_back(MakeSheet("kaiwa/demoback09c.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawLiftFieldAtDusk(cr); }));
    out.push_back(MakeSheet("kaiwa/demoback17c.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawAirfieldAtNight(cr); }));
    out.push_back(MakeSheet("kaiwa/demoback25a.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawNorthRoad(cr); }));
}
