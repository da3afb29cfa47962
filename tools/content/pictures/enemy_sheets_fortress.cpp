// Fortress guns and the gate: six gun emplacements that turn as a whole towards the tank,
// the recoiling barrels of the heaviest, and the gate's core, guns, covers and ruin.
// Guns are steel on a concrete collar; the gate pieces wear yellow and black.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

const Rgb kFortSteel = Mix(col::kGrey, col::kBlueGrey, 0.4);

// The big casemate of fortress guns 1 and 2: an armoured box whose front carries four gun
// ports at the sides the barrels hang on (29 and 8 pixels out).
void DrawCasemate(cairo_t* cr, uint32_t seed) {
    cairo_push_group(cr);
    Poly(cr, {{-26, -34}, {-16, -44}, {26, -44}, {36, -36}, {36, 36}, {26, 44}, {-16, 44},
              {-26, 34}});
    FillLit(cr, kFortSteel, -26, -44, 36, 44, 1.3);
    // Front armour with the ports.
    cairo_rectangle(cr, 24, -40, 12, 80);
    FillLit(cr, Lighten(kFortSteel, 0.12), 24, -40, 36, 40, 0.9);
    for (double y : {-29.0, -8.0, 8.0, 29.0}) {
        cairo_rectangle(cr, 30, y - 4, 6, 8);
        SetRgb(cr, {0.05, 0.05, 0.06});
        cairo_fill(cr);
    }
    // Roof: vents, a periscope block, red bands.
    for (double y : {-22.0, 22.0}) {
        cairo_rectangle(cr, -18, y - 7, 20, 14);
        FillLit(cr, Darken(kFortSteel, 0.2), -18, y - 7, 2, y + 7, 0.7);
        SetRgb(cr, Darken(kFortSteel, 0.6));
        cairo_set_line_width(cr, 0.8);
        for (double x = -16; x < 1; x += 2.5) {
            cairo_move_to(cr, x, y - 5.5);
            cairo_line_to(cr, x, y + 5.5);
        }
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 8, -6, 10, 12);
    FillLit(cr, col::kDarkSteel, 8, -6, 18, 6, 0.8);
    cairo_rectangle(cr, 16, -4, 2, 8);
    SetRgb(cr, col::kGlass);
    cairo_fill(cr);
    for (double y : {-41.0, 38.0}) {
        cairo_rectangle(cr, -6, y, 18, 3);
        SetRgb(cr, col::kMarking, 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) Rivet(cr, -22, -30 + i * 12, 1.3, kFortSteel);
    Weather(cr, -28, -46, 66, 92, 0.35, seed);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The laser casemate carries its projector in the body: a finned tube to 63 with a lens.
void DrawLaserCasemate(cairo_t* cr) {
    cairo_rectangle(cr, 30, -7, 28, 14);
    FillLit(cr, col::kDarkSteel, 30, -7, 58, 7, 1.0);
    for (double x = 34; x < 54; x += 4) {
        cairo_rectangle(cr, x, -10, 2, 20);
        FillLit(cr, col::kGrey, x, -10, x + 2, 10, 0.5);
    }
    RoundedRect(cr, 56, -6, 7, 12, 2);
    FillLit(cr, col::kGun, 56, -6, 63, 6, 0.8);
    Glow(cr, 61, 0, 9, {0.45, 0.85, 1.0}, 0.9);
    cairo_arc(cr, 61, 0, 3, 0, 2 * M_PI);
    SetRgb(cr, {0.85, 0.97, 1.0});
    cairo_fill(cr);
    DrawCasemate(cr, 802);
}

// A round gun house on a concrete collar (fortress guns 3 to 6).
void DrawGunHouse(cairo_t* cr, double r, uint32_t seed) {
    RegularPolygon(cr, 0, 0, r, 10, 0);
    FillConcrete(cr, col::kConcrete, -r, -r, r, r, seed);
    cairo_push_group(cr);
    cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * M_PI);
    FillLit(cr, kFortSteel, -r, -r, r, r, 1.2);
    cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, r * 0.66, 2 * M_PI, 0);
    SetRgb(cr, Darken(kFortSteel, 0.3), 0.7);
    cairo_fill(cr);
    cairo_rectangle(cr, -r * 0.62, -2, r * 0.2, 4);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    Weather(cr, -r, -r, int(2 * r), int(2 * r), 0.3, seed + 1);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Fortress gun 3: a rocket battery, nine tubes in a block.
void DrawRocketBattery(cairo_t* cr) {
    DrawGunHouse(cr, 32, 810);
    cairo_rectangle(cr, -8, -13, 39, 26);
    FillLit(cr, col::kDarkSteel, -8, -13, 31, 13, 1.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double y = -8 + j * 8;
            cairo_rectangle(cr, -6 + i * 2, y - 3, 37 - i * 2, 6);
            FillLit(cr, col::kGun, -6, y - 3, 31, y + 3, 0.5);
            cairo_arc(cr, 30, y, 2, 0, 2 * M_PI);
            SetRgb(cr, {0.03, 0.03, 0.03});
            cairo_fill(cr);
        }
    cairo_rectangle(cr, 8, -14, 4, 28);
    FillLit(cr, kFortSteel, 8, -14, 12, 14, 0.7);
}

// Fortress gun 4: a heavy mortar in a pit.
void DrawMortarPit(cairo_t* cr) {
    DrawGunHouse(cr, 32, 820);
    cairo_arc(cr, 0, 0, 18, 0, 2 * M_PI);
    SetRgb(cr, {0.1, 0.1, 0.1});
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -9, -9, 9, 9, 0.8);
    Barrel(cr, 0, 28, 0, 6.5, col::kGun, false);
    cairo_rectangle(cr, 18, -7.5, 4, 15);
    FillLit(cr, col::kDarkSteel, 18, -7.5, 22, 7.5, 0.7);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -4, s * 9 - 1.5, 14, 3);
        FillLit(cr, kFortSteel, -4, s * 9 - 1.5, 10, s * 9 + 1.5, 0.5);
    }
}

