// Feeds arbitrary bytes to the stage map loader as if they were a map file. The loader
// must never crash or read past the data, and what it builds must stay inside the map.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "effects/effects.h"
#include "effects/hazards.h"
#include "effects/wrecks.h"
#include "enemy/enemy_table.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "stage/map_loader.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullKit kit;
    static std::unique_ptr<Game> game = std::make_unique<Game>(kit);
    Game& g = *game;
    if (!LoadStageMapFromMemory(g, data, size)) return 0;

    const StageMap& map = g.map;
    Check(map.width >= 0 && map.width <= StageMap::kColumns);
    Check(map.height >= 0 && map.height <= StageMap::kRows);
    int targets = 0;
    for (const EnemyMarker& m : map.markers) {
        Check(m.column >= 0 && m.column < map.width && m.row >= 0 && m.row < map.height);
        Check(m.code >= 0);
        targets += m.target;
    }
    Check(targets == map.targetCounter);
    Check(map.enemyTotal >= 0 && map.enemyTotal <= 256 && size_t(map.enemyTotal) <= map.markers.size());
    // Cells beyond the map keep their cleared values.
    for (int r = 0; r < StageMap::kRows; ++r)
        for (int c = map.width; c < StageMap::kColumns; ++c) {
            int i = r * StageMap::kColumns + c;
            Check(map.ground[i] == -1 && map.spawns[i] == -1 && map.terrain[i] == 0 && map.directions[i] == 0);
        }

    // The markers became records inside their layers, one per counted creation.
    const EnemyState& t = g.enemies;
    Check(t.lowerCount >= 0 && t.lowerCount <= kLayerSize);
    Check(t.normalCount >= 0 && t.normalCount <= kLayerSize);
    Check(t.upperCount >= 0 && t.upperCount <= kEnemySlots - kUpperLayerFirst);
    Check(map.enemyTotal == t.lowerCount + t.normalCount);
    int placed = 0;
    for (int i = 0; i < kEnemySlots; ++i) {
        const Enemy& e = t.records[i];
        Check(e.slot == i);
        if (e.state == 0) continue;
        Check(e.state == 1);
        Check(e.type >= 0 && e.type < 128);
        Check(e.heading >= 0 && e.heading < 1024 && e.drawHeading == int(e.heading));
        Check(e.frame >= 0 && e.frame < kEnemyCellsPerType);
        ++placed;
    }
    Check(placed == t.lowerCount + t.normalCount + t.upperCount);

    // A few frames of the table with the tank at the start: the behaviours read the
    // types, variants, headings and cells the markers gave them, and create parts and
    // bullets from them. Nothing they read or write may lie outside a table.
    ClearAllParts(g);
    ClearAllBullets(g);
    ClearEffects(g);
    ClearHazards(g);
    ClearWrecks(g);
    g.player.tank.x = map.startX;
    g.player.tank.y = map.startY;
    g.camera.cameraX = map.startX - 240;
    g.camera.cameraY = map.startY - 320;
    for (int frame = 1; frame <= 3; ++frame) {
        g.stage.frameCounter = frame;
        for (int i = 0; i < kEnemySlots; ++i) UpdateEnemy(g, i);
        UpdateEnemyBullets(g, 0, kBulletSlots);
    }
    for (int i = 0; i < kEnemySlots; ++i) {
        const Enemy& e = t.records[i];
        Check(e.partCountA >= 0 && e.partCountA <= kEnemyPartsA);
        Check(e.partCountB >= 0 && e.partCountB <= kEnemyPartsB);
    }
    return 0;
}
