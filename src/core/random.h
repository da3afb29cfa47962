#pragma once
// The game's own random source, a linear congruential generator. Every behaviour that
// draws from it does so in a fixed order, so identical input replays identically.
#include <cstdint>

struct RandomState {
    uint32_t state = 1;
};

struct Game;
int NextRandom(Game& g);              // 0..32767
int NextRandom(RandomState& r);
void SeedRandom(Game& g, uint32_t seed);
