#pragma once
// The per-stage values of stages 1..25: which chip sheets, which object chips stand over
// the actors, the ground outside the map, the stage sounds, the music, variant enemies.
#include <cstdint>

struct StageRow {
    int chipSet;             // stage number whose chip sheets are used
    int16_t objectSplit;     // object chips below this are drawn under the actors
    int defaultGroundChip;   // drawn where the ground is empty and outside the map
    char soundSet;           // 'A'..'H', 0 for none
    int musicNumber;
    uint8_t variant;
};

// Stages above 25 (only a save slot can hold one) take their own number as the chip
// set, split 1024, ground chip 0, no sounds, music 1, no variant.
StageRow StageRowFor(int stage);
