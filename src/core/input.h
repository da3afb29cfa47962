#pragma once
// Reading the keyboard, mouse and pad once a frame into hold counts, and the routines
// menus share: the pointer, the vertical menu cursor, key capture and key names.
#include <cstdint>

struct Game;
struct InputState;
struct Settings;

// Samples keyboard, mouse buttons and pad 1 and folds keyboard and mouse into the
// pad slots by the bindings. Every scene calls it once per frame before reading input.
void ReadInput(Game& g);
// The same, from already-sampled raw state (keys by code, mouse buttons, pad bits).
void UpdateHoldCounts(InputState& in, const Settings& s, const uint8_t keys[256],
                      int mouseButtons, uint32_t padBits);

// The hold count of a pad slot, or -1 for a slot outside the 16-slot table.
int PadSlotHold(const Game& g, int slot);

// A press is a count of exactly 1; a menu step is a count of 1 or above 16 (a held
// direction steps once, waits 16 frames, then steps every frame).
inline bool IsPressed(int hold) { return hold == 1; }
inline bool IsMenuStep(int hold) { return hold == 1 || hold > 16; }

// Menu keys: confirming is Shot or Return pressed this frame; Weapon change pressed backs
// out; the Reset key (by its binding) held leaves a scene towards the title.
bool ConfirmPressed(const Game& g);
bool WeaponChangePressed(const Game& g);
bool ResetHeld(const Game& g);

// Menu pointer: follows the mouse scaled by the sensitivity; the mouse becomes the
// active way of pointing when it moves, the direction buttons take over when pressed.
void MenuPointerUpdate(Game& g);
// Stage aiming pointer around the centre of the play view (240, 240), which the tank
// update warps the system pointer back to every frame; the pad's stick offsets it.
void AimPointerUpdate(Game& g);

// The first bindable key down now, or 0. Keys marked in `ignored` (by code) are passed
// over.
int GetBindableKey(Game& g, const uint8_t* ignored = nullptr);
// The name of a key code without its prefix ("RETURN", "NUMPAD7"), or nullptr.
const char* KeyName(int code);
// The name cut to at most eight letters, as the pages show it ("NUMENTER").
const char* ShortKeyName(int code);
// Draws the key's short name with the large font at x = 267; nothing for a code without
// name.
void DrawKeyName(Game& g, int code, int y, bool highlighted);
