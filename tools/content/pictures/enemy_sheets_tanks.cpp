// The enemy tanks and their turrets: the sixteen light tanks, the medium tank, the missile
// tank and the three heavy tanks. A hull and its turret share one look (colours, camouflage)
// so the turret, which the game draws on top at the hull's pivot, belongs to its hull.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"

namespace {

using namespace enemy;

// Both halves come from one table row, so a hull cell and the turret cell with the same number
// match in body colour, camouflage and camouflage amount. LightTank always fills both, and each
// caller draws just the half it needs.
struct TankLook {
    HullLook hull;
    TurretLook turret;
};

// Hull sizes follow the hit circles of each light tank; the turret's reach is where its
// shells leave the barrel.
TankLook LightTank(int v) {
    // The rows below are filled by position, so a new or moved field here has to be added or moved
    // in all sixteen of them.
    struct Row {
        double length, width, track;
        Rgb body, camo;
        double camoAmount;
        int deck;
        double rx, ry;
        int shape;
        double reach, radius;
        int barrels;
        double gap;
        bool brake;
    };
    // The row index is the cell number in both light tank sheets, so swapping rows swaps the
    // pictures of two variants. The table is built once, on the first call.
    static const Row rows[16] = {
        {50, 32, 8, col::kSand, col::kSandDark, 0.35, 0, 9, 8, 0, 24, 1.6, 1, 0, false},
        {66, 32, 8, col::kGrey, col::kDarkSteel, 0.3, 1, 12, 11, 0, 50, 2.0, 1, 0, true},
        {66, 40, 10, col::kDarkSteel, col::kGrey, 0.25, 0, 13, 12, 0, 50, 2.3, 1, 0, true},
        {78, 42, 11, Mix(col::kDarkSteel, col::kBrown, 0.3), col::kDarkSteel, 0.3, 2, 15, 14, 2,
         61, 2.7, 1, 0, true},
        {56, 26, 7, Lighten(col::kSand, 0.12), col::kBrown, 0.35, 1, 8, 7, 1, 26, 1.4, 1, 0, false},
        {68, 34, 9, col::kBlueGrey, col::kDarkSteel, 0.3, 0, 11, 10, 0, 26, 1.9, 1, 0, false},
        {68, 34, 9, col::kBlueGrey, col::kSand, 0.4, 2, 11, 10, 2, 41, 2.1, 1, 0, true},
        {70, 36, 9, col::kSand, col::kBrown, 0.45, 1, 12, 11, 2, 37, 3.6, 1, 0, false},
        {58, 28, 7, col::kBrown, col::kSandDark, 0.35, 0, 9, 8, 1, 25, 1.3, 2, 3.6, false},
        {68, 34, 9, col::kWinter, col::kGrey, 0.45, 1, 11, 10, 0, 31, 1.9, 1, 0, false},
        {60, 28, 7, Mix(col::kSand, col::kRust, 0.35), col::kBrown, 0.35, 2, 9, 8, 2, 26, 1.6, 1,
         0, false},
        {58, 28, 7, Mix(col::kGrey, col::kBrown, 0.5), col::kDarkSteel, 0.3, 0, 9, 8, 1, 30, 1.8,
         1, 0, true},
        {46, 24, 6, col::kSand, col::kSandDark, 0.25, 1, 7, 7, 1, 21, 1.3, 1, 0, false},
        {56, 28, 7, Mix(col::kSand, col::kRust, 0.15), col::kWinter, 0.3, 0, 8, 8, 1, 12, 3.0, 1, 0,
         false},
        {56, 28, 7, Mix(col::kSand, col::kRust, 0.15), col::kDarkSteel, 0.4, 0, 9, 8, 0, 24, 1.4, 2,
         3.4, false},
        {46, 22, 0, col::kDarkSteel, col::kBlueGrey, 0.3, 2, 7, 6, 1, 18, 1.3, 1, 0, false},
    };
    // There is no range check: v must be 0 to 15, which the 16-cell sheets and the fixed 3 used
    // for the single turret file respect.
    const Row& r = rows[v];
    TankLook t;
    // Filled by position, in the order of HullLook's fields. Hull seeds run from 100 to 115 and
    // turret seeds from 200 to 215, so no two of these pictures share a seed, and a redraw of one
    // variant uses the same seed again.
    t.hull = {r.length, r.width, r.track, r.body, r.camo, r.camoAmount, r.deck, 0, 100u + v};
    t.turret.rx = r.rx;
    t.turret.ry = r.ry;
    t.turret.shape = r.shape;
    t.turret.reach = r.reach;
    t.turret.barrelRadius = r.radius;
    t.turret.barrels = r.barrels;
    t.turret.gap = r.gap;
    t.turret.brake = r.brake;
    t.turret.body = r.body;
    t.turret.camo = r.camo;
    t.turret.camoAmount = r.camoAmount;
    t.turret.seed = 200u + v;
    return t;
}

// Variant 7 is a self-propelled mortar: an open box with a short fat tube and its crew.
void MortarTurret(cairo_t* cr, const TurretLook& t) {
    // The long tube goes down first, so the box painted next covers its inner end. With row 7's
    // values the box front lies at 12 * 0.6 = 7.2 and the steel band starts at 8, just ahead of
    // it.
    Barrel(cr, 2, t.reach, 0, t.barrelRadius, col::kGun, false);
    cairo_rectangle(cr, 8, -t.barrelRadius - 1, 5, 2 * t.barrelRadius + 2);
    FillLit(cr, col::kDarkSteel, 8, -5, 13, 5, 0.6);
    Poly(cr, {{-t.rx, -t.ry}, {t.rx * 0.6, -t.ry}, {t.rx * 0.6, t.ry}, {-t.rx, t.ry}});
    FillLit(cr, t.body, -t.rx, -t.ry, t.rx, t.ry, 1.1);
    // The open fighting compartment and two crewmen's helmets.
    cairo_rectangle(cr, -t.rx + 2.5, -t.ry + 2.5, t.rx * 1.6 - 5, 2 * t.ry - 5);
    // The floor is inset 2.5 from the box on every side. For rx 12 the box is 1.6 * 12 = 19.2
    // long, from -12 to 7.2, so the floor runs from -9.5 to 4.7 and an even rim of armour stays
    // visible.
    SetRgb(cr, Darken(t.body, 0.55));
    cairo_fill(cr);
    for (double y : {-t.ry * 0.45, t.ry * 0.45}) {
        cairo_arc(cr, -t.rx * 0.45, y, 2.4, 0, 2 * M_PI);
        FillLit(cr, Darken(col::kSandDark, 0.2), -t.rx * 0.45 - 2.4, y - 2.4, -t.rx * 0.45 + 2.4,
                y + 2.4, 0.6);
    }
    // The box and its floor have hidden the rear of the tube, so a slightly thicker breech is
    // painted over them from -2 to 8, where it meets the steel band.
    Barrel(cr, -2, 8, 0, t.barrelRadius * 1.1, col::kGun, false);
    // Weathering comes last so that it marks the box, crew and breech alike. Its area is the box's
    // nominal size plus 2 pixels on each side, 28 by 26 for this variant.
    Weather(cr, -t.rx - 2, -t.ry - 2, int(2 * t.rx + 4), int(2 * t.ry + 4), 0.25, t.seed);
}

void DrawLightTankTurret(cairo_t* cr, int v) {
    TankLook t = LightTank(v);
    // The 7 is tied to the position of the mortar's row in LightTank's table. If that row moves,
    // this test has to move with it.
    if (v == 7) MortarTurret(cr, t.turret);
    else TankTurret(cr, t.turret);
}

// The heavy tanks share one massive hull; the three guns set them apart.
HullLook HeavyHull(int kind) {
    // The kind number also picks the deck layout and the seed. Any value other than 0 or 1 gets
    // the third colour scheme.
    HullLook h;
    h.length = 122;
    h.width = 94;
    h.trackWidth = 22;
    h.deck = kind;
    h.seed = 300u + kind;
    if (kind == 0) {
        h.body = col::kDarkSteel;
        h.camo = col::kGrey;
        h.camoAmount = 0.25;
    } else if (kind == 1) {
        h.body = col::kSand;
        h.camo = col::kBrown;
        h.camoAmount = 0.45;
    } else {
        h.body = Mix(col::kDarkSteel, col::kBlueGrey, 0.5);
        h.camo = Darken(col::kBlueGrey, 0.4);
        h.camoAmount = 0.35;
    }
    return h;
}

void DrawHeavyHull(cairo_t* cr, int kind) {
    HullLook h = HeavyHull(kind);
    TankHull(cr, h);
    // Extra armour: bolted plates along the sides and red identification bars.
    for (double s : {-1.0, 1.0}) {
        // Plates start at -40, -16, 8 and 32. Each is 18 long on a step of 24, which leaves gaps
        // of 6 and ends the row at 50, level with the front end of the red bar.
        for (int i = 0; i < 4; ++i) {
            double x = -40 + i * 24;
            cairo_rectangle(cr, x, s * 30 - 4, 18, 8);
            FillLit(cr, Lighten(h.body, 0.08), x, s * 30 - 4, x + 18, s * 30 + 4, 0.8);
            Rivet(cr, x + 2.5, s * 30, 1.1, h.body);
            Rivet(cr, x + 15.5, s * 30, 1.1, h.body);
        }
        cairo_rectangle(cr, 40, s * 24 - 2, 10, 4);
        SetRgb(cr, col::kMarking, 0.9);
        cairo_fill(cr);
    }
    // Added after the armour and only for the mine layer. The rails stop at -58, 3 pixels short of
    // the rear end of a hull 122 long.
    if (kind == 2) {
        // Mine rails along the deck.
        for (double s : {-1.0, 1.0}) {
            cairo_rectangle(cr, -58, s * 12 - 2, 40, 4);
            FillLit(cr, col::kGun, -58, s * 12 - 2, -18, s * 12 + 2, 0.6);
        }
    }
}

// Colours are taken from HeavyHull, so a change of scheme there reaches the turret too; only the
// body is lightened a little. Reach, barrel radius and brake are left for the caller to set before
// TankTurret is called.
TurretLook HeavyTurretLook(int kind) {
    HullLook h = HeavyHull(kind);
    TurretLook t;
    t.rx = 22;
    t.ry = 20;
    t.shape = kind == 1 ? 0 : 2;
    t.body = Lighten(h.body, 0.06);
    t.camo = h.camo;
    t.camoAmount = h.camoAmount;
    t.seed = 320u + kind;
    return t;
}

// Three guns: the centre one straight ahead, the outer two splayed outwards.
void DrawTripleTurret(cairo_t* cr) {
    TurretLook t = HeavyTurretLook(0);
    // 48/1024 of a full turn, about 16.9 degrees or 0.295 radians.
    double splay = 48 * 2 * M_PI / 1024;
    for (double s : {-1.0, 1.0}) {
        // Save and restore keep one gun's shift and rotation from carrying over to the next gun
        // and the turret. The sign s mirrors both the mount and the angle: for s = 1 the barrel
        // starts at (10, 13) and ends near (27.2, 18.2), further out than it began.
        cairo_save(cr);
        cairo_translate(cr, 10, s * 13);
        cairo_rotate(cr, s * splay);
        Barrel(cr, 0, 18, 0, 2.6, col::kGun, false);
        cairo_restore(cr);
    }
    // These values describe the centre gun alone. The turret is painted after the outer guns, so
    // it lies over their inner ends.
    t.reach = 33;
    t.barrelRadius = 3.2;
    t.brake = true;
    TankTurret(cr, t);
}

// Kind 1 is the howitzer and everything else becomes the mine launcher. Kind 0 has its own
// function, DrawTripleTurret.
void DrawSimpleHeavyTurret(cairo_t* cr, int kind) {
    TurretLook t = HeavyTurretLook(kind);
    if (kind == 1) {  // howitzer
        t.reach = 56;
        t.barrelRadius = 4.2;
        t.brake = true;
    } else {  // mine launcher: a square tube
        t.reach = 62;
        t.barrelRadius = 0;
        // The tube is built from rectangles here, before TankTurret, so the turret overlaps its
        // inner end. It runs from 10 to 62, the same end point as the reach. The darker muzzle
        // covers the last 6 pixels, and the 8 wide bore leaves walls of 2 on either side.
        cairo_rectangle(cr, 10, -6, 52, 12);
        FillLit(cr, col::kGun, 10, -6, 62, 6, 1.0);
        cairo_rectangle(cr, 56, -6, 6, 12);
        FillLit(cr, Darken(col::kGun, 0.2), 56, -6, 62, 6, 0.8);
        cairo_rectangle(cr, 58, -4, 4, 8);
        SetRgb(cr, {0.03, 0.03, 0.03});
        cairo_fill(cr);
        // The bands stick out 0.8 beyond the tube on both sides. The last one ends at 50.5, clear
        // of the muzzle at 56.
        for (double x : {22.0, 36.0, 48.0}) {
            cairo_rectangle(cr, x, -6.8, 2.5, 13.6);
            FillLit(cr, col::kDarkSteel, x, -6.8, x + 2.5, 6.8, 0.5);
        }
    }
    TankTurret(cr, t);
}

// Medium tank and missile tank: one hull size, two schemes.
HullLook MediumHull(bool missile) {
    // The flag changes colours, deck and seed but not the size, so both tanks fit the same 80
    // pixel cell.
    HullLook h;
    h.length = 60;
    h.width = 46;
    h.trackWidth = 11;
    h.body = missile ? col::kSand : col::kBlueGrey;
    h.camo = missile ? col::kBrown : col::kDarkSteel;
    h.camoAmount = missile ? 0.4 : 0.3;
    h.deck = missile ? 2 : 0;
    h.seed = missile ? 410 : 400;
    return h;
}

void DrawMissileTank(cairo_t* cr) {
    HullLook h = MediumHull(true);
    TankHull(cr, h);
    // Two racks of missiles on the rear deck.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -26, s * 8 - 5, 30, 10);
        FillLit(cr, col::kDarkSteel, -26, s * 8 - 5, 4, s * 8 + 5, 0.8);
        for (double y : {-2.5, 2.5}) {
            // Missile centres fall at 5.5 and 10.5 on each side of the middle line. At 3 wide they
            // cover 4 to 7 and 9 to 12, inside a rack that spans 3 to 13.
            double yy = s * 8 + y;
            cairo_move_to(cr, -24, yy - 1.5);
            cairo_line_to(cr, -2, yy - 1.5);
            // The nose tapers from the full width at -2 to a point at 2, which stays inside the
            // rack's front end at 4.
            cairo_line_to(cr, 2, yy);
            cairo_line_to(cr, -2, yy + 1.5);
            cairo_line_to(cr, -24, yy + 1.5);
            cairo_close_path(cr);
            FillLit(cr, {0.85, 0.84, 0.8}, -24, yy - 1.5, 2, yy + 1.5, 0.5);
            cairo_rectangle(cr, -3, yy - 1.5, 2, 3);
            SetRgb(cr, col::kMarking);
            cairo_fill(cr);
        }
    }
    // The launcher's ring at the front.
    cairo_arc(cr, 16, 0, 7, 0, 2 * M_PI);
    // Only the outline is stroked, so the hull shows through the ring. It spans about 9 to 23,
    // between the racks and the hull's front end at 30.
    SetRgb(cr, Darken(h.body, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void DrawMediumTurret(cairo_t* cr) {
    // Uses the scheme without missiles, so this turret matches the hull in teki02.bmp and not the
    // missile tank.
    HullLook h = MediumHull(false);
    TurretLook t;
    t.rx = 12;
    t.ry = 16;
    t.shape = 0;
    t.reach = 24;
    t.barrelRadius = 1.9;
    t.barrels = 2;
    t.gap = 26;
    t.body = Lighten(h.body, 0.05);
    t.camo = h.camo;
    t.camoAmount = h.camoAmount;
    t.seed = 402;
    TankTurret(cr, t);
}

}  // namespace

// Each entry gives the file name, cell count, grid, cell size and a callback that paints one cell;
// adding an entry paints nothing by itself. The callbacks move the origin to the cell centre,
// where the drawing functions expect the pivot, and never undo it, so each call needs a context
// with a fresh transform.
void AddEnemyTankSheets(SheetList& out) {
    out.push_back({"enemy/real/real_a.bmp", 16, 4, 4, 96, 96, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 48, 48);
                       TankHull(cr, LightTank(cell).hull);
                   }});
    out.push_back({"enemy/real/realparts_a.bmp", 16, 4, 4, 96, 96, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 48, 48);
                       DrawLightTankTurret(cr, cell);
                   }});
    // The game takes variant 3's turret from a file of its own.
    out.push_back({"enemy/real/realparts_a_4.bmp", 1, 1, 1, 96, 96, [](cairo_t* cr, int) {
                       // Goes through the same row and seed as cell 3 of the sheet above, so
                       // editing that row changes both files together.
                       cairo_translate(cr, 48, 48);
                       DrawLightTankTurret(cr, 3);
                   }});
    out.push_back({"enemy/teki02.bmp", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       cairo_translate(cr, 40, 40);
                       TankHull(cr, MediumHull(false));
                   }});
    out.push_back({"enemy/teki02part.bmp", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       cairo_translate(cr, 32, 32);
                       DrawMediumTurret(cr);
                   }});
    out.push_back({"enemy/teki08.bmp", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       cairo_translate(cr, 40, 40);
                       DrawMissileTank(cr);
                   }});
    // The order follows the kind numbers, not the file numbers: kind 1 is teki10 and kind 2 is
    // teki07. The turret entries below must keep the same pairing, or a turret would carry another
    // hull's colours.
    const char* heavy[3] = {"enemy/teki03.bmp", "enemy/teki10.bmp", "enemy/teki07.bmp"};
    // The callback captures kind by value because it can run after the loop has ended, when a
    // reference would no longer be valid.
    for (int kind = 0; kind < 3; ++kind)
        out.push_back({heavy[kind], 1, 1, 1, 128, 128, [kind](cairo_t* cr, int) {
                           cairo_translate(cr, 64, 64);
                           DrawHeavyHull(cr, kind);
                       }});
    out.push_back({"enemy/teki03part.bmp", 1, 1, 1, 96, 96, [](cairo_t* cr, int) {
                       cairo_translate(cr, 48, 48);
                       DrawTripleTurret(cr);
                   }});
    out.push_back({"enemy/teki10part.bmp", 1, 1, 1, 128, 128, [](cairo_t* cr, int) {
                       cairo_translate(cr, 64, 64);
                       DrawSimpleHeavyTurret(cr, 1);
                   }});
    // The launcher tube reaches 62 from the pivot, and half of this cell is 72, which leaves 10
    // pixels beyond the muzzle.
    out.push_back({"enemy/teki07part.bmp", 1, 1, 1, 144, 144, [](cairo_t* cr, int) {
                       cairo_translate(cr, 72, 72);
                       DrawSimpleHeavyTurret(cr, 2);
                   }});
}
