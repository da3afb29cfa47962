#include "stage/terrain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "game/game.h"
#include "core/null_kit.h"
#include "stage/geometry.h"
#include "stage/hit_tests.h"

namespace {

class TerrainTest : public ::testing::Test {
protected:
    NullKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->map.width = 20;
        g->map.height = 20;
    }
    void Put(int column, int row, int value) { g->map.terrain.Set(row * StageMap::kColumns + column, value); }
    int Hit(int radius, int mode, double x, double y, double px, double py, uint8_t* rough = nullptr) {
        int normal = -7;
        return TerrainHit(*g, radius, mode, rough, normal, x, y, px, py);
    }
};

TEST(TerrainClasses, ValuesGiveClassAndShape) {
    struct Case {
        int value, cls, shape;
    } cases[] = {
        {1, 1, 1},     {2, 1, 2},     {3, 1, 3},     {18, 1, 4},    {19, 1, 5},  {5, 5, 1},
        {6, 5, 2},     {7, 5, 3},     {22, 5, 4},    {23, 5, 5},    {9, 9, 1},   {10, 9, 2},
        {11, 9, 3},    {26, 9, 4},    {27, 9, 5},    {0, 0, 0},     {4, 0, 0},   {12, 0, 0},
        {-1, 0, 0},    {1001, 1, 1},  {1005, 5, 1},  {9005, 5, 1},  {9001, 1, 1}, {10005, 5, 1},
        {2005, 0, 0},  {1000, 0, 0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(TerrainClass(k.value), k.cls) << k.value;
        EXPECT_EQ(TerrainShape(k.value), k.shape) << k.value;
    }
}

TEST_F(TerrainTest, SolidCellsAreWallsAndLowObstaclesInsideTheGrid) {
    Put(1, 1, 1);
    Put(2, 1, 5);
    Put(3, 1, 9);
    Put(399, 97, 1);
    EXPECT_TRUE(IsSolidCell(g->map, 1, 1));
    EXPECT_TRUE(IsSolidCell(g->map, 2, 1));
    EXPECT_FALSE(IsSolidCell(g->map, 3, 1));
    EXPECT_TRUE(IsSolidCell(g->map, 399, 97));
    EXPECT_FALSE(IsSolidCell(g->map, 400, 0));
    EXPECT_FALSE(IsSolidCell(g->map, -1, 1));
    EXPECT_FALSE(IsSolidCell(g->map, 0, 98));
}

TEST_F(TerrainTest, WhatBlocksDependsOnTheMode) {
    // A circle of radius 4 moving into the middle of cell (5, 5) from the left.
    struct Case {
        int value, mode;
        bool blocks;
    } cases[] = {
        {1, 1, true},     {1, 2, true},     {1, 3, true},     {1, 4, true},    {1, 99, true},
        {5, 1, true},     {5, 2, false},    {5, 3, false},    {5, 4, true},    {5, 99, true},
        {1005, 1, true},  {1005, 2, false}, {1005, 3, true},  {1005, 4, true}, {1005, 99, false},
        {9005, 1, true},  {9005, 3, true},  {9005, 99, false}, {1001, 99, false}, {1001, 2, true},
        {9, 1, false},    {9, 4, false},    {0, 4, false},    {1, 7, false},
    };
    for (const Case& k : cases) {
        Put(5, 5, k.value);
        int result = Hit(4, k.mode, 5 * 32 + 2, 5 * 32 + 16, 5 * 32 - 10, 5 * 32 + 16);
        EXPECT_EQ(result != kNoContact, k.blocks) << k.value << " mode " << k.mode;
    }
}

TEST_F(TerrainTest, SquareFacesGiveNormalAndSlide) {
    Put(5, 5, 1);
    struct Case {
        double px, py, x, y;
        int slide, normal;
    } cases[] = {
        {176, 100, 176, 155, 0, 768},    // down onto the top
        {176, 250, 176, 197, 0, 256},    // up onto the bottom
        {100, 176, 155, 176, 256, 512},  // into the left face
        {250, 176, 197, 176, 256, 0},    // into the right face
    };
    for (const Case& k : cases) {
        int normal = -7;
        EXPECT_EQ(CellContact(*g, 8, 5, 5, normal, false, k.x, k.y, k.px, k.py), k.slide);
        EXPECT_EQ(normal, k.normal);
    }
    // Far away: no contact and the normal is left alone.
    int normal = -7;
    EXPECT_EQ(CellContact(*g, 8, 5, 5, normal, false, 100, 100, 90, 100), kNoContact);
    EXPECT_EQ(normal, -7);
    // An open cell never touches.
    EXPECT_EQ(CellContact(*g, 8, 6, 6, normal, false, 208, 208, 200, 200), kNoContact);
}

TEST_F(TerrainTest, ABlockWithoutFreeFacesOnlyReportsInside) {
    for (int c = 4; c <= 6; ++c)
        for (int r = 4; r <= 6; ++r) Put(c, r, 1);
    int normal = -7;
    EXPECT_EQ(CellContact(*g, 8, 5, 5, normal, false, 170, 170, 176, 100), kInsideBlock);
    EXPECT_EQ(CellContact(*g, 8, 5, 5, normal, false, 176, 150, 176, 100), kNoContact);
}

TEST_F(TerrainTest, SlidingAlongTwoBlocksNeverCatchesOnTheSeam) {
    // Two walls side by side; a circle pressing 5 pixels into their tops slides right.
    Put(5, 5, 1);
    Put(6, 5, 1);
    const int radius = 10;
    double y = 5 * 32 - radius + 5;
    // From above the first block's left part to above the second's right part: only the
    // outer corners of the pair may turn the circle.
    for (double x = 160; x < 225; x += 1) {
        int result = Hit(radius, kTerrainTank, x + 1, y, x, y);
        EXPECT_TRUE(result == kNoContact || result == 0) << "at x " << x << ": " << result;
    }
    // A lone block's corner does turn the same circle aside: the check above can fail.
    Put(5, 5, 0);
    bool caught = false;
    for (double x = 160; x < 225; x += 1) caught |= Hit(radius, kTerrainTank, x + 1, y, x, y) == 256;
    EXPECT_TRUE(caught);
}

TEST_F(TerrainTest, HalfCellsBlockOnlyTheirHalf) {
    // Shape 2: the lower-right half of cell (5, 5), diagonal facing up-left.
    Put(5, 5, 2);
    int normal = -7;
    // Moving down-right into the diagonal (pushed out to x + y = 343.5); short of it.
    EXPECT_EQ(CellContact(*g, 6, 5, 5, normal, false, 170, 170, 150, 150), kNoContact);
    EXPECT_EQ(CellContact(*g, 6, 5, 5, normal, false, 174, 174, 150, 150), 896);
    EXPECT_EQ(normal, 640);
    // Standing in the block's half (touch-only) and in the open half.
    normal = -7;
    EXPECT_EQ(CellContact(*g, 6, 5, 5, normal, true, 188, 188, 188, 188), 896);
    EXPECT_EQ(CellContact(*g, 6, 5, 5, normal, true, 165, 165, 165, 165), kNoContact);

    struct Case {
        int value;
        double inX, inY, outX, outY;
        int slide, normal;
    } cases[] = {
        {3, 165, 188, 188, 165, 128, 896},  // lower-left half
        {18, 188, 165, 165, 188, 128, 384}, // upper-right half
        {19, 165, 165, 188, 188, 896, 128}, // upper-left half
        {7, 165, 188, 188, 165, 128, 896},  // the same shapes as low obstacles
        {27, 165, 165, 188, 188, 896, 128}, // and as rough ground
    };
    for (const Case& k : cases) {
        Put(5, 5, k.value);
        normal = -7;
        EXPECT_EQ(CellContact(*g, 6, 5, 5, normal, true, k.inX, k.inY, k.inX, k.inY), k.slide) << k.value;
        EXPECT_EQ(normal, k.normal) << k.value;
        EXPECT_EQ(CellContact(*g, 6, 5, 5, normal, true, k.outX, k.outY, k.outX, k.outY), kNoContact) << k.value;
    }
}

TEST_F(TerrainTest, RoughGroundSetsTheFlagInTheModesThatFeelIt) {
    Put(5, 5, 9);
    const double x = 176, y = 176;
    for (int mode : {1, 4, 99, 0}) {
        uint8_t rough = 0;
        EXPECT_EQ(Hit(10, mode, x, y, x, y, &rough), kNoContact);
        EXPECT_EQ(rough, 1) << mode;
    }
    for (int mode : {2, 3}) {
        uint8_t rough = 0;
        Hit(10, mode, x, y, x, y, &rough);
        EXPECT_EQ(rough, 0) << mode;
    }
    // A wall scanned first: mode 1 stops there, the tank scans on and feels the rough cell.
    Put(4, 5, 1);
    uint8_t rough = 0;
    EXPECT_NE(Hit(10, kTerrainVehicle, 165, 176, 176, 176, &rough), kNoContact);
    EXPECT_EQ(rough, 0);
    EXPECT_NE(Hit(10, kTerrainTank, 165, 176, 176, 176, &rough), kNoContact);
    EXPECT_EQ(rough, 1);
}

TEST_F(TerrainTest, CellsOutsideTheMapAreSkipped) {
    g->map.width = 5;
    Put(5, 5, 1);  // beyond the map's width
    EXPECT_EQ(Hit(10, kTerrainVehicle, 160, 176, 150, 176), kNoContact);
    // Far outside the map in any direction.
    EXPECT_EQ(Hit(10, kTerrainVehicle, -1e9, 1e12, 0, 0), kNoContact);
}

TEST_F(TerrainTest, TheScanReachesTwoCellsAroundButOneRowLessBelow) {
    // A circle of radius 10 ends in cell (5, 5) after a long move straight through a wall
    // two cells away. Columns 3..7 and rows 3..6 are scanned: the row two below is not.
    struct Case {
        int column, row;
        double prevX, prevY;
        bool scanned;
    } cases[] = {
        {5, 3, 176, 52, true},  {5, 7, 176, 300, false}, {5, 6, 176, 300, true},
        {3, 5, 52, 176, true},  {7, 5, 300, 176, true},  {8, 5, 330, 176, false},
    };
    for (const Case& k : cases) {
        Put(k.column, k.row, 1);
        int result = Hit(10, kTerrainVehicle, 176, 176, k.prevX, k.prevY);
        EXPECT_EQ(result != kNoContact, k.scanned) << k.column << "," << k.row;
        Put(k.column, k.row, 0);
    }
}

TEST_F(TerrainTest, SightIsBlockedByWhatTheModeSees) {
    // Looking right along row 5 from column 1 to column 10; something on column 5.
    const double x = 48, y = 176, tx = 336;
    Put(5, 5, 1);
    EXPECT_TRUE(TerrainBlocksSight(*g, x, y, 0, tx, y, 1, false, 0));
    EXPECT_TRUE(TerrainBlocksSight(*g, x, y, 0, tx, y, 1, false, 1));
    // The target stands before the wall, or the halfway look stops short of it.
    EXPECT_FALSE(TerrainBlocksSight(*g, x, y, 0, 120, y, 1, false, 0));
    EXPECT_FALSE(TerrainBlocksSight(*g, x, y, 0, 200, y, 1, true, 0));
    EXPECT_TRUE(TerrainBlocksSight(*g, x, y, 0, 200, y, 1, false, 0));
    // Looking away from the wall.
    EXPECT_FALSE(TerrainBlocksSight(*g, x, y, 512, tx, y, 1, false, 0));
    // Low obstacles of the map hide nothing; those placed in play hide from mode 0 only.
    Put(5, 5, 5);
    EXPECT_FALSE(TerrainBlocksSight(*g, x, y, 0, tx, y, 1, false, 0));
    Put(5, 5, 1005);
    EXPECT_TRUE(TerrainBlocksSight(*g, x, y, 0, tx, y, 1, false, 0));
    EXPECT_FALSE(TerrainBlocksSight(*g, x, y, 0, tx, y, 1, false, 1));
}

// The sight line passes over open ground without the full contact test; on a cluttered
// map it must still answer exactly as a contact test at every 32-pixel step would.
TEST_F(TerrainTest, SightAnswersAsAContactTestAtEveryStep) {
    const auto stepwise = [&](double x, double y, double angle, double tx, double ty, int radius,
                              bool halfway, int mode) {
        const double d = std::sqrt((tx - x) * (tx - x) + (ty - y) * (ty - y));
        const double limit = (halfway ? d / 2 : d) + 1;
        const int hitMode = mode == 1 ? kTerrainWallsOnly : kTerrainPlacedBlocks;
        double px = x, py = y;
        for (double stepped = 0; stepped <= limit; stepped += 32) {
            const double nx = OffsetX(*g, px, 32, 0, angle), ny = OffsetY(*g, py, 32, 0, angle);
            int normal = 0;
            if (TerrainHit(*g, radius, hitMode, nullptr, normal, nx, ny, px, py) != kNoContact)
                return true;
            px = nx;
            py = ny;
        }
        return false;
    };
    std::mt19937 random(7);
    const int values[] = {1, 2, 3, 18, 19, 5, 6, 7, 22, 23, 9, 10, 1001, 1005, 9005, 40};
    // Wide enough that windows straddle the 64-column words of the grid's masks.
    g->map.width = 140;
    g->map.height = 30;
    const auto scatter = [&](int oneIn) {
        for (int c = 0; c < 140; ++c)
            for (int r = 0; r < 30; ++r)
                if (random() % oneIn == 0) Put(c, r, random() % 3 == 0 ? values[random() % std::size(values)] : 0);
    };
    scatter(9);
    int blocked = 0, clear = 0;
    for (int i = 0; i < 4000; ++i) {
        // Cells rewritten during play (blocks raised, walls cleared) are seen as well.
        if (i % 1000 == 999) scatter(3);
        // From inside and around the map, towards anywhere, sometimes far outside it.
        const double x = double(random() % 4700) - 100, y = double(random() % 1100) - 80;
        const double tx = double(random() % 5000) - 300, ty = double(random() % 1500) - 300;
        const double angle = i % 3 == 0 ? AngleTo(x, y, tx, ty) : double(random() % 1024) + 0.5;
        // Now and then a radius whose window is wider than one mask word.
        const int radius = i % 97 == 0 ? 2100 : i % 4 == 0 ? int(random() % 60) : 1;
        const bool halfway = i % 2 == 1;
        const int mode = i % 5 == 0 ? 1 : 0;
        const bool expected = stepwise(x, y, angle, tx, ty, radius, halfway, mode);
        ASSERT_EQ(TerrainBlocksSight(*g, x, y, angle, tx, ty, radius, halfway, mode), expected)
            << "line " << i << " from " << x << "," << y << " angle " << angle << " radius " << radius;
        (expected ? blocked : clear) += 1;
    }
    // Both answers come up often enough for the comparison to mean something.
    EXPECT_GT(blocked, 500);
    EXPECT_GT(clear, 500);
}

// The terrain test passes over open ground by the grid's near bits; on a cluttered map it
// must answer as the plain scan of its window does: the same result, normal and rough flag.
TEST_F(TerrainTest, TerrainHitAnswersAsThePlainScan) {
    const auto plain = [&](int radius, int mode, uint8_t* rough, int& normal, double x, double y,
                           double px, double py) {
        const int span = radius / 32 + 2, r = std::max(radius, 1);
        const int roughReach = !rough ? 0 : mode == 1 || mode == 99 ? 2 : mode == 2 || mode == 3 ? 0 : 3;
        const int cx = int(x / 32), cy = int(y / 32);
        int result = kNoContact;
        for (int c = std::max(cx - span, 0); c <= std::min(cx + span, g->map.width - 1); ++c) {
            for (int row = std::max(cy - span, 0); row <= std::min(cy + span - 1, g->map.height - 1); ++row) {
                const int v = g->map.terrain[row * StageMap::kColumns + c];
                if (v == 0) continue;
                if (result == kNoContact && BlocksInMode(mode, v)) {
                    result = CellContact(*g, r, c, row, normal, false, x, y, px, py);
                    if (result != kNoContact && mode != kTerrainTank) return result;
                }
                int unused = 0;
                if (TerrainClass(v) == 9 && roughReach > 0 &&
                    CellContact(*g, roughReach * r, c, row, unused, true, x, y, px, py) != kNoContact)
                    *rough = 1;
            }
        }
        return result;
    };
    std::mt19937 random(13);
    const int values[] = {1, 2, 3, 18, 19, 5, 6, 7, 22, 23, 9, 10, 11, 26, 27, 1001, 1005, 1009, 9005};
    const int modes[] = {kTerrainVehicle, kTerrainWallsOnly, kTerrainPlacedBlocks, kTerrainTank, kTerrainMapOnly};
    g->map.width = 140;
    g->map.height = 30;
    for (int c = 0; c < 140; ++c)
        for (int r = 0; r < 30; ++r)
            if (random() % 12 == 0) Put(c, r, values[random() % std::size(values)]);
    int contacts = 0;
    for (int i = 0; i < 60000; ++i) {
        if (i % 20000 == 19999)  // cells raised and cleared in play
            for (int k = 0; k < 300; ++k) Put(random() % 140, random() % 30, random() % 2 ? values[random() % std::size(values)] : 0);
        const double x = double(random() % 4600) + 0.25, y = double(random() % 1000) + 0.5;
        const double px = x + double(random() % 9) - 4, py = y + double(random() % 9) - 4;
        const int radius = i % 7 == 0 ? int(random() % 120) : int(random() % 40);
        const int mode = modes[i % std::size(modes)];
        const bool withRough = i % 2 == 0;
        uint8_t roughA = 0, roughB = 0;
        int normalA = -7, normalB = -7;
        const int a = TerrainHit(*g, radius, mode, withRough ? &roughA : nullptr, normalA, x, y, px, py);
        const int b = plain(radius, mode, withRough ? &roughB : nullptr, normalB, x, y, px, py);
        ASSERT_EQ(a, b) << "test " << i << " at " << x << "," << y << " radius " << radius << " mode " << mode;
        ASSERT_EQ(normalA, normalB) << "test " << i;
        ASSERT_EQ(roughA, roughB) << "test " << i;
        contacts += a != kNoContact;
    }
    EXPECT_GT(contacts, 3000);  // enough contacts for the comparison to mean something
}

TEST(Segments, IntersectAndNearPoint) {
    EXPECT_TRUE(SegmentsIntersect(0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_TRUE(SegmentsIntersect(0, 0, 10, 0, 10, 0, 20, 5));   // touching ends count
    EXPECT_FALSE(SegmentsIntersect(0, 0, 10, 0, 11, 0, 20, 0));  // boxes apart
    EXPECT_FALSE(SegmentsIntersect(0, 0, 10, 10, 0, 1, 5, 20));
    EXPECT_TRUE(SegmentNearPoint(0, 0, 10, 0, 5, 3, 3));
    EXPECT_FALSE(SegmentNearPoint(0, 0, 10, 0, 5, 3.5, 3));
    EXPECT_TRUE(SegmentNearPoint(0, 0, 10, 0, 13, 0, 3));   // clamped to the end
    EXPECT_FALSE(SegmentNearPoint(0, 0, 10, 0, 13.5, 0, 3));
    EXPECT_TRUE(SegmentNearPoint(4, 4, 4, 4, 6, 4, 2));     // a point-like segment
}

TEST(CircleLists, FirstCircleHitGivesItsCentre) {
    TrigTables t;
    BuildTrigTables(t);
    const int16_t radius[] = {10, 5, -1, 50};
    const int16_t forward[] = {0, 20, 0, 0};
    const int16_t side[] = {0, 0, 0, 0};
    double hx = 0, hy = 0;
    // The object at (100, 100) facing down: its second circle is at (100, 120).
    EXPECT_TRUE(CircleHitsCircleList(t, 2, 100, 126, radius, forward, side, 4, 100, 100, 256, &hx, &hy));
    EXPECT_DOUBLE_EQ(hx, 100);
    EXPECT_DOUBLE_EQ(hy, 120);
    // Touching is not a hit, and the list ends at the negative radius.
    EXPECT_FALSE(CircleHitsCircleList(t, 2, 100, 127, radius, forward, side, 4, 100, 100, 256));
    EXPECT_FALSE(CircleHitsCircleList(t, 2, 140, 100, radius, forward, side, 4, 100, 100, 256));
}

}  // namespace
