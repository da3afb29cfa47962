// Stage 20: the walking tank. A wide armoured platform on four jointed legs, each leg
// carrying a pair of tracks; on top a turret under a split clamshell that opens to fire
// twin blue beams, with side guns, swinging guns and a ring gun that irises open. Dark
// olive armour with amber lamps and black-and-yellow edges; its beams and spirals glow
// blue-violet.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/shot_paint.h"
#include "pictures/sprite_paint.h"

namespace {

using namespace enemy;

const Rgb kArmour = Rgb8(92, 98, 74);
const Rgb kArmourDark = Rgb8(54, 58, 46);
const Rgb kFrame = Rgb8(46, 48, 50);
const Rgb kAmber = Rgb8(255, 168, 40);
const Rgb kBeam = {0.4, 0.45, 1.0};
const Rgb kSpiralA = {0.55, 0.4, 1.0};
const Rgb kSpiralB = {0.3, 0.75, 1.0};

// A round joint: a dark socket ring with a lit hub.
void Joint(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    FillLit(cr, kFrame, x - r, y - r, x + r, y + r, 1.4);
    cairo_arc(cr, x, y, r * 0.62, 0, 2 * M_PI);
    FillLit(cr, Lighten(kFrame, 0.25), x - r, y - r, x + r, y + r, 0.8);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        Rivet(cr, x + r * 0.82 * std::cos(a), y + r * 0.82 * std::sin(a), 1.6, kFrame);
    }
}

// The body (288 x 288, facing right): an eight-sided platform with a jutting front chin,
// the four hip sockets at (+-80, +-80) and an engine deck behind.
void DrawWalkingTank(cairo_t* cr) {
    cairo_translate(cr, 144, 144);
    // The hip housings reach out to the leg sockets.
    for (double sx : {-1.0, 1.0}) {
        for (double sy : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_rotate(cr, std::atan2(sy, sx));
            cairo_rectangle(cr, 40, -26, 80, 52);
            FillLit(cr, kArmourDark, 40, -26, 120, 26, 1.2);
            cairo_restore(cr);
        }
    }
    Poly(cr, {{-96, -60}, {-60, -96}, {60, -96}, {92, -62}, {112, -36}, {112, 36}, {92, 62},
              {60, 96}, {-60, 96}, {-96, 60}});
    FillLit(cr, kArmour, -96, -96, 112, 96, 1.6);
    // Armour seams and the raised deck the turret stands on.
    ArmourPlate(cr, -84, -44, 40, 88, 6, Darken(kArmour, 0.1), 10);  // engine deck
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, -78, -36 + i * 15, 28, 6);
        SetRgb(cr, Rgb8(20, 22, 20));
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, 66, 0, 2 * M_PI);
    FillLit(cr, Darken(kArmour, 0.2), -66, -66, 66, 66, 1.2);
    cairo_arc(cr, 0, 0, 66, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 60, 2 * M_PI, 0);
    HazardStripes(cr, -66, -66, 66, 66, 10);
    // The chin carries the front sensors.
    Poly(cr, {{80, -30}, {112, -22}, {112, 22}, {80, 30}});
    FillLit(cr, Darken(kArmour, 0.15), 80, -30, 112, 30, 1.0);
    Glow(cr, 104, -12, 7, kAmber, 0.9);
    Glow(cr, 104, 12, 7, kAmber, 0.9);
    // The flanks: a skirt plate on either side with warning lamps.
    for (double s : {-1.0, 1.0}) {
        ArmourPlate(cr, -40, s > 0 ? 70 : -90, 80, 20, 4, Darken(kArmour, 0.05), 12);
        Glow(cr, 50, s * 80, 5, kAmber, 0.8);
        Glow(cr, -50, s * 80, 5, kAmber, 0.6);
    }
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) Joint(cr, sx * 80, sy * 80, 30);
    Weather(cr, -120, -120, 240, 240, 0.35, 20001);
}

// A leg pivot (112 x 112, facing right): the hip joint with a crossbar out to both tracks.
void DrawLegPivot(cairo_t* cr) {
    cairo_translate(cr, 56, 56);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -10, s > 0 ? 8 : -40, 20, 32);
        FillLit(cr, kFrame, -10, s > 0 ? 8 : -40, 10, s > 0 ? 40 : -8, 1.0);
        Joint(cr, 0, s * 31, 9);
    }
    Poly(cr, {{-22, -14}, {22, -14}, {28, 0}, {22, 14}, {-22, 14}, {-28, 0}});
    FillLit(cr, kArmourDark, -28, -14, 28, 14, 1.2);
    Joint(cr, 0, 0, 16);
}

