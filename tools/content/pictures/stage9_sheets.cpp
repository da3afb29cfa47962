// The searchlight stages: the searchlight post and its lamp head, the steel floor hatch
// that opens over an alarm gun or a drone launcher, and what rises out of it.
// Like the hatch bunkers, the risen platform is a part drawn under the hatch: while the
// hatch opens its hole is see-through, and once open the game stops drawing the hatch and
// part cell 0 (the plate with the platform raised in it) stands in for it.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

constexpr double kHole = 19;   // half the width of the opening
constexpr double kPlate = 34;  // half the width of the floor plate
constexpr uint32_t kPlateSeed = 900;
constexpr Rgb kLamp = Rgb8(255, 244, 200);

// The steel floor plate round a hatch: a square with chamfered corners, tread pattern,
// a bolted frame and warning stripes round the opening. The hole is left for the caller.
void DrawFloorPlate(cairo_t* cr) {
    ChamferRect(cr, -kPlate, -kPlate, 2 * kPlate, 2 * kPlate, 7);
    FillLit(cr, Mix(col::kDarkSteel, col::kBlueGrey, 0.5), -kPlate, -kPlate, kPlate, kPlate, 1.2);
    // Diamond tread on the plate, clipped to it.
    cairo_save(cr);
    ChamferRect(cr, -kPlate + 3, -kPlate + 3, 2 * kPlate - 6, 2 * kPlate - 6, 5);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.1);
    for (double x = -kPlate; x <= kPlate; x += 6)
        for (double y = -kPlate; y <= kPlate; y += 6) {
            double ox = (int((y + kPlate) / 6) % 2) * 3;
            cairo_move_to(cr, x + ox - 1.6, y - 1.6);
            cairo_line_to(cr, x + ox + 1.6, y + 1.6);
        }
    SetRgb(cr, Lighten(col::kBlueGrey, 0.25), 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    Weather(cr, -kPlate, -kPlate, int(2 * kPlate), int(2 * kPlate), 0.35, kPlateSeed);
    // Corner bolts and the painted unit number in the enemy's red.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) Rivet(cr, sx * (kPlate - 7), sy * (kPlate - 7), 1.8, col::kGrey);
    cairo_rectangle(cr, -kPlate + 4, -3, 3, 6);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    // The frame round the opening with warning stripes.
    const double f = kHole + 6;
    cairo_rectangle(cr, -f, -f, 2 * f, 2 * f);
    cairo_rectangle(cr, -kHole - 1, -kHole - 1, 2 * kHole + 2, 2 * kHole + 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    HazardStripes(cr, -f, -f, f, f, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, -f, -f, 2 * f, 2 * f);
    SetRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void CutHole(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, -kHole - 1, -kHole - 1, 2 * kHole + 2, 2 * kHole + 2);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The two doors sliding apart under the frame, opened by k (0 shut .. 1 gone).
void DrawDoors(cairo_t* cr, double k) {
    cairo_save(cr);
    cairo_rectangle(cr, -kHole - 1, -kHole - 1, 2 * kHole + 2, 2 * kHole + 2);
    cairo_clip(cr);
    const double shift = k * (kHole + 1);
    const Rgb door = Mix(col::kDarkSteel, col::kGrey, 0.45);
    for (double s : {-1.0, 1.0}) {
        const double y0 = s > 0 ? shift : -kHole - 1 - shift;
        cairo_rectangle(cr, -kHole - 1, y0, 2 * kHole + 2, kHole + 1);
        FillLit(cr, door, -kHole, y0, kHole, y0 + kHole, 0.9);
        // Stiffening ribs and the meeting edge.
        for (double x : {-10.0, 0.0, 10.0}) {
            cairo_rectangle(cr, x - 1, y0 + 3, 2, kHole - 5);
            SetRgb(cr, Darken(door, 0.3), 0.7);
            cairo_fill(cr);
        }
        const double edge = s > 0 ? y0 + 0.5 : y0 + kHole + 0.5;
        cairo_move_to(cr, -kHole, edge);
        cairo_line_to(cr, kHole, edge);
        SetRgb(cr, {0.93, 0.74, 0.12}, 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Cells 0..5: shut, opening, fully open (the shaft dark under the open doors).
void DrawHatch(cairo_t* cr, int cell) {
    cairo_translate(cr, 40, 40);
    DrawFloorPlate(cr);
    CutHole(cr);
    DrawDoors(cr, cell / 5.0);
}

// Part cell 0: the plate as the hatch draws it, with the platform raised in the opening.
void DrawRaisedPlatform(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    DrawFloorPlate(cr);
    cairo_rectangle(cr, -kHole - 1, -kHole - 1, 2 * kHole + 2, 2 * kHole + 2);
    SetRgb(cr, {0.05, 0.05, 0.06});
    cairo_fill(cr);
    ChamferRect(cr, -kHole + 1, -kHole + 1, 2 * kHole - 2, 2 * kHole - 2, 3);
    FillLit(cr, Mix(col::kDarkSteel, col::kGrey, 0.4), -kHole, -kHole, kHole, kHole, 1.0);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) Rivet(cr, sx * (kHole - 4), sy * (kHole - 4), 1.2, col::kGrey);
}

// Part cell 1 of the alarm hatch: a squat twin-barrelled gun on a ring mount.
void DrawAlarmGun(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    cairo_arc(cr, 0, 0, 15, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -15, -15, 15, 15, 1.0);
    for (double s : {-1.0, 1.0}) Barrel(cr, 4, 27, s * 4.5, 2.1, col::kGun, true);
    TurretLook t;
    t.rx = 12;
    t.ry = 11;
    t.shape = 2;
    t.reach = 0;
    t.barrels = 0;
    t.body = col::kWinter;
    t.camo = col::kGrey;
    t.camoAmount = 0.35;
    t.seed = 910;
    TankTurret(cr, t);
    // A sensor eye at the front.
    cairo_arc(cr, 8, 0, 2.2, 0, 2 * M_PI);
    FillLit(cr, col::kGlass, 6, -2, 10, 2, 0.5);
}

// Part cell 1 of the double alarm hatch: the launcher deck between the two drone rails.
void DrawAlarmLauncher(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -9, s * 15 - 4, 20, 8);
        FillLit(cr, col::kDarkSteel, -9, s * 15 - 4, 11, s * 15 + 4, 0.8);
    }
    ChamferRect(cr, -13, -11, 26, 22, 4);
    FillLit(cr, col::kWinter, -13, -11, 13, 11, 1.0);
    Camo(cr, -13, -11, 26, 22, col::kGrey, 0.3, 6, 920);
    // The guidance radar dish and the deck hatch.
    cairo_arc(cr, -3, 0, 6, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -9, -6, 3, 6, 0.8);
    cairo_arc(cr, -3, 0, 3.5, 0, 2 * M_PI);
    FillLit(cr, col::kGrey, -6.5, -3.5, 0.5, 3.5, 0.4);
    cairo_rectangle(cr, 6, -5, 5, 10);
    FillLit(cr, col::kGlass, 6, -5, 11, 5, 0.6);
    cairo_rectangle(cr, -12, -2, 3, 4);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
}

// The searchlight post: a steel foot bolted to the ground with its arm reaching back
// into the wall it stands against (-x), and the pivot the lamp turns on.
void DrawPost(cairo_t* cr) {
    cairo_translate(cr, 24, 24);
    // The arm and its cable back to the wall.
    cairo_rectangle(cr, -24, -4, 22, 8);
    FillLit(cr, col::kDarkSteel, -24, -4, -2, 4, 0.9);
    for (double x : {-20.0, -14.0, -8.0}) Rivet(cr, x, 0, 1.1, col::kGrey);
    cairo_move_to(cr, -24, 6);
    cairo_curve_to(cr, -16, 9, -10, 3, -4, 8);
    SetRgb(cr, pal::kInk, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The foot: an octagonal base plate with four bolts.
    RegularPolygon(cr, 0, 0, 13, 8, M_PI / 8);
    FillLit(cr, Mix(col::kGrey, col::kBlueGrey, 0.4), -13, -13, 13, 13, 1.1);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + M_PI / 4;
        Rivet(cr, 9 * std::cos(a), 9 * std::sin(a), 1.4, col::kGrey);
    }
    // Hazard collar and the pivot.
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 5.5, 2 * M_PI, 0);
    HazardStripes(cr, -8, -8, 8, 8, 3);
    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -5, -5, 5, 5, 0.6);
    Weather(cr, -24, -24, 48, 48, 0.25, 930);
}

