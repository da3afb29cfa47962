#include "core/progress.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>

#include "game/game.h"

namespace {

// Returns a record to its freshly constructed state in place (some records are too
// large for a temporary on the stack).
template <typename T>
void ResetRecord(T& r) {
    r.~T();
    ::new (static_cast<void*>(&r)) T();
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
