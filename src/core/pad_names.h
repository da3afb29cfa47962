#pragma once
// The names a game controller prints on its buttons, by pad slot: the d-pad's four
// directions, then A B X Y, the shoulders LB RB, the triggers LT RT, BACK, START and the
// stick presses L3 R3. The option pages show them beside the button numbers.

// The name of pad slot 0..15 ("DOWN", "A", "LT", ...), or nullptr outside the table.
const char* PadButtonName(int slot);
