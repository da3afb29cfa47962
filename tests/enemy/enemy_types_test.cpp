// The enemy types as a player meets them: detection, fire held back by walls, patrols,
// barrels, mines, hatch bunkers, the moving wall and the map's edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemy/enemy_behaviour.h"
#include "enemy_fixture.h"
#include "hostile/bullets.h"
#include "player/shots.h"
#include "stage/terrain.h"

namespace {

struct TypesTest : EnemyFixture {
    void Run(Enemy& e, int frames = 1) {
        for (int i = 0; i < frames; ++i) UpdateEnemy(*g, e.slot);
    }
    // Creates a record and runs it until its first initialisation is done and it is awake.
    Enemy& Awake(int code, double x, double y, int heading = 0) {
        Enemy& e = *Make(code, x, y, heading);
        Run(e);
        e.state = 2;
        e.initMark = 0;
        return e;
    }
    void Wall(int column, int row) { g->map.terrain.Set(row * StageMap::kColumns + column, 1); }
};

TEST_F(TypesTest, DetectionConeNarrowsOnEasierDifficulties) {
    const int cones[4] = {65, 86, 107, 128};
    for (int d = 0; d < 4; ++d) {
        g->progress.difficulty = int16_t(d);
        EXPECT_EQ(DetectionTolerance(*g, 128), cones[d]) << d;
    }
    // The tank 100 units off the body's heading: seen on HARD, not on EASY.
    for (int d : {0, 2}) {
        g->progress.difficulty = int16_t(d);
        Enemy e;
        e.x = 640;
        e.y = 400;
        e.drawHeading = int16_t(NormalizeAngle(AngleTo(640, 400, 640, 640) + 100));
        DetectTank(*g, e, DetectionTolerance(*g, 128), -1, 480);
        EXPECT_EQ(e.alertMode, d == 0 ? kUnaware : kAlerted) << d;
    }
}

TEST_F(TypesTest, AFarOrWalledTankIsNotSeen) {
    Enemy e;
    e.x = 640;
    e.y = 100;  // 540 away, beyond 480
    e.drawHeading = int16_t(AngleTo(640, 100, 640, 640));
    DetectTank(*g, e, 128, -1, 480);
    EXPECT_EQ(e.alertMode, kUnaware);
    e.y = 400;
    for (int c = 15; c <= 24; ++c) Wall(c, 15);  // a wall across the line
    DetectTank(*g, e, 128, -1, 480);
    EXPECT_EQ(e.alertMode, kUnaware);
    DetectTank(*g, e, 128, 300, 480);  // near enough to be heard
    EXPECT_EQ(e.alertMode, kAlerted);
}

TEST_F(TypesTest, BlockedSightNeverFires) {
    for (int c = 15; c <= 24; ++c) Wall(c, 15);
    Enemy e;
    e.x = 640;
    e.y = 400;
    e.drawHeading = int16_t(AngleTo(640, 400, 640, 640));
    e.alertMode = kAlerted;
    int fired = 0;
    for (int f = 0; f < 600; ++f) {
        e.alertAge = (e.alertAge + 1) % 65535;
        fired += FiringGate(*g, e, 24);
        EXPECT_EQ(e.alertAge, 0);
    }
    EXPECT_EQ(fired, 0);
    // With the wall gone it fires every interval.
    for (int c = 15; c <= 24; ++c) g->map.terrain.Set(15 * StageMap::kColumns + c, 0);
    for (int f = 0; f < 600; ++f) {
        e.alertAge = (e.alertAge + 1) % 65535;
        fired += FiringGate(*g, e, 24);
    }
    EXPECT_GT(fired, 0);
    EXPECT_EQ(fired, 600 / ScaleFireInterval(*g, 24));
}

// Grenades fly over walls, so the grenade gun lobs them whether or not it has seen the
// tank; the shell gun beside it, which must see the tank, stays silent.
TEST_F(TypesTest, AGrenadeGunBehindAWallLobsGrenades) {
    for (int c = 15; c <= 24; ++c) Wall(c, 15);
    Enemy& mortar = Awake(20, 640, 400, 256);
    Enemy& gun = Awake(22, 700, 400, 256);
    Run(mortar, 400);
    Run(gun, 400);
    EXPECT_EQ(mortar.alertMode, kUnaware);
    EXPECT_EQ(gun.alertMode, kUnaware);
    int grenades = 0, shells = 0;
    for (const EnemyBullet& b : g->enemyBullets.slots) {
        grenades += b.state != 0 && b.type == kBulletGrenade;
        shells += b.state != 0 && b.type == kBulletShell;
    }
    EXPECT_GT(grenades, 0);
    EXPECT_EQ(shells, 0);
}

TEST_F(TypesTest, APatrolReversesOnlyAfterEightyAlignedFrames) {
    // A soldier walking left, away from the tank, towards a wall.
    Enemy& e = Awake(0, 470, 640, 512);
    for (int r = 18; r <= 21; ++r) Wall(11, r);
    int reversedAt = -1;
    for (int f = 0; f < 400 && reversedAt < 0; ++f) {
        Run(e);
        if (e.moveAux == 0) reversedAt = f;
    }
    ASSERT_GE(reversedAt, 0);
    EXPECT_GE(reversedAt, 79);
    EXPECT_GT(e.x, 12 * 32);
    // Once round it walks back the other way.
    const double x = e.x;
    Run(e, 60);
    EXPECT_GT(e.x, x);
}

TEST_F(TypesTest, ALargeBarrelSetsOffItsNeighbours) {
    Enemy& big = Awake(14, 700, 500, 0);
    Enemy& small = Awake(14, 760, 500, 256);
    ASSERT_EQ(big.frame, 0);
    ASSERT_EQ(small.frame, 2);
    DamageEnemy(*g, big, 10000);
    for (int f = 0; f < 30 && small.state == 2; ++f) {
        Run(big);
        UpdateShots(*g, 96, 192);
        Run(small);
    }
    EXPECT_EQ(big.state, 0);
    EXPECT_NE(small.state, 2);
}

TEST_F(TypesTest, AMineSurfacesNearTheTankAndGoesOffUnderAGroundEnemy) {
    Enemy& mine = Awake(15, 640, 500, 21);
    EXPECT_EQ(mine.scalePercent, 0);
    EXPECT_EQ(mine.hitLevel, 1);
    Run(mine, 20);
    EXPECT_EQ(mine.scalePercent, 0);  // the tank is 140 away
    g->player.tank.y = 560;
    Run(mine, 20);
    EXPECT_EQ(mine.scalePercent, 100);
    g->player.tank.y = 900;
    Run(mine, 20);
    EXPECT_EQ(mine.scalePercent, 0);
    // A ground enemy drives over it.
    Enemy& car = Awake(12, 645, 500, 0);
    Run(mine);
    EXPECT_EQ(mine.state, 3);
    Run(mine);
    EXPECT_EQ(mine.state, 0);
    (void)car;
}

// A mine sits on the point of its cell its marker picks and keeps the marker's angle for
// drawing; only its heading is reset.
TEST_F(TypesTest, AMineSitsWhereItsMarkerSaysAndKeepsItsDrawnAngle) {
    struct Case {
        int marker;
        double dx, dy;
    } cases[] = {{17, -12, -12}, {21, 0, 0}, {22, 12, 0}, {25, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        Enemy& mine = Awake(15, 640, 500, c.marker);
        EXPECT_EQ(mine.x, 640 + c.dx);
        EXPECT_EQ(mine.y, 500 + c.dy);
        EXPECT_EQ(mine.heading, 0);
        EXPECT_EQ(mine.drawHeading, c.marker);
        mine.state = 0;
    }
}

TEST_F(TypesTest, AHatchBunkerOpensBeforeItCanBeHitAndLeavesItsRuin) {
    Enemy& e = *Make(4, 640, 450);
    Run(e);
    ASSERT_EQ(e.state, 2);
    EXPECT_EQ(e.hitLevel, 0);
    PlayerShot& s = g->player.shots[0];
    s.state = 2;
    s.canHit = 1;
    s.x = 640;
    s.y = 450;
    s.damage = 100;
    s.circleRadius[0] = 4;
    Run(e);
    EXPECT_EQ(e.hitPoints, e.maxHitPoints);  // the shot passes over the closed hatch
    for (int f = 0; f < 40; ++f) Run(e);
    EXPECT_EQ(e.alertMode, kAlerted);
    EXPECT_EQ(e.initMark, 3);
    DamageEnemy(*g, e, 100000);
    Run(e);
    EXPECT_EQ(e.state, 4);
    EXPECT_EQ(e.frame, 5);
    Run(e);
    EXPECT_EQ(e.hitLevel, 0);
}

TEST_F(TypesTest, TheMovingWallCrushesSomeTypesOnly) {
    struct Case {
        int code;
        bool crushed;
    } cases[] = {{1, true}, {6, true}, {8, true}, {2, false}, {3, false}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClearEnemies(*g);
        g->enemies.movingWallX = 0;
        Enemy& e = Awake(c.code, 300, 640, 0);
        g->enemies.movingWallX = 310;
        Run(e);
        EXPECT_EQ(e.state == 3 || e.state == 0, c.crushed);
        if (c.crushed) {
            EXPECT_EQ(e.reward, 0);
        }
    }
}

// Maps open to their edges; an enemy meets the ground beyond them as a wall and slides
// along it, while one that comes from off the map may drive onto it. The tank's own
// terrain test still sees nothing beyond the edge.
TEST_F(TypesTest, EnemiesStayOnTheMap) {
    g->map.width = 12;  // 384 x 320 pixels, open ground
    g->map.height = 10;
    struct Case {
        const char* name;
        double x, y;
        int heading;
        bool startsOff;
    } cases[] = {
        {"north", 150, 40, 768, false},  {"south", 150, 280, 256, false},
        {"west", 40, 150, 512, false},   {"east", 344, 150, 0, false},
        {"north-west corner", 40, 40, 640, false},
        {"from beyond the north edge", 150, -60, 256, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy& e = Slot(kNormalLayerFirst);
        ResetEnemy(e);
        e.state = 2;
        e.bodyRadius = 16;
        e.circleRadius[0] = 16;
        e.x = c.x;
        e.y = c.y;
        e.heading = c.heading;
        e.speed = 3;
        for (int i = 0; i < 60; ++i) {
            MoveStep(*g, e, 1);
            e.heading = c.heading;  // keep pressing on
            if (!c.startsOff) {
                ASSERT_GE(e.x, 16 - 3);
                ASSERT_GE(e.y, 16 - 3);
                ASSERT_LE(e.x, 384 - 16 + 3);
                ASSERT_LE(e.y, 320 - 16 + 3);
            }
        }
        if (c.startsOff) {
            EXPECT_GT(e.y, 100);  // drove in
        } else {
            EXPECT_LT(std::min({e.x, e.y, 384 - e.x, 320 - e.y}), 16 + 4);  // reached the edge
        }
    }
    int normal = -1;
    EXPECT_EQ(TerrainHit(*g, 19, kTerrainTank, nullptr, normal, 150, -30, 150, 10), kNoContact);
}

}  // namespace
