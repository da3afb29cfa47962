#pragma once
// Drives the real scenes before and between stages the way a player gets through them:
// Return page after page in the conversations (every 32 frames: a press before a page's
// record is read skips the page unread); elsewhere an arrow, then Return, every
// 128 frames: Right moves the crew cursor off the lead (each press comes after the 48
// frames of a refusal's warning), Up takes the customize cursor from the first row to OK. The scene table is the game's own with the scenes
// watched, so a test knows where the run is.
#include <string>

#include "game/entry.h"
#include "game/game.h"
#include "core/input_state.h"
#include "core/kit.h"

// Set while a stage loop runs (the scenes before it count frames in the stage's frame
// counter too), and the last scene entered, for a readable failure.
inline bool inStage = false;
inline std::string lastScene;

inline SceneTable WatchedScenes() {
    SceneTable t = GameScenes();
    t.title = [](Game& g) { lastScene = "title"; return GameScenes().title(g); };
    t.crewSelect = [](Game& g, uint8_t& b) { lastScene = "crew selection"; return GameScenes().crewSelect(g, b); };
    t.savePrompt = [](Game& g, uint8_t& b) { lastScene = "save prompt"; return GameScenes().savePrompt(g, b); };
    t.conversation = [](Game& g, uint8_t& b, int n) { lastScene = "conversation"; return GameScenes().conversation(g, b, n); };
    t.customize = [](Game& g, uint8_t& b) { lastScene = "customize"; return GameScenes().customize(g, b); };
    t.startStage = [](Game& g) {
        lastScene = "start of stage " + std::to_string(g.progress.stage);
        const bool started = GameScenes().startStage(g);
        if (!started) lastScene += " (it failed)";
        return started;
    };
    t.stageLoop = [](Game& g) {
        lastScene = "stage " + std::to_string(g.progress.stage);
        inStage = true;
        GameScenes().stageLoop(g);
        inStage = false;
    };
    return t;
}

// The menu keys of one frame; `frame` counts the frames spent in menus.
inline RawInput MenuKeys(int frame) {
    RawInput r;
    const int phase = frame % 128;
    if (lastScene == "conversation") {
        if (phase % 32 == 16) r.keys[kKeyReturn] = 1;
    } else {
        if (phase < 3) r.keys[lastScene == "customize" ? kKeyArrowUp : kKeyArrowRight] = 1;
        if (phase == 64) r.keys[kKeyReturn] = 1;
    }
    return r;
}
