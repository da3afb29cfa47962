#pragma once
// Draws the map into the world image around the camera: the lower pass (ground, shadows,
// low objects, and the background layers of fixed-view phases) before the actors, the
// upper pass (tall objects, remains blocks, stage edges) after them.
struct Game;

void DrawWorldLower(Game& g);
void DrawWorldUpper(Game& g);

// Chip sheets of the stage's chip set: kept when the set is already loaded.
void LoadChipSheets(Game& g, int chipSet);
void FreeChipSheets(Game& g);
