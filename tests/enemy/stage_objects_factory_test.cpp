// The machine fortress, played through the stage frame on a small open map: gear walls
// that set off by their floor's rules and push and hurt the tank ahead of their line,
// wall blocks no shot can break that stand in the terrain, flame nozzles and their
// bursts, and the rising bunker's ricochet shells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "enemy/stage_objects_fixture.h"
#include "hostile/bullets.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kGearWall = 24;
constexpr int kWallBlock = 25;
constexpr int kLargeBlock = 26;
constexpr int kNozzle = 27;
constexpr int kEscort = 28;
constexpr int kBunker = 29;
constexpr int kRicochet = 16;
constexpr int kFlame = 17;
constexpr int kRaised = 1001;
constexpr int kWall = 1;
constexpr int kSoundGearStart = 49;
constexpr int kSoundFire = 52;

struct FactoryTest : StageObjectsTest {
    void SetUp() override { Open(21); }
    int Cell(int column, int row) const { return g->map.terrain[row * StageMap::kColumns + column]; }
    void SetCell(int column, int row, int value) { g->map.terrain.Set(row * StageMap::kColumns + column, value); }
    Enemy& Block(int code, int column, int row) {
        Enemy* e = CreateEnemy(*g, code, 0, column, row, false, false, false, column * 32 + 16,
                               row * 32 + 16);
        EXPECT_NE(e, nullptr);
        UpdateEnemy(*g, e->slot);
        return *e;
    }
    int32_t Damage() const { return g->player.status.stageDamage; }
    // Flames thrown this frame (the bullet pass has run them once).
    int FreshFlames() const {
        int n = 0;
        for (const EnemyBullet& b : g->enemyBullets.slots)
            n += b.state != 0 && b.type == kFlame && b.age == 1;
        return n;
    }
};

TEST_F(FactoryTest, GearWallsSetOffByTheirFloorsRules) {
    struct Case {
        int stage, heading;
        double wallX, wallY, tankY;
        bool starts;
        double startY;  // where a starting y-wall drops in; 0: it stays where it was
    };
    const Case cases[] = {
        {21, 0, 500, 1100, 960, false, 0},    // the first floor's walls never roll
        {22, 0, 500, 1100, 960, true, 0},     // the tank is 460 ahead: it rolls
        {22, 0, 700, 1100, 960, false, 0},    // only 260 ahead: it waits
        {22, 256, 400, 100, 1300, true, 576}, // the tank is down the shaft
        {22, 256, 400, 100, 1200, false, 0},
        {23, 256, 400, 100, 1300, false, 0},  // the third floor rolls only x-walls
        {23, 0, 500, 1100, 960, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " heading " << c.heading
                                        << " tank y " << c.tankY);
        g = std::make_unique<Game>(kit);
        Open(c.stage);
        MoveTank(960, c.tankY);
        Enemy& wall = Awake(kGearWall, c.wallX, c.wallY, c.heading);
        Frames(1);
        EXPECT_EQ(wall.initMark, c.starts ? 1 : 0);
        EXPECT_EQ(Heard(kSoundGearStart) > 0, c.starts);
        if (c.startY > 0) {
            EXPECT_NEAR(wall.y, c.startY, 2);
        } else {
            EXPECT_NEAR(wall.y, c.wallY, 2);
        }
        Frames(40);
        EXPECT_EQ(wall.x != c.wallX || wall.y != (c.startY > 0 ? c.startY : c.wallY), c.starts);
    }
}

TEST_F(FactoryTest, AGearWallPushesTheTankAheadOfItsLineAndHurtsIt) {
    Open(22);
    Enemy& wall = Awake(kGearWall, 500, 1100, 0);
    EXPECT_EQ(g->enemies.movingWallX, 0);
    Frames(1);
    EXPECT_DOUBLE_EQ(g->enemies.movingWallX, wall.x + 92);
    EXPECT_EQ(Damage(), 0);
    // The wall reaches the standing tank and drives it on ahead; the tank is hurt while
    // the line holds it.
    const int reached = RunUntil([&] { return g->enemies.movingWallX >= 960; }, 600);
    ASSERT_LT(reached, 600);
    Frames(200);
    const PlayerTank& t = g->player.tank;
    EXPECT_GT(t.x, 1100);
    EXPECT_GE(t.x, g->enemies.movingWallX - 8);  // kept ahead of the line, not run over
    EXPECT_EQ(t.pushDirection, 0);
    EXPECT_GT(Damage(), 0);
    EXPECT_EQ(Damage() % 30, 0);  // 60 a time, halved
}

// Every wall tests both lines: an x-wall far behind the tank still pushes it down the map
// and hurts it when the tank is caught behind the y-line another wall has drawn.
TEST_F(FactoryTest, AGearWallPushesATankCaughtBehindEitherLine) {
    Open(22);
    MoveTank(960, 700);
    Enemy& wall = Awake(kGearWall, 100, 1100, 0);  // its own line at x 192, far behind
    g->enemies.movingWallY = 750;                  // a y-wall's line below the tank
    UpdateEnemy(*g, wall.slot);
    EXPECT_EQ(g->player.tank.pushDirection, 256);
    EXPECT_GT(g->player.tank.pushSpeed, 0);
    EXPECT_GT(Damage(), 0);
}

