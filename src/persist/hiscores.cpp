/*
 * Keeps one best score per difficulty, in memory as an array indexed by difficulty and on disk as
 * one record each. Saving does not compare, so BeatsHiScore has to be asked before SaveHiScore
 * changes the array.
 */
#include "persist/hiscores.h"

#include <algorithm>

#include "game/game.h"
#include "persist/record_file.h"

namespace {
const char kGameFolder[] = "Option";
}

std::string HiScorePath(const std::string& folder, int difficulty) {
    return folder + "/score" + std::to_string(difficulty) + ".dat";
}

void LoadHiScores(int32_t hiScores[4], const std::string& folder) {
    // No score passes 99 999 999 or falls below 0; a file beyond is held to the range.
    for (int d = 0; d < 4; ++d)
        if (ReadRecordInt(HiScorePath(folder, d), hiScores[d])) hiScores[d] = std::clamp(hiScores[d], 0, kMaxScore);
}

bool HasHiScore(int difficulty) { return difficulty >= 0 && difficulty < 4; }

bool BeatsHiScore(const GameProgress& p) {
    // The range check comes first because it guards the array index; an equal score does not beat
    // the best.
    return HasHiScore(p.difficulty) && p.score > p.hiScores[p.difficulty];
}

int32_t ShownHiScore(const GameProgress& p) {
    return HasHiScore(p.difficulty) ? std::max(p.hiScores[p.difficulty], p.score) : p.score;
}

bool SaveHiScore(GameProgress& p, const std::string& folder) {
    if (!HasHiScore(p.difficulty)) return false;
    // Memory changes before the write, so after a failed write the new best lives only in this
    // run.
    p.hiScores[p.difficulty] = p.score;
    return WriteRecordInt(HiScorePath(folder, p.difficulty), p.score);
}

void LoadHiScores(Game& g) { LoadHiScores(g.progress.hiScores, kGameFolder); }

void SaveHiScore(Game& g) { SaveHiScore(g.progress, kGameFolder); }
