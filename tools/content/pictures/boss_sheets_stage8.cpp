// Stage 8: the land battleship that rises on a lift, its heavy cannon and twin guns, the
// lift with its doors, shaft and platform, and the hover craft it turns into: its rotors,
// laser turret and warning lights, and the battleship's bursting shell.
// Naval grey with a wooden deck and crimson trim; the hover craft is dark and sleek.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/shot_paint.h"

namespace {

using namespace enemy;

const Rgb kNavy = Rgb8(112, 124, 136);
const Rgb kNavyDark = Rgb8(62, 70, 82);
const Rgb kDeck = Rgb8(150, 118, 80);
const Rgb kCrimson = Rgb8(150, 28, 30);
const Rgb kHover = Rgb8(72, 80, 104);

// The outline of the ship's hull with a flared bow; `in` pulls it inwards (the deck
// inside the gunwale).
void HullOutline(cairo_t* cr, double in) {
    double sy = (46 - in) / 46;
    cairo_move_to(cr, -78 + in * 0.8, -44 * sy);
    cairo_line_to(cr, 40 - in * 0.2, -46 * sy);
    cairo_curve_to(cr, 70 - in * 0.7, -44 * sy, 88 - in, -20 * sy, 94 - in, 0);
    cairo_curve_to(cr, 88 - in, 20 * sy, 70 - in * 0.7, 44 * sy, 40 - in * 0.2, 46 * sy);
    cairo_line_to(cr, -78 + in * 0.8, 44 * sy);
    cairo_curve_to(cr, -88 + in, 30 * sy, -88 + in, -30 * sy, -78 + in * 0.8, -44 * sy);
    cairo_close_path(cr);
}

// The battleship: a ship's hull on four tracks (parts at (+-40, +-52)), bow to the right,
// a planked deck, the bridge forward, the heavy cannon's barbette aft at (-32, 0).
void DrawBattleship(cairo_t* cr) {
    cairo_push_group(cr);
    HullOutline(cr, 0);
    FillLit(cr, kNavy, -88, -46, 94, 46, 1.5);
    // Deck planking inside the gunwale.
    cairo_save(cr);
    HullOutline(cr, 8);
    cairo_clip_preserve(cr);
    FillLit(cr, kDeck, -80, -39, 85, 39, 0);
    SetRgb(cr, Darken(kDeck, 0.45), 0.7);
    cairo_set_line_width(cr, 0.7);
    for (double y = -38; y < 39; y += 4) {
        cairo_move_to(cr, -82, y);
        cairo_line_to(cr, 86, y);
    }
    cairo_stroke(cr);
    Lcg rng(8001);
    for (int i = 0; i < 40; ++i) {  // butt joints of the planks
        double x = rng.Range(-80, 84), y = -38 + 4 * int(rng.Range(0, 19));
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 4);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Bow: anchor hawses, a crimson bow band and the jack staff.
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, 70, s * 22, 3, 0, 2 * M_PI);
        FillLit(cr, kNavyDark, 67, s * 22 - 3, 73, s * 22 + 3, 0.7);
        cairo_move_to(cr, 70, s * 22);
        cairo_line_to(cr, 56, s * 10);
        SetRgb(cr, Rgb8(40, 40, 40));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 86, -9);
    cairo_curve_to(cr, 90, -4, 90, 4, 86, 9);
    SetRgb(cr, kCrimson);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The bridge: stepped superstructure with windows, a mast and a rangefinder.
    ArmourPlate(cr, 6, -24, 44, 48, 8, kNavy, 7);
    ArmourPlate(cr, 14, -17, 30, 34, 6, Lighten(kNavy, 0.1), 0);
    cairo_rectangle(cr, 40, -12, 3, 24);
    SetRgb(cr, col::kGlass);
    cairo_fill(cr);
    SetRgb(cr, kNavyDark);
    cairo_set_line_width(cr, 0.8);
    for (double y = -8; y < 12; y += 4) {
        cairo_move_to(cr, 40, y);
        cairo_line_to(cr, 43, y);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, 18, -22, 6, 44);
    FillLit(cr, kNavyDark, 18, -22, 24, 22, 0.8);
    cairo_arc(cr, 28, 0, 6, 0, 2 * M_PI);
    FillLit(cr, Lighten(kNavy, 0.2), 22, -6, 34, 6, 0.9);
    Rivet(cr, 28, 0, 2.5, kNavyDark);
    // Funnel with soot between the bridge and the barbette.
    RoundedRect(cr, -8, -9, 14, 18, 6);
    FillLit(cr, kNavyDark, -8, -9, 6, 9, 1.0);
    RoundedRect(cr, -6, -6.5, 10, 13, 4.5);
    SetRgb(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
    cairo_rectangle(cr, -8, -9, 3, 18);
    SetRgb(cr, kCrimson, 0.9);
    cairo_fill(cr);
    // The barbette the heavy cannon turns on, and deck guns' rails along the sides.
    cairo_arc(cr, -32, 0, 30, 0, 2 * M_PI);
    FillLit(cr, kNavyDark, -62, -30, -2, 30, 1.2);
    cairo_arc(cr, -32, 0, 26, 0, 2 * M_PI);
    SetRgb(cr, Lighten(kNavy, 0.3), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, -76, s * 40);
        cairo_line_to(cr, 40, s * 41.5);
        SetRgb(cr, pal::kSteelLight, 0.7);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // Lifeboats.
        RoundedRect(cr, -72, s * 33 - 3.5, 16, 7, 3.5);
        FillLit(cr, Rgb8(220, 210, 190), -72, s * 33 - 3.5, -56, s * 33 + 3.5, 0.7);
        cairo_rectangle(cr, 52, s * 30 - 3, 12, 6);
        FillLit(cr, kNavyDark, 52, s * 30 - 3, 64, s * 30 + 3, 0.6);
    }
    // Stern: the ensign panel.
    cairo_rectangle(cr, -84, -8, 6, 16);
    SetRgb(cr, kCrimson);
    cairo_fill(cr);
    Weather(cr, -96, -48, 192, 96, 0.3, 8002);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// The heavy cannon: a naval turret with one long gun; cells 1..3 the recoil and return.
