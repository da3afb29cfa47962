#pragma once
// The colour of each crew character's turret and cross-hair (characters 0..4).
#include "pictures/sprite_paint.h"

inline Rgb CrewColour(int character) {
    static const Rgb colours[5] = {
        {0.74, 0.18, 0.15},  // 0: the lead, red
        {0.20, 0.40, 0.80},  // 1: blue
        {0.88, 0.64, 0.14},  // 2: amber
        {0.54, 0.30, 0.74},  // 3: violet
        {0.16, 0.64, 0.40},  // 4: green
    };
    return colours[character < 0 || character > 4 ? 0 : character];
}
