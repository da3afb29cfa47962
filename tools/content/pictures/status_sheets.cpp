// The per-game panel pictures of the chosen crew: gauges, face tiles, cannon plates,
// level pips and the frame around the crew member in action.
#include <cmath>
#include <string>

#include "pictures/cannon_icons.h"
#include "pictures/paint.h"
#include "pictures/portrait.h"
#include "pictures/ui_sheets.h"

namespace {

// Gauge strip, 84 x 10 per cell: 0 the cover laid over the bar, 1 the bar (stretched to
// the value, so it only varies from top to bottom), 2 the trough under it.
void DrawGaugeCell(cairo_t* cr, int cell, Rgb colour) {
    const double w = 84, h = 10;
    switch (cell) {
        case 0: {
            cairo_set_line_width(cr, 1);
            SetRgb(cr, pal::kInk);
            // A stroke is centred on its path, so the half-pixel inset puts the 1-wide outline
            // exactly on the cell's outermost pixels; at whole coordinates it would smear over
            // two.
            cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
            cairo_stroke(cr);
            // End caps and quarter ticks.
            cairo_rectangle(cr, 1, 1, 1, h - 2);
            cairo_rectangle(cr, w - 2, 1, 1, h - 2);
            SetRgb(cr, pal::kSteelLight);
            cairo_fill(cr);
            for (int k = 1; k < 4; ++k) {
                // The end caps leave x 2 to 82 free, 80 pixels, so a quarter is 20 and the ticks
                // fall at x 22, 42 and 62, once along the top and once along the bottom.
                cairo_rectangle(cr, 2 + 20 * k, 1, 1, 2);
                cairo_rectangle(cr, 2 + 20 * k, h - 3, 1, 2);
            }
            SetRgb(cr, pal::kInk);
            cairo_fill(cr);
            break;
        }
        case 1: {
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
            Rgb a = Lighten(colour, 0.65), m = Lighten(colour, 0.1), b = Darken(colour, 0.35);
            cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
            cairo_pattern_add_color_stop_rgb(p, 0.3, m.r, m.g, m.b);
            cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
            // The context takes its own reference to the pattern here, so the destroy after the
            // fill gives up only this function's reference.
            cairo_set_source(cr, p);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            break;
        }
        default:
            SunkenWell(cr, 0, 0, w, h, Rgb8(30, 34, 36));
            break;
    }
}

// The panel face tile: a small portrait in the left 28 x 50 of the cell (the level pips
// and the gauge are drawn to its right) and the name above the pips.
void DrawFaceTile(cairo_t* cr, int who, bool fallen) {
    const CrewLook& l = kCrewLooks[who];
    // The living tile and the name are drawn into a temporary group and laid down in one paint.
    // The group also saves the drawing state, so fonts, widths and colours set inside it are gone
    // after the pop.
    cairo_push_group(cr);
    RoundedRect(cr, 1, 1, 26, 48, 4);
    FillVertical(cr, 1, 49, Lighten(l.colour, 0.45), Darken(l.colour, 0.3));
    cairo_new_path(cr);
    cairo_save(cr);
    // The clip is set before the move and scale, so it stays in tile pixels while the bust is
    // drawn at 0.3 size round (14, 20); 14 is the middle of the tile's 1 to 27.
    RoundedRect(cr, 1, 1, 26, 48, 4);
    cairo_clip(cr);
    cairo_translate(cr, 14, 20);
    cairo_scale(cr, 0.3, 0.3);
    DrawBust(cr, who, fallen ? kExprPained : kExprDetermined, 140);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 1, 1, 26, 48, 4);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The ink stroke above is 2 wide on the edge at 1 and so covers 0 to 2; this thin line,
    // centred on 2.5, covers 2 to 3 and sits right against it.
    RoundedRect(cr, 2.5, 2.5, 23, 45, 3);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, fallen ? pal::kSteel : Lighten(l.colour, 0.3));
    cairo_stroke(cr);
    // Name.
    SelectFont(cr, 9.5, true);
    OutlineText(cr, l.name, 31, 12, fallen ? pal::kSteelLight : Lighten(l.colour, 0.35), pal::kInk,
                1.5);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    if (fallen) {
        // Greyed out and struck through in red.
        cairo_save(cr);
        RoundedRect(cr, 1, 1, 26, 48, 4);
        cairo_clip(cr);
        // This operator takes only the saturation of the source, which is zero for any grey, and
        // keeps the hue and brightness beneath. The clip limits it to the tile, leaving the name
        // alone.
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        SetRgb(cr, Rgb{0.5, 0.5, 0.5});
        cairo_paint(cr);
        // ATOP darkens what is already painted without adding coverage, so transparent pixels stay
        // transparent.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetRgb(cr, Rgb{0, 0, 0}, 0.35);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_move_to(cr, 4, 6);
        cairo_line_to(cr, 24, 44);
        cairo_move_to(cr, 24, 6);
        cairo_line_to(cr, 4, 44);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetRgb(cr, pal::kInk);
        // The cross stays as the current path, so the narrower red stroke follows the same lines
        // and leaves an ink rim of 0.9 on either side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.2);
        SetRgb(cr, pal::kSignalRed);
        cairo_stroke(cr);
        // The clip has to go before the word is drawn: it starts at x 31, and the clipped tile
        // ends at 27.
        cairo_restore(cr);
        SelectFont(cr, 8, true);
        OutlineText(cr, "DOWN", 31, 24, pal::kSignalRed, pal::kInk, 1.4);
    }
}

