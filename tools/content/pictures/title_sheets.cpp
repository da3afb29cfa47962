// The title's pictures: the background of a burning valley at dusk, the logo and its
// white flash copy, the small logo at the foot of the screen, the option arrows and the
// crew standing together on the right.
#include <cmath>

#include "pictures/front_sheets.h"
#include "pictures/paint.h"
#include "pictures/portrait.h"
#include "pictures/sprite_paint.h"
#include "pictures/story_sheets.h"

namespace {

// The letters of the name as one path, fitted into the box with a little slant.
void NamePath(cairo_t* cr, double w, double h) {
    const char* name = "TARKOVEN";
    SelectFont(cr, 100, true);
    cairo_text_extents_t e;
    cairo_text_extents(cr, name, &e);
    // The slant leans the tops of the letters right by `lean`: the width left for the
    // letters is what the box keeps after the margins, the lean and the outline.
    const double lean = 0.18 * h * 0.74;
    const double sx = (w - 24 - lean) / e.width, sy = (h * 0.74) / e.height;
    cairo_save(cr);
    cairo_translate(cr, 8, h * 0.06);
    cairo_matrix_t slant = {1, 0, -0.18, 1, lean, 0};
    cairo_transform(cr, &slant);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, -e.x_bearing, -e.y_bearing);
    cairo_text_path(cr, name);
    cairo_restore(cr);
}

// The gun barrel under the letters, with its muzzle brake on the right.
void BarrelPath(cairo_t* cr, double w, double h) {
    // High enough that its drop shadow stays inside the picture.
    const double y = h * 0.84, t = h * 0.065;
    cairo_rectangle(cr, w * 0.04, y - t / 2, w * 0.84, t);
    cairo_rectangle(cr, w * 0.86, y - t, w * 0.1, 2 * t);
}

}  // namespace

