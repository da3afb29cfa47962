#pragma once
// The pictures of a stage's own enemy types, parts and bullets (types 24 and up, bullet
// types 16 and up): loaded at the stage start, freed after the stage.
#include <vector>

#include "core/kit.h"

struct Game;

void LoadStageGraphics(Game& g, int stage);
// Adds the files LoadStageGraphics loads for the stage, in its order.
void AddStageGraphicsFiles(int stage, std::vector<FileToLoad>& files);
void FreeStageGraphics(Game& g);
