// The ground half of the finale on its own map: the lift opens once the camera holds it,
// the fortress tank rises and cannot be hit until it has, waits for the camera to come
// back, then fights with its weapons taking turns; at half its hit points the order
// changes. Its death makes the flying fortress and the ruin once; the walls break when
// the take-off freezes the tank, and the ruin goes when the flight begins.
#include <cmath>

#include "enemy/boss_stage_fixture.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

namespace {

constexpr int kFortressTank = 24;
constexpr int kFlyingFortress = 29;
constexpr int kLift = 32;
constexpr int kLiftBase = 33;
constexpr int kRuin = 34;

struct Stage24GroundTest : BossStageFixture {
    Enemy* Tank() { return Find(kFortressTank); }
    // The tank risen and the camera back on the player.
    Enemy* RisenTank() {
        Load(24);
        RunUntil([&] {
            const Enemy* t = Tank();
            return t && t->scalePercent == 100 && g->camera.mode == -2;
        }, 2000);
        return Tank();
    }
    int Count(int type) {
        int n = 0;
        for (const Enemy& e : g->enemies.records) n += e.state != 0 && e.type == type;
        return n;
    }
    EnemyPart* Part(const Enemy& e, bool upper, int slot) {
        const int i = upper ? e.partsB[slot] : e.partsA[slot];
        return i >= 0 ? &g->enemyParts.slots[i] : nullptr;
    }
};

TEST_F(Stage24GroundTest, TheLiftOpensTheTankRisesAndTheCameraComesBack) {
    Load(24);
    Frame();
    Enemy* tank = Tank();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->x, 1280);
    EXPECT_EQ(tank->y, 1024);
    EXPECT_EQ(tank->scalePercent, 50);
    EXPECT_EQ(tank->hitPoints, 150000);
    EXPECT_EQ(Count(kLift), 1);
    EXPECT_EQ(Count(kLiftBase), 1);
    EXPECT_EQ(Phase(), -1);
    // The doors wait for the camera to hold the lift: the upper and lower doors slide
    // apart, then the side frames, and the lift is gone.
    RunUntil([&] { return g->camera.mode == 2; }, 600);
    ASSERT_EQ(g->camera.mode, 2);
    const int opening = RunUntil([&] { return Phase() == 1; }, 800);
    EXPECT_GE(opening, 64 + 136);
    EXPECT_LE(opening, 64 + 136 + 76 + 2);
    EXPECT_EQ(Count(kLift), 0);
    // Rising: shells do nothing and the tank stays over the lift.
    const int full = tank->hitPoints;
    int rising = 0;
    while (tank->scalePercent < 100 && rising < 200) {
        ShellAt(tank->x, tank->y, 400);
        Frame();
        ++rising;
        if (tank->scalePercent < 100) {
            EXPECT_EQ(tank->hitPoints, full);
        }
        EXPECT_EQ(tank->x, 1280);
    }
    EXPECT_EQ(rising, 100);
    // The platform locks, the floor shakes and the camera comes back; the tank has not
    // moved meanwhile.
    const int back = RunUntil([&] { return g->camera.mode == -2; }, 300);
    EXPECT_GE(back, 24);
    EXPECT_EQ(Count(kLiftBase), 0);
    EXPECT_EQ(tank->x, 1280);
    EXPECT_EQ(tank->y, 1024);
    ShellAt(tank->x, tank->y, 400);
    Frame();
    EXPECT_LT(tank->hitPoints, full);
}

TEST_F(Stage24GroundTest, TheWeaponsTakeTurnsAndTheOrderRestartsAtHalf) {
    Enemy* tank = RisenTank();
    ASSERT_NE(tank, nullptr);
    tank->hitPoints = tank->maxHitPoints;
    // Six turns of 160 frames, from the first in the first phase.
    struct Turn {
        int age, selector;
    };
    for (const Turn t : {Turn{20, 0}, Turn{160, 1}, Turn{321, 2}, Turn{480, 3}, Turn{700, 4},
                         Turn{959, 5}, Turn{960, 0}}) {
        RunUntil([&] { return tank->age == t.age; }, 1000);
        Frame();
        EXPECT_EQ(tank->timerD, t.selector) << t.age;
    }
    // One hit point past half: the second phase starts at the fourth weapon.
    tank->hitPoints = tank->maxHitPoints / 2 + 1;
    ShellAt(tank->x, tank->y, 1);
    Frame();
    Frame();
    EXPECT_EQ(tank->initMark, 1);
    EXPECT_EQ(tank->timerD, 3);
    for (const Turn t : {Turn{160, 4}, Turn{480, 0}, Turn{800, 2}, Turn{960, 3}}) {
        RunUntil([&] { return tank->age == t.age; }, 1000);
        Frame();
        EXPECT_EQ(tank->timerD, t.selector) << t.age;
    }
    // The laser and the swinging guns are broken now.
    EXPECT_EQ(Part(*tank, true, 6)->cell, 1);
    EXPECT_EQ(Part(*tank, true, 0)->cell, 1);
    EXPECT_EQ(Part(*tank, true, 1)->cell, 1);
}

