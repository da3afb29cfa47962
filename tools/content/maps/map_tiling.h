#pragma once
// Turns a map source into the six layers of a stage map: ground, shadow and object chips
// chosen to fit each cell's neighbours, and the spawn, terrain and direction layers.
#include <optional>
#include <vector>

#include "maps/map_source.h"

namespace mapc {

// Terrain layer values of the markers.
constexpr int kStartMarker = 164;
constexpr int kTargetMarker = 167;
constexpr int kHoldMarker = 168;
constexpr int kWakeMarker = 169;

struct CompiledMap {
    int width = 0;
    int height = 0;
    int chipSet = 0;
    // Chip indices per layer, row after row; -1 leaves a cell empty.
    std::vector<int> ground, shadow, objects, spawns, terrain, directions;
    int targets = 0;   // target markers
    int enemies = 0;   // markers the stage result counts (lower and normal layer enemies)
    int parTime = 0;   // frames, as the game works it out from size and targets
    int startColumn = -1, startRow = -1;
};

// Fails (with the message in `error`) when the map has no start or more than one, or is a
// hard map of a stage that has none.
std::optional<CompiledMap> CompileMap(const SourceMap& source, MapError* error);

}  // namespace mapc
