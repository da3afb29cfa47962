// Stages 17 to 19: the walking bomb and the dome it waits in, the launcher tank with its
// opening roof and four-way rack, the gun tank and its sweeping machine gun, the heavy
// laser tank with its twin-laser turret and swinging guns, the parked plane (whole and
// burnt) and the homing missile. Everything faces +x; the light comes from the top-left.
// The dome is drawn over the bomb (its lower ring under it), and the launcher's rack is
// drawn under the tank, showing through the roof as it opens.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/shot_paint.h"

namespace {

using namespace enemy;

// The units of these stages wear a dark olive drab with rust-brown patches.
constexpr Rgb kDrab = Rgb8(104, 100, 72);
constexpr Rgb kDrabDark = Rgb8(70, 62, 44);
constexpr Rgb kHot = Rgb8(255, 120, 40);
constexpr Rgb kLaserTint = Rgb8(120, 220, 255);
constexpr double kTwoPi = 2 * M_PI;

// ---- walking bomb

// Four legs at the corners of the body, each swinging forward and back with the walk;
// opposite corners move together.
void DrawBombLegs(cairo_t* cr, double phase) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double fx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            const double swing = std::sin(phase + (fx * sy > 0 ? 0 : M_PI)) * 5;
            const double hipX = fx * 6, hipY = sy * 8;
            const double kneeX = fx * 11 + swing * 0.5, kneeY = sy * 15;
            const double footX = fx * 13 + swing, footY = sy * 20;
            cairo_move_to(cr, hipX, hipY);
            cairo_line_to(cr, kneeX, kneeY);
            cairo_line_to(cr, footX, footY);
            SetRgb(cr, pal::kInk);
            cairo_set_line_width(cr, 4.2);
            cairo_stroke_preserve(cr);
            SetRgb(cr, col::kDarkSteel);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            cairo_arc(cr, footX, footY, 2.6, 0, kTwoPi);
            FillLit(cr, col::kGun, footX - 2.6, footY - 2.6, footX + 2.6, footY + 2.6, 0.6);
            Rivet(cr, kneeX, kneeY, 1.4, col::kGrey);
        }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The charge: a round drum painted in warning stripes under a domed cap, a sensor eye at
// the front and a blinking lamp on top (lit on half the cells).
void DrawWalkingBomb(cairo_t* cr, int cell) {
    cairo_translate(cr, 32, 32);
    const double phase = cell * kTwoPi / 6;
    const double bob = std::sin(phase * 2) * 0.6;
    cairo_translate(cr, bob, 0);
    DrawBombLegs(cr, phase);
    cairo_arc(cr, 0, 0, 12.5, 0, kTwoPi);
    cairo_arc_negative(cr, 0, 0, 9.5, kTwoPi, 0);
    HazardStripes(cr, -12.5, -12.5, 12.5, 12.5, 4);
    cairo_arc(cr, 0, 0, 12.5, 0, kTwoPi);
    SetRgb(cr, pal::kInk, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 9.5, 0, kTwoPi);
    FillLit(cr, kDrab, -9.5, -9.5, 9.5, 9.5, 0.8);
    cairo_arc(cr, -1.5, -1.5, 5.5, 0, kTwoPi);
    FillLit(cr, Lighten(kDrab, 0.15), -7, -7, 4, 4, 0.5);
    // The sensor eye looking ahead.
    cairo_rectangle(cr, 8, -3, 4, 6);
    FillLit(cr, col::kDarkSteel, 8, -3, 12, 3, 0.5);
    cairo_arc(cr, 10.5, 0, 1.8, 0, kTwoPi);
    SetRgb(cr, pal::kSignalRed);
    cairo_fill(cr);
    // The arming lamp blinks with the walk.
    const bool lit = cell % 2 == 0;
    cairo_arc(cr, -3, 0, 2, 0, kTwoPi);
    SetRgb(cr, lit ? Rgb8(255, 80, 50) : Rgb8(110, 30, 24));
    cairo_fill(cr);
    if (lit) Glow(cr, -3, 0, 6, Rgb8(255, 90, 60), 0.6);
    Weather(cr, -14, -14, 28, 28, 0.25, 1700 + cell);
}

