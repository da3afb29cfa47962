// Stage 24 on the ground: the six-legged fortress tank with its leg pivots, track units,
// turret, twin laser, cross gun, flame-fan halves, swinging guns and grenade launchers;
// the lift it rises on (rim, doors, side shutters, centre clamp, shaft and platform); its
// ruin, and its bombs. Gunmetal and soot-black armour with crimson bands and glowing
// amber vents: the enemy's last and heaviest machine.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/shot_paint.h"

namespace {

using namespace enemy;

const Rgb kArmour = Rgb8(84, 88, 96);
const Rgb kArmourDark = Rgb8(44, 46, 54);
const Rgb kArmourLight = Rgb8(128, 134, 142);
const Rgb kCrimson = Rgb8(160, 26, 30);
const Rgb kVent = Rgb8(255, 150, 40);
const Rgb kDeck = Rgb8(104, 106, 102);

// A vent grille: dark slots with an amber glow behind them.
void Vent(cairo_t* cr, double x, double y, double w, double h, int slots) {
    cairo_rectangle(cr, x, y, w, h);
    FillLit(cr, kArmourDark, x, y, x + w, y + h, 0.8);
    Glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 0.6, kVent, 0.35);
    double step = h / slots;
    for (int i = 0; i < slots; ++i) {
        cairo_rectangle(cr, x + 2, y + i * step + step * 0.3, w - 4, step * 0.4);
        SetRgb(cr, Mix(kVent, Rgb8(40, 10, 0), 0.45), 0.9);
        cairo_fill(cr);
    }
}

// The hull: a long armoured slab set across the tank's way, the turret ring in the
// middle, engine decks at both ends and the crimson band of the enemy's flagship.
void DrawHull(cairo_t* cr, bool burnt) {
    cairo_push_group(cr);
    Poly(cr, {{-70, -200}, {70, -200}, {88, -176}, {88, 176}, {70, 200}, {-70, 200},
              {-88, 176}, {-88, -176}});
    FillLit(cr, burnt ? Darken(kArmour, 0.45) : kArmour, -88, -200, 88, 200, 2.0);
    // Raised central block under the turret.
    Poly(cr, {{-60, -110}, {50, -110}, {74, -80}, {74, 80}, {50, 110}, {-60, 110}, {-76, 86},
              {-76, -86}});
    FillLit(cr, burnt ? Darken(kArmourLight, 0.5) : kArmourLight, -76, -110, 74, 110, 1.4);
    // Engine decks toward both ends.
    for (double s : {-1.0, 1.0}) {
        ArmourPlate(cr, -70, s > 0 ? 122 : -188, 140, 66, 10, burnt ? kArmourDark : kArmour, 14);
        if (!burnt) {
            Vent(cr, -54, s > 0 ? 134 : -176, 40, 42, 6);
            Vent(cr, 14, s > 0 ? 134 : -176, 40, 42, 6);
        }
        // The crimson band across the deck.
        cairo_rectangle(cr, -84, s * 114 - 4, 168, 8);
        SetRgb(cr, burnt ? Darken(kCrimson, 0.6) : kCrimson, 0.95);
        cairo_fill(cr);
        // Exhaust stacks at the back.
        for (double y : {s * 150, s * 172}) {
            cairo_arc(cr, -80, y, 6, 0, 2 * M_PI);
            FillLit(cr, kArmourDark, -86, y - 6, -74, y + 6, 0.8);
            cairo_arc(cr, -80, y, 3, 0, 2 * M_PI);
            SetRgb(cr, {0.05, 0.05, 0.05});
            cairo_fill(cr);
        }
    }
    // The turret ring.
    cairo_arc(cr, 0, 0, 82, 0, 2 * M_PI);
    SetRgb(cr, Darken(kArmourDark, 0.3));
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 76, 0, 2 * M_PI);
    SetRgb(cr, kArmourLight, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Bow armour: a wedge at the front with a headlight row.
    Poly(cr, {{74, -70}, {88, -56}, {88, 56}, {74, 70}});
    FillLit(cr, kArmourDark, 74, -70, 88, 70, 0.8);
    if (!burnt) {
        for (double y = -48; y <= 48; y += 24) {
            Glow(cr, 84, y, 6, {1.0, 0.95, 0.7}, 0.8);
        }
    }
    for (double s : {-1.0, 1.0})
        for (double x = -64; x <= 64; x += 16) Rivet(cr, x, s * 196, 1.4, kArmour);
    Weather(cr, -90, -202, 180, 404, burnt ? 0.9 : 0.35, burnt ? 24002 : 24001);
    if (burnt) {
        // Scorch and holes torn in the armour.
        Lcg rng(24003);
        for (int i = 0; i < 14; ++i) {
            double x = rng.Range(-70, 70), y = rng.Range(-180, 180), r = rng.Range(8, 22);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            SetRgb(cr, {0.04, 0.03, 0.03}, 0.55);
            cairo_fill(cr);
            Glow(cr, x, y, r * 0.6, {1.0, 0.35, 0.05}, 0.25);
        }
        cairo_arc(cr, 0, 0, 70, 0, 2 * M_PI);
        SetRgb(cr, {0.03, 0.03, 0.03}, 0.85);
        cairo_fill(cr);
        Glow(cr, 0, 0, 50, {1.0, 0.3, 0.05}, 0.35);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A leg pivot: the bogie beam that carries a pair of track units (at 42 to either side).
void DrawLegPivot(cairo_t* cr) {
    cairo_translate(cr, 40, 72);
    RoundedRect(cr, -14, -64, 28, 128, 8);
    FillLit(cr, kArmourDark, -14, -64, 14, 64, 1.2);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -10, s * 42 - 8, 20, 16);
        FillLit(cr, kArmour, -10, s * 42 - 8, 10, s * 42 + 8, 0.8);
    }
    cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
    FillLit(cr, kArmour, -24, -24, 24, 24, 1.4);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    FillLit(cr, kArmourDark, -12, -12, 12, 12, 0.8);
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        Rivet(cr, 18 * std::cos(a), 18 * std::sin(a), 1.6, kArmourLight);
    }
}

