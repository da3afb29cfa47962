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
