#pragma once
// The stage objects of the searchlight stages and the river stage, one function per
// stage-bound type; the boss frame chooses them by stage.
#include "enemy/enemy_state.h"

struct Game;

// A post carrying a searchlight: shown and shootable until the alarm, then drawn back
// out of reach. Shooting one raises the alarm.
void SearchlightPostBehaviour(Game& g, Enemy& e);
// A steel hatch in the floor over one pop-up gun (even types) or a launcher with two drone
// rails (odd types). On the searchlight stages it opens near where the alarm was raised;
// on the wall-fortress stage it opens when the tank is in sight.
void StageHatchBehaviour(Game& g, Enemy& e);

// Stage 15: an animated tile of flowing water, and the still stretch of river it lies on.
void RiverTileBehaviour(Game& g, Enemy& e);
void RiverBehaviour(Game& g, Enemy& e);
