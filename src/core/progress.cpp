#include "core/progress.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>

#include "game/game.h"
#include "player/status.h"
#include "player/tank.h"

namespace {

// Returns a record to its freshly constructed state in place (some records are too
// large for a temporary on the stack).
template <typename T>
void ResetRecord(T& r) {
    r.~T();
    ::new (static_cast<void*>(&r)) T();
}

int32_t AddCapped(int32_t value, int32_t amount, int32_t cap) {
    int64_t sum = int64_t(value) + amount;
    return int32_t(std::min<int64_t>(sum, cap));
}

}  // namespace

void InitGlobals(Game& g) {
    BuildTrigTables(g.trig);

    GameProgress& p = g.progress;
    p.difficulty = 1;
    const char* names[5] = {"EASY", "NORMAL", "HARD", "ULTRA", ""};
    for (int i = 0; i < 5; ++i) std::snprintf(p.difficultyNames[i], sizeof p.difficultyNames[i], "%s", names[i]);
    p.startMode = kStartNewGame;
    std::fill(std::begin(p.hiScores), std::end(p.hiScores), 0);
    p.stage = 0;
    p.score = 0;
    p.shownScore = 0;
    p.rank = 0;
    p.leaveFlag = 0;

    // Hold counts, the pointer and its mode.
    ResetRecord(g.input);

    // The stage, the camera, the tank and the effects and HUD start each display in the
    // state their records are constructed with (frame counters, flags, camera mode,
    // the tank's angles, the chip-sheet set).
    ResetRecord(g.stage);
    ResetRecord(g.camera);
    ResetRecord(g.player);
    ResetRecord(g.effects);
}

void ResetForTitle(Game& g) {
    GameProgress& p = g.progress;
    p.score = 0;
    p.shownScore = 0;
    p.money = 0;
    p.rank = 0;
    p.activeCrew = 0;
    for (int k = 0; k < 5; ++k) {
        p.upgradeLevel[k] = 1;
        p.weaponLevel[k] = 1;
        p.crewHitPointsMax[k] = int16_t(kCrewFullHitPoints[k]);
        p.crewHitPoints[k] = kCrewFullHitPoints[k];
    }
    p.armour = 1000.0;
    p.tankSpeed = 1.6;
    p.fuel = kFullFuel;
    g.player.status.incomingSlot = 0;
    g.player.status.lastCrewSlot = 0;
    ResetTankForNewGame(g);
}

int16_t ComputeCrewPair(const int16_t crew[3]) {
    switch (crew[1] + crew[2]) {
        case 3: return 0;                                  // {1,2}
        case 4: return 1;                                  // {1,3}
        case 5: return (crew[1] == 1 || crew[2] == 1) ? 2  // {1,4}
                                                      : 3; // {2,3}
        case 6: return 4;                                  // {2,4}
        case 7: return 5;                                  // {3,4}
        default: return 0;
    }
}

void ComputeCrewPair(Game& g) { g.progress.crewPair = ComputeCrewPair(g.progress.crew); }

void NewGameInit(Game& g) {
    // Nothing of the last game carries over: no hand-over, repair or message under way,
    // the tank whole, its fuel-out count and the frame count at 0.
    ResetPlayerForNewGame(g);
    g.stage.frameCounter = 0;
    ComputeCrewPair(g);
    LoadGameImages(g);
}

void AddScore(Game& g, int32_t points) {
    g.progress.score = AddCapped(g.progress.score, points, kMaxScore);
}

void AddMoney(Game& g, int32_t amount) {
    g.progress.money = AddCapped(g.progress.money, amount, kMaxMoney);
}
