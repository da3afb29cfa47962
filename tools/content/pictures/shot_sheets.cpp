// The player's shots: muzzle flashes, shells and their tracers, the grenade and its blast,
// the flail head, the spinning disc, the blasts left by exploding enemies and flames.
// Shots point right (+x) like every sprite; the game turns them by their angle.
#include <cmath>

#include "pictures/sheet.h"
#include "pictures/shot_paint.h"
#include "pictures/sprite_paint.h"

namespace {

// The grenade leaving its tube: a ball of flame that blooms into a ring of grey smoke.
void DrawLaunchPuff(cairo_t* cr, int w, int h, int frame) {
    double k = frame / 3.0;
    BlastLook b;
    b.radius = 13 + 16 * k;
    b.heat = 0.95 - 0.95 * k;
    b.smoke = 1;
    b.smokeLight = 0.4;
    b.hollow = 0.7 * k;
    b.roughness = 0.5;
    b.opacity = 1 - 0.35 * k;
    b.grain = 0.7;
    b.seed = 30 + frame;
    PaintBlast(cr, w, h, w / 2.0 + 4 + 6 * k, h / 2.0, b, false);
}

// A shell body pointing right: pointed nose in the crew colour, brass case, glowing base.
void DrawShellBody(cairo_t* cr, double length, double radius, Rgb tip) {
    cairo_translate(cr, 16, 16);
    Glow(cr, -length * 0.5, 0, radius * 2.2, {1.0, 0.7, 0.3}, 0.8);
    double back = -length * 0.5, nose = length * 0.5;
    cairo_move_to(cr, back, -radius);
    cairo_line_to(cr, nose - radius * 1.8, -radius);
    cairo_curve_to(cr, nose - radius * 0.6, -radius, nose, -radius * 0.3, nose, 0);
    cairo_curve_to(cr, nose, radius * 0.3, nose - radius * 0.6, radius, nose - radius * 1.8, radius);
    cairo_line_to(cr, back, radius);
    cairo_close_path(cr);
    FillLit(cr, {0.80, 0.66, 0.32}, back, -radius, nose, radius, 0.8);
    // Coloured nose cone.
    cairo_save(cr);
    cairo_rectangle(cr, nose - radius * 2.0, -radius - 1, radius * 3, 2 * radius + 2);
    cairo_clip(cr);
    cairo_move_to(cr, nose - radius * 2.0, -radius);
    cairo_line_to(cr, nose - radius * 1.8, -radius);
    cairo_curve_to(cr, nose - radius * 0.6, -radius, nose, -radius * 0.3, nose, 0);
    cairo_curve_to(cr, nose, radius * 0.3, nose - radius * 0.6, radius, nose - radius * 1.8, radius);
    cairo_line_to(cr, nose - radius * 2.0, radius);
    cairo_close_path(cr);
    FillLit(cr, tip, nose - radius * 2, -radius, nose, radius, 0.8);
    cairo_restore(cr);
    // Driving band.
    cairo_rectangle(cr, back + length * 0.25, -radius, 1.2, 2 * radius);
    SetRgb(cr, {0.55, 0.30, 0.15});
    cairo_fill(cr);
}

// The grenade in flight: a pale finned shell that tumbles; pale so that the level tint shows.
void DrawGrenade(cairo_t* cr, int frame) {
    static const double sizes[4] = {0.85, 1.0, 0.92, 0.78};
    double s = sizes[frame];
    cairo_translate(cr, 16, 16);
    // Shadow offset grows while it is high.
    cairo_save(cr);
    cairo_translate(cr, 2 + 2 * s, 2 + 2 * s);
    cairo_scale(cr, s, s);
    cairo_arc(cr, 0, 0, 6.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, frame * M_PI / 4);
    // Fins.
    for (double y : {-1.0, 1.0}) {
        cairo_move_to(cr, -4, 2.5 * y);
        cairo_line_to(cr, -10, 6.5 * y);
        cairo_line_to(cr, -10.5, 2 * y);
        cairo_close_path(cr);
        FillLit(cr, {0.75, 0.75, 0.72}, -11, -7, -4, 7, 0.7);
    }
    cairo_save(cr);
    cairo_scale(cr, 1.25, 1);
    cairo_arc(cr, 0, 0, 6.2, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, {0.92, 0.92, 0.88}, -8, -6, 8, 6, 0.9);
    for (double x : {-3.0, 2.0}) {
        cairo_rectangle(cr, x, -6, 1.4, 12);
        SetRgb(cr, {0.55, 0.55, 0.55}, 0.9);
        cairo_fill(cr);
    }
    // Fuse spark at the tail.
    Glow(cr, -11, 0, 4.5, {1, 0.9, 0.6}, 1.0);
}

// The flail head: a spiked energy orb; each frame turns the spikes a quarter step.
void DrawFlailHead(cairo_t* cr, int frame) {
    const double c = 48;
    Rgb col = kCrewLooks[4].colour;
    Glow(cr, c, c, 42, Lighten(col, 0.2), 0.35);
    const int spikes = 8;
    double turn = frame * (2 * M_PI / spikes) / 4;
    cairo_new_path(cr);
    for (int i = 0; i < spikes * 2; ++i) {
        double a = turn + i * M_PI / spikes, r = (i % 2) ? 14 : 27;
        cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 4, c, c, 27);
    Rgb hot = Lighten(col, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0, hot.r, hot.g, hot.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0.9);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetRgb(cr, Lighten(col, 0.8), 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A ring that rolls the other way, and the white core.
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 4; ++i) {
        double a = -turn * 2 + i * M_PI / 2;
        cairo_arc(cr, c, c, 20, a, a + M_PI / 3);
        SetRgb(cr, Lighten(col, 0.6), 0.9);
        cairo_stroke(cr);
    }
    Glow(cr, c, c, 10, {1, 1, 1}, 1.0);
}

// The spinning disc: frames 0..3 it ignites, 4..7 it spins, 8..11 it bursts apart.
void DrawDisc(cairo_t* cr, int frame) {
    const double c = 32;
    Rgb rim = kCrewLooks[3].colour;
    if (frame >= 8) {
        double k = (frame - 8) / 3.0;
        BlastLook b;
        b.radius = 16 + 12 * k;
        b.heat = 0.9 - 0.6 * k;
        b.hollow = 0.3 + 0.6 * k;
        b.opacity = 1 - 0.65 * k;
        b.seed = 400 + frame;
        PaintBlast(cr, 64, 64, c, c, b, false);
        return;
    }
    double size = frame < 4 ? 0.4 + 0.2 * frame : 1.0;
    double turn = (frame % 4) * (2 * M_PI / 6) / 4;
    Glow(cr, c, c, 30 * size, Lighten(rim, 0.3), 0.7);
    // Six curved flame blades round a hot hub.
    for (int i = 0; i < 6; ++i) {
        double a = turn + i * M_PI / 3;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, a);
        cairo_scale(cr, size, size);
        cairo_move_to(cr, 4, -3);
        cairo_curve_to(cr, 14, -9, 24, -6, 27, 4);
        cairo_curve_to(cr, 20, -1, 12, 1, 5, 4);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(4, 0, 27, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.55, 0.15, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, rim.r, rim.g, rim.b, 0.7);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c, 22 * size, 0, 2 * M_PI);
    SetRgb(cr, {1, 0.7, 0.3}, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Glow(cr, c, c, 10 * size, {1, 1, 0.9}, 1.0);
}

// A flame puff on black (additive): bright and small, then big, red and dim.
void DrawFlamePuff(cairo_t* cr, int w, int frame, int frames, uint32_t seed) {
    double k = frame / double(frames - 1);
    BlastLook b;
    b.radius = w * (0.18 + 0.3 * k);
    b.heat = 1 - 0.75 * k;
    b.roughness = 0.6;
    b.opacity = 1 - 0.55 * k;
    b.seed = seed + frame;
    PaintBlast(cr, w, w, w / 2.0, w / 2.0, b, true);
}

}  // namespace

