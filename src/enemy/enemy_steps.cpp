// Stepping and steering an enemy across the terrain: one step with sliding along walls,
// turning away from walls and bodies, the plain step, the smooth turn and the search for
// an open heading.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

constexpr double kBumpedSpeed = 0.66;  // the step after one that ended on rough ground
constexpr double kWallPush = 1.6;      // second try of a slide, pushed off the wall
constexpr int kSlideLimit = 64;        // a slide further off the heading stands still
constexpr int kTurnAway = 128;         // turn away from a body in the way
constexpr int kTurnLockFrames = 8;
constexpr int kOpenHeadingStep = 32;
// 31 tries of 32 units cover 992 of the 1024 in a full turn; the wanted heading, tested first, is
// the remaining one.
constexpr int kOpenHeadingTries = 31;

int TerrainModeFor(int mode) { return mode == 1 ? kTerrainVehicle : kTerrainMapOnly; }

// Step 1 of every step: the speed, slowed once after rough ground, along the heading.
struct Step {
    double ox, oy;  // where the record stood
    double v;       // speed of this step
    int h;          // heading of this step
};

// Moves the record at once and returns where it stood for Undo. The slowdown applies to this step
// only and leaves e.speed alone: a speed of 3 steps 1.98.
Step BeginStep(Game& g, Enemy& e) {
    Step s{e.x, e.y, e.speed * (e.bumped == 1 ? kBumpedSpeed : 1.0), 0};
    // Cleared before the terrain test, which may set it again for the next step.
    e.bumped = 0;
    s.h = NormalizeAngle(int(std::trunc(e.heading)));
    e.stepX = g.trig.cos[s.h] * s.v;
    e.stepY = g.trig.sin[s.h] * s.v;
    e.x += e.stepX;
    e.y += e.stepY;
    return s;
}

// Restores the position only; stepX and stepY keep the attempted step.
void Undo(Enemy& e, const Step& s) {
    e.x = s.ox;
    e.y = s.oy;
}

// Calls f on every record of the lower and normal layers that were ever used.
template <class F>
void ForGroundRecords(const Game& g, F f) {
    // The callback returns false to stop the walk. The counts are of records ever created and may
    // exceed a layer, so they are capped at 128. The upper layer is not visited.
    const EnemyState& t = g.enemies;
    const int lowerEnd = std::min(t.lowerCount, kLayerSize);
    for (int i = 0; i < lowerEnd; ++i)
        if (!f(t.records[i])) return;
    const int normalEnd = kNormalLayerFirst + std::min(t.normalCount, kLayerSize);
    for (int i = kNormalLayerFirst; i < normalEnd; ++i)
        if (!f(t.records[i])) return;
}

}  // namespace

// Free records and those in state 3 or above pass through terrain. Otherwise a result of 0 or more
// is the direction of the wall, and normal receives the direction off it.
int TerrainStep(Game& g, Enemy& e, int mode, int& normal, double prevX, double prevY) {
    if (e.state == 0 || e.state >= 3) return kNoContact;
    const int r = EnemyTerrainHit(g, e.bodyRadius, TerrainModeFor(mode), &e.bumped, normal, e.x,
                                  e.y, prevX, prevY);
    if (e.bumpSlows == 0) e.bumped = 0;
    return r;
}

bool TankTouchesEnemy(const Game& g, const Enemy& e) {
    const PlayerTank& t = g.player.tank;
    if (TankOutOfReach(g, e, t.x, t.y)) return false;
    for (int c = 0; c < kTankCircles; ++c) {
        const double cx = OffsetX(g, t.x, t.circleForward[c], t.circleSide[c], t.bodyAngle);
        const double cy = OffsetY(g, t.y, t.circleForward[c], t.circleSide[c], t.bodyAngle);
        if (CircleHitsEnemyAt(g, t.circleRadius[c], cx, cy, e, nullptr, nullptr)) return true;
    }
    return false;
}

