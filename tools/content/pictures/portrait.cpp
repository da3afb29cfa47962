/*
 * Draws cartoon crew portraits with cairo, as a head alone or a bust, from a character index and
 * an expression. The index picks the palette, the build and the hair outlines, while the
 * expression picks the eyes, brows, mouth and small extras such as blush or sweat. Everything is
 * painted back to front around an origin in the middle of the face, with y growing downward, so
 * the order of the calls decides what covers what. The light comes from the top-left throughout,
 * and gradients, highlights and the hair's shadow all follow it. The placement functions return
 * where the head goes on a face cell, a card or a body picture, and the drawing functions apply
 * none of that themselves.
 */
#include "pictures/portrait.h"

#include <cmath>

#include "pictures/paint.h"

namespace {

// Body type behind the proportions of jaw, neck, eyes and shoulders. Characters 0, 1 and 2 share
// kStandard and differ in palette, hair and accessories.
enum Build { kStandard, kMature, kChild, kElder };

// Maps the character index to a build. An index without a case of its own gets the standard one,
// so callers need no range check.
Build BuildOf(int who) {
    switch (who) {
        case 3: return kMature;
        case 4: return kChild;
        case 5: return kElder;
        default: return kStandard;
    }
}

// An index outside 0..kLookCount-1 reads entry 0, so the table is not indexed out of range by a
// negative or too large who.
const CrewLook& Look(int who) { return kCrewLooks[(who >= 0 && who < kLookCount) ? who : 0]; }

// Adds an ellipse to the current path by drawing a unit circle through a scaled matrix. The matrix
// is restored before anyone strokes, because cairo transforms points as they are added but applies
// the pen at stroke time, and a pen under the scaled matrix would give an uneven outline. The new
// sub-path keeps a line from joining the previous point to the circle. Both radii must be
// non-zero, or the matrix cannot be inverted and the context goes into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Fills the current path lit from the top-left and keeps the path.
void FillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1,
             double light = 0.22, double shade = 0.25) {
    // The gradient runs from (x0, y0), the lit corner, to (x1, y1), the shaded one, with the pure
    // base colour just past the middle at 0.55. Callers pass roughly the bounding box of their
    // shape, and beyond those two points the end colours simply continue.
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    Rgb a = Lighten(base, light), b = Darken(base, shade);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this drops
    // only the local one.
    cairo_pattern_destroy(p);
}

// Strokes the current path and consumes it, so it comes last for a shape, after a fill that
// preserved the path. Width, joins, caps and colour stay set in the context afterwards, which is
// why code that strokes by hand sets its own width and colour.
void StrokeInk(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, c);
    cairo_stroke(cr);
}

// Outlines are a much darker shade of the surface they surround instead of plain black, and skin
// and hair use the same factor so that their lines match in weight.
Rgb SkinLine(int who) { return Darken(Look(who).skin, 0.62); }
Rgb HairLine(int who) { return Darken(Look(who).hair, 0.62); }

// ---- face shape

struct Jaw {
    // Half of a symmetric face: templeX, cheekX and chinHalf are distances from the centre line
    // and are mirrored by FacePath. templeY is also the centre of the skull's arc, whose radius is
    // templeX, so the standard face reaches up to -4 - 38 = -42. chinHalf is half the flat part of
    // the chin.
    double templeX, templeY, cheekX, cheekY, chinY, chinHalf;
};

// The values are tuned together with the hair and hat outlines, which are fixed numbers and do not
// follow the jaw. A wider temple or a lower chin here means checking those shapes as well.
Jaw JawOf(int who) {
    switch (BuildOf(who)) {
        case kMature: return {37, -4, 30, 28, 48, 4};
        case kChild: return {40, -2, 35, 25, 42, 6};
        case kElder: return {39, -4, 34, 30, 46, 11};
        default: return {38, -4, 31, 27, 46, 3};
    }
}

// Replaces the current path with the face outline, going from the left temple down to the chin, up
// to the right temple and back over the skull. It only builds the path, so the same outline can
// serve for filling, stroking and clipping.
void FacePath(cairo_t* cr, int who) {
    Jaw j = JawOf(who);
    cairo_new_path(cr);
    cairo_move_to(cr, -j.templeX, j.templeY);
    cairo_curve_to(cr, -j.templeX, j.templeY + 14, -j.cheekX - 2, j.cheekY - 8, -j.cheekX, j.cheekY);
    cairo_curve_to(cr, -j.cheekX + 7, j.cheekY + 11, -j.chinHalf - 8, j.chinY, -j.chinHalf, j.chinY);
    cairo_line_to(cr, j.chinHalf, j.chinY);
    cairo_curve_to(cr, j.chinHalf + 8, j.chinY, j.cheekX - 7, j.cheekY + 11, j.cheekX, j.cheekY);
    cairo_curve_to(cr, j.cheekX + 2, j.cheekY - 8, j.templeX, j.templeY + 14, j.templeX, j.templeY);
    // With y pointing down, the negative direction from 0 to pi passes over the top of the head. A
    // plain cairo_arc would run through the bottom and cut across the face.
    cairo_arc_negative(cr, 0, j.templeY, j.templeX, 0, M_PI);
    cairo_close_path(cr);
}

// The neck starts at y 20, well above the chin at 42 to 48, because the face is painted later and
// hides the upper end. Its base bulges down past y 62 so that it overlaps the jacket in a bust.
void DrawNeck(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    double w = BuildOf(who) == kChild ? 12 : BuildOf(who) == kElder ? 17 : 14;
    cairo_new_path(cr);
    cairo_move_to(cr, -w, 20);
    cairo_line_to(cr, -w - 1, 62);
    cairo_curve_to(cr, -w / 2, 68, w / 2, 68, w + 1, 62);
    cairo_line_to(cr, w, 20);
    cairo_close_path(cr);
    FillLit(cr, Darken(l.skin, 0.08), -w, 20, w, 62);
    StrokeInk(cr, SkinLine(who), 1.6);
    // The shadow the chin throws on the neck.
    cairo_new_path(cr);
    // At the centre the curve reaches (34 + 3 * 52 + 3 * 52 + 34) / 8 = 47.5, about the level of
    // the chin, so most of the visible shadow lies to either side of it under the jaw. The
    // straight top edge at y 30 is hidden by the face.
    cairo_move_to(cr, -w - 1, 34);
    cairo_curve_to(cr, -w / 2, 52, w / 2, 52, w + 1, 34);
    cairo_line_to(cr, w + 1, 30);
    cairo_line_to(cr, -w - 1, 30);
    cairo_close_path(cr);
    SetRgb(cr, Darken(l.skin, 0.3), 0.55);
    cairo_fill(cr);
}

void DrawEars(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    Jaw j = JawOf(who);
    // The ears sit one unit outside the temples and are painted before the face, which then covers
    // their inner halves. The gradient is offset by the same amount on both sides and not
    // mirrored, so each ear is brighter on its left.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        Ellipse(cr, s * (j.templeX + 1), 8, 6, 10);
        FillLit(cr, Darken(l.skin, 0.05), s * j.templeX - 6, -2, s * j.templeX + 6, 18);
        StrokeInk(cr, SkinLine(who), 1.5);
    }
}

