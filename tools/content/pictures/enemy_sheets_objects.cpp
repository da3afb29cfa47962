// Objects on the enemy side that do not drive: the wall block, the explosive barrels, the
// mines, and the ground marks laid under wall blocks (their shadows, toward the bottom-right).
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

// How far a block's shadow falls, like the long shadows of the map's walls.
constexpr double kCast = 10;

// A breakable wall block: cut stone set in mortar, bevelled, with a few cracks.
void DrawWallBlock(cairo_t* cr) {
    Rgb stone = Rgb8(150, 144, 132);
    cairo_rectangle(cr, 0, 0, 32, 32);
    FillConcrete(cr, Darken(stone, 0.35), 0, 0, 32, 32, 900);
    Lcg rng(901);
    // Two courses of stones, offset by half a stone.
    for (int row = 0; row < 2; ++row) {
        double y = 1 + row * 15.5;
        double off = row ? -7.5 : 0;
        for (double x = 1 + off; x < 31; x += 15) {
            double x0 = std::max(1.0, x), x1 = std::min(31.0, x + 14);
            Rgb c = Mix(stone, Rgb8(170, 160, 140), rng.Unit());
            RoundedRect(cr, x0, y, x1 - x0, 14.5, 1.5);
            FillLit(cr, c, x0, y, x1, y + 14.5, 0.6);
        }
    }
    Weather(cr, 0, 0, 32, 32, 0.35, 902);
    SetRgb(cr, {0.15, 0.14, 0.13}, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 20, 3);
    cairo_line_to(cr, 22, 9);
    cairo_line_to(cr, 19, 13);
    cairo_move_to(cr, 6, 20);
    cairo_line_to(cr, 10, 25);
    cairo_stroke(cr);
    // Bevel: light on the top and left, dark on the bottom and right.
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0.75, 31.25);
    cairo_line_to(cr, 0.75, 0.75);
    cairo_line_to(cr, 31.25, 0.75);
    SetRgb(cr, {1, 1, 1}, 0.35);
    cairo_stroke(cr);
    cairo_move_to(cr, 31.25, 0.75);
    cairo_line_to(cr, 31.25, 31.25);
    cairo_line_to(cr, 0.75, 31.25);
    SetRgb(cr, {0, 0, 0}, 0.45);
    cairo_stroke(cr);
}

// An oil drum seen from the top: rim, lid ridges and bung, in colour c.
void Drum(cairo_t* cr, double x, double y, double r, Rgb c, bool stripe) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    FillLit(cr, c, x - r, y - r, x + r, y + r, 1.0);
    cairo_arc(cr, x, y, r * 0.8, 0, 2 * M_PI);
    SetRgb(cr, Darken(c, 0.35), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    if (stripe) {
        cairo_arc(cr, x, y, r * 0.62, 0, 2 * M_PI);
        SetRgb(cr, {0.95, 0.9, 0.85}, 0.9);
        cairo_set_line_width(cr, r * 0.14);
        cairo_stroke(cr);
    }
    cairo_arc(cr, x + r * 0.35, y - r * 0.3, r * 0.16, 0, 2 * M_PI);
    SetRgb(cr, Darken(c, 0.5));
    cairo_fill(cr);
}

// The large explosive: a fuel tank with a ladder, vents and warning markings.
void DrawFuelTank(cairo_t* cr) {
    cairo_translate(cr, 48, 48);
    Rgb shell = Rgb8(200, 196, 186);
    for (int i = 0; i < 4; ++i) {  // legs
        double a = i * M_PI / 2 + M_PI / 4;
        cairo_rectangle(cr, 38 * std::cos(a) - 4, 38 * std::sin(a) - 4, 8, 8);
        FillLit(cr, col::kDarkSteel, -46, -46, 46, 46, 0.7);
    }
    cairo_arc(cr, 0, 0, 42, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(-14, -14, 4, 0, 0, 44);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.98);
    cairo_pattern_add_color_stop_rgb(p, 0.6, shell.r, shell.g, shell.b);
    cairo_pattern_add_color_stop_rgb(p, 1, shell.r * 0.55, shell.g * 0.55, shell.b * 0.55);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetRgb(cr, Darken(shell, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A red band with warning stripes.
    cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 30, 2 * M_PI, 0);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 30 * std::cos(a), 30 * std::sin(a));
        cairo_line_to(cr, 36 * std::cos(a + 0.12), 36 * std::sin(a + 0.12));
    }
    SetRgb(cr, {0.95, 0.85, 0.2});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Manhole, vent pipes and a catwalk ladder.
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    FillLit(cr, Darken(shell, 0.15), -9, -9, 9, 9, 1.0);
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        Rivet(cr, 6.5 * std::cos(a), 6.5 * std::sin(a), 1.1, shell);
    }
    for (auto [x, y] : {std::pair{16.0, -14.0}, {-15.0, 17.0}}) {
        cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
        FillLit(cr, col::kDarkSteel, x - 3.5, y - 3.5, x + 3.5, y + 3.5, 0.8);
    }
    for (double x = 12; x < 42; x += 4) {
        cairo_rectangle(cr, x, 2, 2.5, 8);
        SetRgb(cr, col::kDarkSteel, 0.85);
        cairo_fill(cr);
    }
    // A flame sign on the band's top.
    cairo_save(cr);
    cairo_translate(cr, -22, -22);
    Poly(cr, {{0, -7}, {7, 5}, {-7, 5}});
    SetRgb(cr, {0.95, 0.85, 0.2});
    cairo_fill(cr);
    cairo_move_to(cr, 0, -2);
    cairo_curve_to(cr, 3, 1, 1, 4, 0, 4);
    cairo_curve_to(cr, -2, 4, -3, 1, 0, -2);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    cairo_restore(cr);
    Weather(cr, -46, -46, 92, 92, 0.25, 910);
}

