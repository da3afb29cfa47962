// Stage 4: the fortress tank that breaks out through the gate, its guns and tracks, the
// gate with its two blast doors, and the trees that fall as the tank's front passes.
// The tank is gunmetal with crimson bands, heavier and busier than anything before it.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

const Rgb kBossMetal = Rgb8(74, 80, 88);
const Rgb kBossDark = Rgb8(40, 44, 50);
const Rgb kCrimson = Rgb8(150, 28, 30);

// The hull; its tracks hang under it as parts at (+-40, +-52), so only the inner part of
// each track is covered by the fenders.
void DrawBossTank(cairo_t* cr) {
    cairo_push_group(cr);
    // Lower hull with a heavy ram at the front.
    Poly(cr, {{-80, -40}, {-72, -46}, {62, -46}, {78, -30}, {86, -12}, {86, 12}, {78, 30},
              {62, 46}, {-72, 46}, {-80, 40}});
    FillLit(cr, kBossDark, -80, -46, 86, 46, 1.4);
    Poly(cr, {{70, -26}, {86, -12}, {86, 12}, {70, 26}});
    FillLit(cr, Lighten(kBossMetal, 0.1), 70, -26, 86, 26, 1.0);
    for (double y : {-16.0, 0.0, 16.0}) {  // ram teeth
        Poly(cr, {{84, y - 4}, {92, y}, {84, y + 4}});
        FillLit(cr, pal::kSteelLight, 84, y - 4, 92, y + 4, 0.6);
    }
    // Fender towers over the track ends.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            double x = sx * 64, y = sy * 46;
            ArmourPlate(cr, x - 12, y - 9, 24, 18, 4, kBossMetal, 6);
        }
    // Upper hull: stepped armour.
    ArmourPlate(cr, -66, -36, 130, 72, 10, kBossMetal, 10, 4);
    ArmourPlate(cr, -58, -28, 96, 56, 8, Lighten(kBossMetal, 0.08), 0);
    // Engine deck at the rear with two big grilles and the exhausts.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -64, s * 15 - 9, 26, 18);
        FillLit(cr, kBossDark, -64, s * 15 - 9, -38, s * 15 + 9, 0.8);
        SetRgb(cr, {0.04, 0.04, 0.05});
        cairo_set_line_width(cr, 1.1);
        for (double x = -62; x < -39; x += 3) {
            cairo_move_to(cr, x, s * 15 - 7);
            cairo_line_to(cr, x, s * 15 + 7);
        }
        cairo_stroke(cr);
        RoundedRect(cr, -84, s * 48 - 5, 14, 10, 4);
        FillLit(cr, kBossDark, -84, s * 48 - 5, -70, s * 48 + 5, 0.8);
        cairo_arc(cr, -82, s * 48, 3, 0, 2 * M_PI);
        SetRgb(cr, {0.06, 0.05, 0.05});
        cairo_fill(cr);
    }
    // Heat shimmering through the grilles.
    for (double s : {-1.0, 1.0}) Glow(cr, -51, s * 15, 10, {1.0, 0.35, 0.08}, 0.55);
    // Deck stowage: spare track links, a tow cable, two hatches and an aerial base.
    for (double s : {-1.0, 1.0}) {
        for (double x = -4; x < 14; x += 4.5) {
            cairo_rectangle(cr, x, s * 31 - 3, 3.6, 6);
            FillLit(cr, col::kDarkSteel, x, s * 31 - 3, x + 3.6, s * 31 + 3, 0.5);
        }
        cairo_arc(cr, 24, s * 12, 5, 0, 2 * M_PI);
        FillLit(cr, Lighten(kBossMetal, 0.12), 19, s * 12 - 5, 29, s * 12 + 5, 0.8);
        Rivet(cr, 24, s * 12, 1.5, kBossMetal);
    }
    cairo_move_to(cr, -60, -33);
    cairo_curve_to(cr, -30, -38, 0, -38, 30, -33);
    SetRgb(cr, Rgb8(150, 120, 70), 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_arc(cr, -46, 30, 2.5, 0, 2 * M_PI);
    FillLit(cr, kBossDark, -48.5, 27.5, -43.5, 32.5, 0.6);
    // Crimson bands and the emblem on the glacis.
    for (double x : {-30.0, 24.0}) {
        cairo_rectangle(cr, x, -36, 5, 72);
        SetRgb(cr, kCrimson, 0.9);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 58, 0);
    Poly(cr, {{0, -9}, {9, 0}, {0, 9}, {-9, 0}});
    SetRgb(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
    Poly(cr, {{0, -6.5}, {6.5, 0}, {0, 6.5}, {-6.5, 0}});
    SetRgb(cr, kCrimson);
    cairo_fill(cr);
    cairo_restore(cr);
    // Mounts: the main turret ring, the two front cannons, the four side guns.
    auto ring = [&](double x, double y, double r) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        FillLit(cr, kBossDark, x - r, y - r, x + r, y + r, 1.0);
        cairo_arc(cr, x, y, r - 2.5, 0, 2 * M_PI);
        SetRgb(cr, Lighten(kBossMetal, 0.3), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    };
    ring(-23, 0, 27);
    for (double s : {-1.0, 1.0}) ring(48, s * 19, 12);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) ring(sx * 39, sy * 44, 7);
    // Hazard chevrons along the ram and grab handles.
    cairo_rectangle(cr, 64, -34, 5, 68);
    HazardStripes(cr, 64, -34, 69, 34, 4);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, 6, s * 31 - 1, 14, 2);
        SetRgb(cr, pal::kSteelLight, 0.8);
        cairo_fill(cr);
    }
    Camo(cr, -94, -56, 188, 112, Darken(kBossDark, 0.3), 0.3, 9, 4002);
    Weather(cr, -94, -56, 188, 112, 0.35, 4001);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// One front cannon in a ball mount.
