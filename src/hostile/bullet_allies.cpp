// Enemy bullets against the allied units: the records of the enemy table's upper layer
// that fight on the tank's side. Blasts hurt every unit they cover on every frame.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "enemy/enemy_table.h"
#include "hostile/allied_targets.h"
#include "hostile/bullet_types.h"
#include "stage/hit_tests.h"
#include "stage/geometry.h"

int AlliedUnitCount(const Game& g) { return g.enemies.upperCount; }

// A record takes hits only in state 2 with a hit level of at least 2; callers check this before
// reading its circles.
bool AlliedUnitHittable(const Game& g, int unit) {
    const Enemy& e = g.enemies.records[unit];
    return e.state == 2 && e.hitLevel >= 2;
}

// Returns the radius of circle i with its centre turned by the unit's heading, or -1 once the list
// ends, which leaves cx and cy untouched. A radius of 0 still counts as a circle.
int AlliedUnitCircle(const Game& g, int unit, int i, double& cx, double& cy) {
    const Enemy& e = g.enemies.records[unit];
    if (i >= kEnemyCircles || e.circleRadius[i] < 0) return -1;
    cx = OffsetX(g, e.x, e.circleForward[i], e.circleSide[i], e.drawHeading);
    cy = OffsetY(g, e.y, e.circleForward[i], e.circleSide[i], e.drawHeading);
    return e.circleRadius[i];
}

void DamageAlliedUnit(Game& g, int unit, int amount) {
    DamageEnemy(g, g.enemies.records[unit], amount);
}

namespace {

// How far from its centre any circle of the bullet can reach, whatever the angle
// (|forward| + |side| + radius is never less); -1 when no circle can hit.
int BulletReach(const EnemyBullet& b) {
    int reach = -1;
    for (int i = 0; i < kBulletCircles; ++i)
        if (b.circleRadius[i] > 0)
            reach = std::max(reach, std::abs(b.circleForward[i]) + std::abs(b.circleSide[i]) + b.circleRadius[i]);
    return reach;
}

void BuildTargets(const Game& g, AlliedTargets& t) {
    t.built = true;
    t.count = 0;
    t.maxReach = 0;
    const int end = kFirstAlliedUnit + AlliedUnitCount(g);
    for (int unit = kFirstAlliedUnit; unit < end && unit < kEnemySlots; ++unit) {
        if (!AlliedUnitHittable(g, unit)) continue;
        const Enemy& e = g.enemies.records[unit];
        const int reach = CircleListReach(e.circleRadius, e.circleForward, e.circleSide, kEnemyCircles);
        // No circle to hit, or a place no circle test can meet.
        if (reach < 0 || !std::isfinite(e.x) || !std::isfinite(e.y)) continue;
        t.units[t.count] = {e.x, e.y, reach, int16_t(unit)};
        t.byX[t.count] = uint16_t(t.count);
        t.maxReach = std::max(t.maxReach, reach);
        ++t.count;
    }
    std::sort(t.byX, t.byX + t.count, [&](uint16_t a, uint16_t b) { return t.units[a].x < t.units[b].x; });
}

// Marks, by their place in slot order, the units within the square of half side `range`
// around the point.
void MarkNear(const AlliedTargets& t, double x, double y, double range, uint64_t* marks) {
    const uint16_t* first = std::lower_bound(t.byX, t.byX + t.count, x - range,
                                             [&](uint16_t i, double v) { return t.units[i].x < v; });
    for (const uint16_t* i = first; i != t.byX + t.count && t.units[*i].x <= x + range; ++i)
        if (std::abs(t.units[*i].y - y) <= range) marks[*i / 64] |= uint64_t(1) << (*i % 64);
}

}  // namespace

bool BulletHitsAllies(Game& g, EnemyBullet& b, AlliedTargets& targets) {
    bool any = false;
    const int bulletReach = BulletReach(b);
    if (bulletReach < 0) return false;
    if (!targets.built) BuildTargets(g, targets);
    // A unit too far for any pair of circles to meet is passed over before the circles
    // are turned (the margin covers the rounding of the angle tables); the square a pixel
    // wider than the furthest reach keeps every unit that test could let through.
    uint64_t near[AlliedTargets::kMaxUnits / 64] = {};
    MarkNear(targets, b.x, b.y, bulletReach + targets.maxReach + 3.0, near);
    for (int word = 0; word < AlliedTargets::kMaxUnits / 64; ++word) {
        for (uint64_t bits = near[word]; bits != 0; bits &= bits - 1) {
            const AlliedTargets::Unit& u = targets.units[word * 64 + std::countr_zero(bits)];
            const int unit = u.slot;
            if (!AlliedUnitHittable(g, unit)) continue;  // fallen earlier in the pass
            const Enemy& e = g.enemies.records[unit];
            const double dx = b.x - e.x, dy = b.y - e.y, far = bulletReach + u.reach + 2.0;
            if (dx * dx + dy * dy > far * far) continue;
            for (int i = 0; i < kBulletCircles; ++i) {
                if (b.circleRadius[i] <= 0) continue;
                const double cx = OffsetX(g, b.x, b.circleForward[i], b.circleSide[i], b.facing);
                const double cy = OffsetY(g, b.y, b.circleForward[i], b.circleSide[i], b.facing);
                if (!CircleHitsEnemy(g, b.circleRadius[i], cx, cy, e)) continue;
                if (b.terrainMode >= 1) b.state = 3;
                DamageAlliedUnit(g, unit, b.damage * 10 / 16);
                any = true;
                break;
            }
        }
    }
    return any;
}