// A track unit (128 x 64, along x): a long tread on its frame; the four cells move the
// links on by a quarter of their pitch.
void DrawTrackUnit(cairo_t* cr, int cell) {
    cairo_translate(cr, 64, 32);
    Track(cr, -54, 54, 0, 13, cell * 3.0, 12);
    cairo_rectangle(cr, -40, -5, 80, 10);
    FillLit(cr, kFrame, -40, -5, 40, 5, 0.8);
    for (double x : {-46.0, 46.0}) Joint(cr, x, 0, 7);
}

// The turret (192 x 160, facing right): a heavy round base with a front mantlet; the
// clamshell halves close over most of it.
void DrawTurret(cairo_t* cr) {
    cairo_translate(cr, 88, 80);
    RegularPolygon(cr, 0, 0, 70, 8, M_PI / 8);
    FillLit(cr, Darken(kArmour, 0.1), -70, -70, 70, 70, 1.6);
    cairo_rectangle(cr, 30, -28, 62, 56);
    FillLit(cr, kArmourDark, 30, -28, 92, 28, 1.2);
    for (double y : {-16.0, 16.0}) Joint(cr, 60, y, 9);
    cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
    FillLit(cr, kFrame, -36, -36, 36, 36, 1.0);
    Weather(cr, -80, -80, 176, 160, 0.3, 20011);
}

// A side gun (64 x 48, facing right): a short-barrelled mount whose shells glance off the
// beams.
void DrawSideGun(cairo_t* cr) {
    cairo_translate(cr, 20, 24);
    Barrel(cr, 4, 30, 0, 3, col::kGun, true);
    cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
    FillLit(cr, kArmourDark, -11, -11, 11, 11, 1.0);
    Glow(cr, 0, 0, 5, kAmber, 0.7);
}

// The ring gun (64 x 64): an iris that opens in four steps over a ring of spiral nozzles.
void DrawRingGun(cairo_t* cr, int cell) {
    cairo_translate(cr, 32, 32);
    cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
    FillLit(cr, kFrame, -28, -28, 28, 28, 1.4);
    const double open = cell / 3.0;
    cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
    SetRgb(cr, Rgb8(12, 12, 20));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {  // the nozzles, lit once open
        const double a = i * M_PI / 2;
        Glow(cr, 15 * std::cos(a), 15 * std::sin(a), 6, kSpiralA, 0.9 * open);
    }
    Glow(cr, 0, 0, 10, kSpiralB, open);
    // Six iris blades turning out of the way.
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 3 + open * 0.9);
        const double reach = 22 - 16 * open;
        Poly(cr, {{0, 0}, {22, -4}, {22, 10}, {reach * 0.3, reach * 0.6}});
        if (open < 1) FillLit(cr, Darken(kArmour, 0.1), -2, -4, 22, 10, 0.6);
        else cairo_new_path(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 24, 2 * M_PI, 0);
    HazardStripes(cr, -28, -28, 28, 28, 6);
}

// A laser half (256 x 256, facing right): one side of the clamshell, a great curved
// plate with the beam projector at (106, -64) for cell 0; cell 1 is its mirror image.
void DrawLaserHalf(cairo_t* cr, int cell) {
    cairo_translate(cr, 128, 128);
    if (cell == 1) cairo_scale(cr, 1, -1);
    // The shell: from the centre line out to the side, round at the back.
    cairo_move_to(cr, 70, -8);
    cairo_line_to(cr, -40, -8);
    cairo_curve_to(cr, -90, -8, -104, -60, -80, -96);
    cairo_curve_to(cr, -50, -118, 40, -112, 84, -92);
    cairo_line_to(cr, 96, -40);
    cairo_close_path(cr);
    FillLit(cr, kArmour, -104, -118, 96, -8, 1.8);
    ArmourPlate(cr, -60, -80, 70, 36, 6, Darken(kArmour, 0.08), 11);
    cairo_move_to(cr, 70, -8);
    cairo_line_to(cr, -40, -8);
    cairo_line_to(cr, -40, -14);
    cairo_line_to(cr, 70, -14);
    cairo_close_path(cr);
    HazardStripes(cr, -40, -14, 70, -8, 8);
    // The projector: a long housing with a lens at its mouth.
    cairo_rectangle(cr, 20, -78, 84, 28);
    FillLit(cr, kFrame, 20, -78, 104, -50, 1.2);
    for (int i = 0; i < 4; ++i) {  // cooling rings
        cairo_rectangle(cr, 32 + i * 14, -80, 5, 32);
        FillLit(cr, Lighten(kFrame, 0.2), 32 + i * 14, -80, 37 + i * 14, -48, 0.5);
    }
    cairo_arc(cr, 104, -64, 9, 0, 2 * M_PI);
    FillLit(cr, Rgb8(40, 40, 70), 95, -73, 113, -55, 0.8);
    Glow(cr, 104, -64, 12, kBeam, 0.9);
    Joint(cr, -14, -63, 12);  // where its swinging gun sits
    Glow(cr, -70, -30, 5, kAmber, 0.8);
    Weather(cr, -110, -120, 220, 116, 0.3, 20021 + cell);
}

