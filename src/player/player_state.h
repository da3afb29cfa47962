#pragma once
// The player's tank, its crew status, its weapons and the shots on the player's side.
#include <cstdint>

constexpr int kTankCircles = 6;
constexpr int kShotSlots = 192;
constexpr int kShotKinds = 10;
constexpr int kShotImagesPerKind = 12;
constexpr int kCharacters = 5;

struct PlayerTank {
    double x = 0, y = 0;         // centre, map pixels
    int16_t viewAngle = 768;     // turret and view direction
    int16_t bodyAngle = 768;     // hull
    int16_t moveAngle = 768;     // this frame's own movement
    double speed = 0;            // pixels per frame at full drive
    double moveDx = 0, moveDy = 0;
    double pushSpeed = 0;        // shove given by an enemy, fading by 0.05 per frame
    int16_t pushDirection = 0;
    double bounceX = 0, bounceY = 0;  // one-frame sideways kick after bumping an enemy
    int16_t terrainRadius = 19;
    int16_t bulletRadius = 16;
    int16_t circleRadius[kTankCircles] = {12, 12, 12, 12, 12, 12};
    int16_t circleForward[kTankCircles] = {-12, 0, 12, -12, 0, 12};
    int16_t circleSide[kTankCircles] = {-8, -8, -8, 8, 8, 8};
    uint8_t rough = 0;           // the centre is on rough ground
    double treadX[2] = {}, treadY[2] = {};  // left, right
    int16_t treadPhase[2] = {};
    int16_t treadPhaseSpeed[2] = {};
    int16_t flightCounter = 0;   // 12..17 while the view is fixed
    uint8_t skipMove = 0;        // the enemy code drops the next computed position once
    double minX = 0, minY = 0;   // forced-advance stages: the tank may not go back
    int16_t stageEvent = 0;      // a scripted event holds the tank while not 0
    uint8_t touchingEnemy = 0;   // pushed into an enemy this frame
};

struct CrewStatus {
    int16_t incomingSlot = 0;      // crew slot taking over at the end of a hand-over
    int16_t portraitCounter = 3;   // 3 at rest, climbs to 15 during a hand-over
    int16_t portraitStep = 0;
    int16_t switchDelay = 0;       // frames before the new crew member may fire
    int16_t lastCrewSlot = 0;      // shown by the game-over scene and the ending
    int16_t weaponCooldown[kCharacters] = {};
    int16_t invulnerability = 0;   // frames of blinking after a hit
    int32_t stageDamage = 0;       // halved damage taken this stage
    int16_t fallenMessageTimer = 0;
    int16_t fallenSlot = 0;
    int16_t lowFuelMessageTimer = 0;
    int16_t darkening = 0;             // opacity of the fuel-out fade
};

struct PlayerShot {
    int32_t state = 0;  // 0 free, 1 just created, 2 active, 3 ending
    int32_t kind = 0;
    double x = 0, y = 0;
    int32_t moveAngle = 0;
    int32_t spinAngle = 0;
    int32_t damage = 0;
    double speed = 0, dx = 0, dy = 0;
    int16_t circleRadius[2] = {};
    int16_t circleForward[2] = {};
    int16_t circleSide[2] = {};
    double killRadius = 0;  // off-view radius that ends it; -1 never
    double drawRadius = 0;
    int32_t age = 0;
    int32_t frame = 0;
    int16_t blendMode = 0;  // 0 none, 1 additive, 2 alpha
    int16_t blendValue = 0;
    double scale = 100;     // percent
    int16_t tintLevel = 0;
    double aux[5] = {};     // per-kind values
    uint8_t endsOnHit = 1;
    uint8_t canHit = 1;
    double flashForward = 0, flashSide = 0;
    int16_t flashAngle = 0;
    int16_t flashFrame = 0;
    uint8_t ending = 0;
    int16_t overlay = -1;
};

struct WeaponState {
    int16_t charge = 156;            // grenade throw distance
    uint8_t chargeShown = 0;         // the HUD may show the grenade target
    uint8_t charging = 0;            // Shot has been held since the last release
    int16_t shortMessageTimer = 0;   // grenade fail window
    int16_t longMessageTimer = 0;    // the grenade message
    int16_t failedThrows = 0;
};

struct PlayerImages {
    int hull[8];
    int tread[4];
    int turret[kCharacters][4];
    int flame[6];
    int crossHair[kCharacters];
    int grenadeTarget[2];
    int shot[kShotKinds * kShotImagesPerKind];
    int overlay[6];
    PlayerImages() {
        for (int& h : hull) h = -1;
        for (int& h : tread) h = -1;
        for (auto& set : turret)
            for (int& h : set) h = -1;
        for (int& h : flame) h = -1;
        for (int& h : crossHair) h = -1;
        for (int& h : grenadeTarget) h = -1;
        for (int& h : shot) h = -1;
        for (int& h : overlay) h = -1;
    }
};

struct PlayerState {
    int32_t tankDestroyedCounter = 0;  // 0 while the tank lives, counting after its loss
    int32_t fuelOutCounter = 0;        // 0 while there is fuel, then counts up to game over
    PlayerTank tank;
    CrewStatus status;
    WeaponState weapons;
    PlayerShot shots[kShotSlots];
    PlayerImages images;
    // Not state (neither fingerprinted nor checked): while the tank's frame runs the enemy
    // and hazard slots, the shots that could hit when it began, in slot order; -1 at
    // other times. No shot becomes able to hit before the shots' own update.
    int16_t hitCandidateCount = -1;
    int16_t hitCandidates[kShotSlots] = {};
};
