#pragma once
// The tuning numbers of the game's economy and difficulty, read from "data/balance.txt"
// over built-in defaults at every display start.
#include <cstdint>
#include <string>

struct BalanceTable {
    int32_t rewardRate = 870;  // reward = unscaled score * rewardRate / 10000
    // Rows: cannons of crew slots 0, 1, 2 (one shared list), shield, speed. Entry L - 1 is
    // the price of going from level L to L + 1; entry 7 belongs to the top level 8.
    int32_t upgradePrices[5][8] = {
        {5000, 7500, 10000, 12500, 15000, 17500, 20000, 0},
        {5000, 7500, 10000, 12500, 15000, 17500, 20000, 0},
        {5000, 7500, 10000, 12500, 15000, 17500, 20000, 0},
        {10000, 10000, 10000, 10000, 10000, 10000, 10000, 0},
        {10000, 10000, 10000, 10000, 10000, 10000, 10000, 0},
    };
    // Enemy fire intervals are stretched by factor / 1000: EASY, NORMAL, HARD, ULTRA.
    int32_t intervalFactors[4] = {2050, 1700, 1350, 1000};
};

struct Game;
class Kit;
// Defaults, then the values of "data/balance.txt" where it has them.
void LoadBalanceTable(Game& g);
void LoadBalanceTable(Kit& kit, BalanceTable& table, const std::string& path);
