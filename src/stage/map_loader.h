#pragma once
// Reads a stage's FMF map file into the StageMap: six layers of cells become the six
// grids, the start marker gives the player's start, every enemy marker is kept in scan
// order (row by row, column by column) for the stage start to create, and the target
// counter and par time are set.
#include <cstddef>
#include <cstdint>
#include <string>

struct Game;

// "data/map/stage%d/map.fmf", or the "stage%dhard" map on HARD and ULTRA for stages that
// have one (not the boss stages, multiples of 4, and not stage 25).
std::string StageMapPath(int stage, int difficulty);

// Loads the map of the current stage and difficulty (the game progress). False when the
// file is missing or broken; the grids are then left as they were.
bool LoadStageMap(Game& g);
bool LoadStageMapFile(Game& g, const std::string& path, std::string* error = nullptr);
// The same from a file already in memory: header followed by the layer data.
bool LoadStageMapFromMemory(Game& g, const uint8_t* bytes, size_t size,
                            std::string* error = nullptr);
