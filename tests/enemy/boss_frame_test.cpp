// What every boss shares: the gauge, the tripled reward, and the choice of the
// stage-bound behaviours by stage.
#include <gtest/gtest.h>

#include "enemy/boss_frame.h"
#include "enemy/enemy_fixture.h"

namespace {

TEST(BossGauge, LengthFollowsTheHitPointsLeft) {
    struct Case {
        int hitPoints, maxHitPoints, length;
    };
    for (Case c : {Case{36000, 36000, 150}, Case{18000, 36000, 75}, Case{239, 36000, 1},
                   Case{1, 36000, 1}, Case{0, 36000, 0}, Case{-700, 36000, 0},
                   Case{5, 0, 75}, Case{40000, 36000, 150}}) {
        EXPECT_EQ(BossGaugeLength(c.hitPoints, c.maxHitPoints), c.length)
            << c.hitPoints << " of " << c.maxHitPoints;
    }
}

using BossFrameTest = EnemyFixture;

TEST_F(BossFrameTest, TheRewardIsThreeTimesAnOrdinaryRecords) {
    Enemy ordinary, boss;
    SetEnemyReward(*g, ordinary, 36000, true, true, false);
    InitBossBody(*g, boss, 36000);
    EXPECT_EQ(boss.score, ordinary.score);
    EXPECT_EQ(boss.reward, 3 * ordinary.reward);
    EXPECT_GT(ordinary.reward, 0);
    EXPECT_EQ(boss.hitPoints, 36000);
    EXPECT_EQ(boss.maxHitPoints, 36000);
}

TEST_F(BossFrameTest, TheStageChoosesWhatAStageBoundTypeDoes) {
    struct Case {
        int stage, type, hitPoints;
    };
    // A boss body sets itself up and shows its gauge; a type the stage does not use stays
    // placed and unseen.
    for (Case c : {Case{4, 24, 36000}, Case{8, 24, 42000}, Case{1, 24, 0}, Case{4, 27, 0},
                   Case{8, 30, 0}, Case{5, 24, 0}}) {
        SetUp();
        g->progress.stage = c.stage;
        g->hud.bossGaugeShown = 0;
        Enemy* e = Make(c.type, 320, 320, 512);
        ASSERT_NE(e, nullptr);
        UpdateEnemy(*g, e->slot);
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " type " << c.type);
        EXPECT_EQ(e->hitPoints, c.hitPoints);
        EXPECT_EQ(g->hud.bossGaugeShown, c.hitPoints > 0 ? 1 : 0);
        if (c.hitPoints > 0) {
            EXPECT_EQ(e->state, 2);
            EXPECT_EQ(g->hud.bossGaugeLength, 150);
        } else {
            EXPECT_EQ(e->state, 1);
            EXPECT_EQ(e->initMark, -100);
        }
    }
}

TEST_F(BossFrameTest, TheStage4BossWaitsBehindItsGate) {
    g->progress.stage = 4;
    Enemy* boss = Make(24, 1456, 656, 512, true);
    ASSERT_NE(boss, nullptr);
    UpdateEnemy(*g, boss->slot);
    EXPECT_EQ(boss->x, 2240);
    EXPECT_EQ(boss->y, 656);
    // The gate stands 64 pixels ahead of the marker, its doors on it.
    Enemy* gate = nullptr;
    for (Enemy& e : g->enemies.records)
        if (e.state != 0 && e.type == 25) gate = &e;
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->x, 1392);
    UpdateEnemy(*g, gate->slot);
    // The gate's first run hung its doors and turned the view toward the boss.
    EXPECT_EQ(gate->state, 2);
    EXPECT_EQ(gate->partCountA, 2);
    EXPECT_EQ(g->camera.mode, 1);
    EXPECT_EQ(g->enemies.bossPhase, 0);
}

}  // namespace
