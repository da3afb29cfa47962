/*
 * Plays a replay through a NullKit, one input step per recorded frame, and reports state hashes.
 */
#include "core/replay_run.h"

#include <memory>

#include "core/game.h"
#include "core/input.h"
#include "core/null_kit.h"
#include "core/progress.h"
#include "core/state_hash.h"

void RunReplayFrame(Game& g) {
    g.kit.PumpMessages();
    MenuPointerUpdate(g);
    ReadInput(g);
}

void PlayReplayHeadless(const Replay& replay, int every,
                        const std::function<void(const ReplayHash&)>& report) {
    NullKit kit;
    ReplayPlayer player(replay);
    kit.SetInputSource(&player);
    auto g = std::make_unique<Game>(kit);
    InitGlobals(*g);
    // A fixed seed gives each playback the same random sequence.
    SeedRandom(*g, 1);
    const int total = int(replay.frames.size());
    for (int frame = 1; frame <= total; ++frame) {
        RunReplayFrame(*g);
        // With 250 frames and every = 100, reports come at 100, 200 and 250.
        if ((every > 0 && frame % every == 0) || frame == total) report({frame, StateHash(*g)});
    }
}
