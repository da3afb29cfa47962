// Enemy bullets against the allied units: the records of the enemy table's upper layer
// that fight on the tank's side. Blasts hurt every unit they cover on every frame.
#include "game/game.h"
#include "enemy/enemy_table.h"
#include "hostile/bullet_types.h"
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

bool BulletHitsAllies(Game& g, EnemyBullet& b) {
    bool any = false;
    const int end = kFirstAlliedUnit + AlliedUnitCount(g);
    for (int unit = kFirstAlliedUnit; unit < end && unit < kEnemySlots; ++unit) {
        if (!AlliedUnitHittable(g, unit)) continue;
        const Enemy& e = g.enemies.records[unit];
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
