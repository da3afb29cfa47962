#pragma once
// The stage objects of the searchlight stages and the river stage, one function per
// stage-bound type; the boss frame chooses them by stage.
#include "enemy/enemy_state.h"

struct Game;

// A post carrying a searchlight: shown and shootable until the alarm, then drawn back
// out of reach. Shooting one raises the alarm.
void SearchlightPostBehaviour(Game& g, Enemy& e);
// A steel hatch in the floor over one pop-up gun (even types) or a launcher with two drone
// rails (odd types). On the searchlight stages it opens near where the alarm was raised;
// on the wall-fortress stage it opens when the tank is in sight.
void StageHatchBehaviour(Game& g, Enemy& e);

// Stage 15: an animated tile of flowing water, and the still stretch of river it lies on.
void RiverTileBehaviour(Game& g, Enemy& e);
void RiverBehaviour(Game& g, Enemy& e);

// The machine fortress. A gear wall rolls along one map axis on the later floors (on the
// first it stands still) and its front line pushes and hurts the tank and crushes what it
// passes. Wall blocks (one cell) and large wall blocks (2 x 2 cells) stand in the terrain
// and cannot be shot; only crushing breaks them, and on the final stage the take-off.
void GearWallBehaviour(Game& g, Enemy& e);
void FactoryWallBlockBehaviour(Game& g, Enemy& e);
void FactoryLargeWallBlockBehaviour(Game& g, Enemy& e);
// A burner set into a wall: every 200 frames, in its quarter of the cycle, it sparks for
// 48 frames as a warning and then throws flames for a while.
void FlameNozzleBehaviour(Game& g, Enemy& e);
// A turret under a cover that opens once it sees the tank and fires shells that ricochet
// off the walls.
void RisingBunkerBehaviour(Game& g, Enemy& e);
