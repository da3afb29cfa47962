#pragma once
// Building blocks shared by the effect recipes: explosions, gunshots, metal, machines.
#include "audio/dsp.h"
#include "audio/sound_list.h"

// A blast: a noise body whose brightness falls, a low boom and flying debris.
// size 0 (a grenade pop) .. 1 (a fortress going up).
Wave Explosion(double seconds, double size, uint32_t seed);

// A gun: a sharp crack, a band of noise at `bodyHz` and a thump falling from `thumpHz`.
Wave Gunshot(double seconds, double bodyHz, double thumpHz, double tau, uint32_t seed);

// Struck metal: inharmonic partials around `baseHz` with a noisy hit.
Wave Clank(double seconds, double baseHz, double tau, uint32_t seed);

// Air through a valve: band-passed noise whose centre follows `centre`.
Wave Hiss(double seconds, const Curve& centre, double q, uint32_t seed);

// An electric motor: a whine at `hz` with harmonics and a little brush noise.
Wave Motor(double seconds, const Curve& hz, uint32_t seed);

// A diesel at `fireHz` firings per second (a curve, so it can rev); `load` 0..1 makes it
// harsher.
Wave Diesel(double seconds, const Curve& fireHz, double load, uint32_t seed);

// Low rumble of the ground: very low noise with slow swells.
Wave Rumble(double seconds, double swellHz, uint32_t seed);
