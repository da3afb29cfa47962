// Wrecks: scorched ground with burnt remains in five sizes for destroyed enemies, and
// rubble heaps of one and four wall blocks. They lie under everything, so they stay dark.
#include <cmath>

#include "pictures/sheet.h"
#include "pictures/sprite_paint.h"

namespace {

// Soot on the ground, ragged at the edge; a crater adds a pale rim and a deep centre.
void DrawScorch(cairo_t* cr, int w, double radius, bool crater, uint32_t seed) {
    double c = w / 2.0;
    PaintPixels(cr, 0, 0, w, w, [&](double px, double py) {
        double x = px - c, y = py - c;
        double n = Fbm(x * 5 / radius + 3, y * 5 / radius, seed);
        double u = std::hypot(x, y) / radius + (n - 0.5) * 0.5;
        double soot = Clamp01((1 - u) * 2.2);
        Rgb col = {0.07, 0.06, 0.05};
        double a = soot * 0.85;
        if (crater) {
            // Thrown-up earth on the rim, lit from the top-left; darker inside.
            double ring = std::exp(-std::pow((u - 0.72) / 0.12, 2));
            double lit = Clamp01(0.5 - (x + y) / (2.5 * radius));
            Rgb earth = Mix({0.26, 0.22, 0.17}, {0.52, 0.46, 0.36}, lit);
            col = Mix(col, earth, ring * 0.8);
            a = std::max(a, ring * 0.9);
        }
        // Streaks of soot thrown outwards.
        double ray = Fbm(std::atan2(y, x) * 3 + 10, 0.5, seed + 5, 2);
        a = std::max(a, Clamp01((1.25 - u) * 1.5) * SmoothStep(0.55, 0.8, ray) * 0.6);
        return Rgba{col.r, col.g, col.b, a};
    });
}

// A torn, burnt plate of metal: an irregular polygon with rust and soot.
void DrawPlate(cairo_t* cr, double x, double y, double size, double angle, Lcg& rng,
               Rgb base, bool stains = true) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    int corners = 5 + int(rng.Unit() * 3);
    cairo_new_path(cr);
    for (int i = 0; i < corners; ++i) {
        double a = i * 2 * M_PI / corners + rng.Range(-0.3, 0.3);
        double r = size * rng.Range(0.6, 1.0);
        cairo_line_to(cr, r * std::cos(a) * 1.3, r * std::sin(a) * 0.8);
    }
    cairo_close_path(cr);
    FillLit(cr, base, -size, -size, size, size, 0.8);
    for (int i = 0; i < (stains ? 3 : 0); ++i) {
        cairo_arc(cr, rng.Range(-0.6, 0.6) * size, rng.Range(-0.4, 0.4) * size,
                  size * rng.Range(0.12, 0.3), 0, 2 * M_PI);
        SetRgb(cr, i == 0 ? Rgb{0.42, 0.22, 0.10} : Rgb{0.06, 0.05, 0.05}, 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A bent beam or barrel lying on the ground.
void DrawBeam(cairo_t* cr, double x, double y, double length, double width, double angle,
              Rgb base) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -length / 2, -width / 2);
    cairo_line_to(cr, 0, -width / 2 - width * 0.3);
    cairo_line_to(cr, length / 2, -width / 2);
    cairo_line_to(cr, length / 2, width / 2);
    cairo_line_to(cr, 0, width / 2 - width * 0.3);
    cairo_line_to(cr, -length / 2, width / 2);
    cairo_close_path(cr);
    FillLit(cr, base, -length / 2, -width, length / 2, width, 1.0);
    cairo_restore(cr);
}

// Embers still glowing in the remains.
void DrawEmbers(cairo_t* cr, double c, double spread, int count, Lcg& rng) {
    for (int i = 0; i < count; ++i) {
        double a = rng.Range(0, 2 * M_PI), r = spread * std::sqrt(rng.Unit());
        Glow(cr, c + r * std::cos(a), c + r * std::sin(a), rng.Range(1.5, 3.5),
             {1.0, 0.45, 0.1}, 0.7);
    }
}

struct WreckLook {
    double scorch;   // scorch radius as a share of the cell
    bool crater;
    int plates;      // torn plates of the hull
    double plateSize;
    int beams;
    double hull;     // size of the burnt hull in the middle (0 = none)
};

void DrawEnemyWreck(cairo_t* cr, int w, const WreckLook& look, uint32_t seed) {
    double c = w / 2.0;
    Lcg rng(seed);
    DrawScorch(cr, w, w * look.scorch, look.crater, seed);
    const Rgb burnt = {0.21, 0.18, 0.15}, steel = {0.24, 0.23, 0.22};
    if (look.hull > 0) {
        double h = look.hull;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, rng.Range(-0.2, 0.2));
        // The gutted body: a buckled box with the deck burnt through.
        cairo_move_to(cr, -h, -h * 0.6);
        cairo_line_to(cr, h * 0.7, -h * 0.68);
        cairo_line_to(cr, h, -h * 0.3);
        cairo_line_to(cr, h * 0.95, h * 0.55);
        cairo_line_to(cr, h * 0.1, h * 0.66);
        cairo_line_to(cr, -h * 0.2, h * 0.45);
        cairo_line_to(cr, -h * 0.95, h * 0.6);
        cairo_close_path(cr);
        FillLit(cr, burnt, -h, -h, h, h, 1.5);
        cairo_arc(cr, h * 0.05, 0, h * 0.32, 0, 2 * M_PI);
        SetRgb(cr, {0.04, 0.04, 0.04});
        cairo_fill(cr);
        // Torn tracks along both sides.
        for (double s : {-1.0, 1.0}) {
            cairo_rectangle(cr, -h * 0.95, s * h * 0.78 - h * 0.12, h * (s > 0 ? 1.2 : 1.8),
                            h * 0.24);
            FillLit(cr, {0.13, 0.12, 0.11}, -h, -h, h, h, 1.0);
        }
        cairo_restore(cr);
    }
    for (int i = 0; i < look.plates; ++i) {
        double a = rng.Range(0, 2 * M_PI), r = w * rng.Range(0.08, 0.3);
        DrawPlate(cr, c + r * std::cos(a), c + r * std::sin(a),
                  look.plateSize * rng.Range(0.6, 1.2), rng.Range(0, 2 * M_PI), rng,
                  i % 2 ? burnt : steel);
    }
    for (int i = 0; i < look.beams; ++i) {
        double a = rng.Range(0, 2 * M_PI), r = w * rng.Range(0.1, 0.3);
        DrawBeam(cr, c + r * std::cos(a), c + r * std::sin(a), w * rng.Range(0.12, 0.22),
                 w * 0.025 + 2, rng.Range(0, M_PI), steel);
    }
    DrawEmbers(cr, c, w * look.scorch * 0.6, 3 + w / 32, rng);
}

