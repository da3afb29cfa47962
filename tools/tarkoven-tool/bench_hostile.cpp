// Benchmark of the enemy fire at its worst: all 512 parts alive on 128 alerted hosts
// around the tank (turrets, guns, mortars, mine layers, tracks and propellers) and all
// 256 bullet slots kept full, refilled every frame. One iteration is one frame's part
// updates and both bullet passes (the refill is not timed); the time is this thread's
// processor time, and the worst single frame is reported as worst_us.
#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

#include "bench_clock.h"
#include "bench_bullets.h"

#include <algorithm>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "core/random.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

namespace {

constexpr int kHosts = 128;
constexpr int kPartsPerHost = kPartSlots / kHosts;

struct FullTables {
    NullKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    FullTables() {
        Game& s = *g;
        s.map.width = 60;
        s.map.height = 60;
        s.player.tank.x = s.player.tank.y = 960;
        s.camera.cameraX = 960 - 240;
        s.camera.cameraY = 960 - 320;
        s.stage.frameCounter = 100;
        constexpr int kTypes[kPartsPerHost] = {kPartVariantTurret, kPartTwinGun, kPartTrack,
                                               kPartPropeller};
        for (int h = 0; h < kHosts; ++h) {
            Enemy& e = s.enemies.records[kNormalLayerFirst + h];
            e.slot = int16_t(kNormalLayerFirst + h);
            e.state = 2;
            e.alertMode = kAlerted;
            e.x = 960 + (h % 16 - 8) * 28;
            e.y = 960 + (h / 16 - 4) * 56;
            e.drawHeading = int16_t(h * 8);
            for (int k = 0; k < kPartsPerHost; ++k) {
                int type = kTypes[k];
                if (k == 1) {
                    constexpr int kGuns[4] = {kPartMortar, kPartSpreadGun, kPartMineLayer,
                                              kPartTwinGun};
                    type = kGuns[h % 4];
                }
                const int variant = type == kPartVariantTurret ? h % 16
                                    : type == kPartPropeller   ? 100
                                                               : 0;
                AttachPart(s, e.slot, k, e.drawHeading, type, -1, variant, 4 * k, 0);
            }
        }
    }
    // Tops both layers up with shells and blasts flying every way.
    void Refill() { FillBulletsAround(*g, 960, 960); }
    void Frame() {
        Game& s = *g;
        for (int h = 0; h < kHosts; ++h) {
            const Enemy& e = s.enemies.records[kNormalLayerFirst + h];
            for (int k = 0; k < e.partCountB; ++k)
                if (e.partsB[k] >= 0) UpdatePart(s, e.partsB[k]);
        }
        s.stage.liveBulletCount = 0;
        UpdateEnemyBullets(s, 0, kUpperBulletFirst);
        s.stage.grenadesInFlight = 0;
        UpdateEnemyBullets(s, kUpperBulletFirst, kBulletSlots);
        s.player.status.invulnerability = 16;  // keeps the crew alive
        s.stage.frameCounter++;
    }
};

void BM_HostileFullTables(benchmark::State& state) {
    // Three identical runs side by side: the same frame costs the same in each, so the
    // cheapest of the three is the frame's own cost without the machine's interruptions.
    constexpr int kRuns = 3;
    FullTables runs[kRuns];
    double worst = 0;
    for (auto _ : state) {
        double best = 1e30;
        for (FullTables& t : runs) {
            t.Refill();
            const double start = ThreadMicros();
            t.Frame();
            best = std::min(best, ThreadMicros() - start);
        }
        worst = std::max(worst, best);
        state.SetIterationTime(best / 1e6);
    }
    state.counters["worst_us"] = worst;
}

BENCHMARK(BM_HostileFullTables)->Unit(benchmark::kMicrosecond)->Iterations(2000)->UseManualTime();

}  // namespace

#endif
