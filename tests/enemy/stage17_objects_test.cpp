// The units of stages 17 to 19 on a small open map: the walking bomb's climb out of its
// dome into the normal layer and the two ways it goes off, the launcher tank's volleys and
// roof, the gun tank's alternating sweeps, the laser tank's swinging guns and lasers, the
// homing missile's flight, and the parked plane that burns where it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "enemy/stage_objects_fixture.h"
#include "hostile/bullets.h"
#include "hostile/stage_parts.h"
#include "stage/geometry.h"

namespace {

constexpr int kBombInLowerLayer = 24 + 64;  // the map code of a bomb waiting in its dome
constexpr int kLauncherTank = 25;
constexpr int kGunTank = 26;
constexpr int kLaserTank = 27;
constexpr int kPlane = 28;
constexpr int kMissile = 16;
constexpr int kSoundDomeOpens = 48;
constexpr int kSoundPlaneDown = 32;

struct Stage17Test : StageObjectsTest {
    void SetUp() override { Open(17); }
    // A record that knows where the tank is, as one that woke late in the stage would.
    Enemy& Alerted(int code, double x, double y, int heading) {
        Enemy& e = Awake(code, x, y, heading);
        AlertEnemy(*g, e);
        return e;
    }
    // The missiles in flight with their headings.
    std::vector<int> MissileHeadings() const {
        std::vector<int> h;
        for (const EnemyBullet& b : g->enemyBullets.slots)
            if (b.state != 0 && b.type == kMissile) h.push_back(b.heading);
        return h;
    }
    // The record of the type in the given layer that is not yet destroyed.
    Enemy* Live(int type, int firstSlot, int endSlot) {
        for (int i = firstSlot; i < endSlot; ++i) {
            Enemy& e = g->enemies.records[i];
            if (e.type == type && e.state == 2) return &e;
        }
        return nullptr;
    }
};

TEST_F(Stage17Test, AWalkingBombClimbsOutOfItsDomeIntoTheNormalLayer) {
    Enemy& bomb = Awake(kBombInLowerLayer, 960, 700, 0);
    const int lowerSlot = bomb.slot;
    ASSERT_LT(lowerSlot, kNormalLayerFirst);
    const EnemyPart& dome = Part(bomb, true, 0);
    const EnemyPart& ring = Part(bomb, false, 0);
    EXPECT_EQ(ring.cell, 7);
    EXPECT_EQ(ring.brightness, 128);
    // Out of reach (240 away) it waits shut and untouchable.
    Frames(30);
    EXPECT_EQ(dome.trigger, 0);
    EXPECT_EQ(bomb.hitLevel, 0);
    EXPECT_EQ(bomb.solid, 0);

    MoveTank(960, 840);  // 140 away: the dome opens once the view has followed the tank
    RunUntil([&] { return dome.trigger != 0; }, 60);
    EXPECT_EQ(dome.trigger, 1);
    EXPECT_GT(Heard(kSoundDomeOpens), 0);
    EXPECT_EQ(bomb.hitLevel, 1);
    EXPECT_EQ(bomb.solid, 1);
    int frames = 0;
    while (bomb.initMark == 0 && frames < 60) Frames(1), ++frames;
    EXPECT_EQ(dome.cell, kDomeOpen);
    EXPECT_GE(frames, 17);
    EXPECT_LE(frames, 19);
    EXPECT_EQ(ring.cell, 7);  // the ring round the hole never opens

    // It brightens from half to full in 16 frames while both domes fade, then stands up
    // among the other enemies with both domes gone.
    const int domeSlot = bomb.partsB[0], ringSlot = bomb.partsA[0];
    Frames(15);
    EXPECT_EQ(g->enemies.records[lowerSlot].state, 2);
    EXPECT_LT(dome.alpha, 255);
    EXPECT_EQ(ring.brightness, 248);
    Frames(1);
    EXPECT_EQ(g->enemies.records[lowerSlot].state, 0);
    Enemy* out = Live(24, kNormalLayerFirst, kUpperLayerFirst);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->initMark, 2);
    EXPECT_EQ(out->hitLevel, 2);
    EXPECT_EQ(out->brightness, 255);
    EXPECT_EQ(out->partsA[0], -1);
    EXPECT_EQ(out->partsB[0], -1);
    Frames(1);
    EXPECT_EQ(g->enemyParts.slots[domeSlot].state, 0);
    EXPECT_EQ(g->enemyParts.slots[ringSlot].state, 0);
}