void DrawFaceSkin(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    FacePath(cr, who);
    // The inner circle is moved up and to the left of the outer one, which puts the brightest skin
    // on the forehead's lit side and darkens towards the edge of the jaw.
    cairo_pattern_t* p = cairo_pattern_create_radial(-14, -12, 6, -4, 4, 58);
    Rgb a = Lighten(l.skin, 0.12), b = Darken(l.skin, 0.14);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, l.skin.r, l.skin.g, l.skin.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokeInk(cr, SkinLine(who), 2.0);
    // Shade along the right cheek (the side away from the light).
    cairo_save(cr);
    // The outline stroke consumed the path, so the face is built again, this time as a clip. The
    // shade below runs up to 10 units past the temple, and only the clip keeps it off the ear and
    // the background.
    FacePath(cr, who);
    cairo_clip(cr);
    Jaw j = JawOf(who);
    cairo_new_path(cr);
    cairo_move_to(cr, j.templeX + 2, -6);
    cairo_curve_to(cr, j.templeX - 8, 10, j.cheekX - 6, j.cheekY, 4, j.chinY + 2);
    cairo_line_to(cr, j.templeX + 10, j.chinY + 2);
    cairo_close_path(cr);
    SetRgb(cr, Darken(l.skin, 0.28), 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- eyes, brows, nose, mouth

double EyeScale(int who) {
    // Scales the iris, lids and highlights along with the eye itself, so a smaller eye keeps its
    // proportions. Eye spacing does not change with it.
    switch (BuildOf(who)) {
        case kChild: return 1.12;
        case kMature: return 0.86;
        case kElder: return 0.7;
        default: return 1.0;
    }
}

// Paints one open eye centred on ex, where side is -1 for the eye on the left of the picture and 1
// for the right. Inner and outer corners are derived from side, so one set of numbers serves both.
// White, iris, pupil, highlights and lid are painted inside a clip, and the lash line and creases
// after it is lifted.
void DrawOpenEye(cairo_t* cr, int who, double ex, int side, int expr) {
    const CrewLook& l = Look(who);
    double k = EyeScale(who);
    double ey = 10;
    // The mature build gets a flatter eye as well as a smaller one: 8.5 * 0.86 gives a half-height
    // of about 7.3, against 10.5 for the standard build.
    double rx = 9 * k, ry = (BuildOf(who) == kMature ? 8.5 : 10.5) * k;
    bool wide = expr == kExprSurprised;
    // Upper lid: lowered and slanted inward for a hard look, raised when surprised.
    double lidIn = 0, lidOut = 0;
    // lidIn and lidOut are the fractions of the eye's height covered at the inner and outer
    // corner. For a standard eye the top is 10 - 10.5 = -0.5 and the height 21, so a determined
    // look brings the lid to -0.5 + 21 * 0.45 = 8.95 near the nose but only to 1.6 at the outside.
    if (expr == kExprDetermined) { lidIn = 0.45; lidOut = 0.1; }
    if (expr == kExprWorried) { lidIn = 0.0; lidOut = 0.3; }
    if (expr == kExprSmile) { lidIn = 0.15; lidOut = 0.15; }
    // Added on top of the expression's own values, so the elder's lids are lowered with every
    // expression. A determined elder ends up at 0.70 inside and 0.35 outside, which is why this
    // must follow the lines above.
    if (BuildOf(who) == kElder) { lidIn += 0.25; lidOut += 0.25; }
    double top = ey - ry;
    // For the left eye ex is -16.5, so with rx 9 the inner corner is at -7.5 and the outer at
    // -25.5. Multiplying by side moves outward and subtracting moves towards the nose, here and in
    // the rest of the function.
    double inX = ex - side * rx, outX = ex + side * rx;  // side -1 = left eye
    cairo_save(cr);
    // Eye white.
    cairo_new_path(cr);
    Ellipse(cr, ex, ey, rx, ry);
    SetRgb(cr, pal::kWhite);
    cairo_fill_preserve(cr);
    // The ellipse kept from the fill becomes the clip, so the iris, the highlights and the lid
    // below can overlap the edge of the eye without spilling onto the face.
    cairo_clip(cr);
    // Iris and pupil (smaller when surprised).
    double ir = wide ? 0.62 : 0.8;
    // Both irises are shifted 0.8 towards the nose and slightly down, so the two eyes appear to
    // look at the same point.
    double ix = ex + side * -0.8, iy = ey + 1.5;
    cairo_new_path(cr);
    Ellipse(cr, ix, iy, rx * ir, ry * (ir + 0.05));
    // The iris is dark at the top, as if shaded by the lid, and lighter at the bottom. The
    // gradient spans the whole eye height, so a small surprised iris shows only its middle part.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, iy - ry, 0, iy + ry);
    Rgb d = Darken(l.eyes, 0.45), m = l.eyes, b = Lighten(l.eyes, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, m.r, m.g, m.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
    Ellipse(cr, ix, iy, rx * ir * 0.45, ry * ir * 0.5);
    SetRgb(cr, Darken(l.eyes, 0.8));
    cairo_fill(cr);
    // Catch-lights from the top-left.
    cairo_new_path(cr);
    // The offsets are not multiplied by side. The light has one direction, so the large highlight
    // is at the upper left of both pupils and the faint one at the lower right.
    Ellipse(cr, ix - rx * 0.28, iy - ry * 0.35, 2.4 * k, 2.8 * k);
    SetRgb(cr, pal::kWhite);
    cairo_fill(cr);
    cairo_new_path(cr);
    Ellipse(cr, ix + rx * 0.25, iy + ry * 0.35, 1.1 * k, 1.1 * k);
    SetRgb(cr, pal::kWhite, 0.8);
    cairo_fill(cr);
    // Lowered lid: skin over the top of the eye.
    if (lidIn > 0 || lidOut > 0) {
        cairo_new_path(cr);
        // The lid overshoots the corners by 2 and the top by 4, so the clip alone shapes its outer
        // edge and no white shows through there. Only the lower, possibly slanted edge is visible.
        cairo_move_to(cr, inX - side * 2, top - 4);
        cairo_line_to(cr, inX - side * 2, top + 2 * ry * lidIn);
        cairo_line_to(cr, outX + side * 2, top + 2 * ry * lidOut);
        cairo_line_to(cr, outX + side * 2, top - 4);
        cairo_close_path(cr);
        SetRgb(cr, l.skin);
        cairo_fill(cr);
    }
    // Lifts the clip, since the lashes and the lines around the eye reach beyond the ellipse and
    // would be cut off.
    cairo_restore(cr);
    // Lash line along the upper edge.
    cairo_new_path(cr);
    // Same formula as the edge of the lid, so the lashes move with it. With both fractions at zero
    // they lie along the top of the eye.
    double lashIn = top + 2 * ry * lidIn, lashOut = top + 2 * ry * lidOut;
    cairo_move_to(cr, inX - side * 1, lashIn + 3);
    cairo_curve_to(cr, inX + side * rx * 0.4, lashIn - 1.5, outX - side * rx * 0.4, lashOut - 1.5,
                   outX + side * 2.5, lashOut + 2.5);
    StrokeInk(cr, Darken(l.hair, 0.75), BuildOf(who) == kElder ? 2.0 : 3.0);
    // Lower lid hint.
    cairo_new_path(cr);
    cairo_move_to(cr, ex - rx * 0.5, ey + ry + 0.5);
    cairo_line_to(cr, ex + rx * 0.5, ey + ry + 0.5);
    StrokeInk(cr, SkinLine(who), 1.0);
    if (BuildOf(who) == kElder) {  // crow's feet
        cairo_new_path(cr);
        // Two separate short strokes in a single path, fanning away from the outer corner on
        // either side.
        cairo_move_to(cr, outX + side * 4, ey - 1);
        cairo_line_to(cr, outX + side * 8, ey - 3);
        cairo_move_to(cr, outX + side * 4, ey + 3);
        cairo_line_to(cr, outX + side * 8, ey + 4);
        StrokeInk(cr, SkinLine(who), 1.0);
    }
}

// Replaces the open eye where the lids are fully shut. It depends on EyeScale for width only, so
// the heights are the same for every build.
void DrawClosedEye(cairo_t* cr, int who, double ex, int side, int expr) {
    const CrewLook& l = Look(who);
    double k = EyeScale(who);
    cairo_new_path(cr);
    if (expr == kExprLaugh) {  // happy arcs
        // A symmetric arc with its ends at y 13 and its peak at (13 + 3 * 4 + 3 * 4 + 13) / 8 =
        // 6.25, so side plays no part here.
        cairo_move_to(cr, ex - 8 * k, 13);
        cairo_curve_to(cr, ex - 4 * k, 4, ex + 4 * k, 4, ex + 8 * k, 13);
    } else {  // squeezed shut
        // Both strokes start near the nose and meet at the outer end, 6 * k from the centre, so
        // the two eyes point away from each other.
        cairo_move_to(cr, ex - side * 8 * k, 7);
        cairo_line_to(cr, ex + side * 6 * k, 11);
        cairo_line_to(cr, ex - side * 8 * k, 15);
    }
    StrokeInk(cr, Darken(l.hair, 0.75), 3.0);
}

void DrawEyes(cairo_t* cr, int who, int expr) {
    for (int side = -1; side <= 1; side += 2) {
        // This spacing is shared with DrawGlasses, which centres its lenses on the same 16.5.
        // Changing one without the other puts the eyes off-centre behind the lenses.
        double ex = side * 16.5;
        if (expr == kExprLaugh || expr == kExprPained)
            DrawClosedEye(cr, who, ex, side, expr);
        else
            DrawOpenEye(cr, who, ex, side, expr);
    }
}

void DrawBrows(cairo_t* cr, int who, int expr) {
    const CrewLook& l = Look(who);
    // lift is added to y, so a negative value raises the brow. Determined gives y = -5, with the
    // inner end at 0 and the outer at -6. Worried gives y = -7, with the inner end up at -12 and
    // the outer at -6.
    double lift = 0, tilt = 0;  // tilt > 0: inner ends down (anger)
    switch (expr) {
        case kExprDetermined: tilt = 5; lift = 1; break;
        case kExprSurprised: lift = -5; break;
        case kExprWorried: tilt = -5; lift = -1; break;
        case kExprPained: tilt = -4; break;
        case kExprLaugh: lift = -2; break;
        default: break;
    }
    double thick = BuildOf(who) == kElder ? 4.5 : 3.2;
    for (int side = -1; side <= 1; side += 2) {
        double inner = side * 7, outer = side * 26;
        double y = -6 + lift;
        cairo_new_path(cr);
        cairo_move_to(cr, inner, y + tilt);
        // The tilt fades along the brow, from full at the nose to half at the first control point,
        // and is slightly reversed at the outer end. The brow therefore pivots instead of moving
        // as a whole.
        cairo_curve_to(cr, side * 13, y - 3 + tilt * 0.5, side * 20, y - 4, outer, y - tilt * 0.2);
        StrokeInk(cr, Darken(l.hair, 0.35), thick);
    }
}

void DrawNose(cairo_t* cr, int who) {
    cairo_new_path(cr);
    cairo_move_to(cr, 1, 17);
    cairo_line_to(cr, 3, 24);
    cairo_line_to(cr, 0, 25);
    StrokeInk(cr, Darken(Look(who).skin, 0.35), 1.4);
}

// Sets only the source colour for the inside of an open mouth, and the caller still has to fill.
void MouthDark(cairo_t* cr) { SetRgb(cr, Rgb8(110, 30, 36)); }

// Every expression draws its own shape around the line y = 33, symmetric except for the wavering
// worried mouth. The path is cleared once before the switch, so each case can start adding points
// at once.
void DrawMouth(cairo_t* cr, int who, int expr) {
    Rgb line = SkinLine(who);
    double y = 33;
    cairo_new_path(cr);
    switch (expr) {
        case kExprNeutral:
            cairo_move_to(cr, -6, y);
            cairo_curve_to(cr, -2, y + 1, 2, y + 1, 6, y);
            StrokeInk(cr, line, 1.8);
            break;
        case kExprSmile:
            cairo_move_to(cr, -9, y - 2);
            cairo_curve_to(cr, -4, y + 4, 4, y + 4, 9, y - 2);
            StrokeInk(cr, line, 2.0);
            break;
        case kExprDetermined:
            // The ends lie at y 34 and the middle rises to 32.5, which turns the line into a
            // slight frown. The smile works the other way round, from 31 at the ends to 35.5 in
            // the middle.
            cairo_move_to(cr, -8, y + 1);
            cairo_curve_to(cr, -3, y - 1, 3, y - 1, 8, y + 1);
            StrokeInk(cr, line, 2.2);
            break;
        case kExprSurprised:
            Ellipse(cr, 0, y + 1, 4.5, 6);
            MouthDark(cr);
            cairo_fill_preserve(cr);
            StrokeInk(cr, line, 1.6);
            break;
        case kExprWorried:
            cairo_move_to(cr, -7, y + 1);
            cairo_curve_to(cr, -4, y - 2, -1, y - 2, 0, y);
            cairo_curve_to(cr, 1, y + 1, 4, y - 1, 7, y + 1);
            StrokeInk(cr, line, 1.8);
            break;
        case kExprLaugh:
            cairo_move_to(cr, -11, y - 3);
            cairo_curve_to(cr, -6, y - 2, 6, y - 2, 11, y - 3);
            cairo_curve_to(cr, 8, y + 11, -8, y + 11, -11, y - 3);
            cairo_close_path(cr);
            MouthDark(cr);
            cairo_fill_preserve(cr);
            // The tongue is an ellipse from y 37 to 45, while the mouth ends at about 40.5. The
            // clip leaves only its upper part, resting on the lower lip, and the restore removes
            // that clip again.
            cairo_save(cr);
            cairo_clip_preserve(cr);
            cairo_new_path(cr);
            Ellipse(cr, 0, y + 8, 6, 4);
            SetRgb(cr, Rgb8(226, 110, 110));
            cairo_fill(cr);
            cairo_restore(cr);
            StrokeInk(cr, line, 1.8);
            break;
        case kExprPained:
            cairo_rectangle(cr, -9, y - 3, 18, 7);
            SetRgb(cr, pal::kWhite);
            cairo_fill_preserve(cr);
            StrokeInk(cr, line, 1.6);
            cairo_new_path(cr);
            cairo_move_to(cr, -9, y + 0.5);
            cairo_line_to(cr, 9, y + 0.5);
            // Upright lines at -5, 0 and 5 cross the middle line at y 33.5 and divide the white
            // box into clenched teeth. They share one path and so one stroke.
            for (int x = -5; x <= 5; x += 5) {
                cairo_move_to(cr, x, y - 3);
                cairo_line_to(cr, x, y + 4);
            }
            StrokeInk(cr, line, 1.0);
            break;
        case kExprTalk:
        // An expression value without its own case gets the talking mouth, while the eyes and
        // brows fall back to their neutral form.
        default:
            cairo_move_to(cr, -6, y - 1);
            cairo_curve_to(cr, -2, y, 2, y, 6, y - 1);
            cairo_curve_to(cr, 4, y + 6, -4, y + 6, -6, y - 1);
            cairo_close_path(cr);
            MouthDark(cr);
            cairo_fill_preserve(cr);
            StrokeInk(cr, line, 1.6);
            break;
    }
}

// Tints both cheeks with a translucent red, so the skin's shading stays visible and alpha alone
// sets how strong the blush is.
void DrawBlush(cairo_t* cr, double alpha) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        Ellipse(cr, side * 22, 23, 8, 3.5);
        SetRgb(cr, Rgb8(240, 110, 110), alpha);
        cairo_fill(cr);
    }
}

// Draws a drop from its tip at y - 9 to its rounded bottom at y + 8. The half circle starts
// exactly where the first curve ends, at (x + 5, y + 3), so the two join without an extra line.
void DrawSweat(cairo_t* cr, double x, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 9);
    cairo_curve_to(cr, x + 2, y - 3, x + 5, y, x + 5, y + 3);
    cairo_arc(cr, x, y + 3, 5, 0, M_PI);
    cairo_curve_to(cr, x - 5, y, x - 2, y - 3, x, y - 9);
    SetRgb(cr, Rgb8(180, 220, 255), 0.95);
    cairo_fill_preserve(cr);
    StrokeInk(cr, Rgb8(60, 110, 170), 1.2);
}

