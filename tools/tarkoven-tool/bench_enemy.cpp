// Benchmark of the enemy table at its fullest: stage 1 with all 128 slots of the normal
// layer taken by light tanks that are awake and chasing the tank, updated without
// drawing. Reports the mean frame and the worst frame seen. Run from the game folder.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include "bench_clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "core/random.h"
#include "enemy/enemy_table.h"
#include "persist/balance_table.h"
#include "stage/geometry.h"
#include "game/stage_flow.h"

namespace {

// A ring of light tanks around the tank, each awake and alerted.
void FillNormalLayer(Game& g) {
    ClearEnemies(g);
    const PlayerTank& t = g.player.tank;
    for (int i = 0; i < kLayerSize; ++i) {
        const int a = i * 8;
        const double r = 260 + (i % 4) * 70;
        const double x = t.x + r * g.trig.cos[a], y = t.y + r * g.trig.sin[a];
        Enemy* e = CreateEnemy(g, 192, -1, -1, -1, false, false, false, x, y);
        if (!e) continue;
        UpdateEnemy(g, e->slot);  // initialises
        e->state = 2;
        e->initMark = 0;
        AlertEnemy(g, *e);
    }
}

struct EnemyRun {
    NullKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);
    EnemyRun() {
        kit.SetClock(&clock);
        LoadBalanceTable(*g);
        Start();
    }
    void Start() {
        g->progress.stage = 1;
        g->progress.fuel = 20000;
        g->player.tankDestroyedCounter = 0;
        for (int32_t& hp : g->progress.crewHitPoints) hp = 1000000;
        if (!StartStage(*g)) {
            fprintf(stderr, "stage 1 cannot be loaded\n");
            exit(1);
        }
        FillNormalLayer(*g);
    }
};

void BM_EnemyTableFull(benchmark::State& state) {
    EnemyRun run;
    double worst = 0, worstCpu = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        const double cpuBegin = ThreadMicros();
        const bool going = RunStageFrame(*run.g);
        const double cpu = ThreadMicros() - cpuBegin;
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
        if (us > worst) worst = us;
        if (cpu > worstCpu) worstCpu = cpu;
        state.PauseTiming();
        if (!going) {
            EndStage(*run.g);
            run.Start();
        }
        // Keep the layer full: when any has fallen, all come back.
        int alive = 0;
        for (int i = kNormalLayerFirst; i < kNormalLayerFirst + kLayerSize; ++i)
            alive += run.g->enemies.records[i].state == 2;
        if (alive < kLayerSize) FillNormalLayer(*run.g);
        state.ResumeTiming();
    }
    state.counters["worst_us"] = worst;
    state.counters["worst_cpu_us"] = worstCpu;
}

BENCHMARK(BM_EnemyTableFull)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

#endif
