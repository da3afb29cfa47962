#pragma once
// The parts of stage 24. Part types 24, 26, 28 and 31 serve several hosts (the fortress
// tank, the flying fortress, the jet fighter) and choose their routine by the host's type;
// the others belong to one host each.
#include "hostile/part_state.h"

struct Game;
struct Enemy;

// The shared types: one switch each on the host's type.
void RunStage24Part24(Game& g, EnemyPart& p, int index, Enemy& host);
void RunStage24Part26(Game& g, EnemyPart& p, int index, Enemy& host);
void RunStage24Part28(Game& g, EnemyPart& p, int index, Enemy& host);
void RunStage24Part31(Game& g, EnemyPart& p, int index, Enemy& host);

// The fortress tank.
void RunTankLegPivot(Game& g, EnemyPart& p, int index, Enemy& host);         // 24
void RunTankTrackWheel(Game& g, EnemyPart& p, int index, Enemy& host);       // 25
void RunTankTurret(Game& g, EnemyPart& p, int index, Enemy& host);           // 26
void RunTankTwinLaser(Game& g, EnemyPart& p, int index, Enemy& host);        // 27
void RunTankCrossGun(Game& g, EnemyPart& p, int index, Enemy& host);         // 28
void RunTankFlameFan(Game& g, EnemyPart& p, int index, Enemy& host);         // 29
void RunTankSwingingGun(Game& g, EnemyPart& p, int index, Enemy& host);      // 30
void RunTankGrenadeLauncher(Game& g, EnemyPart& p, int index, Enemy& host);  // 31

// The flying fortress.
void RunFortressGunPod(Game& g, EnemyPart& p, Enemy& host);    // 24, lower slots 0-1
void RunFortressWing(Game& g, EnemyPart& p, Enemy& host);      // 24, lower slots 2-3
void RunFortressBeamGun(Game& g, EnemyPart& p, Enemy& host);   // 24, upper slots 7-8
void RunSkyCrossGun(Game& g, EnemyPart& p, Enemy& host);       // 28, also the jet fighter's
void RunFortressJet(Game& g, EnemyPart& p, int index, Enemy& host);    // 32
void RunFortressHullGun(Game& g, EnemyPart& p, int index, Enemy& host); // 33: drop guns, hatches

// The jet fighter.
void RunJetSaw(Game& g, EnemyPart& p, Enemy& host);           // 24
void RunJetTurretBase(Game& g, EnemyPart& p, Enemy& host);    // 26
void RunJetMineLauncher(Game& g, EnemyPart& p, Enemy& host);  // 31

// The tank's double.
void RunDoubleTread(Game& g, EnemyPart& p, int index, Enemy& host);   // 34
void RunDoubleJet(Game& g, EnemyPart& p, int index, Enemy& host);     // 35
void RunDoubleTurret(Game& g, EnemyPart& p, int index, Enemy& host);  // 36
