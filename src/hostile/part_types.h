#pragma once
// Inside the part frame: the behaviour of each part type, and what they share.
#include "hostile/bullets.h"
#include "hostile/part_state.h"

struct Game;
struct Enemy;

// Runs the part's type once (types 0..23 here; the stage-bound types 24..38 by stage).
void RunPartType(Game& g, EnemyPart& p, int index);

// The firing parts.
void RunVariantTurret(Game& g, EnemyPart& p, Enemy& host);  // types 0 and 6
void RunFixedGun(Game& g, EnemyPart& p, Enemy& host);       // types 1, 2, 5 and 10
void RunPopUp(Game& g, EnemyPart& p, Enemy& host);          // types 3 and 4
void RunFortressLaser(Game& g, EnemyPart& p, int index, Enemy& host);  // type 18
// A laser (width 0: the harmless aiming line) from the muzzle ahead of the part, which it
// follows and whose countdown is its strength. The walking tank's lasers have their own
// types and muzzles off to the side.
void SpawnPartLaser(Game& g, const EnemyPart& p, int index, int width, double muzzleForward,
                    double muzzleSide = 0, int type = kBulletLaser);

// The fittings that do not aim.
void RunHatchCover(Game& g, EnemyPart& p, Enemy& host);    // type 7
// Type 8 turns its picture 32 times the distance moved; the boss tracks use their own factor.
void RunTrackWheel(Game& g, EnemyPart& p, Enemy& host, int factor = 32);  // type 8
void RunPropeller(Game& g, EnemyPart& p, Enemy& host);     // type 9
void RunRecoilBarrel(Game& g, EnemyPart& p, Enemy& host);  // type 11
void RunLaunchRail(Game& g, EnemyPart& p, Enemy& host);    // types 12 and 13
void RunMachineGun(Game& g, EnemyPart& p, Enemy& host);    // type 14
void RunGateCover(Game& g, EnemyPart& p, Enemy& host);     // type 19

// Turn speeds called scaled grow with the difficulty: 41/80 on EASY up to 1 on ULTRA.
double ScaledTurn(const Game& g, double turn);
// While its host is unaware of the tank a gun turns toward the host's facing and does
// nothing else; true then.
bool RestsWithHost(EnemyPart& p, const Enemy& host);
// The difficulty's firing interval has come round on the counter.
bool IntervalDue(int counter, int interval);
