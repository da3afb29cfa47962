// The save and load screens: the slot board (background), the scroll arrows, the
// question box of the save prompt and the museum's detail window. The game draws the
// slot rows at y = 112 + 38 r: number at x 13, date at 72, difficulty and stage at 283,
// money from 387 and score from 511, each 16 pixels high; the row frame covers
// (16, y - 9) .. (624, y + 25).
#include <cmath>

#include "pictures/paint.h"
#include "pictures/ui_sheets.h"

namespace {

const Rgb kBoard = Rgb8(46, 56, 52);
const Rgb kWell = Rgb8(16, 22, 20);

void Caption(cairo_t* cr, const char* text, double x, double baseline, double size = 12) {
    SelectFont(cr, size, true);
    OutlineText(cr, text, x, baseline, pal::kSand, pal::kInk, 2);
}

void Backdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 480);
    FillVertical(cr, 0, 480, Rgb8(44, 54, 58), Rgb8(18, 22, 26));
    cairo_new_path(cr);
    for (int x = 0; x <= 640; x += 32) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, 480);
    }
    for (int y = 0; y <= 480; y += 32) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 640, y + 0.5);
    }
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kWhite, 0.035);
    cairo_stroke(cr);
}

// Title band; the up arrow sits at the top centre (304, 54).
void TitleBand(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 8, 640, 36);
    FillVertical(cr, 8, 44, Rgb8(30, 36, 34), Rgb8(14, 18, 16), 0.9);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 8, 640, 2);
    cairo_rectangle(cr, 0, 42, 640, 2);
    SetRgb(cr, pal::kAmber, 0.8);
    cairo_fill(cr);
    // The screen writes what it does on the band: LOAD GAME or SAVE GAME at the left,
    // whether a save went through at the right.
}

void RightAligned(cairo_t* cr, const char* text, double right, double baseline) {
    SelectFont(cr, 12, true);
    OutlineText(cr, text, right - TextWidth(cr, text), baseline, pal::kSand, pal::kInk, 2);
}

void SlotBoard(cairo_t* cr) {
    BevelPanel(cr, 6, 88, 628, 312, 8, kBoard);
    // Column heads, above the first row (y 112).
    Caption(cr, "NO.", 14, 100);
    Caption(cr, "SAVED ON", 74, 100);
    Caption(cr, "MODE-STAGE", 283, 100);
    RightAligned(cr, "MONEY", 475, 100);
    RightAligned(cr, "SCORE", 610, 100);
    for (int r = 0; r < 8; ++r) {
        const double y = 112 + 38 * r;
        SunkenWell(cr, 16, y - 8, 608, 32, r % 2 ? Rgb8(20, 26, 24) : kWell);
        // A number plate at the left and thin separators between the columns.
        cairo_new_path(cr);
        RoundedRect(cr, 18, y - 5, 34, 26, 3);
        SetRgb(cr, pal::kOlive, 0.35);
        cairo_fill(cr);
        cairo_new_path(cr);
        for (double x : {270.0, 388.0, 488.0}) {
            cairo_move_to(cr, x + 0.5, y - 4);
            cairo_line_to(cr, x + 0.5, y + 20);
        }
        cairo_set_line_width(cr, 1);
        SetRgb(cr, pal::kPanelEdge, 0.25);
        cairo_stroke(cr);
    }
}

// The cancel button (pointer area 530..620, 412..459) and a hint on the left.
void Footer(cairo_t* cr) {
    BevelPanel(cr, 532, 414, 86, 44, 7, Rgb8(110, 46, 40));
    SelectFont(cr, 15, true);
    OutlineText(cr, "CANCEL", 575, 442, pal::kWhite, pal::kInk, 2, true);
    SelectFont(cr, 11, true);
    OutlineText(cr, "SHOT  CHOOSE", 20, 428, pal::kSand, pal::kInk, 1.5);
    OutlineText(cr, "WEAPON CHANGE  BACK", 20, 446, pal::kSand, pal::kInk, 1.5);
    OutlineText(cr, "ARROWS  SCROLL", 20, 464, pal::kSand, pal::kInk, 1.5);
}

void DrawSaveLoadBackground(cairo_t* cr) {
    Backdrop(cr);
    TitleBand(cr);
    SlotBoard(cr);
    Footer(cr);
}