// Runs before the hair group is painted, so a hat or fringe may cover part of what is drawn here.
// Neutral, determined and talking faces get nothing extra.
void DrawExpressionExtras(cairo_t* cr, int who, int expr) {
    switch (expr) {
        case kExprSmile: DrawBlush(cr, 0.35); break;
        case kExprLaugh: DrawBlush(cr, 0.5); break;
        case kExprWorried:
            DrawBlush(cr, 0.2);
            DrawSweat(cr, 33, -14);
            break;
        case kExprSurprised: DrawSweat(cr, -34, -16); break;
        case kExprPained: {
            // A tear at the outer corner of the left eye and a scuff on the cheek.
            cairo_new_path(cr);
            Ellipse(cr, -27, 20, 2.5, 4);
            SetRgb(cr, Rgb8(180, 220, 255), 0.9);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, 16, 24);
            cairo_line_to(cr, 26, 21);
            cairo_move_to(cr, 17, 27);
            cairo_line_to(cr, 25, 25);
            StrokeInk(cr, Rgb8(190, 80, 70), 1.2);
            break;
        }
        default: break;
    }
    (void)who;
}

// ---- hair and headgear

void FillHair(cairo_t* cr, int who, double top, double bottom) {
    const CrewLook& l = Look(who);
    // The horizontal span is fixed at -40 to 40, and callers pass the vertical one to suit their
    // shape. The front and back hair can thus be shaded over different heights with the same
    // colours.
    FillLit(cr, l.hair, -40, top, 40, bottom, 0.25, 0.35);
    StrokeInk(cr, HairLine(who), 2.0);
}

