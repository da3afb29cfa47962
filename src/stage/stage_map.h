#pragma once
// The stage's map: six grids read from the stage's map file at every stage start, the
// player's start, the target counter and the numbers the stage result is rated against.
// The grids keep their fixed size; a map uses the top-left width x height cells of them.
#include <cstdint>
#include <vector>

#include "stage/sight_memo.h"
#include "stage/terrain_grid.h"

// One enemy marker of the map, kept by the scan for the stage start to create.
struct EnemyMarker {
    int code = 0;          // enemy code: layer-3 chip index - 1
    int column = 0;        // map cell of the marker
    int row = 0;
    double x = 0;          // cell centre moved by the marker's corner offset
    double y = 0;
    int heading = 0;       // 0..960 in steps of 64, -1 aim at the tank, 17..25 passed through
    bool target = false;        // marker 167: destroying it counts towards the clear
    bool holdUntilSeen = false; // marker 168
    bool wakeNearView = false;  // any other marker value of 32 or more
};

struct StageMap {
    static constexpr int kColumns = TerrainGrid::kColumns;  // grid size: the largest map that fits
    static constexpr int kRows = TerrainGrid::kRows;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kCellSize = 32;  // map pixels per cell side

    StageMap() { ClearGrids(); }
    // Chip grids to -1 (none), terrain and directions to 0.
    void ClearGrids();

    int16_t width = 0;   // map size in cells
    int16_t height = 0;

    // Indexed row * kColumns + column.
    int32_t ground[kCells];      // ground chip, -1 none
    int32_t shadow[kCells];      // shadow chip, -1 none
    int32_t objects[kCells];     // object chip, -1 none
    int32_t spawns[kCells];      // enemy code, negative none
    TerrainGrid terrain;         // terrain attribute, 0 open ground; enemies rewrite it in play
    int32_t directions[kCells];  // marker direction

    // The player's start. The position keeps its last value when a map has no start
    // marker; the angle is 768 (up the map) unless the marker carries a direction.
    double startX = 0;
    double startY = 0;
    int startAngle = 768;
    bool startAngleSet = false;  // the start marker had a direction: place the treads too

    int targetCounter = 0;  // live targets; the stage is cleared at 0 or below
    int parTime = 0;        // frames, for the stage result
    int enemyTotal = 0;     // enemies of the lower and normal layers created, for the stage result

    // Every enemy marker of the last scan, in scan order (row by row, column by column).
    std::vector<EnemyMarker> markers;

    mutable SightMemo sightMemo;  // not state: answers found on the terrain as it is
};