// The cannon plate, 91 x 40: only its left 73 pixels show on the panel, the whole plate
// on the result screen.
constexpr int kPlateW = 64;

void DrawCannonPlate(cairo_t* cr, int who, bool fallen) {
    const CrewLook& l = kCrewLooks[who];
    // From x = 567 the panel has 73 pixels to the picture's edge and 64 inside the crew
    // box's rim: the cell is wider (the result screen shares it), the plate keeps to those.
    BevelPanel(cr, 0, 0, kPlateW, 40, 6, Darken(pal::kPanel, 0.1));
    cairo_new_path(cr);
    cairo_rectangle(cr, 3, 3, 3, 34);
    SetRgb(cr, fallen ? pal::kSteel : l.colour);
    cairo_fill(cr);
    DrawCannonIcon(cr, who, 8, 3, kPlateW - 13, 26);
    SelectFont(cr, 8, true);
    OutlineText(cr, kCannonNames[who], 4 + kPlateW / 2.0, 37, fallen ? pal::kSteelLight : pal::kSand, pal::kInk, 1.2,
                true);
    if (fallen) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, kPlateW, 40);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
        SetRgb(cr, Rgb{0.5, 0.5, 0.5});
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetRgb(cr, Rgb{0, 0, 0}, 0.4);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 4 + kPlateW / 2.0, 18);
        cairo_rotate(cr, -0.2);
        SelectFont(cr, 11, true);
        OutlineText(cr, "OUT", 0, 4, pal::kSignalRed, pal::kInk, 1.6, true);
        cairo_restore(cr);
    }
}

}  // namespace

// Builds one outline inside an 8 x 12 box, then fills and strokes it. Any shape other than 0 or 1
// gives the arrow. It sits outside the unnamed namespace, so other sources can call it too.
void DrawPip(cairo_t* cr, Rgb colour, int shape) {
    cairo_new_path(cr);
    if (shape == 0) {  // lozenge
        cairo_move_to(cr, 4, 0.5);
        cairo_line_to(cr, 7.5, 6);
        cairo_line_to(cr, 4, 11.5);
        cairo_line_to(cr, 0.5, 6);
    } else if (shape == 1) {  // shield
        cairo_move_to(cr, 0.5, 1);
        cairo_line_to(cr, 7.5, 1);
        cairo_line_to(cr, 7.5, 6);
        // The two curves mirror each other about x 4 and meet in the point at the bottom.
        cairo_curve_to(cr, 7.5, 9, 5, 11, 4, 11.5);
        cairo_curve_to(cr, 3, 11, 0.5, 9, 0.5, 6);
    } else {  // forward arrow
        cairo_move_to(cr, 0.5, 1);
        cairo_line_to(cr, 4, 1);
        cairo_line_to(cr, 7.5, 6);
        cairo_line_to(cr, 4, 11);
        cairo_line_to(cr, 0.5, 11);
        cairo_line_to(cr, 4, 6);
    }
    // Closing supplies the last side, such as the lozenge's upper left edge or the shield's left
    // one. The stroke below reuses this path, so FillVertical must leave it in place.
    cairo_close_path(cr);
    FillVertical(cr, 0, 12, Lighten(colour, 0.6), Darken(colour, 0.25));
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
}