// The glossy band across the top of the hair.
void HairShine(cairo_t* cr, int who, double cy, double r) {
    // The save and restore keep the pen settings out of later drawing. With y down, the angles
    // from 1.1 pi to 1.55 pi cover the upper left of the circle, where the light falls.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, -6, cy, r, M_PI * 1.1, M_PI * 1.55);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, Lighten(Look(who).hair, 0.55), 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Builds the mass of hair behind the head, which the ears, face and fringe later cover. Cases
// without a cairo_close_path end on their starting point, so the outline has no gap. All cases
// share the fill at the end.
void BackHair(cairo_t* cr, int who) {
    cairo_new_path(cr);
    switch (who) {
        case 0:  // chestnut bob down to the jaw
            cairo_move_to(cr, -46, 44);
            cairo_curve_to(cr, -58, 10, -56, -40, -20, -52);
            cairo_curve_to(cr, 10, -60, 54, -46, 54, -6);
            cairo_curve_to(cr, 56, 18, 52, 34, 46, 46);
            cairo_curve_to(cr, 30, 52, -30, 52, -46, 44);
            break;
        case 1:  // spiky crop
            cairo_move_to(cr, -44, 10);
            cairo_line_to(cr, -54, -14);
            cairo_line_to(cr, -46, -22);
            cairo_line_to(cr, -54, -40);
            cairo_line_to(cr, -34, -42);
            cairo_line_to(cr, -30, -58);
            cairo_line_to(cr, -12, -52);
            cairo_line_to(cr, 4, -60);
            cairo_line_to(cr, 16, -52);
            cairo_line_to(cr, 36, -55);
            cairo_line_to(cr, 38, -40);
            cairo_line_to(cr, 56, -34);
            cairo_line_to(cr, 48, -18);
            cairo_line_to(cr, 56, -6);
            cairo_line_to(cr, 44, 10);
            cairo_close_path(cr);
            break;
        case 2:  // long straight hair falling behind the shoulders
            // The hair runs down to y 150 here, and DrawBackHairOnly decides how much of it is
            // shown: down to the jaw for a head, or down to the bust's depth.
            cairo_move_to(cr, -50, 150);
            cairo_line_to(cr, -54, 10);
            cairo_curve_to(cr, -56, -40, -28, -56, 0, -56);
            cairo_curve_to(cr, 28, -56, 56, -40, 54, 10);
            cairo_line_to(cr, 50, 150);
            cairo_close_path(cr);
            break;
        case 3:  // short silver crop, longer at the nape
            cairo_move_to(cr, -42, 26);
            cairo_curve_to(cr, -52, -10, -48, -50, -6, -54);
            cairo_curve_to(cr, 36, -56, 54, -30, 50, 4);
            cairo_line_to(cr, 44, 30);
            cairo_curve_to(cr, 20, 40, -20, 40, -42, 26);
            break;
        case 4:  // pink hair with two short pigtails
            cairo_move_to(cr, -44, 30);
            cairo_curve_to(cr, -54, -6, -50, -46, 0, -50);
            cairo_curve_to(cr, 50, -46, 54, -6, 44, 30);
            cairo_curve_to(cr, 20, 36, -20, 36, -44, 30);
            for (int s = -1; s <= 1; s += 2) {  // bunches tied at the sides
                // The path keeps its points when the matrix is restored, so the bunches are placed
                // with a temporary matrix but outlined with an even pen. The angle -s * 0.35
                // swings the lower end outward by about 21 * sin(0.35) = 7 units on each side.
                cairo_new_sub_path(cr);
                cairo_save(cr);
                cairo_translate(cr, s * 50, 20);
                cairo_rotate(cr, -s * 0.35);
                cairo_scale(cr, 11, 21);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
            }
            break;
        default:  // trimmed grey hair
            cairo_move_to(cr, -42, 14);
            cairo_curve_to(cr, -48, -20, -44, -50, 0, -52);
            cairo_curve_to(cr, 44, -50, 48, -20, 42, 14);
            cairo_close_path(cr);
            break;
    }
    FillHair(cr, who, -60, 60);
}

// Each outline runs over the skull from left to right and comes back along the fringe, so the face
// stays open below. The number of zigzag points is free, but the return edge has to stay above the
// eyes wherever they should be seen.
void FrontHair(cairo_t* cr, int who) {
    cairo_new_path(cr);
    switch (who) {
        case 0:  // side-swept bangs and locks framing the face
            cairo_move_to(cr, -44, 36);
            cairo_curve_to(cr, -48, 0, -46, -36, -14, -48);
            cairo_curve_to(cr, 14, -56, 46, -46, 48, -10);
            cairo_line_to(cr, 46, 34);
            cairo_curve_to(cr, 42, 20, 38, 4, 36, -8);
            cairo_line_to(cr, 28, -2);
            cairo_line_to(cr, 24, -16);
            cairo_line_to(cr, 12, -6);
            cairo_line_to(cr, 6, -22);
            cairo_line_to(cr, -10, -8);
            cairo_line_to(cr, -14, -22);
            cairo_line_to(cr, -28, -4);
            cairo_line_to(cr, -34, -10);
            cairo_curve_to(cr, -36, 8, -40, 22, -44, 36);
            cairo_close_path(cr);
            FillHair(cr, who, -56, 30);
            HairShine(cr, who, -8, 40);
            break;
        case 1:  // spiky fringe
            cairo_move_to(cr, -44, 6);
            cairo_curve_to(cr, -46, -30, -30, -50, 0, -50);
            cairo_curve_to(cr, 30, -50, 46, -30, 44, 6);
            cairo_line_to(cr, 36, -8);
            cairo_line_to(cr, 32, 2);
            cairo_line_to(cr, 24, -14);
            cairo_line_to(cr, 14, -2);
            cairo_line_to(cr, 8, -16);
            cairo_line_to(cr, -4, -4);
            cairo_line_to(cr, -10, -18);
            cairo_line_to(cr, -22, -4);
            cairo_line_to(cr, -28, -14);
            cairo_line_to(cr, -36, 2);
            cairo_close_path(cr);
            FillHair(cr, who, -56, 10);
            HairShine(cr, who, -6, 38);
            break;
        case 2:  // straight blunt fringe and long side locks
            cairo_move_to(cr, -46, 70);
            cairo_curve_to(cr, -48, 20, -50, -44, 0, -50);
            cairo_curve_to(cr, 50, -44, 48, 20, 46, 70);
            cairo_line_to(cr, 36, 70);
            cairo_curve_to(cr, 36, 30, 38, 10, 36, -6);
            cairo_line_to(cr, -36, -6);
            cairo_curve_to(cr, -38, 10, -36, 30, -36, 70);
            cairo_close_path(cr);
            FillHair(cr, who, -56, 70);
            HairShine(cr, who, -8, 40);
            cairo_new_path(cr);  // strands in the fringe
            // Strands at -24, -12, 0, 12 and 24, each leaning by 2 units. They start on the
            // fringe's straight lower edge at y -6, so they must move with it.
            for (int x = -24; x <= 24; x += 12) {
                cairo_move_to(cr, x, -6);
                cairo_line_to(cr, x + 2, -22);
            }
            StrokeInk(cr, HairLine(who), 1.0);
            break;
        case 3:  // short swept fringe under the bandana
            cairo_move_to(cr, -42, 18);
            cairo_curve_to(cr, -46, -20, -30, -46, 0, -48);
            cairo_curve_to(cr, 30, -46, 46, -20, 42, 12);
            cairo_line_to(cr, 36, -2);
            cairo_line_to(cr, 26, -10);
            cairo_line_to(cr, 30, -2);
            cairo_line_to(cr, 10, -14);
            cairo_line_to(cr, 14, -6);
            cairo_line_to(cr, -8, -14);
            cairo_line_to(cr, -4, -6);
            cairo_line_to(cr, -24, -12);
            cairo_line_to(cr, -34, 0);
            cairo_close_path(cr);
            FillHair(cr, who, -50, 18);
            break;
        case 4:  // round fringe
            cairo_move_to(cr, -44, 20);
            cairo_curve_to(cr, -48, -24, -28, -44, 0, -44);
            cairo_curve_to(cr, 28, -44, 48, -24, 44, 20);
            cairo_line_to(cr, 38, 4);
            cairo_curve_to(cr, 34, -4, 30, -8, 24, -4);
            cairo_curve_to(cr, 20, -10, 12, -10, 8, -4);
            cairo_curve_to(cr, 2, -10, -6, -10, -10, -4);
            cairo_curve_to(cr, -16, -10, -24, -10, -28, -4);
            cairo_curve_to(cr, -34, -6, -38, 2, -44, 20);
            cairo_close_path(cr);
            FillHair(cr, who, -50, 20);
            HairShine(cr, who, -4, 36);
            // The ties use the character's accent colour and sit over the joint between the fringe
            // and the bunches that BackHair draws at x 50 on either side.
            for (int s = -1; s <= 1; s += 2) {  // hair ties
                cairo_new_path(cr);
                Ellipse(cr, s * 45, 2, 5, 4);
                FillLit(cr, Look(who).colour, s * 45 - 5, -2, s * 45 + 5, 6);
                StrokeInk(cr, Darken(Look(who).colour, 0.6), 1.2);
            }
            break;
        default:  // neat side parting, short at the temples
            cairo_move_to(cr, -41, 4);
            cairo_curve_to(cr, -44, -24, -30, -44, 0, -44);
            cairo_curve_to(cr, 30, -44, 44, -24, 41, 4);
            cairo_curve_to(cr, 38, -12, 30, -20, 14, -22);
            cairo_line_to(cr, -20, -22);
            cairo_curve_to(cr, -32, -20, -38, -12, -41, 4);
            cairo_close_path(cr);
            FillHair(cr, who, -50, 4);
            break;
    }
}

void DrawBeret(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    cairo_save(cr);
    // About 9 degrees clockwise, as y points down, so the beret droops to the right. Crown, band
    // and badge are all drawn inside this rotation and keep their places relative to each other.
    cairo_rotate(cr, 0.16);
    cairo_new_path(cr);
    cairo_move_to(cr, -44, -30);
    cairo_curve_to(cr, -52, -58, -10, -74, 22, -68);
    cairo_curve_to(cr, 52, -64, 64, -44, 56, -32);
    cairo_curve_to(cr, 30, -38, -20, -38, -44, -30);
    cairo_close_path(cr);
    FillLit(cr, l.colour, -40, -72, 50, -30, 0.25, 0.35);
    StrokeInk(cr, Darken(l.colour, 0.6), 2.0);
    // Headband.
    cairo_new_path(cr);
    // The upper edge repeats the lower curve of the crown in the opposite direction, so the band
    // fits without a gap. Both curves have to change together.
    cairo_move_to(cr, -44, -30);
    cairo_curve_to(cr, -20, -38, 30, -38, 56, -32);
    cairo_line_to(cr, 54, -27);
    cairo_curve_to(cr, 30, -33, -20, -33, -42, -25);
    cairo_close_path(cr);
    SetRgb(cr, Darken(l.colour, 0.55));
    cairo_fill(cr);
    // Gold badge.
    cairo_new_path(cr);
    double bx = -24, by = -42;
    // Ten points 36 degrees apart alternate between radius 7.5 and 3.2, giving a five-pointed
    // star. The first angle is -pi / 2, straight up, so the top tip is at (-24, -49.5) and the
    // next inner corner near (-22.1, -44.6).
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? 3.2 : 7.5;
        double x = bx + r * cos(a), y = by + r * sin(a);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetRgb(cr, Rgb8(250, 206, 70));
    cairo_fill_preserve(cr);
    StrokeInk(cr, Rgb8(120, 80, 10), 1.2);
    cairo_restore(cr);
}

void DrawHeadset(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    cairo_new_path(cr);
    // The same arc is stroked twice, 6 wide in dark metal and then 2 wide in steel, which leaves a
    // dark rim of 2 on each side. The first stroke has to preserve the path for the second.
    cairo_arc(cr, 0, -2, 48, M_PI * 1.02, M_PI * 1.98);
    cairo_set_line_width(cr, 6);
    SetRgb(cr, pal::kGunmetal);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetRgb(cr, pal::kSteel);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        RoundedRect(cr, s * 44 - 8, -6, 16, 26, 6);
        FillLit(cr, pal::kSteelDark, s * 44 - 8, -6, s * 44 + 8, 20);
        StrokeInk(cr, pal::kInk, 1.6);
        cairo_new_path(cr);
        RoundedRect(cr, s * 44 - 4, -1, 8, 16, 3);
        SetRgb(cr, l.colour);
        cairo_fill(cr);
    }
    // Microphone boom to the mouth.
    cairo_new_path(cr);
    // The boom starts on the left ear cup and is drawn after both cups, so its end lies on top of
    // the cup.
    cairo_move_to(cr, -44, 14);
    cairo_curve_to(cr, -42, 32, -30, 40, -16, 38);
    cairo_set_line_width(cr, 2.5);
    SetRgb(cr, pal::kGunmetal);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Ellipse(cr, -14, 38, 4, 3.4);
    SetRgb(cr, pal::kGunmetal);
    cairo_fill(cr);
}

