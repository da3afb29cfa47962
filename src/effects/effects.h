#pragma once
// Explosions, smoke, sparks and flashes: 528 short-lived slots in three drawing layers.
// They never touch play; the explosion presets also throw harmless debris as enemy bullets.
#include "effects/effects_state.h"

struct Game;

// Takes the first free slot of the layer's range, except its last slot, which only the
// shock ring (kind 32) may take. A kind of 100 or more is kind - 100, decelerating.
// Returns the slot, or -1 when the layer is full or the kind is not one of 0..32.
int SpawnEffect(Game& g, int kind, int layer, double x, double y, int spin, int moveDir,
                double speed);

// Draws every live slot of the layer in order and, unless the fuel has run out, ages it
// and runs its kind.
void RunEffects(Game& g, int layer);
void DrawEffect(Game& g, int slot);
void ClearEffects(Game& g);

// Explosion presets; each draws its random numbers in a fixed order.
void ExplosionTank(Game& g, double x, double y);
void ExplosionHeavy(Game& g, double x, double y);
void ExplosionLarge(Game& g, double x, double y);
void ExplosionMedium(Game& g, double x, double y);
void ExplosionSmall(Game& g, double x, double y);
void ExplosionTiny(Game& g, double x, double y);
void ExplosionLargeNear(Game& g, double x, double y, int h, int w);
void ExplosionMediumNear(Game& g, double x, double y, int h, int w);
void ExplosionSmallNear(Game& g, double x, double y, int h, int w);
void ExplosionTinyNear(Game& g, double x, double y);

// Effect, hazard and wreck pictures; called once with the common images.
void LoadEffectImages(Game& g);
void FreeEffectImages(Game& g);