// The small explosives: a red drum, two yellow drums, gas bottles, a crate of charges.
void DrawSmallExplosive(cairo_t* cr, int kind) {
    switch (kind) {
    case 0:
        Drum(cr, 16, 16, 13, Rgb8(190, 40, 30), true);
        break;
    case 1:
        Drum(cr, 11, 12, 9.5, Rgb8(220, 180, 40), false);
        Drum(cr, 21, 21, 9.5, Rgb8(210, 170, 35), false);
        break;
    case 2:
        for (auto [x, y] : {std::pair{9.0, 9.0}, {22.0, 9.0}, {9.0, 22.0}, {22.0, 22.0}}) {
            cairo_arc(cr, x, y, 6.2, 0, 2 * M_PI);
            FillLit(cr, Rgb8(90, 120, 150), x - 6, y - 6, x + 6, y + 6, 0.9);
            cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
            FillLit(cr, {0.85, 0.85, 0.85}, x - 2.4, y - 2.4, x + 2.4, y + 2.4, 0.6);
        }
        cairo_rectangle(cr, 2, 14.5, 28, 3);
        SetRgb(cr, col::kDarkSteel);
        cairo_fill(cr);
        break;
    default: {
        cairo_rectangle(cr, 3, 3, 26, 26);
        Rgb wood = Rgb8(150, 112, 64);
        FillLit(cr, wood, 3, 3, 29, 29, 1.0);
        SetRgb(cr, Darken(wood, 0.4));
        cairo_set_line_width(cr, 0.8);
        for (double y = 9.5; y < 27; y += 6.5) {
            cairo_move_to(cr, 3.5, y);
            cairo_line_to(cr, 28.5, y);
        }
        cairo_stroke(cr);
        cairo_move_to(cr, 4, 4);
        cairo_line_to(cr, 28, 28);
        SetRgb(cr, Lighten(wood, 0.2));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, 10, 12, 12, 8);
        SetRgb(cr, col::kMarking);
        cairo_fill(cr);
        Poly(cr, {{16, 13}, {20, 19}, {12, 19}});
        SetRgb(cr, {0.95, 0.85, 0.2});
        cairo_fill(cr);
        break;
    }
    }
    Weather(cr, 0, 0, 32, 32, 0.25, 920 + kind);
}

// A mine: a squat disc with pressure prongs and an arming light. The four cells step the
// prongs out and the light up, so a mine that opens counts 0 to 3 and one that idles cycles.
void DrawMine(cairo_t* cr, int frame) {
    cairo_translate(cr, 16, 16);
    double k = frame / 3.0;
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.3;
        double r0 = 8, r1 = 10 + 3.5 * k;
        cairo_move_to(cr, r0 * std::cos(a), r0 * std::sin(a));
        cairo_line_to(cr, r1 * std::cos(a), r1 * std::sin(a));
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetRgb(cr, col::kDarkSteel);
        cairo_stroke(cr);
        cairo_arc(cr, r1 * std::cos(a), r1 * std::sin(a), 1.4, 0, 2 * M_PI);
        SetRgb(cr, col::kGrey);
        cairo_fill(cr);
    }
    // A pale steel casing ring round the dark pressure plate: the ring shows on dark
    // ground, the plate and the rim on light ground.
    cairo_arc(cr, 0, 0, 9.5, 0, 2 * M_PI);
    FillLit(cr, Mix(col::kGrey, col::kWinter, 0.35), -9.5, -9.5, 9.5, 9.5, 1.0);
    cairo_arc(cr, 0, 0, 6.5, 0, 2 * M_PI);
    FillLit(cr, Mix(col::kDarkSteel, col::kBrown, 0.35), 6.5, 6.5, -6.5, -6.5, 0);
    cairo_arc(cr, 0, 0, 6.5, 0, 2 * M_PI);
    SetRgb(cr, {0.05, 0.05, 0.05}, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    double light = 0.3 + 0.7 * k;
    Glow(cr, 0, 0, 4 + 6 * k, {1.0, 0.2, 0.1}, light);
    cairo_arc(cr, 0, 0, 2.4, 0, 2 * M_PI);
    SetRgb(cr, Mix({0.35, 0.05, 0.04}, {1.0, 0.75, 0.6}, light));
    cairo_fill(cr);
}

