#pragma once
// Draws the map into the world image around the camera: the lower pass (ground, shadows,
// low objects, and the background layers of fixed-view phases) before the actors, the
// upper pass (tall objects, remains blocks, stage edges) after them.
#include <vector>

#include "core/kit.h"

struct Game;

void DrawWorldLower(Game& g);
void DrawWorldUpper(Game& g);

// Chip sheets of the stage's chip set: kept when the set is already loaded.
void LoadChipSheets(Game& g, int chipSet);
// Adds the sheets LoadChipSheets would load now for the set (none when it is loaded).
void AddChipSheetFiles(const Game& g, int chipSet, std::vector<FileToLoad>& files);
void FreeChipSheets(Game& g);
