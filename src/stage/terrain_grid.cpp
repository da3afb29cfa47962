/*
 * Writes the terrain cells and keeps two levels of bits derived from them: a mask bit for each
 * cell and kind of blocking, and near bits telling whether a look from a cell would meet a marked
 * one. Set hands each changed mask bit to UpdateNear, which rereads the mask when a cell is
 * cleared, so the mask word has to be written first.
 */
#include "stage/terrain_grid.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "stage/terrain.h"

void TerrainGrid::Set(int i, int32_t value) {
    cells_[i] = value;
    ++revision_;
    const int row = i / kColumns, column = i % kColumns;
    // In the order of the Mask enum, since m indexes both.
    const bool marks[kMasks] = {BlocksInMode(kTerrainWallsOnly, value),
                                BlocksInMode(kTerrainPlacedBlocks, value),
                                BlocksInMode(kTerrainVehicle, value),
                                BlocksInMode(kTerrainMapOnly, value), TerrainClass(value) == 9};
    const uint64_t bit = uint64_t(1) << (column % 64);
    for (int m = 0; m < kMasks; ++m) {
        uint64_t& word = masks_[m][row][column / 64];
        if (((word & bit) != 0) == marks[m]) continue;
        word = marks[m] ? word | bit : word & ~bit;
        for (int span = kFirstNearSpan; span < kFirstNearSpan + kNearSpans; ++span)
            UpdateNear(Mask(m), span, column, row, marks[m]);
    }
}

void TerrainGrid::UpdateNear(Mask mask, int span, int column, int row, bool marked) {
    // The cells whose look takes in this one: the reverse of the look, span columns either
    // side, span - 1 rows above and span below.
    Row* near = near_[span - kFirstNearSpan][mask];
    // With span 2 a look from row r covers r - 2 to r + 1, so a cell in row 10 is seen from rows 9
    // to 12.
    const int r0 = std::max(row - (span - 1), 0), r1 = std::min(row + span, kRows - 1);
    const int c0 = std::max(column - span, 0), c1 = std::min(column + span, kColumns - 1);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            uint64_t& word = near[r][c / 64];
            const uint64_t bit = uint64_t(1) << (c % 64);
            if (marked) {
                word |= bit;
                continue;
            }
            // A cleared cell: the cells around may still see another marked one.
            bool seen = false;
            const int lookFirst = std::max(c - span, 0), lookLast = std::min(c + span, kColumns - 1);
            for (int k = std::max(r - span, 0); k <= std::min(r + span - 1, kRows - 1) && !seen; ++k)
                seen = Bits(masks_[mask][k], lookFirst, lookLast) != 0;
            word = seen ? word | bit : word & ~bit;
        }
    }
}

void TerrainGrid::Clear() {
    // Counted up, not reset, so a result kept under an earlier revision cannot match the emptied
    // grid.
    ++revision_;
    std::fill(std::begin(cells_), std::end(cells_), 0);
    std::memset(masks_, 0, sizeof masks_);
    std::memset(near_, 0, sizeof near_);
}

// Compares the values alone: the bits follow from them, and the revision depends on how many
// writes led there.
bool TerrainGrid::operator==(const TerrainGrid& o) const {
    return std::equal(std::begin(cells_), std::end(cells_), std::begin(o.cells_));
}
