// Bunkers: the hatch bunker and the double hatch bunker with the platforms and guns that
// rise out of them, and the rising turret bunker with its opening cover.
// A hatch's gun parts are drawn under its body, so while the hatch opens the hole in the
// body is see-through; once open the game stops drawing the body and the first part (the
// pad with its raised platform) stands in for it, drawn exactly like the body's pad.
#include <algorithm>
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

constexpr double kHole = 20;  // radius of the hatch opening

// The concrete pad round a hatch: octagonal for the hatch bunker, a square with corner
// blocks for the double hatch bunker. The hole is left for the caller.
void DrawPad(cairo_t* cr, bool twin, uint32_t seed) {
    if (twin) {
        RoundedRect(cr, -33, -33, 66, 66, 6);
        FillConcrete(cr, col::kConcrete, -33, -33, 33, 33, seed);
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0}) {
                cairo_rectangle(cr, sx * 26 - 5, sy * 26 - 5, 10, 10);
                FillLit(cr, Darken(col::kConcrete, 0.1), sx * 26 - 5, sy * 26 - 5, sx * 26 + 5,
                        sy * 26 + 5, 0.8);
            }
    } else {
        RegularPolygon(cr, 0, 0, 34, 8, M_PI / 8);
        FillConcrete(cr, col::kConcrete, -34, -34, 34, 34, seed);
        // Vision slits round the rim.
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2 + M_PI / 4;
            cairo_save(cr);
            cairo_rotate(cr, a);
            cairo_rectangle(cr, 27, -3, 3, 6);
            SetRgb(cr, {0.08, 0.08, 0.08});
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    // A steel collar round the opening with warning stripes.
    cairo_arc(cr, 0, 0, kHole + 5, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -kHole - 5, -kHole - 5, kHole + 5, kHole + 5, 1.0);
    cairo_arc(cr, 0, 0, kHole + 4, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, kHole + 1.5, 2 * M_PI, 0);
    HazardStripes(cr, -kHole - 5, -kHole - 5, kHole + 5, kHole + 5, 3);
}

// The hatch leaves inside the hole, opened by k (0 shut .. 1 gone into the pad).
void DrawLeaves(cairo_t* cr, bool twin, double k) {
    cairo_save(cr);
    cairo_arc(cr, 0, 0, kHole + 1, 0, 2 * M_PI);
    cairo_clip(cr);
    double shift = k * (kHole + 2);
    Rgb steel = Mix(col::kDarkSteel, col::kGrey, 0.5);
    if (twin) {  // four quarter leaves sliding out diagonally
        for (int i = 0; i < 4; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * M_PI / 2);
            cairo_translate(cr, shift * 0.7071, shift * 0.7071);
            cairo_rectangle(cr, 0.5, 0.5, kHole + 2, kHole + 2);
            FillLit(cr, steel, 0, 0, kHole, kHole, 0.9);
            Rivet(cr, 6, 6, 1.2, steel);
            cairo_restore(cr);
        }
    } else {  // two halves sliding apart sideways
        for (double s : {-1.0, 1.0}) {
            cairo_rectangle(cr, -kHole - 2, s > 0 ? 0.5 + shift : -kHole - 2 - shift, 2 * kHole + 4,
                            kHole + 1.5);
            FillLit(cr, steel, -kHole, -kHole, kHole, kHole, 0.9);
            for (double x : {-12.0, 0.0, 12.0}) Rivet(cr, x, s * (6 + shift), 1.2, steel);
        }
    }
    cairo_restore(cr);
}

void DrawHatchBody(cairo_t* cr, bool twin, int frame) {
    cairo_translate(cr, 40, 40);
    uint32_t seed = twin ? 710 : 700;
    if (frame == 5) {  // the ruin: a cracked pad round a burnt-out hole
        DrawPad(cr, twin, seed);
        cairo_arc(cr, 0, 0, kHole + 2, 0, 2 * M_PI);
        SetRgb(cr, {0.06, 0.05, 0.05});
        cairo_fill(cr);
        Lcg rng(seed);
        SetRgb(cr, {0.05, 0.05, 0.05}, 0.8);
        cairo_set_line_width(cr, 1.2);
        for (int i = 0; i < 7; ++i) {
            double a = rng.Range(0, 2 * M_PI), r = kHole + 2;
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
            for (int j = 0; j < 3; ++j) {
                a += rng.Range(-0.3, 0.3);
                r += rng.Range(3, 5);
                cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
            }
            cairo_stroke(cr);
        }
        for (int i = 0; i < 6; ++i) {
            double a = rng.Range(0, 2 * M_PI), r = rng.Range(6, 18);
            RegularPolygon(cr, r * std::cos(a), r * std::sin(a), rng.Range(2, 4), 5, a);
            FillLit(cr, {0.3, 0.28, 0.26}, -20, -20, 20, 20, 0.6);
        }
        Glow(cr, 0, 0, 14, {1.0, 0.4, 0.1}, 0.35);
        return;
    }
    DrawPad(cr, twin, seed);
    // Cut the hole out, then lay the leaves in it.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 0, 0, kHole + 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    DrawLeaves(cr, twin, frame / 4.0);
}

