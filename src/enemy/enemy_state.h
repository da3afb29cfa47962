#pragma once
// The enemy table: every ground vehicle, gun, fortress, wall block, mine, barrel, stage
// machine and boss body of a stage is one record of 512, in three layers by slot range.
// Cleared at every stage start.
#include <cstdint>
#include <cstring>

constexpr int kEnemySlots = 512;
constexpr int kLowerLayerFirst = 0;     // 0..127: ground objects, drawn under the tank
constexpr int kNormalLayerFirst = 128;  // 128..255: ordinary enemies, crush and are crushed
constexpr int kUpperLayerFirst = 256;   // 256..511: never counted as kills
constexpr int kLayerSize = 128;
constexpr int kEnemyCircles = 16;
constexpr int kEnemyPartsA = 18;   // part list drawn under the body
constexpr int kEnemyPartsB = 32;   // part list drawn over the body
constexpr int kEnemyTypes = 35;    // behaviour types 0..34

// The types any stage may hold. Types 24..34 mean something different on each stage that
// has them (chosen by stage, like the stage-bound part and bullet types).
enum EnemyType {
    kEnemySoldier = 0,
    kEnemyLightTank = 1,          // a family of variants
    kEnemyMediumTank = 2,
    kEnemyHeavyAxisTank = 3,      // drives along one map axis
    kEnemyHatchBunker = 4,
    kEnemyDoubleHatchBunker = 5,
    kEnemyInfantryVehicle = 6,    // a family of variants
    kEnemyLateHeavyTank = 7,      // the heavy axis tank, strafing on the late stages
    kEnemyMissileTank = 8,
    kEnemyRisingTurret = 9,
    kEnemyHeavyAxisTankSecondGun = 10,
    kEnemyArmouredCar = 11,       // a family of variants
    kEnemyScoutCar = 12,
    kEnemyWallBlock = 13,
    kEnemyBarrel = 14,
    kEnemyMine = 15,
    // The fortress guns; on the gate stages types 16..19 are the gate instead.
    kEnemyFortressBattery = 16,   // four guns, volleys of heavy shells
    kEnemyFortressBatteryB = 17,  // the same, its volleys a little apart
    kEnemyFortressLaserGun = 18,
    kEnemyFortressSprayGun = 19,
    kEnemyFortressMortar = 20,
    kEnemyFortressLauncher = 21,
    kEnemyFortressSmallGun = 22,
    kEnemyGateCore = 16,
    kEnemyGateGun = 17,
    kEnemyGateLauncher = 18,
    kEnemyGateSprayGun = 19,
    kEnemyInert = 23,             // placed records never act
    kFirstStageEnemyType = 24,
};
constexpr int kEnemyCellsPerType = 16;

// Alert modes.
constexpr int16_t kAlerted = 0;    // knows where the tank is
constexpr int16_t kSearching = 1;  // follows the point where it last saw the tank
constexpr int16_t kUnaware = 2;

struct Enemy {
    Enemy() {
        for (int i = 0; i < kEnemyCircles; ++i) circleRadius[i] = -1;
        for (int16_t& p : partsA) p = -1;
        for (int16_t& p : partsB) p = -1;
    }

