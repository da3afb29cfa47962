// The stage-4 boss on its own map: the gate opens while the view swings to the yard, the
// boss drives in with the camera on it and the trees falling as it passes, stops, hands
// the camera back and fights; shot down, it dies through its long death sequence and
// the stage is cleared.
#include <cmath>

#include "enemy/boss_stage_fixture.h"
#include "hostile/parts.h"

namespace {

using BossStage4Test = BossStageFixture;

TEST_F(BossStage4Test, EntranceFromTheGateToTheFight) {
    Load(4);
    Frame();
    Enemy* boss = Find(24);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->x, 2240);
    EXPECT_EQ(Phase(), 0);
    EXPECT_EQ(g->hud.bossGaugeShown, 1);
    EXPECT_EQ(g->hud.bossGaugeLength, 150);

    // The doors slide apart in 40 frames while the gate is still in view.
    const int opening = RunUntil([&] { return Phase() == 1; }, 120);
    EXPECT_GE(opening, 39);
    EXPECT_LE(opening, 41);
    EXPECT_EQ(boss->x, 2240);

    // Driving in: the camera holds the boss from x 1776, trees fall as its front passes.
    bool heldOnBoss = false;
    int treesDown = 0;
    RunUntil(
        [&] {
            if (boss->x < 1700 && g->camera.mode == 2) heldOnBoss = true;
            EXPECT_EQ(LiveBullets(), 0) << "its guns wait for the fight";
            return Phase() != 1;
        },
        600);
    EXPECT_TRUE(heldOnBoss);
    EXPECT_EQ(Phase(), 2);
    EXPECT_NEAR(boss->x, 852, 8);
    RunUntil([&] { return false; }, 60);
    for (const Enemy& e : g->enemies.records) {
        if (e.state < 2 || e.type != 26) continue;
        // Every tree the front passed has fallen all the way; those behind it stand.
        if (e.x >= boss->x - 76) {
            EXPECT_EQ(e.frame, 6) << e.x;
            ++treesDown;
        } else {
            EXPECT_EQ(e.frame, 0) << e.x;
        }
    }
    EXPECT_GE(treesDown, 10);

    // Stopped: the camera goes back to the tank and the fight begins.
    EXPECT_EQ(Phase(), 3);
    EXPECT_EQ(g->camera.mode, -2);
}

TEST_F(BossStage4Test, ShotDownItDiesAndTheStageClearsAfterTheSequence) {
    Load(4);
    Enemy* boss = nullptr;
    RunUntil([&] { return Phase() == 3; }, 1000);
    boss = Find(24);
    ASSERT_NE(boss, nullptr);
    const int64_t money = g->progress.money;
    const int reward = boss->reward;
    DamageEnemy(*g, *boss, boss->hitPoints - 1);
    Frame();
    EXPECT_EQ(g->hud.bossGaugeLength, 1);  // one hit point left still shows
    DamageEnemy(*g, *boss, 500);
    EXPECT_EQ(boss->state, 3);
    int frames = RunUntil([&] { return boss->state == 0; }, 200);
    EXPECT_GE(frames, 80);
    EXPECT_LE(frames, 82);
    EXPECT_EQ(g->stage.cleared, 1);
    EXPECT_EQ(g->progress.money, money + reward);
    EXPECT_EQ(g->hud.bossGaugeLength, 0);
    // Its parts went with it; the result screen follows once the splinters are gone.
    for (const EnemyPart& p : g->enemyParts.slots) {
        if (p.host == boss->slot) {
            EXPECT_NE(p.state, 2);
        }
    }
    RunUntil([&] { return g->stage.clearTimer >= 160; }, 2000);
    EXPECT_GE(g->stage.clearTimer, 160);
}

TEST_F(BossStage4Test, TheClearWaitsForTheDeathSequence) {
    Load(4);
    RunUntil([&] { return Phase() == 3; }, 1000);
    Enemy* boss = Find(24);
    ASSERT_NE(boss, nullptr);
    DamageEnemy(*g, *boss, boss->hitPoints);
    RunUntil([&] { return boss->state == 0; }, 200);
    // Nothing counted toward the result screen while the boss was exploding.
    EXPECT_LE(g->stage.clearTimer, 1);
}

TEST_F(BossStage4Test, WhileTheGateIsShutTheBossDoesNothing) {
    Load(4);
    Frame();
    Enemy* boss = Find(24);
    ASSERT_NE(boss, nullptr);
    // The tank right beside it, the gate held shut.
    g->player.tank.x = 2240;
    g->player.tank.y = 656 + 140;
    for (int i = 0; i < 300; ++i) {
        g->enemies.bossPhase = 0;
        Frame();
    }
    EXPECT_EQ(boss->x, 2240);
    EXPECT_EQ(boss->y, 656);
    EXPECT_EQ(LiveBullets(), 0);
}

}  // namespace
