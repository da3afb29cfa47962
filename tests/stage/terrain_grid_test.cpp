/*
 * Checks that the bit masks a TerrainGrid keeps beside its cell values stay in step with those
 * values. Random writes go in through Set, then each mask is read back through MaskBits and
 * MarkedNear and compared with two slow helpers that look at the cells one by one. A last part
 * with a few fixed cells pins down the bit order across a word seam and the effect of Clear.
 */
#include "stage/terrain_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "stage/terrain.h"

namespace {

// What the masks must say, read from the cells themselves.
bool Marked(const TerrainGrid& t, TerrainGrid::Mask mask, int column, int row) {
    // Windows near an edge reach outside the grid. Without this check column -1 would read the
    // last cell of the row above.
    if (column < 0 || column >= TerrainGrid::kColumns || row < 0 || row >= TerrainGrid::kRows) return false;
    const int v = t[row * TerrainGrid::kColumns + column];
    switch (mask) {
        case TerrainGrid::kWallMask: return BlocksInMode(kTerrainWallsOnly, v);
        case TerrainGrid::kPlacedBlockMask: return BlocksInMode(kTerrainPlacedBlocks, v);
        case TerrainGrid::kSolidMask: return BlocksInMode(kTerrainVehicle, v);
        case TerrainGrid::kMapSolidMask: return BlocksInMode(kTerrainMapOnly, v);
        default: return TerrainClass(v) == 9;
    }
}

// The window is lopsided: span columns to both sides and span rows above, but only span - 1 below.
// With span 2, row 5 covers rows 3 to 6.
bool MarkedNearByCells(const TerrainGrid& t, TerrainGrid::Mask mask, int span, int column, int row) {
    for (int r = row - span; r <= row + span - 1; ++r)
        for (int c = column - span; c <= column + span; ++c)
            if (Marked(t, mask, c, r)) return true;
    return false;
}

// Cells are raised and cleared at random around the grid's edges and the 64-column seams
// of its words; after every batch the masks and the near bits agree with the cells.
TEST(TerrainGrid, MasksFollowEveryCellWritten) {
    auto t = std::make_unique<TerrainGrid>();
    // A fixed seed gives the same writes on every run, so a failure can be repeated.
    std::mt19937 random(3);
    const int values[] = {0, 0, 0, 1, 3, 19, 5, 1005, 9005, 9001, 9, 1009, 40};
    const int columns[] = {0, 1, 2, 3, 60, 61, 62, 63, 64, 65, 66, 67, 126, 127, 128, 129,
                           255, 256, 320, 383, 384, 396, 397, 398, 399};
    const int rows[] = {0, 1, 2, 3, 4, 47, 48, 49, 50, 93, 94, 95, 96, 97};
    for (int batch = 0; batch < 40; ++batch) {
        for (int k = 0; k < 60; ++k) {
            const int c = columns[random() % std::size(columns)], r = rows[random() % std::size(rows)];
            // The grid is not cleared between batches, so many writes replace an older value and
            // must also drop its bits: going from 1 to 5 clears the wall bit but keeps the solid
            // one.
            t->Set(r * TerrainGrid::kColumns + c, values[random() % std::size(values)]);
        }
        for (int m = 0; m < TerrainGrid::kMasks; ++m) {
            const auto mask = TerrainGrid::Mask(m);
            for (int r = 0; r < TerrainGrid::kRows; ++r) {
                for (int c = 0; c < TerrainGrid::kColumns; ++c) {
                    ASSERT_EQ(t->MaskBits(mask, r, c, c) != 0, Marked(*t, mask, c, r))
                        << "mask " << m << " cell " << c << "," << r << " batch " << batch;
                    // TerrainHit's window has span radius / 32 + 2, so these two serve radii up to
                    // 63.
                    for (int span : {2, 3})
                        ASSERT_EQ(t->MarkedNear(mask, span, c, r), MarkedNearByCells(*t, mask, span, c, r))
                            << "mask " << m << " span " << span << " near " << c << "," << r << " batch " << batch;
                }
            }
        }
    }
    // A run of columns across a seam reads back as one word.
    t->Clear();
    for (int c : {62, 64, 70}) t->Set(5 * TerrainGrid::kColumns + c, 1);
    // Bit 0 stands for the first column asked for, here 60, so columns 62, 64 and 70 are bits 2, 4
    // and 10. The 64 columns fill one result word but come from two stored ones.
    EXPECT_EQ(t->MaskBits(TerrainGrid::kWallMask, 5, 60, 123), (1u << 2) | (1u << 4) | (1u << 10));
    // Column 63 is empty between two marked neighbours, so no bit may leak in from either side of
    // the seam.
    EXPECT_EQ(t->MaskBits(TerrainGrid::kWallMask, 5, 63, 63), 0u);
    EXPECT_FALSE(t->MarkedNear(TerrainGrid::kWallMask, 2, 0, 0));
}

}  // namespace
