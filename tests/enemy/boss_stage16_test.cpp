// The stage-16 spinning fortress on its own map: the floor over the pit cracks and breaks
// in its order into eight shards that slide into the pit; the fortress cannot be hit
// until it has fully risen; it spins up and reverses; the rage rule opens every weapon;
// its pods fire faster while it spins up; and it sinks burning before the stage may end.
#include <cmath>

#include "enemy/boss_stage_fixture.h"
#include "enemy/boss_types.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "stage/geometry.h"

namespace {

struct BossStage16Test : BossStageFixture {
    Enemy* Risen(int difficulty = 1) {
        Load(16, difficulty);
        RunUntil([&] {
            const Enemy* f = Find(24);
            return f && f->scalePercent == 100 && g->camera.mode == -2;
        }, 800);
        return Find(24);
    }
    int Count(int type, int state) {
        int n = 0;
        for (const Enemy& e : g->enemies.records) n += e.type == type && e.state == state;
        return n;
    }
};

TEST_F(BossStage16Test, TheFloorCracksInOrderAndBreaksIntoEightShards) {
    Load(16);
    Frame();
    Enemy* floor = Find(25);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->x, kPitX);
    EXPECT_EQ(floor->y, kPitY);
    RunUntil([&] { return floor->age > 32; }, 100);
    EXPECT_GE(g->camera.mode, 1);  // the camera goes over to the pit
    RunUntil([&] { return floor->frame == 1; }, 300);
    EXPECT_EQ(floor->age, 161);  // cracks from age 160, a step every fourth frame
    EXPECT_TRUE(g->camera.shakeOn);
    for (int cell = 2; cell <= 5; ++cell) {
        RunUntil([&] { return floor->frame == cell; }, 5);
        EXPECT_EQ(floor->frame, cell);
    }
    RunUntil([&] { return floor->state == 0; }, 5);
    EXPECT_EQ(floor->state, 0);
    Frame();
    // Eight shards under everything, one of each picture, sliding toward the pit.
    int pictures = 0;
    for (const Enemy& e : g->enemies.records) {
        if (e.type != 26 || e.state != 2) continue;
        EXPECT_LT(e.slot, kNormalLayerFirst);
        pictures |= 1 << e.frame;
        EXPECT_EQ(e.heading, AngleTo(e.x, e.y, kPitX, kPitY));
    }
    EXPECT_EQ(pictures, 0xFF);
    // Each waits for its delay, then shrinks away within a few seconds.
    RunUntil([&] { return Count(26, 2) == 0; }, 200);
    EXPECT_EQ(Count(26, 2), 0);
}

TEST_F(BossStage16Test, CannotBeHitBeforeItHasFullyRisen) {
    Load(16);
    Frame();
    Enemy* f = Find(24);
    ASSERT_NE(f, nullptr);
    const int full = f->hitPoints;
    int frames = 1;
    while (f->scalePercent < 100 && frames < 400) {
        ShellAt(f->x, f->y, 400);
        Frame();
        ++frames;
        // On the frame it reaches full size it can be hit.
        if (f->scalePercent < 100) {
            EXPECT_EQ(f->hitPoints, full);
        }
    }
    EXPECT_NEAR(frames, 264, 2);
    EXPECT_EQ(g->camera.mode, -1);  // the camera goes back to the tank
    EXPECT_LE(f->age, 1);
    EXPECT_EQ(f->hitPoints, full - 400);
}

TEST_F(BossStage16Test, SpinsUpEveryTwelveHundredFramesThenReverses) {
    Enemy* f = Risen();
    ASSERT_NE(f, nullptr);
    EXPECT_DOUBLE_EQ(f->auxA, -0.2);
    RunUntil([&] { return f->initMark != 0; }, 500);
    EXPECT_DOUBLE_EQ(f->auxA, -0.4);
    RunUntil([&] { return f->initMark == 0; }, 500);
    RunUntil([] { return false; }, 2);
    EXPECT_DOUBLE_EQ(f->auxA, 0.2);
    // It hovers round the pit.
    EXPECT_LT(std::hypot(f->x - kPitX, f->y - kPitY), 40);
}

TEST_F(BossStage16Test, BelowAThirdOfItsHitPointsEveryWeaponOpensUp) {
    struct Case {
        int difficulty, podsLeft, expected;
    };
    for (const Case c : {Case{1, 8, 4}, Case{1, 3, 3}, Case{2, 16, 8}, Case{2, 6, 6}}) {
        SCOPED_TRACE(c.difficulty * 100 + c.podsLeft);
        Enemy* f = Risen(c.difficulty);
        ASSERT_NE(f, nullptr);
        f->timerD = c.podsLeft;
        f->hitPoints = f->maxHitPoints / 3;
        Frame();
        EXPECT_EQ(f->timerD, c.podsLeft);  // a third is not yet below a third
        f->hitPoints = f->maxHitPoints / 3 - 1;
        Frame();
        EXPECT_EQ(f->timerD, c.expected);
        // With few pods left the laser slides out of the hub.
        RunUntil([] { return false; }, 12);
        EXPECT_EQ(g->enemyParts.slots[f->partsB[19]].cell, 3);
    }
}

TEST_F(BossStage16Test, AShotDownPodLowersTheCountAndLeavesItsWreck) {
    Enemy* f = Risen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->timerD, 8);
    const int pod = f->partsB[2];
    DamagePart(*g, pod, 8400);
    Frame();
    EXPECT_EQ(f->timerD, 7);
    EXPECT_EQ(g->enemyParts.slots[pod].state, 4);
    EXPECT_EQ(g->enemyParts.slots[pod].cell, 1);
}

TEST_F(BossStage16Test, PodsFireMuchFasterWhileTheBodySpinsUp) {
    Enemy* f = Risen();
    ASSERT_NE(f, nullptr);
    auto podShells = [&](int initMark) {
        for (EnemyBullet& b : g->enemyBullets.slots) b = EnemyBullet{};
        int n = 0;
        for (int i = 0; i < 200; ++i) {
            f->initMark = int16_t(initMark);
            Frame();
            for (const EnemyBullet& b : g->enemyBullets.slots)
                n += b.state != 0 && b.type == kBulletShellBig && b.age == 1;
        }
        return n;
    };
    g->player.tank.x = kPitX;
    g->player.tank.y = kPitY + 260;
    const int calm = podShells(0);
    const int fast = podShells(40);
    EXPECT_GT(fast, 3 * calm);
    EXPECT_GT(calm, 0);
}

TEST_F(BossStage16Test, SinksBurningBeforeTheClear) {
    Enemy* f = Risen();
    ASSERT_NE(f, nullptr);
    DamageEnemy(*g, *f, f->hitPoints);
    Frame();
    EXPECT_EQ(f->state, 4);
    EXPECT_EQ(f->frame, 1);
    EXPECT_EQ(g->stage.cleared, 1);
    int sinking = 0;
    while (f->state == 4 && sinking < 400) {
        Frame();
        if (f->state == 4) {
            EXPECT_LE(g->stage.clearTimer, 1);  // held every frame
        }
        ++sinking;
    }
    EXPECT_NEAR(sinking, 151, 2);
    EXPECT_EQ(f->state, 0);
    RunUntil([] { return false; }, 20);
    EXPECT_GT(g->stage.clearTimer, 0);
}

}  // namespace
