// Effects: fireballs that cool into smoke, smoke puffs that churn in a loop, dust clouds of
// falling walls, rubble, sparks, flashes, bursts, hit flashes and the shock ring.
#include <cmath>
#include <string>

#include "pictures/sheet.h"
#include "pictures/sprite_paint.h"

namespace {

// A fireball debris chunk, frame 0..11: a white flash that swells, reddens and turns into
// smoke. Drawn with alpha, since the game shows it both additively and normally.
void DrawFireball(cairo_t* cr, int w, int frame, uint32_t seed, bool hardEdge) {
    double t = frame / 11.0;
    double ease = 1 - (1 - t) * (1 - t);
    BlastLook b;
    b.radius = w * (0.20 + 0.28 * ease);
    b.heat = std::max(0.0, 1.05 - 1.3 * t);
    b.smoke = 1;
    b.roughness = 0.45 + 0.3 * t;
    b.hollow = 0.25 * SmoothStep(0.6, 1.0, t);
    b.opacity = hardEdge ? 1 : 1 - 0.45 * SmoothStep(0.55, 1.0, t);
    b.grain = w < 60 ? 0.6 : 0.8;
    b.seed = seed;
    if (!hardEdge) {
        PaintBlast(cr, w, w, w / 2.0, w / 2.0, b, false);
        return;
    }
    // Colour-keyed: pixels are either in or out, with a dark rim to keep the edge clean.
    PaintPixels(cr, 0, 0, w, w, [&](double px, double py) {
        Rgba p = BlastPixel(px - w / 2.0, py - w / 2.0, b);
        if (p.a < 0.5) return Rgba{};
        double rim = SmoothStep(0.5, 0.7, p.a);
        return Rgba{p.r * (0.55 + 0.45 * rim), p.g * (0.55 + 0.45 * rim),
                    p.b * (0.55 + 0.45 * rim), 1};
    });
}

// A churning puff for colour-keyed sheets: a few soft lumps melted together that turn one
// lump-step per loop of six frames, lit from the top-left, with a dark rim. `chunk` adds a
// tumbling piece of rubble.
void DrawPuff(cairo_t* cr, int w, int h, int frame, Rgb tone, uint32_t seed, bool chunk) {
    const int lumps = 6;
    double cx = w / 2.0, cy = h / 2.0, size = std::min(w, h) * 0.5;
    // Irregular lumps that swell and shrink in turn; the sixth frame leads back to the first.
    double lx[lumps + 1], ly[lumps + 1], lr[lumps + 1];
    Lcg rng(seed);
    double beat = frame * 2 * M_PI / 6;
    for (int i = 0; i < lumps; ++i) {
        double a = i * 2 * M_PI / lumps + rng.Range(-0.35, 0.35), orbit = size * rng.Range(0.3, 0.46);
        lx[i] = orbit * std::cos(a);
        ly[i] = orbit * std::sin(a);
        lr[i] = size * rng.Range(0.22, 0.32) * (1 + 0.2 * std::sin(beat + i * 2.1));
    }
    lx[lumps] = ly[lumps] = 0;
    lr[lumps] = size * 0.4;
    double nx = std::cos(beat) * 0.6, ny = std::sin(beat) * 0.6;
    auto field = [&](double x, double y) {
        double f = 0;
        for (int i = 0; i <= lumps; ++i) {
            double d2 = ((x - lx[i]) * (x - lx[i]) + (y - ly[i]) * (y - ly[i])) / (lr[i] * lr[i]);
            f += std::exp(-d2 * 1.6);
        }
        return f + (Fbm(x * 3.5 / size + nx + seed, y * 3.5 / size + ny, seed, 3) - 0.5) * 0.35;
    };
    PaintPixels(cr, 0, 0, w, h, [&](double px, double py) {
        double x = px - cx, y = py - cy;
        double f = field(x, y);
        if (f < 0.45) return Rgba{};
        double e = size * 0.12;
        double light = Clamp01(0.45 + 0.9 * (field(x + e, y + e) - field(x - e, y - e)));
        double rim = SmoothStep(0.45, 0.58, f);
        Rgb c = Mix(Darken(tone, 0.3), Lighten(tone, 0.3), light);
        c = Mix(Darken(tone, 0.5), c, rim);
        return Rgba{c.r, c.g, c.b, 1};
    });
    if (chunk) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, frame * 2 * M_PI / 6);
        double s = size * 0.26;
        cairo_move_to(cr, -s, -s * 0.5);
        cairo_line_to(cr, s * 0.2, -s * 0.8);
        cairo_line_to(cr, s, -s * 0.1);
        cairo_line_to(cr, s * 0.5, s * 0.7);
        cairo_line_to(cr, -s * 0.6, s * 0.6);
        cairo_close_path(cr);
        FillLit(cr, {0.55, 0.53, 0.50}, -s, -s, s, s, 1.0);
        cairo_restore(cr);
    }
}

