#pragma once
// Track wheels that ride on another part (a leg pivot) rather than on the body: the
// walking tanks roll their tracks on legs that turn on their own.
#include "hostile/part_state.h"

struct Game;

// First run: live, untouched by shots, drawn at the creator's variant as its scale, phase
// and wheel speed at rest. No placement yet.
void StartParentTrackWheel(EnemyPart& p, double viewMargin);

// One rolling step: the phase advances by the wheel speed, the cell follows the phase, the
// wheel is placed on its parent part and faces the parent's angle, and the wheel speed
// becomes 16 times the distance it moved, negative when it moved against the parent's
// angle. Nothing is measured on the first step, when the wheel jumps to its place.
void RollParentTrackWheel(Game& g, EnemyPart& p);

// The whole routine: start on the first run, roll while live; once destroyed the wheel is
// gone on its next run, but its cell still follows the phase. With `rollsWhenDestroyed`
// the wheels of a wreck keep rolling with it instead.
void RunParentTrackWheel(Game& g, EnemyPart& p, double viewMargin, bool rollsWhenDestroyed);