void DrawGlasses(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // The lens is nearly transparent, so the eye painted earlier shows through. Its outer edge
        // is at 16.5 + 13 = 29.5, which is where the side arms below begin, and its inner edge at
        // 3.5 lies just under the end of the bridge.
        Ellipse(cr, side * 16.5, 11, 13, 12);
        SetRgb(cr, Rgb8(200, 230, 255), 0.18);
        cairo_fill_preserve(cr);
        StrokeInk(cr, Rgb8(60, 40, 50), 2.0);
        cairo_new_path(cr);  // glare
        cairo_move_to(cr, side * 16.5 - 8, 6);
        cairo_line_to(cr, side * 16.5 - 3, 1);
        StrokeInk(cr, pal::kWhite, 1.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -4, 9);
    cairo_curve_to(cr, -2, 6, 2, 6, 4, 9);
    cairo_move_to(cr, -29.5, 9);
    cairo_line_to(cr, -38, 6);
    cairo_move_to(cr, 29.5, 9);
    cairo_line_to(cr, 38, 6);
    StrokeInk(cr, Rgb8(60, 40, 50), 2.0);
}

void DrawBandana(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    cairo_new_path(cr);
    cairo_move_to(cr, -44, -16);
    cairo_curve_to(cr, -30, -34, 30, -36, 46, -20);
    cairo_line_to(cr, 46, -8);
    cairo_curve_to(cr, 30, -22, -30, -22, -44, -4);
    cairo_close_path(cr);
    FillLit(cr, l.colour, -40, -34, 40, -4);
    StrokeInk(cr, Darken(l.colour, 0.6), 1.8);
    // The knot and its tails on the right.
    cairo_new_path(cr);
    Ellipse(cr, 48, -14, 6, 6);
    FillLit(cr, l.colour, 42, -20, 54, -8);
    StrokeInk(cr, Darken(l.colour, 0.6), 1.6);
    cairo_new_path(cr);
    // Both tails are closed sub-paths of one path, so they share a single gradient and outline.
    // They come after the knot and overlap it.
    cairo_move_to(cr, 50, -12);
    cairo_curve_to(cr, 62, -4, 64, 8, 60, 20);
    cairo_line_to(cr, 54, 14);
    cairo_curve_to(cr, 58, 4, 56, -2, 48, -8);
    cairo_close_path(cr);
    cairo_move_to(cr, 52, -16);
    cairo_curve_to(cr, 64, -18, 70, -10, 72, 0);
    cairo_line_to(cr, 64, -2);
    cairo_curve_to(cr, 62, -8, 58, -12, 52, -10);
    cairo_close_path(cr);
    FillLit(cr, Darken(l.colour, 0.1), 48, -18, 72, 20);
    StrokeInk(cr, Darken(l.colour, 0.6), 1.4);
    // Stitched pattern.
    cairo_new_path(cr);
    // The dots follow the curve of the cloth: at x 0 the centre is at y -20, and at x 30 or -30 it
    // is at -20 + 30 * 0.08 = -17.6.
    for (int x = -30; x <= 30; x += 15) {
        cairo_arc(cr, x, -20 + std::abs(x) * 0.08, 1.6, 0, 2 * M_PI);
        // Without a new sub-path the next cairo_arc would be joined to this dot by a straight
        // line.
        cairo_new_sub_path(cr);
    }
    SetRgb(cr, Lighten(l.colour, 0.6));
    cairo_fill(cr);
}

