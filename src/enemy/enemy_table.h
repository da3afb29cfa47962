#pragma once
// The enemy table's shared lifecycle: taking and resetting slots, turning map markers
// into records, waking, the per-frame frame around every type's behaviour (alert timers,
// parts, shots, crushing, targets), damage, score and reward, and drawing.
#include <cstdint>

#include "enemy/enemy_state.h"

struct Game;

// The first free slot of the code's layer (below 64: normal, 64..127: lower, 128 and
// above: upper), its slot index written; null when the layer is full.
Enemy* AllocateEnemySlot(Game& g, int code);
// Every field back to its default, except the slot index.
void ResetEnemy(Enemy& e);
// Every field at its default, the slot index aside.
bool IsFreshEnemy(const Enemy& e);
// Every field except the slot index.
void CopyEnemy(Enemy& dst, const Enemy& src);

// A placed record (state 1) from an enemy code. Codes 192..239 are the variants of types
// 1, 6 and 11. A heading below 0 faces the tank. After the clear only a negative code
// (taken as its absolute value) creates anything. Null when nothing was created.
Enemy* CreateEnemy(Game& g, int code, int heading, int column, int row, bool target,
                   bool holdUntilSeen, bool wakeNearView, double x, double y);
// Moves a lower-layer record into the first free normal slot; with none free it is
// destroyed instead.
void PromoteToNormalLayer(Game& g, Enemy& e);

// The record's body circle overlaps another active, solid, non-crushing body of the lower
// or normal layer.
bool IsSpotOccupied(const Game& g, const Enemy& e);
// The record learns where the tank is now.
void AlertEnemy(Game& g, Enemy& e);

// Score from the square root of the hit points, reward from the score and the reward
// rate, then the score scaled by the difficulty.
void SetEnemyReward(Game& g, Enemy& e, int hitPoints, bool giveScore, bool giveReward,
                    bool triple);
// 0.5 while braking, 0 once the stage is cleared, else 1.
double EnemySpeedFactor(const Game& g, const Enemy& e);
// Negative hit points take nothing; else the hit sound, and a flash or destruction with
// the score paid.
void DamageEnemy(Game& g, Enemy& e, int n);

// A circle against the record's hit circles: only while it is active.
bool CircleHitsEnemy(const Game& g, double r, double x, double y, const Enemy& e);
// The record's own hit circles, in order, against another active record.
bool EnemyCirclesHitEnemy(const Game& g, const Enemy& e, const Enemy& o);
// The same while the record is active or destroyed, giving the centre of the circle hit.
bool CircleHitsEnemyAt(const Game& g, double r, double x, double y, const Enemy& e,
                       double* hitX, double* hitY);
// True when no circle of the tank standing at (x, y) can meet one of the enemy's, whatever
// their angles (the margin covers the rounding of the angle tables), or the enemy cannot
// be touched: the circles need not be turned.
bool TankOutOfReach(const Game& g, const Enemy& e, double x, double y);
// The tank's six circles at (x, y) against the record. On contact the tank is given the
// record's push; 3 when the tank is moving away from the circle hit, else 1; 0 no contact.
int TankHitsEnemy(Game& g, const Enemy& e, double x, double y, double* hitX = nullptr,
                  double* hitY = nullptr);

// One slot's frame, run by the tank update in slot order.
void UpdateEnemy(Game& g, int slot);
// The record with its parts; also called directly on frames the loop does not update.
void DrawEnemy(Game& g, Enemy& e);
// The pass over the record's part lists that the frame and the drawing share.
void UpdateEnemyParts(Game& g, Enemy& e);

// Stage start: the records, the creation counts and the moving walls.
void ClearEnemies(Game& g);
// The body sheets of types 0..22 and the ground tiles; once with the common images.
void LoadEnemyImages(Game& g);
void FreeEnemyImages(Game& g);
