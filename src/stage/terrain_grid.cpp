#include "stage/terrain_grid.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "stage/terrain.h"

namespace {

// The cells around a marked cell whose near bit it sets: the reverse of the look of
// MarkedNear (two columns either side, one row above and two below).
constexpr int kLeft = 2, kRight = 2, kAbove = 1, kBelow = 2;
// The look itself, from the cell looked from.
constexpr int kLookAbove = 2, kLookBelow = 1;

}  // namespace

void TerrainGrid::Set(int i, int32_t value) {
    cells_[i] = value;
    ++revision_;
    const int row = i / kColumns, column = i % kColumns;
    const bool marks[kMasks] = {BlocksInMode(kTerrainWallsOnly, value),
                                BlocksInMode(kTerrainPlacedBlocks, value)};
    const uint64_t bit = uint64_t(1) << (column % 64);
    for (int m = 0; m < kMasks; ++m) {
        uint64_t& word = masks_[m][row][column / 64];
        if (((word & bit) != 0) == marks[m]) continue;
        word = marks[m] ? word | bit : word & ~bit;
        UpdateNear(Mask(m), column, row, marks[m]);
    }
}

void TerrainGrid::UpdateNear(Mask mask, int column, int row, bool marked) {
    const int r0 = std::max(row - kAbove, 0), r1 = std::min(row + kBelow, kRows - 1);
    const int c0 = std::max(column - kLeft, 0), c1 = std::min(column + kRight, kColumns - 1);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            uint64_t& word = near_[mask][r][c / 64];
            const uint64_t bit = uint64_t(1) << (c % 64);
            if (marked) {
                word |= bit;
                continue;
            }
            // A cleared cell: the cells around may still see another marked one.
            bool seen = false;
            const int lookFirst = std::max(c - kLeft, 0), lookLast = std::min(c + kRight, kColumns - 1);
            for (int k = std::max(r - kLookAbove, 0); k <= std::min(r + kLookBelow, kRows - 1) && !seen; ++k)
                seen = Bits(masks_[mask][k], lookFirst, lookLast) != 0;
            word = seen ? word | bit : word & ~bit;
        }
    }
}

void TerrainGrid::Clear() {
    ++revision_;
    std::fill(std::begin(cells_), std::end(cells_), 0);
    std::memset(masks_, 0, sizeof masks_);
    std::memset(near_, 0, sizeof near_);
}

bool TerrainGrid::operator==(const TerrainGrid& o) const {
    return std::equal(std::begin(cells_), std::end(cells_), std::begin(o.cells_));
}
