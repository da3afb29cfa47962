// tarkoven-tool replay FILE: plays a replay headless to its end and prints the state
// hash every 60 frames and at the end. The same replay must always print the same lines.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "core/replay.h"
#include "core/replay_run.h"
#include "tool_verbs.h"

int RunReplayVerb(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: tarkoven-tool replay FILE\n");
        return 2;
    }
    Replay replay;
    std::string error;
    if (!LoadReplay(argv[1], replay, &error)) {
        fprintf(stderr, "replay: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    printf("replay %s: %zu frames\n", argv[1], replay.frames.size());
    const int played = PlayReplayHeadless(replay, 60, [](const ReplayHash& r) {
        printf("%s %6d  hash %016" PRIx64 "\n", r.end ? "end  " : "frame", r.frame, r.hash);
    });
    printf("played %d of %zu frames\n", played, replay.frames.size());
    return 0;
}
