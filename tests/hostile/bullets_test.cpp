#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "effects/effects.h"
#include "effects/hazards.h"
#include "hostile/bullet_types.h"
#include "hostile_fixture.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

using BulletsTest = HostileFixture;

TEST_F(BulletsTest, SpawnScalesTheSpeedByDifficultyAndRank) {
    struct Case {
        int difficulty, rank;
        double expected;
    } cases[] = {
        {1, 0, 2 * 2.4 * 28 / 36 * 40 / 30},
        {3, 200, 2 * 2.4 * 38 / 32 * 40 / 20},
        {0, 0, 2 * 2.4 * 23 / 38 * 40 / 30},
    };
    for (const Case& c : cases) {
        g->progress.difficulty = int16_t(c.difficulty);
        g->progress.rank = c.rank;
        const int slot = SpawnEnemyBullet(*g, true, kBulletShell, false, 640, 600, 2.4, 0, 64);
        ASSERT_GE(slot, 0);
        EXPECT_NEAR(Bullet(slot).speed, c.expected, 1e-9);
        EXPECT_EQ(Bullet(slot).baseSpeed, 2.4);  // as passed
        ClearAllBullets(*g);
    }
    // A raw speed is kept as it is.
    const int raw = SpawnEnemyBullet(*g, true, kBulletShell, true, 640, 600, 2.4, 0, 64);
    EXPECT_EQ(Bullet(raw).speed, 2.4);
}

TEST_F(BulletsTest, SpawnWrapsTheAngleAndFillsTheRecord) {
    const int slot = SpawnEnemyBullet(*g, true, kBulletShell, true, 600, 610, 2, -1.7, 64);
    const EnemyBullet& b = Bullet(slot);
    EXPECT_EQ(b.heading, 1023);  // -1.7 truncates to -1
    EXPECT_EQ(b.facing, 1023);
    EXPECT_EQ(b.originAngle, 1023);
    EXPECT_EQ(b.state, 1);
    EXPECT_EQ(b.cell, 4);
    EXPECT_EQ(b.circleRadius[0], 2);
    EXPECT_EQ(b.originX, 600);
    EXPECT_EQ(b.originY, 610);
    EXPECT_NEAR(b.vx, 2 * g->trig.cos[1023], 1e-12);
    EXPECT_EQ(b.viewMargin, 64);
    EXPECT_EQ(b.mapMargin, 16);
}

TEST_F(BulletsTest, SpawnsAreRefusedOffViewWhenFullAndAfterTheClear) {
    // The view is 480 pixels wide around the tank: 1000 pixels away is far outside.
    EXPECT_EQ(SpawnEnemyBullet(*g, true, kBulletShell, true, 640 + 1000, 640, 2, 0, 64), -1);
    // A negative margin skips the view test.
    EXPECT_GE(SpawnEnemyBullet(*g, true, kBulletShell, true, 640 + 1000, 640, 2, 0, -1), 0);
    ClearAllBullets(*g);

    for (int i = 0; i < kUpperBulletFirst; ++i)
        ASSERT_EQ(SpawnEnemyBullet(*g, true, kBulletShell, true, 640, 600, 2, 0, 64), i);
    EXPECT_EQ(SpawnEnemyBullet(*g, true, kBulletShell, true, 640, 600, 2, 0, 64), -1);
    EXPECT_EQ(SpawnEnemyBullet(*g, false, kBulletGrenade, true, 640, 600, 66, 0, 64),
              kUpperBulletFirst);  // the upper layer has its own slots
    ClearAllBullets(*g);

    g->stage.cleared = 1;
    EXPECT_EQ(SpawnEnemyBullet(*g, true, kBulletShell, true, 640, 600, 2, 0, 64), -1);
    EXPECT_GE(SpawnEnemyBullet(*g, true, kBulletDebris, true, 640, 600, 6.4, 0, -1), 0);
}

