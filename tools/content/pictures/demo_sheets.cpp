// The studio logo and the opening demo's pictures: the frame mask with its picture
// window at (366, 96) - (592, 384), the black bands over the story, the valley burning,
// the foundries of the north, the ridge at dawn, the convoy scene (ground, hills, smoke,
// four sizes of tank seen from behind with their shadows), the lead and the game logo.
#include <cmath>

#include "pictures/front_sheets.h"
#include "pictures/paint.h"
#include "pictures/portrait.h"
#include "pictures/sprite_paint.h"

namespace {

constexpr int kWinX = 366, kWinY = 96, kWinW = 226, kWinH = 288;
constexpr int kWorldW = 568;  // the wide pictures scroll across the window

// The studio's mark on black: a track wheel and the name.
void DrawStudioLogo(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 400, 200);
    SetRgb(cr, Rgb{0, 0, 0});
    cairo_fill(cr);
    const double cx = 200, cy = 74;
    Glow(cr, cx, cy, 70, pal::kAmber, 0.18);
    // A road wheel with six spokes inside a track link ring.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + 46 * std::cos(a), cy + 46 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -5, -9, 10, 18);
        cairo_restore(cr);
        SetRgb(cr, pal::kSteel);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        SetRgb(cr, pal::kInk);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 36, 0, 2 * M_PI);
    FillLit(cr, pal::kSteelLight, cx - 36, cy - 36, cx + 36, cy + 36, 2);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 + M_PI / 6;
        cairo_new_path(cr);
        cairo_arc(cr, cx + 21 * std::cos(a), cy + 21 * std::sin(a), 6.5, 0, 2 * M_PI);
        SetRgb(cr, Rgb{0, 0, 0});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    FillLit(cr, pal::kAmber, cx - 9, cy - 9, cx + 9, cy + 9, 1.5);
    SelectFont(cr, 28, true);
    OutlineText(cr, "QUARRY DEPOT", cx, 160, pal::kWhite, Rgb{0, 0, 0}, 0, true);
    SelectFont(cr, 13, false);
    OutlineText(cr, "G  A  M  E  S", cx, 184, pal::kAmber, Rgb{0, 0, 0}, 0, true);
}

// Black around the picture window, with a steel frame round it.
void DrawBlind(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 640, 480);
    SetRgb(cr, Rgb{0, 0, 0});
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, kWinX - 6, kWinY - 6, kWinW + 12, kWinH + 12);
    cairo_rectangle(cr, kWinX + kWinW, kWinY, -kWinW, kWinH);
    FillLit(cr, pal::kSteel, kWinX - 6, kWinY - 6, kWinX + kWinW + 6, kWinY + kWinH + 6, 1);
    for (double x : {kWinX - 3.0, kWinX + kWinW + 3.0})
        for (double y : {kWinY - 3.0, kWinY + kWinH + 3.0}) Rivet(cr, x, y, 2, pal::kSteelLight);
    // The window itself stays clear.
    cairo_new_path(cr);
    cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Black bands over the story column: solid in the middle rows, fading out to both ends,
// laid at the top and the bottom of the screen.
void DrawBands(cairo_t* cr) {
    PaintPixels(cr, 0, 0, 360, 384, [](double x, double y) {
        const double d = std::fabs(y - 192);
        double a = d <= 40 ? 1.0 : Clamp01(1.0 - (d - 40) / 100);
        a *= Clamp01((358 - x) / 12);  // a soft right edge
        return Rgba{0, 0, 0, a};
    });
}

// Dirt with two track ruts running away from the viewer and tufts of grass.
void DrawGround(cairo_t* cr) {
    PaintPixels(cr, 0, 0, 256, 64, [](double x, double y) {
        const double n = Fbm(x / 10, y / 6, 301);
        Rgb c = Mix(Rgb8(92, 74, 54), Rgb8(132, 108, 78), n);
        for (double rut : {0.3, 0.7}) {
            const double d = std::fabs(x / 256 - rut) * 256;
            if (d < 14) c = Darken(c, 0.35 * (1 - d / 14));
        }
        // Tread marks across the ruts.
        if (int(y) % 8 < 2 && (std::fabs(x / 256 - 0.3) < 0.05 || std::fabs(x / 256 - 0.7) < 0.05))
            c = Darken(c, 0.2);
        if (Fbm(x / 5, y / 5, 303) > 0.68) c = Mix(c, Rgb8(86, 96, 52), 0.7);
        return Rgba{c.r, c.g, c.b, 1};
    });
}