TEST_F(Stage24GroundTest, EachWeaponStartsOnlyOnItsTurn) {
    Enemy* tank = RisenTank();
    ASSERT_NE(tank, nullptr);
    tank->hitPoints = tank->maxHitPoints = 1000000;
    // Over three full rounds, the selector on the frames a weapon starts: the laser's
    // countdown, the cross gun's spin, a swinging gun's swing and a bomb leaving.
    bool started[4][6] = {};
    const int laser = tank->partsB[6], cross = tank->partsB[8], swing = tank->partsB[0];
    ASSERT_GE(laser, 0);
    ASSERT_GE(cross, 0);
    ASSERT_GE(swing, 0);
    const EnemyPart* parts = g->enemyParts.slots;
    for (int f = 0; f < 2880; ++f) {
        const bool wasCharging = parts[laser].trigger != 0, wasSpinning = parts[cross].trigger != 0;
        const bool wasSwinging = parts[swing].trigger != 0;
        bool before[kBulletSlots];
        for (int i = 0; i < kBulletSlots; ++i) before[i] = g->enemyBullets.slots[i].state != 0;
        Frame();
        const int s = tank->timerD;
        ASSERT_GE(s, 0);
        ASSERT_LT(s, 6);
        started[0][s] |= !wasCharging && parts[laser].trigger != 0;
        started[1][s] |= !wasSpinning && parts[cross].trigger != 0;
        started[2][s] |= !wasSwinging && parts[swing].trigger != 0;
        for (int i = 0; i < kBulletSlots; ++i) {
            const EnemyBullet& b = g->enemyBullets.slots[i];
            started[3][s] |= !before[i] && b.state != 0 && b.type == 16;
        }
    }
    for (int s = 0; s < 6; ++s) {
        EXPECT_FALSE(started[0][s] && s % 3 == 0) << "laser on " << s;
        EXPECT_FALSE(started[1][s] && s != 1 && s != 2) << "cross gun on " << s;
        EXPECT_FALSE(started[2][s] && s < 4) << "swinging guns on " << s;
        EXPECT_FALSE(started[3][s] && s != 1 && s != 2) << "bombs on " << s;
    }
    // And each of them does get its turn.
    for (int w = 0; w < 4; ++w) {
        bool any = false;
        for (bool b : started[w]) any |= b;
        EXPECT_TRUE(any) << w;
    }
}

TEST_F(Stage24GroundTest, DeathMakesTheFlyingFortressAndTheRuinOnce) {
    Enemy* tank = RisenTank();
    ASSERT_NE(tank, nullptr);
    g->map.targetCounter = 2;  // the director keeps the stage open for the flying fortress
    const double money = g->progress.money;
    DamageEnemy(*g, *tank, tank->hitPoints);
    int frames = 0;
    while (Count(kFlyingFortress) == 0 && frames < 400) {
        Frame();
        ++frames;
        EXPECT_EQ(g->stage.clearTimer, 0);
    }
    EXPECT_EQ(frames, 160);
    EXPECT_EQ(Count(kFortressTank), 0);
    EXPECT_EQ(Count(kFlyingFortress), 1);
    EXPECT_EQ(Count(kRuin), 1);
    EXPECT_EQ(g->map.targetCounter, 1);
    EXPECT_GT(g->progress.money, money);  // the fortress tank's wreck pays
    Frame();  // the ruin sets itself up
    const Enemy* ruin = Find(kRuin);
    ASSERT_NE(ruin, nullptr);
    EXPECT_EQ(ruin->x, 1280);
    EXPECT_EQ(ruin->drawHeading, 512);
    EXPECT_EQ(ruin->hitLevel, 0);
    for (int f = 0; f < 300; ++f) Frame();
    EXPECT_EQ(Count(kRuin), 1);
    EXPECT_LE(Count(kFlyingFortress), 1);
    // The ruin stays until the fixed view of the flight begins.
    g->camera.fixedViewX = 960;
    g->camera.fixedViewY = 800;
    Frame();
    EXPECT_EQ(Count(kRuin), 0);
}

TEST_F(Stage24GroundTest, TheArenaWallsStandUntilTheTakeOffAndThenAllBreak) {
    Load(24);
    for (int f = 0; f < 10; ++f) Frame();
    const int walls = Count(28);
    EXPECT_GT(walls, 60);
    // Shells do nothing to them.
    const Enemy* block = Find(28);
    ASSERT_NE(block, nullptr);
    ShellAt(block->x, block->y, 5000);
    Frame();
    EXPECT_EQ(Count(28), walls);
    const int column = block->mapColumn, row = block->mapRow;
    EXPECT_NE(g->map.terrain[row * StageMap::kColumns + column], 0);
    // The take-off freezes the tank: every wall breaks at once and leaves open ground.
    g->stage.objectSplit = 9999;
    Frame();
    Frame();
    EXPECT_EQ(Count(28), 0);
    EXPECT_EQ(g->map.terrain[row * StageMap::kColumns + column], 0);
}

}  // namespace
