#pragma once
// What the enemy behaviours are built from: noticing the tank, the line of sight and the
// firing gate, stepping and steering across the terrain, the unaware patrols, the alerted
// chases and the moving-wall squeeze.
#include <cstdint>

#include "enemy/enemy_state.h"

struct Game;

// The behaviour of the record's type; run by the enemy frame in every state above 0.
void RunEnemyBehaviour(Game& g, Enemy& e);

// ---- noticing the tank
// A detection cone of t angle units on ULTRA, narrower on easier difficulties. Only the
// light tanks, the infantry vehicles and the armoured cars (types 1, 6 and 11) narrow their
// cone this way; every other type watches with the bare cone its table gives.
int DetectionTolerance(const Game& g, int t);
// Unaware: within farRange (when above 0), and either within nearRange (when above 0) or
// inside the cone around the body's heading with a clear line. Alerted or searching: the
// record searches and re-alerts whenever it sees the tank; targets always know.
void DetectTank(Game& g, Enemy& e, int tolerance, double nearRange, double farRange);
// The same seen from one of the record's parts (upper list when listB).
void DetectTankFromPart(Game& g, Enemy& e, bool listB, int tolerance, double nearRange,
                        double farRange, int index);
// The line to the tank along the angle (-1: the body's heading). A blocked line starts the
// alert age again, so the firing gate waits for a clear one. True when clear.
bool SightCheck(Game& g, Enemy& e, int angle);
// True on the frames an alerted record with a clear line may start a volley: every
// ScaleFireInterval(n) frames of alertness.
bool FiringGate(Game& g, Enemy& e, int n);

// ---- stepping and steering
// The terrain test of a step; -1 when free (or the record is not placed or active).
int TerrainStep(Game& g, Enemy& e, int mode, int& normal, double prevX, double prevY);
// One step along the heading at the speed: slides along walls, turns away from them and
// from other bodies, stops at the tank (mode 0 also shoves the tank).
void MoveStep(Game& g, Enemy& e, int mode);
// One step that never slides; true when the step was blocked and undone.
bool MoveStepPlain(Game& g, Enemy& e, int mode);
// Would one step along the angle meet terrain? The record does not move.
bool ProbeStep(Game& g, const Enemy& e, int angle, int mode);
// The heading that turns away from the first body the step came closer to; -1 none.
int BlockedByEnemy(const Game& g, const Enemy& e, double prevX, double prevY);
// Starts a turn on the spot to the angle (-1: nothing, returns -1); 0 otherwise.
int SetTurnTarget(Enemy& e, int angle);
void TurnToTarget(Enemy& e, double step);
// Turns toward the goal, starting slowly and reaching maxRate after 32 frames.
void SmoothTurn(Enemy& e, double goal, double maxRate);
// The angle when the way along it is open, else the first of up to 31 headings turned
// away from `towards` in 32-unit steps whose way is open; the angle when none is.
int FindOpenHeading(const Game& g, const Enemy& e, int angle, int towards);
// The tank's circles touch the record's.
bool TankTouchesEnemy(const Game& g, const Enemy& e);

// ---- unaware movement
void Patrol(Game& g, Enemy& e, double cruise, double turnStep);
void Shuttle(Game& g, Enemy& e, double cruise);

// ---- alerted movement; the chases return the direction to the tank
bool FollowAlertPoint(Game& g, Enemy& e, bool avoid, double rate);
int ChaseDirect(Game& g, Enemy& e, double rate);
int ChaseKeepOff(Game& g, Enemy& e, double rate);
int ChaseCircle(Game& g, Enemy& e, bool avoid, double rate);
int ChaseBands(Game& g, Enemy& e, double nearRange, double holdRange, double farRange,
               bool avoid, double rate);
int ChaseFlank(Game& g, Enemy& e, double nearRange, bool shove, bool avoid, double rate);
void AxisApproach(Game& g, Enemy& e, double sideRange);
void Charge(Game& g, Enemy& e, double arrive);
void Ram(Game& g, Enemy& e);
void AxisStrafe(Game& g, Enemy& e);

// The moving walls crush what stands behind them, and a record pinning the tank against
// them.
void SqueezeCheck(Game& g, Enemy& e);
// The point lies outside the play view shrunk by inset on every side.
bool IsOutsideInnerView(const Game& g, double x, double y, double inset);
