// Enemy bullets against the allied units: the records of the enemy table's upper layer
// that fight on the tank's side. Blasts hurt every unit they cover on every frame.
#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "enemy/enemy_table.h"
#include "hostile/bullet_types.h"
#include "stage/hit_tests.h"
#include "stage/geometry.h"

int AlliedUnitCount(const Game& g) { return g.enemies.upperCount; }

bool AlliedUnitHittable(const Game& g, int unit) {
    const Enemy& e = g.enemies.records[unit];
    return e.state == 2 && e.hitLevel >= 2;
}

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

}  // namespace

bool BulletHitsAllies(Game& g, EnemyBullet& b) {
    bool any = false;
    const int bulletReach = BulletReach(b);
    if (bulletReach < 0) return false;
    const int end = kFirstAlliedUnit + AlliedUnitCount(g);
    for (int unit = kFirstAlliedUnit; unit < end && unit < kEnemySlots; ++unit) {
        if (!AlliedUnitHittable(g, unit)) continue;
        const Enemy& e = g.enemies.records[unit];
        // A unit too far for any pair of circles to meet is passed over before the circles
        // are turned (the margin covers the rounding of the angle tables).
        const int enemyReach = CircleListReach(e.circleRadius, e.circleForward, e.circleSide, kEnemyCircles);
        if (enemyReach < 0) continue;
        const double dx = b.x - e.x, dy = b.y - e.y, far = bulletReach + enemyReach + 2.0;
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
    return any;
}
