#pragma once
// The state that outlives a scene: what the title chose, where the game stands, what the
// player earned and how the tank is equipped, plus the images of the chosen crew.
#include <cstdint>

#include "core/message_files.h"

enum StartMode : int16_t { kStartNewGame = 0, kStartLoad = 2, kStartMuseum = 3 };
enum Outcome : int32_t { kOutcomeNone = 0, kOutcomeGameOver = 1, kOutcomeFinished = 2 };

constexpr int32_t kMaxScore = 99999999;
constexpr int32_t kMaxMoney = 99999999;
constexpr int16_t kFullFuel = 20000;
// Hit points of characters 0..4 at full health.
constexpr int kCrewFullHitPoints[5] = {10000, 7000, 6000, 8000, 5000};

// Per-game images of the chosen crew; -1 when not loaded.
struct GameImages {
    int conversationFaces[2][8];  // crew slots 1 and 2, 160 x 160 each
    int statusFrame;              // "waku_select"
    int fuelGauge[3];             // 84 x 10
    int shieldIcon;
    int speedIcon;
    int gauge[3][3];        // per crew slot, 84 x 10
    int face[3][2];         // per crew slot, 64 x 64
    int cannonFrame[3][2];  // per crew slot, 91 x 40
    int icon[3];            // per crew slot
    GameImages();
};

struct GameProgress {
    int16_t startMode = kStartNewGame;
    int16_t difficulty = 1;  // 0 EASY, 1 NORMAL, 2 HARD, 3 ULTRA
    char difficultyNames[5][8] = {"EASY", "NORMAL", "HARD", "ULTRA", ""};
    int32_t hiScores[4] = {};
    int32_t stage = 0;      // 1.. during a game; 0 ends the run of stages
    int32_t outcome = kOutcomeNone;
    int32_t leaveFlag = 0;  // ends the current scene or stage loop
    int32_t score = 0;
    int32_t shownScore = 0;  // rolled toward score by the HUD
    int32_t money = 0;
    int32_t rank = 0;        // 0..200
    int16_t crew[3] = {0, 1, 2};  // characters 0..4; slot 0 is the lead
    int16_t crewPair = 0;         // which pair mans slots 1 and 2, 0..5
    int16_t activeCrew = 0;       // crew slot whose cannon is in use
    int16_t upgradeLevel[5] = {1, 1, 1, 1, 1};  // cannons of slots 0..2, shield, speed
    int16_t weaponLevel[5] = {1, 1, 1, 1, 1};   // cannon level per character
    int16_t crewHitPointsMax[5] = {10000, 7000, 6000, 8000, 5000};
    int32_t crewHitPoints[5] = {10000, 7000, 6000, 8000, 5000};
    double armour = 1000.0;
    double tankSpeed = 1.6;
    int16_t fuel = kFullFuel;
    char destroyedLines[3][3][kMessageLineSize] = {};  // per crew slot
    int16_t destroyedFace[3] = {};
    GameImages images;
};

struct Game;

// Display start: trig tables, every per-run record to its start value, difficulty NORMAL.
void InitGlobals(Game& g);
// Numbers the pairs {1,2}, {1,3}, {1,4}, {2,3}, {2,4}, {3,4} in crew slots 1 and 2 as 0..5.
int16_t ComputeCrewPair(const int16_t crew[3]);
void ComputeCrewPair(Game& g);
void LoadGameImages(Game& g);
void FreeGameImages(Game& g);

// Score and money never pass 99 999 999.
inline int32_t AddCapped(int32_t value, int32_t amount, int32_t cap) {
    const int64_t sum = int64_t(value) + amount;
    return int32_t(sum < cap ? sum : cap);
}
inline void AddScore(GameProgress& p, int32_t points) { p.score = AddCapped(p.score, points, kMaxScore); }
inline void AddMoney(GameProgress& p, int32_t amount) { p.money = AddCapped(p.money, amount, kMaxMoney); }