// A track unit: a broad track between armoured side skirts; the links move a quarter of
// their pitch from one cell to the next.
void DrawTrackUnit(cairo_t* cr, int cell) {
    cairo_translate(cr, 80, 40);
    Track(cr, -76, 76, 0, 26, cell * 4.5, 18);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -60, s * 30 - 5, 120, 10);
        FillLit(cr, kArmour, -60, s * 30 - 5, 60, s * 30 + 5, 0.8);
        for (double x = -50; x <= 50; x += 20) Rivet(cr, x, s * 30, 1.3, kArmourLight);
    }
    cairo_rectangle(cr, -12, -10, 24, 20);
    FillLit(cr, kArmourDark, -12, -10, 12, 10, 0.8);
}

// The turret: a broad octagonal cupola; the twin laser's housing leaves at the front, the
// cross gun sits on top in the middle.
void DrawTurret(cairo_t* cr) {
    cairo_translate(cr, 88, 88);
    cairo_push_group(cr);
    RegularPolygon(cr, 0, 0, 78, 8, M_PI / 8);
    FillLit(cr, kArmour, -78, -78, 78, 78, 2.0);
    RegularPolygon(cr, 0, 0, 62, 8, M_PI / 8);
    FillLit(cr, kArmourLight, -62, -62, 62, 62, 1.0);
    // Laser housing at the front, sensor domes at the back.
    cairo_rectangle(cr, 44, -26, 34, 52);
    FillLit(cr, kArmourDark, 44, -26, 78, 26, 1.0);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, -46, s * 26, 9, 0, 2 * M_PI);
        FillLit(cr, kArmourDark, -55, s * 26 - 9, -37, s * 26 + 9, 0.8);
        Glow(cr, -46, s * 26, 6, {1.0, 0.2, 0.15}, 0.8);
    }
    // Crimson ring and the hatch the cross gun turns on.
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    SetRgb(cr, kCrimson);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    FillLit(cr, kArmourDark, -22, -22, 22, 22, 1.0);
    Vent(cr, -34, -56, 24, 20, 3);
    Vent(cr, -34, 36, 24, 20, 3);
    Weather(cr, -80, -80, 160, 160, 0.3, 24011);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The twin laser: two emitter barrels whose muzzles sit 59 ahead of the middle, 10 to
