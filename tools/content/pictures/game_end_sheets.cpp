// The pictures that close a game: the backdrop and round frame around the crew member's
// face on the game-over and game-clear screens, and the ending's last picture, over
// which the game writes "TO BE CONTINUED" at the bottom right (370, 440).
#include <cmath>

#include "pictures/front_sheets.h"
#include "pictures/paint.h"
#include "pictures/sprite_paint.h"
#include "pictures/ui_sheets.h"

namespace {

constexpr double kPortrait = 160;          // the crew card is 160 x 160
constexpr double kWindowRadius = 68;       // the face shows through this circle
constexpr double kRingWidth = 9;

// Behind the face: a dim blue-grey glow with faint scan lines, darker to the edges.
void DrawBackdrop(cairo_t* cr) {
    PaintPixels(cr, 0, 0, int(kPortrait), int(kPortrait), [](double x, double y) {
        const double dx = x - 80, dy = y - 72;
        const double d = std::sqrt(dx * dx + dy * dy) / 96;
        const double glow = Clamp01(1.0 - d);
        const double scan = (int(y) % 4 == 0) ? 0.9 : 1.0;
        const double n = 0.9 + 0.2 * Fbm(x / 24, y / 24, 41);
        Rgba p;
        p.r = (0.10 + 0.22 * glow) * scan * n;
        p.g = (0.13 + 0.28 * glow) * scan * n;
        p.b = (0.18 + 0.36 * glow) * scan * n;
        p.a = 1;
        return p;
    });
}

// The round frame laid over card and face: black outside the ring (the screens are black
// there), a steel ring with four bolts, and the window left clear.
void DrawCircleFrame(cairo_t* cr) {
    const double c = kPortrait / 2;
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kPortrait, kPortrait);
    cairo_arc_negative(cr, c, c, kWindowRadius + kRingWidth / 2, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetRgb(cr, Rgb{0, 0, 0});
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    // The ring, lit from the top-left.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, kWindowRadius + kRingWidth / 2, 0, 2 * M_PI);
    cairo_arc_negative(cr, c, c, kWindowRadius - kRingWidth / 2, 2 * M_PI, 0);
    cairo_pattern_t* p = cairo_pattern_create_linear(c - 60, c - 60, c + 60, c + 60);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.80, 0.84, 0.86);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.42, 0.47, 0.52);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.18, 0.22);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (double r : {kWindowRadius + kRingWidth / 2, kWindowRadius - kRingWidth / 2}) {
        cairo_new_path(cr);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1.5);
        SetRgb(cr, pal::kInk);
        cairo_stroke(cr);
    }
    // A thin amber sight line inside the ring.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, kWindowRadius - kRingWidth / 2 - 2, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1);
    SetRgb(cr, pal::kAmber, 0.45);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        const double a = M_PI / 4 + k * M_PI / 2;
        Rivet(cr, c + kWindowRadius * std::cos(a), c + kWindowRadius * std::sin(a), 2.6,
              pal::kSteelLight);
    }
}

// ---- the ending picture: dawn over the hills, the crew's tank on the near ridge
// looking toward the fortress on the far mountains.

Rgb SkyAt(double y) {
    // Night blue at the top to a warm band at the horizon (y 300).
    const double t = Clamp01(y / 300);
    if (t < 0.55) return Mix(Rgb8(22, 28, 62), Rgb8(98, 72, 110), t / 0.55);
    return Mix(Rgb8(98, 72, 110), Rgb8(250, 168, 92), (t - 0.55) / 0.45);
}

void DrawSkyAndHills(cairo_t* cr) {
    const double sunX = 470, sunY = 262;
    PaintPixels(cr, 0, 0, 640, 480, [=](double x, double y) {
        Rgb c = SkyAt(y);
        // The sun just over the mountains and its glow.
        const double ds = std::hypot(x - sunX, (y - sunY) * 1.3);
        c = Mix(c, Rgb8(255, 226, 160), 0.75 * Clamp01(1 - ds / 170) * Clamp01(1 - ds / 170));
        if (ds < 26) c = Mix(c, Rgb8(255, 248, 220), SmoothStep(26, 22, ds));
        // Long clouds, lit from below.
        const double cloud = SmoothStep(0.55, 0.75, Fbm(x / 150, y / 26, 7));
        if (y < 250) c = Mix(c, Mix(Rgb8(70, 50, 86), Rgb8(255, 150, 110), Clamp01(y / 250)), 0.7 * cloud);
        // Far mountains in haze, nearer hills darker.
        const double far = RidgeLine(x, 312, 90, 120, 11);
        const double mid = RidgeLine(x, 360, 60, 90, 23);
        if (y > far) c = Mix(Rgb8(122, 92, 124), Rgb8(88, 70, 104), Clamp01((y - far) / 60));
        if (y > mid) c = Mix(Rgb8(58, 48, 70), Rgb8(40, 34, 52), Clamp01((y - mid) / 80));
        return Rgba{c.r, c.g, c.b, 1};
    });
}

