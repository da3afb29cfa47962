#pragma once
// Hazard objects: the homing projectile and the drifting mine that enemies launch. They
// hunt the tank, can be shot down and blow up on the tank and on air enemies.
#include "effects/effects_state.h"

struct Game;

enum HazardKind { kHazardHoming = 0, kHazardMine = 1 };

// Bit 15 of `angle` aims at the tank instead. Nothing once the stage is cleared or when
// all 32 slots are busy.
void LaunchHazard(Game& g, int kind, double x, double y, int angle);
void DamageHazard(Game& g, Hazard& h, int n);
// One slot's turn inside the tank update, after the tank's contact test of that slot.
void UpdateHazard(Game& g, int slot);
void DrawHazard(Game& g, int slot);
void ClearHazards(Game& g);
void ClearHazardSlot(Hazard& h);

// Hit tests against a hazard's circles (turned by its draw angle); only while it is
// launched or active.
bool CircleHitsHazard(Game& g, double r, double x, double y, const Hazard& h);
// The tank's six circles at its current position.
bool TankHitsHazard(Game& g, const Hazard& h);
