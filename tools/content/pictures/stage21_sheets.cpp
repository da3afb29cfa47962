// The machine fortress: its steel wall blocks (one cell and two by two), the flame nozzle
// set into a wall, the rising bunker's gun and the iris cover over it, the shaft and the
// three gears of the gear walls, and its own bullets: the ricochet shell and the flame.
// Steel here is the blue-grey of the fortress walls, with yellow-and-black warning paint
// where the machines move.
#include <algorithm>
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/shot_paint.h"

namespace {

using namespace enemy;

constexpr Rgb kWallSteel = Rgb8(74, 78, 90);    // as the fortress walls
constexpr Rgb kMachine = Rgb8(104, 110, 118);
constexpr Rgb kBrass = Rgb8(176, 140, 72);
constexpr Rgb kOil = Rgb8(28, 28, 30);
constexpr Rgb kPilot = Rgb8(120, 190, 255);

// A bevel along the edge of a square: light top-left, dark bottom-right.
void Bevel(cairo_t* cr, double x, double y, double s, double width) {
    const double h = width / 2;
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x + h, y + s - h);
    cairo_line_to(cr, x + h, y + h);
    cairo_line_to(cr, x + s - h, y + h);
    SetRgb(cr, {1, 1, 1}, 0.3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + s - h, y + h);
    cairo_line_to(cr, x + s - h, y + s - h);
    cairo_line_to(cr, x + h, y + s - h);
    SetRgb(cr, {0, 0, 0}, 0.5);
    cairo_stroke(cr);
}

// A block of armour steel no shot breaks: a thick plate, riveted, a diagonal warning band
// across one corner; the large block is braced with a cross.
void DrawSteelBlock(cairo_t* cr, double s, uint32_t seed) {
    cairo_rectangle(cr, 0, 0, s, s);
    FillLit(cr, kWallSteel, 0, 0, s, s, 0);
    const double inset = s / 8;
    ArmourPlate(cr, inset * 0.5, inset * 0.5, s - inset, s - inset, s / 10,
                Mix(kWallSteel, kMachine, 0.5), s / 4, s / 16);
    if (s > 40) {
        // Cross bracing between the corners.
        for (int d = 0; d < 2; ++d) {
            cairo_save(cr);
            cairo_translate(cr, s / 2, s / 2);
            cairo_rotate(cr, M_PI / 4 + d * M_PI / 2);
            cairo_rectangle(cr, -s * 0.55, -3, s * 1.1, 6);
            cairo_restore(cr);
            FillLit(cr, Darken(kMachine, 0.1), 0, 0, s, s, 0.8);
        }
        cairo_arc(cr, s / 2, s / 2, s / 7, 0, 2 * M_PI);
        FillLit(cr, kMachine, s / 2 - s / 7, s / 2 - s / 7, s / 2 + s / 7, s / 2 + s / 7, 1);
        Rivet(cr, s / 2, s / 2, s / 20, col::kGrey);
    }
    // A warning band across the lower-right corner.
    cairo_save(cr);
    cairo_move_to(cr, s * 0.62, s);
    cairo_line_to(cr, s, s * 0.62);
    cairo_line_to(cr, s, s * 0.8);
    cairo_line_to(cr, s * 0.8, s);
    cairo_close_path(cr);
    HazardStripes(cr, s * 0.6, s * 0.6, s, s, s / 10);
    cairo_restore(cr);
    Weather(cr, 0, 0, int(s), int(s), 0.3, seed);
    Bevel(cr, 0, 0, s, std::max(1.5, s / 20));
}

