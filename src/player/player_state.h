#pragma once
// Filled in by the work that builds this concern.
#include <cstdint>

struct PlayerState {
    int32_t tankDestroyedCounter = 0;  // 0 while the tank lives, counting after its loss
};