void DrawGameLogo(cairo_t* cr, double w, double h, bool white) {
    if (white) {
        cairo_new_path(cr);
        NamePath(cr, w, h);
        BarrelPath(cr, w, h);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 7);
        SetRgb(cr, pal::kWhite);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        return;
    }
    // Drop shadow.
    cairo_save(cr);
    cairo_translate(cr, 4, 5);
    cairo_new_path(cr);
    NamePath(cr, w, h);
    BarrelPath(cr, w, h);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 7);
    SetRgb(cr, Rgb{0, 0, 0}, 0.55);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);

    // Barrel: dark gunmetal, lit along its top.
    cairo_new_path(cr);
    BarrelPath(cr, w, h);
    cairo_pattern_t* b = cairo_pattern_create_linear(0, h * 0.77, 0, h * 0.91);
    cairo_pattern_add_color_stop_rgb(b, 0, 0.75, 0.78, 0.80);
    cairo_pattern_add_color_stop_rgb(b, 0.4, 0.33, 0.36, 0.40);
    cairo_pattern_add_color_stop_rgb(b, 1, 0.10, 0.11, 0.13);
    cairo_set_source(cr, b);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(b);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);

    // Letters: a thick ink outline, an amber rim, then steel with a bright upper half.
    cairo_new_path(cr);
    NamePath(cr, w, h);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    SetRgb(cr, pal::kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    SetRgb(cr, pal::kAmber);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.96, 0.97, 0.98);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 0.70, 0.74, 0.78);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.34, 0.38, 0.44);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.52, 0.56, 0.60);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    // Scratches and grime clipped to the letters.
    cairo_save(cr);
    cairo_clip(cr);
    Weather(cr, 0, 0, int(w), int(h), 0.5, 515);
    Lcg rng(91);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h * 0.8);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.Range(-8, 8), y + rng.Range(2, 7));
    }
    SetRgb(cr, pal::kWhite, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void FillGradient(cairo_t* cr, double x, double y, double w, double h, double x0, double y0,
                  double x1, double y1, std::initializer_list<GradientStop> stops) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const GradientStop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

double RidgeLine(double x, double base, double height, double scale, uint32_t seed) {
    return base - height * Fbm(x / scale, 0.5, seed, 5);
}

void DrawDuskSky(cairo_t* cr, int w, int h, double horizon, uint32_t seed) {
    PaintPixels(cr, 0, 0, w, h, [=](double x, double y) {
        const double t = Clamp01(y / horizon);
        Rgb c = t < 0.6 ? Mix(Rgb8(14, 16, 34), Rgb8(72, 40, 62), t / 0.6)
                        : Mix(Rgb8(72, 40, 62), Rgb8(214, 96, 48), (t - 0.6) / 0.4);
        const double cloud = SmoothStep(0.5, 0.78, Fbm(x / 140, y / 30, seed));
        c = Mix(c, Mix(Rgb8(40, 26, 40), Rgb8(160, 70, 50), t), 0.6 * cloud);
        const double far = RidgeLine(x, horizon + 6, 70, 110, seed + 1);
        const double near = RidgeLine(x, horizon + 40, 46, 70, seed + 2);
        if (y > far) c = Mix(Rgb8(76, 40, 52), Rgb8(46, 28, 40), Clamp01((y - far) / 50));
        if (y > near) c = Mix(Rgb8(30, 20, 28), Rgb8(14, 12, 16), Clamp01((y - near) / 90));
        return Rgba{c.r, c.g, c.b, 1};
    });
}

namespace {

// The valley burning at dusk: fires and smoke on the hills, searchlights, and a darker
// left side where the menu is written.
void DrawTitleBack(cairo_t* cr) {
    DrawDuskSky(cr, 640, 480, 300, 61);
    // Fires along the near hills and the smoke they send up.
    Lcg rng(17);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Range(40, 620);
        const double y = RidgeLine(x, 346, 46, 70, 63) + rng.Range(4, 30);
        for (int k = 0; k < 9; ++k)
            Glow(cr, x + rng.Range(-30, 30) * (k / 9.0), y - k * 22 - rng.Range(0, 12),
                 24 + k * 6, Rgb8(40, 34, 40), 0.35);
        Glow(cr, x, y, 40, Rgb8(255, 120, 40), 0.55);
        Glow(cr, x, y, 12, Rgb8(255, 220, 140), 0.9);
    }
    // Two searchlights sweeping the sky.
    for (int i = 0; i < 2; ++i) {
        const double x = 360 + 200 * i, y = 330;
        const double a = -M_PI / 2 + (i == 0 ? -0.45 : 0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 520 * std::cos(a - 0.05), y + 520 * std::sin(a - 0.05));
        cairo_line_to(cr, x + 520 * std::cos(a + 0.05), y + 520 * std::sin(a + 0.05));
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + 400 * std::cos(a), y + 400 * std::sin(a));
        cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.95, 1.0, 0.28);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.95, 1.0, 0.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Embers drifting up.
    for (int i = 0; i < 120; ++i) {
        const double x = rng.Range(0, 640), y = rng.Range(120, 470);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rng.Range(0.6, 1.6), 0, 2 * M_PI);
        SetRgb(cr, Rgb8(255, 170 + int(rng.Range(0, 60)), 80), rng.Range(0.4, 0.9));
        cairo_fill(cr);
    }
    // The menu side in shadow, and a dark floor.
    const Rgb black{0, 0, 0}, amber{1.0, 0.75, 0.16};
    FillGradient(cr, 0, 0, 640, 480, 0, 0, 420, 0, {{0, black, 0.72}, {0.6, black, 0.45}, {1, black, 0.0}});
    FillGradient(cr, 0, 380, 640, 100, 0, 380, 0, 480, {{0, black, 0}, {1, black, 0.85}});
    // A thin amber rule over the menu: between a page's title (y 136) and its first entry
    // (y 190), and between the rows of KEY CONFIG (20 high, 36 apart from y 120).
    FillGradient(cr, 40, 182, 230, 2, 40, 0, 270, 0, {{0, amber, 0.9}, {1, amber, 0.0}});
}