// A fortress on the far mountains, where the story goes next.
void DrawFortress(cairo_t* cr) {
    const double x = 560, base = RidgeLine(560, 312, 90, 120, 11) + 4;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 34, base);
    cairo_line_to(cr, x - 30, base - 20);
    cairo_line_to(cr, x - 22, base - 20);
    cairo_line_to(cr, x - 22, base - 38);
    cairo_line_to(cr, x - 14, base - 38);
    cairo_line_to(cr, x - 14, base - 26);
    cairo_line_to(cr, x + 6, base - 26);
    cairo_line_to(cr, x + 6, base - 52);
    cairo_line_to(cr, x + 16, base - 58);
    cairo_line_to(cr, x + 26, base - 52);
    cairo_line_to(cr, x + 26, base - 22);
    cairo_line_to(cr, x + 36, base - 18);
    cairo_line_to(cr, x + 40, base);
    cairo_close_path(cr);
    SetRgb(cr, Rgb8(84, 64, 96));
    cairo_fill(cr);
    // One lit window.
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 13, base - 46, 4, 5);
    SetRgb(cr, Rgb8(255, 210, 120), 0.9);
    cairo_fill(cr);
}

// The near ridge with grass, dark against the dawn.
void DrawForeground(cairo_t* cr) {
    PaintPixels(cr, 0, 330, 640, 150, [](double x, double y) {
        const double top = 392 - 46 * std::exp(-std::pow((x - 230) / 190, 2)) +
                           14 * (Fbm(x / 40, 3.0, 5, 3) - 0.5);
        if (y < top) return Rgba{};
        const double shade = 0.7 + 0.3 * Fbm(x / 18, y / 18, 9);
        const Rgb c = Mix(Rgb8(34, 30, 36), Rgb8(18, 16, 22), Clamp01((y - top) / 90));
        return Rgba{c.r * shade, c.g * shade, c.b * shade, 1};
    });
    // Blades of grass along the crest.
    Lcg rng(77);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 160; ++i) {
        const double x = rng.Range(0, 640);
        const double top = 392 - 46 * std::exp(-std::pow((x - 230) / 190, 2));
        cairo_move_to(cr, x, top + 6);
        cairo_line_to(cr, x + rng.Range(-4, 4), top - rng.Range(3, 10));
    }
    SetRgb(cr, Rgb8(30, 26, 32));
    cairo_stroke(cr);
}

// The tank from the side, facing right toward the fortress, with the lead in the hatch.
void DrawTankSilhouette(cairo_t* cr) {
    const Rgb body = Rgb8(24, 22, 28);
    const Rgb rim = Rgb8(255, 170, 100);
    cairo_save(cr);
    cairo_translate(cr, 236, 346);
    cairo_rotate(cr, -0.04);
    // Treads and hull.
    cairo_new_path(cr);
    RoundedRect(cr, -78, 8, 156, 26, 13);
    cairo_move_to(cr, -84, 8);
    cairo_line_to(cr, -70, -8);
    cairo_line_to(cr, 74, -8);
    cairo_line_to(cr, 90, 8);
    cairo_close_path(cr);
    // Turret and gun, raised a little.
    RoundedRect(cr, -34, -28, 66, 22, 8);
    cairo_move_to(cr, 28, -22);
    cairo_line_to(cr, 128, -34);
    cairo_line_to(cr, 129, -29);
    cairo_line_to(cr, 30, -15);
    cairo_close_path(cr);
    // The lead, standing in the hatch.
    cairo_new_sub_path(cr);
    cairo_arc(cr, -10, -46, 6.5, 0, 2 * M_PI);
    cairo_move_to(cr, -18, -28);
    cairo_line_to(cr, -17, -39);
    cairo_line_to(cr, -3, -39);
    cairo_line_to(cr, -2, -28);
    cairo_close_path(cr);
    SetRgb(cr, body);
    cairo_fill_preserve(cr);
    // Dawn light on the edges that face the sun.
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, rim, 0.55);
    cairo_stroke(cr);
    // Road wheels.
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, -58 + 23 * i, 22, 7, 0, 2 * M_PI);
    }
    SetRgb(cr, Rgb8(52, 46, 54));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Her scarf, blowing back in the wind, in the lead's colour.
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -39);
    cairo_curve_to(cr, -26, -40, -34, -35, -44, -38);
    cairo_curve_to(cr, -36, -33, -26, -34, -12, -36);
    cairo_close_path(cr);
    SetRgb(cr, kCrewLooks[0].colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawEndingPicture(cairo_t* cr) {
    DrawSkyAndHills(cr);
    DrawFortress(cr);
    DrawForeground(cr);
    DrawTankSilhouette(cr);
    // A darker band at the bottom for the closing words.
    FillGradient(cr, 0, 420, 640, 60, 0, 420, 0, 480, {{0, Rgb{0, 0, 0}, 0}, {1, Rgb{0, 0, 0}, 0.55}});
}

}  // namespace

void AddGameEndSheets(SheetList& out) {
    out.push_back(MakeSheet("gameoverback.bmp", 1, 1, 1, int(kPortrait), int(kPortrait),
                            [](cairo_t* cr, int) { DrawBackdrop(cr); }));
    out.push_back(MakeSheet("gameover_circle.png", 1, 1, 1, int(kPortrait), int(kPortrait),
                            [](cairo_t* cr, int) { DrawCircleFrame(cr); }));
    out.push_back(MakeSheet("ss.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawEndingPicture(cr); }));
}
