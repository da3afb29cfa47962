// The game's icon, for the desktop's menus and the window: the tank seen from above on
// a rounded olive tile, its gun raised toward the top-right over a target ring. Drawn on
// a 256-unit square and scaled, so every size comes from the same shapes.
#include <cmath>
#include <string>

#include "pictures/paint.h"
#include "pictures/sheet.h"
#include "pictures/sprite_paint.h"

namespace {

constexpr double kUnits = 256;

void DrawTile(cairo_t* cr) {
    SoftShadowRect(cr, 14, 18, 228, 228, 44, 10, 0.45);
    RoundedRect(cr, 12, 12, 232, 232, 44);
    cairo_pattern_t* p = cairo_pattern_create_radial(100, 90, 20, 128, 128, 190);
    const Rgb lit = Lighten(pal::kOlive, 0.18), deep = Darken(pal::kOliveDark, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 6);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
    // A light rim along the top-left edge.
    RoundedRect(cr, 18, 18, 220, 220, 38);
    cairo_set_line_width(cr, 3);
    SetRgb(cr, Lighten(pal::kOlive, 0.45), 0.35);
    cairo_stroke(cr);
}

// The ring and ticks of a gun sight, faint behind the tank.
void DrawSight(cairo_t* cr) {
    SetRgb(cr, pal::kAmber, 0.55);
    cairo_set_line_width(cr, 7);
    cairo_arc(cr, 128, 128, 86, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 6);
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2;
        cairo_move_to(cr, 128 + 72 * cos(a), 128 + 72 * sin(a));
        cairo_line_to(cr, 128 + 102 * cos(a), 128 + 102 * sin(a));
    }
    cairo_stroke(cr);
}

void Track(cairo_t* cr, double x, double y) {
    RoundedRect(cr, x, y, 34, 132, 8);
    FillLit(cr, pal::kGunmetal, x, y, x + 34, y + 132, 3);
    SetRgb(cr, pal::kSteel, 0.8);
    cairo_set_line_width(cr, 3);
    for (double ty = y + 9; ty < y + 128; ty += 12) {
        cairo_move_to(cr, x + 5, ty);
        cairo_line_to(cr, x + 29, ty);
    }
    cairo_stroke(cr);
}

// The tank with its gun pointing up (the caller turns it), centred on the origin.
void DrawTank(cairo_t* cr) {
    SoftShadowRect(cr, -58, -58, 128, 140, 14, 12, 0.5);
    Track(cr, -66, -66);
    Track(cr, 32, -66);
    const Rgb hull = Mix(pal::kOlive, pal::kKhaki, 0.25);
    ChamferRect(cr, -40, -60, 80, 120, 14);
    FillLit(cr, hull, -40, -60, 40, 60, 3);
    // Engine deck slats at the back.
    SetRgb(cr, Darken(hull, 0.35));
    cairo_set_line_width(cr, 3);
    for (double sx = -24; sx <= 24; sx += 12) {
        cairo_move_to(cr, sx, 30);
        cairo_line_to(cr, sx, 50);
    }
    cairo_stroke(cr);
    // The gun, then the turret over its root.
    cairo_rectangle(cr, -7, -118, 14, 92);
    FillLit(cr, pal::kSteel, -7, -118, 7, -26, 2.5);
    cairo_rectangle(cr, -10, -124, 20, 14);
    FillLit(cr, pal::kSteelDark, -10, -124, 10, -110, 2.5);
    cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
    FillLit(cr, Lighten(hull, 0.12), -34, -34, 34, 34, 3);
    cairo_arc(cr, -10, 10, 10, 0, 2 * M_PI);
    FillLit(cr, Darken(hull, 0.2), -20, 0, 0, 20, 2);
    Rivet(cr, 14, -6, 4, pal::kSteelLight);
    Rivet(cr, 14, 14, 4, pal::kSteelLight);
    // A red signal star on the turret roof.
    cairo_save(cr);
    cairo_translate(cr, 0, -14);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 4.5 : 11;
        if (k == 0) cairo_move_to(cr, r * cos(a), r * sin(a));
        else cairo_line_to(cr, r * cos(a), r * sin(a));
    }
    cairo_close_path(cr);
    SetRgb(cr, pal::kSignalRed);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawIcon(cairo_t* cr, int size) {
    cairo_scale(cr, size / kUnits, size / kUnits);
    DrawTile(cr);
    DrawSight(cr);
    cairo_save(cr);
    cairo_translate(cr, 128, 136);
    cairo_rotate(cr, M_PI / 4);
    cairo_scale(cr, 0.9, 0.9);
    DrawTank(cr);
    cairo_restore(cr);
}

}  // namespace

// "icon/tarkoven<size>.png" for the sizes the desktop's icon theme is given.
void AddIconSheets(SheetList& out) {
    for (int size : {48, 128, 256})
        out.push_back({"icon/tarkoven" + std::to_string(size) + ".png", 1, 1, 1, size, size,
                       [size](cairo_t* cr, int) { DrawIcon(cr, size); }});
}