void DrawSideCannon(cairo_t* cr) {
    cairo_translate(cr, 24, 24);
    Barrel(cr, 4, 20, 0, 2.6, col::kGun, true);
    cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
    FillLit(cr, kBossMetal, -11, -11, 11, 11, 1.2);
    cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
    FillLit(cr, kBossDark, -6, -6, 6, 6, 0.8);
    cairo_rectangle(cr, -9, -1.5, 4, 3);
    SetRgb(cr, kCrimson);
    cairo_fill(cr);
    Weather(cr, -12, -12, 24, 24, 0.3, 4011);
}

// The main turret: a wedge with twin long guns (shells leave at (28, -7) and (28, 7)).
void DrawTwinTurret(cairo_t* cr) {
    cairo_translate(cr, 48, 48);
    for (double y : {-7.0, 7.0}) Barrel(cr, 10, 32, y, 2.4, col::kGun, true);
    cairo_push_group(cr);
    ArmourPlate(cr, 8, -13, 8, 26, 2, kBossDark, 0);
    // Bustle with a stowage rack behind the turret.
    ArmourPlate(cr, -40, -18, 12, 36, 3, kBossDark, 6, 2.5);
    Poly(cr, {{-34, -17}, {-25, -29}, {6, -29}, {18, -14}, {18, 14}, {6, 29}, {-25, 29}, {-34, 17}});
    FillLit(cr, Lighten(kBossMetal, 0.15), -34, -29, 18, 29, 1.3);
    Poly(cr, {{-27, -12}, {-20, -21}, {3, -21}, {11, -10}, {11, 10}, {3, 21}, {-20, 21}, {-27, 12}});
    FillLit(cr, Lighten(kBossMetal, 0.25), -27, -21, 11, 21, 0);
    for (double s : {-1.0, 1.0})
        for (double x = -20; x < 6; x += 6) Rivet(cr, x, s * 25.5, 0.9, kBossMetal);
    // Commander's cupola, periscopes, a crimson band, the rangefinder ears.
    cairo_arc(cr, -10, -8, 5.5, 0, 2 * M_PI);
    FillLit(cr, kBossDark, -15.5, -13.5, -4.5, -2.5, 0.9);
    Rivet(cr, -10, -8, 2.5, kBossMetal);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -2, s * 29 - 2.5, 10, 5);
        FillLit(cr, kBossDark, -2, s * 29 - 2.5, 8, s * 29 + 2.5, 0.7);
        cairo_arc(cr, 8, s * 29, 2, 0, 2 * M_PI);
        SetRgb(cr, col::kGlass);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, -24, -21, 4, 42);
    SetRgb(cr, kCrimson, 0.9);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 4, 4, 4);
    FillLit(cr, kBossDark, 2, 4, 6, 8, 0.5);
    Weather(cr, -42, -31, 62, 62, 0.3, 4021);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A side gun behind a shutter, pointing out of the hull's side (+x): cell 0 shut, the