void DrawHeavyCannon(cairo_t* cr, int cell) {
    static const double recoil[4] = {0, 10, 6, 2};
    cairo_translate(cr, 64, 64);
    double back = recoil[cell];
    Barrel(cr, 14 - back, 62 - back, 0, 4.6, col::kGun, true);
    // Blast bag round the gun's root.
    cairo_rectangle(cr, 18, -6.5, 6, 13);
    FillLit(cr, Rgb8(90, 80, 70), 18, -6.5, 24, 6.5, 0.6);
    if (cell == 1) {  // smoke rolling off the muzzle brake
        BlastLook puff;
        puff.radius = 8;
        puff.heat = 0.25;
        puff.smoke = 1;
        puff.smokeLight = 0.35;
        puff.opacity = 0.7;
        puff.seed = 8010;
        cairo_save(cr);
        cairo_translate(cr, -64, -64);
        PaintBlast(cr, 128, 128, 64 + 54, 64, puff, false);
        cairo_restore(cr);
    }
    cairo_push_group(cr);
    Poly(cr, {{-28, -20}, {-18, -27}, {14, -27}, {24, -14}, {24, 14}, {14, 27}, {-18, 27}, {-28, 20}});
    FillLit(cr, kNavy, -28, -27, 24, 27, 1.4);
    Poly(cr, {{-20, -14}, {-13, -20}, {10, -20}, {17, -10}, {17, 10}, {10, 20}, {-13, 20}, {-20, 14}});
    FillLit(cr, Lighten(kNavy, 0.12), -20, -20, 17, 20, 0);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -6, s * 27 - 2, 20, 4);
        FillLit(cr, kNavyDark, -6, s * 27 - 2, 14, s * 27 + 2, 0.6);
        cairo_arc(cr, 14, s * 27, 2.2, 0, 2 * M_PI);
        SetRgb(cr, col::kGlass);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, -24, -20, 4, 40);
    SetRgb(cr, kCrimson, 0.9);
    cairo_fill(cr);
    for (double s : {-1.0, 1.0})
        for (double x = -14; x < 12; x += 6) Rivet(cr, x, s * 23.5, 0.9, kNavy);
    Weather(cr, -30, -29, 56, 58, 0.3, 8011);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Twin guns riding on the heavy cannon (shells leave at (28, -7) and (28, 7)).
