#pragma once
// The best score of each difficulty: "Option/score0.dat" .. "Option/score3.dat", one
// integer each.
#include <cstdint>
#include <string>

struct Game;
struct GameProgress;

// "<folder>/score%d.dat".
std::string HiScorePath(const std::string& folder, int difficulty);

// A missing or unreadable file leaves that difficulty's value as it was; a value outside
// 0..99 999 999 is held to that range.
void LoadHiScores(int32_t hiScores[4], const std::string& folder);

// Only the four difficulties have a best score; a game loaded from a damaged slot may
// carry any other number.
bool HasHiScore(int difficulty);
// The game's score beats the best of its difficulty.
bool BeatsHiScore(const GameProgress& p);
// What the score screens show as the best: the stored best or the score, the larger.
int32_t ShownHiScore(const GameProgress& p);

// The score becomes the best of its difficulty and is written whole. False when the
// difficulty has no best score or the write failed (the file keeps the old best).
bool SaveHiScore(GameProgress& p, const std::string& folder);

void LoadHiScores(Game& g);
void SaveHiScore(Game& g);