    // What the spacing scan of every step reads of every other record comes first, on
    // one cache line.
    double x = 0, y = 0;            // map pixels
    int16_t bodyRadius = 0;         // spacing radius against other enemies; 0 or less none
    int16_t crushMode = 0;          // above 0: destroyed on touching another enemy; 2 also watches the tank
    int16_t state = 0;              // 0 free, 1 placed, 2 active, 3 destroyed, 4+ type's own
    uint8_t solid = 1;              // other enemies treat the body as an obstacle
    double stepX = 0, stepY = 0;    // the last movement step
    int16_t circleRadius[kEnemyCircles];       // hit circles; the first negative ends the list
    int16_t circleForward[kEnemyCircles] = {}; // along the heading
    int16_t circleSide[kEnemyCircles] = {};    // across it (positive = heading + 256)
    int32_t age = 0;                // frames since creation, modulo 65 535
    int32_t alertAge = 0;           // frames spent alerted, modulo 65 535
    int32_t hitPoints = 0;          // negative: cannot be damaged
    int32_t maxHitPoints = 0;
    int32_t mapColumn = -1, mapRow = -1;  // cell it was created on, -1 when made by code
    int32_t spare1 = -1, spare2 = -1;     // copied with the record, read by nobody
    int32_t score = 0;
    int32_t type = 0;               // behaviour 0..34
    double heading = 0;             // movement heading, 0 <= heading < 1024
    int16_t drawHeading = 0;        // body image and hit circles are turned by this
    double turnGoal = 0;            // last goal of the smooth turn
    double turnRate = 0;
    int32_t frame = 0;              // body image cell; -1 not drawn
    int16_t shadowOffset = 3;       // shadow offset, or a ground-tile image (1001..1003, 1005+)
    int32_t brightness = 255;
    double speed = 0;
    uint8_t braking = 0;            // half speed while a volley runs
    uint8_t bumped = 0;             // the last step ended on rough ground
    uint8_t bumpSlows = 1;
    int16_t initMark = -100;        // -100 until the type has initialised; then a small state
    uint8_t turning = 0;            // turning on the spot towards turnTarget
    int16_t turnTarget = 0;
    int16_t turnLock = 0;           // frames before a new turn target is taken
    uint8_t sliding = 0;
    int16_t slideHeading = 0;
    uint8_t tankBlocked = 0;        // the last step was stopped by the tank
    int16_t moveMode = 0;           // movement sub-state
    int16_t moveAux = 0;            // side to circle, patrol count
    int32_t timerA = 0, timerB = 0, timerC = 0, timerD = 0;
    double memX = 0, memY = 0;      // a remembered point
    double auxA = 0, auxB = 0;
    int16_t hitLevel = 2;           // 0 untouchable, 1 tank only, 2 shots and tank, 3+ shots only
    int16_t contactDamage = -1;     // 0+: the tank takes it on contact and the record is spent
    uint8_t contactRepeat = 0;      // 1: the tank takes it every frame of contact instead
    double viewMargin = 0;
    int16_t hitFlash = 0;
    double scalePercent = 100;      // shots hit only at exactly 100; 0 or less not drawn
    double alertTargetX = 0, alertTargetY = 0;  // where the tank was when last alerted
    double alertOriginX = 0, alertOriginY = 0;  // where the record stood then
    double alertDistance = 0;
    int16_t alertMode = kUnaware;
    int16_t alertTimer = 0;
    uint8_t target = 0;             // a stage target: its loss lowers the target counter
    double pushStrength = 0.8;      // push speed given to the tank on contact
    uint8_t countsAsKill = 1;
    uint8_t holdUntilSeen = 0;      // the behaviour waits until the record comes into view
    uint8_t wakeNearView = 0;       // may also wake with its own view margin
    int32_t reward = 0;             // money paid when its wreck is left
    uint8_t fadeOnClear = 1;
    int16_t partCountA = 0, partCountB = 0;
    int16_t partsA[kEnemyPartsA];   // part indices, -1 none
    int16_t partsB[kEnemyPartsB];
    int16_t slot = 0;               // own index, written when the slot is taken

    bool operator==(const Enemy&) const = default;
};

// One image row per type; the frame field picks the cell.
struct EnemyImages {
    int body[kEnemyTypes][kEnemyCellsPerType];
    int groundTiles1[4];   // shadow values 1000..1003
    int groundTiles2[12];  // shadow values 1004..1015
    EnemyImages() {
        for (auto& row : body)
            for (int& h : row) h = -1;
        for (int& h : groundTiles1) h = -1;
        for (int& h : groundTiles2) h = -1;
    }
};

struct EnemyState {
    // The records start as byte copies of a fresh one, the bytes between fields
    // included, so that a fresh record is told by comparing its bytes.
    EnemyState() {
        static const Enemy kFresh{};
        for (Enemy& e : records) std::memcpy(static_cast<void*>(&e), &kFresh, sizeof e);
        for (uint8_t& f : freeAndFresh) f = 1;
    }

    Enemy records[kEnemySlots];
    // Records ever created per layer this stage: the scan bounds of spacing and crushing.
    int32_t lowerCount = 0;
    int32_t normalCount = 0;
    int32_t upperCount = 0;
    // The moving walls of some stages; 0 or less = none.
    double movingWallX = 0;
    double movingWallY = 0;
    // The boss fights: how far an entrance or fight has come (its meaning is each boss's
    // own; -1 before anything), and on stage 4 the x of the boss tank's front as it
    // drives in, which the falling trees watch.
    int16_t bossPhase = -1;
    int16_t bossMarkX = -1;
    EnemyImages images;
    // Not state (neither fingerprinted nor saved): 1 while a slot is free and already
    // reset since it was last taken. Nothing writes a free slot, so its frame need not
    // reset it again; taking the slot clears the mark (the invariants check the rest).
    uint8_t freeAndFresh[kEnemySlots];
};
