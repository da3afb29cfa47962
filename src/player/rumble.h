#pragma once
// The pad rumbles when the tank is hit, harder and longer the more the hit cost, and long
// and full when the tank is lost. The RUMBLE row of the SOUND page turns it off. Rumble
// is felt, never part of the game's state.
#include <cstdint>

struct Game;

// A hit that cost the crew member in action `hitPointLoss` hit points.
void RumbleForHit(Game& g, int64_t hitPointLoss);
// The tank is lost: the last crew member fell or the fuel ran out.
void RumbleForLoss(Game& g);
