// Ground details a map scatters over its plain ground: tread marks, craters and scorch
// marks, oil and puddles, cables, painted lane lines, drifts and debris. Each is painted
// on the set's bare plain ground and in its colours; the runs (tread marks, cables, lines)
// cross their chip at fixed places, so one run's chips join into one line.
#include <algorithm>
#include <cmath>

#include "pictures/chip_sheets_themes.h"

namespace chipsheets {

using namespace chippaint;
using chips::Detail;

namespace {

constexpr double kTau = 6.283185307179586;

// Pixel (x, y) of a run chip seen as if the run went down the chip: `across` is the
// position across the run, `along` the position along it.
struct RunPixel {
    double across, along;
};
RunPixel InRun(bool vertical, int x, int y) {
    return vertical ? RunPixel{x + 0.5, y + 0.5} : RunPixel{y + 0.5, x + 0.5};
}

double Lightness(const ChipTheme& t) { return 0.3 * t.ground.r + 0.6 * t.ground.g + 0.1 * t.ground.b; }

// Two ruts with tread bars, pressed into the ground; wear leaves some of them faint.
void DrawTracks(Canvas& cv, const ChipTheme& t, bool vertical, int wear) {
    const bool snow = t.groundLook == GroundLook::Snow;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            RunPixel p = InRun(vertical, x, y);
            Rgb c = GroundPixel(t, x, y);
            for (double centre : {9.5, 22.5}) {
                double d = std::fabs(p.across - centre);
                if (d > 3.5) continue;
                double fade = 0.55 + 0.45 * PeriodicNoise(p.across, p.along + wear * 7, 4, 811 + wear);
                bool bar = int(p.along) % 4 < 2;
                Rgb rut = snow ? Mix(c, Scale(t.groundDetail, 0.85), bar ? 0.9 : 0.65) : Scale(c, bar ? 0.56 : 0.72);
                if (d > 2.5) rut = Mix(c, rut, 0.5);  // the pressed-up rim
                c = Mix(c, rut, fade);
            }
            cv.Set(x, y, c);
        }
    }
}

// A shell crater: a dark hollow with a lit lip, thrown-out earth round it.
void DrawCrater(Canvas& cv, const ChipTheme& t, int i) {
    const double cx = 15 + i % 2 * 2, cy = 16 - i / 2, r = 8.5 + i;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double rough = (PeriodicNoise(px, py, 8, 821 + i) - 0.5) * 3;
            double d = std::hypot(px - cx, py - cy) + rough;
            Rgb c = GroundPixel(t, x, y);
            if (d < r) {
                double k = d / r;
                // The hollow's side toward the light lies in shade, the far side is lit.
                double side = ((px - cx) + (py - cy)) / (r * 1.4);
                c = Mix(Scale(t.groundDetail, 0.45), Scale(c, 0.85 + 0.25 * side), k * k);
            } else if (d < r + 2.5) {
                c = Scale(c, 1.12);
            } else if (d < r + 5 && Hash(x, y, 823 + i) > 0.7) {
                c = Scale(t.groundDetail, 0.8);  // thrown-out clods
            }
            cv.Set(x, y, c);
        }
    }
}

// Soot of a blast: a dark ragged splash with streaks out from its centre.
void DrawScorch(Canvas& cv, const ChipTheme& t, int i) {
    const double cx = 16, cy = 16;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double a = std::atan2(py - cy, px - cx);
            double streak = 0.5 + 0.5 * std::sin(a * (5 + i) + i);
            double d = std::hypot(px - cx, py - cy) / (9 + 4 * streak);
            d += (PeriodicNoise(px, py, 8, 831 + i) - 0.5) * 0.5;
            Rgb c = GroundPixel(t, x, y);
            if (d < 1) c = Mix(c, Hex(0x1C1A18), 0.75 * (1 - d * d));
            cv.Set(x, y, c);
        }
    }
}

// A pool of oil (dark, with a faint sheen) or of water (the sky in it); on snow, ice.
void DrawPool(Canvas& cv, const ChipTheme& t, int i, bool oil) {
    const double cx = 14 + i % 3 * 2, cy = 15 + i % 2 * 2, rx = 9 + i % 2 * 2, ry = 6 + i % 3;
    const bool snow = t.groundLook == GroundLook::Snow;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double e = std::hypot((px - cx) / rx, (py - cy) / ry) + (PeriodicNoise(px, py, 8, 841 + i) - 0.5) * 0.6;
            Rgb c = GroundPixel(t, x, y);
            if (e < 1) {
                Rgb pool = oil ? Hex(0x17171A) : snow ? Hex(0xC4D6E4) : Hex(0x56646E);
                double sheen = PeriodicNoise(px * 1.5, py, 8, 843 + i);
                if (oil && sheen > 0.6) pool = Mix(pool, sheen > 0.75 ? Hex(0x4A3A5C) : Hex(0x2E4A4C), 0.6);
                if (!oil && (px - cx) + (py - cy) < -rx * 0.6) pool = Scale(pool, 1.3);  // the light on it
                c = Mix(c, pool, e > 0.85 ? 0.6 : 0.9);
            }
            cv.Set(x, y, c);
        }
    }
}

