// The stage frame runs both bullet layers, and a cleared stage waits for the last enemy
// bullet before its clear timer starts.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "effects/effects.h"
#include "hostile/bullets.h"
#include "game/stage_flow.h"

namespace {

struct StageClearTest : ::testing::Test {
    NullKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->progress.stage = 1;
        g->map.width = 20;
        g->map.height = 20;
        for (int i = 0; i < StageMap::kCells; ++i) g->map.ground[i] = 0;
        g->map.targetCounter = 1;
        g->player.tank.x = g->player.tank.y = 320;
        RunStageFrame(*g);  // the camera settles on the tank
    }
};

TEST_F(StageClearTest, TheClearTimerWaitsForTheLastBullet) {
    // A mine glides out, rests, and bursts into eight shells that fly off the view.
    ASSERT_GE(SpawnEnemyBullet(*g, true, kBulletMine, false, 300, 300, 3, 512, 64), 0);
    g->map.targetCounter = 0;
    int frames = 0;
    while (g->stage.liveBulletCount == 0 || frames < 2) RunStageFrame(*g), ++frames;
    ASSERT_EQ(g->stage.cleared, 1);
    while (g->stage.liveBulletCount > 0 && frames < 600) {
        EXPECT_EQ(g->stage.clearTimer, 0);
        RunStageFrame(*g), ++frames;
    }
    // The mine glides and rests 49 frames; after the clear it bursts without its ring of
    // shells, as nothing but splinters is spawned any more.
    EXPECT_GT(frames, 60);
    EXPECT_EQ(g->stage.liveBulletCount, 0);
    RunStageFrame(*g);
    EXPECT_GT(g->stage.clearTimer, 0);
}

TEST_F(StageClearTest, BothLayersRunEveryFrame) {
    const int lower = SpawnEnemyBullet(*g, true, kBulletShell, true, 330, 200, 1, 0, 64);
    const int upper = SpawnEnemyBullet(*g, false, kBulletGrenade, true, 330, 200, 66, 0, 64);
    RunStageFrame(*g);
    RunStageFrame(*g);
    EXPECT_EQ(g->enemyBullets.slots[lower].state, 2);
    EXPECT_EQ(g->enemyBullets.slots[upper].state, 2);
    EXPECT_EQ(g->stage.liveBulletCount, 2);
    EXPECT_EQ(g->stage.grenadesInFlight, 1);
    EXPECT_GT(g->enemyBullets.slots[lower].x, 330);
}

}  // namespace