// After the clear the second floor's walls come to a halt; the third floor's roll on.
TEST_F(FactoryTest, OnlyTheSecondFloorsWallsHaltAtTheClear) {
    struct Case {
        int stage;
        bool rollsOn;
    } cases[] = {{22, false}, {23, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        g = std::make_unique<Game>(kit);
        Open(c.stage);
        MoveTank(1500, 960);
        Enemy& wall = Awake(kGearWall, 500, 1100, 0);
        Frames(40);
        ASSERT_EQ(wall.initMark, 1);
        g->stage.cleared = 1;
        Frames(40);
        const double x = wall.x;
        Frames(10);
        EXPECT_EQ(wall.x > x, c.rollsOn);
    }
}

TEST_F(FactoryTest, AStillWallCrushesWhatStandsBehindItsLine) {
    Enemy& wall = Awake(kGearWall, 600, 1100, 0);
    Enemy& behind = Block(kWallBlock, 17, 30);  // x 560: behind the line at 692
    Enemy& ahead = Block(kWallBlock, 23, 30);   // x 752
    Frames(300);
    EXPECT_DOUBLE_EQ(wall.x, 600);
    EXPECT_EQ(behind.state, 0);
    EXPECT_EQ(Cell(17, 30), 0);
    EXPECT_EQ(ahead.state, 2);
    EXPECT_EQ(Cell(23, 30), kRaised);
}

TEST_F(FactoryTest, AnEscortTankKeepsItsDistanceAheadOfTheWallLine) {
    // The tank hugs the wall's line; escorts start too near and too far ahead of it.
    MoveTank(400, 960);
    Awake(kGearWall, 300, 1100, 0);
    Enemy& near = Awake(kEscort, 700, 700, 512);
    Enemy& far = Awake(kEscort, 1500, 1250, 512);
    Frames(1500);
    const double line = g->enemies.movingWallX;
    ASSERT_DOUBLE_EQ(line, 392);
    for (const Enemy* e : {&near, &far}) {
        EXPECT_EQ(e->state, 2);
        EXPECT_GE(e->x - line, 394 - 2);
        EXPECT_LE(e->x - line, 426 + 2);
        EXPECT_EQ(e->drawHeading, 512);  // it keeps facing the tank's way
    }
}

TEST_F(FactoryTest, WallBlocksCannotBeShotAndStandInTheTerrain) {
    Enemy& block = Block(kWallBlock, 20, 20);
    Enemy& large = Block(kLargeBlock, 40, 20);
    EXPECT_EQ(Cell(20, 20), kRaised);
    for (int c : {40, 41})
        for (int r : {20, 21}) EXPECT_EQ(Cell(c, r), kRaised);
    EXPECT_DOUBLE_EQ(large.x, 40 * 32 + 32);  // the centre of its four cells
    for (Enemy* e : {&block, &large}) {
        ShellAt(e->x, e->y, 5000);
        Frames(2);
        EXPECT_EQ(e->state, 2);
        EXPECT_EQ(e->hitPoints, -1);
    }
    // Only the take-off of the final stage breaks them, and their cells clear.
    g->stage.objectSplit = 9999;
    Frames(2);
    EXPECT_EQ(block.state, 0);
    EXPECT_EQ(large.state, 0);
    EXPECT_EQ(Cell(20, 20), 0);
    for (int c : {40, 41})
        for (int r : {20, 21}) EXPECT_EQ(Cell(c, r), 0);
}

TEST_F(FactoryTest, ALargeBlocksTileFollowsItsNeighbours) {
    // Neighbours: e right of the top row, f right of the bottom row, g below the right
    // column, h below the left column.
    struct Case {
        bool e, f, g, h;
        int tile;
    };
    const Case cases[] = {
        {true, true, true, true, 1004},   {false, true, true, false, 1005},
        {false, true, false, true, 1006}, {true, false, true, false, 1007},
        {true, false, false, true, 1008}, {false, true, false, false, 1010},
        {true, false, false, false, 1012}, {false, false, true, false, 1009},
        {false, false, false, true, 1011}, {false, false, false, false, 1013},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.e << c.f << c.g << c.h);
        g = std::make_unique<Game>(kit);
        Open(21);
        SetCell(42, 20, c.e ? kWall : 0);
        SetCell(42, 21, c.f ? kWall : 0);
        SetCell(41, 22, c.g ? kWall : 0);
        SetCell(40, 22, c.h ? kWall : 0);
        Enemy& large = Block(kLargeBlock, 40, 20);
        Frames(1);
        EXPECT_EQ(large.shadowOffset, c.tile);
    }
}