// The searchlight's lamp head, shining forward (+x): a drum with cooling fins at the back,
// a yoke at its sides and a bright lens.
void DrawLampHead(cairo_t* cr) {
    cairo_translate(cr, 20, 20);
    // Yoke arms either side.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -4, s * 10 - 2, 8, 4);
        FillLit(cr, col::kDarkSteel, -4, s * 10 - 2, 4, s * 10 + 2, 0.6);
    }
    // Cooling fins behind the drum.
    for (int i = 0; i < 5; ++i) {
        double y = -7 + i * 3.5;
        cairo_rectangle(cr, -15, y - 0.8, 6, 1.6);
        SetRgb(cr, Darken(col::kGrey, 0.25));
        cairo_fill(cr);
    }
    // The drum.
    RoundedRect(cr, -11, -9, 21, 18, 3);
    FillLit(cr, col::kWinter, -11, -9, 10, 9, 1.0);
    cairo_rectangle(cr, -6, -9, 3, 18);
    SetRgb(cr, col::kMarking, 0.9);
    cairo_fill(cr);
    // The lens rim and the lit glass.
    cairo_rectangle(cr, 9, -9.5, 4, 19);
    FillLit(cr, col::kDarkSteel, 9, -9.5, 13, 9.5, 0.6);
    cairo_save(cr);
    cairo_scale(cr, 0.5, 1);
    cairo_arc(cr, 26, 0, 7.5, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, kLamp, 10, -8, 16, 8, 0.4);
    Glow(cr, 15, 0, 7, kLamp, 0.8);
}

}  // namespace

void AddStage9Sheets(SheetList& out) {
    out.push_back({"enemy/stage9/teki24.bmp", 1, 1, 1, 48, 48, [](cairo_t* cr, int) {
                       DrawPost(cr);
                   }});
    out.push_back({"enemy/stage9/teki24part.bmp", 1, 1, 1, 40, 40, [](cairo_t* cr, int) {
                       DrawLampHead(cr);
                   }});
    out.push_back({"enemy/stage9/teki26.bmp", 6, 3, 2, 80, 80, [](cairo_t* cr, int cell) {
                       DrawHatch(cr, cell);
                   }});
    out.push_back({"enemy/stage9/teki26part.bmp", 2, 2, 1, 80, 80, [](cairo_t* cr, int cell) {
                       if (cell == 0) DrawRaisedPlatform(cr);
                       else DrawAlarmGun(cr);
                   }});
    out.push_back({"enemy/stage9/teki27part.bmp", 2, 2, 1, 80, 80, [](cairo_t* cr, int cell) {
                       if (cell == 0) DrawRaisedPlatform(cr);
                       else DrawAlarmLauncher(cr);
                   }});
}