namespace {

// The frame around the crew member in action: amber corner brackets and a fine line.
void DrawSelectFrame(cairo_t* cr) {
    const double w = 148, h = 82, c = 14;
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kAmber, 0.75);
    cairo_stroke(cr);
    // Square caps lengthen each open end by half the line width: 2.5 in the ink pass, 1.5 in the
    // amber one. The ink therefore shows 1 pixel past the amber at the ends as well as along the
    // sides.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 5 : 3);
        if (pass == 0) SetRgb(cr, pal::kInk, 0.8); else SetRgb(cr, pal::kAmber);
        // With the 5-wide ink stroke centred 2.5 in, the brackets reach exactly to the picture's
        // edge and nothing is cut off.
        double in = 2.5;
        cairo_move_to(cr, in, in + c); cairo_line_to(cr, in, in); cairo_line_to(cr, in + c, in);
        cairo_move_to(cr, w - in - c, in); cairo_line_to(cr, w - in, in); cairo_line_to(cr, w - in, in + c);
        cairo_move_to(cr, w - in, h - in - c); cairo_line_to(cr, w - in, h - in); cairo_line_to(cr, w - in - c, h - in);
        cairo_move_to(cr, in + c, h - in); cairo_line_to(cr, in, h - in); cairo_line_to(cr, in, h - in - c);
        cairo_stroke(cr);
    }
}

}  // namespace

// Appends the shared pictures first, then four for each crew member. The cell numbers given to the
// painters carry the meaning: 0 to 2 pick the gauge layer, and 1 picks the fallen look of a face
// or cannon plate.
void AddStatusSheets(SheetList& out) {
    out.push_back(MakeSheet("status/waku_select.png", 1, 1, 1, 148, 82,
                            [](cairo_t* cr, int) { DrawSelectFrame(cr); }));
    out.push_back(MakeSheet("status/mygejifuel.bmp", 3, 1, 3, 84, 10, [](cairo_t* cr, int cell) {
        DrawGaugeCell(cr, cell, Rgb8(250, 170, 40));
    }));
    out.push_back(MakeSheet("status/waku_shield_icon.png", 1, 1, 1, 8, 12,
                            [](cairo_t* cr, int) { DrawPip(cr, pal::kSignalCyan, 1); }));
    out.push_back(MakeSheet("status/waku_speed_icon.png", 1, 1, 1, 8, 12,
                            [](cairo_t* cr, int) { DrawPip(cr, Rgb8(190, 230, 60), 2); }));
    // The index goes unchecked into kCrewLooks and kCannonNames, so both need at least five
    // entries, in the same crew order.
    for (int c = 0; c < 5; ++c) {
        std::string n = std::to_string(c);
        Rgb colour = kCrewLooks[c].colour;
        out.push_back(MakeSheet("status/mygeji" + n + ".bmp", 3, 1, 3, 84, 10,
                                [colour](cairo_t* cr, int cell) { DrawGaugeCell(cr, cell, colour); }));
        out.push_back(MakeSheet("status/face" + n + ".bmp", 2, 2, 1, 64, 64,
                                [c](cairo_t* cr, int cell) { DrawFaceTile(cr, c, cell == 1); }));
        out.push_back(MakeSheet("status/waku_hou" + n + ".png", 2, 1, 2, 91, 40,
                                [c](cairo_t* cr, int cell) { DrawCannonPlate(cr, c, cell == 1); }));
        out.push_back(MakeSheet("status/waku_icon" + n + ".png", 1, 1, 1, 8, 12,
                                [colour](cairo_t* cr, int) { DrawPip(cr, colour, 0); }));
    }
}
