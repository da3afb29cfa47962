#pragma once
// The allied units one enemy bullet pass can hit, gathered when the pass first needs them.
// While the pass runs a unit only loses hit points or falls, so where it stands, how it is
// turned and how far its circles reach hold for the whole pass; kept by x, the units near
// a bullet are found without looking at the others, and are still taken in slot order.
#include <cstdint>

#include "enemy/enemy_state.h"

struct AlliedTargets {
    static constexpr int kMaxUnits = kEnemySlots - kUpperLayerFirst;
    struct Unit {
        double x, y;
        int reach;     // how far any circle reaches from the centre, whatever the angle
        int16_t slot;
    };
    bool built = false;
    int count = 0;
    int maxReach = 0;
    Unit units[kMaxUnits];      // the units hittable when the pass began, in slot order
    uint16_t byX[kMaxUnits];    // indices into units, by x
};