void DrawHelmet(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    // An oversized dome that sits low on the brow.
    cairo_new_path(cr);
    cairo_move_to(cr, -54, -10);
    cairo_curve_to(cr, -60, -52, -24, -66, 0, -66);
    cairo_curve_to(cr, 24, -66, 60, -52, 54, -10);
    cairo_curve_to(cr, 30, -18, -30, -18, -54, -10);
    cairo_close_path(cr);
    FillLit(cr, Darken(l.colour, 0.15), -50, -66, 50, -10, 0.3, 0.4);
    StrokeInk(cr, Darken(l.colour, 0.65), 2.2);
    cairo_new_path(cr);  // rim
    // In the middle the rim reaches from about y -17.5 to -11.5, while the dome's lower edge is at
    // -16, so the rim covers that edge and its outline.
    cairo_move_to(cr, -56, -10);
    cairo_curve_to(cr, -30, -20, 30, -20, 56, -10);
    cairo_line_to(cr, 56, -4);
    cairo_curve_to(cr, 30, -14, -30, -14, -56, -4);
    cairo_close_path(cr);
    SetRgb(cr, Darken(l.colour, 0.5));
    cairo_fill(cr);
    cairo_new_path(cr);  // shine
    cairo_arc(cr, -4, -26, 40, M_PI * 1.15, M_PI * 1.45);
    cairo_set_line_width(cr, 5);
    SetRgb(cr, pal::kWhite, 0.45);
    cairo_stroke(cr);
    // Goggles pushed up on the helmet.
    cairo_new_path(cr);
    // The strap is stroked first so that the goggles cover it where they cross.
    cairo_move_to(cr, -50, -36);
    cairo_curve_to(cr, -20, -48, 20, -48, 50, -36);
    cairo_set_line_width(cr, 5);
    SetRgb(cr, pal::kGunmetal);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        // A dark disc of 12 by 10 with a lens of 9 by 7.5 on top leaves a frame about 3 units
        // wide, with no need to stroke one.
        Ellipse(cr, s * 15, -43, 12, 10);
        SetRgb(cr, pal::kGunmetal);
        cairo_fill(cr);
        cairo_new_path(cr);
        Ellipse(cr, s * 15, -43, 9, 7.5);
        cairo_pattern_t* p = cairo_pattern_create_linear(s * 15 - 8, -50, s * 15 + 8, -36);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.92, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.45, 0.1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_new_path(cr);
        cairo_move_to(cr, s * 15 - 5, -47);
        cairo_line_to(cr, s * 15 - 1, -50);
        StrokeInk(cr, pal::kWhite, 1.6);
    }
    // Chin strap.
    for (int s = -1; s <= 1; s += 2) {
        // The straps start just inside the rim's ends and meet the jaw at x 26 and -26, y 42. They
        // belong to the headgear group, so they also cast a shadow on the cheeks.
        cairo_new_path(cr);
        cairo_move_to(cr, s * 50, -6);
        cairo_curve_to(cr, s * 48, 16, s * 38, 34, s * 26, 42);
        cairo_set_line_width(cr, 3);
        SetRgb(cr, Darken(l.colour, 0.55));
        cairo_stroke(cr);
    }
}

