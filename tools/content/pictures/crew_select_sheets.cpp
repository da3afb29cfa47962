// The crew selection: the board, the five crew cards (hovered and aboard), the gun
// captions, the card cursor and flash, the name plates, and the text box that the
// selection and the customize screen share.
#include <cmath>
#include <string>

#include "pictures/cannon_icons.h"
#include "pictures/paint.h"
#include "pictures/portrait.h"
#include "pictures/story_sheets.h"

namespace {

constexpr double kCardW = 118, kCardH = 290;
// A card is drawn in the top of its cell only: the chosen crew member's portrait, at
// (5, 320) below the cards, covers the cell's last 30 pixels on the screen.
constexpr double kCardShownH = 256;
const char* const kRoles[5] = {"COMMANDER", "MECHANIC", "RADIO", "VETERAN", "ROOKIE"};

// Cards stand edge to edge: card 0 starts at 25 and card 4 at 25 + 4 * 118 = 497, ending at 615,
// which leaves 25 pixels on the right of the 640-wide board as well. The 118 repeats kCardW, so
// the two must change together.
double CardX(int j) { return 25 + 118 * j; }

// Uses up the current path, so an outline comes last, after a fill that keeps the path.
void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRgb(cr, c, alpha);
    cairo_stroke(cr);
}

void Title(cairo_t* cr, const char* text, double x, double baseline) {
    SelectFont(cr, 24, true);
    OutlineText(cr, text, x, baseline, pal::kAmber, pal::kInk, 3);
}

// The card of character `who`: portrait over the character's colour, name, gun.
void DrawCard(cairo_t* cr, int who, bool aboard) {
    const CrewLook& l = kCrewLooks[who];
    cairo_new_path(cr);
    ChamferRect(cr, 2, 2, kCardW - 4, kCardShownH - 4, 10);
    FillVertical(cr, 2, kCardShownH, Lighten(l.colour, aboard ? 0.1 : 0.35), Darken(l.colour, 0.55));
    cairo_new_path(cr);
    // Portrait.
    cairo_save(cr);
    cairo_rectangle(cr, 8, 8, kCardW - 16, 138);
    cairo_clip(cr);
    cairo_rectangle(cr, 8, 8, kCardW - 16, 138);
    FillVertical(cr, 8, 146, Lighten(l.colour, 0.6), Lighten(l.colour, 0.15));
    cairo_new_path(cr);
    cairo_translate(cr, kCardW / 2, 62);
    cairo_scale(cr, 0.68, 0.68);
    DrawBust(cr, who, aboard ? kExprDetermined : kExprSmile, 140);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 8.5, 8.5, kCardW - 17, 138);
    Stroke(cr, pal::kInk, 1.5);
    // Name and role.
    SelectFont(cr, 20, true);
    OutlineText(cr, l.name, kCardW / 2, 169, pal::kWhite, pal::kInk, 3, true);
    SelectFont(cr, 10, true);
    OutlineText(cr, kRoles[who], kCardW / 2, 184, pal::kSand, pal::kInk, 2, true);
    // The gun on a dark plate.
    cairo_new_path(cr);
    RoundedRect(cr, 10, 193, kCardW - 20, 52, 5);
    FillVertical(cr, 193, 245, pal::kSteelDark, pal::kGunmetal);
    Stroke(cr, pal::kInk, 1.2);
    DrawCannonIcon(cr, who, 14, 197, kCardW - 28, 32);
    SelectFont(cr, 10, true);
    OutlineText(cr, kCannonNames[who], kCardW / 2, 241, pal::kAmber, pal::kInk, 1.6, true);
    // Outline: bright while hovered, the aboard stamp once chosen.
    cairo_new_path(cr);
    ChamferRect(cr, 2, 2, kCardW - 4, kCardShownH - 4, 10);
    Stroke(cr, aboard ? pal::kInk : pal::kAmber, aboard ? 2 : 3);
    if (aboard) {
        cairo_save(cr);
        cairo_translate(cr, kCardW / 2, 112);
        cairo_rotate(cr, -0.3);
        cairo_new_path(cr);
        cairo_rectangle(cr, -54, -13, 108, 26);
        SetRgb(cr, pal::kSignalGreen, 0.85);
        cairo_fill_preserve(cr);
        Stroke(cr, pal::kInk, 2);
        SelectFont(cr, 16, true);
        OutlineText(cr, who == 0 ? "LEAD" : "ABOARD", 0, 6, pal::kWhite, pal::kInk, 2.5, true);
        cairo_restore(cr);
    }
}

