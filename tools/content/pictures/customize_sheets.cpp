// The customize screen: the board with its five upgrade rows and the OK button, the
// highlight frame, the level pips, and the shield and speed pictures shown beside the
// text box.
#include <cmath>
#include <string>

#include "pictures/paint.h"
#include "pictures/story_sheets.h"

namespace {

// Paints the customize board and the separate pictures that go with it, each in its own cell's
// pixels from the top left corner. The board holds only fixed parts: empty sockets, price wells
// and the funds well, with no levels or amounts drawn in. The pips are separate 24 x 24 sheets of
// the same size as the sockets. StoryBackdrop covers the full 640 x 480, so it has to be painted
// before the rest of the board.
constexpr double kRowLeft = 34, kRowRight = 618;
// Rows 0..4 start at 64, 112, 160, 208 and 256, so the last one ends at 304, just above the OK
// button at 312.
double RowTop(int row) { return 64 + 48 * row; }

void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, c, alpha);
    cairo_stroke(cr);
}

void Caption(cairo_t* cr, const char* text, double x, double baseline, double size = 12) {
    SelectFont(cr, size, true);
    OutlineText(cr, text, x, baseline, pal::kSand, pal::kInk, 2);
}

void DrawBoard(cairo_t* cr) {
    StoryBackdrop(cr);
    SelectFont(cr, 24, true);
    OutlineText(cr, "CUSTOMIZE", 24, 40, pal::kAmber, pal::kInk, 3);
    Caption(cr, "CREW", 153, 58);
    Caption(cr, "LEVEL", 268, 58);
    Caption(cr, "PRICE", 519, 58);
    for (int j = 0; j < 5; ++j) {
        const double top = RowTop(j);
        // 44 high in a 48 pitch, which leaves four pixels between neighbouring rows.
        BevelPanel(cr, kRowLeft, top + 2, kRowRight - kRowLeft, 44, 8, Rgb8(70, 82, 66));
        // The cannon's well on the left; shield and speed name their row there instead.
        SunkenWell(cr, 31, top + 1, 97, 46, Rgb8(28, 34, 30));
        if (j == 3 || j == 4) {
            SelectFont(cr, 16, true);
            OutlineText(cr, j == 3 ? "SHIELD" : "SPEED", 79, top + 30,
                        j == 3 ? pal::kSignalCyan : Rgb8(190, 230, 60), pal::kInk, 2.5, true);
        }
        // Eight pip sockets and the price well with its currency sign.
        for (int k = 0; k < 8; ++k) SunkenWell(cr, 268 + 26 * k, top + 5, 24, 24, Rgb8(30, 36, 32));
        // The eight sockets end at 268 + 26 * 7 + 24 = 474, which leaves room for the currency
        // sign at 500 before this well.
        SunkenWell(cr, 514, top + 12, 92, 26, Rgb8(18, 24, 20));
        SelectFont(cr, 16, true);
        OutlineText(cr, "$", 500, top + 32, pal::kAmber, pal::kInk, 2);
    }
    // Funds and the OK button.
    Caption(cr, "FUNDS $", 376, 344, 14);
    SunkenWell(cr, 452, 324, 152, 28, Rgb8(18, 24, 20));
    BevelPanel(cr, 277, 312, 84, 48, 8, Rgb8(90, 120, 70));
    SelectFont(cr, 22, true);
    OutlineText(cr, "OK", 319, 344, pal::kWhite, pal::kInk, 3, true);
    // The same rectangle as the face well on the crew selection board, so a change to one needs
    // the other changed too.
    SunkenWell(cr, 3, 318, 164, 164, Rgb8(24, 30, 26));
}

// The highlight around the selected row's gun and the OK button, 112 x 56.
void DrawHighlight(cairo_t* cr) {
    const double w = 112, h = 56, c = 14;
    cairo_new_path(cr);
    RoundedRect(cr, 2, 2, w - 4, h - 4, 5);
    Stroke(cr, pal::kAmber, 1, 0.7);
    // Ink first, then narrower amber over the same brackets, as a dark rim. The path is laid anew
    // in each pass because Stroke uses it up.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        double in = 3;
        cairo_move_to(cr, in, in + c); cairo_line_to(cr, in, in); cairo_line_to(cr, in + c, in);
        cairo_move_to(cr, w - in - c, in); cairo_line_to(cr, w - in, in); cairo_line_to(cr, w - in, in + c);
        cairo_move_to(cr, w - in, h - in - c); cairo_line_to(cr, w - in, h - in); cairo_line_to(cr, w - in - c, h - in);
        cairo_move_to(cr, in + c, h - in); cairo_line_to(cr, in, h - in); cairo_line_to(cr, in, h - in - c);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        Stroke(cr, pass == 0 ? pal::kInk : pal::kAmber, pass == 0 ? 6 : 3.5);
    }
}

// A level pip of 24 x 24: the panel's small gem, twice as large.
void DrawBigPip(cairo_t* cr, Rgb colour, int shape) {
    // The shift comes before the scale, so it stays 4 pixels instead of 8: a gem point at x 5
    // lands on 4 + 2 * 5 = 14. The transform is not restored, so the pip must be the last thing
    // drawn in its cell.
    cairo_translate(cr, 4, 0);
    cairo_scale(cr, 2, 2);
    DrawPip(cr, colour, shape);
}