// either side; cell 1 the same torn off and burnt.
void DrawTwinLaser(cairo_t* cr, int cell) {
    cairo_translate(cr, 64, 32);
    const bool broken = cell == 1;
    for (double y : {-10.0, 10.0}) {
        double end = broken ? 18 + (y > 0 ? 6 : 0) : 60;
        Barrel(cr, -40, end, y, 5, broken ? Darken(col::kGun, 0.4) : col::kGun, false);
        if (!broken) {
            for (double x = -10; x < 40; x += 10) {
                cairo_rectangle(cr, x, y - 6.5, 3, 13);
                FillLit(cr, kArmourDark, x, y - 6.5, x + 3, y + 6.5, 0.4);
            }
            Glow(cr, 59, y, 7, {1.0, 0.25, 0.3}, 0.9);
            cairo_arc(cr, 59, y, 2.5, 0, 2 * M_PI);
            SetRgb(cr, {1.0, 0.85, 0.85});
            cairo_fill(cr);
        } else {
            Glow(cr, end, y, 8, {1.0, 0.45, 0.1}, 0.6);
        }
    }
    RoundedRect(cr, -52, -22, 40, 44, 6);
    FillLit(cr, broken ? Darken(kArmourDark, 0.4) : kArmourDark, -52, -22, -12, 22, 1.0);
}

// The cross gun: four short barrels on a drum; cell 0 closed, cells 1..3 the barrels run
// out (shells leave 14 from the middle).
void DrawCrossGun(cairo_t* cr, int cell) {
    cairo_translate(cr, 16, 16);
    double out = 4 + cell * 2.5;
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_rectangle(cr, 4, -2, out, 4);
        FillLit(cr, col::kGun, 4, -2, 4 + out, 2, 0.6);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    FillLit(cr, kArmour, -8, -8, 8, 8, 1.0);
    cairo_arc(cr, 0, 0, 3.5, 0, 2 * M_PI);
    SetRgb(cr, cell == 3 ? Rgb{1.0, 0.5, 0.2} : kCrimson);
    cairo_fill(cr);
}