TEST_F(BulletsTest, AShellDiesOnAWallAndFreesAfterItsDyingCells) {
    Wall(22, 20);  // the cell right of the tank's
    const int slot = SpawnEnemyBullet(*g, true, kBulletShell, true, 660, 656, 3, 0, 64);
    BulletFrames(1);
    EXPECT_EQ(Bullet(slot).damage, 32);
    int frames = 0;
    while (Bullet(slot).state == 2 && frames < 100) BulletFrames(1), ++frames;
    EXPECT_EQ(Bullet(slot).state, 3);
    EXPECT_LT(Bullet(slot).x, 22 * 32 + 3);  // stopped at the wall's face
    BulletFrames(20);
    EXPECT_EQ(Bullet(slot).state, 0);
}

TEST_F(BulletsTest, ABouncingShellIsMirroredOnTheWallFace) {
    EXPECT_EQ(ReflectAngle(100, 0), 924);
    EXPECT_EQ(ReflectAngle(100, 512), 924);  // a line and its reverse
    EXPECT_EQ(ReflectAngle(-100, 256), 612);

    Wall(22, 20);
    const int slot = SpawnEnemyBullet(*g, true, kBulletShell, true, 660, 656, 3, 0, 64);
    BulletFrames(1);
    EnemyBullet& b = Bullet(slot);
    b.terrainMode = 2;
    b.counter = 2;  // frames since the last bounce, kept by the bouncing types
    int frames = 0;
    while (b.secondCounter == 0 && b.state == 2 && frames < 100) BulletFrames(1), ++frames;
    EXPECT_EQ(b.state, 2);
    EXPECT_EQ(b.secondCounter, 1);
    EXPECT_EQ(b.counter, 0);
    EXPECT_LT(b.x, 22 * 32);  // put back where it was before the step
    EXPECT_EQ(b.heading, 512);  // straight back from a vertical face
}

TEST_F(BulletsTest, ABulletLeavesTheViewSilentlyOnlyAfterItsFirstEightFrames) {
    // Fired from just inside the view straight out of it.
    const int slot = SpawnEnemyBullet(*g, true, kBulletShell, true, 640 + 230, 640, 30, 0, 64);
    BulletFrames(1);
    for (int f = 0; f < 6; ++f) BulletFrames(1);
    EXPECT_NE(Bullet(slot).state, 0);  // far out already, but too young to go
    BulletFrames(2);
    EXPECT_EQ(Bullet(slot).state, 0);
    EXPECT_EQ(g->sound.seRequest[20], 1);  // only the shot's own sound
}

TEST_F(BulletsTest, ABulletBeyondTheMapMarginGoes) {
    g->map.width = 21;  // the map ends 32 pixels right of the tank's cell
    const int slot = SpawnEnemyBullet(*g, true, kBulletShell, true, 660, 640, 4, 0, 64);
    BulletFrames(9);
    EXPECT_GT(Bullet(slot).x, 21 * 32);
    BulletFrames(3);
    EXPECT_EQ(Bullet(slot).state, 0);
}

TEST_F(BulletsTest, HitCirclesOfRadiusZeroStillHitWithinThePlayersRadius) {
    EnemyBullet b;
    b.state = 2;
    b.x = 650;
    b.y = 640;
    b.circleRadius[0] = 0;
    EXPECT_TRUE(BulletHitsPlayer(*g, b, 16, 640, 640));
    b.x = 640 + 16;  // exactly on the edge: no hit
    EXPECT_FALSE(BulletHitsPlayer(*g, b, 16, 640, 640));
    b.circleRadius[0] = -1;  // no circle at all
    b.x = 640;
    EXPECT_FALSE(BulletHitsPlayer(*g, b, 16, 640, 640));
    b.circleRadius[0] = 3;
    b.state = 3;  // dying bullets do not hit
    EXPECT_FALSE(BulletHitsPlayer(*g, b, 16, 640, 640));
}

TEST_F(BulletsTest, AShellThatHitsTheTankHurtsItAndDies) {
    const int slot = SpawnEnemyBullet(*g, true, kBulletShellHeavy, true, 600, 640, 4, 0, 64);
    const int before = CrewHitPoints();
    int frames = 0;
    while (Bullet(slot).state != 3 && frames < 30) BulletFrames(1), ++frames;
    EXPECT_EQ(Bullet(slot).state, 3);
    EXPECT_LT(CrewHitPoints(), before);
    EXPECT_EQ(g->player.status.stageDamage, 64 / 2);
}

