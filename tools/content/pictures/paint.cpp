/*
 * Supplies the drawing steps that the picture painters share: colour mixing, path outlines, raised
 * and sunken plates, blurred shadows and outlined text, all issued on the caller's cairo context.
 * The path builders only add to the current path, so the caller decides how to fill or stroke it.
 * The plate, shadow and text functions paint at once between a save and a restore, which brings
 * back colour, line width and clip but not the path: a path the caller had open is gone
 * afterwards.
 */
#include "pictures/paint.h"

#include <algorithm>
#include <cmath>

const CrewLook kCrewLooks[kLookCount] = {
    // name    colour                hair                 skin                 eyes                 uniform
    {"MIRA", Rgb8(206, 52, 48), Rgb8(124, 62, 40), Rgb8(246, 210, 180), Rgb8(176, 96, 36), Rgb8(86, 98, 60)},
    {"TOBI", Rgb8(236, 140, 28), Rgb8(244, 206, 100), Rgb8(240, 198, 160), Rgb8(60, 130, 200), Rgb8(110, 100, 70)},
    {"NELL", Rgb8(52, 112, 212), Rgb8(40, 48, 96), Rgb8(248, 220, 198), Rgb8(70, 90, 170), Rgb8(64, 76, 96)},
    {"VERA", Rgb8(150, 72, 190), Rgb8(206, 210, 222), Rgb8(214, 168, 132), Rgb8(140, 60, 150), Rgb8(72, 70, 64)},
    {"PIP", Rgb8(56, 178, 92), Rgb8(240, 128, 168), Rgb8(252, 214, 190), Rgb8(40, 150, 90), Rgb8(96, 110, 70)},
    {"HALD", Rgb8(128, 136, 148), Rgb8(150, 150, 146), Rgb8(222, 180, 146), Rgb8(70, 80, 90), Rgb8(92, 84, 64)},
};

// Each channel moves on its own along a straight line, so 0.2 and 1.0 mixed at t 0.5 give 0.6.
// Nothing clamps t: a value outside 0..1 runs past the end colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighten(Rgb c, double t) { return Mix(c, Rgb{1, 1, 1}, t); }
Rgb Darken(Rgb c, double t) { return Mix(c, Rgb{0, 0, 0}, t); }

void SetRgb(cairo_t* cr, Rgb c, double alpha) {
    if (alpha >= 1.0)
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
    else
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make opposite arcs overlap; a 10 by 4 box with r
    // 3 is drawn with r 2.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path the first arc would be joined by a line to whatever point the path
    // last reached.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ChamferRect(cairo_t* cr, double x, double y, double w, double h, double c) {
    c = std::min({c, w / 2, h / 2});
    cairo_move_to(cr, x + c, y);
    cairo_line_to(cr, x + w - c, y);
    cairo_line_to(cr, x + w, y + c);
    cairo_line_to(cr, x + w, y + h - c);
    cairo_line_to(cr, x + w - c, y + h);
    cairo_line_to(cr, x + c, y + h);
    cairo_line_to(cr, x, y + h - c);
    cairo_line_to(cr, x, y + c);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    // The axis is vertical and in the caller's coordinates, so y0 and y1 need not match the path;
    // beyond them the end colours continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

namespace {

void PlatePath(cairo_t* cr, double x, double y, double w, double h, double chamfer) {
    if (chamfer > 0)
        ChamferRect(cr, x, y, w, h, chamfer);
    else
        RoundedRect(cr, x, y, w, h, 3);
}

}  // namespace

void BevelPanel(cairo_t* cr, double x, double y, double w, double h, double chamfer, Rgb base) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The half-pixel inset puts the one-pixel ink stroke, which follows this same outline, exactly
    // on whole pixels when the box has whole coordinates, so it stays sharp.
    PlatePath(cr, x + 0.5, y + 0.5, w - 1, h - 1, chamfer);
    FillVertical(cr, y, y + h, Lighten(base, 0.18), Darken(base, 0.22));
    cairo_new_path(cr);
    // Light edge on the top and left, shade on the bottom and right.
    cairo_set_line_width(cr, 1.0);
    PlatePath(cr, x + 1.5, y + 1.5, w - 3, h - 3, chamfer > 0 ? chamfer - 1 : 0);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
    Rgb hi = Lighten(base, 0.55), lo = Darken(base, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.5, base.r, base.g, base.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, 0.9);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    PlatePath(cr, x + 0.5, y + 0.5, w - 1, h - 1, chamfer);
    SetRgb(cr, pal::kInk, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void SunkenWell(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, Darken(base, 0.35), Lighten(base, 0.05));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 1.0);
    // Shade on the top and left, light on the bottom and right.
    SetRgb(cr, Darken(base, 0.6));
    cairo_move_to(cr, x + 0.5, y + h);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_line_to(cr, x + w, y + 0.5);
    cairo_stroke(cr);
    SetRgb(cr, Lighten(base, 0.35));
    cairo_move_to(cr, x + w - 0.5, y + 1);
    cairo_line_to(cr, x + w - 0.5, y + h - 0.5);
    cairo_line_to(cr, x + 1, y + h - 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void SoftShadowRect(cairo_t* cr, double x, double y, double w, double h, double r,
                    double spread, double alpha) {
    cairo_save(cr);
    // With spread 4 there are four layers, grown by 4, 3, 2 and 1 pixels around one centre moved
    // down-right by 2. Each has a quarter of alpha; where all overlap they build up to nearly
    // alpha, and the edge fades. A spread below 2 gives one layer.
    int steps = std::max(1, int(spread));
    for (int i = steps; i >= 1; --i) {
        double g = i * spread / steps;
        RoundedRect(cr, x + spread * 0.5 - g / 2, y + spread * 0.5 - g / 2, w + g, h + g, r + g / 2);
        SetRgb(cr, Rgb{0, 0, 0}, alpha / steps);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void SoftShadowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The shadow is a unit circle stretched by this scale, so rx and ry must not be zero: a
    // singular matrix puts the context into an error state.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void SelectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// The advance counts trailing spaces, and it depends on the font set last, so SelectFont must come
// first.
double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void OutlineText(cairo_t* cr, const std::string& text, double x, double y, Rgb fill,
                 Rgb outline, double outlineWidth, bool centred) {
    cairo_save(cr);
    if (centred) x -= TextWidth(cr, text) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Half of a stroke lies inside the letters and the fill covers it later: an outline of 2
        // needs a stroke of 4 to show 2 outside.
        cairo_set_line_width(cr, outlineWidth * 2);
        SetRgb(cr, outline);
        cairo_stroke_preserve(cr);
    }
    SetRgb(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}