// A flame-fan half: a heavy shoulder shield on one side of the turret (cell 0 the left,
// toward negative side, cell 1 the right) with its flame nozzle at (-9, -+44) on the
// inner edge; the swinging gun shows past its front edge.
void DrawFlameFanHalf(cairo_t* cr, int cell) {
    cairo_translate(cr, 96, 160);
    const double s = cell == 0 ? -1 : 1;
    cairo_push_group(cr);
    Poly(cr, {{-90, s * 30}, {24, s * 30}, {40, s * 58}, {30, s * 150}, {-40, s * 156},
              {-92, s * 120}});
    FillLit(cr, kArmour, -92, s > 0 ? 30 : -156, 40, s > 0 ? 156 : -30, 2.0);
    Poly(cr, {{-78, s * 44}, {12, s * 44}, {24, s * 64}, {18, s * 136}, {-36, s * 142},
              {-80, s * 112}});
    FillLit(cr, kArmourLight, -80, s > 0 ? 44 : -142, 24, s > 0 ? 142 : -44, 0.8);
    cairo_rectangle(cr, -86, s * 96 - 5, 100, 10);
    SetRgb(cr, kCrimson, 0.95);
    cairo_fill(cr);
    // The nozzle on the inner edge.
    cairo_arc(cr, -9, s * 44, 11, 0, 2 * M_PI);
    FillLit(cr, kArmourDark, -20, s * 44 - 11, 2, s * 44 + 11, 1.0);
    cairo_arc(cr, -9, s * 44, 5, 0, 2 * M_PI);
    SetRgb(cr, {0.1, 0.05, 0.02});
    cairo_fill(cr);
    Glow(cr, -9, s * 44, 8, kVent, 0.7);
    Vent(cr, -70, s > 0 ? 108 : -132, 36, 24, 4);
    for (double x = -70; x <= 10; x += 16) Rivet(cr, x, s * 36, 1.4, kArmourLight);
    Weather(cr, -94, s > 0 ? 28 : -158, 136, 130, 0.35, 24021 + cell);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A swinging gun: a pod with two barrels (muzzles 35 ahead, 9 to either side); cell 1
// the same broken.
void DrawSwingingGun(cairo_t* cr, int cell) {
    cairo_translate(cr, 48, 32);
    const bool broken = cell == 1;
    for (double y : {-9.0, 9.0})
        Barrel(cr, 4, broken ? 14 : 38, y, 3, broken ? Darken(col::kGun, 0.4) : col::kGun, !broken);
    RoundedRect(cr, -22, -18, 32, 36, 7);
    FillLit(cr, broken ? Darken(kArmour, 0.5) : kArmour, -22, -18, 10, 18, 1.2);
    cairo_rectangle(cr, -18, -3, 24, 6);
    SetRgb(cr, broken ? Darken(kCrimson, 0.6) : kCrimson);
    cairo_fill(cr);
    if (broken) Glow(cr, 12, 0, 12, {1.0, 0.4, 0.1}, 0.5);
}

// A grenade launcher: a squat mortar box; bombs leave 26 ahead.
void DrawGrenadeLauncher(cairo_t* cr) {
    cairo_translate(cr, 32, 24);
    cairo_arc(cr, 14, 0, 9, 0, 2 * M_PI);
    FillLit(cr, col::kGun, 5, -9, 23, 9, 1.0);
    cairo_arc(cr, 17, 0, 5.5, 0, 2 * M_PI);
    SetRgb(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
    RoundedRect(cr, -22, -16, 30, 32, 5);
    FillLit(cr, kArmourDark, -22, -16, 8, 16, 1.2);
    for (double y : {-8.0, 0.0, 8.0}) {
        cairo_rectangle(cr, -18, y - 2, 20, 4);
        SetRgb(cr, Mix(kArmour, kCrimson, 0.4));
        cairo_fill(cr);
    }
}

// The rim of the lift in the arena floor: the doors and shutters slide under it; the
// opening (416 x 544) stays clear.
void DrawLiftRim(cairo_t* cr) {
    cairo_push_group(cr);
    cairo_rectangle(cr, -272, -320, 544, 640);
    cairo_rectangle(cr, 208, -272, -416, 544);  // the opening, cut out
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillConcrete(cr, kDeck, -272, -320, 272, 320, 24031);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Hazard stripes round the edge of the opening.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -224, s > 0 ? 272 : -288, 448, 16);
        HazardStripes(cr, -224, s > 0 ? 272 : -288, 224, s > 0 ? 288 : -272, 16);
        cairo_rectangle(cr, s > 0 ? 208 : -224, -272, 16, 544);
        HazardStripes(cr, s > 0 ? 208 : -224, -272, s > 0 ? 224 : -208, 272, 16);
    }
    // Steel housings the doors run into, and lamps.
    for (double s : {-1.0, 1.0}) {
        ArmourPlate(cr, -200, s > 0 ? 292 : -316, 400, 24, 6, kArmourDark, 20);
        for (double x = -180; x <= 180; x += 90) {
            Glow(cr, x, s * 300, 10, {1.0, 0.6, 0.1}, 0.8);
            cairo_arc(cr, x, s * 300, 3, 0, 2 * M_PI);
            SetRgb(cr, {1.0, 0.85, 0.4});
            cairo_fill(cr);
        }
        ArmourPlate(cr, s > 0 ? 228 : -268, -260, 40, 520, 8, kArmourDark, 26);
    }
    Weather(cr, -272, -320, 544, 640, 0.3, 24032);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A lift door: cell 0 the upper one (its meeting edge below), cell 1 the lower one.
void DrawLiftDoor(cairo_t* cr, int cell) {
    cairo_translate(cr, 208, 136);
    const double edge = cell == 0 ? 1 : -1;  // the side of the meeting edge
    cairo_push_group(cr);
    cairo_rectangle(cr, -208, -136, 416, 272);
    FillLit(cr, kArmour, -208, -136, 208, 136, 2.0);
    for (double x = -180; x <= 180; x += 60) {
        cairo_rectangle(cr, x - 22, -116, 44, 232);
        FillLit(cr, Mix(kArmour, kArmourDark, 0.4), x - 22, -116, x + 22, 116, 0.8);
    }
    cairo_rectangle(cr, -208, edge > 0 ? 112 : -136, 416, 24);
    HazardStripes(cr, -208, edge > 0 ? 112 : -136, 208, edge > 0 ? 136 : -112, 20);
    for (double x = -196; x <= 196; x += 28) Rivet(cr, x, -edge * 126, 1.6, kArmourLight);
    Weather(cr, -208, -136, 416, 272, 0.35, 24041 + cell);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The clamp in the middle that locks the two shutters together.
void DrawLiftClamp(cairo_t* cr) {
    cairo_translate(cr, 80, 64);
    ChamferRect(cr, -76, -28, 152, 56, 10);
    FillLit(cr, kArmourDark, -76, -28, 76, 28, 1.4);
    for (double x : {-48.0, 0.0, 48.0}) {
        cairo_arc(cr, x, 0, 14, 0, 2 * M_PI);
        FillLit(cr, kArmour, x - 14, -14, x + 14, 14, 1.0);
        cairo_arc(cr, x, 0, 5, 0, 2 * M_PI);
        SetRgb(cr, kCrimson);
        cairo_fill(cr);
    }
}

// A side shutter of the lift: cell 0 the one behind the middle, cell 1 the one ahead of it.
void DrawLiftShutter(cairo_t* cr, int cell) {
    cairo_translate(cr, 69, 202);
    cairo_push_group(cr);
    cairo_rectangle(cr, -69, -202, 138, 404);
    FillLit(cr, Mix(kArmour, kDeck, 0.4), -69, -202, 69, 202, 1.6);
    for (double y = -180; y < 190; y += 30) {
        cairo_rectangle(cr, -60, y, 120, 16);
        FillLit(cr, kArmourDark, -60, y, 60, y + 16, 0.6);
    }
    const double inner = cell == 0 ? 69 : -69;
    cairo_rectangle(cr, inner > 0 ? 57 : -69, -202, 12, 404);
    SetRgb(cr, Rgb8(220, 180, 40));
    cairo_fill(cr);
    Weather(cr, -69, -202, 138, 404, 0.3, 24051 + cell);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The lift's shaft: a deep pit, rails down its walls.
void DrawLiftShaft(cairo_t* cr) {
    cairo_translate(cr, 224, 288);
    cairo_rectangle(cr, -224, -288, 448, 576);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 40, 0, 0, 300);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.06, 0.06, 0.07);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.22, 0.22, 0.24);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, s * 200 - 6, -270, 12, 540);
        FillLit(cr, kArmourDark, s * 200 - 6, -270, s * 200 + 6, 270, 0.6);
        cairo_rectangle(cr, -200, s * 264 - 5, 400, 10);
        FillLit(cr, kArmourDark, -200, s * 264 - 5, 200, s * 264 + 5, 0.6);
    }
    for (double y = -240; y <= 240; y += 80) {
        Glow(cr, -212, y, 8, {1.0, 0.5, 0.1}, 0.6);
        Glow(cr, 212, y, 8, {1.0, 0.5, 0.1}, 0.6);
    }
}