// Fortress gun 5: a drone launcher. The launch rail lies under the body at 12 ahead and
// slides out of the open channel in front to throw its drone.
void DrawDroneSilo(cairo_t* cr) {
    DrawGunHouse(cr, 32, 830);
    Poly(cr, {{-14, -14}, {10, -14}, {16, -9}, {16, 9}, {10, 14}, {-14, 14}});
    FillLit(cr, Lighten(kFortSteel, 0.1), -14, -14, 16, 14, 1.0);
    cairo_arc(cr, -6, 0, 4, 0, 2 * M_PI);
    FillLit(cr, col::kGlass, -10, -4, -2, 4, 0.6);
    // The channel, see-through.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, -6.5, 34, 13);
    cairo_fill(cr);
    cairo_restore(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, 0, s * 8 - 1.5, 27, 3);
        HazardStripes(cr, 0, s * 8 - 1.5, 27, s * 8 + 1.5, 2.5);
    }
}

// Fortress gun 6 and the gate's light gun: a small turret.
void DrawSmallGun(cairo_t* cr, double r, Rgb body, uint32_t seed) {
    TurretLook t;
    t.rx = r * 0.6;
    t.ry = r * 0.55;
    t.shape = 1;
    t.reach = r + 2;
    t.barrelRadius = 1.8;
    t.brake = true;
    t.body = body;
    t.camo = col::kDarkSteel;
    t.camoAmount = 0.2;
    t.seed = seed;
    RegularPolygon(cr, 0, 0, r * 0.9, 8, M_PI / 8);
    FillConcrete(cr, col::kConcrete, -r, -r, r, r, seed + 1);
    TankTurret(cr, t);
}

// A recoiling barrel of the big casemate; its pivot (the cell centre) sits in the port.
void DrawCasemateBarrel(cairo_t* cr) {
    cairo_translate(cr, 24, 8);
    Barrel(cr, -10, 17, 0, 2.6, col::kGun, true);
    cairo_rectangle(cr, -10, -3.6, 7, 7.2);
    FillLit(cr, col::kDarkSteel, -10, -3.6, -3, 3.6, 0.7);
}

// ---- the gate

const Rgb kGateSteel = Mix(col::kDarkSteel, col::kBlueGrey, 0.5);

void GateTrim(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    HazardStripes(cr, x0, y0, x1, y1, 4);
}

// The gate's core: an armoured housing round a pulsing energy sphere (cells 0..3).
void DrawGateCore(cairo_t* cr, int frame) {
    cairo_translate(cr, 32, 32);
    double pulse = 0.55 + 0.45 * std::sin(frame * M_PI / 2);
    for (double s : {-1.0, 1.0}) {
        RoundedRect(cr, -6, s * 15 - 9, 18, 18, 4);
        FillLit(cr, kGateSteel, -6, s * 15 - 9, 12, s * 15 + 9, 1.0);
        Rivet(cr, 3, s * 15, 2, col::kGrey);
    }
    cairo_arc(cr, -4, 0, 19, 0, 2 * M_PI);
    FillLit(cr, kGateSteel, -23, -19, 15, 19, 1.2);
    GateTrim(cr, -22, -3, -16, 3);
    cairo_arc(cr, -2, 0, 12, 0, 2 * M_PI);
    SetRgb(cr, {0.04, 0.05, 0.08});
    cairo_fill(cr);
    Glow(cr, -2, 0, 11 + 4 * pulse, {0.4, 0.8, 1.0}, 0.6 + 0.4 * pulse);
    cairo_arc(cr, -2, 0, 4 + 2 * pulse, 0, 2 * M_PI);
    SetRgb(cr, {0.9, 0.98, 1.0});
    cairo_fill(cr);
    // Field rings turning with the frames.
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 3; ++i) {
        double a = frame * M_PI / 6 + i * 2 * M_PI / 3;
        cairo_arc(cr, -2, 0, 9, a, a + 1.2);
        SetRgb(cr, {0.7, 0.95, 1.0}, 0.8);
        cairo_stroke(cr);
    }
}