// The flame nozzle, pointing right out of its wall: a burner housing on a fuel line, a
// flared mouth, the blue pilot light, soot round the mouth.
void DrawFlameNozzle(cairo_t* cr) {
    cairo_translate(cr, 24, 24);
    // Fuel lines running back into the wall.
    for (double y : {-8.0, 8.0}) {
        cairo_rectangle(cr, -24, y - 2.5, 16, 5);
        FillLit(cr, kBrass, -24, y - 2.5, -8, y + 2.5, 0.6);
    }
    // Soot fan on the floor ahead of the mouth.
    cairo_save(cr);
    cairo_move_to(cr, 10, 0);
    cairo_arc(cr, 10, 0, 14, -0.7, 0.7);
    cairo_close_path(cr);
    SetRgb(cr, kOil, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    // The housing: a squat octagon with bolts.
    RegularPolygon(cr, -4, 0, 13, 8, M_PI / 8);
    FillLit(cr, kMachine, -17, -13, 9, 13, 1.1);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        Rivet(cr, -4 + 9 * std::cos(a), 9 * std::sin(a), 1.5, col::kGrey);
    }
    // The barrel and its flared mouth.
    cairo_rectangle(cr, 4, -4.5, 10, 9);
    FillLit(cr, col::kGun, 4, -4.5, 14, 4.5, 0.8);
    Poly(cr, {{13, -5}, {20, -8}, {20, 8}, {13, 5}});
    FillLit(cr, Darken(col::kGun, 0.1), 13, -8, 20, 8, 0.8);
    cairo_rectangle(cr, 18.5, -7, 2, 14);
    SetRgb(cr, kOil);
    cairo_fill(cr);
    // The pilot light burning at the mouth, and a warning square on the housing.
    Glow(cr, 20, 0, 5, kPilot, 0.8);
    cairo_rectangle(cr, -10, -3, 6, 6);
    HazardStripes(cr, -10, -3, -4, 3, 2);
}

// The rising bunker's gun: a squat round turret with one heavy barrel.
void DrawBunkerGun(cairo_t* cr) {
    cairo_translate(cr, 32, 32);
    cairo_scale(cr, 1.3, 1.3);
    Barrel(cr, 8, 24, 0, 3.2, col::kGun, true);
    RegularPolygon(cr, 0, 0, 16, 10, 0);
    FillLit(cr, Mix(kMachine, col::kBlueGrey, 0.4), -16, -16, 16, 16, 1.1);
    cairo_arc(cr, -2, 0, 9, 0, 2 * M_PI);
    FillLit(cr, Darken(kMachine, 0.15), -11, -9, 7, 9, 0.8);
    cairo_arc(cr, -4, -3, 3, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -7, -6, -1, 0, 0.6);  // the hatch
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5 + M_PI / 10;
        Rivet(cr, 13.5 * std::cos(a), 13.5 * std::sin(a), 1.1, col::kGrey);
    }
    cairo_rectangle(cr, 6, -2, 3, 4);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    Weather(cr, -17, -17, 34, 34, 0.3, 2130);
}

