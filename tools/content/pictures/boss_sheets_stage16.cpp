// Stage 16: the spinning fortress that rises out of a pit, its gun pods, main gun, drone
// hatches, sweeping laser and rotors, the floor over the pit as it cracks and the eight
// pieces it breaks into. Pale ceramic armour with teal lights over a dark steel frame.
#include <cmath>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/sprite_paint.h"

namespace {

using namespace enemy;

const Rgb kShell = Rgb8(176, 178, 168);
const Rgb kFrame = Rgb8(52, 58, 64);
const Rgb kTeal = Rgb8(40, 200, 190);
const Rgb kFloor = Rgb8(104, 100, 92);

// The body: a round armoured hub with four arms out to rotor ducts at (+-111, +-111),
// open so the rotors underneath show through. Cell 1 is scorched and torn.
void DrawSpinningFortress(cairo_t* cr, int cell) {
    cairo_translate(cr, 176, 176);
    cairo_push_group(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, M_PI / 4 + i * M_PI / 2);
        cairo_rectangle(cr, 40, -22, 100, 44);
        FillLit(cr, kFrame, 40, -22, 140, 22, 1.2);
        cairo_rectangle(cr, 60, -4, 70, 8);
        HazardStripes(cr, 60, -4, 130, 4, 8);
        cairo_arc(cr, 157, 0, 44, 0, 2 * M_PI);
        FillLit(cr, Darken(kFrame, 0.2), 113, -44, 201, 44, 1.4);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 96, 0, 2 * M_PI);
    FillLit(cr, kFrame, -96, -96, 96, 96, 1.6);
    cairo_arc(cr, 0, 0, 86, 0, 2 * M_PI);
    FillLit(cr, kShell, -86, -86, 86, 86, 1.0);
    for (int i = 0; i < 12; ++i) {  // armour segments
        double a = i * M_PI / 6;
        cairo_move_to(cr, 40 * std::cos(a), 40 * std::sin(a));
        cairo_line_to(cr, 86 * std::cos(a), 86 * std::sin(a));
    }
    SetRgb(cr, Darken(kShell, 0.4), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
    FillLit(cr, Darken(kShell, 0.15), -40, -40, 40, 40, 1.0);
    for (int i = 0; i < 8; ++i) {  // running lights on the rim
        double a = i * M_PI / 4 + M_PI / 8;
        Glow(cr, 78 * std::cos(a), 78 * std::sin(a), 8, kTeal, 0.9);
    }
    Weather(cr, -100, -100, 200, 200, 0.3, 16001);
    for (int i = 0; i < 4; ++i) {  // the rotor ducts, cut open
        double a = M_PI / 4 + i * M_PI / 2;
        double x = 157 * std::cos(a), y = 157 * std::sin(a);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, x, y, 36, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, x - 36, y);
        cairo_line_to(cr, x + 36, y);
        cairo_move_to(cr, x, y - 36);
        cairo_line_to(cr, x, y + 36);
        SetRgb(cr, Rgb8(90, 96, 104));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    if (cell == 1) {
        PaintPixelsAtop(cr, -176, -176, 352, 352, [](double px, double py) {
            double n = Fbm(px * 0.03, py * 0.03, 16002, 4);
            return Rgba{0.05, 0.04, 0.03, 0.45 + 0.45 * Clamp01((n - 0.35) * 2)};
        });
        Lcg rng(16003);
        for (int i = 0; i < 10; ++i) {
            double a = rng.Range(0, 2 * M_PI), r = rng.Range(10, 90);
            Glow(cr, r * std::cos(a), r * std::sin(a), rng.Range(8, 16), {1.0, 0.45, 0.1}, 0.8);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A gun pod: a ball turret with a short gun pointing out; cell 1 its burnt wreck.
void DrawGunPod(cairo_t* cr, int cell) {
    cairo_translate(cr, 24, 24);
    if (cell == 0) Barrel(cr, 8, 22, 0, 2.6, col::kGun, false);
    cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
    FillLit(cr, cell == 0 ? kShell : Rgb8(50, 46, 42), -13, -13, 13, 13, 1.2);
    if (cell == 0) {
        Glow(cr, 2, 0, 6, kTeal, 0.9);
    } else {
        cairo_arc(cr, 2, 1, 6, 0, 2 * M_PI);
        SetRgb(cr, Rgb8(14, 12, 10));
        cairo_fill(cr);
        Glow(cr, 2, 1, 7, {1.0, 0.4, 0.1}, 0.6);
    }
}

// The main gun: four barrels at the front, two heavy ones on the shoulders (48, +-54).
void DrawMainGun(cairo_t* cr) {
    cairo_translate(cr, 88, 80);
    for (double y : {-19.0, -8.0, 8.0, 19.0}) Barrel(cr, 30, std::fabs(y) > 10 ? 70 : 72, y, 2.6, col::kGun, false);
    for (double s : {-1.0, 1.0}) {
        Barrel(cr, 24, 54, s * 54, 4, col::kGun, true);
        ArmourPlate(cr, 8, s * 54 - 12, 30, 24, 5, kFrame, 0);
        cairo_rectangle(cr, 0, s > 0 ? 20 : -50, 16, 30);
        FillLit(cr, kFrame, 0, s > 0 ? 20 : -50, 16, s > 0 ? 50 : -20, 0.8);
    }
    Poly(cr, {{-30, -30}, {20, -30}, {38, -12}, {38, 12}, {20, 30}, {-30, 30}, {-40, 16}, {-40, -16}});
    FillLit(cr, kShell, -40, -30, 38, 30, 1.4);
    cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
    FillLit(cr, kFrame, -12, -12, 12, 12, 0.8);
    Glow(cr, 0, 0, 8, kTeal, 0.8);
    Weather(cr, -42, -66, 130, 132, 0.3, 16010);
}

// A drone hatch: two leaves opening outward (cells 0 to 3), then closing again (4 to 7);
// the second hatch's cells (8 to 15) are its mirror image.
void DrawDroneHatch(cairo_t* cr, int cell) {
    cairo_translate(cr, 32, 32);
    if (cell >= 8) cairo_scale(cr, 1, -1);
    const int c = cell % 8;
    const double open = c <= 3 ? c / 3.0 : (7 - c) / 4.0;
    RoundedRect(cr, -22, -18, 44, 36, 6);
    FillLit(cr, kFrame, -22, -18, 22, 18, 1.2);
    cairo_rectangle(cr, -16, -12, 32, 24);
    SetRgb(cr, Rgb8(14, 16, 18));
    cairo_fill(cr);
    if (open > 0.3) Glow(cr, 0, 0, 10, {1.0, 0.35, 0.2}, open * 0.8);
    const double leaf = 12 * (1 - open);
    for (double s : {-1.0, 1.0}) {
        double y0 = s < 0 ? -12 : 12 - leaf;
        cairo_rectangle(cr, -16, y0, 32, leaf);
        FillLit(cr, kShell, -16, y0, 16, y0 + leaf + 0.01, 0.8);
    }
}

// The sweeping laser: a projector that slides out of the hub (cells 0 to 3); the beam
// leaves 28 ahead.
void DrawSweepingLaser(cairo_t* cr, int cell) {
    cairo_translate(cr, 40, 40);
    const double out = cell / 3.0;
    cairo_rectangle(cr, 0, -5, 14 + 14 * out, 10);
    FillLit(cr, col::kDarkSteel, 0, -5, 28, 5, 0.8);
    if (cell == 3) {
        Glow(cr, 28, 0, 9, {1.0, 0.3, 0.4}, 0.9);
        cairo_arc(cr, 27, 0, 3, 0, 2 * M_PI);
        SetRgb(cr, {1.0, 0.85, 0.9});
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    FillLit(cr, Darken(kShell, 0.1), -14, -14, 14, 14, 1.0);
    cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
    Glow(cr, 0, 0, 7, {1.0, 0.3, 0.4}, 0.4 + 0.5 * out);
}

void DrawPodRotor(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * M_PI / 3);
        cairo_move_to(cr, 0, -4);
        cairo_curve_to(cr, 14, -9, 28, -7, 36, -1);
        cairo_line_to(cr, 36, 3);
        cairo_curve_to(cr, 26, 5, 12, 5, 0, 4);
        cairo_close_path(cr);
        FillLit(cr, Rgb8(150, 156, 164), 0, -9, 36, 5, 0.6);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    FillLit(cr, kFrame, -8, -8, 8, 8, 0.6);
}

// The floor over the pit: a great round seal in the arena's floor plates. Cells 1 to 5
// crack it more and more, the last about to give way.
void DrawPitFloor(cairo_t* cr, int cell) {
    cairo_translate(cr, 208, 208);
    cairo_rectangle(cr, -206, -206, 412, 412);
    FillConcrete(cr, kFloor, -206, -206, 206, 206, 16030);
    cairo_arc(cr, 0, 0, 180, 0, 2 * M_PI);
    FillLit(cr, Darken(kFloor, 0.15), -180, -180, 180, 180, 3);
    cairo_arc(cr, 0, 0, 172, 0, 2 * M_PI);
    cairo_arc_negative(cr, 0, 0, 160, 2 * M_PI, 0);
    HazardStripes(cr, -172, -172, 172, 172, 14);
    for (int i = 0; i < 8; ++i) {  // the seal's segments
        double a = i * M_PI / 4;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 160 * std::cos(a), 160 * std::sin(a));
    }
    SetRgb(cr, Darken(kFloor, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (cell == 0) return;
    // Cracks spreading from the middle, wider and darker with every cell.
    Lcg rng(16031);
    const int cracks = 4 + cell * 5;
    for (int i = 0; i < cracks; ++i) {
        double a = rng.Range(0, 2 * M_PI);
        double len = rng.Range(40, 60 + cell * 28);
        double x = 0, y = 0;
        cairo_move_to(cr, x, y);
        for (double d = 0; d < len; d += 14) {
            a += rng.Range(-0.5, 0.5);
            x += 14 * std::cos(a);
            y += 14 * std::sin(a);
            cairo_line_to(cr, x, y);
        }
        SetRgb(cr, Rgb8(16, 14, 12));
        cairo_set_line_width(cr, 1 + cell * 0.8);
        cairo_stroke(cr);
    }
    if (cell >= 4) {  // the middle already falling in
        cairo_arc(cr, 0, 0, 18 * (cell - 3), 0, 2 * M_PI);
        SetRgb(cr, Rgb8(8, 8, 8));
        cairo_fill(cr);
    }
}

// A shard of the broken floor: an irregular slab with a piece of the seal's stripes.
void DrawShard(cairo_t* cr, int index) {
    cairo_translate(cr, 64, 64);
    Lcg rng(16040 + index);
    const int corners = 5 + index % 3;
    for (int i = 0; i < corners; ++i) {
        double a = i * 2 * M_PI / corners + rng.Range(-0.3, 0.3);
        double r = rng.Range(34, 58);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));  // the first one moves there
    }
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    FillConcrete(cr, kFloor, -60, -60, 60, 60, 16050 + index);
    cairo_rectangle(cr, -60, 18 - index * 4, 120, 12);
    HazardStripes(cr, -60, 18 - index * 4, 60, 30 - index * 4, 12);
    cairo_restore(cr);
}

}  // namespace

void AddBossStage16Sheets(SheetList& out) {
    out.push_back({"enemy/stage16/boss.bmp", 2, 2, 1, 352, 352,
                   [](cairo_t* cr, int cell) { DrawSpinningFortress(cr, cell); }});
    out.push_back({"enemy/stage16/ground.bmp", 6, 3, 2, 416, 416,
                   [](cairo_t* cr, int cell) { DrawPitFloor(cr, cell); }});
    for (int i = 0; i < 8; ++i) {
        out.push_back({"enemy/stage16/hahen" + std::to_string(i + 1) + ".bmp", 1, 1, 1, 128, 128,
                       [i](cairo_t* cr, int) { DrawShard(cr, i); }});
    }
    out.push_back({"enemy/stage16/bosspart1.bmp", 2, 2, 1, 48, 48,
                   [](cairo_t* cr, int cell) { DrawGunPod(cr, cell); }});
    out.push_back({"enemy/stage16/bosspart2.bmp", 1, 1, 1, 176, 160,
                   [](cairo_t* cr, int) { DrawMainGun(cr); }});
    out.push_back({"enemy/stage16/bosspart3.bmp", 16, 4, 4, 64, 64,
                   [](cairo_t* cr, int cell) { DrawDroneHatch(cr, cell); }});
    out.push_back({"enemy/stage16/bosspart4.bmp", 4, 2, 2, 80, 80,
                   [](cairo_t* cr, int cell) { DrawSweepingLaser(cr, cell); }});
    out.push_back({"enemy/stage16/bosspart5.bmp", 1, 1, 1, 80, 80,
                   [](cairo_t* cr, int) { DrawPodRotor(cr); }});
}
