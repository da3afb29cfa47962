#pragma once
// The balance measure: a stage played by the pilot or by a novice, and what it cost.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/progress.h"

enum class BalancePlayer { kPilot, kNovice };

struct BalanceRun {
    int stage = 0;
    int difficulty = 1;
    BalancePlayer player = BalancePlayer::kPilot;
    int attempt = 0;  // the pilot's way of fighting that was kept (pilot.h)
    bool reachedStage = false;
    bool cleared = false;
    bool tankLost = false;
    int frames = 0;           // stage frames played
    int hitPointsStart = 0;   // the crew's, summed
    int hitPointsEnd = 0;
    int hits = 0;
    std::map<std::string, int> hitsByKind;
    int firstHit = -1;        // stage frame of the first hit, -1 none
    int fuelStart = 0;
    int fuelEnd = 0;
    int kills = 0;
    int enemies = 0;          // the stage's enemy total, as the result screen counts it
    int earned = 0;           // money made in the stage
    int funds = 0;            // money at the end, with what was brought to the stage
    int handOvers = 0;        // presses of Weapon change
    std::array<int16_t, 5> levels{};       // the upgrade levels it played with
    std::vector<int> buys;                 // upgrade rows the funds buy, in order
    std::array<int16_t, 5> levelsAfter{};  // the levels after buying them
    int fundsLeft = 0;
    // The next stage's game: the levels bought, the money left, and the crew and fuel
    // after the stage's repair.
    GameProgress next;
};

// Plays one stage from the saved game `start` (its stage and difficulty): the pilot as
// it records a stored run (the first way of fighting that clears the stage), or the
// novice (one try). `data` is the game's data folder; `trace` prints the player's trace
// (hits taken, where it is) on stderr.
BalanceRun PlayBalanceStage(const std::filesystem::path& data, const GameProgress& start, BalancePlayer who,
                            bool trace = false);

// The game the novice starts its campaign from, and the pilot each stage.
GameProgress NoviceStart(int difficulty);
GameProgress PilotStart(int stage, int difficulty);

// Spends `p.money` in the customize screen the way a newcomer does: the cheapest next
// level first (the lower row on a tie), as long as the money lasts. Returns the rows
// bought, in order.
std::vector<int> BuyUpgrades(GameProgress& p, const int32_t (&prices)[5][8]);

// One JSON object on one line.
std::string BalanceJson(const BalanceRun& r);