// A heap of broken concrete where wall blocks stood.
void DrawRubble(cairo_t* cr, int w, uint32_t seed) {
    double c = w / 2.0;
    Lcg rng(seed);
    // Concrete dust spread round the heap, darker where it lies thick.
    PaintPixels(cr, 0, 0, w, w, [&](double px, double py) {
        double x = px - c, y = py - c, r = w * 0.46;
        double n = Fbm(x * 5 / r + 7, y * 5 / r, seed);
        double u = std::hypot(x, y) / r + (n - 0.5) * 0.5;
        Rgb dust = Mix({0.30, 0.28, 0.25}, {0.50, 0.47, 0.42}, n);
        return Rgba{dust.r, dust.g, dust.b, Clamp01((1 - u) * 2.5) * 0.8};
    });
    const Rgb concrete = {0.55, 0.53, 0.49};
    int pieces = w / 2;
    for (int i = 0; i < pieces; ++i) {
        double a = rng.Range(0, 2 * M_PI), r = w * 0.36 * std::sqrt(rng.Unit());
        double size = w * rng.Range(0.05, 0.11) * (1.2 - r / w);
        Rgb tone = Mix(concrete, {0.40, 0.37, 0.33}, rng.Unit());
        DrawPlate(cr, c + r * std::cos(a), c + r * std::sin(a), size, rng.Range(0, 2 * M_PI),
                  rng, tone, false);
    }
    // A couple of bent reinforcing bars.
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 2 + w / 40; ++i) {
        double x = c + rng.Range(-0.25, 0.25) * w, y = c + rng.Range(-0.25, 0.25) * w;
        cairo_move_to(cr, x, y);
        double reach = w / 7.0;
        cairo_curve_to(cr, x + rng.Range(-reach, reach), y + rng.Range(-reach, reach),
                       x + rng.Range(-reach, reach), y + rng.Range(-reach, reach),
                       x + rng.Range(-reach, reach), y + rng.Range(-reach, reach));
        SetRgb(cr, {0.36, 0.22, 0.14});
        cairo_stroke(cr);
    }
}

}  // namespace

void AddWreckSheets(SheetList& out) {
    // Sizes follow the enemies that leave them: small vehicles and soldiers, tanks and
    // bunkers, big barrels and the first bosses, the walking tank, the fortress.
    struct Kind {
        const char* path;
        int size;
        WreckLook look;
    };
    static const Kind kinds[5] = {
        {"zangai/zangai00.png", 64, {0.38, false, 4, 5, 0, 0}},
        {"zangai/zangai01.png", 128, {0.40, false, 5, 8, 1, 28}},
        {"zangai/zangai02.png", 192, {0.42, true, 9, 12, 3, 0}},
        {"zangai/zangai03.png", 256, {0.42, true, 12, 15, 5, 46}},
        {"zangai/zangai04.png", 384, {0.44, true, 18, 22, 8, 0}},
    };
    for (int i = 0; i < 5; ++i) {
        const Kind& k = kinds[i];
        out.push_back({k.path, 1, 1, 1, k.size, k.size, [k, i](cairo_t* cr, int) {
                           DrawEnemyWreck(cr, k.size, k.look, 40 + i);
                       }});
    }
    out.push_back({"zangai/kabe40.png", 1, 1, 1, 40, 40, [](cairo_t* cr, int) {
                       DrawRubble(cr, 40, 61);
                   }});
    out.push_back({"zangai/kabe80.png", 1, 1, 1, 80, 80, [](cairo_t* cr, int) {
                       DrawRubble(cr, 80, 62);
                   }});
}