// ---- the dome

constexpr double kDomeR = 36;
constexpr int kDomePetals = 6;

// The concrete collar the dome sits in, with the dark shaft inside it.
void DrawDomeCollar(cairo_t* cr) {
    cairo_arc(cr, 0, 0, kDomeR + 6, 0, kTwoPi);
    cairo_arc_negative(cr, 0, 0, kDomeR - 4, kTwoPi, 0);
    FillConcrete(cr, col::kConcrete, -kDomeR - 6, -kDomeR - 6, kDomeR + 6, kDomeR + 6, 1710);
    cairo_arc(cr, 0, 0, kDomeR + 1, 0, kTwoPi);
    cairo_arc_negative(cr, 0, 0, kDomeR - 3, kTwoPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    HazardStripes(cr, -kDomeR - 1, -kDomeR - 1, kDomeR + 1, kDomeR + 1, 6);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kTwoPi / 8 + M_PI / 8;
        Rivet(cr, (kDomeR + 3) * std::cos(a), (kDomeR + 3) * std::sin(a), 1.4, col::kGrey);
    }
}

// Cell 7, drawn under the bomb: the collar round the open shaft, its floor lit faintly.
void DrawDomeRing(cairo_t* cr) {
    cairo_translate(cr, 48, 48);
    cairo_arc(cr, 0, 0, kDomeR - 3, 0, kTwoPi);
    cairo_pattern_t* shaft = cairo_pattern_create_radial(-6, -6, 2, 0, 0, kDomeR);
    cairo_pattern_add_color_stop_rgb(shaft, 0, 0.16, 0.16, 0.15);
    cairo_pattern_add_color_stop_rgb(shaft, 1, 0.03, 0.03, 0.03);
    cairo_set_source(cr, shaft);
    cairo_fill(cr);
    cairo_pattern_destroy(shaft);
    DrawDomeCollar(cr);
}

// One armoured petal of the dome: a wedge from the centre to the rim, pulled outward by
// `out` and narrowed by `fold` (0 shut .. 1 folded flat at the rim).
void DrawPetal(cairo_t* cr, double a, double out, double fold) {
    const double half = M_PI / kDomePetals * (1 - 0.55 * fold);
    const double inner = kDomeR * (0.02 + 0.8 * fold);
    const double ox = out * std::cos(a), oy = out * std::sin(a);
    cairo_new_path(cr);
    cairo_arc(cr, ox, oy, kDomeR, a - half, a + half);
    cairo_line_to(cr, ox + inner * std::cos(a + half * 0.5), oy + inner * std::sin(a + half * 0.5));
    cairo_line_to(cr, ox + inner * std::cos(a - half * 0.5), oy + inner * std::sin(a - half * 0.5));
    cairo_close_path(cr);
    // Lit from the top-left: petals facing that way are brighter.
    const double light = 0.5 + 0.5 * std::cos(a - 1.25 * M_PI);
    const Rgb base = Mix(Darken(kDrab, 0.25), Lighten(kDrab, 0.2), light * (1 - 0.5 * fold));
    FillLit(cr, base, ox - kDomeR, oy - kDomeR, ox + kDomeR, oy + kDomeR, 1.0);
    const double rx = ox + kDomeR * 0.75 * std::cos(a), ry = oy + kDomeR * 0.75 * std::sin(a);
    Rivet(cr, rx, ry, 1.3, col::kGrey);
}