void AddShotSheets(SheetList& out) {
    // Heavy shell: flashes 0..3, tracers 4..7 (the shell body is the overlay).
    out.push_back({"weapon/mainShot.png", 8, 4, 2, 96, 96, [](cairo_t* cr, int cell) {
                       if (cell < 4) DrawMuzzleFlash(cr, 96, 96, 40, 1.0, cell / 3.0, 3 + cell);
                       else DrawTracer(cr, 96, 96, 40, 3.2, {1.0, 0.6, 0.2}, cell);
                   }});
    out.push_back({"weapon/parti.png", 4, 2, 2, 40, 40, [](cairo_t* cr, int cell) {
                       DrawShellEnd(cr, 40, cell / 3.0, 70 + cell);
                   }});
    out.push_back({"weapon/jitsudan.png", 2, 2, 1, 32, 32, [](cairo_t* cr, int cell) {
                       if (cell == 0) DrawShellBody(cr, 15, 3.2, kCrewLooks[0].colour);
                       else DrawShellBody(cr, 11, 2.4, kCrewLooks[1].colour);
                   }});
    // Spread: short wide flashes, thinner tracers.
    out.push_back({"weapon/mainShot04.png", 8, 4, 2, 48, 96, [](cairo_t* cr, int cell) {
                       if (cell < 4) DrawMuzzleFlash(cr, 48, 96, 20, 0, cell / 3.0, 9 + cell);
                       else DrawTracer(cr, 48, 96, 22, 2.4, {1.0, 0.8, 0.35}, cell + 20);
                   }});
    // Grenade launcher: a smoky launch puff.
    out.push_back({"weapon/napalm.png", 4, 4, 1, 80, 96, [](cairo_t* cr, int cell) {
                       DrawLaunchPuff(cr, 80, 96, cell);
                   }});
    out.push_back({"weapon/napalmdan.png", 4, 2, 2, 32, 32, [](cairo_t* cr, int cell) {
                       DrawGrenade(cr, cell);
                   }});
    out.push_back({"weapon/bomb.bmp", 4, 2, 2, 192, 192, [](cairo_t* cr, int cell) {
                       DrawBlastFrame(cr, 192, cell, 500, 1.0);
                   }});
    out.push_back({"weapon/jt07.bmp", 4, 2, 2, 160, 160, [](cairo_t* cr, int cell) {
                       DrawBlastFrame(cr, 160, cell, 700, 0.95);
                   }});
    out.push_back({"weapon/refrect.PNG", 4, 2, 2, 96, 96, [](cairo_t* cr, int cell) {
                       DrawFlailHead(cr, cell);
                   }});
    out.push_back({"weapon/fire.PNG", 12, 4, 3, 64, 64, [](cairo_t* cr, int cell) {
                       DrawDisc(cr, cell);
                   }});
    out.push_back({"weapon/kaennhousha.bmp", 8, 2, 4, 32, 32, [](cairo_t* cr, int cell) {
                       DrawFlamePuff(cr, 32, cell, 8, 900);
                   }});
}
