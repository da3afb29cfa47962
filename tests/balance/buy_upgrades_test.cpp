// What the funds buy in the customize screen: the cheapest next level first, the lower
// row on a tie, as long as the money lasts.
#include <gtest/gtest.h>

#include <vector>

#include "balance.h"

namespace {

// The built-in prices: cannons 5000, 7500, ...; shield and speed 10000 a level.
void DefaultPrices(int32_t (&prices)[5][8]) {
    const int32_t cannon[8] = {5000, 7500, 10000, 12500, 15000, 17500, 20000, 0};
    for (int r = 0; r < 5; ++r)
        for (int l = 0; l < 8; ++l) prices[r][l] = r < 3 ? cannon[l] : (l < 7 ? 10000 : 0);
}

struct BuyCase {
    int32_t money;
    std::vector<int> rows;
    int32_t left;
};

TEST(BuyUpgrades, TheCheapestLevelFirstWhileTheMoneyLasts) {
    int32_t prices[5][8];
    DefaultPrices(prices);
    const BuyCase cases[] = {
        {0, {}, 0},
        {4999, {}, 4999},
        {5000, {0}, 0},
        {15000, {0, 1, 2}, 0},
        {25000, {0, 1, 2, 0}, 2500},
        // Three cannons at 5000 and three at 7500, then the cheapest at 10000 (cannon 1).
        {48000, {0, 1, 2, 0, 1, 2, 0}, 500},
    };
    for (const BuyCase& c : cases) {
        GameProgress p;
        p.money = c.money;
        EXPECT_EQ(BuyUpgrades(p, prices), c.rows) << c.money;
        EXPECT_EQ(p.money, c.left) << c.money;
    }
}

TEST(BuyUpgrades, AFullRowIsNotBoughtAgain) {
    int32_t prices[5][8];
    DefaultPrices(prices);
    GameProgress p;
    for (int16_t& level : p.upgradeLevel) level = 8;
    p.upgradeLevel[4] = 7;
    p.money = 1000000;
    EXPECT_EQ(BuyUpgrades(p, prices), std::vector<int>{4});
    EXPECT_EQ(p.upgradeLevel[4], 8);
}

}  // namespace
