// Benchmark of the machine fortress at its busiest: stage 23 with the tank in the middle
// of the hall and the gear wall rolling up behind it, twelve flame nozzles round the tank
// all burning at once (flames and the burners' own player-side flames), eight rising
// bunkers open and firing ricochet shells up to the factory's limit, and the hall's own
// searchlights, hatches, tanks and guns. Whole stage frames, without drawing. Reports
// the median and the worst frame's processor time. Run from the game folder.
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
#include "enemy/enemy_table.h"
#include "persist/balance_table.h"
#include "player/tank.h"
#include "stage/geometry.h"
#include "game/stage_flow.h"

namespace {

constexpr int kStage = 23;
constexpr int kNozzles = 12;
constexpr int kBunkers = 8;
constexpr int kFrames = 1200;  // the nozzles' and bunkers' cycle, several times
constexpr double kTankX = 1488, kTankY = 592;

Enemy* Awake(Game& g, int code, double x, double y, int heading) {
    Enemy* e = CreateEnemy(g, code, heading, -1, -1, false, false, false, x, y);
    if (!e) return nullptr;
    UpdateEnemy(g, e->slot);  // initialises
    return e;
}

// Nozzles on a ring facing the tank, all in the first quarter of their cycle; bunkers on
// a wider ring, already alerted so they open at once.
void PlaceObjects(Game& g) {
    const PlayerTank& t = g.player.tank;
    for (int i = 0; i < kNozzles; ++i) {
        const int a = i * 1024 / kNozzles;
        const double x = t.x + 200 * g.trig.cos[a], y = t.y + 200 * g.trig.sin[a];
        const int facing = NormalizeAngle(a + 512);
        Awake(g, 64 + 27, x, y, facing - facing % 256);
    }
    for (int i = 0; i < kBunkers; ++i) {
        const int a = i * 1024 / kBunkers + 64;
        const double x = t.x + 320 * g.trig.cos[a], y = t.y + 320 * g.trig.sin[a];
        if (Enemy* e = Awake(g, 29, x, y, 0)) AlertEnemy(g, *e);
    }
}

struct FactoryRun {
    NullKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);
    FactoryRun() {
        kit.SetClock(&clock);
        LoadBalanceTable(*g);
        Start();
    }
    void Start() {
        g->progress.stage = kStage;
        g->progress.difficulty = 3;  // ULTRA: the longest bursts and the fastest fire
        g->progress.fuel = 20000;
        g->player.tankDestroyedCounter = 0;
        for (int32_t& hp : g->progress.crewHitPoints) hp = 1000000;
        if (!StartStage(*g)) {
            fprintf(stderr, "stage %d cannot be loaded\n", kStage);
            exit(1);
        }
        PlaceTankAtStart(*g, kTankX, kTankY, 0);
        PlaceObjects(*g);
    }
};

// Every pass plays the same frames (the game is deterministic), so a frame's cost is the
// least it took in any pass: what the machine's other load added drops out, and the worst
// frame is the game's own worst, not a pause of the system.
void BM_FactoryStage(benchmark::State& state) {
    std::vector<double> best(kFrames, 1e18);
    for (auto _ : state) {
        FactoryRun run;
        for (int f = 0; f < kFrames; ++f) {
            const double begin = ThreadMicros();
            const bool going = RunStageFrame(*run.g);
            best[size_t(f)] = std::min(best[size_t(f)], ThreadMicros() - begin);
            for (int32_t& hp : run.g->progress.crewHitPoints) hp = 1000000;
            if (!going) break;
        }
    }
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_cpu_us"] = sorted[sorted.size() / 2];
    state.counters["worst_cpu_us"] = sorted.back() < 1e17 ? sorted.back() : 0;
}

BENCHMARK(BM_FactoryStage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

#endif
