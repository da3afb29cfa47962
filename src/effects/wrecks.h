#pragma once
// Wrecks: what a destroyed enemy (or the tank) leaves on the ground. A wreck shows the
// reward its enemy paid for 64 frames.
#include <cstdint>

#include "effects/effects_state.h"

struct Game;

constexpr int32_t kWreckRewardCap = 99990;

// Pays `reward` into the money and leaves a wreck of `kind` at (x, y) in the first free
// slot. With all slots busy the reward is still paid but no wreck is left. Returns the
// slot or -1. The enemy code frees the enemy's record after the call.
int LeaveWreck(Game& g, int32_t reward, int kind, double x, double y);
// Draws and ages every wreck and keeps the range of slots whose reward is on show.
void UpdateWrecks(Game& g);
void DrawWreck(Game& g, int slot);
void ClearWrecks(Game& g);