// The lift's platform: a heavy deck the tank stands on, with a hazard border.
void DrawLiftPlatform(cairo_t* cr) {
    cairo_translate(cr, 200, 260);
    cairo_push_group(cr);
    cairo_rectangle(cr, -200, -260, 400, 520);
    FillConcrete(cr, Mix(kDeck, kArmour, 0.5), -200, -260, 200, 260, 24061);
    cairo_rectangle(cr, -200, -260, 400, 520);
    cairo_rectangle(cr, 184, -244, -368, 488);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    HazardStripes(cr, -200, -260, 200, 260, 22);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double x = -150; x <= 150; x += 100) {
        for (double y = -210; y <= 210; y += 140) {
            cairo_rectangle(cr, x - 30, y - 20, 60, 40);
            FillLit(cr, kArmourDark, x - 30, y - 20, x + 30, y + 20, 0.6);
        }
    }
    Weather(cr, -200, -260, 400, 520, 0.3, 24062);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The ruin: the burnt-out hull with broken track units still hanging on it.
void DrawRuin(cairo_t* cr) {
    cairo_translate(cr, 176, 240);
    for (double x : {-96.0, 96.0})
        for (double y : {-202.0, -118.0, 118.0, 202.0}) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, (x * 0.001 + y * 0.0007));
            Track(cr, -70, 70, 0, 24, x + y, 18);
            cairo_rectangle(cr, -70, -24, 140, 48);
            SetRgb(cr, {0.05, 0.04, 0.03}, 0.45);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    DrawHull(cr, true);
}

}  // namespace

