// The stage result backdrop, 640 x 480: a debriefing board whose wells and labels sit
// under the numbers, gauges, faces and plates the result screen draws over it.
#include <cmath>

#include "pictures/paint.h"
#include "pictures/ui_sheets.h"

namespace {

const Rgb kBoard = Rgb8(52, 62, 48);
const Rgb kWell = Rgb8(18, 24, 20);

void Caption(cairo_t* cr, const char* text, double x, double baseline, bool right, double size = 13) {
    SelectFont(cr, size, true);
    if (right) x -= TextWidth(cr, text);
    OutlineText(cr, text, x, baseline, pal::kSand, pal::kInk, 2);
}

void Backdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 480);
    FillVertical(cr, 0, 480, Rgb8(58, 70, 54), Rgb8(26, 32, 26));
    cairo_new_path(cr);
    // A faint map grid.
    for (int x = 0; x <= 640; x += 32) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, 480);
    }
    for (int y = 0; y <= 480; y += 32) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 640, y + 0.5);
    }
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kWhite, 0.04);
    cairo_stroke(cr);
    // Contour lines of a hill, for the briefing-map feel.
    for (int k = 1; k <= 6; ++k) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 520, 400);
        cairo_scale(cr, 1.0 + k * 0.35, 0.7 + k * 0.22);
        cairo_arc(cr, 0, 0, 26 * k, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1.2);
        SetRgb(cr, Rgb8(150, 170, 120), 0.08);
        cairo_stroke(cr);
    }
}

void Title(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 10, 640, 38);
    FillVertical(cr, 10, 48, Rgb8(30, 36, 30), Rgb8(16, 20, 16), 0.85);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 10, 640, 2);
    cairo_rectangle(cr, 0, 46, 640, 2);
    SetRgb(cr, pal::kAmber, 0.8);
    cairo_fill(cr);
    SelectFont(cr, 26, true);
    OutlineText(cr, "STAGE RESULT", 320, 39, Rgb8(255, 236, 190), pal::kInk, 2.5, true);
}

void TankEmblem(cairo_t* cr, double cx, double cy) {
    // A top-down tank silhouette under the insignia text.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_new_path(cr);
    RoundedRect(cr, -30, -40, 16, 80, 4);
    RoundedRect(cr, 14, -40, 16, 80, 4);
    SetRgb(cr, Rgb8(20, 26, 20), 0.55);
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, -18, -34, 36, 68, 6);
    SetRgb(cr, Rgb8(120, 140, 100), 0.35);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 4, 14, 0, 2 * M_PI);
    cairo_rectangle(cr, -3, -56, 6, 50);
    SetRgb(cr, Rgb8(150, 170, 120), 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawResult(cairo_t* cr) {
    Backdrop(cr);
    Title(cr);

    // Time, kills and damage (numbers at x 240, rows 69, 104, 139).
    BevelPanel(cr, 20, 58, 346, 112, 8, kBoard);
    const char* rows[3] = {"CLEAR TIME", "DESTROYED", "DAMAGE"};
    for (int i = 0; i < 3; ++i) {
        double y = 69 + 35 * i;
        SunkenWell(cr, 234, y - 4, 122, 28, kWell);
        Caption(cr, rows[i], 222, y + 16, true);
    }
    // Rating (at 488, 122).
    BevelPanel(cr, 470, 58, 150, 112, 8, kBoard);
    Caption(cr, "RATING", 545 - 26, 90, false);
    SunkenWell(cr, 482, 114, 126, 30, kWell);
    // Bonus line (at 168, 209).
    BevelPanel(cr, 20, 186, 600, 52, 8, kBoard);
    Caption(cr, "BONUS", 150, 225, true);
    SunkenWell(cr, 162, 202, 448, 30, kWell);

    // Crew board: plates at (123, y - 27), faces at (37, y - 16), gauges at (224, y) for
    // y = 284, 334, 384; fuel gauge at (224, 434).
    BevelPanel(cr, 20, 248, 306, 214, 8, kBoard);
    for (int i = 0; i < 3; ++i) {
        double y = 284 + 50 * i;
        cairo_new_path(cr);
        RoundedRect(cr, 30, y - 20, 286, 44, 5);
        SetRgb(cr, pal::kInk, 0.22);
        cairo_fill(cr);
        SunkenWell(cr, 222, y - 2, 88, 14, kWell);
        SelectFont(cr, 9, true);
        OutlineText(cr, "HP", 224, y - 6, pal::kSand, pal::kInk, 1.2);
    }
    SunkenWell(cr, 222, 432, 88, 14, kWell);
    Caption(cr, "FUEL", 214, 445, true);

    // Score and best score (at 424, 272 and 424, 318).
    BevelPanel(cr, 340, 248, 280, 106, 8, kBoard);
    // Captions end a little before their wells.
    Caption(cr, "SCORE", 413, 287, true);
    SunkenWell(cr, 420, 267, 190, 30, kWell);
    Caption(cr, "HI-SCORE", 413, 333, true, 12);
    SunkenWell(cr, 420, 313, 190, 30, kWell);

    TankEmblem(cr, 392, 414);
    SelectFont(cr, 22, true);
    OutlineText(cr, "TARKOVEN", 516, 420, Rgb8(200, 210, 170), pal::kInk, 2, true);
    SelectFont(cr, 9, true);
    OutlineText(cr, "ARMOURED RECON CORPS", 516, 436, pal::kSand, pal::kInk, 1.2, true);
}

}  // namespace

void AddResultSheet(SheetList& out) {
    out.push_back(MakeSheet("result.bmp", 1, 1, 1, 640, 480, [](cairo_t* cr, int) { DrawResult(cr); }));
}