// The small logo at the foot of the title: the name between two rules and a line under.
void DrawSmallLogo(cairo_t* cr) {
    const double w = 346;
    SelectFont(cr, 15, true);
    const std::string text = "TARKOVEN  -  ARMOURED ASSAULT";
    OutlineText(cr, text, w / 2, 20, pal::kSand, pal::kInk, 2.5, true);
    const double tw = TextWidth(cr, text);
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = w / 2 + side * (tw / 2 + 8), x1 = side < 0 ? 6 : w - 6;
        cairo_new_path(cr);
        cairo_rectangle(cr, std::min(x0, x1), 14, std::fabs(x1 - x0), 2);
        SetRgb(cr, pal::kAmber, 0.8);
        cairo_fill(cr);
    }
}

// An option arrow: a chevron plate, dim (cell 0) or lit (cell 1); `right` points right.
void DrawArrow(cairo_t* cr, int cell, bool right) {
    cairo_save(cr);
    if (right) {
        cairo_translate(cr, 32, 0);
        cairo_scale(cr, -1, 1);
    }
    const bool lit = cell == 1;
    // The chevron keeps to the outer half of its cell: the value it steps is drawn close
    // to the cell's inner side.
    if (lit) Glow(cr, 9, 16, 10, pal::kAmber, 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 16);
    cairo_line_to(cr, 12, 6);
    cairo_line_to(cr, 15, 9);
    cairo_line_to(cr, 8, 16);
    cairo_line_to(cr, 15, 23);
    cairo_line_to(cr, 12, 26);
    cairo_close_path(cr);
    const Rgb base = lit ? pal::kAmber : pal::kSteelLight;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 5, 0, 27);
    cairo_pattern_add_color_stop_rgb(p, 0, Lighten(base, 0.5).r, Lighten(base, 0.5).g, Lighten(base, 0.5).b);
    cairo_pattern_add_color_stop_rgb(p, 1, Darken(base, 0.35).r, Darken(base, 0.35).g, Darken(base, 0.35).b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.6);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Who stands where in the group: the veteran and the radio operator at the back, the
// mechanic and the youngest in front of them, the lead in the middle at the front.
struct GroupPlace {
    int who;
    double x, y, scale;
};
constexpr GroupPlace kGroup[5] = {
    {3, 214, 82, 0.74},   // VERA
    {2, 300, 100, 0.72},  // NELL
    {1, 92, 172, 0.82},   // TOBI
    {4, 266, 198, 0.86},  // PIP
    {0, 172, 150, 0.9},   // MIRA
};

}  // namespace

void DrawCrewGroupMember(cairo_t* cr, int k) {
    const GroupPlace& p = kGroup[k];
    const HeadPlace head = BodyHead(p.who);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    // The body draws its head at the conversation size; the group has its own.
    cairo_scale(cr, p.scale / head.scale, p.scale / head.scale);
    cairo_translate(cr, -head.x, -head.y);
    DrawConversationBody(cr, p.who + 1);
    cairo_restore(cr);
}

void AddTitleSheets(SheetList& out) {
    out.push_back(MakeSheet("titleback.bmp", 1, 1, 1, 640, 480, [](cairo_t* cr, int) { DrawTitleBack(cr); }));
    out.push_back(MakeSheet("titlelogo.png", 1, 1, 1, 400, 112,
                            [](cairo_t* cr, int) { DrawGameLogo(cr, 400, 112, false); }));
    out.push_back(MakeSheet("titlelogoWhite.png", 1, 1, 1, 400, 112,
                            [](cairo_t* cr, int) { DrawGameLogo(cr, 400, 112, true); }));
    out.push_back(MakeSheet("logo_small.png", 1, 1, 1, 346, 30, [](cairo_t* cr, int) { DrawSmallLogo(cr); }));
    out.push_back(MakeSheet("select.png", 2, 2, 1, 32, 32, [](cairo_t* cr, int c) { DrawArrow(cr, c, false); }));
    out.push_back(MakeSheet("selectR.png", 2, 2, 1, 32, 32, [](cairo_t* cr, int c) { DrawArrow(cr, c, true); }));
    for (int k = 0; k < 5; ++k)
        out.push_back(MakeSheet("demo/OP_chara" + std::to_string(k + 1) + ".png", 1, 1, 1, 350, 480,
                                [k](cairo_t* cr, int) { DrawCrewGroupMember(cr, k); }));
}
