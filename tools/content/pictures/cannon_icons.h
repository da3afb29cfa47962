#pragma once
// Side views of the five crew cannons, for the panel plates and the customize rows.
#include <cairo.h>

// The cannon names shown on the plates, by character 0..4.
extern const char* const kCannonNames[5];

// Draws character `who`'s cannon inside the box (x, y, w, h), facing right.
void DrawCannonIcon(cairo_t* cr, int who, double x, double y, double w, double h);
