// Message windows over the play view, the caution icon and the save-list row frame.
// The game writes three lines of black text into the windows at 34 pixels from their
// left edge (27, 52 and 77 pixels down), so their bodies are light and reach down to
// the last line's descenders.
#include <cmath>

#include "pictures/paint.h"
#include "pictures/ui_sheets.h"

namespace {

constexpr double kWinW = 352, kWinH = 102;

// A speech balloon whose tail points left, toward the speaker's face.
void BalloonPath(cairo_t* cr) {
    const double x = 20, y = 2, w = kWinW - 24, h = kWinH - 4, r = 14;
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y);
    cairo_line_to(cr, x + w - r, y);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_line_to(cr, x + w, y + h - r);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_line_to(cr, x + r, y + h);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, x, y + 58);
    cairo_line_to(cr, 2, y + 46);  // the tail
    cairo_line_to(cr, x, y + 36);
    cairo_line_to(cr, x, y + r);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void DrawSpeechWindow(cairo_t* cr) {
    // Shadow, then the balloon lit from the top-left.
    cairo_save(cr);
    cairo_translate(cr, 3, 3);
    BalloonPath(cr);
    SetRgb(cr, Rgb{0, 0, 0}, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    BalloonPath(cr);
    FillVertical(cr, 2, kWinH - 2, pal::kWhite, Rgb8(226, 230, 220), 0.96);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, pal::kSteelDark);
    cairo_stroke(cr);
    // A thin olive line along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 36, 7.5);
    cairo_line_to(cr, kWinW - 18, 7.5);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kOlive, 0.5);
    cairo_stroke(cr);
}

// A warning window: a pale amber plate with hazard stripes down the left edge.
void DrawCautionWindow(cairo_t* cr) {
    const double x = 4, y = 2, w = kWinW - 10, h = kWinH - 4;
    SoftShadowRect(cr, x, y, w, h, 6, 4, 0.35);
    cairo_new_path(cr);
    ChamferRect(cr, x, y, w, h, 10);
    FillVertical(cr, y, y + h, Rgb8(255, 246, 214), Rgb8(238, 214, 160), 0.97);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Hazard stripes in the left margin (the text starts at x 34).
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, 20, h);
    SetRgb(cr, Rgb8(30, 30, 28));
    cairo_fill(cr);
    SetRgb(cr, Rgb8(236, 180, 30));
    for (double s = y - 20; s < y + h; s += 14) {
        cairo_move_to(cr, x, s + 20);
        cairo_line_to(cr, x + 20, s);
        cairo_line_to(cr, x + 20, s + 7);
        cairo_line_to(cr, x, s + 27);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    ChamferRect(cr, x, y, w, h, 10);
    cairo_set_line_width(cr, 2.5);
    SetRgb(cr, Rgb8(120, 70, 10));
    cairo_stroke(cr);
    // A fine amber line along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 28, y + 5.5);
    cairo_line_to(cr, x + w - 10, y + 5.5);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, Rgb8(200, 130, 30), 0.6);
    cairo_stroke(cr);
}

// The caution icon, 96 x 96, drawn left of the warning window.
void DrawCautionIcon(cairo_t* cr) {
    SoftShadowEllipse(cr, 50, 84, 38, 8, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 8);
    cairo_line_to(cr, 90, 82);
    cairo_line_to(cr, 6, 82);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 12);
    SetRgb(cr, pal::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    SetRgb(cr, Rgb8(40, 36, 30));
    cairo_stroke_preserve(cr);
    FillVertical(cr, 8, 82, Rgb8(255, 226, 80), Rgb8(236, 150, 20));
    cairo_new_path(cr);
    // Light edge on the upper left.
    cairo_move_to(cr, 44, 20);
    cairo_line_to(cr, 17, 70);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, pal::kWhite, 0.55);
    cairo_stroke(cr);
    // Exclamation mark.
    cairo_new_path(cr);
    cairo_move_to(cr, 43, 30);
    cairo_line_to(cr, 53, 30);
    cairo_line_to(cr, 51, 60);
    cairo_line_to(cr, 45, 60);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 48, 70, 5.5, 0, 2 * M_PI);
    SetRgb(cr, pal::kInk);
    cairo_fill(cr);
}

// The selected row of the save list, 608 x 34.
void DrawSaveRowFrame(cairo_t* cr) {
    RoundedRect(cr, 1, 1, 606, 32, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 608, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1.0, 0.75, 0.16, 0.38);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1.0, 0.75, 0.16, 0.16);
    cairo_pattern_add_color_stop_rgba(p, 1, 1.0, 0.75, 0.16, 0.06);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, pal::kAmber, 0.95);
    // No marks inside the ends: the slot number and the score's last digit sit there.
    cairo_stroke(cr);
}

}  // namespace

void AddMessageSheets(SheetList& out) {
    out.push_back(MakeSheet("cus_fukidasi_small.png", 1, 1, 1, int(kWinW), int(kWinH),
                            [](cairo_t* cr, int) { DrawSpeechWindow(cr); }));
    out.push_back(MakeSheet("window_caution.png", 1, 1, 1, int(kWinW), int(kWinH),
                            [](cairo_t* cr, int) { DrawCautionWindow(cr); }));
    out.push_back(MakeSheet("caution.png", 1, 1, 1, 96, 96, [](cairo_t* cr, int) { DrawCautionIcon(cr); }));
    out.push_back(MakeSheet("save_select.png", 1, 1, 1, 608, 34,
                            [](cairo_t* cr, int) { DrawSaveRowFrame(cr); }));
}
