// Benchmark of a searchlight stage at its busiest: stage 9 with 32 searchlight posts
// round the tank, each light tracing its beam to the nearest wall every frame, and 16
// alarm hatches; the alarm is raised every 600 frames so the hatches open, their guns
// fire and the lights warm up again. Whole stage frames, without drawing. Reports the
// mean frame and the worst frame's processor time. Run from the game folder.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include "bench_clock.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "enemy/enemy_table.h"
#include "persist/balance_table.h"
#include "stage/geometry.h"
#include "game/stage_flow.h"

namespace {

constexpr int kPosts = 32;
constexpr int kHatches = 16;
constexpr int kAlarmEvery = 600;

Enemy* Awake(Game& g, int code, double x, double y, int heading) {
    Enemy* e = CreateEnemy(g, code, heading, -1, -1, false, false, false, x, y);
    if (!e) return nullptr;
    UpdateEnemy(g, e->slot);  // initialises
    e->state = 2;
    e->initMark = 0;
    return e;
}

// Posts on a ring looking inwards and outwards in turn, hatches on a closer ring.
void PlaceObjects(Game& g) {
    ClearEnemies(g);
    const PlayerTank& t = g.player.tank;
    for (int i = 0; i < kPosts; ++i) {
        const int a = i * 1024 / kPosts;
        const double x = t.x + 300 * g.trig.cos[a], y = t.y + 300 * g.trig.sin[a];
        Awake(g, 24 + (i % 2) * 4, x, y, NormalizeAngle(a + (i % 2 ? 0 : 512)));
    }
    for (int i = 0; i < kHatches; ++i) {
        const int a = i * 1024 / kHatches + 32;
        const double x = t.x + 160 * g.trig.cos[a], y = t.y + 160 * g.trig.sin[a];
        Awake(g, 64 + 26 + i % 2, x, y, 0);
    }
}

struct StageObjectRun {
    NullKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);
    int frames = 0;
    StageObjectRun() {
        kit.SetClock(&clock);
        LoadBalanceTable(*g);
        Start();
    }
    void Start() {
        g->progress.stage = 9;
        g->progress.fuel = 20000;
        g->player.tankDestroyedCounter = 0;
        for (int32_t& hp : g->progress.crewHitPoints) hp = 1000000;
        if (!StartStage(*g)) {
            fprintf(stderr, "stage 9 cannot be loaded\n");
            exit(1);
        }
        PlaceObjects(*g);
    }
};

void BM_SearchlightStage(benchmark::State& state) {
    StageObjectRun run;
    double worstCpu = 0;
    for (auto _ : state) {
        const double cpuBegin = ThreadMicros();
        const bool going = RunStageFrame(*run.g);
        const double cpu = ThreadMicros() - cpuBegin;
        if (cpu > worstCpu) worstCpu = cpu;
        state.PauseTiming();
        for (int32_t& hp : run.g->progress.crewHitPoints) hp = 1000000;
        if (++run.frames % kAlarmEvery == 0) run.g->stage.alertFlag = 1;
        if (!going) {
            EndStage(*run.g);
            run.Start();
        }
        state.ResumeTiming();
    }
    state.counters["worst_cpu_us"] = worstCpu;
}

BENCHMARK(BM_SearchlightStage)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

#endif