// A cable lying along the run, swinging a little either side and back.
void DrawCable(Canvas& cv, const ChipTheme& t, bool vertical, int i) {
    const double swing = (i % 4 - 1.5) * 1.6;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            RunPixel p = InRun(vertical, x, y);
            double centre = 16 + swing * std::sin(kTau * p.along / kSize);
            double d = p.across - centre;
            Rgb c = GroundPixel(t, x, y);
            if (std::fabs(d) < 1.8) c = d < -0.6 ? Hex(0x4A4E52) : Hex(0x1E2022);  // lit on its left
            else if (d > 1.8 && d < 3.2) c = Scale(c, 0.75);                       // its shadow
            if (i == 3 && std::fabs(p.along - 16) < 2 && std::fabs(d) < 3) c = Hex(0xB08A2A);  // a clamp
            cv.Set(x, y, c);
        }
    }
}

// A painted lane line, worn: single, dashed, double, or a line with hazard stripes.
void DrawLaneLine(Canvas& cv, const ChipTheme& t, bool vertical, int i) {
    // Paint that stands out: yellow on dark floors, white on mid ones, amber on snow and sand.
    const double light = Lightness(t);
    const Rgb paint = light < 0.4 ? Hex(0xD8B234) : light < 0.7 ? Hex(0xF0EEE6) : Hex(0xD0842A);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            RunPixel p = InRun(vertical, x, y);
            Rgb c = GroundPixel(t, x, y);
            bool on = false;
            switch (i % 4) {
            case 0: on = std::fabs(p.across - 16) < 1.6; break;
            case 1: on = std::fabs(p.across - 16) < 1.6 && int(p.along) % 16 < 10; break;
            case 2: on = std::fabs(p.across - 12) < 1.2 || std::fabs(p.across - 20) < 1.2; break;
            default:
                on = std::fabs(p.across - 16) < 3;
                if (on && int(p.across + p.along) % 8 < 4) {
                    cv.Set(x, y, Mix(c, Hex(0x222222), 0.85));
                    continue;
                }
                break;
            }
            if (on) c = Mix(c, paint, 0.55 + 0.35 * PeriodicNoise(p.across, p.along, 8, 851));
            cv.Set(x, y, c);
        }
    }
}

// Drifts of what the wind brings over this ground: snow, sand ripples, fallen leaves, dust.
void DrawDrift(Canvas& cv, const ChipTheme& t, int i) {
    const double angle = 0.5 + i * 0.35;
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double u = (px - 16) * ca + (py - 16) * sa, v = -(px - 16) * sa + (py - 16) * ca;
            double mound = 1 - std::hypot(u / 13, v / (4 + i % 3));
            mound += (PeriodicNoise(px, py, 8, 861 + i) - 0.5) * 0.5;
            Rgb c = GroundPixel(t, x, y);
            switch (t.groundLook) {
            case GroundLook::Snow:
                if (mound > 0) c = Mix(c, v < 0 ? Hex(0xFCFEFF) : Hex(0xC2CEDC), std::min(1.0, mound * 2.5));
                break;
            case GroundLook::Sand:
                if (mound > -0.3) c = Scale(c, 1 + 0.08 * std::sin(u * 1.4 + v * 0.3));
                break;
            case GroundLook::Grass:
            case GroundLook::Slabs:
                if (mound > 0 && Hash(x / 2, y / 2, 863 + i) > 0.45)
                    c = Hash(x / 2, y / 2, 865) > 0.5 ? Hex(0xA0722E) : Hex(0x7A5426);  // leaves
                break;
            default:
                if (mound > 0) c = Mix(c, Scale(t.groundAlt, 0.75), std::min(0.6, mound * 1.5));  // dust
                break;
            }
            cv.Set(x, y, c);
        }
    }
}

// Scattered debris: broken stones, bolts and spent shell cases.
void DrawDebris(Canvas& cv, const ChipTheme& t, int i) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) cv.Set(x, y, GroundPixel(t, x, y));
    cairo_t* cr = cv.Cairo();
    const uint32_t seed = 871 + i * 13;
    const int count = 5 + i % 4;
    for (int k = 0; k < count; ++k) {
        double x = 4 + 24 * Hash(k, 1, seed), y = 4 + 24 * Hash(k, 2, seed);
        double a = kTau * Hash(k, 3, seed), s = 1.2 + 2.2 * Hash(k, 4, seed);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        if (k % 3 == 2) {  // a spent shell case
            cairo_rectangle(cr, -2.5, -0.9, 5, 1.8);
            SetColour(cr, Hex(0xB89A48));
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, -s, -s * 0.6);
            cairo_line_to(cr, s * 0.8, -s);
            cairo_line_to(cr, s, s * 0.5);
            cairo_line_to(cr, -s * 0.4, s);
            cairo_close_path(cr);
            SetColour(cr, Scale(k % 3 ? t.groundDetail : t.rock, 0.85 + 0.3 * Hash(k, 5, seed)));
            cairo_fill_preserve(cr);
            SetColour(cr, Scale(t.groundDetail, 0.5), 0.8);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

}  // namespace

void DrawGroundDetail(Canvas& cv, const ChipTheme& t, Detail d, int i) {
    const bool vertical = i < 4;
    switch (d) {
    case Detail::Tracks: DrawTracks(cv, t, vertical, i % 4); break;
    case Detail::Craters:
        if (i < 4) DrawCrater(cv, t, i);
        else DrawScorch(cv, t, i - 4);
        break;
    case Detail::Oil: DrawPool(cv, t, i, i < 5); break;
    case Detail::Cables: DrawCable(cv, t, vertical, i % 4); break;
    case Detail::Markings: DrawLaneLine(cv, t, vertical, i % 4); break;
    case Detail::Drifts: DrawDrift(cv, t, i); break;
    case Detail::Debris: DrawDebris(cv, t, i); break;
    }
}

}  // namespace chipsheets