// Sky and far hills in the window's upper part; the ground below the horizon shows
// through.
void DrawHills(cairo_t* cr) {
    PaintPixels(cr, 0, 0, kWinW, kWinH, [](double x, double y) {
        constexpr double horizon = 162;
        if (y >= horizon) return Rgba{};
        const double t = y / horizon;
        Rgb c = Mix(Rgb8(60, 70, 96), Rgb8(226, 170, 120), t * t);
        const double cloud = SmoothStep(0.55, 0.8, Fbm(x / 60, y / 16, 311));
        c = Mix(c, Rgb8(120, 100, 110), 0.5 * cloud);
        const double far = RidgeLine(x, 140, 56, 60, 313);
        const double near = RidgeLine(x, 162, 26, 40, 317);
        if (y > far) c = Mix(Rgb8(96, 88, 100), Rgb8(76, 72, 84), Clamp01((y - far) / 30));
        if (y > near) c = Mix(Rgb8(70, 66, 58), Rgb8(84, 72, 56), Clamp01((y - near) / 20));
        return Rgba{c.r, c.g, c.b, 1};
    });
}

// Dust thrown up behind the convoy, thickest just over the tanks.
void DrawSmoke(cairo_t* cr) {
    PaintPixels(cr, 0, 0, kWinW, 256, [](double x, double y) {
        const double band = std::exp(-std::pow((y - 130) / 40, 2));
        const double n = Fbm(x / 36, y / 22, 321);
        const double a = Clamp01(band * SmoothStep(0.35, 0.75, n)) * 0.7;
        const Rgb c = Mix(Rgb8(170, 150, 120), Rgb8(220, 200, 170), n);
        return Rgba{c.r, c.g, c.b, a};
    });
}

// The valley burning at dusk: the town, its church tower and the machines coming over
// the hills.
void DrawWorld1(cairo_t* cr) {
    DrawDuskSky(cr, kWorldW, kWinH, 190, 331);
    Lcg rng(333);
    // The town along the valley floor.
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, kWorldW), w = rng.Range(10, 26), h = rng.Range(10, 34);
        const double base = 250 + rng.Range(-4, 6);
        cairo_new_path(cr);
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x, base - h);
        cairo_line_to(cr, x + w / 2, base - h - w * 0.45);
        cairo_line_to(cr, x + w, base - h);
        cairo_line_to(cr, x + w, base);
        cairo_close_path(cr);
        SetRgb(cr, Rgb8(24, 18, 24));
        cairo_fill(cr);
        if (rng.Unit() < 0.4) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x + w * 0.3, base - h * 0.6, 3, 4);
            SetRgb(cr, Rgb8(255, 190, 90), 0.9);
            cairo_fill(cr);
        }
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, 300, 170, 14, 80);
    cairo_move_to(cr, 298, 170);
    cairo_line_to(cr, 307, 148);
    cairo_line_to(cr, 316, 170);
    SetRgb(cr, Rgb8(24, 18, 24));
    cairo_fill(cr);
    // Fires and smoke.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Range(20, kWorldW - 20), y = 246 + rng.Range(-6, 6);
        for (int k = 0; k < 8; ++k)
            Glow(cr, x + k * 6, y - 20 - k * 18, 16 + 5 * k, Rgb8(36, 30, 36), 0.4);
        Glow(cr, x, y, 30, Rgb8(255, 110, 40), 0.6);
        Glow(cr, x, y, 8, Rgb8(255, 230, 150), 0.95);
    }
    // The machines' tanks on the ridge, black, their sensor eyes red.
    for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 90 + rng.Range(-10, 10);
        const double y = RidgeLine(x, 196, 70, 110, 332) + 6;
        cairo_new_path(cr);
        cairo_rectangle(cr, x - 12, y - 6, 24, 7);
        cairo_rectangle(cr, x - 6, y - 11, 11, 6);
        cairo_rectangle(cr, x + 4, y - 9, 12, 2);
        SetRgb(cr, Rgb8(10, 8, 12));
        cairo_fill(cr);
        Glow(cr, x - 2, y - 8, 4, pal::kSignalRed, 0.9);
    }
    // The near slope in the dark.
    PaintPixels(cr, 0, 250, kWorldW, kWinH - 250, [](double, double y) {
        return Rgba{0.05, 0.04, 0.05, Clamp01((y - 250) / 16)};
    });
}