// The covers are collars round their gun; the gun stands `ahead` pixels in front of the
// cover's pivot and shows through the opening of radius `hole`.
void DrawGateCover(cairo_t* cr, double half, double ahead, double hole, uint32_t seed) {
    Poly(cr, {{-half, -half}, {half * 0.55, -half}, {half, -half * 0.55}, {half, half * 0.55},
              {half * 0.55, half}, {-half, half}});
    FillConcrete(cr, Mix(col::kConcrete, col::kDarkSteel, 0.3), -half, -half, half, half, seed);
    cairo_rectangle(cr, -half + 4, -half + 4, 6, 2 * half - 8);
    HazardStripes(cr, -half + 4, -half + 4, -half + 10, half - 4, 4);
    for (double s : {-1.0, 1.0})
        for (double x = -half * 0.5; x < half * 0.6; x += half * 0.4)
            Rivet(cr, x, s * (half - 6), 1.8, col::kGrey);
    cairo_arc(cr, ahead, 0, hole + 4, 0, 2 * M_PI);
    FillLit(cr, kGateSteel, ahead - hole - 4, -hole - 4, ahead + hole + 4, hole + 4, 1.0);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, ahead, 0, hole, 0, 2 * M_PI);
    cairo_fill(cr);
    // The opening also runs out to the front so the barrel can swing.
    cairo_rectangle(cr, ahead, -hole * 0.55, half * 2, hole * 1.1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The core's cover is the wall behind it: the core stands 63 in front, past its edge.
void DrawCoreWall(cairo_t* cr, bool ruin) {
    Lcg rng(ruin ? 861 : 860);
    cairo_push_group(cr);
    Poly(cr, {{-60, -60}, {34, -60}, {44, -44}, {44, 44}, {34, 60}, {-60, 60}});
    FillConcrete(cr, Mix(col::kConcrete, col::kDarkSteel, 0.3), -60, -60, 44, 60, 850);
    if (!ruin) {
        for (double y : {-40.0, 0.0, 40.0}) {
            cairo_rectangle(cr, -50, y - 12, 70, 24);
            FillLit(cr, kGateSteel, -50, y - 12, 20, y + 12, 1.0);
            Rivet(cr, -44, y, 2, col::kGrey);
            Rivet(cr, 14, y, 2, col::kGrey);
        }
        GateTrim(cr, 36, -42, 44, 42);
        // Conduits feeding the core.
        for (double s : {-1.0, 1.0}) {
            cairo_rectangle(cr, 20, s * 10 - 3, 24, 6);
            FillLit(cr, col::kGun, 20, s * 10 - 3, 44, s * 10 + 3, 0.6);
            Glow(cr, 42, s * 10, 5, {0.4, 0.8, 1.0}, 0.7);
        }
    } else {
        // Broken plates, scorch and a torn edge.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (int i = 0; i < 6; ++i) {
            double y = rng.Range(-58, 58);
            RegularPolygon(cr, 44, y, rng.Range(8, 16), 5, rng.Range(0, 3));
            cairo_fill(cr);
        }
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        Glow(cr, 20, 0, 50, {0.02, 0.02, 0.02}, 0.95);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (int i = 0; i < 14; ++i) {
            double x = rng.Range(-50, 36), y = rng.Range(-54, 54);
            RegularPolygon(cr, x, y, rng.Range(3, 8), 5, rng.Range(0, 3));
            FillLit(cr, i % 3 ? Rgb{0.3, 0.29, 0.28} : kGateSteel, x - 8, y - 8, x + 8, y + 8, 0.8);
        }
        Glow(cr, 30, 4, 10, {1.0, 0.45, 0.1}, 0.5);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The gate's heavy guns: a volley battery (3) and a launcher deck (2) on steel housings.
void DrawGateGun(cairo_t* cr, int kind) {
    cairo_translate(cr, 32, 32);
    if (kind == 3) {
        for (double y : {-9.0, -3.0, 3.0, 9.0}) Barrel(cr, 4, 30, y, 2.2, col::kGun, false);
    }
    RegularPolygon(cr, 0, 0, 22, 6, 0);
    FillLit(cr, kGateSteel, -22, -22, 22, 22, 1.2);
    GateTrim(cr, -18, -3, -12, 3);
    if (kind == 2) {
        cairo_rectangle(cr, 4, -7, 20, 14);
        SetRgb(cr, {0.05, 0.05, 0.05});
        cairo_fill(cr);
        Glow(cr, 8, 0, 6, {1.0, 0.4, 0.2}, 0.6);
    } else {
        cairo_rectangle(cr, 0, -13, 10, 26);
        FillLit(cr, col::kDarkSteel, 0, -13, 10, 13, 0.8);
    }
    cairo_arc(cr, -6, 0, 5, 0, 2 * M_PI);
    FillLit(cr, col::kGlass, -11, -5, -1, 5, 0.7);
    Weather(cr, -24, -24, 48, 48, 0.3, 870 + kind);
}

}  // namespace

void AddEnemyFortressSheets(SheetList& out) {
    out.push_back({"enemy/yousai/yousai1.bmp", 1, 1, 1, 96, 96, [](cairo_t* cr, int) {
                       cairo_translate(cr, 48, 48);
                       WithOutline(cr, {}, [&] { DrawCasemate(cr, 801); });
                   }});
    out.push_back({"enemy/yousai/yousai2.bmp", 1, 1, 1, 136, 136, [](cairo_t* cr, int) {
                       cairo_translate(cr, 68, 68);
                       WithOutline(cr, {}, [&] { DrawLaserCasemate(cr); });
                   }});
    out.push_back({"enemy/yousai/yousai3.bmp", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       cairo_translate(cr, 40, 40);
                       WithOutline(cr, {}, [&] { DrawRocketBattery(cr); });
                   }});
    out.push_back({"enemy/yousai/yousai4.bmp", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       cairo_translate(cr, 40, 40);
                       WithOutline(cr, {}, [&] { DrawMortarPit(cr); });
                   }});
    out.push_back({"enemy/yousai/yousai5.bmp", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       cairo_translate(cr, 40, 40);
                       WithOutline(cr, {}, [&] { DrawDroneSilo(cr); });
                   }});
    out.push_back({"enemy/yousai/yousai6.bmp", 1, 1, 1, 48, 48, [](cairo_t* cr, int) {
                       cairo_translate(cr, 24, 24);
                       WithOutline(cr, {}, [&] { DrawSmallGun(cr, 18, kFortSteel, 840); });
                   }});
    out.push_back({"enemy/yousai/yousai1parts.bmp", 1, 1, 1, 48, 16, [](cairo_t* cr, int) {
                       DrawCasemateBarrel(cr);
                   }});
    out.push_back({"enemy/gate/core.bmp", 4, 2, 2, 64, 64, [](cairo_t* cr, int cell) {
                       DrawGateCore(cr, cell);
                   }});
    out.push_back({"enemy/gate/hou1.bmp", 1, 1, 1, 48, 48, [](cairo_t* cr, int) {
                       cairo_translate(cr, 24, 24);
                       WithOutline(cr, {}, [&] { DrawSmallGun(cr, 18, kGateSteel, 880); });
                   }});
    out.push_back({"enemy/gate/hou2.bmp", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawGateGun(cr, 2);
                   }});
    out.push_back({"enemy/gate/hou3.bmp", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawGateGun(cr, 3);
                   }});
    out.push_back({"enemy/gate/cover1.bmp", 1, 1, 1, 128, 128, [](cairo_t* cr, int) {
                       cairo_translate(cr, 64, 64);
                       DrawCoreWall(cr, false);
                   }});
    out.push_back({"enemy/gate/cover1_zangai.bmp", 1, 1, 1, 128, 128, [](cairo_t* cr, int) {
                       cairo_translate(cr, 64, 64);
                       DrawCoreWall(cr, true);
                   }});
    out.push_back({"enemy/gate/cover2.bmp", 1, 1, 1, 144, 144, [](cairo_t* cr, int) {
                       cairo_translate(cr, 72, 72);
                       DrawGateCover(cr, 56, 16, 25, 890);
                   }});
    out.push_back({"enemy/gate/cover3.bmp", 1, 1, 1, 88, 88, [](cairo_t* cr, int) {
                       cairo_translate(cr, 44, 44);
                       DrawGateCover(cr, 36, 8, 17, 891);
                   }});
}
