#pragma once
// The stage objects of the searchlight stages, the river stage and stages 17 to 19 (with
// the escort tank of the factory), one function per stage-bound type; the boss frame
// chooses them by stage.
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

// Stages 17 to 19.
// A small robot waiting in a floor dome (in the lower layer): the dome opens when the tank
// comes near, it climbs out into the normal layer and runs into the tank. Shot, it leaves
// a blast behind; run into the tank, it hurts it and throws no blast.
void WalkingBombBehaviour(Game& g, Enemy& e);
// Keeps its distance and opens its roof for a four-way missile volley.
void LauncherTankBehaviour(Game& g, Enemy& e);
// Keeps its distance and rakes the ground with its sweeping machine gun.
void GunTankBehaviour(Game& g, Enemy& e);
// A heavy tank on one map axis with a twin-laser turret and two swinging guns.
void LaserTankBehaviour(Game& g, Enemy& e);
// Burns where it stands when shot and stays there.
void ParkedPlaneBehaviour(Game& g, Enemy& e);

// Stages 21 to 23: the laser tank as an escort that keeps its distance ahead of the gear
// wall's line and strafes along it.
void EscortTankBehaviour(Game& g, Enemy& e);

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
