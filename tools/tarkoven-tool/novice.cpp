// The novice's reaction time and rough aim.
#include "novice.h"

#include <cstddef>

void NoviceEyes::See(int slot, bool present, bool inSight, int frame) {
    if (slot < 0) return;
    if (std::size_t(slot) >= seenSince_.size()) seenSince_.resize(std::size_t(slot) + 1, -1);
    int& since = seenSince_[std::size_t(slot)];
    if (!present) since = -1;
    else if (inSight && since < 0) since = frame;
}

bool NoviceEyes::Reacted(int slot, int frame) const {
    if (slot < 0 || std::size_t(slot) >= seenSince_.size()) return false;
    const int since = seenSince_[std::size_t(slot)];
    return since >= 0 && frame - since >= kReactionFrames;
}

int NoviceEyes::AimError(int slot, int frame) {
    // A hash of the slot and the aiming period; not the game's random source, whose
    // draws belong to the game.
    uint32_t h = uint32_t(slot) * 2654435761u ^ uint32_t(frame / kAimHold) * 2246822519u;
    h ^= h >> 15;
    h *= 2654435769u;
    h ^= h >> 13;
    return int(h % (2 * kMaxAimError + 1)) - kMaxAimError;
}