TEST_F(BulletsTest, AGrenadeLandsOnItsMarkAndBlastsThere) {
    struct Case {
        double tankDistance, landsAt;
    } cases[] = {{50, 160}, {1000, 320}, {250, 250}};
    for (const Case& c : cases) {
        ClearAllBullets(*g);
        for (PlayerShot& s : g->player.shots) s = PlayerShot{};
        // Fired straight at the tank (heading 0).
        PlaceTank(400 + c.tankDistance, 640);
        const int slot = SpawnEnemyBullet(*g, false, kBulletGrenade, true, 400, 640, 66, 0, -1);
        ASSERT_GE(slot, 0);
        BulletFrames(1);
        EXPECT_NEAR(Bullet(slot).markX, 400 + c.landsAt, 1e-9);
        EXPECT_EQ(Bullet(slot).harmful, 0);
        int frames = 0;
        double lastX = 0;
        while (Bullet(slot).state == 2 && frames < 200) {
            lastX = Bullet(slot).x;
            BulletFrames(1), ++frames;
        }
        EXPECT_EQ(Bullet(slot).state, 0);  // freed on landing
        EXPECT_LE(lastX, 400 + c.landsAt);
        // A blast of the grenade's size in the upper layer, and the player-side blast.
        ASSERT_EQ(LiveBullets(kBulletGrenadeBlast), 1);
        const int blast = slot + 1;
        ASSERT_EQ(Bullet(blast).type, kBulletGrenadeBlast);
        EXPECT_NEAR(Bullet(blast).x, 400 + c.landsAt, 1e-9);
        EXPECT_EQ(Bullet(blast).baseSpeed, 66);
        int playerBlasts = 0;
        for (const PlayerShot& s : g->player.shots) playerBlasts += s.state != 0;
        EXPECT_EQ(playerBlasts, 1);
    }
}

TEST_F(BulletsTest, GrenadesInFlightAreCountedInTheUpperPass) {
    PlaceTank(640, 640);
    for (int i = 0; i < 3; ++i)
        SpawnEnemyBullet(*g, false, kBulletGrenade, true, 600, 600 + 10 * i, 66, 0, 64);
    SpawnEnemyBullet(*g, true, kBulletShell, true, 600, 500, 1, 0, 64);
    BulletFrames(2);
    EXPECT_EQ(g->stage.grenadesInFlight, 3);
    EXPECT_EQ(g->stage.liveBulletCount, 4);
}

TEST_F(BulletsTest, ABlastHurtsTheTankOnceWhileItGrows) {
    const int slot = SpawnEnemyBullet(*g, false, kBulletBlastLarge, true, 660, 640, 0, 0, -1);
    BulletFrames(1);
    EnemyBullet& b = Bullet(slot);
    EXPECT_EQ(b.scale, 30);
    EXPECT_EQ(b.terrainMode, 0);
    BulletFrames(1);
    EXPECT_EQ(b.scale, 45);
    EXPECT_EQ(b.damage, 49);
    EXPECT_EQ(b.state, 3);  // its circle reached the tank: hit once, and it goes on growing
    const int damage = g->player.status.stageDamage;
    EXPECT_EQ(damage, 49 / 2);
    // The next frame the tank is still shielded.
    BulletFrames(1);
    EXPECT_EQ(g->player.status.stageDamage, damage);
    g->player.status.invulnerability = 0;
    BulletFrames(16);
    EXPECT_EQ(b.scale, 300);
    EXPECT_EQ(b.damage, 11);
    EXPECT_EQ(g->player.status.stageDamage, damage);  // never again
    BulletFrames(13);
    EXPECT_EQ(b.state, 3);
    BulletFrames(1);
    EXPECT_EQ(b.state, 0);  // 32 frames after it came to life
}

