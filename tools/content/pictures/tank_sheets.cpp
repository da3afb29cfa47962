// The player's tank: hull (and its unfolding into the flight form), treads, the five crew
// turrets, flight flames, cross-hairs, the grenade target and the tank's wreck.
// Every vehicle sprite points right (+x): the game turns it by its angle, 0 = +x.
#include <cmath>
#include <string>

#include "pictures/sheet.h"
#include "pictures/sprite_paint.h"

namespace {

const Rgb kHull = Mix(pal::kOlive, pal::kKhaki, 0.12);
const Rgb kSteel = Mix(pal::kSteel, pal::kSteelLight, 0.35);
const Rgb kDarkSteel = pal::kSteelDark;
const Rgb kRubber = {0.16, 0.16, 0.15};

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// One wing of the flight form on side s (-1 left, +1 right), extended by w (0..1).
void DrawWing(cairo_t* cr, double s, double w) {
    if (w <= 0) return;
    double tip = 11 + 33 * w;
    Polygon(cr, {{10, 11 * s}, {-2, tip * s}, {-13, tip * s}, {-21, 11 * s}});
    Rgb wing = Mix(kHull, kSteel, 0.35);
    FillLit(cr, wing, -21, -tip, 10, tip, 1.0);
    // Panel line and a marker stripe near the tip.
    SetRgb(cr, Darken(wing, 0.45), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_move_to(cr, 4, (11 + 4) * s);
    cairo_line_to(cr, -16, (11 + 4) * s);
    cairo_stroke(cr);
    if (w > 0.6) {
        Polygon(cr, {{-1.2, (tip - 4) * s}, {-0.6, (tip - 1) * s}, {-12, (tip - 1) * s},
                     {-12.5, (tip - 4) * s}});
        SetRgb(cr, {0.85, 0.80, 0.55}, 0.9);
        cairo_fill(cr);
    }
    // The engine pod slides out with the wing and sits at side 25.
    double pod = Clamp01((w - 0.35) / 0.65);
    if (pod > 0) {
        double r = 5.5 * pod, y = 25 * s * Clamp01(w / 0.76);
        RoundedRect(cr, -29, y - r, 22, 2 * r, r);
        FillLit(cr, kDarkSteel, -29, y - r, -7, y + r, 1.0);
        RoundedRect(cr, -10, y - r * 0.7, 5, 1.4 * r, r * 0.5);
        FillLit(cr, Lighten(kSteel, 0.2), -10, y - r, -5, y + r, 0);
        cairo_arc(cr, -29, y, r * 0.8, 0, 2 * M_PI);
        SetRgb(cr, {0.08, 0.08, 0.09});
        cairo_fill(cr);
    }
}

// The hull; t = 0 is the ground form, 1 the flight form with wings and engine pods.
void DrawHull(cairo_t* cr, double t) {
    DrawWing(cr, -1, t);
    DrawWing(cr, 1, t);

    // Side skirts close over the tread wells as the hull unfolds.
    if (t > 0) {
        double k = Clamp01(t * 1.6);
        for (double s : {-1.0, 1.0}) {
            double y0 = 11 * s, y1 = (11 + 8 * k) * s;
            Polygon(cr, {{-24, y0}, {16, y0}, {13, y1}, {-24, y1}});
            FillLit(cr, Darken(kHull, 0.1), -24, std::min(y0, y1), 16, std::max(y0, y1), 0.8);
        }
    }

    // Main body with a sloped glacis at the front.
    Polygon(cr, {{-25, -11}, {17, -11}, {25, -6.5}, {25, 6.5}, {17, 11}, {-25, 11}});
    FillLit(cr, kHull, -25, -11, 25, 11, 1.2);
    // Glacis: a lighter sloped plate.
    Polygon(cr, {{17, -10.3}, {24.3, -6.2}, {24.3, 6.2}, {17, 10.3}});
    FillLit(cr, Lighten(kHull, 0.18), 17, -10, 25, 10, 0);
    // Engine deck with cooling grilles at the rear.
    cairo_rectangle(cr, -23, -8, 13, 16);
    FillLit(cr, Darken(kHull, 0.25), -23, -8, -10, 8, 0.8);
    SetRgb(cr, Darken(kHull, 0.65));
    cairo_set_line_width(cr, 0.9);
    for (double x = -21.5; x < -10.5; x += 2.4) {
        cairo_move_to(cr, x, -6.5);
        cairo_line_to(cr, x, 6.5);
    }
    cairo_stroke(cr);
    // Exhausts and rear lights.
    for (double s : {-1.0, 1.0}) {
        cairo_rectangle(cr, -26.5, s * 7 - 1.5, 3, 3);
        SetRgb(cr, {0.12, 0.11, 0.10});
        cairo_fill(cr);
        // Headlights and stowage boxes on the sides.
        cairo_arc(cr, 21.5, s * 7.5, 1.4, 0, 2 * M_PI);
        SetRgb(cr, {0.95, 0.92, 0.70});
        cairo_fill(cr);
        cairo_rectangle(cr, -7, s > 0 ? 8 : -10.5, 12, 2.5);
        FillLit(cr, Darken(kHull, 0.15), -7, -11, 5, 11, 0.6);
    }
    Weather(cr, -32, -48, 64, 96, 0.35, 7);
    // Turret ring.
    cairo_arc(cr, 0, 0, 10.5, 0, 2 * M_PI);
    SetRgb(cr, Darken(kHull, 0.5));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Rivet(cr, 12, -7.5, 1.0, kHull);
    Rivet(cr, 12, 7.5, 1.0, kHull);
}

// One tread seen from above, its links shifted forward by `shift` pixels.
void DrawTread(cairo_t* cr, double shift) {
    const double half = 26, w = 5.8, pitch = 5.0;
    RoundedRect(cr, -half, -w, 2 * half, 2 * w, 4);
    SetRgb(cr, kRubber);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (double x = -half - pitch + std::fmod(shift, pitch); x < half + pitch; x += pitch) {
        // A link: a lit steel bar across the tread with a dark gap behind it.
        cairo_rectangle(cr, x, -w, pitch * 0.62, 2 * w);
        FillLit(cr, Mix(kDarkSteel, kSteel, 0.35), x, -w, x + pitch * 0.62, w, 0);
        cairo_rectangle(cr, x + 0.6, -w + 0.8, 0.9, 2 * w - 1.6);
        SetRgb(cr, Lighten(kSteel, 0.25), 0.55);
        cairo_fill(cr);
        // The guide tooth in the middle.
        cairo_rectangle(cr, x + 0.3, -1.1, pitch * 0.5, 2.2);
        SetRgb(cr, kDarkSteel);
        cairo_fill(cr);
    }
    // Rounded shading at both ends where the track wraps round the sprockets.
    cairo_pattern_t* p = cairo_pattern_create_linear(-half, 0, half, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.12, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.88, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    RoundedRect(cr, -half, -w, 2 * half, 2 * w, 4);
    SetRgb(cr, {0.05, 0.05, 0.05});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// Barrels, one per character's cannon; `retract` 0..1 pulls it into the turret.
void DrawBarrel(cairo_t* cr, int character, double retract) {
    double back = retract * 12;
    cairo_save(cr);
    cairo_translate(cr, -back, 0);
    Rgb band = kCrewLooks[character].colour;
    switch (character) {
    case 0:  // heavy shell: long thick barrel with a muzzle brake
        cairo_rectangle(cr, 8, -2.7, 21, 5.4);
        FillLit(cr, kSteel, 8, -3, 29, 3, 1.0);
        cairo_rectangle(cr, 14, -3.2, 2.5, 6.4);
        FillLit(cr, band, 14, -3.2, 16.5, 3.2, 0.6);
        cairo_rectangle(cr, 26.5, -4.2, 5, 8.4);
        FillLit(cr, kDarkSteel, 26.5, -4.2, 31.5, 4.2, 1.0);
        cairo_rectangle(cr, 28.2, -4.2, 1.4, 8.4);
        SetRgb(cr, {0.06, 0.06, 0.06});
        cairo_fill(cr);
        break;
    case 1:  // spread: three short barrels in a clamp
        for (double y : {-5.2, 0.0, 5.2}) {
            cairo_rectangle(cr, 8, y - 1.7, 17, 3.4);
            FillLit(cr, kSteel, 8, y - 2, 25, y + 2, 0.8);
            cairo_arc(cr, 25, y, 1.0, 0, 2 * M_PI);
            SetRgb(cr, {0.05, 0.05, 0.05});
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 15, -7.5, 3, 15);
        FillLit(cr, band, 15, -7.5, 18, 7.5, 0.8);
        break;
    case 2:  // grenade launcher: a short fat tube with reinforcing rings
        RoundedRect(cr, 6, -5, 17, 10, 2);
        FillLit(cr, kSteel, 6, -5, 23, 5, 1.0);
        for (double x : {11.0, 16.0}) {
            cairo_rectangle(cr, x, -5.6, 2, 11.2);
            FillLit(cr, band, x, -5.6, x + 2, 5.6, 0.6);
        }
        cairo_rectangle(cr, 21, -5.8, 2.5, 11.6);
        FillLit(cr, kDarkSteel, 21, -5.8, 23.5, 5.8, 0.8);
        break;
    case 3: {  // disc launcher: flat housing with a toothed disc at its mouth
        cairo_save(cr);
        cairo_translate(cr, 24, 0);
        cairo_new_path(cr);
        for (int i = 0; i < 24; ++i) {
            double a = i * M_PI / 12, r = (i % 2) ? 6.2 : 7.8;
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        FillLit(cr, Lighten(kSteel, 0.2), -8, -8, 8, 8, 0.8);
        cairo_arc(cr, 0, 0, 2.2, 0, 2 * M_PI);
        FillLit(cr, band, -2, -2, 2, 2, 0.6);
        cairo_restore(cr);
        Polygon(cr, {{6, -8}, {20, -8}, {22, -5}, {22, 5}, {20, 8}, {6, 8}});
        FillLit(cr, kDarkSteel, 6, -8, 22, 8, 1.0);
        cairo_rectangle(cr, 9, -8.4, 8, 2.2);
        FillLit(cr, band, 9, -8.4, 17, -6.2, 0.5);
        cairo_rectangle(cr, 9, 6.2, 8, 2.2);
        FillLit(cr, band, 9, 6.2, 17, 8.4, 0.5);
        break;
    }
    default: {  // flail: a boom ending in a glowing emitter ring
        cairo_rectangle(cr, 6, -2.2, 16, 4.4);
        FillLit(cr, kSteel, 6, -2.2, 22, 2.2, 0.8);
        cairo_arc(cr, 24, 0, 5.2, 0, 2 * M_PI);
        FillLit(cr, kDarkSteel, 19, -5, 29, 5, 1.0);
        Glow(cr, 24, 0, 5.5, Lighten(band, 0.5), 0.9);
        cairo_arc(cr, 24, 0, 2.0, 0, 2 * M_PI);
        SetRgb(cr, Lighten(band, 0.7));
        cairo_fill(cr);
        break;
    }
    }
    cairo_restore(cr);
}

// A turret: frame 0 ready, frames 1..3 the hand-over (barrel drawn in, hatch opening).
void DrawTurret(cairo_t* cr, int character, int frame) {
    double k = frame / 3.0;
    Rgb body = kCrewLooks[character].colour;
    DrawBarrel(cr, character, k);
    // The body is a little smaller than the hull so the deck still shows round it.
    cairo_scale(cr, 0.88, 0.88);
    // Mantlet.
    cairo_rectangle(cr, 7, -5, 4.5, 10);
    FillLit(cr, Darken(body, 0.3), 7, -5, 11.5, 5, 0.8);
    // Cast turret body: a rounded hexagon, wider at the front.
    Polygon(cr, {{-14, -8}, {-9, -13}, {6, -12}, {11, -6}, {11, 6}, {6, 12}, {-9, 13}, {-14, 8}});
    FillLit(cr, body, -14, -13, 11, 13, 1.2);
    // Bevel highlight along the top-left edges.
    cairo_move_to(cr, -13, -7.5);
    cairo_line_to(cr, -8.6, -12);
    cairo_line_to(cr, 5.6, -11);
    SetRgb(cr, Lighten(body, 0.55), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Weather(cr, -36, -36, 72, 72, 0.3, 11 + character);
    // Bustle at the rear.
    cairo_rectangle(cr, -17, -6, 4, 12);
    FillLit(cr, Darken(body, 0.2), -17, -6, -13, 6, 0.8);
    // Periscope and antenna base.
    cairo_rectangle(cr, 3, -9, 3, 3);
    FillLit(cr, kDarkSteel, 3, -9, 6, -6, 0.5);
    Rivet(cr, -11, 9, 1.3, kDarkSteel);
    // Hatch: closed in frame 0, swinging open through the hand-over.
    double hx = -4, hy = 0, hr = 4.6;
    if (frame == 0) {
        cairo_arc(cr, hx, hy, hr, 0, 2 * M_PI);
        FillLit(cr, Lighten(body, 0.1), hx - hr, hy - hr, hx + hr, hy + hr, 0.9);
        Rivet(cr, hx, hy, 1.2, kSteel);
    } else {
        cairo_arc(cr, hx, hy, hr, 0, 2 * M_PI);
        SetRgb(cr, {0.05, 0.05, 0.06});
        cairo_fill(cr);
        // The lid tips back: drawn foreshortened behind the opening.
        double lid = hr * (1 - 0.45 * k);
        cairo_save(cr);
        cairo_translate(cr, hx - hr - lid * 0.9 * k, hy);
        cairo_scale(cr, 0.35 + 0.65 * (1 - k), 1);
        cairo_arc(cr, 0, 0, hr, 0, 2 * M_PI);
        cairo_restore(cr);
        FillLit(cr, Lighten(body, 0.2), hx - 2 * hr, hy - hr, hx, hy + hr, 0.9);
    }
}

// A flight flame trailing left from the cell centre; `len` its length in pixels.
void DrawFlame(cairo_t* cr, int w, int h, double len, uint32_t seed) {
    FillBlack(cr, w, h);
    double cx = w / 2.0, cy = h / 2.0;
    PaintPixels(cr, 0, 0, w, h, [&](double px, double py) {
        double back = cx - px + 2;  // distance behind the nozzle
        if (back < -3 || back > len * 1.2) return Rgba{0, 0, 0, 1};
        double start = SmoothStep(-3, 3, back);
        double u = back / len;
        double half = 6.5 * (1 - 0.55 * u) + 1;
        double wob = (Fbm(back * 0.09, py * 0.2, seed) - 0.5) * 3.0 * u;
        double d = (py - cy - wob) / half;
        double n = Fbm(back * 0.06 - seed * 0.37, py * 0.15, seed + 7);
        double core = std::exp(-d * d * 2.2) * (1 - SmoothStep(0.55, 1.15, u + (n - 0.5) * 0.5));
        double heat = core * (1.05 - 0.7 * u);
        Rgb c = Mix(FireRamp(heat), {0.75, 0.88, 1.0}, Clamp01(1 - back / 10) * 0.8);
        double v = Clamp01(core * 1.25) * start;
        return Rgba{c.r * v, c.g * v, c.b * v, 1};
    });
}

// A cross-hair guide: line from the tank to the mark, outlined so it reads on any ground.
void StrokeOutlined(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    SetRgb(cr, c);
    cairo_stroke(cr);
}

void DrawCrossHair(cairo_t* cr, int character) {
    Rgb c = Lighten(kCrewLooks[character].colour, 0.35);
    // Dotted guide from just past the barrel.
    const double dash[] = {3, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, 44, 0);
    cairo_line_to(cr, character == 4 ? 150 : 118, 0);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, c, 0.6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    switch (character) {
    case 0:  // heavy shell: ring with four ticks and a centre dot
        cairo_arc(cr, 150, 0, 12, 0, 2 * M_PI);
        StrokeOutlined(cr, c, 2);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2;
            cairo_move_to(cr, 150 + 7 * std::cos(a), 7 * std::sin(a));
            cairo_line_to(cr, 150 + 18 * std::cos(a), 18 * std::sin(a));
        }
        StrokeOutlined(cr, c, 2);
        cairo_arc(cr, 150, 0, 1.5, 0, 2 * M_PI);
        SetRgb(cr, c);
        cairo_fill(cr);
        break;
    case 1: {  // spread: the arc the six shells fan over, with end brackets
        double spread = 41 * M_PI / 512;
        cairo_arc(cr, 0, 0, 140, -spread, spread);
        StrokeOutlined(cr, c, 2);
        for (double s : {-1.0, 1.0}) {
            double a = s * spread;
            cairo_move_to(cr, 128 * std::cos(a), 128 * std::sin(a));
            cairo_line_to(cr, 152 * std::cos(a), 152 * std::sin(a));
        }
        StrokeOutlined(cr, c, 2);
        cairo_move_to(cr, 132, -5);
        cairo_line_to(cr, 140, 0);
        cairo_line_to(cr, 132, 5);
        StrokeOutlined(cr, c, 2);
        break;
    }
    case 2:  // grenade: a lobbing arc over the first throw distance
        cairo_move_to(cr, 122, -9);
        cairo_line_to(cr, 132, 0);
        cairo_line_to(cr, 122, 9);
        StrokeOutlined(cr, c, 2);
        cairo_arc(cr, 160, 0, 9, 0, 2 * M_PI);
        StrokeOutlined(cr, c, 2);
        cairo_move_to(cr, 153, 0);
        cairo_line_to(cr, 167, 0);
        cairo_move_to(cr, 160, -7);
        cairo_line_to(cr, 160, 7);
        StrokeOutlined(cr, c, 1.5);
        break;
    case 3:  // disc: double chevron and a small ring
        for (double x : {124.0, 136.0}) {
            cairo_move_to(cr, x, -8);
            cairo_line_to(cr, x + 9, 0);
            cairo_line_to(cr, x, 8);
        }
        StrokeOutlined(cr, c, 2);
        cairo_arc(cr, 156, 0, 6, 0, 2 * M_PI);
        StrokeOutlined(cr, c, 2);
        break;
    default:  // flail: the reach of the head, marked near and far
        cairo_arc(cr, 164, 0, 10, 0, 2 * M_PI);
        StrokeOutlined(cr, c, 2);
        cairo_move_to(cr, 132, -6);
        cairo_line_to(cr, 132, 6);
        cairo_move_to(cr, 194, -6);
        cairo_line_to(cr, 194, 6);
        StrokeOutlined(cr, c, 2);
        break;
    }
}

// Grenade target: an outer ring of four arcs, and four inner pointers; they turn opposite ways.
void DrawTargetRing(cairo_t* cr) {
    Rgb c = {1.0, 0.55, 0.15};
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + 0.2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 32, 32, 26, a, a + M_PI / 2 - 0.4);
    }
    StrokeOutlined(cr, c, 2.5);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + M_PI / 4;
        cairo_move_to(cr, 32 + 24 * std::cos(a), 32 + 24 * std::sin(a));
        cairo_line_to(cr, 32 + 30 * std::cos(a), 32 + 30 * std::sin(a));
    }
    StrokeOutlined(cr, c, 2);
}

void DrawTargetPointers(cairo_t* cr) {
    Rgb c = {1.0, 0.85, 0.30};
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        double ca = std::cos(a), sa = std::sin(a);
        auto pt = [&](double f, double s) {
            return std::pair{32 + f * ca - s * sa, 32 + f * sa + s * ca};
        };
        auto [x0, y0] = pt(7, 0);
        auto [x1, y1] = pt(16, -5);
        auto [x2, y2] = pt(16, 5);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_close_path(cr);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_stroke_preserve(cr);
    SetRgb(cr, c, 0.9);
    cairo_fill(cr);
    cairo_arc(cr, 32, 32, 2, 0, 2 * M_PI);
    SetRgb(cr, {1, 1, 1});
    cairo_fill(cr);
}

// The tank's wreck: a scorched patch, the burnt hull with its turret blown off, torn treads.
void DrawTankWreck(cairo_t* cr) {
    cairo_translate(cr, 32, 32);
    Lcg rng(55);
    PaintPixels(cr, -32, -32, 64, 64, [](double x, double y) {
        double d = std::hypot(x / 30, y / 25);
        double n = Fbm(x * 0.12 + 40, y * 0.12, 91);
        double a = Clamp01((1 - d) * 1.6 + (n - 0.5) * 1.2) * 0.75;
        return Rgba{0.08, 0.07, 0.06, a};
    });
    Rgb burnt = {0.22, 0.19, 0.16};
    for (double s : {-1.0, 1.0}) {
        // Treads, one of them broken off and twisted.
        cairo_save(cr);
        cairo_translate(cr, s > 0 ? -2 : 0, 14 * s);
        if (s > 0) cairo_rotate(cr, 0.12);
        RoundedRect(cr, -24, -5, s > 0 ? 34 : 48, 10, 3);
        FillLit(cr, {0.14, 0.13, 0.12}, -24, -5, 24, 5, 1.0);
        SetRgb(cr, {0.30, 0.28, 0.26}, 0.8);
        cairo_set_line_width(cr, 1.2);
        for (double x = -21; x < (s > 0 ? 9 : 23); x += 5) {
            cairo_move_to(cr, x, -4);
            cairo_line_to(cr, x, 4);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Hull, buckled.
    Polygon(cr, {{-24, -10}, {15, -11}, {23, -6}, {22, 7}, {16, 10.5}, {-3, 11}, {-7, 8},
                 {-24, 10}});
    FillLit(cr, burnt, -24, -11, 23, 11, 1.2);
    // Rust and soot blotches.
    for (int i = 0; i < 9; ++i) {
        double x = rng.Range(-20, 18), y = rng.Range(-8, 8), r = rng.Range(1.5, 4);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetRgb(cr, i % 3 ? Rgb{0.10, 0.09, 0.08} : Rgb{0.42, 0.22, 0.10}, 0.6);
        cairo_fill(cr);
    }
    // The open turret ring where the turret was.
    cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
    SetRgb(cr, {0.04, 0.04, 0.04});
    cairo_fill_preserve(cr);
    SetRgb(cr, {0.35, 0.30, 0.26});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Glow(cr, -1, 1, 6, {1.0, 0.45, 0.1}, 0.5);
    // The barrel, lying beside the hull.
    cairo_save(cr);
    cairo_translate(cr, 18, -20);
    cairo_rotate(cr, -0.5);
    cairo_rectangle(cr, -9, -2, 18, 4);
    FillLit(cr, {0.20, 0.20, 0.20}, -9, -2, 9, 2, 0.8);
    cairo_restore(cr);
}

std::string Numbered(const char* stem, int n, const char* ext) {
    return std::string(stem) + std::to_string(n) + ext;
}

}  // namespace

void AddTankSheets(SheetList& out) {
    out.push_back({"jiki/jiki.bmp", 8, 4, 2, 64, 96, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 32, 48);
                       DrawHull(cr, cell / 7.0);
                   }});
    out.push_back({"jiki/jiki_cata.bmp", 4, 2, 2, 64, 32, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 32, 16);
                       DrawTread(cr, cell * 1.25);
                   }});
    // The double's treads fold in under the hull as it unfolds (the hull's cells 0..3).
    out.push_back({"jiki/jiki_cata_c.bmp", 4, 2, 2, 64, 32, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 32, 16);
                       cairo_scale(cr, 1 - cell * 0.12, 1 - cell * 0.2);
                       DrawTread(cr, cell * 2.5);
                   }});
    // Every crew member's turret in one sheet, for the double; the sixth cell is the lead's.
    out.push_back({"jiki/jikihouAll.BMP", 6, 3, 2, 64, 64, [](cairo_t* cr, int cell) {
                       cairo_translate(cr, 32, 32);
                       DrawTurret(cr, cell % 5, 0);
                   }});
    for (int character = 0; character < 5; ++character) {
        out.push_back({Numbered("jiki/jikihou", character + 1, ".bmp"), 4, 2, 2, 64, 64,
                       [character](cairo_t* cr, int cell) {
                           cairo_translate(cr, 32, 32);
                           DrawTurret(cr, character, cell);
                       }});
        out.push_back({Numbered("jiki/direct", character + 1, ".png"), 1, 1, 1, 384, 96,
                       [character](cairo_t* cr, int) {
                           cairo_translate(cr, 192, 48);
                           DrawCrossHair(cr, character);
                       }});
    }
    // Flames ignite over cells 0..3 and flicker between 4 and 5.
    out.push_back({"jiki/jikijet.bmp", 6, 1, 6, 256, 32, [](cairo_t* cr, int cell) {
                       static const double lengths[6] = {18, 36, 56, 76, 100, 90};
                       DrawFlame(cr, 256, 32, lengths[cell], 11 + cell * 17);
                   }});
    out.push_back({"jiki/site.png", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawTargetRing(cr);
                   }});
    out.push_back({"jiki/site2.png", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawTargetPointers(cr);
                   }});
    out.push_back({"jiki/zangai.png", 1, 1, 1, 64, 64, [](cairo_t* cr, int) {
                       DrawTankWreck(cr);
                   }});
}
