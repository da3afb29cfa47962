#pragma once
// The replay verb's run: a replay played headless with the game's invariants checked
// (every 60th frame, a broken one found again frame by frame; or after every frame), its
// state hashes, cleared stages and watched enemies printed.
#include <cstdio>
#include <string>
#include <vector>

#include "core/replay.h"

struct CheckedReplayOptions {
    std::string home;             // the "Option/" the run starts from; empty: none
    long injectFaultAt = -1;      // breaks an invariant on purpose at that frame
    std::vector<int> watchTypes;  // enemy types whose coming and going is printed
    bool everyFrame = false;      // the invariants looked at after every frame from the start
};

// Prints the run's lines to `out`; returns 1 when an invariant broke, 3 when the files
// the game wrote are wrong because the disk took no writes, else 0.
int PlayCheckedReplay(const Replay& replay, const CheckedReplayOptions& options, FILE* out);