// Part cell 0: the pad as the body draws it, with the platform raised in the hole.
void DrawRaisedPlatform(cairo_t* cr, bool twin) {
    cairo_translate(cr, 40, 40);
    DrawPad(cr, twin, twin ? 710 : 700);
    cairo_arc(cr, 0, 0, kHole + 1.5, 0, 2 * M_PI);
    SetRgb(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, kHole - 1, 0, 2 * M_PI);
    FillLit(cr, Mix(col::kDarkSteel, col::kGrey, 0.4), -kHole, -kHole, kHole, kHole, 1.0);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        Rivet(cr, (kHole - 4) * std::cos(a), (kHole - 4) * std::sin(a), 1.2, col::kGrey);
    }
}

// Part cell 1 of the hatch bunker: the gun that rises with the platform.
void DrawHatchGun(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    TurretLook t;
    t.rx = 14;
    t.ry = 13;
    t.shape = 1;
    t.reach = 25;
    t.barrelRadius = 2.4;
    t.brake = true;
    t.body = col::kGrey;
    t.camo = col::kDarkSteel;
    t.camoAmount = 0.3;
    t.seed = 720;
    TankTurret(cr, t);
}

// Part cell 1 of the double hatch bunker: the launcher deck that carries the two drone
// rails at its sides.
void DrawLauncherDeck(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -8, s * 15 - 3.5, 18, 7);
        FillLit(cr, col::kDarkSteel, -8, s * 15 - 3.5, 10, s * 15 + 3.5, 0.8);
    }
    RegularPolygon(cr, 0, 0, 12, 6, 0);
    FillLit(cr, col::kGrey, -12, -12, 12, 12, 1.0);
    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -5, -5, 5, 5, 0.8);
    // A sensor dome looking forward.
    cairo_arc(cr, 7, 0, 3, 0, 2 * M_PI);
    FillLit(cr, col::kGlass, 4, -3, 10, 3, 0.6);
    cairo_rectangle(cr, -10, -2, 3, 4);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
}

// The rising turret bunker's gun: four barrels in a cross (it fires all four ways).
void DrawCrossTurret(cairo_t* cr) {
    cairo_translate(cr, 32, 32);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 2);
        Barrel(cr, 8, 21, 0, 2.2, col::kGun, false);
        cairo_restore(cr);
    }
    RegularPolygon(cr, 0, 0, 13, 8, M_PI / 8);
    FillLit(cr, Mix(col::kGrey, col::kBlueGrey, 0.5), -13, -13, 13, 13, 1.1);
    cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -6, -6, 6, 6, 0.8);
    Rivet(cr, 0, 0, 2.2, col::kGrey);
    cairo_rectangle(cr, 7, -1.5, 3, 3);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    Weather(cr, -16, -16, 32, 32, 0.3, 730);
}

// Its cover: a concrete dome whose four petals draw back (cells 0..3) to let the turret up.
void DrawTurretCover(cairo_t* cr, int cell) {
    cairo_translate(cr, 48, 48);
    double k = cell / 3.0;
    RegularPolygon(cr, 0, 0, 42, 12, 0);
    RegularPolygon(cr, 0, 0, 26, 12, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillConcrete(cr, col::kConcrete, -42, -42, 42, 42, 740);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
    SetRgb(cr, col::kDarkSteel);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Petals: wedges that slide outwards and shrink under the rim as they open.
    cairo_save(cr);
    cairo_arc(cr, 0, 0, 26, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
        cairo_translate(cr, k * 24, 0);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 27, -M_PI / 4 + 0.02, M_PI / 4 - 0.02);
        cairo_close_path(cr);
        FillLit(cr, Mix(col::kConcrete, col::kDarkSteel, 0.35), 0, -20, 27, 20, 0.9);
        cairo_move_to(cr, 4, 0);
        cairo_line_to(cr, 22, 0);
        SetRgb(cr, {0.93, 0.74, 0.12}, 0.85);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void AddEnemyBunkerSheets(SheetList& out) {
    for (bool twin : {false, true}) {
        out.push_back({twin ? "enemy/teki05.bmp" : "enemy/teki04.bmp", 6, 3, 2, 80, 80,
                       [twin](cairo_t* cr, int cell) { DrawHatchBody(cr, twin, cell); }});
        out.push_back({twin ? "enemy/teki05part.bmp" : "enemy/teki04part.bmp", 2, 2, 1, 80, 80,
                       [twin](cairo_t* cr, int cell) {
                           if (cell == 0) DrawRaisedPlatform(cr, twin);
                           else if (twin) DrawLauncherDeck(cr);
                           else DrawHatchGun(cr);
                       }});
    }
    out.push_back({"enemy/teki09.bmp", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       WithOutline(cr, {}, [&] { DrawCrossTurret(cr); });
                   }});
    out.push_back({"enemy/teki09part.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawTurretCover(cr, cell);
                   }});
}
