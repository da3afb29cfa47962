// Benchmarks of stage 24's sky fight: whole stage frames once the flying fortress has sunk
// into the fixed view, its parts cycling through their attack patterns (its first form),
// then with its missiles and exhaust (its second form), and on ULTRA the jet fighter with
// its drifting mines. The arena is laid out open, as the fortress tank's death leaves it:
// the director on the map and the flying fortress rising from the wreck. The tank is kept
// alive and steered round the view; the bosses never fall. Reports the mean frame and the
// worst frame seen (worst_us, in this thread's CPU time). Run from the game folder.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include "bench_clock.h"

#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "enemy/boss_stage24_sky.h"
#include "enemy/enemy_table.h"
#include "persist/balance_table.h"
#include "player/tank.h"
#include "game/stage_flow.h"

namespace {

// The tank's controls: the pad held as the run steers it.
struct HeldPad : InputSource {
    RawInput now;
    RawInput Next() override { return now; }
};

struct SkyRun {
    NullKit kit;
    HeldPad pad;
    VirtualClock clock;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);
    int bossType = kFlyingFortressType;

    SkyRun() {
        kit.SetClock(&clock);
        kit.SetInputSource(&pad);
        LoadBalanceTable(*g);
        Game& s = *g;
        s.progress.stage = 24;
        s.progress.difficulty = 3;  // ULTRA fires the most
        s.map.width = 80;
        s.map.height = 56;
        for (int i = 0; i < StageMap::kCells; ++i) s.map.ground[i] = 0;
        s.map.targetCounter = 1;
        ResetTankForStage(s);
        PlaceTankAtStart(s, 1280, 1300, 768);
        CreateEnemy(s, kDirectorType, 0, -1, -1, false, false, false, 48, 48);
        for (int i = 0; i < 10; ++i) Frame();
        s.map.targetCounter -= 1;  // the fortress tank has fallen
        CreateEnemy(s, kFlyingFortressType, 512, -1, -1, false, false, false, 1280, 1024);
        // Into the sky, and 600 frames of the fight.
        for (int i = 0; i < 4000 && !(s.camera.fixedViewX >= 0 && s.player.tank.stageEvent == 0);
             ++i)
            Frame();
        for (int i = 0; i < 600; ++i) Frame();
    }
    Enemy* Boss() {
        for (Enemy& e : g->enemies.records)
            if (e.state == 2 && e.type == bossType) return &e;
        return nullptr;
    }
    void Frame() {
        RunStageFrame(*g);
        KeepGoing();
    }
    void KeepGoing() {
        // The tank weaves left and right across the view, firing.
        const bool left = (g->stage.frameCounter / 120) % 2 == 0;
        pad.now.padBits = (left ? 2u : 4u) | (1u << 4);
        for (int32_t& hp : g->progress.crewHitPoints) hp = 1000000;
        g->progress.fuel = 20000;
        if (Enemy* e = Boss()) {
            if (e->hitPoints < e->maxHitPoints / 2 && e->frame == 0) e->hitPoints = e->maxHitPoints;
            if (e->frame != 0 || e->type == kJetFighterType) e->hitPoints = e->maxHitPoints / 4;
        }
    }
    void SecondForm() {
        if (Enemy* e = Boss()) DamageEnemy(*g, *e, e->hitPoints - e->maxHitPoints / 4);
        for (int i = 0; i < 400; ++i) Frame();
    }
    void JetFighter() {
        if (Enemy* e = Boss()) DamageEnemy(*g, *e, e->hitPoints);
        bossType = kJetFighterType;
        for (int i = 0; i < 800; ++i) Frame();
    }
};

void RunSkyFrames(benchmark::State& state, SkyRun& run) {
    double worst = 0;
    for (auto _ : state) {
        const double begin = ThreadMicros();
        RunStageFrame(*run.g);
        const double us = ThreadMicros() - begin;
        if (us > worst) worst = us;
        state.PauseTiming();
        run.KeepGoing();
        state.ResumeTiming();
    }
    state.counters["worst_us"] = worst;
}

void BM_Stage24SkyFortress(benchmark::State& state) {
    SkyRun run;
    RunSkyFrames(state, run);
}

void BM_Stage24SkySecondForm(benchmark::State& state) {
    SkyRun run;
    run.SecondForm();
    RunSkyFrames(state, run);
}

void BM_Stage24SkyJetFighter(benchmark::State& state) {
    SkyRun run;
    run.JetFighter();
    RunSkyFrames(state, run);
}

BENCHMARK(BM_Stage24SkyFortress)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Stage24SkySecondForm)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Stage24SkyJetFighter)->Unit(benchmark::kMicrosecond)->Iterations(2000)
    ->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

#endif