// Cells 0..6: the dome shut (0) and its six petals opening outward until they lie folded
// round the rim (6), the shaft dark and see-through in the middle.
void DrawDome(cairo_t* cr, int cell) {
    cairo_translate(cr, 48, 48);
    const double k = cell / 6.0;
    DrawDomeCollar(cr);
    for (int i = 0; i < kDomePetals; ++i) DrawPetal(cr, i * kTwoPi / kDomePetals + 0.3, 4 * k, k);
    if (cell == 0) {
        // The shut dome's crown: a lit boss where the petals meet and a red band.
        cairo_arc(cr, -2, -2, 7, 0, kTwoPi);
        FillLit(cr, Lighten(kDrab, 0.25), -9, -9, 5, 5, 0.8);
        cairo_arc(cr, 0, 0, 20, 0, kTwoPi);
        SetRgb(cr, col::kMarking, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        Glow(cr, -12, -12, 16, pal::kWhite, 0.18);
    }
    Weather(cr, -kDomeR - 6, -kDomeR - 6, int(2 * kDomeR + 12), int(2 * kDomeR + 12), 0.25,
            1720 + cell);
}

// ---- launcher tank

HullLook MissileCarrier(uint32_t seed) {
    HullLook h;
    h.length = 54;
    h.width = 50;
    h.trackWidth = 11;
    h.body = kDrab;
    h.camo = col::kRust;
    h.camoAmount = 0.35;
    h.deck = 1;
    h.seed = seed;
    return h;
}

// The hull with its own tracks; the roof over the rack slides open in two halves from
// cell 0 (shut) to cell 3 (open), and the hole shows the rack drawn under the body.
void DrawLauncherTank(cairo_t* cr, int cell) {
    cairo_translate(cr, 32, 32);
    TankHull(cr, MissileCarrier(1730));
    const double hole = 12;
    const double k = cell / 3.0;
    // The roof well, cut out where it is open.
    cairo_rectangle(cr, -hole - 2, -hole - 2, 2 * hole + 4, 2 * hole + 4);
    FillLit(cr, Darken(kDrab, 0.3), -hole - 2, -hole - 2, hole + 2, hole + 2, 0.8);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, -hole, -hole, 2 * hole, 2 * hole);
    cairo_fill(cr);
    cairo_restore(cr);
    // The two roof halves slide out to the sides over the tracks' fenders.
    for (double s : {-1.0, 1.0}) {
        const double y0 = s > 0 ? k * (hole - 1) : -hole - k * (hole - 1);
        cairo_rectangle(cr, -hole, y0, 2 * hole, hole);
        FillLit(cr, Lighten(kDrab, 0.08), -hole, y0, hole, y0 + hole, 0.9);
        for (double x : {-6.0, 0.0, 6.0}) {
            cairo_rectangle(cr, x - 0.6, y0 + 2, 1.2, hole - 4);
            SetRgb(cr, Darken(kDrab, 0.35), 0.7);
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, -hole - 2, -hole - 2, 2 * hole + 4, 2 * hole + 4);
    SetRgb(cr, pal::kInk, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The rack under the roof: four tubes in a cross along the map's axes, their red caps
// pointing out.
void DrawFourWayRack(cairo_t* cr) {
    cairo_translate(cr, 24, 24);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 2);
        cairo_rectangle(cr, 2, -3.5, 11, 7);
        FillLit(cr, col::kDarkSteel, 2, -3.5, 13, 3.5, 0.6);
        cairo_arc(cr, 13, 0, 3, 0, kTwoPi);
        SetRgb(cr, pal::kInk);
        cairo_fill(cr);
        cairo_arc(cr, 13, 0, 2.2, 0, kTwoPi);
        SetRgb(cr, col::kMarking);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    RegularPolygon(cr, 0, 0, 7, 8, M_PI / 8);
    FillLit(cr, col::kGrey, -7, -7, 7, 7, 0.8);
    Rivet(cr, 0, 0, 2, col::kDarkSteel);
}

// ---- gun tank

void DrawGunTank(cairo_t* cr) {
    cairo_translate(cr, 32, 32);
    HullLook h = MissileCarrier(1740);
    h.length = 56;
    h.width = 46;
    h.trackWidth = 10;
    h.deck = 0;
    h.body = Mix(kDrab, col::kSand, 0.3);
    TankHull(cr, h);
    // The gun's ring at the rear and an ammunition box beside it.
    cairo_arc(cr, -15, 0, 9, 0, kTwoPi);
    SetRgb(cr, Darken(h.body, 0.5));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, -7, 10, 14);
    FillLit(cr, Mix(h.body, col::kBrown, 0.5), 0, -7, 10, 7, 0.7);
}

// A shielded machine gun on a ring: the shield's curve in front, a long cooled barrel.
void DrawSweepingGun(cairo_t* cr) {
    cairo_translate(cr, 32, 32);
    Barrel(cr, 4, 27, 0, 1.7, col::kGun, true);
    cairo_rectangle(cr, 6, -2.6, 10, 5.2);
    FillLit(cr, col::kDarkSteel, 6, -2.6, 16, 2.6, 0.6);
    cairo_arc(cr, 0, 0, 8, 0, kTwoPi);
    FillLit(cr, Mix(kDrab, col::kSand, 0.3), -8, -8, 8, 8, 0.9);
    cairo_arc(cr, 0, 0, 11, -1.1, 1.1);
    cairo_arc_negative(cr, 0, 0, 8.5, 1.1, -1.1);
    cairo_close_path(cr);
    FillLit(cr, col::kDarkSteel, 4, -11, 11, 11, 0.8);
    cairo_arc(cr, -3, 3, 2.2, 0, kTwoPi);  // the gunner's hatch
    FillLit(cr, col::kGrey, -5, 1, -1, 5, 0.5);
}

// ---- laser tank

void DrawLaserTank(cairo_t* cr) {
    cairo_translate(cr, 64, 64);
    HullLook h;
    h.length = 120;
    h.width = 90;
    h.trackWidth = 20;
    h.body = kDrab;
    h.camo = kDrabDark;
    h.camoAmount = 0.4;
    h.deck = 2;
    h.seed = 1750;
    TankHull(cr, h);
    // Power cells along the deck feeding the lasers, and their cables to the turret ring.
    for (double s : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const double x = -36 + i * 13;
            cairo_rectangle(cr, x, s * 19 - 5, 10, 10);
            FillLit(cr, col::kDarkSteel, x, s * 19 - 5, x + 10, s * 19 + 5, 0.7);
            cairo_rectangle(cr, x + 3, s * 19 - 1.5, 4, 3);
            SetRgb(cr, kLaserTint, 0.9);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 44, s * 26 - 2, 9, 4);
        SetRgb(cr, col::kMarking, 0.9);
        cairo_fill(cr);
    }
    cairo_arc(cr, -11, 0, 26, 0, kTwoPi);
    SetRgb(cr, Darken(kDrab, 0.5));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// The twin-laser turret: a wide flat housing with two emitter tubes whose lenses sit 48
// ahead and 10 to either side, where the beams start.
void DrawTwinLaser(cairo_t* cr) {
    cairo_translate(cr, 64, 64);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, 10, s * 10 - 4, 34, 8);
        FillLit(cr, col::kDarkSteel, 10, s * 10 - 4, 44, s * 10 + 4, 0.8);
        for (double x : {18.0, 26.0, 34.0}) {
            cairo_rectangle(cr, x, s * 10 - 5, 2, 10);
            FillLit(cr, col::kGrey, x, s * 10 - 5, x + 2, s * 10 + 5, 0.4);
        }
        cairo_rectangle(cr, 43, s * 10 - 3.5, 4, 7);
        SetRgb(cr, Lighten(kLaserTint, 0.3));
        cairo_fill(cr);
        Glow(cr, 46, s * 10, 5, kLaserTint, 0.7);
    }
    ChamferRect(cr, -22, -24, 40, 48, 8);
    FillLit(cr, Lighten(kDrab, 0.06), -22, -24, 18, 24, 1.2);
    Camo(cr, -22, -24, 40, 48, kDrabDark, 0.35, 8, 1760);
    // The sensor head and a heat sink at the back.
    cairo_rectangle(cr, 4, -6, 10, 12);
    FillLit(cr, col::kGlass, 4, -6, 14, 6, 0.6);
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, -20, -14 + i * 6.5, 10, 2.5);
        SetRgb(cr, Darken(kDrab, 0.45));
        cairo_fill(cr);
    }
    Weather(cr, -24, -26, 72, 52, 0.3, 1761);
}