// Moves first and corrects afterwards: terrain, then the tank, then other bodies. The result is a
// full step, a slide or a step taken back, and the flags it leaves (turning, sliding, tankBlocked)
// are what the chases act on.
void MoveStep(Game& g, Enemy& e, int mode) {
    const Step s = BeginStep(g, e);
    if (e.turning == 1 && e.heading == e.turnTarget) e.turning = 0;
    e.tankBlocked = 0;

    int normal = 0;
    const int t = TerrainStep(g, e, mode, normal, s.ox, s.oy);
    if (s.v == 0 || t < 0) {
        e.sliding = 0;
        e.slideHeading = int16_t(s.h);
    } else {
        // Slide along the wall, the way closer to the heading.
        const int slide = std::abs(AngleDiff(t, s.h)) < 256 ? NormalizeAngle(t) : NormalizeAngle(t + 512);
        e.slideHeading = int16_t(slide);
        // In that example the slide is 112 off the heading, more than 64, so the record stands. If
        // its place is clear, sliding is still set, and the chases turn it along the wall until it
        // can move.
        const double v = std::abs(AngleDiff(slide, s.h)) > kSlideLimit ? 0 : s.v;
        e.x = s.ox + v * g.trig.cos[slide];
        e.y = s.oy + v * g.trig.sin[slide];
        // Later tests write their normal here, so that the push and the turn below use the first
        // contact's normal.
        int unused = normal;
        if (TerrainStep(g, e, mode, unused, s.ox, s.oy) == kNoContact) {
            e.sliding = 1;
        } else {
            const int n = NormalizeAngle(normal);
            e.x = s.ox + v * g.trig.cos[slide] + kWallPush * g.trig.cos[n];
            e.y = s.oy + v * g.trig.sin[slide] + kWallPush * g.trig.sin[n];
            if (TerrainStep(g, e, mode, unused, s.ox, s.oy) == kNoContact) {
                e.sliding = 1;
            } else {
                SetTurnTarget(e, n);  // face away from the wall
                e.sliding = 0;
                e.slideHeading = int16_t(s.h);
                Undo(e, s);
                return;
            }
        }
    }

    const bool tank = TankTouchesEnemy(g, e);
    if (tank) {
        e.tankBlocked = 1;
        if (mode == 0) TankHitsEnemy(g, e, g.player.tank.x, g.player.tank.y);
    }
    // Bodies are tested only when the tank is not in the way, so contact with the tank sets no
    // turn. SetTurnTarget returns 0 when a body was found and -1 when none was.
    const int blocked = tank ? -1 : SetTurnTarget(e, BlockedByEnemy(g, e, s.ox, s.oy));
    if (tank || blocked == 0) Undo(e, s);
}

// Takes the step whole or not at all, without sliding or setting a turn, and returns true when it
// was taken back.
bool MoveStepPlain(Game& g, Enemy& e, int mode) {
    const Step s = BeginStep(g, e);
    int normal = 0;
    const int t = TerrainStep(g, e, mode, normal, s.ox, s.oy);
    const bool blocked = (s.v != 0 && t >= 0) || TankTouchesEnemy(g, e) ||
                         (t == kNoContact && BlockedByEnemy(g, e, s.ox, s.oy) >= 0);
    if (blocked) Undo(e, s);
    return blocked;
}

// True means blocked. Looks at terrain only, not at the tank or other bodies, and passes no bumped
// flag, so the record is unchanged.
bool ProbeStep(Game& g, const Enemy& e, int angle, int mode) {
    if (e.state == 0 || e.state >= 3) return false;
    const int a = NormalizeAngle(angle);
    const double x = e.x + g.trig.cos[a] * e.speed;
    const double y = e.y + g.trig.sin[a] * e.speed;
    int normal = 0;
    return EnemyTerrainHit(g, e.bodyRadius, TerrainModeFor(mode), nullptr, normal, x, y, e.x, e.y) >= 0;
}

