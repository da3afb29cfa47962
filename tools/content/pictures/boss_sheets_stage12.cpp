// Stage 12: the wall fortress, a rolling dozer wall as high as the stage with an armoured
// hull behind it, its ruin, its armoured tracks, long laser, corner cannons and drone
// launchers, the heavy shell of its cannons and the shutters that close off the stage's
// two ends. Dark gunmetal with amber warning paint; the blade is scarred bare steel.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/shot_paint.h"
#include "pictures/sprite_paint.h"

namespace {

using namespace enemy;

const Rgb kHullMetal = Rgb8(70, 76, 72);
const Rgb kHullDark = Rgb8(38, 42, 42);
const Rgb kBlade = Rgb8(128, 132, 130);
const Rgb kAmber = Rgb8(214, 150, 30);
const Rgb kRustStain = Rgb8(120, 70, 40);

constexpr double kHalfHigh = 432;  // the blade spans the whole stage
constexpr double kBladeBack = 176;
constexpr double kBladeFront = 224;

// The blade: plates from edge to edge of the stage with teeth along its front, braced
// back to the hull.
void DrawBlade(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {  // box girders from the blade back to the hull
        for (double y : {190.0, 300.0, 400.0}) {
            Poly(cr, {{kBladeBack, s * y - 14}, {96, s * 150 - 10}, {96, s * 150 + 10}, {kBladeBack, s * y + 14}});
            FillLit(cr, kHullDark, 96, std::min(s * y, s * 150) - 14, kBladeBack,
                    std::max(s * y, s * 150) + 14, 1.2);
            cairo_move_to(cr, kBladeBack - 4, s * y);
            cairo_line_to(cr, 100, s * 150);
            SetRgb(cr, Lighten(kHullMetal, 0.25), 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_rectangle(cr, kBladeBack, -kHalfHigh, kBladeFront - kBladeBack, 2 * kHalfHigh);
    FillLit(cr, kBlade, kBladeBack, -kHalfHigh, kBladeFront, kHalfHigh, 1.4);
    for (double y = -kHalfHigh; y < kHalfHigh; y += 48) {  // plate seams and bolts
        cairo_rectangle(cr, kBladeBack, y, kBladeFront - kBladeBack, 2);
        SetRgb(cr, Darken(kBlade, 0.5), 0.8);
        cairo_fill(cr);
        for (double x = kBladeBack + 8; x < kBladeFront; x += 12) Rivet(cr, x, y + 8, 1.6, kBlade);
    }
    cairo_rectangle(cr, kBladeBack + 2, -kHalfHigh, 10, 2 * kHalfHigh);
    HazardStripes(cr, kBladeBack + 2, -kHalfHigh, kBladeBack + 12, kHalfHigh, 14);
    for (double y = -kHalfHigh + 12; y < kHalfHigh; y += 24) {  // teeth
        Poly(cr, {{kBladeFront, y - 9}, {kBladeFront + 14, y}, {kBladeFront, y + 9}});
        FillLit(cr, pal::kSteelLight, kBladeFront, y - 9, kBladeFront + 14, y + 9, 0.6);
    }
    Weather(cr, int(kBladeBack), int(-kHalfHigh), int(kBladeFront - kBladeBack + 16),
            int(2 * kHalfHigh), 0.45, 12001);
}

// The hull behind the blade: a long armoured body between the tracks with the laser's
// ring at (-63, 0), the launcher bays at (32, +-64), the cannon sponsons at (82, +-122)
// and engine decks at the back.
void DrawHull(cairo_t* cr) {
    Poly(cr, {{-310, -70}, {-290, -92}, {150, -92}, {170, -70}, {170, 70}, {150, 92},
              {-290, 92}, {-310, 70}});
    FillLit(cr, kHullMetal, -310, -92, 170, 92, 1.6);
    Camo(cr, -310, -92, 480, 184, Darken(kHullMetal, 0.25), 0.35, 40, 12002);
    for (double s : {-1.0, 1.0}) {
        // Cannon sponsons reaching out over the front tracks.
        Poly(cr, {{40, s * 88}, {110, s * 88}, {118, s * 150}, {50, s * 150}});
        FillLit(cr, kHullDark, 40, std::min(s * 88, s * 150), 118, std::max(s * 88, s * 150), 1.0);
        cairo_arc(cr, 82, s * 122, 26, 0, 2 * M_PI);
        FillLit(cr, Lighten(kHullDark, 0.1), 56, s * 122 - 26, 108, s * 122 + 26, 1.0);
        // Launcher bays.
        ArmourPlate(cr, 4, s * 64 - 26, 56, 52, 6, Darken(kHullMetal, 0.15), 10);
        // Side skirts between the track pairs.
        ArmourPlate(cr, -92, s > 0 ? 92 : -166, 150, 74, 8, kHullDark, 14);
        cairo_rectangle(cr, -92, s > 0 ? 150 : -160, 150, 10);
        HazardStripes(cr, -92, s > 0 ? 150 : -160, 58, s > 0 ? 160 : -150, 10);
    }
    // The laser's turret ring and the spine.
    cairo_arc(cr, -63, 0, 46, 0, 2 * M_PI);
    FillLit(cr, kHullDark, -109, -46, -17, 46, 1.2);
    cairo_arc(cr, -63, 0, 38, 0, 2 * M_PI);
    SetRgb(cr, Lighten(kHullMetal, 0.3), 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 100, -20, 66, 40);
    FillLit(cr, Lighten(kHullMetal, 0.1), 100, -20, 166, 20, 1.0);
    for (double x = 106; x < 160; x += 8) {
        cairo_rectangle(cr, x, -16, 4, 32);
        SetRgb(cr, kHullDark);
        cairo_fill(cr);
    }
    // Engine decks with grilles and exhausts at the back.
    for (double s : {-1.0, 1.0}) {
        ArmourPlate(cr, -280, s > 0 ? 12 : -76, 150, 64, 6, Darken(kHullMetal, 0.1), 0);
        for (double x = -270; x < -140; x += 6) {
            cairo_rectangle(cr, x, s > 0 ? 20 : -68, 3, 48);
            SetRgb(cr, kHullDark, 0.9);
            cairo_fill(cr);
        }
        for (double x : {-300.0, -240.0}) {
            cairo_arc(cr, x, s * 84, 7, 0, 2 * M_PI);
            FillLit(cr, Rgb8(30, 30, 30), x - 7, s * 84 - 7, x + 7, s * 84 + 7, 1.0);
        }
    }
    cairo_rectangle(cr, -300, -8, 180, 16);
    SetRgb(cr, kAmber, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, -300, -4, 180, 8);
    HazardStripes(cr, -300, -4, -120, 4, 8);
    Weather(cr, -320, -170, 500, 340, 0.4, 12003);
}

// Soot, holes and fires over a finished drawing: the ruin.
void Scorch(cairo_t* cr) {
    PaintPixelsAtop(cr, -320, -432, 640, 864, [](double px, double py) {
        double n = Fbm(px * 0.02, py * 0.02, 12010, 4);
        double soot = Clamp01((n - 0.3) * 2.2);
        return Rgba{0.04, 0.035, 0.03, 0.55 + 0.4 * soot};
    });
    // Shell holes and fires only where there is armour to tear.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Lcg rng(12011);
    for (int i = 0; i < 26; ++i) {
        double x = rng.Range(-300, 220), y = rng.Range(-400, 400);
        if (std::fabs(y) > 170 && x < 170) continue;
        double r = rng.Range(6, 18);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetRgb(cr, Rgb8(12, 10, 8));
        cairo_fill(cr);
        cairo_arc(cr, x, y, r + 2, 0, 2 * M_PI);
        SetRgb(cr, kRustStain, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (i % 4 == 0) Glow(cr, x, y, r * 1.6, {1.0, 0.45, 0.1}, 0.7);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void DrawFortress(cairo_t* cr, bool ruined) {
    cairo_translate(cr, 320, 432);
    cairo_push_group(cr);
    DrawHull(cr);
    DrawBlade(cr);
    if (ruined) Scorch(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// An armoured track: broad links under a heavy guard plate that turns shots away.
void DrawArmouredTrack(cairo_t* cr, int cell) {
    cairo_translate(cr, 64, 40);
    Track(cr, -60, 60, 0, 30, cell * 2.5, 10);
    for (double x : {-52.0, 52.0}) {
        cairo_arc(cr, x, 0, 11, 0, 2 * M_PI);
        FillLit(cr, kHullDark, x - 11, -11, x + 11, 11, 0.8);
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3 + cell * M_PI / 12;
            Rivet(cr, x + 7 * std::cos(a), 7 * std::sin(a), 1.3, kHullMetal);
        }
    }
    // The guard over the middle of the track.
    ArmourPlate(cr, -40, -22, 80, 44, 8, Lighten(kHullMetal, 0.05), 12);
    cairo_rectangle(cr, -40, -4, 80, 8);
    HazardStripes(cr, -40, -4, 40, 4, 8);
}

// The long laser: a turret with a long focusing barrel; the beam leaves 132 ahead.
void DrawLongLaser(cairo_t* cr) {
    cairo_translate(cr, 144, 48);
    cairo_rectangle(cr, 20, -7, 104, 14);
    FillLit(cr, col::kDarkSteel, 20, -7, 124, 7, 1.0);
    for (double x = 34; x < 116; x += 10) {  // cooling rings
        cairo_rectangle(cr, x, -10, 4, 20);
        FillLit(cr, Rgb8(120, 128, 136), x, -10, x + 4, 10, 0.5);
    }
    RoundedRect(cr, 120, -10, 12, 20, 4);
    FillLit(cr, col::kGun, 120, -10, 132, 10, 0.8);
    Glow(cr, 130, 0, 12, {0.4, 0.9, 1.0}, 0.9);
    cairo_arc(cr, 130, 0, 3.5, 0, 2 * M_PI);
    SetRgb(cr, {0.85, 1.0, 1.0});
    cairo_fill(cr);
    Poly(cr, {{-36, -30}, {16, -30}, {34, -14}, {34, 14}, {16, 30}, {-36, 30}, {-44, 18}, {-44, -18}});
    FillLit(cr, kHullMetal, -44, -30, 34, 30, 1.4);
    cairo_arc(cr, -6, 0, 16, 0, 2 * M_PI);
    FillLit(cr, kHullDark, -22, -16, 10, 16, 0.8);
    Glow(cr, -6, 0, 12, {0.3, 0.8, 1.0}, 0.6);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -40, s * 24 - 3, 60, 6);
        SetRgb(cr, kAmber, 0.9);
        cairo_fill(cr);
    }
    Weather(cr, -46, -32, 182, 64, 0.3, 12020);
}

// A corner cannon: a squat turret with a heavy barrel; the shell leaves 40 ahead.
void DrawCornerCannon(cairo_t* cr) {
    cairo_translate(cr, 48, 48);
    Barrel(cr, 10, 40, 0, 4.5, col::kGun, true);
    RegularPolygon(cr, 0, 0, 20, 8, M_PI / 8);
    FillLit(cr, kHullMetal, -20, -20, 20, 20, 1.3);
    cairo_arc(cr, -3, 0, 9, 0, 2 * M_PI);
    FillLit(cr, kHullDark, -12, -9, 6, 9, 0.8);
    cairo_rectangle(cr, -18, -3, 8, 6);
    SetRgb(cr, kAmber);
    cairo_fill(cr);
    Weather(cr, -22, -22, 64, 44, 0.3, 12030);
}

// A drone launcher: a box frame the two rails slide in, facing forward.
void DrawDroneLauncher(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    ArmourPlate(cr, -26, -26, 46, 52, 5, kHullMetal, 10);
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -18, s * 15 - 5, 44, 10);
        FillLit(cr, kHullDark, -18, s * 15 - 5, 26, s * 15 + 5, 0.8);
    }
    cairo_rectangle(cr, -24, -2, 40, 4);
    HazardStripes(cr, -24, -2, 16, 2, 6);
}

// The shutter at a stage's end: a solid steel curtain on the outer side (left in the
// picture), its amber edge, and its shadow fading over the ground inside.
void DrawBlind(cairo_t* cr) {
    const int w = 128, h = 800;
    PaintPixels(cr, 0, 0, w, h, [](double px, double py) {
        if (px < 64) {
            double n = Fbm(px * 0.08, py * 0.02, 12040, 3);
            double ribs = std::fmod(py, 40) < 3 ? 0.6 : 1.0;
            double b = (0.16 + 0.08 * n) * ribs;
            return Rgba{b, b * 1.03, b * 1.05, 1};
        }
        if (px < 74) {
            bool stripe = std::fmod(py + px * 1.0, 24) < 12;
            return stripe ? Rgba{0.85, 0.6, 0.12, 1} : Rgba{0.08, 0.08, 0.08, 1};
        }
        double t = (px - 74) / (w - 74);
        return Rgba{0, 0, 0, 0.6 * (1 - SmoothStep(0, 1, t))};
    });
}

// The cannons' heavy shell: an amber-hot slug with a long tracer.
void DrawHeavySlug(cairo_t* cr, int phase) {
    DrawTracer(cr, 64, 64, 34, 6, {1.0, 0.6, 0.15}, 12050 + phase);
    cairo_translate(cr, 32, 32);
    double pulse = 1 + 0.08 * std::sin(phase * M_PI / 2);
    Glow(cr, 0, 0, 14 * pulse, {1.0, 0.6, 0.15}, 0.8);
    cairo_save(cr);
    cairo_scale(cr, 1.6, 1);
    cairo_arc(cr, 0, 0, 5 * pulse, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, {1.0, 0.95, 0.75});
    cairo_fill(cr);
}

}  // namespace

void AddBossStage12Sheets(SheetList& out) {
    out.push_back({"enemy/stage12/boss.bmp", 1, 1, 1, 640, 864,
                   [](cairo_t* cr, int) { DrawFortress(cr, false); }});
    out.push_back({"enemy/stage12/bossdead.bmp", 1, 1, 1, 640, 864,
                   [](cairo_t* cr, int) { DrawFortress(cr, true); }});
    out.push_back({"enemy/stage12/bosspart1.bmp", 4, 2, 2, 128, 80,
                   [](cairo_t* cr, int cell) { DrawArmouredTrack(cr, cell); }});
    out.push_back({"enemy/stage12/bosspart2.bmp", 1, 1, 1, 288, 96,
                   [](cairo_t* cr, int) { DrawLongLaser(cr); }});
    out.push_back({"enemy/stage12/bosspart3.bmp", 1, 1, 1, 96, 96,
                   [](cairo_t* cr, int) { DrawCornerCannon(cr); }});
    out.push_back({"enemy/stage12/bosspart4.bmp", 1, 1, 1, 80, 80,
                   [](cairo_t* cr, int) { DrawDroneLauncher(cr); }});
    out.push_back({"enemy/stage12/blind.png", 1, 1, 1, 128, 800,
                   [](cairo_t* cr, int) { DrawBlind(cr); }});
    out.push_back({"bullet/stage12/b16.png", 12, 4, 3, 64, 64, [](cairo_t* cr, int cell) {
                       if (cell < 4) DrawMuzzleFlash(cr, 64, 64, 26, 0.6, cell / 3.0, 12060 + cell);
                       else if (cell < 8) DrawHeavySlug(cr, cell - 4);
                       else DrawShellEnd(cr, 64, (cell - 8) / 3.0, 12070 + cell);
                   }});
}