// Its cover, drawn over it: a steel ring round an iris of six blades that turn open
// (cells 0..3) and leave the hole clear for the gun below.
void DrawIrisCover(cairo_t* cr, int cell) {
    cairo_translate(cr, 48, 48);
    const double k = cell / 3.0;
    RegularPolygon(cr, 0, 0, 44, 8, M_PI / 8);
    cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillLit(cr, Mix(kWallSteel, kMachine, 0.4), -44, -44, 44, 44, 1.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Warning paint and bolts round the ring.
    cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 31, 2 * M_PI, 0);
    HazardStripes(cr, -36, -36, 36, 36, 6);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        Rivet(cr, 40 * std::cos(a), 40 * std::sin(a), 1.8, col::kGrey);
    }
    Weather(cr, -44, -44, 88, 88, 0.25, 2140);
    // The blades: six wedges meeting at the centre that slide back under the ring and
    // twist as they open.
    cairo_save(cr);
    cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * M_PI / 3 + k * 0.5);
        cairo_translate(cr, k * 27, 0);
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 29, -M_PI / 6 + 0.03, M_PI / 6 - 0.03);
        cairo_close_path(cr);
        FillLit(cr, Mix(kMachine, col::kGrey, 0.3), 0, -15, 29, 15, 0.8);
        cairo_move_to(cr, 3, 0);
        cairo_line_to(cr, 24, 0);
        SetRgb(cr, Darken(kMachine, 0.35), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
    SetRgb(cr, pal::kInk, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The gear wall's shaft, lying across the cell (64 wide, 336 long): a box girder with
// cross bracing between two bearing blocks, warning paint on the blocks.
void DrawShaft(cairo_t* cr) {
    const double w = 64, len = 336, cx = w / 2;
    // The axle running the whole length.
    cairo_rectangle(cr, cx - 7, 4, 14, len - 8);
    FillLit(cr, kMachine, cx - 7, 0, cx + 7, len, 0.8);
    // The girder: two rails with bracing between.
    for (double x : {cx - 20, cx + 14}) {
        cairo_rectangle(cr, x, 22, 6, len - 44);
        FillLit(cr, kWallSteel, x, 22, x + 6, len - 22, 0.8);
    }
    cairo_set_line_width(cr, 3);
    for (double y = 26; y < len - 40; y += 28) {
        cairo_move_to(cr, cx - 17, y);
        cairo_line_to(cr, cx + 17, y + 28);
        cairo_move_to(cr, cx + 17, y);
        cairo_line_to(cr, cx - 17, y + 28);
    }
    SetRgb(cr, Darken(kWallSteel, 0.2));
    cairo_stroke(cr);
    // Bearing blocks at both ends and in the middle.
    for (double y : {2.0, len / 2 - 14, len - 30}) {
        cairo_rectangle(cr, cx - 26, y, 52, 28);
        FillLit(cr, Mix(kMachine, kWallSteel, 0.3), cx - 26, y, cx + 26, y + 28, 1.1);
        cairo_rectangle(cr, cx - 22, y + 4, 44, 6);
        HazardStripes(cr, cx - 22, y + 4, cx + 22, y + 10, 5);
        Rivet(cr, cx - 20, y + 20, 2, col::kGrey);
        Rivet(cr, cx + 20, y + 20, 2, col::kGrey);
        cairo_arc(cr, cx, y + 18, 6, 0, 2 * M_PI);
        FillLit(cr, kBrass, cx - 6, y + 12, cx + 6, y + 24, 0.6);
    }
    Weather(cr, 0, 0, int(w), int(len), 0.3, 2150);
}

// A gear of radius r with n teeth, a rim, spokes and a hub; the lighting is painted on,
// so it turns with the gear, as machinery in dim light does.
void DrawGear(cairo_t* cr, double size, double r, int teeth, int spokes, Rgb base, uint32_t seed) {
    cairo_translate(cr, size / 2, size / 2);
    const double root = r - std::max(4.0, r * 0.13);
    // Teeth: a polygon alternating between the root and tip circles.
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * M_PI / teeth, half = M_PI / teeth;
        const double p[4][2] = {{root, a - half * 0.9}, {r, a - half * 0.45},
                                {r, a + half * 0.45}, {root, a + half * 0.9}};
        for (int k = 0; k < 4; ++k) {
            const double x = p[k][0] * std::cos(p[k][1]), y = p[k][0] * std::sin(p[k][1]);
            if (i == 0 && k == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    FillLit(cr, base, -r, -r, r, r, 1.2);
    // The web inside the rim, cut open between the spokes.
    const double rim = root - std::max(4.0, r * 0.12), hub = r * 0.24;
    cairo_save(cr);
    for (int i = 0; i < spokes; ++i) {
        const double a0 = i * 2 * M_PI / spokes, span = 2 * M_PI / spokes;
        const double gap = std::min(0.32, 10 / rim);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, rim, a0 + gap, a0 + span - gap);
        cairo_arc_negative(cr, 0, 0, hub + 6, a0 + span - gap * 1.6, a0 + gap * 1.6);
        cairo_close_path(cr);
    }
    SetRgb(cr, kOil, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    // The hub with its keyway and bolts, and a painted mark on the rim to show it turning.
    cairo_arc(cr, 0, 0, hub, 0, 2 * M_PI);
    FillLit(cr, Lighten(base, 0.1), -hub, -hub, hub, hub, 1);
    cairo_arc(cr, 0, 0, hub * 0.45, 0, 2 * M_PI);
    SetRgb(cr, kOil);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        Rivet(cr, hub * 0.72 * std::cos(a), hub * 0.72 * std::sin(a), std::max(1.0, r / 40),
              col::kGrey);
    }
    cairo_arc(cr, 0, 0, (rim + root) / 2, -0.12, 0.12);
    SetRgb(cr, {0.93, 0.74, 0.12}, 0.9);
    cairo_set_line_width(cr, (root - rim) * 0.8);
    cairo_stroke(cr);
    Weather(cr, -r, -r, int(2 * r), int(2 * r), 0.2, seed);
}

// The ricochet shell: a hard white-yellow slug in an orange halo, which reads apart from
// the ordinary red-orange shells.
void DrawRicochetShell(cairo_t* cr, int phase) {
    const Rgb tint = {1.0, 0.72, 0.2};
    DrawTracer(cr, 32, 32, 14, 2.6, tint, 2160 + phase);
    cairo_translate(cr, 16, 16);
    const double pulse = 1 + 0.15 * std::sin(phase * M_PI / 2);
    Glow(cr, 0, 0, 8 * pulse, tint, 0.8);
    cairo_save(cr);
    cairo_scale(cr, 1.5, 1);
    cairo_arc(cr, 0, 0, 2.6 * pulse, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, {1, 1, 0.9});
    cairo_fill(cr);
}

// A flame puff on black: a ragged fireball that grows, cools and breaks up over the eight
// cells of its life.
void DrawFlamePuff(cairo_t* cr, int cell) {
    FillBlack(cr, 32, 32);
    const double t = cell / 7.0;
    const double radius = 7 + 8 * t;
    const double heat = 1.0 - 0.75 * t;
    const uint32_t seed = 2170 + cell;
    PaintPixels(cr, 0, 0, 32, 32, [&](double px, double py) {
        const double dx = px - 16, dy = py - 16;
        const double n = Fbm(px / 7, py / 7, seed, 3);
        const double d = std::hypot(dx, dy) / radius + (n - 0.5) * (0.5 + 0.6 * t);
        if (d >= 1) return Rgba{0, 0, 0, 1};
        const double core = Clamp01(1 - d);
        const double hollow = t > 0.5 ? SmoothStep(0, 0.6, d + (t - 0.5)) : 1;
        Rgb c = FireRamp(Clamp01(heat * (0.55 + 0.6 * core)));
        const double k = Clamp01(core * 1.6) * hollow * (1 - 0.55 * t);
        return Rgba{c.r * k, c.g * k, c.b * k, 1};
    });
}

}  // namespace

void AddStage21Sheets(SheetList& out) {
    out.push_back({"enemy/stage21/kabe25.bmp", 1, 1, 1, 32, 32, [](cairo_t* cr, int) {
                       DrawSteelBlock(cr, 32, 2100);
                   }});
    out.push_back({"enemy/stage21/kabe26.bmp", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawSteelBlock(cr, 64, 2110);
                   }});
    out.push_back({"enemy/stage21/teki27.bmp", 1, 1, 1, 48, 48, [](cairo_t* cr, int) {
                       DrawFlameNozzle(cr);
                   }});
    out.push_back({"enemy/stage21/teki29.bmp", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawBunkerGun(cr);
                   }});
    out.push_back({"enemy/stage21/teki29part.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawIrisCover(cr, cell);
                   }});
    out.push_back({"enemy/stage21/bou.bmp", 1, 1, 1, 64, 336, [](cairo_t* cr, int) {
                       DrawShaft(cr);
                   }});
    // The big drive gears on the shaft, the small ones behind it turning the other way,
    // and the toothed rollers in front whose edge is the wall's crushing line.
    out.push_back({"enemy/stage21/gear1.bmp", 1, 1, 1, 160, 160, [](cairo_t* cr, int) {
                       DrawGear(cr, 160, 78, 24, 6, kMachine, 2120);
                   }});
    out.push_back({"enemy/stage21/gear2.bmp", 1, 1, 1, 96, 96, [](cairo_t* cr, int) {
                       DrawGear(cr, 96, 46, 15, 5, Mix(kMachine, kBrass, 0.35), 2121);
                   }});
    out.push_back({"enemy/stage21/gear3.bmp", 1, 1, 1, 128, 128, [](cairo_t* cr, int) {
                       DrawGear(cr, 128, 60, 18, 4, Darken(kMachine, 0.1), 2122);
                   }});
    out.push_back({"bullet/stage21/b16.png", 12, 4, 3, 32, 32, [](cairo_t* cr, int cell) {
                       if (cell < 4) DrawMuzzleFlash(cr, 32, 32, 13, 0.6, cell / 3.0, 2180 + cell);
                       else if (cell < 8) DrawRicochetShell(cr, cell - 4);
                       else DrawShellEnd(cr, 32, (cell - 8) / 3.0, 2190 + cell);
                   }});
    out.push_back({"bullet/stage21/b17.bmp", 8, 2, 4, 32, 32, [](cairo_t* cr, int cell) {
                       DrawFlamePuff(cr, cell);
                   }});
}