// A swinging gun (64 x 64, facing right): a twin-barrelled mount.
void DrawSwingingGun(cairo_t* cr) {
    cairo_translate(cr, 24, 32);
    for (double y : {-4.0, 4.0}) Barrel(cr, 6, 30, y, 2.2, col::kGun, false);
    RoundedRect(cr, -12, -12, 24, 24, 5);
    FillLit(cr, kArmourDark, -12, -12, 12, 12, 1.0);
    Glow(cr, -3, 0, 5, kAmber, 0.8);
}

// A spiral shell: a spinning blade of light, violet one way and cyan the other, on a clear
// ground (the shells are drawn plain, not added).
void DrawSpiralShell(cairo_t* cr, Rgb tint, double turn) {
    PaintPixels(cr, 0, 0, 64, 64, [&](double px, double py) {
        const double x = px - 32, y = py - 32, r = std::hypot(x, y) / 16;
        const double a = std::atan2(y, x) + turn * r * 1.6;
        const double arms = std::pow(std::fabs(std::cos(a * 1.5)), 4) * std::exp(-r * 1.1);
        const double v = std::exp(-r * r * 5) * 1.2 + arms * 1.5;
        const Rgb c = Mix(tint, {1, 1, 1}, Clamp01(std::exp(-r * r * 12)));
        return Rgba{c.r, c.g, c.b, Clamp01(v) * (1 - SmoothStep(1.4, 1.95, r))};
    });
}

}  // namespace

void AddBossStage20Sheets(SheetList& out) {
    out.push_back({"enemy/stage20/boss.bmp", 1, 1, 1, 288, 288,
                   [](cairo_t* cr, int) { DrawWalkingTank(cr); }});
    out.push_back({"enemy/stage20/bosspart1.bmp", 1, 1, 1, 112, 112,
                   [](cairo_t* cr, int) { DrawLegPivot(cr); }});
    out.push_back({"enemy/stage20/bosspart2.bmp", 4, 2, 2, 128, 64,
                   [](cairo_t* cr, int cell) { DrawTrackUnit(cr, cell); }});
    out.push_back({"enemy/stage20/bosspart3.bmp", 1, 1, 1, 192, 160,
                   [](cairo_t* cr, int) { DrawTurret(cr); }});
    out.push_back({"enemy/stage20/bosspart4.bmp", 1, 1, 1, 64, 48,
                   [](cairo_t* cr, int) { DrawSideGun(cr); }});
    out.push_back({"enemy/stage20/bosspart5.bmp", 4, 2, 2, 64, 64,
                   [](cairo_t* cr, int cell) { DrawRingGun(cr, cell); }});
    out.push_back({"enemy/stage20/bosspart6.bmp", 2, 2, 1, 256, 256,
                   [](cairo_t* cr, int cell) { DrawLaserHalf(cr, cell); }});
    out.push_back({"enemy/stage20/bosspart7.bmp", 1, 1, 1, 64, 64,
                   [](cairo_t* cr, int) { DrawSwingingGun(cr); }});
    out.push_back({"bullet/stage20/b19.PNG", 12, 4, 3, 64, 64, [](cairo_t* cr, int cell) {
                       if (cell < 4) DrawMuzzleFlash(cr, 64, 64, 22, 0.8, cell / 3.0, 20060 + cell);
                       else if (cell < 8) DrawSpiralShell(cr, cell % 2 ? kSpiralB : kSpiralA,
                                                          cell % 2 ? 1 : -1);
                       else DrawShellEnd(cr, 64, (cell - 8) / 3.0, 20070 + cell);
                   }});
    out.push_back({"bullet/stage20/laser01.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawBeamBand(cr, 96, 96, kBeam, 0.22, 0.5, cell, 20080);
                   }});
    out.push_back({"bullet/stage20/laser01maz.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawLaserStar(cr, 96, kBeam, cell);
                   }});
    out.push_back({"bullet/stage20/laser01hit.bmp", 4, 2, 2, 192, 96, [](cairo_t* cr, int cell) {
                       DrawBeamFlare(cr, cell, kBeam);
                   }});
}
