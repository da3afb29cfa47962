// Enemy bullets: every shell strip has twelve cells, 0..3 the muzzle flash, 4..7 the flight
// loop and 8..11 the end. Enemy fire glows red-orange so it reads against any ground and is
// never taken for the player's own shots. Additive pictures in colour-keyed files sit on
// black; beams are drawn lengthwise (x along the beam, y across it).
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures/enemy_paint.h"
#include "pictures/sheet.h"
#include "pictures/shot_paint.h"

namespace {

using namespace enemy;

const Rgb kEnemyTracer = {1.0, 0.32, 0.12};

// A glowing ball with a white core and a short trail, pulsing with `phase` 0..3.
void DrawPlasmaShell(cairo_t* cr, int w, int h, double r, Rgb tint, int phase, uint32_t seed) {
    double pulse = 1 + 0.12 * std::sin(phase * M_PI / 2);
    DrawTracer(cr, w, h, r * 4.5, r * 0.9, tint, seed + phase);
    cairo_translate(cr, w / 2.0, h / 2.0);
    Glow(cr, 0, 0, r * 2.6 * pulse, tint, 0.75);
    cairo_arc(cr, 0, 0, r * pulse, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(-r * 0.3, -r * 0.3, 0, 0, 0, r * pulse);
    Rgb rim = Lighten(tint, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 1, 0.9, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, rim.r, rim.g, rim.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A real shell: a dark steel body with a red nose and a burning base, trailing fire.
void DrawSteelShell(cairo_t* cr, int w, int h, double length, double radius, int phase,
                    uint32_t seed) {
    DrawTracer(cr, w, h, length * 1.8, radius * 1.1, kEnemyTracer, seed + phase);
    cairo_translate(cr, w / 2.0, h / 2.0);
    double back = -length * 0.45, nose = length * 0.55;
    Glow(cr, back, 0, radius * (2.4 + 0.4 * (phase % 2)), {1.0, 0.6, 0.25}, 0.9);
    cairo_move_to(cr, back, -radius);
    cairo_line_to(cr, nose - radius * 1.8, -radius);
    cairo_curve_to(cr, nose - radius * 0.6, -radius, nose, -radius * 0.3, nose, 0);
    cairo_curve_to(cr, nose, radius * 0.3, nose - radius * 0.6, radius, nose - radius * 1.8,
                   radius);
    cairo_line_to(cr, back, radius);
    cairo_close_path(cr);
    FillLit(cr, Rgb8(90, 96, 100), back, -radius, nose, radius, 0.8);
    cairo_rectangle(cr, nose - radius * 2.2, -radius, radius * 0.9, 2 * radius);
    SetRgb(cr, col::kMarking);
    cairo_fill(cr);
    cairo_rectangle(cr, back + length * 0.2, -radius, std::max(1.0, radius * 0.35), 2 * radius);
    SetRgb(cr, Rgb8(200, 160, 80));
    cairo_fill(cr);
}

// The end of a shell in a w x h cell: the square sparks-and-puff at the centre.
void DrawEnd(cairo_t* cr, int w, int h, int frame, uint32_t seed) {
    int s = std::min(w, h);
    cairo_translate(cr, (w - s) / 2.0, (h - s) / 2.0);
    DrawShellEnd(cr, s, frame / 3.0, seed);
}

// One strip of twelve cells: flash, flight, end.
template <typename Flight>
Sheet ShellStrip(std::string path, int w, int h, double flash, uint32_t seed, Flight flight) {
    return {std::move(path), 12, 4, 3, w, h, [=](cairo_t* cr, int cell) {
                if (cell < 4) DrawMuzzleFlash(cr, w, h, flash, 0.6, cell / 3.0, seed + cell);
                else if (cell < 8) flight(cr, cell - 4);
                else DrawEnd(cr, w, h, cell - 8, seed + cell);
            }};
}

// The gliding mine: a disc spinning with a pulsing light; at its end a burst ring.
void DrawGlideMine(cairo_t* cr, int phase) {
    cairo_translate(cr, 16, 16);
    Glow(cr, 0, 0, 13, {1.0, 0.3, 0.1}, 0.35 + 0.15 * (phase % 2));
    cairo_rotate(cr, phase * M_PI / 8);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        Poly(cr, {{6 * std::cos(a - 0.35), 6 * std::sin(a - 0.35)},
                  {10 * std::cos(a), 10 * std::sin(a)},
                  {6 * std::cos(a + 0.35), 6 * std::sin(a + 0.35)}});
        FillLit(cr, col::kGrey, -10, -10, 10, 10, 0.5);
    }
    cairo_arc(cr, 0, 0, 6.5, 0, 2 * M_PI);
    FillLit(cr, col::kDarkSteel, -6.5, -6.5, 6.5, 6.5, 0.8);
    Glow(cr, 0, 0, 4, {1.0, 0.4, 0.2}, 0.6 + 0.4 * (phase % 2));
    cairo_arc(cr, 0, 0, 1.6, 0, 2 * M_PI);
    SetRgb(cr, {1, 0.85, 0.7});
    cairo_fill(cr);
}

// A blast on black, three looks: the mine and soldier blast, the big barrel blast (with a
// shock ring), the grenade blast (smokier).
void DrawBlast(cairo_t* cr, int kind, int frame) {
    if (kind == 0) {
        DrawBlastFrame(cr, 160, frame, 1100, 1.0);
        return;
    }
    BlastLook b;
    static const double radius[4] = {0.38, 0.44, 0.47, 0.48};
    b.radius = 160 * radius[frame];
    b.heat = kind == 1 ? 1.05 - 0.2 * frame : 0.9 - 0.22 * frame;
    b.hollow = kind == 1 ? 0.2 + 0.25 * frame : 0.15 * frame;
    b.roughness = kind == 1 ? 0.3 + 0.1 * frame : 0.55;
    b.opacity = 1.0 - 0.15 * frame;
    b.grain = kind == 1 ? 0.7 : 1.2;
    b.seed = 1110 + 10 * kind + frame;
    PaintBlast(cr, 160, 160, 80, 80, b, true);
    if (kind == 1) {  // the shock ring running ahead of the fire
        double r = 160 * (0.3 + 0.06 * frame);
        cairo_arc(cr, 80, 80, r, 0, 2 * M_PI);
        cairo_set_line_width(cr, 3 - 0.5 * frame);
        SetRgb(cr, {1.0, 0.85 - 0.15 * frame, 0.55 - 0.12 * frame}, 0.8 - 0.15 * frame);
        cairo_stroke(cr);
    }
}

// The searchlight beam: dashes running along it, dim amber while it searches and bright
// red once it has the tank; each cell moves the dashes on by a quarter step.
void DrawSightBeam(cairo_t* cr, int cell, bool alarm) {
    FillBlack(cr, 128, 16);
    Rgb c = alarm ? Rgb{1.0, 0.15, 0.1} : Rgb{0.75, 0.5, 0.12};
    PaintPixels(cr, 0, 0, 128, 16, [&](double px, double py) {
        double v = (py - 8) / 8;
        double dash = 0.55 + 0.45 * std::cos((px / 16 - cell / 4.0) * 2 * M_PI);
        double k = std::exp(-v * v * 4) * (alarm ? 0.6 + 0.4 * dash : 0.35 + 0.3 * dash);
        Rgb col = Mix(c, {1, 1, 0.9}, Clamp01(std::exp(-v * v * 30) * (alarm ? 0.7 : 0.3)));
        return Rgba{col.r * k, col.g * k, col.b * k, 1};
    });
}

// The grenade's landing mark (it turns one way, the inner mark the other).
void DrawDangerRing(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    Rgb c = {1.0, 0.3, 0.12};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + 0.25;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 32, a, a + M_PI / 2 - 0.5);
    }
    cairo_set_line_width(cr, 4);
    SetRgb(cr, c, 0.45);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, Lighten(c, 0.4), 0.95);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, 26 * std::cos(a), 26 * std::sin(a));
        cairo_line_to(cr, 37 * std::cos(a), 37 * std::sin(a));
    }
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, c, 0.8);
    cairo_stroke(cr);
}

