#pragma once
// The enemy types 0..22, one function each, grouped by family in the enemy_types_*.cpp
// files, and the small steps they share: circles, parts, speeds, deaths.
#include <initializer_list>

#include "audio/sound_ids.h"
#include "enemy/enemy_state.h"

struct Game;
struct EnemyPart;

void SoldierBehaviour(Game& g, Enemy& e);            // 0
void LightTankBehaviour(Game& g, Enemy& e);          // 1
void MediumTankBehaviour(Game& g, Enemy& e);         // 2
void AxisTankBehaviour(Game& g, Enemy& e);           // 3, 7, 10
void HatchBunkerBehaviour(Game& g, Enemy& e);        // 4, 5
void InfantryVehicleBehaviour(Game& g, Enemy& e);    // 6
void MissileTankBehaviour(Game& g, Enemy& e);        // 8
void RisingTurretBehaviour(Game& g, Enemy& e);       // 9
void ArmouredCarBehaviour(Game& g, Enemy& e);        // 11
void ScoutCarBehaviour(Game& g, Enemy& e);           // 12
void WallBlockBehaviour(Game& g, Enemy& e);          // 13
void BarrelBehaviour(Game& g, Enemy& e);             // 14
void MineBehaviour(Game& g, Enemy& e);               // 15
void FortressGunBehaviour(Game& g, Enemy& e);        // 16..22
void GateBehaviour(Game& g, Enemy& e);               // 16..19 on the gate stages

// ---- shared steps
struct Circle {
    int radius, forward, side;
};
// A circle list kept in a table.
struct CircleList {
    int count;
    Circle circles[6];
};
// The hit circles in order; the list ends after them.
void SetCircles(Enemy& e, std::initializer_list<Circle> circles);
void SetCircleList(Enemy& e, const CircleList& list);
// The first initialisation: hit points (and the reward from them when `reward`), steps 0.
void InitHitPoints(Game& g, Enemy& e, int hitPoints, bool reward);
// Activates at once instead of waiting to be woken.
void ActivateNow(Enemy& e);
// A part in the lower list at listSlot (the record's heading, no parent unless given).
int AddLowerPart(Game& g, Enemy& e, int listSlot, int type, double forward, double side,
                 int variant = 0, int parent = -1);
// A part in the upper list at listSlot.
int AddUpperPart(Game& g, Enemy& e, int listSlot, int type, double forward, double side,
                 int variant = 0);
// The part in the list entry, or null when it could not be made.
EnemyPart* PartOf(Game& g, const Enemy& e, bool listB, int index);

// The detection cone t scaled by the difficulty, and the same scale k as a factor.
double DifficultyFactor(const Game& g);
// Speed approaches target by step.
void ApproachSpeed(Enemy& e, double target, double step);
// The heavy axis tanks go up in a medium explosion with a fireball, leaving the wreck.
void AxisTankDown(Game& g, Enemy& e, int wreckKind);
// Speed targets of the drive along one map axis by moveMode: 0 standing, 1 forward,
// 2 backward, 3 across; any other mode keeps the speed.
void AxisDriveSpeed(const Game& g, Enemy& e, double forward, double backward, double across);
// An alerted record stays alert while its type says so.
void KeepAlert(Enemy& e);
bool InView(const Game& g, const Enemy& e);
int DirectionToTankOf(const Game& g, const Enemy& e);
bool SightClear(const Game& g, const Enemy& e);
// A shot of the enemy side from (forward, side) of the body along its heading.
void FireShot(Game& g, const Enemy& e, int damage, int type, double forward, double side,
              double speed);
// A scaled shell of the lower layer, refused more than 64 outside the view.
void FireShell(Game& g, double x, double y, int type, double speed, double angle);
// The blast bullet a charge leaves where it goes off (not after the clear).
void LeaveBlast(Game& g, const Enemy& e, int type);
// The death sound, the wreck with the reward, and the record freed.
void LeaveEnemyWreck(Game& g, Enemy& e, int wreckKind, SoundId sound);
// The death of a member of a family with variants (types 1, 6 and 11): its explosion
// when in view, its entry of the collection, the death sound and the wreck.
using Explosion = void (*)(Game& g, double x, double y);
void FamilyDeath(Game& g, Enemy& e, Explosion explosion, int collectionEntry);
// The block tile that fits the terrain to the right of and below the record's cell.
int BlockTile(const Game& g, const Enemy& e);
// The terrain cell of the map; 0 outside it.
int TerrainCellAt(const Game& g, int column, int row);
// Writes a terrain cell of the map; cells outside the map are left alone.
void SetTerrainCell(Game& g, int column, int row, int value);