void DrawOfficerCap(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    // Crown.
    cairo_new_path(cr);
    // The cap takes the uniform's colour, unlike the other headgear, and the accent colour appears
    // only on the star. Crown, band and visor overlap a little from top to bottom, so they must be
    // painted in this order.
    cairo_move_to(cr, -46, -26);
    cairo_curve_to(cr, -64, -52, -30, -72, 6, -70);
    cairo_curve_to(cr, 44, -70, 66, -54, 48, -26);
    cairo_close_path(cr);
    FillLit(cr, l.uniform, -50, -72, 50, -26, 0.25, 0.35);
    StrokeInk(cr, Darken(l.uniform, 0.6), 2.0);
    // Band.
    cairo_new_path(cr);
    cairo_rectangle(cr, -44, -34, 90, 11);
    SetRgb(cr, Darken(l.uniform, 0.5));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -44, -30);
    cairo_line_to(cr, 46, -30);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, Rgb8(210, 170, 60));
    cairo_stroke(cr);
    // Visor.
    cairo_new_path(cr);
    // Two curves between the same end points form a crescent, from y -18 to y -12 at the centre.
    // Its ends at y -24 lie on the band, which hides the seam.
    cairo_move_to(cr, -44, -24);
    cairo_curve_to(cr, -20, -16, 24, -16, 46, -24);
    cairo_curve_to(cr, 30, -8, -26, -8, -44, -24);
    cairo_close_path(cr);
    FillLit(cr, pal::kGunmetal, -40, -22, 40, -10, 0.35, 0.2);
    StrokeInk(cr, pal::kInk, 1.6);
    // Badge: a gold wreath around a star.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -48, 9, 0, 2 * M_PI);
    SetRgb(cr, Rgb8(236, 192, 70));
    cairo_fill_preserve(cr);
    StrokeInk(cr, Rgb8(120, 80, 10), 1.4);
    cairo_new_path(cr);
    // The star is built as on the beret's badge, with radii of 6 and 2.4, so its tips stay inside
    // the gold disc of radius 9.
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? 2.4 : 6;
        double x = r * cos(a), y = -48 + r * sin(a);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetRgb(cr, l.colour);
    cairo_fill(cr);
}

void DrawMoustache(cairo_t* cr, int who) {
    const CrewLook& l = Look(who);
    cairo_new_path(cr);
    // Traces a closed shape from the middle out to the left tip, back along the lower edge, and
    // the same on the right. At the centre it covers y 27 to 31, between the nose and the mouth
    // line at 33, and it is painted after the mouth.
    cairo_move_to(cr, 0, 27);
    cairo_curve_to(cr, -8, 24, -16, 26, -19, 33);
    cairo_curve_to(cr, -14, 31, -8, 32, 0, 31);
    cairo_curve_to(cr, 8, 32, 14, 31, 19, 33);
    cairo_curve_to(cr, 16, 26, 8, 24, 0, 27);
    cairo_close_path(cr);
    FillLit(cr, Darken(l.hair, 0.1), -18, 24, 18, 33);
    StrokeInk(cr, HairLine(who), 1.2);
}

void DrawScar(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -29, 19);
    cairo_line_to(cr, -21, 26);
    StrokeInk(cr, Rgb8(170, 96, 90), 1.4);
}

void DrawFreckles(cairo_t* cr) {
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // Three dots per cheek at 18, 22 and 26 units from the centre, with the middle one 2
            // units lower so that they do not form a straight row.
            cairo_arc(cr, side * (18 + i * 4), 22 + (i % 2) * 2, 0.9, 0, 2 * M_PI);
            SetRgb(cr, Rgb8(200, 120, 90));
            cairo_fill(cr);
        }
}

// Every head of the cells, cards and bodies is drawn at this size.
constexpr double kHeadScale = 0.85;

// The head's height on the card, per character 0..4: as high as the conversation lets
// it (the face cell is the card raised by 13, 0, 5, 32 and 0 pixels, and in a
// conversation its top must clear the balloon), the tall spiky hair lowest. The chins
// stay above the name plate the crew selection lays over the card's bottom rows.
constexpr double kCardHeadY[5] = {92, 98, 90, 86, 88};
// How far the game raises a character's face cell over the card.
constexpr double kCellRaise[5] = {13, 0, 5, 32, 0};

}  // namespace

// Starts from the card height and adds the raise of the cell, so the head lands on the same spot
// when the cell is laid over the card. Character 3 gets 86 + 32 = 118 and character 1 stays at 98.
// The range check also keeps both five-entry tables in bounds.
HeadPlace FaceCellHead(int who) {
    if (who >= 0 && who < 5) return {80, kCardHeadY[who] + kCellRaise[who], kHeadScale};
    return {90, 107, kHeadScale};  // the officer's cells are 180 wide; the cap is tall
}

// The table has no row for character 5, so that index, like one out of range, uses the height of
// character 0.
HeadPlace CardHead(int who) {
    return {80, kCardHeadY[who >= 0 && who < 5 ? who : 0], kHeadScale};
}

HeadPlace BodyHead(int who) {
    // Face offsets inside the body: the officer's wider cells at (60, 7), the crew at
    // (70, 7), and the youngest, who stands a head shorter, at (70, 164).
    double offX = who == 5 ? 60 : 70, offY = who == 4 ? 164 : 7;
    // Built on FaceCellHead so that the head in the body picture lines up with the face cell
    // placed over it. Character 0 lands at (70 + 80, 7 + 105) = (150, 112) and character 5 at (60
    // + 90, 7 + 107) = (150, 114), so the wider cell keeps the same centre line.
    HeadPlace h = FaceCellHead(who);
    return {offX + h.x, offY + h.y, h.scale};
}

// Draws the back hair only above y = cutBelow: the rectangle starts at -200 and is 200 + cutBelow
// high. cairo_rectangle adds to the current path, so the context must arrive with an empty one, or
// the leftover shape would become part of the clip.
static void DrawBackHairOnly(cairo_t* cr, int who, double cutBelow) {
    cairo_save(cr);
    cairo_rectangle(cr, -200, -200, 400, 200 + cutBelow);
    cairo_clip(cr);
    BackHair(cr, who);
    cairo_restore(cr);
}

