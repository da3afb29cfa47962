#pragma once
// The cursor of the vertical menus: the pointer or the direction buttons move it, with
// the cursor sound on each change.
#include <cstdint>

struct Game;

// Vertical menu of `count` entries, entry i on rows top + i*step .. + height - 1.
// Returns the new cursor; -1 when the pointer is over no entry.
int16_t MenuCursor(Game& g, int count, int top, int step, int current, bool withSound,
                   int height);
