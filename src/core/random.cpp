/*
 * Steps a 32-bit linear congruential state; each draw returns bits 16 to 30.
 */
#include "core/random.h"

#include "game/game.h"

int NextRandom(RandomState& r) {
    r.state = r.state * 214013u + 2531011u;
    return int((r.state >> 16) & 0x7FFF);
}

int NextRandom(Game& g) { return NextRandom(g.rng); }

void SeedRandom(Game& g, uint32_t seed) { g.rng.state = seed; }
