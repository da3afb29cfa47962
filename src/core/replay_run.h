#pragma once
// Playing a replay headless through the whole program and fingerprinting the game as it
// goes.
#include <cstdint>
#include <functional>

#include "core/replay.h"

struct ReplayHash {
    int frame;      // frames played so far
    uint64_t hash;  // StateHash at that point
    bool end;       // the program has ended
};

// Runs the program on a headless kit fed by `replay`, in a scratch working folder that
// holds the replay's settings and sees the current folder's "data/" (so the player's own
// settings and records are neither read nor touched). Reports the state hash after
// every `every` frames and once more when the program has ended. Returns the number of
// frames played.
int PlayReplayHeadless(const Replay& replay, int every,
                       const std::function<void(const ReplayHash&)>& report);
