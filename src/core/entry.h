#pragma once
// The program's spine: starts the platform, loads what lives for the whole run, loops
// over the scenes until the player quits, restarts the display when the display options
// changed, and shuts down.
#include <cstdint>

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

// Returns the exit code: 0, or -1 when the platform cannot start.
int RunProgram(Kit& kit);
int RunProgram(Game& g, const SceneTable& scenes);

// Makes "Option/", "Option/sav/" and "ScreenShots/" in the working folder when missing.
void CreateUserFolders();
