#include "persist/balance_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game/game.h"
#include "core/null_kit.h"
#include "test_folder.h"

namespace {

class BalanceTableTest : public ::testing::Test {
protected:
    NullKit kit;
    BalanceTable table;
    // Every test writes its own file: CTest runs them side by side.
    std::filesystem::path dir = OwnTestFolder();
    // Built from dir, so it has to stay declared after it: members are initialised in the order of
    // declaration.
    std::string path = (dir / "balance.txt").string();

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes the given lines (numbered from 1) over a file of 35 heading lines.
    void LoadLines(std::initializer_list<std::pair<int, const char*>> lines, int count = 35) {
        std::string text;
        // A given line numbered outside 1..count is dropped without notice, and of two with the
        // same number the later one wins.
        for (int n = 1; n <= count; ++n) {
            std::string line = "# heading";
            for (auto& [at, content] : lines)
                if (at == n) line = content;
            // The file gets CR LF line ends, and the binary mode below keeps them as they are on
            // every platform.
            text += line + "\r\n";
        }
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        LoadBalanceTable(kit, table, path);
    }

    static int Sum(const int32_t* row) {
        int s = 0;
        for (int i = 0; i < 8; ++i) s += row[i];
        return s;
    }
};

TEST_F(BalanceTableTest, MissingFileLeavesTheDefaults) {
    // Two fields are spoiled first, so the checks show that a load without a file puts the
    // defaults back and does not just leave the table alone.
    table.rewardRate = 1;
    table.upgradePrices[2][0] = 1;
    LoadBalanceTable(kit, table, path + ".missing");
    EXPECT_EQ(table.rewardRate, 870);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(Sum(table.upgradePrices[r]), 87500) << r;
    EXPECT_EQ(Sum(table.upgradePrices[3]), 70000);
    EXPECT_EQ(Sum(table.upgradePrices[4]), 70000);
    const int32_t factors[] = {2050, 1700, 1350, 1000};
    for (int d = 0; d < 4; ++d) EXPECT_EQ(table.intervalFactors[d], factors[d]);
}

// The shipped table is tuned away from the built-in defaults; what must hold is that
// every value line is read as the number it is meant to be: a line lost or shifted
// would give a price of 0 or a heading's number.
TEST_F(BalanceTableTest, TheShippedTableIsReadWhole) {
    auto g = std::make_unique<Game>(kit);
    g->balance.rewardRate = 0;
    LoadBalanceTable(*g);
    const BalanceTable& t = g->balance;
    EXPECT_GT(t.rewardRate, 0);
    for (int r : {0, 3, 4}) {
        for (int i = 0; i < 7; ++i) {
            EXPECT_GT(t.upgradePrices[r][i], 0) << r << " " << i;
            if (i > 0) {
                EXPECT_GE(t.upgradePrices[r][i], t.upgradePrices[r][i - 1]) << r << " " << i;
            }
        }
        EXPECT_EQ(t.upgradePrices[r][7], 0) << r;
    }
    // The easier the difficulty, the slower the enemies fire.
    for (int d = 1; d < 4; ++d) EXPECT_GT(t.intervalFactors[d - 1], t.intervalFactors[d]) << d;
}

TEST_F(BalanceTableTest, ValueLinesGoToTheirFields) {
    LoadLines({{2, "1000"},
               {5, "6000 first cannon price"},
               {11, "  +21000"},
               {14, "-5"},
               {20, "no number"},
               {23, "123456789012"},
               {33, "1000"},
               {36, "77"}},
              40);
    EXPECT_EQ(table.rewardRate, 1000);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(table.upgradePrices[r][0], 6000) << r;
        EXPECT_EQ(table.upgradePrices[r][6], 21000) << r;
        EXPECT_EQ(table.upgradePrices[r][7], 0) << r;
    }
    EXPECT_EQ(table.upgradePrices[3][0], -5);
    EXPECT_EQ(table.upgradePrices[3][6], 0);
    // A number too large for the field is held at the largest value, while text without a number
    // gave 0 in row 3.
    EXPECT_EQ(table.upgradePrices[4][0], INT32_MAX);
    // Heading lines in value places give 0.
    EXPECT_EQ(table.upgradePrices[0][1], 0);
    EXPECT_EQ(table.intervalFactors[1], 1000);
    EXPECT_EQ(table.intervalFactors[3], 0);
}

TEST_F(BalanceTableTest, AShortFileKeepsTheDefaultsPastItsEnd) {
    // The file stops after the cannon prices: shield, speed and intervals keep defaults
    // instead of repeating the last line's number.
    LoadLines({{2, "500"}, {5, "1"}, {11, "7"}}, 11);
    EXPECT_EQ(table.rewardRate, 500);
    EXPECT_EQ(table.upgradePrices[1][0], 1);
    EXPECT_EQ(table.upgradePrices[2][6], 7);
    // Had the last number been repeated, this row would add up to 8 times 7, which is 56.
    EXPECT_EQ(Sum(table.upgradePrices[3]), 70000);
    EXPECT_EQ(Sum(table.upgradePrices[4]), 70000);
    EXPECT_EQ(table.intervalFactors[0], 2050);
    EXPECT_EQ(table.intervalFactors[3], 1000);
}

}  // namespace
