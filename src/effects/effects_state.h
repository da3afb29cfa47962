#pragma once
// Effects (explosions, smoke, sparks), hazard objects and wrecks: the short-lived things
// that live beside the enemies. Plain fixed tables, cleared at every stage start.
#include <cstdint>

constexpr int kEffectSlots = 528;
constexpr int kEffectKinds = 33;       // kinds 0..32
constexpr int kEffectImagesPerKind = 12;
constexpr int kHazardSlots = 32;
constexpr int kHazardImagesPerKind = 16;
constexpr int kWreckSlots = 256;
constexpr int kWreckKinds = 8;          // kinds 0..7 are drawn, 8 is "none"
constexpr int kMarkerEntries = 32;

// Layers of the effect table, drawn in this order within a frame.
constexpr int kEffectLayerFirst[3] = {0, 128, 512};
constexpr int kEffectLayerEnd[3] = {128, 512, 528};

struct Effect {
    int32_t state = 0;  // 0 free, 1 just created, 2 running
    int32_t age = 0;
    int32_t kind = 0;
    int16_t frame = 0;
    int16_t phase = 0;
    int16_t framePeriod = 0;
    int16_t spin = 0;
    int16_t moveDir = 0;
    double x = 0, y = 0;
    double speed = 0, dx = 0, dy = 0;
    double spinSpeed = 0;
    int16_t blendMode = 0;  // 0 none, 1 additive, 2 alpha
    int16_t blendValue = 0;
    double scale = 0;
    double deceleration = 0;
    uint8_t decelerating = 0;
    int16_t viewRadius = 0;
};

struct Hazard {
    double x = 0, y = 0, dx = 0, dy = 0;
    int16_t circleRadius[4] = {-1, -1, -1, -1};  // -1 ends the list
    int16_t circleForward[4] = {};
    int16_t circleSide[4] = {};
    int16_t terrainRadius = 0;
    int16_t state = 0;  // 0 free, 1 launched, 2 active, 3 destroyed, 4 hidden
    int32_t age = 0;
    int32_t hitPoints = 0;
    int32_t score = 0;
    int32_t kind = 0;  // 0 homing projectile, 1 drifting mine
    double heading = 0;
    int32_t drawAngle = 0;
    int32_t frame = 0;  // -1 hidden
    int32_t brightness = 255;
    double speed = 0;
    // drifting mine only
    double deceleration = 0, topSpeed = 0;
    int32_t phase = 0;
    double steering = 0;
    int32_t spinCount = 0;
    int16_t contactDamage = -1;
    int16_t hittableClass = 2;
    double leaveRadius = 0;  // -1 never leaves
    double viewRadius = 0;
};

struct Wreck {
    double x = 0, y = 0;
    int16_t state = 0;  // 0 free, 1 new, 2 lying
    int32_t age = 0;
    int32_t kind = 0;  // 0..4 enemy remains, 5 the tank, 6 and 7 wall remains, 8 none
    int16_t angle = 0;
    int32_t reward = 0;
    int16_t rewardTimer = 0;
    int16_t tankDirection = 0;  // where the reward number points from the tank
    int16_t tankDistance = 0;
    double viewRadius = 0;
};

// Arrows to the stage's objectives: the tank update clears the lists every frame and the
// enemies fill them again.
struct ObjectiveMarkers {
    int32_t count = 0;
    int16_t angle[kMarkerEntries] = {};
    int16_t arrowDistance[kMarkerEntries] = {};
    int16_t markDistance[kMarkerEntries] = {};
    int16_t flag[kMarkerEntries] = {};
};

struct EffectImages {
    int effect[kEffectKinds * kEffectImagesPerKind];
    int hazard[2 * kHazardImagesPerKind];
    int wreck[kWreckKinds];
    EffectImages() {
        for (int& h : effect) h = -1;
        for (int& h : hazard) h = -1;
        for (int& h : wreck) h = -1;
    }
};

struct EffectsState {
    Effect effects[kEffectSlots];
    Hazard hazards[kHazardSlots];
    Wreck wrecks[kWreckSlots];
    int32_t activeHazards = 0;     // counted every frame by the hazard update
    int32_t rewardFirst = -1;      // wreck slots with a running reward timer, for the HUD
    int32_t rewardLast = -1;
    ObjectiveMarkers markers;
    EffectImages images;
};
