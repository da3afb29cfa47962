#pragma once
// The benchmarks' way of filling the enemy bullet table: every free slot gets a shell
// (lower layer) or a blast (upper layer) flying every way within 200 pixels of a point.
#include "core/random.h"
#include "game/game.h"
#include "hostile/bullets.h"

inline void FillBulletsAround(Game& s, double cx, double cy) {
    for (int i = 0; i < kBulletSlots; ++i) {
        if (s.enemyBullets.slots[i].state != 0) continue;
        const int a = NextRandom(s) % 1024;
        const double x = cx + NextRandom(s) % 400 - 200;
        const double y = cy + NextRandom(s) % 400 - 200;
        if (i < kUpperBulletFirst)
            SpawnEnemyBullet(s, true, i % 3 ? kBulletShell : kBulletShellReal, false, x, y, 2, a, 64);
        else
            SpawnEnemyBullet(s, false, kBulletBlastSmall, true, x, y, 0, a, -1);
    }
}
