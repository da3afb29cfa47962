#pragma once
// The controls card: what each button does with this player's own bindings, keyboard
// and mouse first, then the pad ("SHOT  LEFT MOUSE BUTTON / A"). The pause screen shows
// it under PAUSE, and the title's CONFIG page opens it as a page of its own.
#include <string>
#include <vector>

struct Game;

struct ControlLine {
    std::string action;  // "SHOT"; empty on a line that goes on with the one above
    std::string inputs;  // "LEFT MOUSE BUTTON / A"
};

// The card's lines for the current bindings.
std::vector<ControlLine> ControlsCardLines(const Game& g);

// How the card names the pad button in a pad slot ("A", "LT"); the pad's own names.
std::string PadButtonOnCard(int slot);

constexpr int kControlsCardLineStep = 22;
// Where the card's columns start and where its backing ends; the small font advances 11
// pixels a letter. The inputs start three letters past the longest action, "WEAPON
// CHANGE", so that the two columns do not read as one phrase.
constexpr int kControlsCardLetter = 11;
constexpr int kControlsCardActionX = 48;  // under the play view's left side
constexpr int kControlsCardInputsX = kControlsCardActionX + 16 * kControlsCardLetter;
constexpr int kControlsCardRight = 616;
// The card with its first line at y = top, its dark backing included.
void DrawControlsCard(Game& g, int top);
