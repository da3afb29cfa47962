#pragma once
// The program's spine: starts the platform, loads what lives for the whole run, loops
// over the scenes until the player quits, restarts the display when the display options
// changed, and shuts down.
#include <cstdint>
#include <string>

#include "core/kit.h"

struct Game;

// The scenes and stage operations the flow calls. Tests replace some with fakes.
struct SceneTable {
    uint8_t (*logo)(Game&);
    uint8_t (*openingDemo)(Game&);
    uint8_t (*title)(Game&);
    uint8_t (*loadScreen)(Game&, uint8_t&);
    uint8_t (*museum)(Game&, uint8_t&);
    uint8_t (*crewSelect)(Game&, uint8_t&);
    uint8_t (*savePrompt)(Game&, uint8_t&);
    uint8_t (*conversation)(Game&, uint8_t&, int);
    uint8_t (*customize)(Game&, uint8_t&);
    void (*gameOver)(Game&, uint8_t&);
    void (*ending)(Game&, uint8_t&);
    bool (*startStage)(Game&);
    void (*stageLoop)(Game&);
};
SceneTable GameScenes();

// Controller mappings read from the home at start, in SDL's mapping format (one line per
// pad, as the community's controller databases are written).
constexpr char kPadMappingsFile[] = "gamecontrollerdb.txt";

// What the command line asks of one run. Nothing here is written to the settings files.
struct RunOptions {
    int windowed = -1;     // -1 as the settings say, 0 full screen, 1 in a window
    std::string recordTo;  // not empty: the whole run is recorded as a replay into this file
};

// Returns the exit code: 0, -1 when the platform cannot start, 1 when the recorded
// replay could not be written.
int RunProgram(Kit& kit, const RunOptions& options = {});
int RunProgram(Game& g, const SceneTable& scenes, const RunOptions& options = {});

// Makes "Option/", "Option/sav/" and "ScreenShots/" in the working folder when missing.
void CreateUserFolders();