TEST_F(Stage17Test, ABombThatRunsIntoTheTankHurtsItAndOneThatIsShotLeavesABlast) {
    struct Case {
        const char* name;
        bool shot;
    };
    for (const Case c : {Case{"runs into the tank", false}, Case{"shot", true}}) {
        SCOPED_TRACE(c.name);
        g = std::make_unique<Game>(kit);
        Open(17);
        Awake(kBombInLowerLayer, 960, 820, 0);
        AlertEnemy(*g, g->enemies.records[0]);
        Enemy* bomb = nullptr;
        RunUntil([&] { return (bomb = Live(24, kNormalLayerFirst, kUpperLayerFirst)) != nullptr; },
                 80);
        ASSERT_NE(bomb, nullptr);
        const int damageBefore = g->player.status.stageDamage;
        if (c.shot) ShellAt(bomb->x, bomb->y, 960);
        RunUntil([&] { return bomb->state != 2; }, 200);
        Frames(1);  // it goes off on its next update
        EXPECT_EQ(bomb->state, 0);
        EXPECT_EQ(Count(kBulletBlastMedium), c.shot ? 1 : 0);
        // The tank takes 56 (half of it before the armour) only when run into.
        EXPECT_EQ(g->player.status.stageDamage - damageBefore, c.shot ? 0 : 56 / 2);
    }
}

TEST_F(Stage17Test, TheLauncherOpensItsRoofAndFiresFourWaysEveryNinetyFramesScaled) {
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        SCOPED_TRACE(difficulty);
        g = std::make_unique<Game>(kit);
        Open(17);
        g->progress.difficulty = difficulty;
        const int interval = ScaleFireInterval(*g, 90);
        Enemy& tank = Alerted(kLauncherTank, 960, 700, 256);
        // Nothing before the interval is up.
        int frames = 0;
        while (tank.timerA == 0 && frames < 400) Frames(1), ++frames;
        EXPECT_EQ(tank.alertAge - 1, interval);
        EXPECT_EQ(tank.braking, 1);
        // The roof opens a cell every fourth count; the rack fires as it is fully open.
        std::vector<int> roof;
        while (MissileHeadings().empty() && roof.size() < 30) {
            roof.push_back(tank.frame);
            Frames(1);
        }
        EXPECT_EQ(tank.frame, 3);
        EXPECT_EQ(roof, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
        std::vector<int> headings = MissileHeadings();
        EXPECT_EQ(headings, (std::vector<int>{0, 256, 512, 768}));
        // The volley is over two frames later; the roof shuts again a cell every fourth
        // frame and the tank drives at full speed.
        Frames(2);
        EXPECT_EQ(tank.timerA, 0);
        Frames(1);
        EXPECT_EQ(tank.braking, 0);
        Frames(16);
        EXPECT_EQ(tank.frame, 0);
    }
}

TEST_F(Stage17Test, AHomingMissileCoastsToAHaltThenTurnsOnTheTankUntilItsTimeIsUp) {
    MoveTank(960, 1200);
    const int slot = SpawnEnemyBullet(*g, true, kMissile, false, 900, 900, 2.1, 0, 64);
    ASSERT_GE(slot, 0);
    const EnemyBullet& m = g->enemyBullets.slots[slot];
    Frames(1);
    const double top = m.cruise;
    EXPECT_DOUBLE_EQ(top, ScaleEnemySpeed(*g, 2.1) * 2);
    EXPECT_EQ(m.facing, 0);
    // Coasting along its launch heading to a halt in 16 frames.
    Frames(15);
    EXPECT_EQ(m.heading, 0);
    EXPECT_NEAR(m.speed, top / 16, 1e-9);
    Frames(1);
    EXPECT_NEAR(m.speed, 0, 1e-9);
    // Then it turns toward the tank (down and to the right) at up to half its speed.
    Frames(60);
    EXPECT_GT(m.heading, 0);
    EXPECT_LT(m.heading, 512);
    EXPECT_DOUBLE_EQ(m.speed, top / 2);
    EXPECT_EQ(m.facing, 0);  // the sprite is never turned
    // After 240 frames it no longer steers, wherever the tank goes.
    RunUntil([&] { return m.age > 241; }, 300);
    ASSERT_EQ(m.state, 2);
    const int heading = m.heading;
    MoveTank(m.x - 300, m.y - 300);
    Frames(10);
    if (m.state == 2) {
        EXPECT_EQ(m.heading, heading);
    }
}