void DrawDangerPointers(cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * M_PI / 3);
        Poly(cr, {{8, 0}, {20, -6}, {20, 6}});
        cairo_restore(cr);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, {1.0, 0.55, 0.15}, 0.9);
    cairo_fill_preserve(cr);
    SetRgb(cr, {1.0, 0.9, 0.6}, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 3, 0, 2 * M_PI);
    SetRgb(cr, {1, 0.95, 0.8});
    cairo_fill(cr);
}

}  // namespace

void AddBulletSheets(SheetList& out) {
    out.push_back(ShellStrip("bullet/b0.png", 32, 32, 13, 1000, [](cairo_t* cr, int p) {
        DrawSteelShell(cr, 32, 32, 9, 1.8, p, 1004);
    }));
    out.push_back(ShellStrip("bullet/b1.png", 40, 40, 16, 1010, [](cairo_t* cr, int p) {
        DrawPlasmaShell(cr, 40, 40, 3.2, kEnemyTracer, p, 1014);
    }));
    out.push_back(ShellStrip("bullet/b2.png", 48, 48, 20, 1020, [](cairo_t* cr, int p) {
        DrawPlasmaShell(cr, 48, 48, 4.4, {1.0, 0.55, 0.1}, p, 1024);
    }));
    out.push_back(ShellStrip("bullet/b3.png", 64, 48, 24, 1030, [](cairo_t* cr, int p) {
        DrawSteelShell(cr, 64, 48, 16, 4, p, 1034);
    }));
    out.push_back(ShellStrip("bullet/b4.png", 32, 32, 13, 1040, [](cairo_t* cr, int p) {
        DrawGlideMine(cr, p);
    }));
    out.push_back(ShellStrip("bullet/b_real_small.PNG", 80, 40, 22, 1050, [](cairo_t* cr, int p) {
        DrawSteelShell(cr, 80, 40, 13, 3.4, p, 1054);
    }));
    out.push_back(ShellStrip("bullet/b_real.PNG", 80, 40, 26, 1060, [](cairo_t* cr, int p) {
        DrawSteelShell(cr, 80, 40, 15, 4.2, p, 1064);
    }));
    const char* blasts[3] = {"bullet/tama06.bmp", "bullet/tama07.bmp", "bullet/tama11.bmp"};
    for (int kind = 0; kind < 3; ++kind)
        out.push_back({blasts[kind], 4, 2, 2, 160, 160,
                       [kind](cairo_t* cr, int cell) { DrawBlast(cr, kind, cell); }});
    out.push_back({"bullet/tama10.png", 8, 4, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawLobbedGrenade(cr, cell, 1, Mix(col::kDarkSteel, col::kBrown, 0.3),
                                         col::kMarking, 1300);
                   }});
    out.push_back({"bullet/laser01.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawBeamBand(cr, 96, 96, {1.0, 0.2, 0.25}, 0.22, 0.5, cell, 1150);
                   }});
    out.push_back({"bullet/laser01maz.bmp", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawLaserStar(cr, 96, {1.0, 0.25, 0.3}, cell);
                   }});
    out.push_back({"bullet/laser01hit.bmp", 4, 2, 2, 192, 96, [](cairo_t* cr, int cell) {
                       DrawBeamFlare(cr, cell, {1.0, 0.25, 0.2});
                   }});
    out.push_back({"bullet/alarmhit.bmp", 4, 2, 2, 16, 16, [](cairo_t* cr, int cell) {
                       DrawLaserStar(cr, 16, {1.0, 0.2, 0.15}, cell);
                   }});
    out.push_back({"bullet/laser1.bmp", 1, 1, 1, 128, 32, [](cairo_t* cr, int) {
                       DrawBeamBand(cr, 128, 32, {1.0, 0.2, 0.25}, 0.25, 0, 0, 1160);
                   }});
    out.push_back({"bullet/laser2.bmp", 1, 1, 1, 128, 32, [](cairo_t* cr, int) {
                       DrawBeamBand(cr, 128, 32, {0.35, 0.45, 1.0}, 0.25, 0, 0, 1170);
                   }});
    out.push_back({"bullet/alarmRD.bmp", 4, 1, 4, 128, 16, [](cairo_t* cr, int cell) {
                       DrawSightBeam(cr, cell, false);
                   }});
    out.push_back({"bullet/alarmR.bmp", 4, 1, 4, 128, 16, [](cairo_t* cr, int cell) {
                       DrawSightBeam(cr, cell, true);
                   }});
    out.push_back({"bullet/danger.png", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       DrawDangerRing(cr);
                   }});
    out.push_back({"bullet/danger2.png", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       DrawDangerPointers(cr);
                   }});
}