// Dust and rubble of a falling wall: chunks fly out first, the cloud swells and thins.
void DrawDustCloud(cairo_t* cr, int w, int frame, uint32_t seed) {
    double t = frame / 11.0;
    double ease = 1 - (1 - t) * (1 - t);
    double c = w / 2.0;
    BlastLook b;
    b.radius = w * (0.22 + 0.26 * ease);
    b.roughness = 0.55;
    b.grain = 0.7;
    b.seed = seed;
    double opacity = 1 - SmoothStep(0.35, 1.0, t);
    PaintPixels(cr, 0, 0, w, w, [&](double px, double py) {
        double x = px - c, y = py - c;
        Rgba p = BlastPixel(x, y, b);
        double n = Fbm(x * 6 / b.radius, y * 6 / b.radius, seed + 3, 3);
        double light = 0.5 + 0.5 * Clamp01(0.5 - (x + y) / (2.5 * b.radius)) + (n - 0.5) * 0.4;
        Rgb dust = Mix({0.36, 0.33, 0.28}, {0.80, 0.75, 0.65}, Clamp01(light));
        return Rgba{dust.r, dust.g, dust.b, p.a * opacity * (0.75 + 0.25 * n)};
    });
    if (t < 0.6) {
        Lcg rng(seed);
        double fade = 1 - t / 0.6;
        for (int i = 0; i < 8; ++i) {
            double a = rng.Range(0, 2 * M_PI), r = w * (0.1 + rng.Range(0.15, 0.35) * ease);
            double s = w * rng.Range(0.02, 0.045);
            cairo_save(cr);
            cairo_translate(cr, c + r * std::cos(a), c + r * std::sin(a));
            cairo_rotate(cr, a + frame * 0.7);
            cairo_move_to(cr, -s, -s * 0.6);
            cairo_line_to(cr, s * 0.4, -s * 0.8);
            cairo_line_to(cr, s, s * 0.3);
            cairo_line_to(cr, -s * 0.3, s * 0.7);
            cairo_close_path(cr);
            cairo_push_group(cr);
            FillLit(cr, {0.50, 0.47, 0.42}, -s, -s, s, s, 1.0);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, fade);
            cairo_restore(cr);
        }
    }
}

// A spark star of `points` rays that shrinks and fades over its frames.
void DrawStar(cairo_t* cr, int w, double k, int points, double spin, Rgb colour) {
    double c = w / 2.0;
    double fade = 1 - k;
    double len = w * 0.46 * (1 - 0.55 * k);
    Glow(cr, c, c, w * 0.42 * (1 - 0.4 * k), colour, 0.65 * fade);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, spin);
    for (int i = 0; i < points; ++i) {
        double a = i * 2 * M_PI / points, l = len * (i % 2 ? 0.55 : 1.0);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, l * std::cos(a - 0.12), l * std::sin(a - 0.12));
        cairo_line_to(cr, l * std::cos(a), l * std::sin(a));
        cairo_line_to(cr, l * std::cos(a + 0.12), l * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    SetRgb(cr, Lighten(colour, 0.6), fade);
    cairo_fill(cr);
    cairo_restore(cr);
    Glow(cr, c, c, w * 0.16 * (1 - 0.5 * k), {1, 1, 1}, fade);
}

