// Stand-ins for the scenes that are not written yet. Each real scene replaces its
// function here when it lands (delete it from this file in the same change).
#include <string>

#include "audio/sound.h"
#include "core/frame.h"
#include "core/game.h"
#include "core/input.h"
#include "frontend/scenes.h"

uint8_t RunLogo(Game&) { return 0; }

uint8_t RunOpeningDemo(Game&) { return 0; }

// A bare title: the game's name and a prompt. Shot or Return starts a new game at the
// current difficulty, Escape quits.
uint8_t RunTitle(Game& g) {
    Kit& kit = g.kit;
    for (;;) {
        ReadInput(g);
        if (!g.frame.running) return 1;
        g.frame.screenshotsSuppressed = 0;
        if (g.frame.restartPending == 2) g.frame.restartPending = 0;
        if (g.input.keyHold[kKeyEscape] > 0) return 1;
        if (PadSlotHold(g, g.settings.padBinding[kPadShot]) == 1 ||
            g.input.keyHold[kKeyReturn] == 1) {
            g.progress.startMode = kStartNewGame;
            g.progress.stage = 1;
            return 0;
        }
        kit.SetFontSize(48);
        kit.SetFontThickness(7);
        const std::string name = "TARKOVEN";
        kit.DrawText(320 - kit.GetTextWidth(name) / 2, 170, name, Kit::MakeColor(230, 220, 170),
                     Kit::MakeColor(60, 50, 20));
        kit.SetFontSize(20);
        kit.SetFontThickness(3);
        const std::string prompt = "PRESS SHOT";
        kit.DrawText(320 - kit.GetTextWidth(prompt) / 2, 300, prompt,
                     Kit::MakeColor(255, 255, 255), Kit::MakeColor(0, 0, 0));
        FrameEnd(g, false);
        FlushSoundRequests(g);
    }
}

uint8_t RunMuseum(Game& g, uint8_t& backToTitle) {
    backToTitle = g.progress.startMode == kStartMuseum ? 1 : 0;
    return 0;
}