TEST_F(BulletsTest, AMineRestsThenBurstsIntoARingOfEightShells) {
    const int slot = SpawnEnemyBullet(*g, true, kBulletMine, false, 500, 500, 3, 100, 64);
    BulletFrames(1);
    EXPECT_EQ(Bullet(slot).damage, 68);
    int frames = 0;
    while (LiveBullets(kBulletAccelerating) == 0 && frames < 400) BulletFrames(1), ++frames;
    ASSERT_EQ(LiveBullets(kBulletAccelerating), 8);
    BulletFrames(1);  // the shells set themselves up
    for (int k = 0; k < 8; ++k) {
        const EnemyBullet& s = Bullet(slot + 1 + k);
        EXPECT_EQ(s.type, kBulletAccelerating);
        EXPECT_EQ(s.heading, NormalizeAngle(100 + 128 * k));
        EXPECT_NEAR(s.cruise, ScaleEnemySpeed(*g, 1) * 2, 1e-9);
    }
}

TEST_F(BulletsTest, ExplosionSplintersFlyAtTheirOwnSpeedOnEveryDifficulty) {
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        ClearAllBullets(*g);
        g->progress.difficulty = int16_t(difficulty);
        ExplosionSmall(*g, 640, 600);
        ASSERT_EQ(LiveBullets(kBulletDebris), 4);
        BulletFrames(1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Bullet(i).baseSpeed, 6.4);
            EXPECT_EQ(Bullet(i).speed, 9.6);
        }
    }
    // A heavy explosion throws five and a medium one flies faster and smokes in kind 2.
    ClearAllBullets(*g);
    ExplosionMedium(*g, 640, 600);
    BulletFrames(1);
    EXPECT_EQ(LiveBullets(kBulletDebris), 5);
    EXPECT_EQ(Bullet(0).speed, 10.8);
}