void DrawBoard(cairo_t* cr) {
    StoryBackdrop(cr);
    Title(cr, "CHOOSE YOUR CREW", 24, 42);
    SelectFont(cr, 12, true);
    const char* hint = "MIRA LEADS. PICK TWO MORE.";
    OutlineText(cr, hint, 616 - TextWidth(cr, hint), 38, pal::kSand, pal::kInk, 2);
    // The whole crew on the board, in shade: the card under the cursor is drawn lit
    // over its place, and a chosen one stamped.
    for (int j = 0; j < 5; ++j) {
        cairo_save(cr);
        cairo_translate(cr, CardX(j), 60);
        DrawCard(cr, j, false);
        cairo_new_path(cr);
        ChamferRect(cr, 2, 2, kCardW - 4, kCardShownH - 4, 10);
        SetRgb(cr, Rgb{0, 0, 0}, 0.6);
        cairo_fill_preserve(cr);
        Stroke(cr, pal::kPanelEdge, 3);
        cairo_restore(cr);
    }
    // Wells under the face, the text box and the caption.
    SunkenWell(cr, 3, 318, 164, 164, Rgb8(24, 30, 26));
    SunkenWell(cr, 155, 360, 326, 114, Rgb8(24, 30, 26));
    SunkenWell(cr, 482, 355, 116, 116, Rgb8(24, 30, 26));
}

// A gun caption: the gun large, its name and what it does.
void DrawCaption(cairo_t* cr, int cell) {
    static const char* const kWhat[6] = {"ONE HEAVY SHELL", "SIX SHELLS", "HOLD TO THROW",
                                          "SPINNING BLADE", "SWING AROUND", ""};
    cairo_new_path(cr);
    RoundedRect(cr, 3, 3, 106, 106, 8);
    FillVertical(cr, 3, 109, pal::kSteel, pal::kSteelDark);
    Stroke(cr, pal::kInk, 2);
    // Returning here keeps cell 5 away from the gun icon and kCannonNames, which are read for
    // cells 0..4 only.
    if (cell >= 5) {
        // A spare plate with the tank's crest.
        SelectFont(cr, 44, true);
        OutlineText(cr, "T", 56, 72, pal::kAmber, pal::kInk, 3, true);
        return;
    }
    DrawCannonIcon(cr, cell, 10, 16, 92, 44);
    SelectFont(cr, 14, true);
    OutlineText(cr, kCannonNames[cell], 56, 80, pal::kAmber, pal::kInk, 2.5, true);
    SelectFont(cr, 9, true);
    OutlineText(cr, kWhat[cell], 56, 97, pal::kSand, pal::kInk, 1.5, true);
}

void DrawCardCursor(cairo_t* cr) {
    const double w = kCardW + 4, h = kCardShownH + 4, c = 22;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        double in = 3;
        cairo_move_to(cr, in, in + c); cairo_line_to(cr, in, in); cairo_line_to(cr, in + c, in);
        cairo_move_to(cr, w - in - c, in); cairo_line_to(cr, w - in, in); cairo_line_to(cr, w - in, in + c);
        cairo_move_to(cr, w - in, h - in - c); cairo_line_to(cr, w - in, h - in); cairo_line_to(cr, w - in - c, h - in);
        cairo_move_to(cr, in + c, h - in); cairo_line_to(cr, in, h - in); cairo_line_to(cr, in, h - in - c);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        Stroke(cr, pass == 0 ? pal::kInk : pal::kAmber, pass == 0 ? 6 : 3.5);
    }
}

void DrawFlash(cairo_t* cr) {
    cairo_new_path(cr);
    ChamferRect(cr, 2, 2, kCardW, kCardShownH, 10);
    SetRgb(cr, Rgb8(255, 252, 236));
    cairo_fill(cr);
}