// Embers flying apart from one point.
void DrawEmbers(cairo_t* cr, int w, double k, int count, Rgb colour, uint32_t seed) {
    double c = w / 2.0;
    Lcg rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        double a = rng.Range(0, 2 * M_PI), speed = rng.Range(0.55, 1.0);
        double r1 = w * 0.44 * speed * (0.25 + 0.75 * k), r0 = r1 * (0.55 + 0.3 * k);
        cairo_move_to(cr, c + r0 * std::cos(a), c + r0 * std::sin(a));
        cairo_line_to(cr, c + r1 * std::cos(a), c + r1 * std::sin(a));
        cairo_set_line_width(cr, std::max(1.5, w * 0.07 * (1 - 0.5 * k)));
        SetRgb(cr, Mix(Lighten(colour, 0.7), colour, k), 1 - 0.8 * k);
        cairo_stroke(cr);
    }
    if (k < 0.35) Glow(cr, c, c, w * 0.3, Lighten(colour, 0.5), 1 - k * 2);
}

// A round flash: opens fast, then fades while a thin ring runs outwards.
void DrawFlash(cairo_t* cr, int w, int frame) {
    static const double size[6] = {0.55, 1.0, 0.9, 0.75, 0.6, 0.45};
    static const double alpha[6] = {1.0, 1.0, 0.8, 0.55, 0.32, 0.15};
    double c = w / 2.0;
    Glow(cr, c, c, w * 0.48 * size[frame], {1.0, 0.75, 0.35}, alpha[frame]);
    Glow(cr, c, c, w * 0.22 * size[frame], {1, 1, 0.9}, alpha[frame]);
    if (frame >= 1) {
        double r = w * (0.2 + 0.055 * frame);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        cairo_set_line_width(cr, std::max(1.0, w * 0.04));
        SetRgb(cr, {1, 0.9, 0.6}, alpha[frame] * 0.7);
        cairo_stroke(cr);
    }
}

// Additive streak along +x on black (the ricochet shell's after-image), fading over 6 frames.
void DrawStreak(cairo_t* cr, int w, int h, int frame, Rgb colour) {
    double k = frame / 5.0;
    FillBlack(cr, w, h);
    double cx = w / 2.0, cy = h / 2.0;
    double len = w * 0.45 * (1 - 0.35 * k), half = h * 0.3 * (1 - 0.5 * k) + 1;
    PaintPixels(cr, 0, 0, w, h, [&](double px, double py) {
        double x = (px - cx) / len, y = (py - cy) / half;
        double v = std::exp(-(x * x * 2.5 + y * y * 2.5)) * (1 - 0.85 * k);
        double core = std::exp(-(x * x * 8 + y * y * 10));
        Rgb c = Mix(colour, {1, 1, 1}, core * (1 - k));
        return Rgba{c.r * v, c.g * v, c.b * v, 1};
    });
}

// A hit flash on black (additive), pointing along +x, the direction the shot flew:
// a flash at the point of impact and sparks thrown back and to the sides.
void DrawHitFlash(cairo_t* cr, int frame, Rgb colour, bool ricochet, uint32_t seed) {
    double k = frame / 5.0;
    FillBlack(cr, 64, 64);
    Lcg rng(seed);
    double c = 32;
    Glow(cr, c, c, 26 * (1 - 0.5 * k) + 4, colour, 1 - 0.85 * k);
    Glow(cr, c, c, 10 * (1 - 0.7 * k) + 2, {1, 1, 1}, 1 - k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 9; ++i) {
        // Sparks fly back against the shot, in a fan of about 140 degrees.
        double a = M_PI + rng.Range(-1.25, 1.25), v = rng.Range(0.6, 1.0);
        double r1 = 31 * v * (0.35 + 0.65 * k), r0 = r1 * (0.35 + 0.4 * k);
        cairo_move_to(cr, c + r0 * std::cos(a), c + r0 * std::sin(a));
        cairo_line_to(cr, c + r1 * std::cos(a), c + r1 * std::sin(a));
        cairo_set_line_width(cr, 2.8 * (1 - 0.5 * k));
        SetRgb(cr, Lighten(colour, 0.7), 1 - 0.8 * k);
        cairo_stroke(cr);
    }
    if (ricochet) {
        // A shield ring: the shot glanced off.
        cairo_arc(cr, c + 4, c, 12 + 14 * k, M_PI / 2, 3 * M_PI / 2);
        cairo_set_line_width(cr, 3 * (1 - 0.6 * k));
        SetRgb(cr, Lighten(colour, 0.6), 1 - 0.8 * k);
        cairo_stroke(cr);
    }
}

