// The conversation pictures: the six standing characters (the officer first, then the
// crew 0..4), the speech balloon with its three tails, and the officer's jet.
#include <cmath>

#include "pictures/paint.h"
#include "pictures/portrait.h"
#include "pictures/story_sheets.h"

namespace {

constexpr double kBodyW = 300, kBodyH = 600;
constexpr double kFeetY = 588;  // everyone stands on the same ground

// Conversation character n is the officer for 0 and crew member n - 1 otherwise.
int LookOf(int n) { return n == 0 ? 5 : n - 1; }

void Ink(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, c);
    cairo_stroke(cr);
}

// Fills the current path with a left-to-right light and keeps it.
void FillSide(cairo_t* cr, Rgb base, double x0, double x1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    Rgb a = Lighten(base, 0.2), b = Darken(base, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Legs and boots in head space, from the hips at `hipY` to the feet at `feetY`.
void DrawLegs(cairo_t* cr, const CrewLook& l, double hipY, double feetY, double halfW) {
    const Rgb trousers = Darken(l.uniform, 0.18);
    const double bootTop = feetY - (feetY - hipY) * 0.26;
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 3, hipY);
        cairo_line_to(cr, s * halfW, hipY);
        cairo_curve_to(cr, s * (halfW + 4), hipY + 80, s * (halfW - 4), bootTop - 40,
                       s * (halfW - 6), bootTop);
        cairo_line_to(cr, s * 6, bootTop);
        cairo_close_path(cr);
        FillSide(cr, trousers, -halfW, halfW);
        Ink(cr, Darken(trousers, 0.6), 2);
        // Boot.
        cairo_new_path(cr);
        cairo_move_to(cr, s * 5, bootTop - 4);
        cairo_line_to(cr, s * (halfW - 4), bootTop - 4);
        cairo_line_to(cr, s * (halfW + 2), feetY - 8);
        cairo_curve_to(cr, s * (halfW + 6), feetY, s * (halfW + 2), feetY, s * (halfW - 2), feetY);
        cairo_line_to(cr, s * 4, feetY);
        cairo_close_path(cr);
        FillSide(cr, Rgb8(52, 42, 34), -halfW, halfW);
        Ink(cr, pal::kInk, 2);
    }
}

// An arm hanging at the side, from the shoulder to the hand at `handY`.
void DrawArm(cairo_t* cr, const CrewLook& l, int side, double shoulderX, double handY) {
    const double s = side;
    cairo_new_path(cr);
    cairo_move_to(cr, s * (shoulderX - 14), 70);
    cairo_curve_to(cr, s * (shoulderX + 14), 62, s * (shoulderX + 20), 110, s * (shoulderX + 16),
                   handY - 16);
    cairo_line_to(cr, s * (shoulderX - 6), handY - 18);
    cairo_curve_to(cr, s * (shoulderX - 8), 140, s * (shoulderX - 16), 100, s * (shoulderX - 14), 70);
    cairo_close_path(cr);
    FillSide(cr, l.uniform, -shoulderX - 20, shoulderX + 20);
    Ink(cr, Darken(l.uniform, 0.65), 2);
    // Cuff in the character's colour, then the hand.
    cairo_new_path(cr);
    cairo_rectangle(cr, std::min(s * (shoulderX - 7), s * (shoulderX + 17)), handY - 26, 24, 8);
    SetRgb(cr, l.colour);
    cairo_fill_preserve(cr);
    Ink(cr, pal::kInk, 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, s * (shoulderX + 5), handY - 8, 11, 0, 2 * M_PI);
    FillSide(cr, l.skin, s * shoulderX - 11, s * shoulderX + 11);
    Ink(cr, Darken(l.skin, 0.5), 1.4);
}

void DrawBelt(cairo_t* cr, double y, double halfW) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -halfW, y, 2 * halfW, 14);
    FillVertical(cr, y, y + 14, Rgb8(96, 78, 52), Rgb8(50, 40, 28));
    Ink(cr, pal::kInk, 1.4);
    cairo_new_path(cr);
    cairo_rectangle(cr, -9, y + 1, 18, 12);
    FillVertical(cr, y, y + 14, Rgb8(236, 214, 140), Rgb8(150, 120, 60));
    Ink(cr, pal::kInk, 1.2);
}

void DrawBody(cairo_t* cr, int n) {
    const int who = LookOf(n);
    const CrewLook& l = kCrewLooks[who];
    const HeadPlace head = BodyHead(who);
    const bool child = who == 4, elder = who == 5;
    // Body measures in head space: the torso ends at the belt, the legs reach the ground.
    const double scale = (child ? 0.86 : 1.0) * head.scale;
    const double beltY = child ? 190 : 235;
    const double halfW = elder ? 74 : child ? 56 : 64;
    const double feetY = (kFeetY - head.y) / scale;

    cairo_save(cr);
    SoftShadowEllipse(cr, head.x, kFeetY - 2, 90, 12, 0.35);
    cairo_translate(cr, head.x, head.y);
    cairo_scale(cr, scale, scale);
    DrawLegs(cr, l, beltY + 8, feetY, halfW - 10);
    DrawArm(cr, l, -1, halfW, beltY + 70);
    DrawArm(cr, l, 1, halfW, beltY + 70);
    DrawBust(cr, who, kExprNeutral, beltY + 10);
    DrawBelt(cr, beltY, halfW + 4);
    if (elder) {
        // Medal ribbons on the officer's chest.
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_rectangle(cr, -48 + 13 * i, 100, 12, 7);
            Rgb c = i == 0 ? pal::kSignalRed : i == 1 ? pal::kAmber : pal::kSignalCyan;
            SetRgb(cr, c);
            cairo_fill_preserve(cr);
            Ink(cr, pal::kInk, 1);
        }
    }
    cairo_restore(cr);
}

