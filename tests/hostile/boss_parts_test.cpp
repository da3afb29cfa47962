// The boss parts of stages 4 and 8 on a bare host: when the guns fire and where they
// aim, and how the battleship's shell bursts.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "enemy/enemy_table.h"
#include "hostile/boss_parts.h"
#include "hostile/hostile_fixture.h"
#include "stage/geometry.h"

namespace {

struct BossPartsTest : HostileFixture {
    Enemy* host = nullptr;

    // A boss body at (x, y) facing `heading`, aware of the tank, with one part on it.
    int HostWithPart(int stage, int type, double x, double y, int heading, int listSlot = 0) {
        g->progress.stage = stage;
        g->enemies.bossPhase = 3;
        host = CreateEnemy(*g, 24, heading, -1, -1, false, false, false, x, y);
        host->state = 2;
        host->initMark = 0;
        host->alertMode = 0;
        host->alertTimer = 30000;
        return AttachPart(*g, host->slot, listSlot, heading, type, -1, 0, 0, 0);
    }
    void Fresh() {
        g = std::make_unique<Game>(kit);
        SetUp();
    }
    // Part frames and bullet passes; the shells the part fired (not what they burst into).
    std::vector<EnemyBullet> Run(int part, int frames) {
        std::vector<EnemyBullet> fired;
        for (int f = 0; f < frames; ++f) {
            UpdatePart(*g, part);
            for (const EnemyBullet& b : g->enemyBullets.slots)
                if (b.state == 1 && (b.type == kBulletShell || b.type == 16)) fired.push_back(b);
            BulletFrames(1);
        }
        return fired;
    }
};

TEST_F(BossPartsTest, Stage4GunsWaitForTheFight) {
    const int gun = HostWithPart(4, 25, 640, 500, 256);  // the top twin gun, facing the tank
    g->enemies.bossPhase = 1;
    EXPECT_TRUE(Run(gun, 600).empty());
    g->enemies.bossPhase = 3;
    EXPECT_FALSE(Run(gun, 600).empty());
}

TEST_F(BossPartsTest, SmallSideGunsFireOnlyOutOfTheirSide) {
    struct Case {
        double tankX, tankY;
        bool fires;
    };
    // The host faces right; list slot 2 points out of its right side (down the map).
    for (Case c : {Case{640, 800, true}, Case{900, 500, false}, Case{380, 500, false},
                   Case{640, 200, false}}) {
        Fresh();
        PlaceTank(c.tankX, c.tankY);
        const int gun = HostWithPart(4, 26, 640, 500, 0, 2);
        const std::vector<EnemyBullet> fired = Run(gun, 400);
        EXPECT_EQ(!fired.empty(), c.fires) << c.tankX << ", " << c.tankY;
        if (c.fires) {
            EXPECT_GE(fired.size(), 3u);  // three shells a burst
        }
    }
}

TEST_F(BossPartsTest, SideCannonsKeepToTheirQuarter) {
    // The tank behind the host: the cannon of the right side turns no further than a
    // quarter turn from the facing.
    PlaceTank(300, 500);
    const int cannon = HostWithPart(4, 24, 640, 500, 0, 0);
    Run(cannon, 400);
    const EnemyPart& p = g->enemyParts.slots[cannon];
    EXPECT_GE(p.angle, 0);
    EXPECT_LE(p.angle, 256);
}

TEST_F(BossPartsTest, TheHeavyCannonCyclesItsAim) {
    PlaceTank(640, 900);
    const int cannon = HostWithPart(8, 24, 640, 500, 256);
    std::vector<int> offsets;
    for (int f = 0; f < 2000 && offsets.size() < 6; ++f) {
        for (const EnemyBullet& b : Run(cannon, 1)) {
            const int toTank = AngleTo(host->x, host->y, g->player.tank.x, g->player.tank.y);
            offsets.push_back(AngleDiff(b.heading, toTank));
        }
    }
    ASSERT_EQ(offsets.size(), 6u);
    const int expected[6] = {0, -128, 0, 128, 0, -128};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(offsets[i], expected[i], 6) << i;
}

TEST_F(BossPartsTest, TheBattleshipShellBurstsWhereItStrikes) {
    struct Case {
        int difficulty;
        size_t shells;
    };
    for (Case c : {Case{0, 8}, Case{1, 8}, Case{2, 12}, Case{3, 12}}) {
        Fresh();
        g->progress.stage = 8;
        g->progress.difficulty = c.difficulty;
        ASSERT_GE(SpawnEnemyBullet(*g, true, 16, false, 640, 560, 2.5, 256, 64), 0);
        int heavy = 0;
        for (int f = 0; f < 40; ++f) {
            BulletFrames(1);
            int n = 0;
            for (const EnemyBullet& b : g->enemyBullets.slots) n += b.state != 0 && b.type == 2;
            heavy = std::max(heavy, n);
        }
        EXPECT_EQ(size_t(heavy), c.shells) << c.difficulty;
    }
}

TEST_F(BossPartsTest, TheBattleshipShellLeavingTheViewDoesNotBurst) {
    g->progress.stage = 8;
    ASSERT_GE(SpawnEnemyBullet(*g, true, 16, false, 640, 560, 2.5, 768, 64), 0);
    for (int f = 0; f < 200; ++f) {
        BulletFrames(1);
        for (const EnemyBullet& b : g->enemyBullets.slots) EXPECT_NE(b.type, 2);
    }
}

TEST_F(BossPartsTest, TheLaserWaitsForAClearLineButNotOnceCharging) {
    // A wall between the laser and the tank: it never starts.
    for (int row = 0; row < 40; ++row) Wall(24, row);
    PlaceTank(900, 500);
    const int laser = HostWithPart(8, 32, 600, 500, 0);
    Run(laser, 800);
    EXPECT_EQ(g->enemyParts.slots[laser].trigger, 0);
    // Clear line: it charges; a wall put up now does not stop it.
    for (int row = 0; row < 40; ++row) g->map.terrain.Set(row * StageMap::kColumns + 24, 0);
    int f = 0;
    while (g->enemyParts.slots[laser].trigger == 0 && f++ < 800) Run(laser, 1);
    ASSERT_GT(g->enemyParts.slots[laser].trigger, 0);
    for (int row = 0; row < 40; ++row) Wall(24, row);
    Run(laser, 70);
    EXPECT_GT(g->enemyParts.slots[laser].trigger, 0);
    EXPECT_EQ(host->initMark, g->enemyParts.slots[laser].trigger);
}

}  // namespace

namespace {

// The stage-12 drone launcher keeps the parts' default view margin of 32: just outside the
// view it launches, further out it waits.
TEST_F(BossPartsTest, TheDroneLauncherLaunchesOnlyWithin32OfTheView) {
    struct Case {
        double outside;  // pixels beyond the view's right edge
        bool launches;
    } cases[] = {{20, true}, {40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outside);
        Fresh();
        const double right = g->camera.cameraX + 480;
        const int launcher = HostWithPart(12, 27, right + c.outside, 640, 512);
        host->initMark = 1;  // its guns are awake
        host->timerA = 0;    // the laser is quiet
        bool started = false;
        for (int f = 0; f < 800 && !started; ++f) {
            UpdatePart(*g, launcher);
            started = g->enemyParts.slots[launcher].counter[0] != 0;
        }
        EXPECT_EQ(started, c.launches);
    }
}

}  // namespace
