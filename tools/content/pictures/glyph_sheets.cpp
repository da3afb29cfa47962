// The bitmap fonts: 96 cells in 16 columns and 6 rows, cell index = character code.
// Text is folded to upper case before drawing, so only codes 33..91 hold glyphs; every
// code from 91 to 96 draws cell 91, and the space (32) stays empty.
#include <cmath>
#include <string>

#include "pictures/ui_sheets.h"
#include "pictures/paint.h"

namespace {

struct GlyphStyle {
    const char* family;
    double size;      // font size in pixels
    double outline;   // outline half-width in pixels
    Rgb top, bottom;  // fill gradient
    Rgb edge;         // outline colour
    bool glow;        // a soft coloured halo behind the outline
    Rgb glowColour;
    double pitch;     // the text routines' character spacing in pixels
};

// The texts of the game use '#' for the multiplication sign (the result line
// "rating # multiplier") and '$' for the percent sign (the kill share), so those
// cells carry the signs the player should read.
std::string GlyphFor(int code) {
    switch (code) {
        case '#': return "\u00d7";
        case '*': return "\u00d7";
        case '$': return "%";
        case 91: return "\u2022";  // stands for all of [ \ ] ^ _ `
        default: return std::string(1, char(code));
    }
}

// The capital I of the same family's monospaced cut, which carries serifs: every letter
// takes the same pitch, and a bare bar stood alone in its cell ("CONF I G", "QU I T").
const char* FamilyFor(int code, const GlyphStyle& st) {
    return code == 'I' ? "DejaVu Sans Mono" : st.family;
}

void DrawGlyph(cairo_t* cr, int code, int cellW, int cellH, const GlyphStyle& st) {
    if (code < 33 || code > 91) return;
    std::string text = GlyphFor(code);
    cairo_select_font_face(cr, st.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, st.size);
    cairo_text_extents_t cap, ink;
    cairo_text_extents(cr, "H", &cap);
    cairo_select_font_face(cr, FamilyFor(code, st), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents(cr, text.c_str(), &ink);
    // Wide letters are narrowed to the character pitch so neighbours never touch.
    double room = st.pitch - 2 * st.outline;
    double squeeze = ink.width > room ? room / ink.width : 1.0;
    // Centre the ink horizontally; put the capitals in the middle of the cell.
    double baseline = std::round(cellH / 2.0 + cap.height / 2);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cellW / 2.0, baseline);
    cairo_scale(cr, squeeze, 1.0);
    cairo_move_to(cr, -(ink.x_bearing + ink.width / 2), 0);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (st.glow) {
        cairo_set_line_width(cr, st.outline * 2 + 3);
        SetRgb(cr, st.glowColour, 0.35);
        cairo_stroke_preserve(cr);
    }
    cairo_set_line_width(cr, st.outline * 2);
    SetRgb(cr, st.edge);
    cairo_stroke_preserve(cr);
    // Lit from the top: bright upper half, deeper lower half.
    double y0 = baseline - cap.height, y1 = baseline;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, st.top.r, st.top.g, st.top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, st.top.r, st.top.g, st.top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, st.bottom.r, st.bottom.g, st.bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

Sheet GlyphSheet(const char* path, int cell, GlyphStyle st) {
    Sheet s;
    s.path = path;
    s.cells = 96;
    s.columns = 16;
    s.rows = 6;
    s.cellW = cell;
    s.cellH = cell;
    s.draw = [cell, st](cairo_t* cr, int code) { DrawGlyph(cr, code, cell, cell, st); };
    return s;
}

}  // namespace

void AddGlyphSheets(SheetList& out) {
    const Rgb ink = Rgb8(16, 18, 24);
    // Large font: the highlighted sheet is warm white and amber, the normal one a
    // quieter grey-blue, so a selected menu entry stands out clearly.
    out.push_back(GlyphSheet("font.png", 20,
                             {"DejaVu Sans", 16, 1.6, Rgb8(255, 252, 226), Rgb8(255, 186, 40),
                              ink, true, Rgb8(255, 170, 30), 16}));
    out.push_back(GlyphSheet("font2.png", 20,
                             {"DejaVu Sans", 16, 1.6, Rgb8(170, 178, 190), Rgb8(104, 114, 132),
                              ink, false, {}, 16}));
    // Second large font: condensed capitals in cool white and cyan (save prompt).
    out.push_back(GlyphSheet("font_b.png", 20,
                             {"DejaVu Sans Condensed", 16, 1.6, Rgb8(255, 255, 255),
                              Rgb8(110, 220, 255), ink, true, Rgb8(60, 190, 255), 16}));
    out.push_back(GlyphSheet("font_b2.png", 20,
                             {"DejaVu Sans Condensed", 16, 1.6, Rgb8(160, 172, 180),
                              Rgb8(96, 112, 124), ink, false, {}, 16}));
    // Small fonts for the panel and the save list.
    out.push_back(GlyphSheet("font_small.png", 16,
                             {"DejaVu Sans", 11.5, 1.3, Rgb8(255, 255, 255), Rgb8(196, 220, 200),
                              ink, false, {}, 11}));
    out.push_back(GlyphSheet("font_b_small.png", 16,
                             {"DejaVu Sans Condensed", 11.5, 1.3, Rgb8(255, 255, 255),
                              Rgb8(150, 210, 255), ink, false, {}, 11}));
}
