// The stage panel on the right of the play view, the boss gauge, the pointers and
// markers over the play view, the reward digits and the customize cannon pictures.
#include <cmath>
#include <string>

#include "pictures/cannon_icons.h"
#include "pictures/paint.h"
#include "pictures/ui_sheets.h"

namespace {

void Label(cairo_t* cr, const char* text, double x, double baseline, double size = 8) {
    SelectFont(cr, size, true);
    OutlineText(cr, text, x, baseline, pal::kSand, pal::kInk, 1.2);
}

void RightLabel(cairo_t* cr, const char* text, double right, double baseline, double size = 8) {
    SelectFont(cr, size, true);
    OutlineText(cr, text, right - TextWidth(cr, text), baseline, pal::kSand, pal::kInk, 1.2);
}

void Rivet(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - 0.8, y - 0.8, 0.2, x, y, 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.8, 0.84, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.24, 0.22);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void HazardStripe(cairo_t* cr, double y, double h, double w) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, w, h);
    cairo_clip(cr);
    SetRgb(cr, Rgb8(30, 30, 28));
    cairo_paint(cr);
    SetRgb(cr, Rgb8(214, 170, 40));
    for (double x = -h; x < w + h; x += 12) {
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x + h, y);
        cairo_line_to(cr, x + h + 6, y);
        cairo_line_to(cr, x + 6, y + h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, y + 0.5, w, h - 1);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
}

// The panel, 160 x 480, drawn opaque at (480, 0). The wells and labels sit where the
// game writes its numbers and draws its gauges, faces and plates.
void DrawPanel(cairo_t* cr) {
    const double W = 160, H = 480;
    cairo_rectangle(cr, 0, 0, W, H);
    FillVertical(cr, 0, H, Lighten(pal::kPanel, 0.08), Darken(pal::kPanel, 0.25));
    cairo_new_path(cr);
    // Fine horizontal brushing.
    for (int y = 0; y < H; y += 3) {
        cairo_rectangle(cr, 0, y, W, 1);
    }
    SetRgb(cr, pal::kWhite, 0.025);
    cairo_fill(cr);
    // The seam against the play view.
    cairo_rectangle(cr, 0, 0, 3, H);
    SetRgb(cr, pal::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 3, 0, 1, H);
    SetRgb(cr, pal::kPanelEdge);
    cairo_fill(cr);

    HazardStripe(cr, 0, 8, W);
    HazardStripe(cr, H - 8, 8, W);

    // Difficulty and stage readouts (text at (17, 16) and the stage at 111..144).
    SunkenWell(cr, 13, 12, 74, 24, Rgb8(16, 22, 20));
    Label(cr, "STG", 89, 28, 7.5);
    SunkenWell(cr, 107, 12, 41, 24, Rgb8(16, 22, 20));
    // Hi-score and score (digits at 23..144, rows 40 and 62).
    SunkenWell(cr, 20, 38, 128, 20, Rgb8(16, 22, 20));
    SunkenWell(cr, 20, 60, 128, 20, Rgb8(16, 22, 20));
    Label(cr, "HI", 6, 52, 8);
    Label(cr, "SC", 6, 74, 8);

    // Crew boxes: face tile at (11, 103), plate at (87, 92), pips from (39, 131),
    // gauge at (53, 161); the boxes step 92 down.
    for (int i = 0; i < 3; ++i) {
        double top = 90 + 92 * i;
        BevelPanel(cr, 6, top, 148, 82, 6, Lighten(pal::kPanel, 0.06));
        SunkenWell(cr, 37, top + 39, 84, 16, Rgb8(20, 26, 24));
        Label(cr, "LV", 123, top + 51, 7);
        Label(cr, "HP", 36, top + 80, 7);
        Rivet(cr, 12, top + 76);
        Rivet(cr, 148, top + 76);
    }
    // Armour and speed levels (pips at y 357 and 371).
    SunkenWell(cr, 37, 355, 84, 30, Rgb8(20, 26, 24));
    RightLabel(cr, "ARMOR", 35, 366, 7);
    RightLabel(cr, "SPEED", 35, 380, 7);
    // Fuel gauge at (51, 402).
    RightLabel(cr, "FUEL", 48, 411, 8);
    // Money at (40, 430), frame rate at (106, 449).
    SunkenWell(cr, 37, 427, 108, 21, Rgb8(16, 22, 20));
    RightLabel(cr, "FUNDS", 35, 442, 7);
    SunkenWell(cr, 103, 449, 42, 18, Rgb8(16, 22, 20));
    RightLabel(cr, "FPS", 100, 462, 7);
    Rivet(cr, 10, 396);
    Rivet(cr, 150, 396);
}

// Boss gauge frame, 238 x 24 at (236, 4); the bar runs from x 80 for up to 150 pixels
// between y 6 and 16.
void DrawBossFrame(cairo_t* cr) {
    cairo_new_path(cr);
    ChamferRect(cr, 0.5, 0.5, 237, 23, 7);
    FillVertical(cr, 0, 24, Rgb8(70, 40, 36), Rgb8(30, 18, 18));
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
    SelectFont(cr, 12, true);
    OutlineText(cr, "BOSS", 40, 17, Rgb8(255, 200, 120), pal::kInk, 1.5, true);
    SunkenWell(cr, 78, 4, 154, 14, Rgb8(20, 10, 10));
}

void DrawBossCover(cairo_t* cr) {
    // Glass over the bar, tenth marks and the well's rim.
    cairo_rectangle(cr, 80, 6, 150, 5);
    SetRgb(cr, pal::kWhite, 0.22);
    cairo_fill(cr);
    for (int k = 1; k < 10; ++k) {
        cairo_rectangle(cr, 80 + 15 * k, 6, 1, k == 5 ? 10 : 3);
    }
    SetRgb(cr, pal::kInk, 0.7);
    cairo_fill(cr);
    cairo_rectangle(cr, 78.5, 4.5, 153, 13);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, Rgb8(200, 120, 90), 0.8);
    cairo_stroke(cr);
}