// A swinging gun: a small pod on an arm with a twin barrel reaching 34 ahead.
void DrawSwingingGun(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    for (double s : {-1.0, 1.0}) Barrel(cr, 6, 34, s * 2.6, 1.5, col::kGun, false);
    cairo_rectangle(cr, 10, -4.5, 8, 9);
    FillLit(cr, col::kDarkSteel, 10, -4.5, 18, 4.5, 0.6);
    RoundedRect(cr, -9, -7, 20, 14, 4);
    FillLit(cr, Lighten(kDrab, 0.04), -9, -7, 11, 7, 1.0);
    cairo_rectangle(cr, -7, -1.5, 5, 3);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
}

// ---- parked plane

// A twin-boom ground-attack plane parked with its nose to +x; the burnt cell is blackened,
// its canopy gone, one wing broken off and the tail collapsed.
void DrawPlane(cairo_t* cr, bool burnt) {
    cairo_translate(cr, 80, 60);
    const Rgb skin = burnt ? Rgb8(44, 40, 36) : Rgb8(128, 136, 118);
    const Rgb dark = burnt ? Rgb8(24, 22, 20) : Rgb8(82, 92, 78);
    // Wings: a straight main wing, the right half broken off short when burnt.
    const double rightSpan = burnt ? 26 : 56;
    Poly(cr, {{10, -56}, {22, -56}, {24, 0}, {22, rightSpan}, {10, rightSpan}, {4, 0}});
    FillLit(cr, skin, 4, -56, 24, 56, 1.0);
    if (burnt) {
        Poly(cr, {{10, 26}, {22, 26}, {20, 30}, {16, 27}, {12, 31}});
        SetRgb(cr, pal::kInk);
        cairo_fill(cr);
    }
    // Tail booms and the tailplane between them.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -50, s * 13 - 3, 62, 6);
        FillLit(cr, dark, -50, s * 13 - 3, 12, s * 13 + 3, 0.8);
        cairo_rectangle(cr, -54, s * 13 - 6, 8, 12);
        FillLit(cr, skin, -54, s * 13 - 6, -46, s * 13 + 6, 0.8);
    }
    cairo_rectangle(cr, -52, -16, 8, burnt ? 20 : 32);
    FillLit(cr, skin, -52, -16, -44, 16, 0.8);
    // Engines on the wings and the fuselage pod with its nose.
    for (double s : {-1.0, 1.0}) {
        RoundedRect(cr, 6, s * 30 - 5, 26, 10, 4);
        FillLit(cr, dark, 6, s * 30 - 5, 32, s * 30 + 5, 0.8);
        if (!burnt) {
            cairo_arc(cr, 33, s * 30, 5, 0, kTwoPi);
            SetRgb(cr, pal::kInk, 0.35);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    Poly(cr, {{-20, -7}, {30, -8}, {46, -4}, {52, 0}, {46, 4}, {30, 8}, {-20, 7}});
    FillLit(cr, skin, -20, -8, 52, 8, 1.2);
    if (burnt) {
        cairo_arc(cr, 30, 0, 5, 0, kTwoPi);
        SetRgb(cr, pal::kInk);
        cairo_fill(cr);
    } else {
        cairo_save(cr);
        cairo_scale(cr, 2.2, 1);
        cairo_arc(cr, 14, 0, 4.2, 0, kTwoPi);
        cairo_restore(cr);
        FillLit(cr, col::kGlass, 22, -4, 40, 4, 0.6);
        // Roundels in the enemy's red and a nose stripe.
        for (double s : {-1.0, 1.0}) {
            cairo_arc(cr, 16, s * 44, 4, 0, kTwoPi);
            SetRgb(cr, col::kMarking);
            cairo_fill(cr);
            cairo_arc(cr, 16, s * 44, 1.6, 0, kTwoPi);
            SetRgb(cr, pal::kWhite);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 40, -5, 3, 10);
        SetRgb(cr, pal::kAmber, 0.9);
        cairo_fill(cr);
    }
    Weather(cr, -60, -58, 120, 116, burnt ? 0.8 : 0.3, burnt ? 1771 : 1770);
    if (burnt) {
        // Soot spread over the ground round it and embers still glowing.
        Glow(cr, 6, -10, 40, pal::kInk, 0.35);
        for (int i = 0; i < 6; ++i) {
            const double x = -30 + i * 12, y = (i % 2 ? 10 : -12);
            Glow(cr, x, y, 4, kHot, 0.7);
        }
    }
}

// ---- homing missile

// A warhead seen from above drawn upright (the game never turns it): a glowing seeker
// ring round a dark core, pulsing over the four flight cells.
void DrawMissileFlight(cairo_t* cr, int phase) {
    cairo_translate(cr, 16, 16);
    const double pulse = 1 + 0.15 * std::sin(phase * M_PI / 2);
    Glow(cr, 0, 0, 13 * pulse, kHot, 0.55);
    cairo_arc(cr, 0, 0, 5.5, 0, kTwoPi);
    SetRgb(cr, Rgb8(255, 200, 90));
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 2.6 * pulse, 0, kTwoPi);
    SetRgb(cr, pal::kWhite);
    cairo_fill(cr);
    // Four short fins of light that turn a little each cell.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + phase * M_PI / 8;
        cairo_move_to(cr, 5 * std::cos(a), 5 * std::sin(a));
        cairo_line_to(cr, 10 * pulse * std::cos(a), 10 * pulse * std::sin(a));
    }
    SetRgb(cr, Rgb8(255, 160, 70), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

}  // namespace

