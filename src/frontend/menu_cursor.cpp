/*
 * Works out the next cursor of a vertical menu: an active pointer picks the entry by its rows and
 * returns at once, otherwise the direction buttons step it.
 */
#include "frontend/menu_cursor.h"

#include "audio/sound.h"
#include "game/game.h"
#include "core/input.h"

namespace {
}

int16_t MenuCursor(Game& g, int count, int top, int step, int current, bool withSound,
                   int height) {
    if (g.input.pointerActive) {
        // The entry under the pointer; between entries nothing is selected.
        for (int i = 0; i < count; ++i) {
            const int entryTop = top + i * step;
            if (g.input.pointerY >= entryTop && g.input.pointerY < entryTop + height) {
                if (i != current && withSound) RequestSound(g, kSoundCursor);
                return int16_t(i);
            }
        }
        return -1;
    }
    if (IsMenuStep(PadSlotHold(g, kSlotUp))) {
        --current;
        RequestSound(g, kSoundCursor);
    } else if (IsMenuStep(PadSlotHold(g, kSlotDown))) {
        ++current;
        RequestSound(g, kSoundCursor);
    }
    // Wraps at both ends: with 4 entries, up from 0 gives -1 and so 3. A -1 left by the pointer
    // also becomes 3 when no button steps it.
    if (current < 0) current = count - 1;
    if (current >= count) current = 0;
    return int16_t(current);
}