TEST_F(Stage17Test, TheGunTankSweepsAlternatelyToEitherSide) {
    Enemy& tank = Alerted(kGunTank, 960, 760, 256);
    const EnemyPart& gun = Part(tank, true, 0);
    // Record where each sweep first swings: to the left or the right of the line it
    // started from, and whether shells only fly while it rakes back across.
    std::vector<int> sides;
    int shellsOutsideRake = 0;
    double from = 0;
    int lastMode = 0;
    for (int i = 0; i < 4 * ScaleFireInterval(*g, 120) && sides.size() < 3; ++i) {
        const int shellsBefore = Count(kBulletShell);
        Frames(1);
        const int mode = gun.trigger;
        if (mode == 2 && lastMode != 2) from = gun.offset[0];
        if (mode == 3 && lastMode == 2) sides.push_back(AngleDiffF(gun.offset[0], from) < 0 ? -1 : 1);
        if (mode != 3 && lastMode != 3 && Count(kBulletShell) > shellsBefore) ++shellsOutsideRake;
        lastMode = mode;
    }
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_EQ(sides, (std::vector<int>{-1, 1, -1}));
    EXPECT_EQ(shellsOutsideRake, 0);
}

TEST_F(Stage17Test, ASweepAskedForWhileTheGunTankIsUnawareWaitsUntilItNotices) {
    // Far behind the gun tank's back: it does not notice the tank.
    Enemy& tank = Awake(kGunTank, 960, 300, 768);
    EnemyPart& gun = g->enemyParts.slots[tank.partsB[0]];
    Frames(2);
    gun.trigger = 1;
    Frames(60);
    ASSERT_EQ(tank.alertMode, kUnaware);
    EXPECT_EQ(gun.trigger, 1);
    EXPECT_LE(std::abs(AngleDiffF(gun.angle, tank.drawHeading)), 4.8);
    EXPECT_EQ(Count(kBulletShell), 0);
    AlertEnemy(*g, tank);
    Frames(1);
    EXPECT_EQ(gun.trigger, 2);
}

TEST_F(Stage17Test, TheLaserTanksSwingingGunsSwingForwardTogetherAndItsLasersFireInPairs) {
    Enemy& tank = Alerted(kLaserTank, 960, 700, 256);
    const EnemyPart& turret = Part(tank, true, 2);
    const EnemyPart& left = Part(tank, true, 0);
    const EnemyPart& right = Part(tank, true, 1);
    Frames(2);
    // At rest out to either side (the guns move before the turret turns on in the frame).
    EXPECT_NEAR(AngleDiffF(left.angle, turret.angle), -256, 2);
    EXPECT_NEAR(AngleDiffF(right.angle, turret.angle), 256, 2);
    RunUntil([&] { return left.trigger == 1; }, 2 * ScaleFireInterval(*g, 180));
    ASSERT_EQ(right.trigger, 1);
    const int shellsBefore = Count(kBulletShell);
    Frames(60);
    // Mirror images of each other about the turret, closing in by 2 a frame.
    EXPECT_NEAR(left.work, -right.work, 1e-9);
    EXPECT_NEAR(left.work, -256 + 2 * 61, 1e-9);
    EXPECT_GT(Count(kBulletShell), shellsBefore);
    RunUntil([&] { return left.trigger == 0; }, 200);
    EXPECT_EQ(right.trigger, 0);

    // The twin laser: two aiming lines, then two beams 60 frames later, one from either
    // side of its nose.
    RunUntil([&] { return turret.trigger != 0; }, 2 * ScaleFireInterval(*g, 180));
    ASSERT_NE(turret.trigger, 0);
    EXPECT_EQ(Count(kBulletLaser), 2);
    Frames(61);
    std::vector<double> sidesOfBeams;
    for (const EnemyBullet& b : g->enemyBullets.slots)
        if (b.state != 0 && b.type == kBulletLaser && b.counter != 0) sidesOfBeams.push_back(b.muzzleSide);
    EXPECT_EQ(sidesOfBeams, (std::vector<double>{-10, 10}));
}

TEST_F(Stage17Test, AShotPlaneBurnsWhereItStandsAndPaysNothing) {
    Enemy& plane = Awake(kPlane, 960, 760, 0);
    EXPECT_EQ(plane.state, 2);
    EXPECT_EQ(plane.hitLevel, 3);
    const int64_t score = g->progress.score;
    ShellAt(plane.x, plane.y, 18);
    Frames(2);
    EXPECT_EQ(plane.state, 4);
    EXPECT_EQ(plane.frame, 1);
    EXPECT_GT(Heard(kSoundPlaneDown), 0);
    EXPECT_EQ(g->progress.money, 0);
    EXPECT_EQ(g->progress.score, score);
    Frames(30);
    EXPECT_EQ(plane.state, 4);  // the burnt plane stays
}

}  // namespace
