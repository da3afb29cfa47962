// The museum's pictures: the frame laid over the grid of 26 vehicle cells (64 x 96 at
// x = 48 + 80 c, y = 25 + 112 r) with its note plate and exit button, the card of a
// vehicle not met yet, and the cell cursor.
#include <cmath>

#include "pictures/front_sheets.h"
#include "pictures/paint.h"
#include "pictures/sprite_paint.h"

namespace {

constexpr int kCellW = 64, kCellH = 96;
constexpr int kCells = 26;
int CellX(int p) { return 48 + 80 * (p % 7); }
int CellY(int p) { return 25 + 112 * (p / 7); }

// Where the game writes the two note lines (black, small) and the exit button.
constexpr double kNoteX = 456, kNoteY = 362, kNoteW = 176, kNoteH = 40;
constexpr double kExitX = 481, kExitY = 412, kExitW = 86, kExitH = 50;

void DrawFrame(cairo_t* cr) {
    // A dark steel wall with a faint grid, like a display case.
    PaintPixels(cr, 0, 0, 640, 480, [](double x, double y) {
        const double n = 0.85 + 0.3 * Fbm(x / 40, y / 40, 401);
        Rgb c = Mix(Rgb8(34, 42, 46), Rgb8(20, 24, 28), Clamp01(y / 480));
        if (int(x) % 16 == 0 || int(y) % 16 == 0) c = Lighten(c, 0.05);
        return Rgba{c.r * n, c.g * n, c.b * n, 1};
    });
    // Each cell a sunken bay with a lit rim; the bay itself is left clear for the vehicle.
    for (int p = 0; p < kCells; ++p) {
        const double x = CellX(p), y = CellY(p);
        SoftShadowRect(cr, x - 2, y - 2, kCellW + 4, kCellH + 4, 4, 4, 0.5);
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 4, y - 4, kCellW + 8, kCellH + 8);
        cairo_rectangle(cr, x + kCellW, y, -kCellW, kCellH);
        FillLit(cr, pal::kSteel, x - 4, y - 4, x + kCellW + 4, y + kCellH + 4, 1);
    }
    // The museum's name down the right edge.
    cairo_save(cr);
    cairo_translate(cr, 622, 240);
    cairo_rotate(cr, M_PI / 2);
    SelectFont(cr, 20, true);
    OutlineText(cr, "MUSEUM", 0, 7, pal::kSand, pal::kInk, 3, true);
    cairo_restore(cr);
    // The note plate: paper under glass.
    BevelPanel(cr, kNoteX - 4, kNoteY - 4, kNoteW + 8, kNoteH + 8, 4, pal::kSteel);
    cairo_new_path(cr);
    cairo_rectangle(cr, kNoteX, kNoteY, kNoteW, kNoteH);
    FillVertical(cr, kNoteY, kNoteY + kNoteH, pal::kPaper, Darken(pal::kPaper, 0.08));
    // The exit button.
    BevelPanel(cr, kExitX, kExitY, kExitW, kExitH, 6, pal::kOliveDark);
    SelectFont(cr, 18, true);
    OutlineText(cr, "EXIT", kExitX + kExitW / 2, kExitY + 32, pal::kWhite, pal::kInk, 3, true);
    // The bays are clear: the vehicles and cards are drawn under this frame.
    for (int p = 0; p < kCells; ++p) {
        cairo_new_path(cr);
        cairo_rectangle(cr, CellX(p), CellY(p), kCellW, kCellH);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
}

// A vehicle not met yet: a dark card with a stencilled question mark.
void DrawUnknownCard(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kCellW, kCellH);
    FillVertical(cr, 0, kCellH, Rgb8(46, 52, 58), Rgb8(24, 28, 32));
    Weather(cr, 0, 0, kCellW, kCellH, 0.4, 411);
    SelectFont(cr, 52, true);
    OutlineText(cr, "?", kCellW / 2.0, 66, Rgb8(120, 130, 136), pal::kInk, 3, true);
    SelectFont(cr, 8, true);
    OutlineText(cr, "NO DATA", kCellW / 2.0, 88, pal::kAmber, pal::kInk, 0, true);
}

// The cell cursor: amber corner brackets round the bay, see-through inside.
void DrawCellCursor(cairo_t* cr) {
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    const double l = 14, m = 2;
    for (int sx = 0; sx < 2; ++sx)
        for (int sy = 0; sy < 2; ++sy) {
            const double x = sx ? kCellW - m : m, y = sy ? kCellH - m : m;
            const double dx = sx ? -l : l, dy = sy ? -l : l;
            cairo_new_path(cr);
            cairo_move_to(cr, x + dx, y);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x, y + dy);
            SetRgb(cr, pal::kInk, 0.8);
            cairo_set_line_width(cr, 5);
            cairo_stroke_preserve(cr);
            SetRgb(cr, pal::kAmber);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    cairo_new_path(cr);
    cairo_rectangle(cr, 1.5, 1.5, kCellW - 3, kCellH - 3);
    SetRgb(cr, pal::kAmber, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

void AddMuseumSheets(SheetList& out) {
    out.push_back(MakeSheet("collection/bg.bmp", 1, 1, 1, 640, 480, [](cairo_t* cr, int) { DrawFrame(cr); }));
    out.push_back(MakeSheet("collection/hatena.bmp", 1, 1, 1, kCellW, kCellH, [](cairo_t* cr, int) { DrawUnknownCard(cr); }));
    out.push_back(MakeSheet("collection/cursor.png", 1, 1, 1, kCellW, kCellH, [](cairo_t* cr, int) { DrawCellCursor(cr); }));
}
