#include "player/rumble.h"

#include <algorithm>

#include "game/game.h"

namespace {

// A hit of this many hit points or more rumbles at full strength for the longest time.
constexpr int64_t kFullRumbleLoss = 4000;

}  // namespace

void RumbleForHit(Game& g, int64_t hitPointLoss) {
    if (!g.settings.rumble || hitPointLoss <= 0) return;
    const int64_t share = std::min(hitPointLoss, kFullRumbleLoss);
    const int strength = int(200 + share * 800 / kFullRumbleLoss);
    const int ms = int(120 + share * 280 / kFullRumbleLoss);
    g.kit.RumblePad(strength, ms);
}

void RumbleForLoss(Game& g) {
    if (g.settings.rumble) g.kit.RumblePad(1000, 1200);
}
