/*
 * Builds the list of controls from the current settings and draws it in two columns over a
 * darkened box. Key and Pad turn bindings into names, Join and Either combine them, and the box
 * takes its height from the finished list. Nothing is cached, so a changed binding shows at the
 * next draw.
 */
#include "frontend/controls_card.h"

#include "core/bitmap_text.h"
#include "core/input.h"
#include "core/input_state.h"
#include "core/pad_names.h"
#include "game/game.h"

namespace {

// Looks up only the low byte of the binding; a key without a name shows as a question mark.
std::string Key(const Game& g, int row) {
    const char* name = ShortKeyName(g.settings.keyBinding[row] & 0xFF);
    return name ? name : "?";
}

std::string Pad(const Game& g, int row) { return PadButtonOnCard(g.settings.padBinding[row]); }

// Two names with `between`, or just one of them when the other is unbound.
std::string Join(const std::string& a, const std::string& between, const std::string& b) {
    // With both turn buttons unbound the inner Join is empty, so Either drops its slash too.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + between + b;
}

// "P / LB".
std::string Either(const std::string& a, const std::string& b) { return Join(a, " / ", b); }

}  // namespace

std::string PadButtonOnCard(int slot) {
    const char* name = PadButtonName(slot);
    return name ? name : "";
}

std::vector<ControlLine> ControlsCardLines(const Game& g) {
    // PAUSE and RESET name fixed pad slots; the other bound pad buttons come from padBinding.
    return {
        {"DRIVE", Key(g, kKeyUp) + " " + Key(g, kKeyLeft) + " " + Key(g, kKeyDown) + " " +
                      Key(g, kKeyRight)},
        {"", "OR ARROWS / D-PAD"},
        // The right stick turns in proportion; the bound turn buttons by a fixed step.
        {"TURN", Either("MOUSE / RIGHT STICK", Join(Pad(g, kPadTurnLeft), " ", Pad(g, kPadTurnRight)))},
        {"SHOT", Either("LEFT MOUSE BUTTON", Pad(g, kPadShot))},
        {"WEAPON CHANGE", Either("RIGHT MOUSE BUTTON", Pad(g, kPadWeaponChange))},
        {"PAUSE", Either(Key(g, kKeyPause), PadButtonOnCard(kSlotStart))},
        {"RESET", Either(Key(g, kKeyReset), PadButtonOnCard(kSlotBack) + " WHEN PAUSED")},
        {"SCREEN SHOT", Either(Key(g, kKeyScreenShot), Pad(g, kPadScreenShot))},
    };
}

void DrawControlsCard(Game& g, int top) {
    const std::vector<ControlLine> lines = ControlsCardLines(g);
    Kit& kit = g.kit;
    kit.SetBlendMode(1, 160);
    // Eight lines at a step of 22 put the bottom edge at top + 178.
    kit.DrawRect(kControlsCardActionX - 12, top - 8, kControlsCardRight,
                 top + kControlsCardLineStep * int(lines.size()) + 2, Kit::MakeColor(0, 0, 0), true);
    // Put back before the text, or the letters would be blended like the box.
    kit.SetBlendMode(0, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int y = top + kControlsCardLineStep * int(i);
        DrawSmallText(g, kControlsCardActionX, y, lines[i].action);
        DrawSmallText(g, kControlsCardInputsX, y, lines[i].inputs);
    }
}
