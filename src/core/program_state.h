#pragma once
// The outer loop of scenes: the last quit result, the way back to the title and the
// stage's world image that lives as long as the display.
#include <cstdint>

struct ProgramState {
    uint8_t quitRequested = 0;  // quit result of the last scene; 1 ends the program
    uint8_t backToTitle = 0;    // a scene was left towards the title: skip logo and demo
    int worldBuffer = -1;       // 920 x 920 render target of the stage
    // The window mode asked for on the command line (-1 none, 0 full screen, 1 window)
    // and the one the settings file holds, which is what gets written back.
    int8_t windowOverride = -1;
    uint8_t windowedInFile = 0;
};
