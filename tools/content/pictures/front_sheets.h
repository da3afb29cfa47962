#pragma once
// The pictures around the game: the title and its options, the studio logo and the
// opening demo, and the museum.
#include <initializer_list>

#include "pictures/paint.h"
#include "pictures/sheet.h"
#include "pictures/ui_sheets.h"

void AddTitleSheets(SheetList& out);
void AddDemoSheets(SheetList& out);
void AddMuseumSheets(SheetList& out);

// The game's name as a logo filling a w x h box: steel letters with an amber rim over a
// gun barrel. `white`: the same shape all white (the flash laid over the logo).
void DrawGameLogo(cairo_t* cr, double w, double h, bool white);

// The crew standing together in a 350 x 480 picture: picture k (0..4) holds one member,
// placed so the five laid over each other make one group.
void DrawCrewGroupMember(cairo_t* cr, int k);

// The height of a ridge line at x: `base` less up to `height` of fractal noise of the
// given horizontal scale.
double RidgeLine(double x, double base, double height, double scale, uint32_t seed);

// A stop of a gradient: where it sits (0..1), its colour and opacity.
struct GradientStop {
    double at;
    Rgb colour;
    double alpha;
};
// Fills the box (x, y, w, h) with a straight gradient running from (x0, y0) to (x1, y1):
// the shades, floors, rules and bands laid over the pictures.
void FillGradient(cairo_t* cr, double x, double y, double w, double h, double x0, double y0,
                  double x1, double y1, std::initializer_list<GradientStop> stops);

// A dusk sky over hills, w x h, the horizon at `horizon`.
void DrawDuskSky(cairo_t* cr, int w, int h, double horizon, uint32_t seed);
