/*
 * Draws a cannon in a fixed design space 80 units wide and 36 high, which is scaled to the
 * caller's box. Each metal part is built as a path and handed to one shared routine that shades
 * and outlines it, so parts drawn later cover earlier ones. The mount comes last and hides the
 * rear ends of the barrels. The cairo state is saved first and restored at the end, so the
 * caller's transform and line settings survive.
 */
#include "pictures/cannon_icons.h"

#include <cmath>

#include "pictures/paint.h"

const char* const kCannonNames[5] = {"CANNON", "SPREAD", "GRENADE", "DISC", "FLAIL"};

namespace {

// A metal part filled lit from the top, with an ink outline.
void Metal(cairo_t* cr, Rgb base) {
    // The gradient spans the extents of the current path, so each part runs from light to dark
    // over its own height. The stroke below reuses the path, so the fill must leave it in place.
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    FillVertical(cr, y0, y1, Lighten(base, 0.35), Darken(base, 0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, pal::kInk);
    cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    Metal(cr, base);
}

// Every cannon sits on the same mount: a turret block in the character's colour.
void Mount(cairo_t* cr, Rgb colour, double h) {
    cairo_new_path(cr);
    ChamferRect(cr, 2, h * 0.22, 30, h * 0.62, 5);
    Metal(cr, colour);
    cairo_new_path(cr);
    cairo_rectangle(cr, 6, h * 0.36, 18, 2);
    SetRgb(cr, Lighten(colour, 0.6), 0.8);
    cairo_fill(cr);
}

}  // namespace

// `who` indexes the crew looks directly, so it must be 0 to 4; 4 reaches the default case.
void DrawCannonIcon(cairo_t* cr, int who, double x, double y, double w, double h) {
    const CrewLook& l = kCrewLooks[who];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A 120 by 54 box scales both axes by 1.5; other proportions stretch the picture.
    cairo_scale(cr, w / 80.0, h / 36.0);
    const double H = 36, mid = H / 2;
    switch (who) {
        case 0:  // long gun with a muzzle brake
            Box(cr, 28, mid - 3, 42, 6, pal::kSteel);
            Box(cr, 68, mid - 5, 9, 10, pal::kSteelDark);
            Box(cr, 28, mid - 5, 8, 10, pal::kSteelDark);
            break;
        case 1:  // three short barrels in a block
            // Barrels lie at y 8, 16 and 24 with lengths 30, 36 and 30, so the middle one sticks
            // out.
            for (int i = -1; i <= 1; ++i) Box(cr, 30, mid - 2 + i * 8, 36 - std::abs(i) * 6, 4, pal::kSteel);
            Box(cr, 28, mid - 12, 10, 24, pal::kSteelDark);
            break;
        case 2: {  // stubby launcher with a grenade in the mouth
            Box(cr, 28, mid - 7, 30, 14, pal::kSteel);
            Box(cr, 56, mid - 8, 6, 16, pal::kSteelDark);
            cairo_new_path(cr);
            cairo_arc(cr, 68, mid, 7, 0, 2 * M_PI);
            Metal(cr, pal::kOlive);
            Box(cr, 66, mid - 9, 4, 3, pal::kSteelDark);
            break;
        }
        case 3: {  // flat launcher and a glowing disc
            Box(cr, 28, mid - 5, 28, 10, pal::kSteel);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 66, mid);
            cairo_scale(cr, 11, 11);
            for (int i = 0; i < 16; ++i) {
                double a = i * M_PI / 8, r = (i % 2) ? 0.78 : 1.0;
                if (i == 0) cairo_move_to(cr, r * cos(a), r * sin(a));
                else cairo_line_to(cr, r * cos(a), r * sin(a));
            }
            cairo_close_path(cr);
            // The path survives the restore, while the scale of 11 is dropped before it can
            // thicken the outline.
            cairo_restore(cr);
            Metal(cr, Lighten(l.colour, 0.2));
            cairo_new_path(cr);
            cairo_arc(cr, 66, mid, 3, 0, 2 * M_PI);
            SetRgb(cr, pal::kWhite);
            cairo_fill(cr);
            break;
        }
        default: {  // a spiked ball on a chain
            Box(cr, 28, mid - 4, 14, 8, pal::kSteel);
            cairo_new_path(cr);
            for (int i = 0; i < 4; ++i) {
                // Without a new sub-path, cairo would join each link to the next with a line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 46 + i * 5, mid, 2.2, 0, 2 * M_PI);
            }
            cairo_set_line_width(cr, 1.5);
            SetRgb(cr, pal::kSteelLight);
            cairo_stroke(cr);
            cairo_new_path(cr);
            for (int i = 0; i < 16; ++i) {
                // Alternating radii of 12 and 8 give eight spikes; the first tip touches x 80, the
                // right edge.
                double a = i * M_PI / 8, r = (i % 2) ? 8 : 12;
                if (i == 0) cairo_move_to(cr, 68 + r * cos(a), mid + r * sin(a));
                else cairo_line_to(cr, 68 + r * cos(a), mid + r * sin(a));
            }
            cairo_close_path(cr);
            Metal(cr, pal::kSteelDark);
            cairo_new_path(cr);
            cairo_arc(cr, 68, mid, 7, 0, 2 * M_PI);
            Metal(cr, l.colour);
            break;
        }
    }
    Mount(cr, l.colour, H);
    cairo_restore(cr);
}
