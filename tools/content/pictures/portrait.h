#pragma once
// Character portraits drawn with cairo paths, shared by every picture that shows a face:
// conversation faces, the crew cards, the panel tiles. One function draws a head in
// head space, so every picture of a character is the same face.
//
// Head space: the origin is the middle of the face between the eyes (eye line at y 10);
// the hair reaches about 52 units up and 50 to each side, the chin 47 down, the neck runs
// down to about 70. The face cells, cards and bodies draw it at the scale of their
// HeadPlace.
#include <cairo.h>

enum Expression {
    kExprNeutral = 0,
    kExprSmile = 1,
    kExprDetermined = 2,
    kExprSurprised = 3,
    kExprWorried = 4,
    kExprLaugh = 5,
    kExprPained = 6,
    kExprTalk = 7,
};
inline constexpr int kExpressionCount = 8;

// Where the head sits in a conversation face cell of character `who` (0..5): the cell is
// drawn over the conversation body at the body's face offset, and over the character's
// crew card in the panel messages and the game-over scene, shifted by the game's fixed
// per-character offset; these centres make all three line up. The heads are drawn a
// little smaller than a full cell and low in it, so that in a conversation the top of
// the hair stays below the speech balloon.
struct HeadPlace {
    double x, y;
    double scale = 1;  // head-space units to pixels
};
HeadPlace FaceCellHead(int who);
// Where the head sits in the character's 160 x 160 crew card ("customize/face.png").
HeadPlace CardHead(int who);
// Where the head sits in the character's 300 x 600 conversation body, so that the face
// cell laid at the body's face offset covers it exactly. Conversations number the cast
// with the officer first: body and face sheet n show character n - 1 for n = 1..5, and
// the officer (character 5) is number 0.
HeadPlace BodyHead(int who);

// Draws the head of character `who` with an expression, centred at the current origin
// at the current scale.
void DrawHead(cairo_t* cr, int who, int expression, bool withNeck = true);
// Shoulders and chest in the character's uniform, below a head at the origin, reaching
// down `depth` units.
void DrawShoulders(cairo_t* cr, int who, double depth);
// Head and shoulders as on the crew card: the long hair falls behind the shoulders.
void DrawBust(cairo_t* cr, int who, int expression, double depth);