// The balloon: a paper panel the three lines are written into at x 148 (73 pixels in),
// drawn at y 15. It is no taller than the third line (at 103, descenders to about 118)
// needs, so that the heads below have room.
constexpr double kBalloonW = 490, kBalloonH = 115;
constexpr double kBalloonY = 15, kTailY = 107;

void DrawBalloon(cairo_t* cr) {
    SoftShadowRect(cr, 4, 4, kBalloonW - 10, kBalloonH - 10, 22, 4, 0.35);
    cairo_new_path(cr);
    RoundedRect(cr, 3, 3, kBalloonW - 10, kBalloonH - 10, 22);
    SetRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    Ink(cr, pal::kSteelDark, 3);
    // A soldier's notebook touch: a thin rule where the text begins.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 18);
    cairo_line_to(cr, 60, kBalloonH - 22);
    cairo_set_line_width(cr, 1.2);
    SetRgb(cr, pal::kSignalRed, 0.35);
    cairo_stroke(cr);
}

// The tail cells are laid with their top pixels over the balloon (its bottom edge is at
// 15 + 108 on screen, the tails start at 107), so they cover that edge with paper and
// draw only their own sides.
void DrawTail(cairo_t* cr, int cell) {
    const double tipX = cell == 0 ? 4 : cell == 1 ? 20 : 36;
    const double left = cell == 0 ? 14 : 10, right = cell == 2 ? 26 : 30;
    cairo_new_path(cr);
    cairo_move_to(cr, left, 0);
    cairo_line_to(cr, tipX, 37);
    cairo_line_to(cr, right, 0);
    cairo_close_path(cr);
    SetRgb(cr, pal::kPaper);
    cairo_fill(cr);
    cairo_new_path(cr);
    const double edge = kBalloonY + kBalloonH - 7 - kTailY + 0.5, t = edge / 37;
    cairo_move_to(cr, left + (tipX - left) * t, edge);
    cairo_line_to(cr, tipX, 37);
    cairo_line_to(cr, right + (tipX - right) * t, edge);
    Ink(cr, pal::kSteelDark, 3);
}

// The officer's jet seen from the front, climbing: wings, intakes, and the exhaust
// flames under it flickering over four frames.
void DrawJet(cairo_t* cr, int frame) {
    const double cx = 144, top = 20;
    const Rgb body = Rgb8(110, 122, 110);
    // Flames first, under the hull.
    for (int s = -1; s <= 1; s += 2) {
        const double fx = cx + s * 34, len = 60 + 14 * ((frame + (s > 0)) % 4 % 2) + 6 * frame;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top + 70, 0, top + 70 + len);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.65, 0.15, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.2, 0.05, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, fx - 13, top + 70);
        cairo_curve_to(cr, fx - 12, top + 70 + len * 0.6, fx - 3, top + 70 + len, fx, top + 70 + len);
        cairo_curve_to(cr, fx + 3, top + 70 + len, fx + 12, top + 70 + len * 0.6, fx + 13, top + 70);
        cairo_close_path(cr);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Wings.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 140, top + 52);
    cairo_line_to(cr, cx - 30, top + 34);
    cairo_line_to(cr, cx + 30, top + 34);
    cairo_line_to(cr, cx + 140, top + 52);
    cairo_line_to(cr, cx + 140, top + 60);
    cairo_line_to(cr, cx - 140, top + 60);
    cairo_close_path(cr);
    FillVertical(cr, top + 34, top + 60, Lighten(body, 0.3), Darken(body, 0.3));
    Ink(cr, pal::kInk, 2);
    // Hull and the two engine nacelles.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        RoundedRect(cr, cx + s * 34 - 15, top + 26, 30, 48, 10);
        FillSide(cr, Darken(body, 0.1), cx + s * 34 - 15, cx + s * 34 + 15);
        Ink(cr, pal::kInk, 2);
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 34, top + 66, 10, 0, 2 * M_PI);
        SetRgb(cr, pal::kGunmetal);
        cairo_fill_preserve(cr);
        Ink(cr, pal::kInk, 1.5);
    }
    cairo_new_path(cr);
    RoundedRect(cr, cx - 20, top, 40, 70, 16);
    FillSide(cr, body, cx - 20, cx + 20);
    Ink(cr, pal::kInk, 2);
    // Canopy and the roundel in the officer's grey.
    cairo_new_path(cr);
    RoundedRect(cr, cx - 12, top + 6, 24, 22, 10);
    FillVertical(cr, top + 6, top + 28, Rgb8(180, 230, 250), Rgb8(40, 90, 130));
    Ink(cr, pal::kInk, 1.5);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 96, top + 50, 6, 0, 2 * M_PI);
        SetRgb(cr, pal::kSignalRed);
        cairo_fill_preserve(cr);
        Ink(cr, pal::kWhite, 1.5);
    }
}

}  // namespace

void DrawConversationBody(cairo_t* cr, int n) { DrawBody(cr, n); }

void AddConversationSheets(SheetList& out) {
    out.push_back(MakeSheet("kaiwa/character.png", 6, 6, 1, int(kBodyW), int(kBodyH),
                            [](cairo_t* cr, int n) { DrawBody(cr, n); }));
    out.push_back(MakeSheet("kaiwa/fukidasi_.png", 1, 1, 1, int(kBalloonW), int(kBalloonH),
                            [](cairo_t* cr, int) { DrawBalloon(cr); }));
    out.push_back(MakeSheet("kaiwa/fukidasi.png", 3, 3, 1, 40, 40, DrawTail));
    out.push_back(MakeSheet("kaiwa/jet.bmp", 4, 2, 2, 300, 160, DrawJet));
}
