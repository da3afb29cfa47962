// Benchmark of a stage frame with all three tables full at once: 512 enemies awake and
// alerted in every layer (ground objects, ordinary enemies, the upper layer), 512 parts
// on them and all 256 bullet slots flying. One iteration is one whole stage update
// (no drawing); the tables are topped up between frames, untimed. The time is this
// thread's processor time; worst_us and median_us are those of single frames. A frame
// after a top-up that found the enemy table short (about one in ten: blasts fell allied
// units) starts from a fresh ring of records, and is the dearest. Run from the game folder.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include "bench_clock.h"
#include "bench_bullets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/game.h"
#include "core/null_kit.h"
#include "core/random.h"
#include "enemy/enemy_table.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "persist/balance_table.h"
#include "game/stage_flow.h"

namespace {

struct LayerFill {
    int first, size, code;  // slots, and the enemy code that lands in them (light tanks)
};
constexpr LayerFill kLayers[] = {
    {kLowerLayerFirst, kLayerSize, 64 + 1},
    {kNormalLayerFirst, kLayerSize, 1},
    {kUpperLayerFirst, kEnemySlots - kUpperLayerFirst, 128 + 1},
};
constexpr int kPartTypes[] = {kPartVariantTurret, kPartTwinGun, kPartTrack, kPartPropeller,
                              kPartMortar, kPartSpreadGun, kPartMineLayer};

struct FullStage {
    NullKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    FullStage() {
        kit.SetClock(&clock);
        LoadBalanceTable(*g);
        Start();
    }
    void Start() {
        Game& s = *g;
        s.progress.stage = 1;
        s.progress.fuel = 20000;
        s.player.tankDestroyedCounter = 0;
        for (int32_t& hp : s.progress.crewHitPoints) hp = 1000000;
        if (!StartStage(s)) {
            fprintf(stderr, "stage 1 cannot be loaded\n");
            exit(1);
        }
        Fill();
    }
    // Rings of light tanks around the tank in every layer, each awake and alerted, and
    // then parts on them until the part table is full.
    void Fill() {
        Game& s = *g;
        ClearEnemies(s);
        ClearAllParts(s);
        const PlayerTank& t = s.player.tank;
        for (const LayerFill& l : kLayers) {
            for (int i = 0; i < l.size; ++i) {
                const int a = (i * 8 + l.first) % 1024;
                const double r = 200 + (i % 6) * 60;
                Enemy* e = CreateEnemy(s, l.code, -1, -1, -1, false, false, false, t.x + r * s.trig.cos[a],
                                       t.y + r * s.trig.sin[a]);
                if (!e) break;
                UpdateEnemy(s, e->slot);  // initialises
                e->state = 2;
                e->initMark = 0;
                AlertEnemy(s, *e);
            }
        }
        for (int n = 0;; ++n) {
            Enemy& e = s.enemies.records[n % kEnemySlots];
            if (e.state != 2 || e.partCountB >= kEnemyPartsB) continue;
            const int type = kPartTypes[n % 7];
            const int variant = type == kPartVariantTurret ? n % 16 : type == kPartPropeller ? 100 : 0;
            if (AttachPart(s, e.slot, e.partCountB, e.drawHeading, type, -1, variant, 4, 0) < 0) break;
        }
    }
    bool Full() const {
        int live = 0;
        for (const Enemy& e : g->enemies.records) live += e.state == 2;
        return live == kEnemySlots;
    }
    // Tops both bullet layers up with shells and blasts flying every way.
    void RefillBullets() { FillBulletsAround(*g, g->player.tank.x, g->player.tank.y); }
    void TopUp() {
        if (!Full()) Fill();
        RefillBullets();
        g->player.status.invulnerability = 16;  // keeps the crew alive
    }
    // One frame, topped up first (untimed); this thread's processor time in microseconds.
    double Frame() {
        TopUp();
        const double start = ThreadMicros();
        const bool going = RunStageFrame(*g);
        const double spent = ThreadMicros() - start;
        if (!going) {
            EndStage(*g);
            Start();
        }
        return spent;
    }
};

constexpr int kFrames = 1000;

void BM_StageFrameAllTablesFull(benchmark::State& state) {
    // The same frames are played five times, each play from its own fresh stage: a frame
    // costs the same in every play, so the cheapest of its five times is its own cost
    // without the machine's interruptions. The plays run a fraction of a second apart, so
    // a busy spell of the machine rarely lands on the same frame of all five; the last
    // play is the timed loop.
    constexpr int kPlays = 5;
    std::vector<double> cheapest(kFrames, 1e30);
    for (int play = 1; play < kPlays; ++play) {
        FullStage s;
        for (double& c : cheapest) c = std::min(c, s.Frame());
    }
    FullStage s;
    std::vector<double> frames;
    for (auto _ : state) {
        const size_t k = frames.size();
        frames.push_back(std::min(cheapest[k % kFrames], s.Frame()));
        state.SetIterationTime(frames.back() / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["worst_us"] = frames.back();
    state.counters["median_us"] = frames[frames.size() / 2];
}

BENCHMARK(BM_StageFrameAllTablesFull)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->UseManualTime();

}  // namespace

#endif