// The name plate is laid over the bottom of the portrait card: a slim band in the
// card's bottom rows, below the chin, with the name and the role on one line.
void DrawNamePlate(cairo_t* cr, int who) {
    const CrewLook& l = kCrewLooks[who];
    cairo_new_path(cr);
    ChamferRect(cr, 2, 23, 156, 23, 6);
    FillVertical(cr, 23, 46, Darken(l.colour, 0.1), Darken(l.colour, 0.6));
    Stroke(cr, pal::kInk, 2);
    SelectFont(cr, 17, true);
    OutlineText(cr, l.name, 10, 41, pal::kWhite, pal::kInk, 3);
    cairo_text_extents_t name;
    cairo_text_extents(cr, l.name, &name);
    SelectFont(cr, 9, true);
    OutlineText(cr, kRoles[who], 10 + name.x_advance + 6, 41, pal::kSand, pal::kInk, 1.5);
}

// The text box: a paper panel with a small tail toward the face on its left.
void DrawTextBox(cairo_t* cr) {
    const double x = 12, y = 4, w = 304, h = 100;
    cairo_new_path(cr);
    cairo_move_to(cr, x + 10, y);
    cairo_line_to(cr, x + w - 10, y);
    // The outline runs clockwise, since cairo_arc sweeps toward larger angles and joins each
    // corner to the last point with a straight line.
    cairo_arc(cr, x + w - 10, y + 10, 10, -M_PI / 2, 0);
    cairo_line_to(cr, x + w, y + h - 10);
    cairo_arc(cr, x + w - 10, y + h - 10, 10, 0, M_PI / 2);
    cairo_line_to(cr, x + 10, y + h);
    cairo_arc(cr, x + 10, y + h - 10, 10, M_PI / 2, M_PI);
    cairo_line_to(cr, x, y + 50);
    // The tail's tip at 2, 44. As it belongs to the same outline, paper and border run into it
    // without a seam.
    cairo_line_to(cr, 2, y + 40);
    cairo_line_to(cr, x, y + 30);
    cairo_line_to(cr, x, y + 10);
    cairo_arc(cr, x + 10, y + 10, 10, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    SetRgb(cr, pal::kPaper);
    cairo_fill_preserve(cr);
    Stroke(cr, pal::kSteelDark, 2.5);
}

}  // namespace

void StoryBackdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 480);
    FillVertical(cr, 0, 480, Rgb8(58, 68, 56), Rgb8(22, 28, 24));
    cairo_new_path(cr);
    // The half pixel centres each one-wide line on a single pixel column; on a whole number it
    // would blur over two.
    for (int x = 0; x <= 640; x += 32) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, 480);
    }
    for (int y = 0; y <= 480; y += 32) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 640, y + 0.5);
    }
    // The whole grid is one stroke, so the crossings are no brighter than the lines.
    Stroke(cr, pal::kWhite, 1, 0.04);
    // A title bar across the top.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 640, 54);
    FillVertical(cr, 0, 54, Rgb8(40, 48, 40), Rgb8(24, 30, 26));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 53.5);
    cairo_line_to(cr, 640, 53.5);
    Stroke(cr, pal::kAmber, 1, 0.6);
}

void AddCrewSelectSheets(SheetList& out) {
    out.push_back(MakeSheet("customize/weapon1.bmp", 1, 1, 1, 640, 480,
                            [](cairo_t* cr, int) { DrawBoard(cr); }));
    // The cell number is the character, and this sheet differs from the next only in the `aboard`
    // flag.
    out.push_back(MakeSheet("customize/weapon2.bmp", 5, 5, 1, int(kCardW), int(kCardH),
                            [](cairo_t* cr, int who) { DrawCard(cr, who, false); }));
    out.push_back(MakeSheet("customize/weapon_icon1.bmp", 5, 5, 1, int(kCardW), int(kCardH),
                            [](cairo_t* cr, int who) { DrawCard(cr, who, true); }));
    out.push_back(MakeSheet("customize/weapon_capt.bmp", 6, 2, 3, 112, 112, DrawCaption));
    out.push_back(MakeSheet("customize/weapon_cursor.png", 1, 1, 1, int(kCardW) + 4,
                            int(kCardH) + 4, [](cairo_t* cr, int) { DrawCardCursor(cr); }));
    out.push_back(MakeSheet("customize/flash.bmp", 1, 1, 1, int(kCardW) + 4, int(kCardH) + 4,
                            [](cairo_t* cr, int) { DrawFlash(cr); }));
    out.push_back(MakeSheet("customize/face_name.png", 5, 5, 1, 160, 48, DrawNamePlate));
    out.push_back(MakeSheet("customize/cus_fukidasi.png", 1, 1, 1, 322, 110,
                            [](cairo_t* cr, int) { DrawTextBox(cr); }));
}
