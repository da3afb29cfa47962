#pragma once
// Painting of shots and their flashes, shared by the player's shots and the enemy bullets:
// muzzle flashes, tracers, the sparks where a shell ends and big blasts on black.
#include <cairo.h>

#include <cstdint>

#include "pictures/sprite_paint.h"

// A muzzle flash bursting forward from the cell centre: a long tongue of fire ahead and two
// shorter ones thrown out sideways (`sideJets` weighs them). `size` is the forward reach in
// pixels, `k` 0..1 its age: white hot first, then orange, then a fading puff of smoke.
void DrawMuzzleFlash(cairo_t* cr, int w, int h, double size, double sideJets, double k,
                     uint32_t seed);

// A shell's tracer: a hot core with a tapering trail behind it.
void DrawTracer(cairo_t* cr, int w, int h, double length, double width, Rgb tint,
                uint32_t seed);

// Sparks and a puff where a shell ends, in a w x w cell; k 0..1 over the four frames.
void DrawShellEnd(cairo_t* cr, int w, double k, uint32_t seed);

// A big blast on black (additive), frame 0..3 of a w x w cell: a white-hot ball that turns
// into a thinning fire ring; `scale` shrinks it inside the cell.
void DrawBlastFrame(cairo_t* cr, int w, int frame, uint32_t seed, double scale);

// A glow band across a w x h cell: the beam's cross-section, bright core, coloured halo.
// `ripple` varies the brightness along the beam (0 = even), phase shifts it.
void DrawBeamBand(cairo_t* cr, int w, int h, Rgb halo, double core, double ripple, int phase,
                  uint32_t seed);
// The muzzle of a laser: a hot star of spikes, turning with the frame (w x w, on black).
void DrawLaserStar(cairo_t* cr, int w, Rgb halo, int frame);
// Where a beam strikes: a flare splashing back from the point, with sparks (192 x 96).
void DrawBeamFlare(cairo_t* cr, int frame, Rgb halo);
