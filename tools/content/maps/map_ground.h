#pragma once
// The ground layer of a compiled map: plain ground with scattered detail, and the road,
// bare earth, riverbed and rough-ground patches traced smoothly round the cells the author
// gave them (chip_layout.h tells how), so a bend or a staircase reads as a bend or a
// diagonal. The ground chips are pictures only: they change nothing of the terrain.
#include <cstdint>
#include <vector>

#include "maps/map_source.h"

namespace mapc {

// One ground chip per cell, row after row.
std::vector<int> GroundChips(const SourceMap& s);

// A fixed pseudo-random value 0..1 per cell and salt (details, boulders, crates).
double CellHash(int c, int r, uint32_t salt);

}  // namespace mapc