void AddStage17Sheets(SheetList& out) {
    out.push_back({"enemy/stage17/teki24.bmp", 6, 3, 2, 64, 64,
                   [](cairo_t* cr, int cell) { DrawWalkingBomb(cr, cell); }});
    out.push_back({"enemy/stage17/teki25.bmp", 4, 2, 2, 64, 64,
                   [](cairo_t* cr, int cell) { DrawLauncherTank(cr, cell); }});
    out.push_back({"enemy/stage17/teki26.bmp", 1, 1, 1, 64, 64,
                   [](cairo_t* cr, int) { DrawGunTank(cr); }});
    out.push_back({"enemy/stage17/teki27.bmp", 1, 1, 1, 128, 128,
                   [](cairo_t* cr, int) { DrawLaserTank(cr); }});
    out.push_back({"enemy/stage17/hikouki.bmp", 2, 1, 2, 160, 120,
                   [](cairo_t* cr, int cell) { DrawPlane(cr, cell == 1); }});
    out.push_back({"enemy/stage17/teki25part.bmp", 1, 1, 1, 48, 48,
                   [](cairo_t* cr, int) { DrawFourWayRack(cr); }});
    out.push_back({"enemy/stage17/teki26part.bmp", 1, 1, 1, 64, 64,
                   [](cairo_t* cr, int) { DrawSweepingGun(cr); }});
    out.push_back({"enemy/stage17/teki27part_1.bmp", 1, 1, 1, 128, 128,
                   [](cairo_t* cr, int) { DrawTwinLaser(cr); }});
    out.push_back({"enemy/stage17/teki27part_2.bmp", 1, 1, 1, 80, 80,
                   [](cairo_t* cr, int) { DrawSwingingGun(cr); }});
    out.push_back({"enemy/stage17/dome_.png", 8, 4, 2, 96, 96, [](cairo_t* cr, int cell) {
                       if (cell == 7) DrawDomeRing(cr);
                       else DrawDome(cr, cell);
                   }});
    out.push_back({"bullet/stage17/b16.png", 12, 4, 3, 32, 32, [](cairo_t* cr, int cell) {
                       if (cell < 4) DrawMuzzleFlash(cr, 32, 32, 12, 0.5, cell / 3.0, 1780 + cell);
                       else if (cell < 8) DrawMissileFlight(cr, cell - 4);
                       else DrawShellEnd(cr, 32, (cell - 8) / 3.0, 1790 + cell);
                   }});
}