// A spiked guard mine for the last stage's fortress.
void DrawGuardMine(cairo_t* cr) {
    cairo_translate(cr, 16, 16);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        Poly(cr, {{8 * std::cos(a - 0.25), 8 * std::sin(a - 0.25)},
                  {14 * std::cos(a), 14 * std::sin(a)},
                  {8 * std::cos(a + 0.25), 8 * std::sin(a + 0.25)}});
        FillLit(cr, col::kGrey, -14, -14, 14, 14, 0.6);
    }
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -9, -9, 9, 9, 1.0);
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 7, 2 * M_PI, 0);
    HazardStripes(cr, -9, -9, 9, 9, 2.5);
    Glow(cr, 0, 0, 5, {1.0, 0.25, 0.1}, 0.9);
}

// Ground marks: a block's shadow as black, minus the block itself; the game lays it at low
// opacity. `right` and `below` say which sides cast (their neighbours are open).
void ShadowBand(cairo_t* cr, double x0, double y0, double size, bool rightTop,
                bool rightBottom, bool belowLeft, bool belowRight, bool corner) {
    double half = size / 2, d = kCast, x1 = x0 + size, y1 = y0 + size;
    SetRgb(cr, {0, 0, 0});
    if (rightTop) cairo_rectangle(cr, x1, y0 + d, d, half - d);
    if (rightBottom) cairo_rectangle(cr, x1, y0 + half, d, half);
    if (belowLeft) cairo_rectangle(cr, x0 + d, y1, half - d, d);
    if (belowRight) cairo_rectangle(cr, x0 + half, y1, half, d);
    if (corner) cairo_rectangle(cr, x1, y1, d, d);
    cairo_fill(cr);
}

// Single blocks (32 pixels at the centre of 64): 1 shadow below, 2 to the right, 3 both.
void DrawBlockShadow(cairo_t* cr, int cell) {
    bool below = cell == 1 || cell == 3, right = cell == 2 || cell == 3;
    ShadowBand(cr, 16, 16, 32, right, right, below, below, below || right);
}

// Large blocks (64 pixels at the centre of 96), by which of the four neighbouring cells
// (e right of the top row, f right of the bottom row, g below the right column, h below
// the left column) are open.
void DrawLargeBlockShadow(cairo_t* cr, int cell) {
    struct Open {
        bool e, f, g, h, corner;
    };
    static const Open kOpen[12] = {
        {false, false, false, false, false},  // all four neighbours set
        {true, false, false, true, false},    // f and g
        {true, false, true, false, false},    // f and h
        {false, true, false, true, false},    // e and g
        {false, true, true, false, true},     // e and h
        {true, true, false, true, false},     // g alone
        {true, false, true, true, false},     // f alone
        {true, true, true, false, true},      // h alone
        {false, true, true, true, true},      // e alone
        {true, true, true, true, true},       // none
        {true, true, true, true, true},
        {true, true, true, true, true},
    };
    const Open& o = kOpen[cell];
    ShadowBand(cr, 16, 16, 64, o.e, o.f, o.h, o.g, o.corner);
}

}  // namespace

void AddEnemyObjectSheets(SheetList& out) {
    out.push_back({"enemy/kabe13.bmp", 1, 1, 1, 32, 32, [](cairo_t* cr, int) {
                       DrawWallBlock(cr);
                   }});
    out.push_back({"enemy/baku_butsu1.bmp", 1, 1, 1, 96, 96, [](cairo_t* cr, int) {
                       DrawFuelTank(cr);
                   }});
    out.push_back({"enemy/baku_butsu2.bmp", 4, 2, 2, 32, 32, [](cairo_t* cr, int cell) {
                       WithOutline(cr, {}, [&] { DrawSmallExplosive(cr, cell); });
                   }});
    out.push_back({"enemy/mine.png", 4, 2, 2, 32, 32, [](cairo_t* cr, int cell) {
                       // A PNG keeps soft edges: a pale halo outside the rim shows the mine
                       // on asphalt and dark earth too.
                       WithOutline(cr, {1.0, {0.07, 0.06, 0.05}, 0.9, 1.4}, [&] { DrawMine(cr, cell); });
                   }});
    out.push_back({"enemy/stage24/guardmine.bmp", 1, 1, 1, 32, 32, [](cairo_t* cr, int) {
                       WithOutline(cr, {}, [&] { DrawGuardMine(cr); });
                   }});
    out.push_back({"enemy/shadow1.bmp", 4, 2, 2, 64, 64, [](cairo_t* cr, int cell) {
                       DrawBlockShadow(cr, cell);
                   }});
    out.push_back({"enemy/shadow2.bmp", 12, 4, 3, 96, 96, [](cairo_t* cr, int cell) {
                       DrawLargeBlockShadow(cr, cell);
                   }});
}
