#pragma once
// Stage-wide counters, flags and per-stage values, reset at every stage start and read
// by many parts of the game.
#include <cstdint>

// One scrolling background layer of the fixed-view phases.
struct BackgroundLayer {
    int16_t opacity = 0;  // 0 or less: off; below 255 drawn with alpha blending
    double sizeFactor = 1.0;  // tile spacing is trunc(factor * 480) pixels
    double scrollOffset = 0.0;
    double scrollSpeed = 0.0;
};

struct StageState {
    // The frame loop's counters.
    int32_t frameCounter = 0;  // +1 each running frame, kept below 268 435 455
    uint8_t paused = 0;
    uint8_t cleared = 0;
    int32_t clearFrame = 0;    // frame counter value when the stage was cleared
    int32_t clearTimer = 0;    // 160 starts the result screen; above 9 999 it is done

    // Per-frame activity counts, zeroed at fixed points of the frame.
    int32_t liveBulletCount = 0;
    int32_t bouncingShellCount = 0;
    int32_t grenadesInFlight = 0;

    // Per-stage values of the stage table.
    int chipSet = 0;            // stage whose chip sheets are used
    int16_t objectSplit = 384;  // object chips below are drawn under the actors
    int defaultGroundChip = 44;
    uint8_t variant = 0;        // variant behaviours of some enemy types
    int musicNumber = 1;

    // Chip sheets of the loaded set (-1 none); kept across stages of the same set.
    int loadedChipSet = 0;      // 0: none loaded
    int groundChips[512];
    int objectChips[512];
    int shadowChips[144];       // common, loaded once with the common images

    // Fixed-view phases: the background layers and their images.
    BackgroundLayer layers[4];
    int16_t layerSwitchA = 0;   // the layers are drawn only while A > B
    int16_t layerSwitchB = 0;
    int backgroundImages[4] = {-1, -1, -1, -1};

    // Stage-wide resets read by the enemies, the tank and the HUD.
    int32_t damageReference = 480;
    int32_t killCount = 0;
    int32_t spawnedEnemies = 0;
    int16_t alertFlag = 0;
    uint8_t stageGraphicsLoaded = 0;

    // This frame's copy of the tank position for the other actors.
    double tankX = 0, tankY = 0;

    int remainsImage = -1;  // wall image of the remains blocks enemies leave in the map
    int resultImage = -1;  // "data/result.bmp" while the result screen shows

    StageState() {
        for (int& h : groundChips) h = -1;
        for (int& h : objectChips) h = -1;
        for (int& h : shadowChips) h = -1;
    }
};