void DrawShieldPicture(cairo_t* cr) {
    const double cx = 80, top = 22;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 56, top);
    cairo_line_to(cr, cx + 56, top);
    cairo_line_to(cr, cx + 56, top + 60);
    cairo_curve_to(cr, cx + 56, top + 100, cx + 20, top + 120, cx, top + 130);
    cairo_curve_to(cr, cx - 20, top + 120, cx - 56, top + 100, cx - 56, top + 60);
    cairo_close_path(cr);
    FillVertical(cr, top, top + 130, Lighten(pal::kSignalCyan, 0.4), Darken(pal::kSignalCyan, 0.5));
    Stroke(cr, pal::kInk, 3);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // The low bit of i picks the column and i < 2 the upper row: 0 and 1 give 40, 34 and 120,
        // 34, while 2 and 3 give the same columns at 74.
        cairo_arc(cr, cx + (i % 2 ? 40 : -40), top + (i < 2 ? 12 : 52), 4, 0, 2 * M_PI);
        SetRgb(cr, pal::kSteelLight);
        cairo_fill_preserve(cr);
        Stroke(cr, pal::kInk, 1);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top + 20);
    cairo_line_to(cr, cx, top + 112);
    cairo_move_to(cr, cx - 40, top + 60);
    cairo_line_to(cr, cx + 40, top + 60);
    // Both bars are stroked as one path, so the half-clear white does not double where they cross.
    Stroke(cr, pal::kWhite, 5, 0.6);
    SelectFont(cr, 18, true);
    OutlineText(cr, "SHIELD", cx, 168, pal::kWhite, pal::kInk, 3, true);
}

void DrawSpeedPicture(cairo_t* cr) {
    const double cx = 80, cy = 80;
    // A track wheel with speed chevrons behind it.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        double x = 14 + 16 * i;
        cairo_move_to(cr, x, cy - 40);
        cairo_line_to(cr, x + 20, cy);
        cairo_line_to(cr, x, cy + 40);
        // The chevrons grow stronger to the right, at 0.4, 0.6 and 0.8. The wheel starts at x 46
        // and is painted later, so it hides the tips of the second and third, at 50 and 66.
        Stroke(cr, Rgb8(190, 230, 60), 8, 0.4 + 0.2 * i);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx + 14, cy, 48, 0, 2 * M_PI);
    FillVertical(cr, cy - 48, cy + 48, pal::kSteelLight, pal::kSteelDark);
    Stroke(cr, pal::kInk, 3);
    for (int k = 0; k < 8; ++k) {
        // Eight holes 45 degrees apart. At radius 32 and size 6 they cover 26 to 38 from the
        // centre, clear of the hub at 14 and the rim at 48.
        double a = k * M_PI / 4;
        cairo_new_path(cr);
        cairo_arc(cr, cx + 14 + 32 * std::cos(a), cy + 32 * std::sin(a), 6, 0, 2 * M_PI);
        SetRgb(cr, pal::kGunmetal);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx + 14, cy, 14, 0, 2 * M_PI);
    // This green also appears as a literal in the chevrons, the SPEED row label and the speed pip,
    // so all of them must change together.
    SetRgb(cr, Rgb8(190, 230, 60));
    cairo_fill_preserve(cr);
    Stroke(cr, pal::kInk, 2);
    SelectFont(cr, 18, true);
    OutlineText(cr, "SPEED", cx, 168, pal::kWhite, pal::kInk, 3, true);
}

}  // namespace

void AddCustomizeSheets(SheetList& out) {
    out.push_back(MakeSheet("customize/customize.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawBoard(cr); }));
    out.push_back(MakeSheet("customize/cus_select.png", 1, 1, 1, 112, 56,
                            [](cairo_t* cr, int) { DrawHighlight(cr); }));
    for (int c = 0; c < 5; ++c) {
        Rgb colour = kCrewLooks[c].colour;
        // Gives cus_icon0.png to cus_icon4.png, one for each crew member. The colour is captured
        // by value, so the painter does not depend on the loop's local variable.
        out.push_back(MakeSheet("customize/cus_icon" + std::to_string(c) + ".png", 1, 1, 1, 24, 24,
                                [colour](cairo_t* cr, int) { DrawBigPip(cr, colour, 0); }));
    }
    out.push_back(MakeSheet("customize/cus_shield_icon.png", 1, 1, 1, 24, 24,
                            [](cairo_t* cr, int) { DrawBigPip(cr, pal::kSignalCyan, 1); }));
    // Crew, shield and speed pips use shapes 0, 1 and 2, so they differ in more than colour.
    out.push_back(MakeSheet("customize/cus_speed_icon.png", 1, 1, 1, 24, 24,
                            [](cairo_t* cr, int) { DrawBigPip(cr, Rgb8(190, 230, 60), 2); }));
    out.push_back(MakeSheet("customize/cus_shield.png", 1, 1, 1, 160, 172,
                            [](cairo_t* cr, int) { DrawShieldPicture(cr); }));
    out.push_back(MakeSheet("customize/cus_speed.png", 1, 1, 1, 160, 172,
                            [](cairo_t* cr, int) { DrawSpeedPicture(cr); }));
}