// The foundries of the north at night: halls, chimneys and furnace glow.
void DrawWorld2(cairo_t* cr) {
    PaintPixels(cr, 0, 0, kWorldW, kWinH, [](double x, double y) {
        const double t = Clamp01(y / 220);
        Rgb c = Mix(Rgb8(8, 10, 20), Rgb8(70, 26, 22), t * t);
        const double smoke = SmoothStep(0.45, 0.8, Fbm(x / 90, y / 40, 341));
        c = Mix(c, Rgb8(50, 30, 30), 0.6 * smoke * t);
        return Rgba{c.r, c.g, c.b, 1};
    });
    Lcg rng(343);
    for (int i = 0; i < 14; ++i) {
        const double x = i * 42 + rng.Range(-8, 8), w = rng.Range(30, 56), h = rng.Range(30, 80);
        cairo_new_path(cr);
        cairo_rectangle(cr, x, 240 - h, w, h + 48);
        SetRgb(cr, Rgb8(16, 14, 18));
        cairo_fill(cr);
        // Saw-tooth roofs.
        for (double rx = x; rx < x + w - 8; rx += 10) {
            cairo_new_path(cr);
            cairo_move_to(cr, rx, 240 - h);
            cairo_line_to(cr, rx + 10, 240 - h - 7);
            cairo_line_to(cr, rx + 10, 240 - h);
            SetRgb(cr, Rgb8(16, 14, 18));
            cairo_fill(cr);
        }
        // Lit window strips.
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(cr);
            cairo_rectangle(cr, x + 4, 240 - h + 10 + k * 12, w - 8, 3);
            SetRgb(cr, Rgb8(255, 140, 60), 0.55);
            cairo_fill(cr);
        }
        if (rng.Unit() < 0.6) {
            const double cx = x + w * 0.7;
            cairo_new_path(cr);
            cairo_rectangle(cr, cx, 240 - h - 60, 8, 60);
            SetRgb(cr, Rgb8(16, 14, 18));
            cairo_fill(cr);
            Glow(cr, cx + 4, 240 - h - 62, 10, pal::kSignalRed, 0.9);
            for (int k = 0; k < 6; ++k)
                Glow(cr, cx + 4 + k * 9, 240 - h - 76 - k * 16, 10 + k * 4, Rgb8(44, 34, 38), 0.5);
        }
    }
    Glow(cr, 280, 250, 160, Rgb8(255, 90, 30), 0.35);
}

// The ridge at dawn with TARKOVEN on it, the lead in the hatch.
void DrawRidge(cairo_t* cr) {
    PaintPixels(cr, 0, 0, kWinW, kWinH, [](double x, double y) {
        const double t = Clamp01(y / 200);
        Rgb c = Mix(Rgb8(40, 48, 90), Rgb8(250, 180, 110), t);
        const double ds = std::hypot(x - 150, (y - 170) * 1.2);
        c = Mix(c, Rgb8(255, 236, 190), 0.8 * Clamp01(1 - ds / 90) * Clamp01(1 - ds / 90));
        const double hill = 210 - 30 * std::exp(-std::pow((x - 90) / 80, 2)) - 8 * Fbm(x / 20, 1, 351);
        if (y > hill) c = Mix(Rgb8(30, 24, 30), Rgb8(14, 12, 16), Clamp01((y - hill) / 60));
        return Rgba{c.r, c.g, c.b, 1};
    });
    cairo_save(cr);
    cairo_translate(cr, 90, 176);
    const Rgb body = Rgb8(22, 20, 26);
    cairo_new_path(cr);
    RoundedRect(cr, -52, 4, 104, 18, 9);
    cairo_move_to(cr, -56, 4);
    cairo_line_to(cr, -46, -8);
    cairo_line_to(cr, 48, -8);
    cairo_line_to(cr, 60, 4);
    cairo_close_path(cr);
    RoundedRect(cr, -24, -24, 46, 18, 6);
    cairo_move_to(cr, 18, -19);
    cairo_line_to(cr, 92, -30);
    cairo_line_to(cr, 93, -26);
    cairo_line_to(cr, 20, -12);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -6, -38, 5, 0, 2 * M_PI);
    cairo_rectangle(cr, -12, -33, 12, 10);
    SetRgb(cr, body);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, Rgb8(255, 180, 110), 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The lead, head and shoulders, under a cold light.
void DrawLead(cairo_t* cr) {
    PaintPixels(cr, 0, 0, kWinW, kWinH, [](double x, double y) {
        const double d = std::hypot(x - 113, y - 120) / 200;
        const Rgb c = Mix(Rgb8(60, 80, 110), Rgb8(14, 18, 30), Clamp01(d));
        return Rgba{c.r, c.g, c.b, 1};
    });
    cairo_save(cr);
    cairo_translate(cr, 113, 112);
    cairo_scale(cr, 1.35, 1.35);
    DrawBust(cr, 0, kExprDetermined, 140);
    cairo_restore(cr);
}