TEST_F(FactoryTest, AFlameNozzleWarnsThenBurnsForItsDifficultysSpan) {
    struct Case {
        int difficulty, burst;
    };
    for (const Case c : {Case{1, 78}, Case{3, 108}}) {
        SCOPED_TRACE(c.difficulty);
        g = std::make_unique<Game>(kit);
        Open(21);
        g->progress.difficulty = c.difficulty;
        // Marker heading 320: its quarter is the second (burst at age 50 of every 200);
        // it faces down, toward a tank well to the side.
        Enemy& nozzle = Awake(kNozzle, 700, 800, 320);
        EXPECT_EQ(nozzle.drawHeading, 256);
        EXPECT_DOUBLE_EQ(nozzle.y, 784);  // set back into its wall
        RunUntil([&] { return nozzle.initMark > 0; }, 400);
        EXPECT_EQ(nozzle.age % 200, 51);
        int frames = 1, soundAt = -1, firstFlame = -1, flames = 0;
        while (nozzle.initMark > 0 && frames < 300) {
            Frames(1);
            ++frames;
            if (soundAt < 0 && Heard(kSoundFire) > 0) soundAt = frames;
            if (FreshFlames() > 0) {
                if (firstFlame < 0) firstFlame = frames;
                ++flames;
            }
        }
        EXPECT_EQ(frames - 1, c.burst);
        EXPECT_EQ(soundAt, 48);
        EXPECT_EQ(firstFlame, 48);
        EXPECT_EQ(flames, (c.burst - 48) / 3 + 1);
    }
}

TEST_F(FactoryTest, AFlameHurtsTheTankOnceAndBurnsOutWhereItStruck) {
    // A nozzle out of the tank's sight but near the view still fires.
    Enemy& nozzle = Awake(kNozzle, 960, 880, 256);
    RunUntil([&] { return Count(kFlame) > 0; }, 400);
    const int before = Damage();
    RunUntil([&] { return Damage() > before; }, 60);
    EXPECT_EQ(Damage() - before, 24);  // 48, halved
    const EnemyBullet* struck = nullptr;
    for (const EnemyBullet& b : g->enemyBullets.slots)
        if (b.state == 3 && b.type == kFlame) struck = &b;
    ASSERT_NE(struck, nullptr);
    const double x = struck->x, y = struck->y;
    const int cell = struck->cell;
    Frames(2);
    EXPECT_EQ(struck->x, x);
    EXPECT_EQ(struck->y, y);
    EXPECT_EQ(struck->harmful, 0);
    EXPECT_EQ(struck->cell, cell + 1);
    (void)nozzle;
}

TEST_F(FactoryTest, ANozzleBurnsNearTheViewButNotFarFromIt) {
    struct Case {
        double offView;
        bool burns;
    };
    for (const Case c : {Case{100, true}, Case{400, false}}) {
        SCOPED_TRACE(c.offView);
        g = std::make_unique<Game>(kit);
        Open(21);
        // The first x to the right outside the view, then that much further.
        double x = 960;
        while (!IsOffView(*g, x, 960, 0) && x < 1900) x += 4;
        x += c.offView;
        Enemy& nozzle = Awake(kNozzle, x + 16, 960, 0);
        Frames(200);
        EXPECT_EQ(Count(kFlame) > 0 || nozzle.initMark > 0, c.burns);
    }
}

TEST_F(FactoryTest, ARisingBunkerHoldsItsFireWhileEightRicochetShellsFly) {
    Enemy& bunker = Awake(kBunker, 960, 760, 0);
    RunUntil([&] { return bunker.initMark == 3; }, 200);
    ASSERT_EQ(bunker.initMark, 3);
    EXPECT_EQ(bunker.hitLevel, 2);
    // Eight shells hanging still near the tank fill the factory's share.
    std::vector<int> slots;
    for (int i = 0; i < 8; ++i)
        slots.push_back(SpawnEnemyBullet(*g, true, kRicochet, true, 700 + 20 * i, 1200, 0, 0, -1));
    Frames(400);
    EXPECT_EQ(Count(kRicochet), 8);
    g->enemyBullets.slots[slots[0]].state = 0;
    const int fired = RunUntil([&] { return Count(kRicochet) == 8; }, 300);
    EXPECT_LT(fired, 300);
}

TEST_F(FactoryTest, ARicochetShellBouncesOffWallsAndDiesOnItsEighthBounce) {
    // A shaft between two walls 96 pixels apart.
    for (int r = 15; r < 30; ++r) {
        SetCell(28, r, kWall);
        SetCell(32, r, kWall);
    }
    const int slot = SpawnEnemyBullet(*g, true, kRicochet, true, 960, 720, 4, 0, -1);
    ASSERT_GE(slot, 0);
    const EnemyBullet& b = g->enemyBullets.slots[slot];
    int frames = 0, bounces = 0, last = -100, closest = 1000;
    while (b.state == 2 || b.state == 1) {
        Frames(1);
        ++frames;
        if (b.secondCounter > bounces) {
            closest = std::min(closest, frames - last);
            last = frames;
            bounces = b.secondCounter;
        }
        ASSERT_LT(frames, 600);
        ASSERT_GT(b.x, 928);
        ASSERT_LT(b.x, 1024);
    }
    EXPECT_EQ(bounces, 8);
    EXPECT_EQ(b.state, 3);
    EXPECT_GE(closest, 2);
}

}  // namespace