void DrawBossBar(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 150, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 10);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.3, 0.95, 0.3, 0.12);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.06, 0.04);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Objective arrow, 48 x 48, pointing right (the game turns it toward the objective);
// the four frames pulse outward.
void DrawObjectiveArrow(cairo_t* cr, int frame) {
    static const double kPush[4] = {0, 2, 4, 2};
    static const double kGlow[4] = {0.35, 0.55, 0.8, 0.55};
    cairo_translate(cr, 24 + kPush[frame] - 2, 24);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 0);
    cairo_line_to(cr, -4, -15);
    cairo_line_to(cr, -4, -6);
    cairo_line_to(cr, -16, -6);
    cairo_line_to(cr, -16, 6);
    cairo_line_to(cr, -4, 6);
    cairo_line_to(cr, -4, 15);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    SetRgb(cr, Rgb8(255, 120, 60), kGlow[frame] * 0.6);
    cairo_stroke_preserve(cr);
    FillVertical(cr, -15, 15, Rgb8(255, 230, 120), Rgb8(236, 70, 30));
    cairo_set_line_width(cr, 1.6);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
}

// Second objective mark, 39 x 11: a blinking "TARGET" tag.
void DrawTargetTag(cairo_t* cr, int frame) {
    static const double kHeat[4] = {1.0, 0.7, 0.4, 0.7};
    RoundedRect(cr, 0.5, 0.5, 38, 10, 2);
    SetRgb(cr, Mix(Rgb8(120, 20, 16), Rgb8(230, 50, 30), kHeat[frame]), 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, Mix(pal::kAmber, pal::kWhite, kHeat[frame] * 0.6));
    cairo_stroke(cr);
    SelectFont(cr, 8, true);
    OutlineText(cr, "TARGET", 19.5, 8.5, pal::kWhite, pal::kInk, 0, true);
}

// Menu pointer, 64 x 64, centred on the pointer: a reticle whose ticks turn a quarter
// step per frame (it has fourfold symmetry, so the four frames loop).
void DrawPointer(cairo_t* cr, int frame) {
    cairo_translate(cr, 32, 32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        double wide = pass == 0 ? 2.5 : 0;
        if (pass == 0) SetRgb(cr, pal::kInk, 0.85); else SetRgb(cr, pal::kAmber);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
        cairo_set_line_width(cr, 2 + wide);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_rotate(cr, frame * M_PI / 8);
        for (int k = 0; k < 4; ++k) {
            cairo_rotate(cr, M_PI / 2);
            cairo_move_to(cr, 19, 0);
            cairo_line_to(cr, 27, 0);
            cairo_move_to(cr, 14, -7);
            cairo_arc(cr, 0, 0, 14, -0.5, 0.5);
        }
        cairo_set_line_width(cr, 3 + wide);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 2.2 + wide / 2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// Reward digits, 25 x 24: four sets (0 the bright pop, 3 the steady number) of 0..9
// and "$". The game places them 10 pixels apart, so each glyph is narrow and centred.
void DrawRewardDigit(cairo_t* cr, int cell) {
    int set = cell / 11, index = cell % 11;
    std::string text = index == 10 ? "$" : std::string(1, char('0' + index));
    static const double kSize[4] = {19, 17.5, 16.5, 15.5};
    static const Rgb kFill[4] = {Rgb8(255, 255, 255), Rgb8(255, 248, 190), Rgb8(255, 228, 110),
                                 Rgb8(255, 206, 60)};
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kSize[set]);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_save(cr);
    cairo_translate(cr, 12.5, 12);
    cairo_scale(cr, 0.72, 1.0);  // narrow figures for the 10-pixel pitch
    cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, set == 0 ? Rgb8(200, 90, 20) : pal::kInk);
    cairo_stroke_preserve(cr);
    SetRgb(cr, kFill[set]);
    cairo_fill(cr);
}

void DrawCannonPicture(cairo_t* cr, int who) {
    SoftShadowRect(cr, 12, 12, 70, 20, 6, 4, 0.25);
    DrawCannonIcon(cr, who, 4, 2, 82, 36);
}

}  // namespace

void AddHudSheets(SheetList& out) {
    out.push_back(MakeSheet("waku.bmp", 1, 1, 1, 160, 480, [](cairo_t* cr, int) { DrawPanel(cr); }));
    out.push_back(MakeSheet("bossgeji_frame.bmp", 1, 1, 1, 238, 24,
                            [](cairo_t* cr, int) { DrawBossFrame(cr); }));
    out.push_back(MakeSheet("geji.bmp", 1, 1, 1, 150, 10, [](cairo_t* cr, int) { DrawBossBar(cr); }));
    out.push_back(MakeSheet("bossgeji.png", 1, 1, 1, 238, 24,
                            [](cairo_t* cr, int) { DrawBossCover(cr); }));
    out.push_back(MakeSheet("bosscursor.png", 4, 2, 2, 48, 48, DrawObjectiveArrow));
    out.push_back(MakeSheet("target.png", 4, 2, 2, 39, 11, DrawTargetTag));
    out.push_back(MakeSheet("cursor.png", 4, 2, 2, 64, 64, DrawPointer));
    out.push_back(MakeSheet("point.bmp", 44, 11, 4, 25, 24, DrawRewardDigit));
    out.push_back(MakeSheet("customize/cus_hou.png", 5, 1, 5, 91, 40, DrawCannonPicture));
}
