#pragma once
// What the screen composition and the panel show besides the world: the stage's message
// texts, the warning ring, the boss gauge, the objective markers and the stage result.
#include <cstdint>

#include "core/message_files.h"

// The pictures of the panel and of the overlays on the play view; -1 when not loaded.
// Common images: loaded once with the others, kept for the whole run.
struct HudImages {
    int panel = -1;         // "waku.bmp", 160 x 480 at the right of the play view
    int bossFrame = -1;
    int bossBar = -1;
    int bossCover = -1;
    int arrows[4];          // objective arrows, pointing right
    int targetTags[4];      // the second objective mark
    int rewardDigits[44];   // four sets of 0..9 and "$"
    int crewCards[5];       // characters 0..4, 160 x 160
    int leadExpressions[8]; // character 0's faces over the card
    int speechWindow = -1;  // the crew's messages
    int cautionWindow = -1; // warnings
    int cautionIcon = -1;
    HudImages() {
        for (int& h : arrows) h = -1;
        for (int& h : targetTags) h = -1;
        for (int& h : rewardDigits) h = -1;
        for (int& h : crewCards) h = -1;
        for (int& h : leadExpressions) h = -1;
    }
};

struct HudState {
    // Message texts read at the stage start.
    char stageMessage[3][kMessageLineSize] = {};
    int16_t stageMessageFace = 7;
    bool hasStageMessage = false;
    uint8_t stageMessageDone = 0;  // switched off for good at frame 201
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
    // The crew's hit points (by crew slot) and the fuel before and after the repair, and
    // the values on show while the bars roll from one to the other.
    int32_t oldHitPoints[3] = {};
    int32_t oldFuel = 0;
    int32_t shownHitPoints[3] = {};
    int32_t shownFuel = 0;

    HudImages images;
};
