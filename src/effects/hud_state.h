#pragma once
// What the screen composition and the panel show besides the world: the stage's message
// texts, the warning ring, the boss gauge, the objective markers and the stage result.
#include <cstdint>

#include "core/message_files.h"

struct HudState {
    // Message texts read at the stage start.
    char stageMessage[3][kMessageLineSize] = {};
    int16_t stageMessageFace = 7;
    bool hasStageMessage = false;
    char grenadeMessage[3][kMessageLineSize] = {};
    char warningMessage[3][kMessageLineSize] = {};
    char fuelMessage[3][kMessageLineSize] = {};
    int16_t warningMessageTimer = -1;  // set by enemy fire that warns the player

    // Warning ring around a danger the enemies raise.
    int32_t ringOn = -1;
    double ringX = -1, ringY = -1;
    int16_t ringPulse = 0;
    int16_t ringStep = 0;

    // Boss gauge, set by the boss code.
    uint8_t bossGaugeShown = 0;
    int16_t bossGaugeLength = 0;

    // Stage result.
    int32_t rating = -1;      // 0..100 once computed
    int32_t multiplier = -1;
};