void DrawTwinGuns(cairo_t* cr) {
    cairo_translate(cr, 32, 32);
    for (double y : {-7.0, 7.0}) Barrel(cr, 6, 30, y, 1.8, col::kGun, false);
    RoundedRect(cr, -12, -12, 22, 24, 6);
    FillLit(cr, Lighten(kNavy, 0.1), -12, -12, 10, 12, 1.1);
    cairo_rectangle(cr, 6, -10, 4, 20);
    FillLit(cr, kNavyDark, 6, -10, 10, 10, 0.7);
    cairo_arc(cr, -4, 0, 3.5, 0, 2 * M_PI);
    FillLit(cr, kNavyDark, -7.5, -3.5, -0.5, 3.5, 0.7);
}

// The lift's frame: the housings its doors slide into on both sides, rails above and below;
// the shaft between them stays open (the doors, drawn under the frame, close it).
void DrawLiftFrame(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        double x0 = s > 0 ? 128 : -264;
        cairo_push_group(cr);
        ChamferRect(cr, x0, -156, 136, 312, 12);
        FillConcrete(cr, Rgb8(120, 122, 124), x0, -156, x0 + 136, 156, s > 0 ? 8101 : 8102);
        ArmourPlate(cr, x0 + 14, -136, 108, 272, 10, kNavyDark, 12);
        for (double y = -110; y < 120; y += 44) {
            cairo_rectangle(cr, x0 + 30, y - 8, 76, 16);
            FillLit(cr, Mix(kNavyDark, kNavy, 0.5), x0 + 30, y - 8, x0 + 106, y + 8, 0.8);
        }
        // Warning lamps along the inner edge.
        double xe = s > 0 ? x0 + 8 : x0 + 128;
        for (double y = -120; y <= 120; y += 60) {
            Glow(cr, xe, y, 9, {1.0, 0.6, 0.1}, 0.8);
            cairo_arc(cr, xe, y, 3, 0, 2 * M_PI);
            SetRgb(cr, {1.0, 0.85, 0.4});
            cairo_fill(cr);
        }
        Weather(cr, x0 - 2, -158, 140, 316, 0.3, 8103);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    for (double s : {-1.0, 1.0}) {
        double y0 = s > 0 ? 128 : -156;
        cairo_rectangle(cr, -128, y0, 256, 28);
        FillLit(cr, kNavyDark, -128, y0, 128, y0 + 28, 1.0);
        cairo_rectangle(cr, -128, s > 0 ? y0 : y0 + 22, 256, 6);
        HazardStripes(cr, -128, s > 0 ? y0 : y0 + 22, 128, s > 0 ? y0 + 6 : y0 + 28, 8);
    }
}

// A lift door: cell 0 the left leaf (its edge meets the other at the right), cell 1 the
// right one.
void DrawLiftDoor(cairo_t* cr, int cell) {
    ArmourPlate(cr, 1, 1, 126, 254, 6, Mix(kNavy, col::kSandDark, 0.2), 12);
    for (double y = 32; y < 250; y += 32) {
        cairo_rectangle(cr, 10, y - 1.5, 108, 3);
        SetRgb(cr, kNavyDark, 0.8);
        cairo_fill(cr);
    }
    double edge = cell == 0 ? 114 : 2;
    cairo_rectangle(cr, edge, 2, 12, 252);
    HazardStripes(cr, edge, 2, edge + 12, 254, 8);
    // Half of the big lift mark, split by the seam.
    double cx = cell == 0 ? 128 : 0;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 128, 256);
    cairo_clip(cr);
    cairo_arc(cr, cx, 128, 40, 0, 2 * M_PI);
    cairo_arc_negative(cr, cx, 128, 30, 2 * M_PI, 0);
    SetRgb(cr, kCrimson, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    Weather(cr, 0, 0, 128, 256, 0.3, 8110 + cell);
}

