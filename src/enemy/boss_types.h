#pragma once
// The boss bodies of stages 4, 8, 12, 16 and 20 and the records of their entrances, one
// function per stage-bound type; the boss frame chooses them by stage.
#include "enemy/enemy_state.h"

struct Game;

// Stage 4: the boss tank behind its gate, the gate, and the trees along its way in.
void BossTankBehaviour(Game& g, Enemy& e);     // 24
void BossGateBehaviour(Game& g, Enemy& e);     // 25
void FallingTreeBehaviour(Game& g, Enemy& e);  // 26

// Stage 8: the battleship on its lift, the lift, the lift's base and the hover craft that
// rises from the battleship's wreck.
void BattleshipBehaviour(Game& g, Enemy& e);  // 24
void LiftBehaviour(Game& g, Enemy& e);        // 25
void LiftBaseBehaviour(Game& g, Enemy& e);    // 26
void HoverCraftBehaviour(Game& g, Enemy& e);  // 27

// Stage 12: the wall fortress that rolls along the map and the stage-16 spinning
// fortress, the floor of its pit and the floor's shards.
void WallFortressBehaviour(Game& g, Enemy& e);     // 24
void SpinningFortressBehaviour(Game& g, Enemy& e); // 24
void CollapsingFloorBehaviour(Game& g, Enemy& e);  // 25
void FloorShardBehaviour(Game& g, Enemy& e);       // 26

// Stage 20: the walking tank.
void WalkingTankBehaviour(Game& g, Enemy& e);  // 24

// Stage 24, the ground half of the finale: the fortress tank under its lift, the lift, the
// lift's shaft and the ruin the tank leaves when the flying fortress rises from it.
void FortressTankBehaviour(Game& g, Enemy& e);     // 24
void Stage24LiftBehaviour(Game& g, Enemy& e);      // 32
void Stage24LiftBaseBehaviour(Game& g, Enemy& e);  // 33
void FortressRuinBehaviour(Game& g, Enemy& e);     // 34

// Boss phases of stage 4.
constexpr int16_t kGateClosed = 0;
constexpr int16_t kDrivingIn = 1;
constexpr int16_t kStoppedIn = 2;
constexpr int16_t kFighting = 3;
// Stages 8 and 24: the lift has opened and the boss rises.
constexpr int16_t kLiftOpen = 1;

// Where the stage-4 boss waits, where the camera takes it over, and where it stops.
constexpr double kBossTankWaitX = 2240;
constexpr double kBossTankCameraX = 1776;
constexpr double kBossTankBrakeX = 864;
// The stage-8 arena: its centre line and the band the hover craft keeps to.
constexpr double kArenaCentreX = 592;
constexpr double kHoverBandLeft = 448;
constexpr double kHoverBandRight = 736;
// Stage 12: the fortress's front wall lies this far ahead of its centre; it stops once
// past the stop line, short of the map's end.
constexpr double kWallFortressFront = 216;
constexpr double kWallFortressStopX = 12160;
// Stage 16: the pit the fortress rises from and drives around.
constexpr double kPitX = 592;
constexpr double kPitY = 592;
// Stage 24: the lift the fortress tank rises on, in the middle of its arena.
constexpr double kFortressLiftX = 1280;
constexpr double kFortressLiftY = 1024;