// A tank of the convoy from behind: tracks either side with links running, the rear
// plate with exhausts, the turret and its gun pointing away. Unit: a 64-pixel cell.
void DrawConvoyTank(cairo_t* cr, double size, int frame) {
    cairo_save(cr);
    cairo_scale(cr, size / 64, size / 64);
    const Rgb hull = Rgb8(86, 96, 66), track = Rgb8(34, 34, 34);
    // Tracks, their links moving down as the tank rolls away.
    for (double x : {6.0, 48.0}) {
        cairo_new_path(cr);
        RoundedRect(cr, x, 24, 10, 36, 3);
        SetRgb(cr, track);
        cairo_fill(cr);
        for (int k = -1; k < 9; ++k) {
            const double y = 24 + k * 4.5 + frame * 1.125;
            if (y < 24 || y > 58) continue;
            cairo_new_path(cr);
            cairo_rectangle(cr, x + 1, y, 8, 1.6);
            SetRgb(cr, Rgb8(92, 90, 84));
            cairo_fill(cr);
        }
    }
    // Hull and rear plate.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 30);
    cairo_line_to(cr, 52, 30);
    cairo_line_to(cr, 54, 54);
    cairo_line_to(cr, 10, 54);
    cairo_close_path(cr);
    FillLit(cr, hull, 10, 30, 54, 54, 1.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 16, 42, 32, 10);
    FillLit(cr, Darken(hull, 0.25), 16, 42, 48, 52, 1);
    for (double x : {20.0, 40.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x + 2, 47, 2.6, 0, 2 * M_PI);
        SetRgb(cr, Rgb8(20, 20, 20));
        cairo_fill(cr);
    }
    // The gun, pointing away over the turret, and the turret.
    cairo_new_path(cr);
    cairo_rectangle(cr, 30, 4, 4, 20);
    FillLit(cr, Darken(hull, 0.3), 30, 4, 34, 24, 1);
    cairo_new_path(cr);
    RoundedRect(cr, 20, 18, 24, 16, 5);
    FillLit(cr, Lighten(hull, 0.1), 20, 18, 44, 34, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, 26, 22, 2.5, 0, 2 * M_PI);
    SetRgb(cr, Darken(hull, 0.5));
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawConvoyShadow(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_translate(cr, size / 2, size * 0.88);
    cairo_scale(cr, size * 0.46, size * 0.1);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, Rgb8(16, 14, 12));
    cairo_fill(cr);
}

}  // namespace

void AddDemoSheets(SheetList& out) {
    out.push_back(MakeSheet("demo/logo.bmp", 1, 1, 1, 400, 200, [](cairo_t* cr, int) { DrawStudioLogo(cr); }));
    out.push_back(MakeSheet("demo/blind.bmp", 1, 1, 1, 640, 480, [](cairo_t* cr, int) { DrawBlind(cr); }));
    out.push_back(MakeSheet("demo/alphablack.png", 1, 1, 1, 360, 384, [](cairo_t* cr, int) { DrawBands(cr); }));
    out.push_back(MakeSheet("demo/demo_ground.bmp", 1, 1, 1, 256, 64, [](cairo_t* cr, int) { DrawGround(cr); }));
    out.push_back(MakeSheet("demo/yama.bmp", 1, 1, 1, kWinW, kWinH, [](cairo_t* cr, int) { DrawHills(cr); }));
    out.push_back(MakeSheet("demo/kemuri.png", 1, 1, 1, kWinW, 256, [](cairo_t* cr, int) { DrawSmoke(cr); }));
    out.push_back(MakeSheet("demo/OP_world1.bmp", 1, 1, 1, kWorldW, kWinH, [](cairo_t* cr, int) { DrawWorld1(cr); }));
    out.push_back(MakeSheet("demo/OP_world2.bmp", 1, 1, 1, kWorldW, kWinH, [](cairo_t* cr, int) { DrawWorld2(cr); }));
    out.push_back(MakeSheet("demo/rtou.bmp", 1, 1, 1, kWinW, kWinH, [](cairo_t* cr, int) { DrawRidge(cr); }));
    out.push_back(MakeSheet("demo/OP_lucy.png", 1, 1, 1, kWinW, kWinH, [](cairo_t* cr, int) { DrawLead(cr); }));
    out.push_back(MakeSheet("demo/OP_tarkoven.png", 1, 1, 1, 360, 200, [](cairo_t* cr, int) {
        cairo_translate(cr, 0, 40);
        DrawGameLogo(cr, 360, 110, false);
    }));
    static const char* const kTanks[4] = {"demo/tank.bmp", "demo/tank2.bmp", "demo/tank3.bmp", "demo/tank4.bmp"};
    static const int kSizes[4] = {64, 48, 32, 16};
    for (int i = 0; i < 4; ++i) {
        const int size = kSizes[i];
        out.push_back(MakeSheet(kTanks[i], 4, 4, 1, size, size,
                                [size](cairo_t* cr, int cell) { DrawConvoyTank(cr, size, cell); }));
        out.push_back(MakeSheet("demo/shadow" + std::to_string(i + 1) + ".bmp", 1, 1, 1, size, size,
                                [size](cairo_t* cr, int) { DrawConvoyShadow(cr, size); }));
    }
}
