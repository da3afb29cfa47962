#pragma once
// Stage-wide counters, reset by the stage start and read by many actors. (The player's
// side needs these four first; the stage frame loop adds the rest.)
#include <cstdint>

struct StageState {
    int32_t frameCounter = 0;  // +1 at the start of every running frame
    int32_t clearTimer = 0;    // frames after the clear; above 160 the result screen shows
    uint8_t cleared = 0;       // the target counter fell to 0
    int16_t objectSplit = 384; // object chips below it are drawn under the actors; 9999 freezes the tank
};
