#pragma once
// The map's terrain grid. It reads like an array of cell values; a cell is written
// through Set, which keeps one bit a cell of what stops or slows each kind of mover, so
// sight lines and movers pass over open ground without reading it cell by cell.
#include <cstdint>

class TerrainGrid {
public:
    static constexpr int kColumns = 400;
    static constexpr int kRows = 98;
    static constexpr int kCells = kColumns * kRows;

    // What a mask marks: walls; walls and the low obstacles placed during play; walls and
    // low obstacles; the same of the map's own (not placed in play); rough ground.
    enum Mask { kWallMask, kPlacedBlockMask, kSolidMask, kMapSolidMask, kRoughMask, kMasks };

    TerrainGrid() { Clear(); }

    int32_t operator[](int i) const { return cells_[i]; }
    const int32_t (&Cells() const)[kCells] { return cells_; }
    void Set(int i, int32_t value);
    void Clear();  // every cell open ground
    // Counts the writes, so what was found on the terrain can be kept until it changes.
    uint64_t Revision() const { return revision_; }

    // The mask bits of columns first..last of a row (inside the grid, at most 64 columns),
    // the first column in bit 0.
    uint64_t MaskBits(Mask mask, int row, int first, int last) const {
        return Bits(masks_[mask][row], first, last);
    }
    // The terrain test of a mover looks at the cells `span` columns either side of the
    // one it stands in, `span` rows above and span - 1 below (span = radius / 32 + 2).
    // Near bits are kept for the spans of movers under two cells across.
    static constexpr int kFirstNearSpan = 2, kNearSpans = 2;
    static bool HasNearBits(int span) { return span >= kFirstNearSpan && span < kFirstNearSpan + kNearSpans; }
    // Whether a marked cell lies where that test looks from this cell (inside the grid).
    bool MarkedNear(Mask mask, int span, int column, int row) const {
        return (near_[span - kFirstNearSpan][mask][row][column / 64] >> (column % 64)) & 1;
    }

    bool operator==(const TerrainGrid& o) const;

private:
    static constexpr int kWords = (kColumns + 63) / 64;
    using Row = uint64_t[kWords];

    static uint64_t Bits(const Row& words, int first, int last) {
        const int w = first / 64, shift = first % 64;
        uint64_t bits = words[w] >> shift;
        if (shift != 0 && w + 1 < kWords) bits |= words[w + 1] << (64 - shift);
        const int n = last - first + 1;
        return n >= 64 ? bits : bits & ((uint64_t(1) << n) - 1);
    }
    void UpdateNear(Mask mask, int span, int column, int row, bool marked);

    int32_t cells_[kCells];
    uint64_t revision_ = 0;
    Row masks_[kMasks][kRows];
    Row near_[kNearSpans][kMasks][kRows];
};
