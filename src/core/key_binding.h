#pragma once
// The binding rules of the KEY CONFIG and PAD CONFIG pages: a row takes a key or pad
// button, and the row that held it before gets the taking row's old value, so no two
// rows of a page ever share one.
struct Game;
struct Settings;

void SetKeyBinding(Settings& s, int row, int code);  // row: KeyRow
void SetPadBinding(Settings& s, int row, int slot);  // row: PadRow

// The lowest bindable pad button (slots 4..11) held in the raw pad state, or -1.
// Buttons 12..15 cannot be bound.
int HeldPadButton(Game& g);

// What the DEFAULT entries restore.
void RestoreDefaultKeys(Settings& s);
void RestoreDefaultPads(Settings& s);
void RestoreDefaultMouse(Settings& s);
