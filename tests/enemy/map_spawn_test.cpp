// The map loader hands its markers to the enemy table: records in scan order, the enemy
// total from the layer counts, and a fresh table for every map.
#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "stage/fmf_builder.h"
#include "game/map_enemies.h"
#include "stage/map_loader.h"

namespace {

using MapSpawnTest = EnemyFixture;

// A layer cell holding chip n: the chip's row in the high byte, its column in the low.
int Chip(int n) { return (n / 16) << 8 | n % 16; }

bool Load(Game& g, const FmfBuilder& b) {
    const std::vector<uint8_t> bytes = b.Bytes();
    if (!LoadStageMapFromMemory(g, bytes.data(), bytes.size())) return false;
    CreateMapEnemies(g);
    return true;
}

TEST_F(MapSpawnTest, MarkersBecomeRecordsInScanOrder) {
    FmfBuilder b(10, 10, 6, 16);
    b.Set(kSpawnLayer, 3, 1, Chip(201));      // code 200: light tank variant 8
    b.Set(kSpawnLayer, 1, 2, Chip(71));       // code 70: lower layer
    b.Set(kSpawnLayer, 2, 2, Chip(1));  // code 0: soldier
    b.Set(kSpawnLayer, 4, 2, Chip(131));      // code 130: upper layer
    b.Set(kTerrainLayer, 2, 2, Chip(167));    // the soldier is a target
    b.Set(kDirectionLayer, 2, 2, 4);    // facing 256
    ASSERT_TRUE(Load(*g, b));

    const Enemy& tank = Slot(128);
    EXPECT_EQ(tank.type, 1);
    EXPECT_EQ(tank.frame, 8);
    EXPECT_EQ(tank.mapColumn, 3);
    EXPECT_EQ(tank.mapRow, 1);
    EXPECT_EQ(tank.x, 3 * 32 + 16);
    const Enemy& soldier = Slot(129);
    EXPECT_EQ(soldier.type, 0);
    EXPECT_EQ(soldier.target, 1);
    EXPECT_EQ(soldier.wakeNearView, 1);
    EXPECT_EQ(soldier.heading, 256);
    EXPECT_EQ(Slot(0).type, 6);
    EXPECT_EQ(Slot(256).type, 2);
    EXPECT_EQ(g->map.enemyTotal, 3);  // the upper layer is not counted
    EXPECT_EQ(g->map.targetCounter, 1);

    // Loading again starts from an empty table.
    ASSERT_TRUE(Load(*g, b));
    EXPECT_EQ(g->enemies.normalCount, 2);
    EXPECT_EQ(Slot(130).state, 0);
    EXPECT_EQ(g->map.enemyTotal, 3);
}

}  // namespace
