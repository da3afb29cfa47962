// Small enemy parts that hang on several kinds of host: track units, fans, the missile
// tank's rocket pod, the drone rails and the homing drone they launch.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

// Track units, one row per size (narrow, medium, wide, a bogie of three wheels); the four
// cells of a row roll the links on by a quarter of their pitch each.
void DrawTrackUnit(cairo_t* cr, int cell) {
    int size = cell / 4, step = cell % 4;
    cairo_translate(cr, 48, 16);
    static const double half[4] = {24, 31, 40, 30};
    static const double width[4] = {4.5, 5.5, 7, 5};
    double L = half[size], w = width[size];
    if (size == 3) {
        cairo_rectangle(cr, -L, -2, 2 * L, 4);
        FillLit(cr, col::kDarkSteel, -L, -2, L, 2, 0.7);
        for (int i = 0; i < 3; ++i) {
            double x = -L + 8 + i * (L - 8);
            Wheel(cr, x, 0, 14, 2 * w);
            // Hub turning with the step.
            double a = step * M_PI / 8;
            cairo_move_to(cr, x + 4 * std::cos(a), 0);
            cairo_line_to(cr, x - 4 * std::cos(a), 0);
            SetRgb(cr, col::kGrey);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        return;
    }
    Track(cr, -L, L, 0, w, step * std::max(3.0, w * 0.8) / 4);
}

// A fan blade set seen from above; the two cells turn opposite ways.
void DrawFan(cairo_t* cr, int cell) {
    cairo_translate(cr, 8, 8);
    double dir = cell ? -1 : 1;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * M_PI / 3);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 3, -2.5 * dir, 6, -2.2 * dir, 7.3, 0.4 * dir);
        cairo_curve_to(cr, 5, 1.8 * dir, 2, 1.6 * dir, 0, 0);
        FillLit(cr, col::kGrey, -7, -7, 7, 7, 0.5);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 2, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -2, -2, 2, 2, 0.4);
}

// The missile tank's pod: four tubes that fire in turn; the lit tube steps each cell.
void DrawRocketPod(cairo_t* cr, int cell) {
    cairo_translate(cr, 16, 8);
    RoundedRect(cr, -13, -6.5, 27, 13, 2);
    FillLit(cr, col::kSandDark, -13, -6.5, 14, 6.5, 1.0);
    for (int i = 0; i < 4; ++i) {
        double y = -4.5 + i * 3;
        cairo_rectangle(cr, -10, y - 1.1, 24, 2.2);
        FillLit(cr, col::kGun, -10, y - 1.1, 14, y + 1.1, 0);
        if (i == cell) Glow(cr, 13, y, 4, {1.0, 0.7, 0.3}, 0.9);
    }
    cairo_rectangle(cr, -13, -6.5, 3, 13);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
}

// The homing drone: a finned dart with a seeker head, flame `flame` 0..1 behind it.
void DrawDrone(cairo_t* cr, double flame, bool blink) {
    if (flame > 0) {
        cairo_save(cr);
        cairo_translate(cr, -9, 0);
        cairo_scale(cr, 1 + flame * 0.6, 0.6 + flame * 0.3);
        Glow(cr, -3, 0, 6, {1.0, 0.55, 0.15}, 0.9);
        Glow(cr, -1, 0, 3, {1.0, 0.95, 0.7}, 1.0);
        cairo_restore(cr);
    }
    for (double s : {-1.0, 1.0}) {
        Poly(cr, {{-4, s * 2}, {-10, s * 7}, {-11, s * 2}});
        FillLit(cr, col::kDarkSteel, -11, -7, -4, 7, 0.5);
        Poly(cr, {{5, s * 2}, {1, s * 5}, {-1, s * 2}});
        FillLit(cr, col::kDarkSteel, -1, -5, 5, 5, 0.5);
    }
    RoundedRect(cr, -10, -2.6, 17, 5.2, 2.6);
    FillLit(cr, Rgb8(205, 200, 188), -10, -2.6, 7, 2.6, 0.7);
    cairo_move_to(cr, 6, -2.6);
    cairo_curve_to(cr, 9, -2.6, 11, -1, 11, 0);
    cairo_curve_to(cr, 11, 1, 9, 2.6, 6, 2.6);
    cairo_close_path(cr);
    FillLit(cr, col::kMarking, 6, -2.6, 11, 2.6, 0.6);
    if (blink) Glow(cr, 8.5, 0, 3, {1.0, 0.3, 0.2}, 0.9);
}

// The drone rail: a launch rail with a drone on it (cells 0..3 the seeker blinks), empty in
// cells 4..7.
void DrawDroneRail(cairo_t* cr, int cell) {
    cairo_translate(cr, 16, 16);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -13, s * 4 - 1, 26, 2);
        FillLit(cr, col::kGun, -13, s * 4 - 1, 13, s * 4 + 1, 0);
    }
    cairo_rectangle(cr, -14, -5.5, 4, 11);
    FillLit(cr, col::kDarkSteel, -14, -5.5, -10, 5.5, 0.6);
    if (cell < 4) DrawDrone(cr, 0, cell % 2 == 1);
    else {
        cairo_rectangle(cr, -9, -1, 20, 2);
        HazardStripes(cr, -9, -1, 11, 1, 2);
    }
}

}  // namespace

void AddPartSheets(SheetList& out) {
    out.push_back({"enemy/cata.bmp", 16, 4, 4, 96, 32, [](cairo_t* cr, int cell) {
                       DrawTrackUnit(cr, cell);
                   }});
    out.push_back({"enemy/propeller.bmp", 2, 2, 1, 16, 16, [](cairo_t* cr, int cell) {
                       DrawFan(cr, cell);
                   }});
    out.push_back({"enemy/teki8parts.bmp", 4, 2, 2, 32, 16, [](cairo_t* cr, int cell) {
                       DrawRocketPod(cr, cell);
                   }});
    out.push_back({"enemy/fly00.bmp", 8, 4, 2, 32, 32, [](cairo_t* cr, int cell) {
                       DrawDroneRail(cr, cell);
                   }});
    // The homing drone in flight: frames 0..3 its motor lights, 4..7 it burns and flickers.
    out.push_back({"bullet/homing.png", 8, 4, 2, 32, 32, [](cairo_t* cr, int cell) {
                       static const double flame[8] = {0.15, 0.35, 0.6, 0.8, 1.0, 0.8, 0.95, 0.7};
                       cairo_translate(cr, 17, 16);
                       DrawDrone(cr, flame[cell], cell % 2 == 0);
                   }});
}