// Missile smoke: a hot puff that greys and spreads.
void DrawTrailPuff(cairo_t* cr, int frame, uint32_t seed) {
    double k = frame / 7.0;
    BlastLook b;
    b.radius = 7 + 8 * k;
    b.heat = 0.8 - 0.9 * k;
    b.smoke = 1;
    b.opacity = 0.95 - 0.75 * k;
    b.roughness = 0.4;
    b.grain = 0.5;
    b.seed = seed + frame;
    PaintBlast(cr, 32, 32, 16, 16, b, false);
}

// The shock ring of a falling boss; the game scales it up from a tenth.
void DrawShockRing(cairo_t* cr) {
    const double c = 128;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 84, c, c, 127);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.6, 0.2, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 0.75, 0.4, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 0.97, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.9, 1, 0.8, 0.45, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.5, 0.2, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, c, c, 127, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

std::string Effect(const char* name) { return std::string("effect/") + name; }

}  // namespace

void AddEffectSheets(SheetList& out) {
    // Fireball chunks in four sizes (kinds 0..3) and the small colour-keyed one (kind 8).
    const char* fireballs[4] = {"bak0.png", "bak1.png", "bak2.png", "bak3.png"};
    const int fireSizes[4] = {200, 128, 80, 48};
    for (int i = 0; i < 4; ++i) {
        int w = fireSizes[i];
        out.push_back({Effect(fireballs[i]), 12, 3, 4, w, w, [w, i](cairo_t* cr, int cell) {
                           DrawFireball(cr, w, cell, 100 + i * 13 + cell * 3, false);
                       }});
    }
    out.push_back({Effect("bak3.bmp"), 12, 3, 4, 37, 37, [](cairo_t* cr, int cell) {
                       DrawFireball(cr, 37, cell, 160 + cell * 3, true);
                   }});
    // Smoke puffs of explosions (kinds 5..7): dark, mid and light.
    out.push_back({Effect("bak5.bmp"), 6, 1, 6, 39, 39, [](cairo_t* cr, int cell) {
                       DrawPuff(cr, 39, 39, cell, {0.36, 0.35, 0.34}, 5, false);
                   }});
    out.push_back({Effect("bak6.bmp"), 6, 1, 6, 24, 24, [](cairo_t* cr, int cell) {
                       DrawPuff(cr, 24, 24, cell, {0.50, 0.49, 0.47}, 6, false);
                   }});
    out.push_back({Effect("bak7.bmp"), 6, 1, 6, 24, 24, [](cairo_t* cr, int cell) {
                       DrawPuff(cr, 24, 24, cell, {0.64, 0.61, 0.56}, 7, false);
                   }});
    // Wall collapse clouds (kinds 10..12) and thrown rubble (kinds 13..15).
    const char* clouds[3] = {"bakkaabe.png", "bakkaabe2.png", "bakkaabe3.png"};
    const int cloudSizes[3] = {256, 128, 64};
    for (int i = 0; i < 3; ++i) {
        int w = cloudSizes[i];
        out.push_back({Effect(clouds[i]), 12, 3, 4, w, w, [w, i](cairo_t* cr, int cell) {
                           DrawDustCloud(cr, w, cell, 300 + i * 7);
                       }});
    }
    const char* rubble[3] = {"bak13.bmp", "bak14.bmp", "bak15.bmp"};
    const int rubbleSizes[3] = {96, 64, 48};
    for (int i = 0; i < 3; ++i) {
        int w = rubbleSizes[i];
        out.push_back({Effect(rubble[i]), 6, 3, 2, w, w, [w, i](cairo_t* cr, int cell) {
                           DrawPuff(cr, w, w, cell, {0.62, 0.58, 0.50}, 13 + i, true);
                       }});
    }
    // Sparks and flashes (kinds 16..21).
    out.push_back({Effect("bak16.png"), 6, 3, 2, 24, 24, [](cairo_t* cr, int cell) {
                       DrawStar(cr, 24, cell / 5.0, 8, cell * 0.2, {1.0, 0.85, 0.4});
                   }});
    out.push_back({Effect("bak17.png"), 6, 3, 2, 24, 24, [](cairo_t* cr, int cell) {
                       DrawEmbers(cr, 24, cell / 5.0, 8, {1.0, 0.6, 0.2}, 17);
                   }});
    out.push_back({Effect("bak18.png"), 6, 3, 2, 32, 32, [](cairo_t* cr, int cell) {
                       DrawFlash(cr, 32, cell);
                   }});
    out.push_back({Effect("bak19.png"), 6, 3, 2, 64, 64, [](cairo_t* cr, int cell) {
                       DrawFlash(cr, 64, cell);
                   }});
    out.push_back({Effect("bak20.png"), 6, 3, 2, 48, 48, [](cairo_t* cr, int cell) {
                       DrawStar(cr, 48, cell / 5.0, 4, cell * 0.25, {1.0, 0.95, 0.7});
                   }});
    out.push_back({Effect("sakuretsu.png"), 8, 4, 2, 64, 64, [](cairo_t* cr, int cell) {
                       DrawEmbers(cr, 64, cell / 7.0, 16, {1.0, 0.65, 0.2}, 21);
                   }});
    // After-images of the ricochet shell (kind 25): standing still, then moving.
    out.push_back({Effect("biteff.bmp"), 6, 3, 2, 64, 32, [](cairo_t* cr, int cell) {
                       DrawStreak(cr, 64, 32, cell, {0.35, 0.75, 1.0});
                   }});
    out.push_back({Effect("biteff2.bmp"), 6, 3, 2, 64, 32, [](cairo_t* cr, int cell) {
                       DrawStreak(cr, 64, 32, cell, {1.0, 0.55, 0.25});
                   }});
    out.push_back({Effect("homing_k.png"), 8, 4, 2, 32, 32, [](cairo_t* cr, int cell) {
                       DrawTrailPuff(cr, cell, 260);
                   }});
    out.push_back({Effect("kaen.bmp"), 8, 2, 4, 16, 16, [](cairo_t* cr, int cell) {
                       FillBlack(cr, 16, 16);
                       double k = cell / 7.0;
                       Glow(cr, 8, 8, 7.5 * (1 - 0.4 * k), FireRamp(1 - 0.8 * k), 1 - 0.6 * k);
                       Glow(cr, 8, 8, 3 * (1 - 0.5 * k), FireRamp(1.2 - k), 1 - 0.8 * k);
                   }});
    // Hit flashes (kinds 30, 31): a glancing blow on an armoured target, and a hit.
    out.push_back({Effect("hiteff_b.bmp"), 6, 3, 2, 64, 64, [](cairo_t* cr, int cell) {
                       DrawHitFlash(cr, cell, {0.45, 0.7, 1.0}, true, 30);
                   }});
    out.push_back({Effect("hiteff.bmp"), 6, 3, 2, 64, 64, [](cairo_t* cr, int cell) {
                       DrawHitFlash(cr, cell, {1.0, 0.6, 0.2}, false, 31);
                   }});
    out.push_back({Effect("boss_death.png"), 1, 1, 1, 256, 256, [](cairo_t* cr, int) {
                       DrawShockRing(cr);
                   }});
}