// A scroll arrow in a round button, pointing up or down; the hovered cell glows amber.
void DrawArrow(cairo_t* cr, bool up, bool hovered) {
    cairo_new_path(cr);
    cairo_arc(cr, 16, 16, 14.5, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(12, 11, 2, 16, 16, 15);
    const Rgb body = hovered ? Rgb8(120, 84, 20) : Rgb8(52, 62, 56);
    const Rgb light = Lighten(body, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, body.r, body.g, body.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, hovered ? pal::kAmber : pal::kPanelEdge);
    cairo_stroke(cr);
    cairo_new_path(cr);
    const double d = up ? -1 : 1;
    cairo_move_to(cr, 16, 16 + d * 8);
    cairo_line_to(cr, 7, 16 - d * 5);
    cairo_line_to(cr, 25, 16 - d * 5);
    cairo_close_path(cr);
    SetRgb(cr, hovered ? Rgb8(255, 236, 150) : pal::kSand);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
}

// The save prompt's question box, 320 x 116 at (160, 200): the question at (50, 19),
// YES at (80, 55) and NO at (80, 79), in the large bitmap font.
void DrawQuestionBox(cairo_t* cr) {
    SoftShadowRect(cr, 4, 4, 312, 108, 8, 4, 0.45);
    BevelPanel(cr, 2, 2, 314, 110, 10, Rgb8(40, 50, 46));
    cairo_new_path(cr);
    cairo_rectangle(cr, 12, 14, 294, 30);
    FillVertical(cr, 14, 44, Rgb8(24, 30, 28), Rgb8(14, 18, 16), 0.95);
    cairo_new_path(cr);
    cairo_rectangle(cr, 12, 44, 294, 2);
    SetRgb(cr, pal::kAmber, 0.85);
    cairo_fill(cr);
    // A record card icon left of the question.
    cairo_new_path(cr);
    RoundedRect(cr, 20, 18, 22, 22, 2);
    SetRgb(cr, pal::kSand);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 24, 19, 14, 8);
    SetRgb(cr, pal::kSteelDark);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 24, 31, 14, 2);
    cairo_rectangle(cr, 24, 35, 10, 2);
    SetRgb(cr, pal::kOliveDark);
    cairo_fill(cr);
    // Wells behind the two answers.
    SunkenWell(cr, 70, 53, 120, 24, Rgb8(20, 26, 24));
    SunkenWell(cr, 70, 77, 120, 24, Rgb8(20, 26, 24));
}

// The museum's detail window, 440 x 280 centred on the screen: a field-manual page with
// black text from (28, 28) in rows 30 pixels apart, and an inset around the vehicle the
// game draws at (375, 67).
void DrawDetailWindow(cairo_t* cr) {
    SoftShadowRect(cr, 6, 6, 430, 270, 8, 5, 0.45);
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, 432, 272, 8);
    FillVertical(cr, 2, 274, pal::kPaper, Rgb8(226, 218, 196));
    cairo_set_line_width(cr, 3);
    SetRgb(cr, pal::kOliveDark);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 9, 9, 418, 258, 5);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kOlive, 0.6);
    cairo_stroke(cr);
    // Ruled lines under the text rows.
    cairo_new_path(cr);
    for (int k = 0; k < 8; ++k) {
        const double y = 28 + 30 * k + 24.5;
        cairo_move_to(cr, 24, y);
        cairo_line_to(cr, k < 3 ? 322 : 414, y);
    }
    SetRgb(cr, pal::kKhaki, 0.45);
    cairo_stroke(cr);
    // The inset: a small square of map paper with corner marks.
    cairo_new_path(cr);
    cairo_rectangle(cr, 333, 22, 84, 90);
    SetRgb(cr, Rgb8(200, 208, 176));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, pal::kOliveDark);
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (int x = 345; x < 417; x += 12) {
        cairo_move_to(cr, x + 0.5, 23);
        cairo_line_to(cr, x + 0.5, 111);
    }
    for (int y = 34; y < 112; y += 12) {
        cairo_move_to(cr, 334, y + 0.5);
        cairo_line_to(cr, 416, y + 0.5);
    }
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kOlive, 0.25);
    cairo_stroke(cr);
    SelectFont(cr, 9, true);
    OutlineText(cr, "FIELD MANUAL", 375, 124, pal::kOliveDark, pal::kInk, 0, true);
}

}  // namespace

void AddSaveScreenSheets(SheetList& out) {
    out.push_back(MakeSheet("save_load_bg.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawSaveLoadBackground(cr); }));
    out.push_back(MakeSheet("selectU.bmp", 2, 2, 1, 32, 32,
                            [](cairo_t* cr, int cell) { DrawArrow(cr, true, cell == 1); }));
    out.push_back(MakeSheet("selectD.bmp", 2, 2, 1, 32, 32,
                            [](cairo_t* cr, int cell) { DrawArrow(cr, false, cell == 1); }));
    out.push_back(MakeSheet("dialog_sav.png", 1, 1, 1, 320, 116,
                            [](cairo_t* cr, int) { DrawQuestionBox(cr); }));
    out.push_back(MakeSheet("dialog.png", 1, 1, 1, 440, 280,
                            [](cairo_t* cr, int) { DrawDetailWindow(cr); }));
}
