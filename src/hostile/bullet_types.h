#pragma once
// Inside the bullet pass: the behaviour of each bullet type, the beams, and the hits on
// the allied units.
#include <cmath>
#include <cstdint>

#include "hostile/bullet_state.h"

struct Game;
struct AlliedTargets;

// Runs the bullet's type once (types 0..15 here; the stage-bound types 16..25 by stage).
void RunBulletType(Game& g, EnemyBullet& b);
void RunLaser(Game& g, EnemyBullet& b);
void RunBeamSegment(Game& g, EnemyBullet& b);
void RunSightBeam(Game& g, EnemyBullet& b);
// The stage-bound types 16..25, chosen by stage; a type the stage gives no behaviour is
// freed on its first run.
void RunStageBullet(Game& g, EnemyBullet& b);
void RunStage8Shell(Game& g, EnemyBullet& b);
void RunStage12Shell(Game& g, EnemyBullet& b);
void RunHomingMissile(Game& g, EnemyBullet& b);  // stages 17 to 19, type 16
// Stage 20: 16 glances off the walking tank's beams, 17 and 18 are its lasers (their slots
// kept for the glancing shells), 19 and 20 wind out in spirals one way and the other, 21
// runs along its beams and 22 is a small shell.
void RunBeamGlancingShell(Game& g, EnemyBullet& b);
void RunStage20LaserA(Game& g, EnemyBullet& b);
void RunStage20LaserB(Game& g, EnemyBullet& b);
void RunSpiralShell(Game& g, EnemyBullet& b);
// Stages 21 to 23: 16 the shell that ricochets off walls (dies on its eighth bounce), 17
// the nozzles' flame.
void RunRicochetShell(Game& g, EnemyBullet& b);
void RunFlame(Game& g, EnemyBullet& b);
// Stage 24's sky: the weaving beams (20, 21), their trails (22, 23), the missiles (25).
void RunWeavingBeam(Game& g, EnemyBullet& b);
void RunTrailSegment(Game& g, EnemyBullet& b);
void RunFallingShell(Game& g, EnemyBullet& b);
// Stage 24's ground fight: the fortress tank's bombs (16), fan shells (17) and the cross
// gun's accelerating shells (18); the shell of a shot-down drifting mine (19).
void RunStage24Bomb(Game& g, EnemyBullet& b);
void RunSmallShell(Game& g, EnemyBullet& b);
void RunStage24SpinShell(Game& g, EnemyBullet& b);
void RunStage24MineShell(Game& g, EnemyBullet& b);

// The shell that starts at rest and speeds up to its spawn speed.
void AcceleratingShell(Game& g, EnemyBullet& b);
// How far a lobbed grenade flies (toward the tank's distance, kept within the range), its
// smallest blast, whether its map margin grows with the blast and how much bigger than
// its blast size it bursts.
struct LobShape {
    double nearest, furthest;
    double smallestBlast;
    bool marginFromBlast;
    double blastFactor;
};
constexpr LobShape kGrenadeLob = {160, 320, 50, true, 1};
void LobbedGrenade(Game& g, EnemyBullet& b, const LobShape& shape);

// The general animations: the flight loop (cells 4..7) and the dying cells (8..11), after
// which the bullet is freed.
void FlightCells(EnemyBullet& b);
void DyingCells(EnemyBullet& b);

// The allied units are the enemy slots from 256 on; enemy bullets hurt them.
constexpr int kFirstAlliedUnit = 256;
int AlliedUnitCount(const Game& g);
// Active, and hit by shots.
bool AlliedUnitHittable(const Game& g, int unit);
// Circle i of the unit placed on the map: its radius, or -1 past the end of the list.
int AlliedUnitCircle(const Game& g, int unit, int i, double& cx, double& cy);
void DamageAlliedUnit(Game& g, int unit, int amount);
// The bullet's circles against the allied units. Every unit touched takes damage; true
// when any was. The targets are those of the current bullet pass (built on first use).
bool BulletHitsAllies(Game& g, EnemyBullet& b, AlliedTargets& targets);

// Whether a beam step from (prevX, prevY) to (x, y) is stopped: a wall or low obstacle
// among the 5 x 5 cells around the new point touches it.
bool BeamStepStopped(const Game& g, double x, double y, double prevX, double prevY);
// Moves the beam end out from where it is along the angle in 16-pixel steps up to the
// length, stopping at walls and low obstacles; a stopped beam's length becomes the
// distance walked.
void TraceBeam(const Game& g, double& endX, double& endY, double& length, int angle);
// The same without a length limit: the first wall or low obstacle, or the map edge.
void TraceSightBeam(const Game& g, double x, double y, int angle, double& wallX, double& wallY);
// The point of the segment origin..end nearest to the centre; when it lies within r the
// end moves there and the result is true.
bool SegmentCircleClip(double originX, double originY, double& endX, double& endY, double cx,
                       double cy, double r);

// An angle given as a double, truncated toward zero, kept defined for any value.
inline int TruncAngle(double a) {
    if (!(a > -1e9 && a < 1e9)) return 0;
    return static_cast<int>(a);
}
