#pragma once
// The player's tank: the turret turns the view, the direction buttons drive relative to
// it, the hull follows the travel. The tank update also runs the enemy and hazard slots,
// because contact with them is resolved inside it.
#include "player/player_state.h"

struct Game;

// The treads sit this far to either side of the hull centre.
constexpr int kTreadSide[2] = {-14, 14};

void UpdateTank(Game& g);
// Hull, treads, turret and shadows into the world image; also used by the pause screen.
void DrawTank(Game& g);

// A new game: angles 768, no push or bounce, the speed of the progress state.
void ResetTankForNewGame(Game& g);
// Stage start, before the map places the tank.
void ResetTankForStage(Game& g);
// Puts the tank on the map's start (after the map is loaded).
void PlaceTankAtStart(Game& g, double x, double y, int angle);

// Tank, turret, cross-hair and shot pictures; called once with the common images.
void LoadPlayerImages(Game& g);
void FreePlayerImages(Game& g);