// Paints a whole head from back to front. withNeck is separate because a neck may already be in
// the picture underneath, and hairCut is the lowest y at which back hair is drawn. The source,
// clip and matrix are restored for the caller at the end.
static void DrawHeadParts(cairo_t* cr, int who, int expression, bool withNeck, double hairCut) {
    cairo_save(cr);
    DrawBackHairOnly(cr, who, hairCut);
    if (withNeck) DrawNeck(cr, who);
    DrawEars(cr, who);
    DrawFaceSkin(cr, who);
    // Marks on the skin come after the face fill, which would cover them, and before the hair and
    // headgear, which may overlap them.
    if (who == 3) DrawScar(cr);
    if (who == 4) DrawFreckles(cr);
    DrawEyes(cr, who, expression);
    DrawBrows(cr, who, expression);
    DrawNose(cr, who);
    DrawMouth(cr, who, expression);
    if (who == 5) DrawMoustache(cr, who);
    DrawExpressionExtras(cr, who, expression);
    // Hair and headgear go into a group first, so they can throw a soft shadow down
    // and to the right onto the face (the light is at the top-left).
    cairo_push_group(cr);
    // From here to the pop, drawing goes to a transparent temporary surface. Its alpha is the
    // combined silhouette of hair and headgear, which gives one shadow for both instead of one per
    // shape.
    FrontHair(cr, who);
    switch (who) {
        case 0: DrawBeret(cr, who); break;
        case 1: DrawHeadset(cr, who); break;
        case 3: DrawBandana(cr, who); break;
        case 4: DrawHelmet(cr, who); break;
        case 5: DrawOfficerCap(cr, who); break;
        default: break;
    }
    cairo_pattern_t* hair = cairo_pop_group(cr);
    cairo_save(cr);
    // The shadow is limited to the face, so none falls on the ears, the neck or the empty
    // background.
    FacePath(cr, who);
    cairo_clip(cr);
    // The mask is placed with the matrix in force when it is used, so this moves the silhouette by
    // 2 right and 4 down. The restore undoes the shift before the group itself is painted, and the
    // difference between the two is what shows as shadow.
    cairo_translate(cr, 2, 4);
    SetRgb(cr, Darken(Look(who).skin, 0.45), 0.35);
    // Only the alpha of the group matters here, and the colour comes from the translucent dark
    // skin tone set just above.
    cairo_mask(cr, hair);
    cairo_restore(cr);
    cairo_set_source(cr, hair);
    cairo_paint(cr);
    // cairo_pop_group hands ownership of the pattern to the caller, so it is released here once
    // both the mask and the paint are done.
    cairo_pattern_destroy(hair);
    // The glasses stay out of the group, so they lie over the fringe and side locks and cast no
    // shadow.
    if (who == 2) DrawGlasses(cr);
    cairo_restore(cr);
}

// Draws around the origin in the head's own units, so the caller sets position and scale on the
// context beforehand, for example from a HeadPlace.
void DrawHead(cairo_t* cr, int who, int expression, bool withNeck) {
    // Hair that falls below the jaw belongs to the body picture under the face.
    DrawHeadParts(cr, who, expression, withNeck, 44);
}

// depth is the y at which the jacket ends, in the same units as the head. It should lie below top
// + 34 = 88, where the sides begin, or the lines down to the hem would turn upward.
void DrawShoulders(cairo_t* cr, int who, double depth) {
    const CrewLook& l = Look(who);
    double w = BuildOf(who) == kChild ? 56 : BuildOf(who) == kElder ? 74 : 66;
    double top = 54, bottom = depth;
    cairo_save(cr);
    // Jacket.
    cairo_new_path(cr);
    cairo_move_to(cr, -18, top);
    cairo_curve_to(cr, -40, top + 4, -w + 4, top + 12, -w, top + 34);
    cairo_line_to(cr, -w - 6, bottom);
    cairo_line_to(cr, w + 6, bottom);
    cairo_line_to(cr, w, top + 34);
    cairo_curve_to(cr, w - 4, top + 12, 40, top + 4, 18, top);
    cairo_close_path(cr);
    FillLit(cr, l.uniform, -w, top, w, bottom, 0.25, 0.3);
    StrokeInk(cr, Darken(l.uniform, 0.65), 2.0);
    // Open collar with the character's colour on the tabs.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        // Each flap is mirrored by s, but the gradient spans both of them from -20 to 20, so the
        // right flap comes out darker than the left.
        cairo_move_to(cr, s * 14, top - 2);
        cairo_line_to(cr, s * 30, top + 6);
        cairo_line_to(cr, s * 20, top + 30);
        cairo_line_to(cr, s * 3, top + 18);
        cairo_close_path(cr);
        FillLit(cr, Darken(l.uniform, 0.1), -20, top, 20, top + 30);
        StrokeInk(cr, Darken(l.uniform, 0.65), 1.6);
        cairo_new_path(cr);
        cairo_move_to(cr, s * 22, top + 10);
        cairo_line_to(cr, s * 28, top + 12);
        cairo_line_to(cr, s * 23, top + 22);
        cairo_line_to(cr, s * 17, top + 19);
        cairo_close_path(cr);
        SetRgb(cr, l.colour);
        cairo_fill(cr);
    }
    // Shirt in the opening.
    cairo_new_path(cr);
    // The shirt is painted after the collar and covers its inner edges. In a bust the neck then
    // goes on top, leaving only the lower part of this triangle in view.
    cairo_move_to(cr, -12, top + 2);
    cairo_line_to(cr, 0, top + 20);
    cairo_line_to(cr, 12, top + 2);
    cairo_close_path(cr);
    SetRgb(cr, Lighten(l.uniform, 0.45));
    cairo_fill(cr);
    // Shoulder patch in the character's colour on the left arm.
    cairo_new_path(cr);
    // The patch is tied to the shoulder width, so it follows the build: with w = 66 it spans x -62
    // to -42 and y 80 to 96.
    RoundedRect(cr, -w + 4, top + 26, 20, 16, 3);
    FillLit(cr, l.colour, -w + 4, top + 26, -w + 24, top + 42);
    StrokeInk(cr, Darken(l.colour, 0.6), 1.4);
    // Seams.
    cairo_new_path(cr);
    cairo_move_to(cr, -w + 10, top + 18);
    cairo_curve_to(cr, -w + 20, top + 24, -w + 26, top + 40, -w + 28, bottom);
    cairo_move_to(cr, w - 10, top + 18);
    cairo_curve_to(cr, w - 20, top + 24, w - 26, top + 40, w - 28, bottom);
    StrokeInk(cr, Darken(l.uniform, 0.4), 1.2);
    cairo_restore(cr);
}

// Layers a bust as long back hair, then jacket, then the head with its neck. DrawHeadParts paints
// the back hair a second time, but its cut at 44 is above the collar, whose highest point is 54 -
// 2 = 52, so the jacket stays uncovered while the long hair remains visible behind the shoulders.
void DrawBust(cairo_t* cr, int who, int expression, double depth) {
    cairo_save(cr);
    DrawBackHairOnly(cr, who, depth);
    DrawShoulders(cr, who, depth);
    DrawHeadParts(cr, who, expression, true, 44);
    cairo_restore(cr);
}
