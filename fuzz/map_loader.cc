// Feeds arbitrary bytes to the stage map loader as if they were a map file. The loader
// must never crash or read past the data, and what it builds must stay inside the map.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/game.h"
#include "core/null_kit.h"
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
    return 0;
}
