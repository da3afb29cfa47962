#pragma once
// The pictures of a stage's own enemy types, parts and bullets (types 24 and up, bullet
// types 16 and up): loaded at the stage start, freed after the stage.
struct Game;

void LoadStageGraphics(Game& g, int stage);
void FreeStageGraphics(Game& g);
