/*
 * Looks up a controller button's name by pad slot, giving nullptr outside 0..15.
 */
#include "core/pad_names.h"

const char* PadButtonName(int slot) {
    static const char* const kNames[16] = {"DOWN", "LEFT", "RIGHT", "UP", "A",    "B",     "X",  "Y",
                                           "LB",   "RB",   "LT",    "RT", "BACK", "START", "L3", "R3"};
    return slot >= 0 && slot < 16 ? kNames[slot] : nullptr;
}