int BlockedByEnemy(const Game& g, const Enemy& e, double prevX, double prevY) {
    if (e.bodyRadius <= 0) return -1;
    // The record's own values, read once: the scan passes over every ground record.
    const double x = e.x, y = e.y;
    const int radius = e.bodyRadius;
    int away = -1;
    ForGroundRecords(g, [&](const Enemy& o) {
        // The distance first: most records are too far, and it reads the same cache line.
        const double reach = radius + o.bodyRadius;
        const double dx = x - o.x;
        if (std::abs(dx) >= reach) return true;  // then dx * dx alone reaches reach * reach
        const double dy = y - o.y;
        if (reach * reach <= dx * dx + dy * dy) return true;
        if (&o == &e || o.state != 2 || o.solid != 1 || o.crushMode > 0 || o.bodyRadius <= 0)
            return true;
        if (HypotAtMost(prevX - o.x, prevY - o.y, dx, dy)) return true;  // the step does not close in
        const int h = NormalizeAngle(int(std::trunc(e.heading)));
        away = AngleDiff(AngleTo(x, y, o.x, o.y), h) >= 0 ? NormalizeAngle(h - kTurnAway)
                                                         : NormalizeAngle(h + kTurnAway);
        return false;
    });
    return away;
}

int SetTurnTarget(Enemy& e, int angle) {
    if (angle < 0) return -1;
    // While a turn is under way its target stands; new ones are ignored, though 0 is still
    // returned.
    if (e.turning == 0) {
        e.turning = 1;
        const int16_t before = e.turnTarget;
        // Being sent to the same target again means that turning there did not help, so the
        // opposite is tried: 256 asked for twice gives 768.
        e.turnTarget = int16_t(e.turnTarget == angle ? NormalizeAngle(angle + 512) : NormalizeAngle(angle));
        if (e.turnTarget != before) e.turnLock = kTurnLockFrames;
    }
    return 0;
}

// Waits until turnLock has run down, which happens outside this function. The turn ends only when
// the heading equals the target exactly.
void TurnToTarget(Enemy& e, double step) {
    if (e.turnLock != 0) return;
    e.heading = TurnToward(e.turnTarget, e.heading, step);
    if (e.heading == e.turnTarget) e.turning = 0;
}

void SmoothTurn(Enemy& e, double goal, double maxRate) {
    const double was = AngleDiffF(e.turnGoal, e.heading);
    const double now = AngleDiffF(goal, e.heading);
    // The product is 0 or less when the old goal was reached or the new one lies on the other
    // side. The rate then builds up again by 1/32 of maxRate a call: with 4 it runs 0.125, 0.25
    // and so on.
    if (was * now <= 0) e.turnRate = 0;  // a new turn starts slowly
    e.turnGoal = goal;
    e.turnRate = Approach(e.turnRate, maxRate / 32, maxRate);
    e.heading = TurnToward(goal, e.heading, e.turnRate);
}

// Tries the wanted heading, then steps round the circle in one direction, starting away from the
// side that towards lies on. With angle and towards 100 and heading 40 it tries 68, 36, 4 and 996.
// If nothing is open, the wanted heading comes back unchanged.
int FindOpenHeading(const Game& g, const Enemy& e, int angle, int towards) {
    const bool searching = e.alertMode == kSearching;
    // A searching record looks for a way to the remembered point, so it does not react to where
    // the tank really is.
    const double px = searching ? e.alertTargetX : g.player.tank.x;
    const double py = searching ? e.alertTargetY : g.player.tank.y;
    const auto open = [&](int a) {
        return !TerrainBlocksSight(g, e.x, e.y, a, px, py, e.bodyRadius, true, 0);
    };
    if (open(angle)) return angle;
    const int step = AngleDiffF(towards, e.heading) > 0 ? -kOpenHeadingStep : kOpenHeadingStep;
    for (int k = 1; k <= kOpenHeadingTries; ++k) {
        const int a = NormalizeAngle(angle + k * step);
        if (open(a)) return a;
    }
    return angle;
}