void AddBossStage24GroundSheets(SheetList& out) {
    out.push_back({"enemy/stage24/boss.bmp", 1, 1, 1, 192, 416, [](cairo_t* cr, int) {
                       cairo_translate(cr, 96, 208);
                       DrawHull(cr, false);
                   }});
    out.push_back({"enemy/stage24/bossDeath.bmp", 1, 1, 1, 352, 480, [](cairo_t* cr, int) {
                       DrawRuin(cr);
                   }});
    out.push_back({"enemy/stage24/bosspart1.bmp", 1, 1, 1, 80, 144, [](cairo_t* cr, int) {
                       DrawLegPivot(cr);
                   }});
    out.push_back({"enemy/stage24/bosspart2.bmp", 4, 2, 2, 160, 80, [](cairo_t* cr, int cell) {
                       DrawTrackUnit(cr, cell);
                   }});
    out.push_back({"enemy/stage24/bosspart3.bmp", 1, 1, 1, 176, 176, [](cairo_t* cr, int) {
                       DrawTurret(cr);
                   }});
    out.push_back({"enemy/stage24/bosspart4.bmp", 2, 2, 1, 128, 64, [](cairo_t* cr, int cell) {
                       DrawTwinLaser(cr, cell);
                   }});
    out.push_back({"enemy/stage24/bosspart5.bmp", 4, 2, 2, 32, 32, [](cairo_t* cr, int cell) {
                       DrawCrossGun(cr, cell);
                   }});
    out.push_back({"enemy/stage24/bosspart6.bmp", 2, 2, 1, 192, 320, [](cairo_t* cr, int cell) {
                       DrawFlameFanHalf(cr, cell);
                   }});
    out.push_back({"enemy/stage24/bosspart7.bmp", 2, 2, 1, 96, 64, [](cairo_t* cr, int cell) {
                       DrawSwingingGun(cr, cell);
                   }});
    out.push_back({"enemy/stage24/bosspart8.bmp", 1, 1, 1, 64, 48, [](cairo_t* cr, int) {
                       DrawGrenadeLauncher(cr);
                   }});
    out.push_back({"enemy/stage24/lift.bmp", 1, 1, 1, 544, 640, [](cairo_t* cr, int) {
                       cairo_translate(cr, 272, 320);
                       DrawLiftRim(cr);
                   }});
    out.push_back({"enemy/stage24/liftparts.bmp", 2, 2, 1, 416, 272, [](cairo_t* cr, int cell) {
                       DrawLiftDoor(cr, cell);
                   }});
    out.push_back({"enemy/stage24/lift_unrerparts.bmp", 1, 1, 1, 160, 128, [](cairo_t* cr, int) {
                       DrawLiftClamp(cr);
                   }});
    out.push_back({"enemy/stage24/lift_unrerparts2.bmp", 2, 2, 1, 138, 404,
                   [](cairo_t* cr, int cell) { DrawLiftShutter(cr, cell); }});
    out.push_back({"enemy/stage24/lift_under.bmp", 1, 1, 1, 448, 576, [](cairo_t* cr, int) {
                       DrawLiftShaft(cr);
                   }});
    out.push_back({"enemy/stage24/lift_underparts.bmp", 1, 1, 1, 400, 520, [](cairo_t* cr, int) {
                       DrawLiftPlatform(cr);
                   }});
    out.push_back({"bullet/stage24/tama16.png", 8, 4, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawLobbedGrenade(cr, cell, 1.25, kArmour, kCrimson, 24070);
                   }});
}
