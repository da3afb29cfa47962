#include "game/map_enemies.h"

#include "enemy/enemy_table.h"
#include "game/game.h"

void CreateMapEnemies(Game& g) {
    // The table is rebuilt with the map, so its creation counts are this map's.
    ClearEnemies(g);
    for (const EnemyMarker& m : g.map.markers)
        CreateEnemy(g, m.code, m.heading, m.column, m.row, m.target, m.holdUntilSeen,
                    m.wakeNearView, m.x, m.y);
    g.map.enemyTotal = g.enemies.lowerCount + g.enemies.normalCount;
}
