// The stage-20 walking tank on its own map: its lasers run on a fixed clock while the
// turret tracks and then freezes, it backs off while they shine, its rage at a third of
// its hit points bursts off the laser halves for good and opens the ring gun, and its legs
// and turret die with it in the same frame before the long death holds the clear.
#include <cmath>
#include <vector>

#include "enemy/boss_stage_fixture.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

namespace {

struct BossStage20Test : BossStageFixture {
    Enemy* Walker() {
        Load(20);
        Frame();
        Enemy* w = Find(24);
        if (w) {
            // The tank waits a little way in front of it, inside the view.
            g->player.tank.x = w->x - 340;
            g->player.tank.y = w->y;
        }
        return w;
    }
    EnemyPart& Part(const Enemy& w, bool upper, int listSlot) {
        return g->enemyParts.slots[upper ? w.partsB[listSlot] : w.partsA[listSlot]];
    }
    int Count(int type) const {
        int n = 0;
        for (const EnemyBullet& b : g->enemyBullets.slots) n += b.state != 0 && b.type == type;
        return n;
    }
};

TEST_F(BossStage20Test, LasersRunOnAFixedClockAndTheTurretFreezesWhileTheyShine) {
    Enemy* w = Walker();
    ASSERT_NE(w, nullptr);
    EnemyPart& half = Part(*w, true, 4);
    EnemyPart& turret = Part(*w, true, 0);
    std::vector<int> starts;
    int frozenFrames = 0, movedWhileFrozen = 0, sawBeams = 0, backing = 0;
    for (int f = 0; f < 2300; ++f) {
        // The tank keeps a little way in front of it, so it stays in the view.
        g->player.tank.x = w->x - 300;
        const int before = half.trigger;
        const double turretBefore = turret.angle;
        const int age = half.age;
        Frame();
        if (before == 0 && half.trigger == 479) starts.push_back(age);
        // From the beam on (400 down to 1) the turret stands still, unless a swing holds it.
        if (before >= 1 && before <= 400 && turret.counter[2] == 0) {
            ++frozenFrames;
            movedWhileFrozen += turret.angle != turretBefore;
        }
        if (before == 300) sawBeams = Count(17) + Count(18);
        if (before == 250) backing = w->timerA != 0 && w->moveMode != 0 && w->speed <= 0;
    }
    EXPECT_EQ(starts, (std::vector<int>{320, 1280, 2240}));
    EXPECT_GT(frozenFrames, 600);
    EXPECT_EQ(movedWhileFrozen, 0);
    EXPECT_EQ(sawBeams, 2);  // one beam from each half
    EXPECT_TRUE(backing);
}

TEST_F(BossStage20Test, WhileALaserRunsItDrivesBackAtAFifthOfItsSpeed) {
    Enemy* w = Walker();
    ASSERT_NE(w, nullptr);
    w->moveMode = 3;  // sliding along a wall: 2 f forward
    w->moveAux = 0;
    w->timerA = 200;
    w->speed = 0;
    for (int i = 0; i < 40 && w->moveMode == 3; ++i) {
        w->timerA = 200;
        Frame();
    }
    EXPECT_NEAR(w->speed, -0.4 * EnemySpeedFactor(*g, *w), 1e-9);
}

TEST_F(BossStage20Test, AtAThirdOfItsHitPointsTheHalvesBurstOffAndTheRingGunOpens) {
    Enemy* w = Walker();
    ASSERT_NE(w, nullptr);
    RunUntil([&] { return Part(*w, true, 4).trigger == 200; }, 800);  // mid laser run
    ASSERT_GT(Count(17), 0);
    w->hitPoints = w->maxHitPoints / 3 + 1;
    Frame();
    EXPECT_EQ(w->initMark, 0);
    w->hitPoints = w->maxHitPoints / 3;
    Frame();
    EXPECT_EQ(w->initMark, 1);
    Frame();
    for (int slot : {4, 5, 6, 7}) EXPECT_EQ(Part(*w, true, slot).state, 4) << slot;
    EXPECT_EQ(w->timerA, 0);  // no laser keeps it backing off
    // From now on no beam shines and no shell glances off one.
    int beams = 0, slotsSet = 0;
    EnemyPart& ring = Part(*w, true, 3);
    int opened = -1, spirals = 0;
    for (int f = 0; f < 1500; ++f) {
        Frame();
        beams += Count(17) + Count(18);
        slotsSet += g->enemyBullets.bossLaserSlotA != -1 || g->enemyBullets.bossLaserSlotB != -1;
        if (opened < 0 && ring.cell == 3) opened = f;
        spirals += Count(19) + Count(20);
    }
    EXPECT_EQ(beams, 0);
    EXPECT_EQ(slotsSet, 0);
    EXPECT_NEAR(opened, 108, 4);  // 27 steps of 4 frames: the last three open it
    EXPECT_GT(spirals, 0);
    EXPECT_EQ(Part(*w, true, 0).trigger, 0);  // the turret's hold is cleared
}

TEST_F(BossStage20Test, LegsAndTurretDieWithTheBodyAndTheClearWaitsForTheEnd) {
    Enemy* w = Walker();
    ASSERT_NE(w, nullptr);
    RunUntil([] { return false; }, 30);
    DamageEnemy(*g, *w, w->hitPoints);
    EXPECT_EQ(w->state, 3);
    Frame();
    EXPECT_EQ(w->state, 4);
    for (int slot = 8; slot < 12; ++slot) EXPECT_EQ(Part(*w, false, slot).state, 3) << slot;
    for (int slot = 0; slot < 8; ++slot) EXPECT_GE(Part(*w, false, slot).state, 3) << slot;
    EXPECT_GE(Part(*w, true, 0).state, 3);
    const int turret = w->partsB[0];
    Frame();
    EXPECT_EQ(g->enemyParts.slots[turret].state, 4);
    EXPECT_EQ(Part(*w, false, 8).state, 3);  // the legs stay where they fell
    int frames = 1;
    while (w->state == 4 && frames < 300) {
        EXPECT_LE(g->stage.clearTimer, 1);  // held every frame
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 119);  // it burns at ages 1 to 119 and leaves its wreck at 120
    EXPECT_EQ(w->state, 0);
    EXPECT_EQ(g->stage.cleared, 1);
    RunUntil([] { return false; }, 20);
    EXPECT_GT(g->stage.clearTimer, 0);
}

}  // namespace
