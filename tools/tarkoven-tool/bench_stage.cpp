// Benchmarks of a stage run headless without pacing, frame after frame, with the tank
// driving in a circle and firing all the time: once with a kit that draws nothing (the
// update alone) and once with the SDL kit's software renderer (update and drawing); and stage
// 9 with and without the alarm's red zone drawn.
// Run from the game folder, where data/ is.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "core/sdl_kit.h"
#include "persist/balance_table.h"
#include "game/common_images.h"
#include "game/stage_flow.h"

namespace {

// Drive forward and turn, firing every frame; endless.
class FiringInput : public InputSource {
public:
    RawInput Next() override {
        RawInput in;
        in.keys[17] = 1;       // W: forward
        in.mouseButtons = 1;   // Shot held
        in.mouseDx = (frame_++ / 120) % 2 ? 6 : -6;
        return in;
    }

private:
    int frame_ = 0;
};

struct StageRun {
    StageRun(Kit& k, int stage) : kit(k), g(std::make_unique<Game>(k)), stage(stage) {
        kit.SetClock(&clock);
        kit.SetInputSource(&input);
        g->program.worldBuffer = kit.MakeOffscreen(920, 920, false);
        g->frame.screenBuffer = kit.MakeOffscreen(640, 480, false);
        LoadBalanceTable(*g);
        LoadCommonImages(*g);
        Start();
    }
    void Start() {
        g->progress.stage = stage;
        g->progress.fuel = 20000;
        g->player.tankDestroyedCounter = 0;
        if (!StartStage(*g)) {
            fprintf(stderr, "stage %d cannot be loaded\n", stage);
            exit(1);
        }
    }
    void Frame() {
        if (!RunStageFrame(*g)) {
            EndStage(*g);
            Start();
        }
    }
    Kit& kit;
    VirtualClock clock;
    FiringInput input;
    std::unique_ptr<Game> g;
    int stage;
};

void BM_StageFrameUpdate(benchmark::State& state) {
    NullKit kit;
    StageRun run(kit, int(state.range(0)));
    for (auto _ : state) run.Frame();
}

// The SDL kit on the dummy drivers, as a headless game opens it; false (the benchmark
// skipped) when it cannot start.
bool StartHeadlessKit(SdlKit& kit, benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    kit.ChangeWindowMode(true);
    if (kit.PlatformInit() != 0) {
        state.SkipWithError("the SDL kit cannot start");
        return false;
    }
    kit.SetScreenMode(640, 480, 32, 60);
    kit.SetTransparentColor(255, 0, 255);
    return true;
}

void BM_StageFrameUpdateAndDraw(benchmark::State& state) {
    SdlKit kit;
    if (!StartHeadlessKit(kit, state)) return;
    {
        StageRun run(kit, int(state.range(0)));
        for (auto _ : state) run.Frame();
    }
    kit.PlatformEnd();
}

// Stage 9 drawn with the alarm's red zone round the tank at its strongest (argument 1) or
// without it (0): the difference is what the zone costs a frame.
void BM_StageFrameRedZone(benchmark::State& state) {
    SdlKit kit;
    if (!StartHeadlessKit(kit, state)) return;
    {
        StageRun run(kit, 9);
        for (auto _ : state) {
            HudState& h = run.g->hud;
            h.ringOn = 1;
            h.ringPulse = state.range(0) ? 192 : 0;
            h.ringX = run.g->player.tank.x + 100;
            h.ringY = run.g->player.tank.y - 150;
            run.Frame();
        }
    }
    kit.PlatformEnd();
}

// The old picture of the zone for comparison: one additive filled disc of radius 384 into
// the world image (argument 1), against presenting the frame alone (0).
void BM_RedZoneOneDisc(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlKit kit;
    kit.ChangeWindowMode(true);
    if (kit.PlatformInit() != 0) {
        state.SkipWithError("the SDL kit cannot start");
        return;
    }
    kit.SetScreenMode(640, 480, 32, 60);
    const int world = kit.MakeOffscreen(920, 920, false);
    for (auto _ : state) {
        kit.SetDrawTarget(world);
        if (state.range(0)) {
            kit.SetBlendMode(2, 192);
            kit.DrawCircle(560, 310, 384, Kit::MakeColor(234, 0, 0), true);
            kit.SetBlendMode(0, 0);
        }
        kit.FlipScreen();
    }
    kit.PlatformEnd();
}

BENCHMARK(BM_StageFrameRedZone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1000)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RedZoneOneDisc)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Stage 1; the argument is the stage number.
BENCHMARK(BM_StageFrameUpdate)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StageFrameUpdateAndDraw)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

#endif