// shutter slides back and the barrel runs out over cells 1..3.
void DrawShutterGun(cairo_t* cr, int cell) {
    cairo_translate(cr, 14, 16);
    double k = cell / 3.0;
    Barrel(cr, 0, 6 + 10 * k, 0, 2.0, col::kGun, false);
    RoundedRect(cr, -10, -9, 16, 18, 3);
    FillLit(cr, kBossMetal, -10, -9, 6, 9, 1.0);
    cairo_rectangle(cr, 1, -4.5, 5, 9);
    SetRgb(cr, {0.04, 0.04, 0.05});
    cairo_fill(cr);
    // The shutter slides sideways off the port.
    cairo_rectangle(cr, 0.5, -5 - 9 * k, 6, 10);
    FillLit(cr, kBossDark, 0.5, -5 - 9 * k, 6.5, 5 - 9 * k, 0.7);
    cairo_rectangle(cr, 1.5, -1 - 9 * k, 4, 2);
    HazardStripes(cr, 1.5, -1 - 9 * k, 5.5, 1 - 9 * k, 1.5);
    Rivet(cr, -6, -5, 1.1, kBossMetal);
    Rivet(cr, -6, 5, 1.1, kBossMetal);
}

// The boss tracks: a broad track with a heavy outer guard; the links roll on per cell.
void DrawBossTrack(cairo_t* cr, int cell) {
    cairo_translate(cr, 40, 32);
    Track(cr, -38, 38, 0, 15, cell * 1.5, 6);
    // Sprocket hubs at both ends and the guard's bolts.
    for (double x : {-33.0, 33.0}) {
        cairo_arc(cr, x, 0, 6, 0, 2 * M_PI);
        FillLit(cr, kBossDark, x - 6, -6, x + 6, 6, 0.8);
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3 + cell * M_PI / 12 * (x < 0 ? 1 : 1);
            Rivet(cr, x + 4 * std::cos(a), 4 * std::sin(a), 0.9, kBossMetal);
        }
    }
}

// The gate: two pylons that house the blast doors, the doorway between them open (the
// tank drives through it). Doors slide from +-40 to +-120 into the pylons.
void DrawGate(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        double y0 = s > 0 ? 80 : -176;
        cairo_push_group(cr);
        ChamferRect(cr, -44, y0, 88, 96, 10);
        FillConcrete(cr, Rgb8(128, 126, 120), -44, y0, 44, y0 + 96, s > 0 ? 4101 : 4102);
        ArmourPlate(cr, -30, y0 + 10, 60, 76, 6, kBossMetal, 8);
        // The door slot and a warning light.
        double slot = s > 0 ? y0 : y0 + 92;
        cairo_rectangle(cr, -18, slot, 36, 4);
        SetRgb(cr, {0.04, 0.04, 0.05});
        cairo_fill(cr);
        double ly = y0 + 48;
        Glow(cr, 0, ly, 14, {1.0, 0.35, 0.1}, 0.8);
        cairo_arc(cr, 0, ly, 5, 0, 2 * M_PI);
        FillLit(cr, Rgb8(255, 120, 40), -5, ly - 5, 5, ly + 5, 0.8);
        cairo_rectangle(cr, -40, s > 0 ? y0 + 2 : y0 + 88, 80, 6);
        HazardStripes(cr, -40, s > 0 ? y0 + 2 : y0 + 88, 40, s > 0 ? y0 + 8 : y0 + 94, 5);
        Weather(cr, -46, y0 - 2, 92, 100, 0.35, 4103);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
}

// The blast doors: cell 0 the upper door (its edge meets the other at the bottom), cell 1
// the lower.
void DrawBlastDoor(cairo_t* cr, int cell) {
    ArmourPlate(cr, 1, 1, 30, 78, 3, Mix(kBossMetal, col::kSandDark, 0.25), 7);
    for (double y : {20.0, 40.0, 60.0}) {
        cairo_rectangle(cr, 5, y - 1, 22, 2);
        SetRgb(cr, kBossDark, 0.8);
        cairo_fill(cr);
    }
    double edge = cell == 0 ? 70 : 2;
    cairo_rectangle(cr, 2, edge, 28, 8);
    HazardStripes(cr, 2, edge, 30, edge + 8, 4);
    Weather(cr, 0, 0, 32, 80, 0.3, 4110 + cell);
}

