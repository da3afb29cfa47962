// Benchmark of `tarkoven-tool replay` on real stages: the stored pilot input of stages 5,
// 18, 21 and 24 is made into a whole-program replay once (the front end from a saved
// game, then the stage to its clear), and every iteration plays it as the replay verb
// does, invariants and hashes included. times_real_time is the replay's frames per second of processor
// time over 60, the game's frame rate. Run from the game folder.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "core/scripted_input.h"
#include "input_script.h"
#include "pilot.h"
#include "replay_check.h"

namespace fs = std::filesystem;

namespace {

void BM_StageReplay(benchmark::State& state) {
    const std::string name = "stage" + std::to_string(state.range(0));
    const fs::path script = fs::path(TARKOVEN_PILOT_SCRIPTS) / (name + ".txt");
    const fs::path home = fs::temp_directory_path() / ("tarkoven-bench-replay-" + std::to_string(getpid()));
    PilotStage s;
    ScriptedInput input;
    std::string error;
    if (!PilotStageFromName(script.string(), s) || !ParseScript(script.string(), input, &error) ||
        !MakePilotHome(home, s)) {
        state.SkipWithError(("cannot read " + script.string()).c_str());
        return;
    }
    const PilotRun run = RunPilot(fs::path("data"), home, s, [&](const Game&, int) { return input.Next(); });
    if (!run.cleared) {
        state.SkipWithError((name + " is not cleared by its stored input").c_str());
        return;
    }
    CheckedReplayOptions options;
    options.home = home.string();
    FILE* sink = fopen("/dev/null", "w");
    for (auto _ : state) benchmark::DoNotOptimize(PlayCheckedReplay(run.replay, options, sink));
    fclose(sink);
    std::error_code ec;
    fs::remove_all(home, ec);
    state.counters["frames"] = double(run.replay.frames.size());
    state.counters["times_real_time"] =
        benchmark::Counter(double(run.replay.frames.size()) / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_StageReplay)->Arg(5)->Arg(18)->Arg(21)->Arg(24)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

#endif
