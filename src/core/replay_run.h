#pragma once
// Playing a replay headless and fingerprinting the game every so many frames.
#include <cstdint>
#include <functional>

#include "core/replay.h"

struct Game;

struct ReplayHash {
    int frame;      // frames played so far
    uint64_t hash;  // StateHash after that frame
};

// Plays every frame of `replay` through a fresh game on a headless kit: each frame pumps
// the input and runs what the frame loop runs. Reports the state hash after every
// `every` frames and after the last one.
void PlayReplayHeadless(const Replay& replay, int every,
                        const std::function<void(const ReplayHash&)>& report);

// One frame of the headless run, shared by the replay tool and the recorder tests.
void RunReplayFrame(Game& g);
