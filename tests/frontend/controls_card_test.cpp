// The controls card names this player's own bindings, and follows a rebind.
#include <gtest/gtest.h>

#include <memory>

#include "core/key_binding.h"
#include "core/null_kit.h"
#include "frontend/controls_card.h"
#include "game/game.h"

namespace {

std::string InputsOf(const Game& g, const std::string& action) {
    for (const ControlLine& l : ControlsCardLines(g))
        if (l.action == action) return l.inputs;
    return "(no line)";
}

}  // namespace

TEST(ControlsCard, ShowsTheBindingsOfTheMomentForKeyboardMouseAndPad) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    RestoreDefaultKeys(g->settings);
    RestoreDefaultPads(g->settings);
    struct Expect {
        const char* action;
        const char* inputs;
    };
    for (const Expect& e : {Expect{"DRIVE", "W A S D"}, Expect{"TURN", "MOUSE / RIGHT STICK / LT RT"},
                            Expect{"SHOT", "LEFT MOUSE BUTTON / A"},
                            Expect{"WEAPON CHANGE", "RIGHT MOUSE BUTTON / B"},
                            Expect{"PAUSE", "Q / START"}, Expect{"SCREEN SHOT", "P / LB"}})
        EXPECT_EQ(InputsOf(*g, e.action), e.inputs) << e.action;

    // Rebound on the option pages: LEFT to the keypad's Enter, SHOT to Y (WEAPON CHANGE
    // swaps nothing here), PAUSE to Space.
    SetKeyBinding(g->settings, kKeyLeft, 156);
    SetKeyBinding(g->settings, kKeyPause, 57);
    SetPadBinding(g->settings, kPadShot, 7);
    EXPECT_EQ(InputsOf(*g, "DRIVE"), "W NUMENTER S D");
    EXPECT_EQ(InputsOf(*g, "PAUSE"), "SPACE / START");
    EXPECT_EQ(InputsOf(*g, "SHOT"), "LEFT MOUSE BUTTON / Y");
    // A pad binding outside the table names no button: the mouse alone is shown.
    g->settings.padBinding[kPadWeaponChange] = 40;
    EXPECT_EQ(InputsOf(*g, "WEAPON CHANGE"), "RIGHT MOUSE BUTTON");
    g->settings.padBinding[kPadTurnLeft] = g->settings.padBinding[kPadTurnRight] = 40;
    EXPECT_EQ(InputsOf(*g, "TURN"), "MOUSE / RIGHT STICK");
}

// Each line fits the card: the action keeps clear of its inputs (a one-letter gap reads
// "WEAPON CHANGE RIGHT MOUSE BUTTON" as one phrase) and the inputs end on the card's
// backing, with the default bindings and with the longest key names bound.
TEST(ControlsCard, EveryLineFitsItsColumnsAndTheCard) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    RestoreDefaultKeys(g->settings);
    RestoreDefaultPads(g->settings);
    auto check = [&](const char* bindings) {
        SCOPED_TRACE(bindings);
        for (const ControlLine& l : ControlsCardLines(*g)) {
            const int actionEnd = kControlsCardActionX + int(l.action.size()) * kControlsCardLetter;
            const int inputsEnd = kControlsCardInputsX + int(l.inputs.size()) * kControlsCardLetter;
            EXPECT_GE(kControlsCardInputsX - actionEnd, 2 * kControlsCardLetter) << l.action;
            EXPECT_LE(inputsEnd, kControlsCardRight) << l.inputs;
        }
    };
    check("default");
    // Eight letters is the longest short key name.
    const int longest[][2] = {{kKeyUp, 26},  {kKeyLeft, 27},     {kKeyDown, 29},
                              {kKeyRight, 58}, {kKeyPause, 55}, {kKeyReset, 74},
                              {kKeyScreenShot, 157}};
    for (auto [row, code] : longest) SetKeyBinding(g->settings, row, code);
    ASSERT_EQ(InputsOf(*g, "DRIVE"), "LBRACKET RBRACKET LCONTROL CAPSLOCK");
    check("longest key names");
}
