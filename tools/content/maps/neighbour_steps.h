#pragma once
// The eight neighbours of a cell as the auto-tiling looks at them: where each lies, its bit
// in a neighbour mask, and the sides of it that must be covered for it to continue a patch
// (a diagonal half only continues a patch along the two sides it covers).
#include "chip_layout.h"

namespace mapc {

struct NeighbourStep {
    int dx, dy;
    int bit;
    int sidesNeeded;
};

inline constexpr NeighbourStep kNeighbourSteps[] = {
    {0, -1, chips::kN, chips::kS},
    {1, 0, chips::kE, chips::kW},
    {0, 1, chips::kS, chips::kN},
    {-1, 0, chips::kW, chips::kE},
    {1, -1, chips::kNE, chips::kS | chips::kW},
    {1, 1, chips::kSE, chips::kN | chips::kW},
    {-1, 1, chips::kSW, chips::kN | chips::kE},
    {-1, -1, chips::kNW, chips::kS | chips::kE},
};

}  // namespace mapc