// Debris is a look only: whatever it flies through, the tank or an allied unit, in the
// open or behind a wall, nobody loses a hit point, and it still flies on past them.
TEST_F(BulletsTest, DebrisNeverHurtsWhatItFliesThrough) {
    struct Case {
        const char* name;
        bool wall;    // a wall between the blast and what it flies through
        bool allied;  // an allied unit stands in the way instead of the tank
    } cases[] = {
        {"the tank in the open", false, false},
        {"the tank behind a wall", true, false},
        {"an allied unit in the open", false, true},
        {"an allied unit behind a wall", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllBullets(*g);
        g->player.status = {};
        g->enemies.records[kFirstAlliedUnit] = Enemy{};
        g->enemies.upperCount = 0;
        for (int row = 16; row <= 21; ++row)
            g->map.terrain.Set(row * StageMap::kColumns + 19, c.wall ? 1 : 0);
        // The debris starts 40 pixels left of the tank (y 640) or of the unit (y 560).
        const double y = c.allied ? 560 : 640;
        Enemy& unit = g->enemies.records[kFirstAlliedUnit];
        if (c.allied) {
            unit.state = 2;
            unit.hitPoints = 1000;
            unit.circleRadius[0] = 16;
            unit.x = 640;
            unit.y = y;
            g->enemies.upperCount = 1;
        }
        const int slot = SpawnEnemyBullet(*g, true, kBulletDebris, true, 600, y, 6.4, 0, -1);
        ASSERT_GE(slot, 0);
        BulletFrames(8);
        EXPECT_EQ(Bullet(slot).harmful, 0);
        EXPECT_NE(Bullet(slot).state, 0);
        EXPECT_GT(Bullet(slot).x, 640);
        // A wall catches it (state 3); in the open nothing stops it.
        EXPECT_EQ(Bullet(slot).state, c.wall ? 3 : 2);
        EXPECT_EQ(g->player.status.stageDamage, 0);
        EXPECT_EQ(unit.hitPoints, c.allied ? 1000 : 0);
    }
    // A whole small explosion 40 pixels from the tank leaves it untouched, whatever the draws.
    for (int k = 0; k < 16; ++k) {
        ClearAllBullets(*g);
        g->player.status = {};
        for (int row = 16; row <= 21; ++row) g->map.terrain.Set(row * StageMap::kColumns + 19, 0);
        ExplosionSmall(*g, 600, 640);
        BulletFrames(60);
        EXPECT_EQ(g->player.status.stageDamage, 0);
    }
}

TEST_F(BulletsTest, SplintersOffTheViewAreDroppedAtOnce) {
    ExplosionSmall(*g, 640 + 1000, 640);
    EXPECT_EQ(LiveBullets(kBulletDebris), 4);
    BulletFrames(1);
    EXPECT_EQ(LiveBullets(kBulletDebris), 0);
}

// On stage 24 a drifting mine that is shot down fires its shell at the tank: an
// accelerating shell of radius 9 and damage 48 that reaches the tank and hurts it.
TEST_F(BulletsTest, OnStage24AShotDownMineFiresItsShellAtTheTank) {
    g->progress.stage = 24;
    LaunchHazard(*g, kHazardMine, 640, 540, 256);
    UpdateHazard(*g, 0);
    g->effects.hazards[0].state = 3;  // shot down
    UpdateHazard(*g, 0);
    ASSERT_EQ(LiveBullets(kBulletMineShell), 1);
    int slot = 0;
    while (Bullet(slot).type != kBulletMineShell) ++slot;
    BulletFrames(1);
    const EnemyBullet& shell = Bullet(slot);
    ASSERT_EQ(shell.state, 2);
    EXPECT_EQ(shell.circleRadius[0], 9);
    EXPECT_EQ(shell.damage, 48);
    for (int f = 0; f < 200 && g->player.status.stageDamage == 0; ++f) BulletFrames(1);
    EXPECT_GT(g->player.status.stageDamage, 0);
    EXPECT_GT(shell.y, 600);  // it flew down the map to the tank
}

// A beam segment is drawn at the laser's width times 99 / 48 in real numbers: a beam 24
// wide shows its segments at 49.5 percent, not 49.
TEST_F(BulletsTest, ABeamSegmentScalesWithTheLaserWidthInRealNumbers) {
    struct Case {
        int width;
        double scale;
    } cases[] = {{24, 49.5}, {16, 33}, {48, 99}, {10, 20.625}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EnemyBullet laser;
        laser.state = 2;
        laser.beamWidth = int16_t(c.width);
        laser.beamLength = 400;
        laser.originX = 640;
        laser.originY = 600;
        g->enemyBullets.slots[10] = laser;
        EnemyBullet& segment = Bullet(11);
        segment = EnemyBullet{};
        segment.state = 1;
        segment.parentBullet = 10;
        RunBeamSegment(*g, segment);
        RunBeamSegment(*g, segment);
        ASSERT_EQ(segment.state, 2);
        EXPECT_DOUBLE_EQ(segment.scale, c.scale);
    }
}

TEST_F(BulletsTest, TheLiveCountHoldsUntilTheLastBulletIsGone) {
    ExplosionSmall(*g, 640, 600);
    int frames = 0;
    BulletFrames(1);
    EXPECT_EQ(g->stage.liveBulletCount, 4);
    while (g->stage.liveBulletCount > 0 && frames < 200) BulletFrames(1), ++frames;
    EXPECT_EQ(LiveBullets(), 0);
    EXPECT_GT(frames, 10);  // splinters fly for 15 frames and more
}

TEST_F(BulletsTest, TheFuelRunningOutFreezesEveryBullet) {
    const int slot = SpawnEnemyBullet(*g, true, kBulletShell, true, 600, 600, 3, 0, 64);
    BulletFrames(2);
    const double x = Bullet(slot).x;
    g->player.fuelOutCounter = 1;
    BulletFrames(5);
    EXPECT_EQ(Bullet(slot).x, x);
}

TEST_F(BulletsTest, ABeamStepAnswersAsThePlainSearchOfItsWindow) {
    // The plain search: every wall or low obstacle among the 5 x 5 cells around the new
    // point, inside the map, is asked for a contact.
    const auto plain = [&](double x, double y, double px, double py) {
        const int column = x < 0 ? -1 : int(x / 32), row = y < 0 ? -1 : int(y / 32);
        for (int c = column - 2; c <= column + 2; ++c) {
            if (c < 0 || c >= g->map.width) continue;
            for (int r = row - 2; r <= row + 2; ++r) {
                if (r < 0 || r >= g->map.height) continue;
                int normal = 0;
                if (BlocksInMode(kTerrainVehicle, g->map.terrain[r * StageMap::kColumns + c]) &&
                    CellContact(*g, 1, c, r, normal, false, x, y, px, py) != kNoContact)
                    return true;
            }
        }
        return false;
    };
    std::mt19937 random(29);
    const int values[] = {1, 2, 3, 18, 19, 5, 6, 7, 22, 23, 9, 10, 11, 26, 27, 1001, 1005, 1019, 9005, 9023};
    const auto put = [&](int c, int r, int v) { g->map.terrain.Set(r * StageMap::kColumns + c, v); };
    // 140 columns cross two word seams of the grid's masks; cells past the map's edges
    // (the grid is larger) must never stop a step.
    g->map.width = 140;
    g->map.height = 30;
    for (int c = 0; c < 150; ++c)
        for (int r = 0; r < 34; ++r)
            if (random() % 15 == 0) put(c, r, values[random() % std::size(values)]);
    int stopped = 0;
    for (int i = 0; i < 80000; ++i) {
        if (i % 20000 == 19999)  // cells raised and cleared in play
            for (int k = 0; k < 300; ++k)
                put(random() % 150, random() % 34, random() % 2 ? values[random() % std::size(values)] : 0);
        double x = double(random() % 4700) - 100 + 0.25, y = double(random() % 1100) - 50 + 0.5;
        int angle = int(random() % 1024);
        if (i % 4 == 0) {  // on cell edges and corners, along the axes: where faces meet
            x = std::floor(x / 32) * 32 + (i % 8 == 0 ? 0 : 0.25);
            y = std::floor(y / 32) * 32;
            angle = angle / 256 * 256;
        }
        const double px = x - g->trig.cos[angle] * 16, py = y - g->trig.sin[angle] * 16;
        const bool fast = BeamStepStopped(*g, x, y, px, py);
        ASSERT_EQ(fast, plain(x, y, px, py)) << "step " << i << " to " << x << "," << y << " angle " << angle;
        stopped += fast;
    }
    EXPECT_GT(stopped, 5000);  // enough stopped steps for the comparison to mean something
}

TEST_F(BulletsTest, ABeamTraceStopsAtTheFirstWall) {
    Wall(25, 20);  // x 800..832
    double endX = 640, endY = 656, length = 1000;
    TraceBeam(*g, endX, endY, length, 0);
    EXPECT_LE(endX, 800 + 16);
    EXPECT_GT(endX, 800 - 32);
    EXPECT_EQ(length, endX - 640);
    // Without a wall it walks its length.
    double freeX = 640, freeY = 400, freeLength = 96;
    TraceBeam(*g, freeX, freeY, freeLength, 0);
    EXPECT_EQ(freeX, 640 + 96);
    EXPECT_EQ(freeLength, 96);
}

TEST_F(BulletsTest, ASegmentClipMovesTheEndToTheNearestPoint) {
    double endX = 100, endY = 0;
    EXPECT_TRUE(SegmentCircleClip(0, 0, endX, endY, 50, 5, 6));
    EXPECT_NEAR(endX, 50, 1e-9);
    EXPECT_NEAR(endY, 0, 1e-9);
    endX = 100;
    EXPECT_FALSE(SegmentCircleClip(0, 0, endX, endY, 50, 8, 6));
    EXPECT_EQ(endX, 100);
}

TEST_F(BulletsTest, TheAlarmHoldsUntilTheTankGetsFarEnoughAway) {
    g->stage.alertFlag = 1;
    g->enemyBullets.alarmX = 640;
    g->enemyBullets.alarmY = 640;
    BulletFrames(1);
    EXPECT_EQ(g->hud.warningMessageTimer, 300);
    EXPECT_EQ(g->sound.seRequest[48], 1);
    PlaceTank(640 + 380, 640);
    BulletFrames(1);
    EXPECT_EQ(g->stage.alertFlag, 1);
    PlaceTank(640 + 390, 640);
    BulletFrames(1);
    EXPECT_EQ(g->stage.alertFlag, 0);  // 384 on NORMAL
    BulletFrames(1);
    EXPECT_EQ(g->enemyBullets.alarmX, 640 + 390);  // the point follows the tank again
}

}  // namespace