// A tree seen from above, falling to the right over cells 0..6: the crown swings out and
// stretches as the trunk comes into sight; in cell 6 it lies on the ground.
void DrawFallingTree(cairo_t* cr, int cell) {
    double k = cell / 6.0, fall = std::sin(k * M_PI / 2);
    cairo_translate(cr, 160, 64);
    Rgb leaf = Rgb8(72, 126, 52);
    double crownX = 96 * fall, rx = 44 + 14 * fall, ry = 44 + 10 * fall;
    // The trunk from the stump to the crown.
    if (cell > 0) {
        double len = crownX;
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, len, -4);
        cairo_line_to(cr, len, 4);
        cairo_line_to(cr, 0, 6);
        cairo_close_path(cr);
        FillLit(cr, Rgb8(104, 74, 46), 0, -6, len, 6, 0.9);
        SetRgb(cr, Rgb8(60, 40, 24), 0.7);
        cairo_set_line_width(cr, 0.8);
        for (double x = 8; x < len - 6; x += 9) {
            cairo_move_to(cr, x, -3);
            cairo_line_to(cr, x + 5, -1);
        }
        cairo_stroke(cr);
        // Torn roots and the split stump.
        cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
        FillLit(cr, Rgb8(150, 120, 80), -7, -7, 7, 7, 0.9);
        for (int i = 0; i < 5; ++i) {
            double a = M_PI * (0.6 + 0.2 * i);
            cairo_move_to(cr, 5 * std::cos(a), 5 * std::sin(a));
            cairo_line_to(cr, 13 * std::cos(a), 13 * std::sin(a));
        }
        SetRgb(cr, Rgb8(88, 62, 38));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    Foliage(cr, crownX, 0, rx, ry, leaf, 4200);
    if (cell == 6) {
        // Leaves knocked loose around the fallen crown.
        Lcg rng(4201);
        for (int i = 0; i < 24; ++i) {
            double a = rng.Range(0, 2 * M_PI), r = rng.Range(0.9, 1.15);
            cairo_arc(cr, crownX + rx * r * std::cos(a), ry * r * std::sin(a), rng.Range(1, 2.2), 0,
                      2 * M_PI);
            SetRgb(cr, Lighten(leaf, rng.Range(0, 0.3)));
            cairo_fill(cr);
        }
    }
}

}  // namespace

void AddBossStage4Sheets(SheetList& out) {
    out.push_back({"enemy/stage4/boss.bmp", 1, 1, 1, 192, 192, [](cairo_t* cr, int) {
                       cairo_translate(cr, 96, 96);
                       DrawBossTank(cr);
                   }});
    out.push_back({"enemy/stage4/bosspart1.bmp", 1, 1, 1, 48, 48, [](cairo_t* cr, int) {
                       DrawSideCannon(cr);
                   }});
    out.push_back({"enemy/stage4/bosspart2.bmp", 1, 1, 1, 96, 96, [](cairo_t* cr, int) {
                       DrawTwinTurret(cr);
                   }});
    out.push_back({"enemy/stage4/bosspart3.bmp", 4, 2, 2, 32, 32, [](cairo_t* cr, int cell) {
                       DrawShutterGun(cr, cell);
                   }});
    out.push_back({"enemy/stage4/cata.bmp", 4, 2, 2, 80, 64, [](cairo_t* cr, int cell) {
                       DrawBossTrack(cr, cell);
                   }});
    out.push_back({"enemy/stage4/gate.bmp", 1, 1, 1, 96, 352, [](cairo_t* cr, int) {
                       cairo_translate(cr, 48, 176);
                       DrawGate(cr);
                   }});
    out.push_back({"enemy/stage4/gateparts.bmp", 2, 1, 2, 32, 80, [](cairo_t* cr, int cell) {
                       DrawBlastDoor(cr, cell);
                   }});
    out.push_back({"enemy/stage4/tree1.bmp", 7, 1, 7, 320, 128, [](cairo_t* cr, int cell) {
                       DrawFallingTree(cr, cell);
                   }});
}
