#pragma once
// Enemy bullets: everything hostile that flies, burns or sweeps. 256 slots in two
// layers, cleared at every stage start; slots 0..223 are drawn under the upper map
// layer, 224..255 (grenades and their blasts) over it.
#include <cstdint>

constexpr int kBulletSlots = 256;
constexpr int kUpperBulletFirst = 224;
constexpr int kBulletTypes = 26;
constexpr int kBulletImagesPerType = 12;
constexpr int kBeamImages = 10;
constexpr int kBulletCircles = 3;

struct EnemyBullet {
    int16_t slot = 0;
    int16_t hostPart = -1;      // the emitting part (lasers, sight beams); -1 none
    int16_t parentBullet = -1;  // beam segments: their laser; -1 none
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    int16_t circleRadius[kBulletCircles] = {-1, -1, -1};  // a negative radius ends the list
    int16_t circleForward[kBulletCircles] = {};
    int16_t circleSide[kBulletCircles] = {};
    int16_t state = 0;  // 0 free, 1 new, 2 live, 3 dying
    int32_t age = 0;
    int32_t type = 0;
    int16_t heading = 0;  // direction of travel
    int16_t facing = 0;   // turn of the sprite and of the hit circles
    int32_t cell = 0;     // -1 no sprite
    double speed = 0;
    double baseSpeed = 0;  // the speed as the spawner passed it, before scaling
    int32_t counter = 0;        // mine rest, laser width, frames since the last bounce
    int32_t secondCounter = 0;  // bounces made, debris smoke interval
    double acceleration = 0;
    double cruise = 0;  // speed to reach; blasts: size limit
    double growth = 0;  // blasts: size step per frame
    int16_t blend = 0;  // 0 opaque, 1 additive, 2 alpha
    int16_t alpha = 255;
    double scale = 100;  // percent; blasts and grenades: size in pixels
    int16_t damage = 50;
    int16_t terrainMode = 1;  // 0 passes over walls, 1 dies on walls, 2 bounces
    uint8_t harmful = 1;
    double viewMargin = 0;  // negative: never removed off view
    double mapMargin = 0;
    uint8_t tiedToHost = 0;  // the behaviour does its own collisions
    double beamLength = 0;
    double launchX = 0, launchY = 0;
    double muzzleForward = 0, muzzleSide = 0;
    double beamEndX = -9999, beamEndY = -9999;  // -9999: no beam
    int16_t beamImage = -1;
    int16_t beamWidth = -1;
    double markX = -1, markY = -1;  // grenade landing mark; negative x: none
    double originX = 0, originY = 0;  // the muzzle flash is drawn here
    int16_t originAngle = 0;
    int16_t tick = 0;  // +1 every second frame; 0..3 flash cell, 4 and on may leave
};

struct BulletImages {
    int bullet[kBulletTypes][kBulletImagesPerType];
    int beam[kBeamImages];
    int landingMark[2];  // turning one way and the other
    BulletImages() {
        for (auto& row : bullet)
            for (int& h : row) h = -1;
        for (int& h : beam) h = -1;
        for (int& h : landingMark) h = -1;
    }
};

struct EnemyBulletTable {
    EnemyBullet slots[kBulletSlots];
    // The searchlight alarm: where the tank stood when it was spotted, and for how many
    // frames the alarm has run. The raised flag itself is the stage's alert flag.
    double alarmX = 0, alarmY = 0;
    int32_t alarmFrames = 0;
    // Stage 20: the slots of the boss's two running lasers; -1 none.
    int16_t bossLaserSlotA = -1;
    int16_t bossLaserSlotB = -1;
    BulletImages images;  // loaded once, kept across stages
};
