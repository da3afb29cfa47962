/*
 * Changes the key and pad bindings in Settings by swapping, so a table that starts without
 * duplicates stays that way, and restores the defaults.
 */
#include "core/key_binding.h"

#include "game/game.h"

namespace {

// Row `row` of `values` takes `v`; the first other row that held `v` gets the old value.
template <int N>
void TakeAndSwap(int32_t (&values)[N], int row, int v) {
    // A row outside the table changes nothing; the value itself is not checked here.
    if (row < 0 || row >= N) return;
    const int32_t previous = values[row];
    values[row] = v;
    // With rows {4, 5, 6}, giving row 0 the value 6 leaves {6, 5, 4}.
    for (int i = 0; i < N; ++i) {
        if (i != row && values[i] == v) {
            values[i] = previous;
            return;
        }
    }
}

}  // namespace

void SetKeyBinding(Settings& s, int row, int code) { TakeAndSwap(s.keyBinding, row, code); }

void SetPadBinding(Settings& s, int row, int slot) { TakeAndSwap(s.padBinding, row, slot); }

int HeldPadButton(Game& g) {
    const uint32_t bits = uint32_t(g.kit.GetPadState(1));
    // The lowest slot wins when several are held: bits 0x50 give 4.
    for (int slot = 4; slot <= 11; ++slot)
        if (bits & (1u << slot)) return slot;
    return -1;
}

void RestoreDefaultKeys(Settings& s) {
    for (int i = 0; i < 7; ++i) s.keyBinding[i] = kDefaultKeyBinding[i];
}

void RestoreDefaultPads(Settings& s) {
    for (int i = 0; i < 5; ++i) s.padBinding[i] = kDefaultPadBinding[i];
}

void RestoreDefaultMouse(Settings& s) { s.mouseSensitivity = kDefaultMouseSensitivity; }