// The shaft under the lift: walls falling away into the dark, lit from the top-left.
void DrawLiftShaft(cairo_t* cr) {
    PaintPixels(cr, -144, -144, 288, 288, [](double px, double py) {
        double u = std::fabs(px) / 144, v = std::fabs(py) / 144;
        double depth = 1 - std::max(u, v);  // 0 at the rim, 1 at the centre
        // The far walls (right and bottom) face the light from the top-left.
        bool far = u > v ? px > 0 : py > 0;
        double light = far ? 0.5 : 0.22;
        double n = Fbm(px * 0.05, py * 0.05, 8120, 3);
        double b = (light * (1 - SmoothStep(0, 0.5, depth)) + 0.04) * (0.8 + 0.4 * n);
        // Ribs round the shaft every 24 pixels of depth.
        if (std::fmod(depth * 144, 24) < 3) b *= 1.6;
        return Rgba{b * 0.95, b, b * 1.05, 1};
    });
    cairo_rectangle(cr, -144, -144, 288, 288);
    cairo_rectangle(cr, -132, -132, 264, 264);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    HazardStripes(cr, -144, -144, 144, 144, 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The platform that rises with the battleship: a steel deck with a grid and clamps.
void DrawLiftPlatform(cairo_t* cr) {
    ArmourPlate(cr, -124, -124, 248, 248, 14, Mix(kNavyDark, kNavy, 0.4), 16, 6);
    SetRgb(cr, Darken(kNavyDark, 0.3), 0.8);
    cairo_set_line_width(cr, 1.2);
    for (double t = -96; t <= 96; t += 32) {
        cairo_move_to(cr, t, -112);
        cairo_line_to(cr, t, 112);
        cairo_move_to(cr, -112, t);
        cairo_line_to(cr, 112, t);
    }
    cairo_stroke(cr);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            ArmourPlate(cr, sx * 96 - 12, sy * 96 - 12, 24, 24, 4, kNavyDark, 0);
            cairo_rectangle(cr, sx * 96 - 8, sy * 96 - 3, 16, 6);
            HazardStripes(cr, sx * 96 - 8, sy * 96 - 3, sx * 96 + 8, sy * 96 + 3, 3);
        }
    cairo_arc(cr, 0, 0, 60, 0, 2 * M_PI);
    SetRgb(cr, {0.93, 0.74, 0.12}, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Weather(cr, -126, -126, 252, 252, 0.3, 8130);
}

// The hover craft: a round armoured body with two rear pods; its three rotors spin under
// open ducts at (-30, -23), (32, 0) and (-30, 23). Guns sit at the nose (30, +-9) and the
// wing tips (17, +-44), where the warning lights flare before a volley.
void DrawHoverCraft(cairo_t* cr) {
    cairo_push_group(cr);
    // Skirt.
    cairo_save(cr);
    cairo_translate(cr, 8, 0);
    cairo_scale(cr, 50, 44);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, Rgb8(30, 30, 34));
    cairo_fill(cr);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, -30, s * 23, 24, 0, 2 * M_PI);
        SetRgb(cr, Rgb8(30, 30, 34));
        cairo_fill(cr);
        // Wings out to the wing guns.
        Poly(cr, {{-4, s * 30}, {24, s * 38}, {24, s * 50}, {6, s * 50}, {-18, s * 40}});
        FillLit(cr, kHover, -18, std::min(s * 30, s * 50), 24, std::max(s * 30, s * 50), 1.0);
        Barrel(cr, 12, 24, s * 44, 2, col::kGun, false);
    }
    cairo_save(cr);
    cairo_translate(cr, 10, 0);
    cairo_scale(cr, 44, 38);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, kHover, -34, -38, 54, 38, 1.3);
    for (double s : {-1.0, 1.0}) {
        cairo_arc(cr, -30, s * 23, 21, 0, 2 * M_PI);
        FillLit(cr, Darken(kHover, 0.1), -51, s * 23 - 21, -9, s * 23 + 21, 1.1);
    }
    // Cockpit canopy and crimson chevrons.
    cairo_save(cr);
    cairo_translate(cr, 8, 0);
    cairo_scale(cr, 12, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, col::kGlass, -4, -8, 20, 8, 0.9);
    for (double s : {-1.0, 1.0}) {
        Poly(cr, {{-6, s * 12}, {6, s * 30}, {0, s * 30}, {-12, s * 12}});
        SetRgb(cr, kCrimson, 0.9);
        cairo_fill(cr);
    }
    Weather(cr, -58, -56, 116, 112, 0.3, 8200);
    // The rotor ducts: rims, guard bars, and the holes the rotors show through.
    auto duct = [&](double x, double y, double r) {
        cairo_arc(cr, x, y, r + 3, 0, 2 * M_PI);
        FillLit(cr, Darken(kHover, 0.3), x - r - 3, y - r - 3, x + r + 3, y + r + 3, 1.0);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        for (int i = 0; i < 2; ++i) {
            double a = i * M_PI / 2;
            cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        }
        SetRgb(cr, Rgb8(100, 106, 120));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    duct(-30, -23, 15);
    duct(-30, 23, 15);
    duct(32, 0, 9);
    // The nose guns flank the front duct.
    for (double s : {-1.0, 1.0}) {
        RoundedRect(cr, 22, s * 9 - 3.5, 10, 7, 2);
        FillLit(cr, Darken(kHover, 0.2), 22, s * 9 - 3.5, 32, s * 9 + 3.5, 0.8);
        Barrel(cr, 28, 44, s * 9, 2, col::kGun, false);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A rotor: `blades` blades of length r, lit, with a hub.
void DrawRotor(cairo_t* cr, double r, int blades) {
    for (int i = 0; i < blades; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * M_PI / blades);
        cairo_move_to(cr, 0, -2);
        cairo_curve_to(cr, r * 0.4, -r * 0.22, r * 0.8, -r * 0.2, r, -0.5);
        cairo_line_to(cr, r, 1.5);
        cairo_curve_to(cr, r * 0.7, r * 0.12, r * 0.3, r * 0.1, 0, 2);
        cairo_close_path(cr);
        FillLit(cr, Rgb8(150, 156, 164), 0, -r * 0.2, r, r * 0.1, 0.6);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, r * 0.22, 0, 2 * M_PI);
    FillLit(cr, kNavyDark, -r * 0.22, -r * 0.22, r * 0.22, r * 0.22, 0.6);
}

// The hover craft's laser turret (the beam leaves at 46 ahead).
void DrawLaserTurret(cairo_t* cr) {
    cairo_translate(cr, 56, 56);
    cairo_rectangle(cr, 8, -5, 32, 10);
    FillLit(cr, col::kDarkSteel, 8, -5, 40, 5, 1.0);
    for (double x = 14; x < 36; x += 5) {
        cairo_rectangle(cr, x, -7.5, 2.5, 15);
        FillLit(cr, Rgb8(120, 126, 140), x, -7.5, x + 2.5, 7.5, 0.5);
    }
    RoundedRect(cr, 38, -6.5, 8, 13, 3);
    FillLit(cr, col::kGun, 38, -6.5, 46, 6.5, 0.8);
    Glow(cr, 44, 0, 10, {1.0, 0.3, 0.35}, 0.9);
    cairo_arc(cr, 44, 0, 3, 0, 2 * M_PI);
    SetRgb(cr, {1.0, 0.85, 0.85});
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    FillLit(cr, Lighten(kHover, 0.15), -14, -14, 14, 14, 1.2);
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    FillLit(cr, kHover, -8, -8, 8, 8, 0.8);
    Glow(cr, 0, 0, 6, {1.0, 0.25, 0.3}, 0.7);
    cairo_rectangle(cr, -13, -2, 4, 4);
    SetRgb(cr, kCrimson);
    cairo_fill(cr);
}

// The battleship's shell: a big crimson-hot ball that bursts into splinters.
void DrawBurstShell(cairo_t* cr, int phase) {
    DrawTracer(cr, 64, 64, 40, 8, {1.0, 0.25, 0.2}, 8300 + phase);
    cairo_translate(cr, 32, 32);
    double pulse = 1 + 0.1 * std::sin(phase * M_PI / 2);
    Glow(cr, 0, 0, 24 * pulse, {1.0, 0.3, 0.2}, 0.8);
    cairo_arc(cr, 0, 0, 12 * pulse, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(-4, -4, 1, 0, 0, 12 * pulse);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.65, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.1, 0.1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A ring of fins turning with the phase.
    cairo_rotate(cr, phase * M_PI / 8);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 2);
        Poly(cr, {{11, -2}, {16, 0}, {11, 2}});
        SetRgb(cr, {1.0, 0.85, 0.6}, 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void AddBossStage8Sheets(SheetList& out) {
    out.push_back({"enemy/stage8/boss.bmp", 1, 1, 1, 192, 192, [](cairo_t* cr, int) {
                       cairo_translate(cr, 96, 96);
                       DrawBattleship(cr);
                   }});
    out.push_back({"enemy/stage8/bosspart1.bmp", 4, 2, 2, 128, 128, [](cairo_t* cr, int cell) {
                       DrawHeavyCannon(cr, cell);
                   }});
    out.push_back({"enemy/stage8/bosspart2.bmp", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawTwinGuns(cr);
                   }});
    out.push_back({"enemy/stage8/lift.bmp", 1, 1, 1, 544, 320, [](cairo_t* cr, int) {
                       cairo_translate(cr, 272, 160);
                       DrawLiftFrame(cr);
                   }});
    out.push_back({"enemy/stage8/liftparts.bmp", 2, 2, 1, 128, 256, [](cairo_t* cr, int cell) {
                       DrawLiftDoor(cr, cell);
                   }});
    out.push_back({"enemy/stage8/lift_under.bmp", 1, 1, 1, 288, 288, [](cairo_t* cr, int) {
                       cairo_translate(cr, 144, 144);
                       DrawLiftShaft(cr);
                   }});
    out.push_back({"enemy/stage8/lift_underparts.bmp", 1, 1, 1, 256, 256, [](cairo_t* cr, int) {
                       cairo_translate(cr, 128, 128);
                       DrawLiftPlatform(cr);
                   }});
    out.push_back({"enemy/stage8/boss2.bmp", 1, 1, 1, 128, 128, [](cairo_t* cr, int) {
                       cairo_translate(cr, 64, 64);
                       DrawHoverCraft(cr);
                   }});
    out.push_back({"enemy/stage8/boss2parts1.bmp", 1, 1, 1, 40, 40, [](cairo_t* cr, int) {
                       cairo_translate(cr, 20, 20);
                       DrawRotor(cr, 16, 3);
                   }});
    out.push_back({"enemy/stage8/boss2parts2.bmp", 1, 1, 1, 24, 24, [](cairo_t* cr, int) {
                       cairo_translate(cr, 12, 12);
                       DrawRotor(cr, 9.5, 4);
                   }});
    out.push_back({"enemy/stage8/boss2parts3.bmp", 1, 1, 1, 112, 112, [](cairo_t* cr, int) {
                       DrawLaserTurret(cr);
                   }});
    // The warning light, drawn additively: a red flare on black.
    out.push_back({"enemy/stage8/zenchou.bmp", 1, 1, 1, 32, 32, [](cairo_t* cr, int) {
                       FillBlack(cr, 32, 32);
                       Glow(cr, 16, 16, 15, {1.0, 0.2, 0.1}, 1.0);
                       Glow(cr, 16, 16, 6, {1.0, 0.85, 0.6}, 1.0);
                   }});
    out.push_back({"bullet/stage8/b16.png", 12, 4, 3, 64, 64, [](cairo_t* cr, int cell) {
                       if (cell < 4) DrawMuzzleFlash(cr, 64, 64, 30, 0.8, cell / 3.0, 8310 + cell);
                       else if (cell < 8) DrawBurstShell(cr, cell - 4);
                       else DrawShellEnd(cr, 64, (cell - 8) / 3.0, 8320 + cell);
                   }});
}
