// tarkoven-tool replay-timing FILE [--home DIR] [--game DIR] [--unpaced]: plays a replay through the
// whole program on the SDL kit (the drivers SDL_VIDEODRIVER, SDL_AUDIODRIVER and
// SDL_RENDER_DRIVER say) and prints, as JSON, how long its frames took: the time between
// one frame's input and the next, its median, its worst and where that was, how many
// frames took longer than two frame times, the same in the main thread's processor time
// (which a busy machine does not stretch; helper threads of a renderer are not in it),
// the process's peak memory, and for every stage start the frame that carried its
// loading (the first frame interval after the stage's files were loaded).
//
// Paced (the default) the frames run on the real clock, as a player sees them: the worst
// interval is the longest the picture stood still. --unpaced runs on a clock that never
// sleeps, so each interval is the frame's own work (update, drawing, presenting).
// --game names the game tree to play in (default: the current folder when it holds
// data/, else the tree beside the tool); without its data it stops with one line.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "game/entry.h"
#include "game/game.h"
#include "game/stage_flow.h"
#include "core/replay.h"
#include "game/replay_run.h"
#include "core/sdl_kit.h"
#include "game_folder.h"
#include "tool_verbs.h"

namespace {

using Clock = std::chrono::steady_clock;

// The replay's input, noting the moment every frame asks for it.
class TimedPlayer : public InputSource {
public:
    explicit TimedPlayer(ReplayPlayer& player) : player_(player) {}
    std::vector<double> intervalsMs, cpuMs;

    RawInput Next() override {
        const Clock::time_point now = Clock::now();
        const double cpu = ThreadMicros() / 1000.0;
        if (started_) {
            intervalsMs.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
            cpuMs.push_back(cpu - lastCpu_);
        }
        started_ = true;
        last_ = now;
        lastCpu_ = cpu;
        return player_.Next();
    }

private:
    ReplayPlayer& player_;
    Clock::time_point last_;
    double lastCpu_ = 0;
    bool started_ = false;
};

// Where the stage starts fell: the stage and the number of intervals recorded when its
// loading ended. The scene table holds plain functions, so the start it wraps finds the
// recorder here.
struct StageStartMark {
    int stage;
    size_t interval;
};
TimedPlayer* gTimed = nullptr;
std::vector<StageStartMark>* gStarts = nullptr;

bool TimedStartStage(Game& g) {
    const bool started = StartStage(g);
    if (gTimed && gStarts) gStarts->push_back({g.progress.stage, gTimed->intervalsMs.size()});
    return started;
}

int Usage() {
    fprintf(stderr, "usage: tarkoven-tool replay-timing FILE [--home DIR] [--game DIR] [--unpaced]\n");
    return 2;
}

}  // namespace

int RunReplayTimingVerb(int argc, char** argv) {
    if (argc < 2) return Usage();
    namespace fs = std::filesystem;
    std::error_code ec;
    // Named files are meant from where the tool was started; the run works in the game tree.
    const std::string file = fs::absolute(argv[1], ec).string();
    std::string home;
    fs::path game = DefaultGameFolder();
    bool paced = true;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--home" && i + 1 < argc)
            home = fs::absolute(argv[++i], ec).string();
        else if (a == "--game" && i + 1 < argc)
            game = fs::absolute(argv[++i], ec);
        else if (a == "--unpaced")
            paced = false;
        else
            return Usage();
    }
    Replay replay;
    std::string error;
    if (!LoadReplay(file.c_str(), replay, &error)) {
        fprintf(stderr, "replay-timing: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    fs::path startedIn;
    if (!EnterGameFolder(game, "replay-timing", startedIn)) return 1;
    SdlKit kit;
    VirtualClock clock;
    if (!paced) kit.SetClock(&clock);
    std::vector<double> t, cpu;
    std::vector<StageStartMark> starts;
    {
        ReplayScratchFolder folder(replay.settings, home);
        ReplayPlayer player(replay);
        TimedPlayer timed(player);
        kit.SetInputSource(&timed);
        RunOptions options;
        options.windowed = 1;
        SceneTable scenes = GameScenes();
        scenes.startStage = TimedStartStage;
        gTimed = &timed;
        gStarts = &starts;
        auto g = std::make_unique<Game>(kit);
        RunProgram(*g, scenes, options);
        gTimed = nullptr;
        gStarts = nullptr;
        kit.SetInputSource(nullptr);
        t = timed.intervalsMs;
        cpu = timed.cpuMs;
    }
    if (t.empty()) {
        fprintf(stderr, "replay-timing: no frames played\n");
        return 1;
    }
    const size_t worst = size_t(std::max_element(t.begin(), t.end()) - t.begin());
    const double worstMs = t[worst];
    const long over = std::count_if(t.begin(), t.end(), [](double ms) { return ms > 34.0; });
    std::vector<double> sorted = t;
    std::sort(sorted.begin(), sorted.end());
    std::vector<double> cpuSorted = cpu;
    std::sort(cpuSorted.begin(), cpuSorted.end());
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::string stageStarts;
    for (const StageStartMark& m : starts) {
        if (m.interval >= t.size()) continue;  // the run ended before the stage's first frame
        char item[96];
        snprintf(item, sizeof item, "%s{\"stage\": %d, \"frame\": %zu, \"ms\": %.3f, \"cpuMs\": %.3f}",
                 stageStarts.empty() ? "" : ", ", m.stage, m.interval + 1, t[m.interval],
                 cpu[m.interval]);
        stageStarts += item;
    }
    printf("{\"frames\": %zu, \"paced\": %s, \"medianMs\": %.3f, \"p99Ms\": %.3f, \"worstMs\": %.3f, "
           "\"worstFrame\": %zu, \"over34Ms\": %ld, \"cpuMedianMs\": %.3f, \"cpuWorstMs\": %.3f, \"peakRssMb\": %.1f, "
           "\"stageStarts\": [%s]}\n",
           t.size(), paced ? "true" : "false", sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100],
           worstMs, worst + 1, over, cpuSorted[cpuSorted.size() / 2], cpuSorted.back(),
           double(usage.ru_maxrss) / 1024.0, stageStarts.c_str());
    return 0;
}
