// Benchmarks of the boss fights: whole stage frames of stage 4 once its boss tank fights
// with all its guns, of stage 8 with the battleship and then the hover craft and its
// laser, of stage 12 once the wall fortress's guns have woken (its wall shoving the tank
// along), of stage 16 with the spinning fortress's pods and, raging, every weapon, and of
// stage 20 with the walking tank's beams and glancing shells and, enraged, its spirals, and
// of stage 24 with the fortress tank's weapons taking turns, and from half its hit points
// on with its flame fans spraying.
// The tank stands where the map starts it (on stage 20 it keeps in front of the walking
// tank, inside the view) and is kept alive; the boss never falls. Reports the mean frame,
// the median frame (median_us) and the worst frame seen (worst_us), in this thread's CPU
// time, so that another program taking the core does not count. Run from the game folder.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include "bench_clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/game.h"
#include "core/null_kit.h"
#include "core/random.h"
#include "enemy/enemy_table.h"
#include "persist/balance_table.h"
#include "game/stage_flow.h"

namespace {

struct BossRun {
    NullKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);
    int stage;
    int bossType;

    int warmUp;  // frames played after the entrance before the measured ones
    bool nearBoss = false;  // the tank keeps 300 pixels in front of the boss

    BossRun(int s, int type, int frames = 60, bool near = false)
        : stage(s), bossType(type), warmUp(frames), nearBoss(near) {
        kit.SetClock(&clock);
        LoadBalanceTable(*g);
        g->progress.difficulty = 3;  // ULTRA fires the most
        Start();
    }
    void Start() {
        g->progress.stage = stage;
        if (!StartStage(*g)) {
            fprintf(stderr, "stage %d cannot be loaded\n", stage);
            exit(1);
        }
        // Through the entrance to the fight.
        for (int i = 0; i < 1500 && g->camera.mode != -2; ++i) Frame();
        for (int i = 0; i < warmUp; ++i) Frame();
    }
    void Frame() {
        RunStageFrame(*g);
        KeepGoing();
    }
    void KeepGoing() {
        for (int32_t& hp : g->progress.crewHitPoints) hp = 1000000;
        g->progress.fuel = 20000;
        for (Enemy& e : g->enemies.records) {
            if (e.state != 2 || e.type != bossType) continue;
            e.hitPoints = e.maxHitPoints;
            if (nearBoss) {
                g->player.tank.x = e.x - 300;
                g->player.tank.y = e.y;
            }
        }
    }
    // Stage 20: down to a third of its hit points once, the walking tank stays enraged.
    void Enrage() {
        for (Enemy& e : g->enemies.records)
            if (e.state == 2 && e.type == 24) e.hitPoints = e.maxHitPoints / 3;
        RunStageFrame(*g);
        for (int i = 0; i < 400; ++i) Frame();
    }
    // Stage 16: below a third of its hit points every weapon opens up; the gauge of pods
    // left stays where the rage put it.
    void Rage() {
        for (Enemy& e : g->enemies.records)
            if (e.state == 2 && e.type == 24) e.timerD = 8;
        for (int i = 0; i < 60; ++i) Frame();
    }
    // Stage 24: down to half its hit points the fortress tank changes its weapons; the
    // hit points are then kept full again, the change stays.
    void HalfHitPoints() {
        for (Enemy& e : g->enemies.records)
            if (e.state == 2 && e.type == 24) e.hitPoints = e.maxHitPoints / 2;
        for (int i = 0; i < 60; ++i) Frame();
    }
    // Stage 8: the battleship falls once so that the hover craft takes over.
    void SecondForm() {
        for (Enemy& e : g->enemies.records)
            if (e.state == 2 && e.type == 24) DamageEnemy(*g, e, e.hitPoints);
        bossType = 27;
        for (int i = 0; i < 200; ++i) Frame();
    }
};

void RunBossFrames(benchmark::State& state, BossRun& run) {
    double worst = 0;
    std::vector<double> frames;
    frames.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const double begin = ThreadMicros();
        const bool going = RunStageFrame(*run.g);
        const double us = ThreadMicros() - begin;
        if (us > worst) worst = us;
        frames.push_back(us);
        state.PauseTiming();
        run.KeepGoing();
        if (!going) {
            EndStage(*run.g);
            run.Start();
        }
        state.ResumeTiming();
    }
    state.counters["worst_us"] = worst;
    if (!frames.empty()) {
        std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
        state.counters["median_us"] = frames[frames.size() / 2];
    }
}

void BM_BossStage4(benchmark::State& state) {
    BossRun run(4, 24);
    RunBossFrames(state, run);
}

void BM_BossStage8Battleship(benchmark::State& state) {
    BossRun run(8, 24);
    RunBossFrames(state, run);
}

void BM_BossStage8HoverCraft(benchmark::State& state) {
    BossRun run(8, 24);
    run.SecondForm();
    RunBossFrames(state, run);
}

// The guns wake 400 frames into the stage.
void BM_BossStage12(benchmark::State& state) {
    BossRun run(12, 24, 500);
    RunBossFrames(state, run);
}

// The floor breaks and the fortress rises in the first 300 frames.
void BM_BossStage16(benchmark::State& state) {
    BossRun run(16, 24, 360);
    RunBossFrames(state, run);
}

void BM_BossStage16Raging(benchmark::State& state) {
    BossRun run(16, 24, 360);
    run.Rage();
    RunBossFrames(state, run);
}

// The lasers run from 320 frames on, and the side guns throw their shells across them.
void BM_BossStage20(benchmark::State& state) {
    BossRun run(20, 24, 300, true);
    RunBossFrames(state, run);
}

// Enraged: the ring gun open and winding out spirals, the side guns firing bursts.
void BM_BossStage20Enraged(benchmark::State& state) {
    BossRun run(20, 24, 60, true);
    run.Enrage();
    RunBossFrames(state, run);
}

// Two full rounds of its six weapons (960 frames each) are measured.
void BM_BossStage24FortressTank(benchmark::State& state) {
    BossRun run(24, 24, 100);
    RunBossFrames(state, run);
}

void BM_BossStage24FortressTankHalf(benchmark::State& state) {
    BossRun run(24, 24, 100);
    run.HalfHitPoints();
    RunBossFrames(state, run);
}

BENCHMARK(BM_BossStage4)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage8Battleship)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage8HoverCraft)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage12)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage16)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage16Raging)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage20)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage20Enraged)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage24FortressTank)->Unit(benchmark::kMicrosecond)->Iterations(1920)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BossStage24FortressTankHalf)->Unit(benchmark::kMicrosecond)->Iterations(1920)
    ->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

#endif
