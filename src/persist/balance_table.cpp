#include "persist/balance_table.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "game/game.h"

namespace {

// The number at the start of a line, after blanks and an optional sign; anything after
// it is a comment. A line without a number gives 0.
int32_t LineValue(const char* line) {
    errno = 0;
    long long v = strtoll(line, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Where line n (1..35) of the file goes; nullptr for the heading lines.
int32_t* FieldOfLine(BalanceTable& t, int n) {
    if (n == 2) return &t.rewardRate;
    if (n >= 5 && n <= 11) return &t.upgradePrices[0][n - 5];
    if (n >= 14 && n <= 20) return &t.upgradePrices[3][n - 14];
    if (n >= 23 && n <= 29) return &t.upgradePrices[4][n - 23];
    if (n >= 32 && n <= 35) return &t.intervalFactors[n - 32];
    return nullptr;
}

}  // namespace

void LoadBalanceTable(Kit& kit, BalanceTable& table, const std::string& path) {
    table = BalanceTable{};
    if (int h = kit.OpenTextFile(path)) {
        char line[64];
        for (int n = 1; n <= 35; ++n) {
            // Lines the file does not have keep their defaults. A short file does not make
            // its last line repeat to the end: that would only copy a reader's stale
            // buffer, not anything the table means.
            if (kit.ReadLine(line, sizeof line, h) < 0) break;
            if (int32_t* field = FieldOfLine(table, n)) *field = LineValue(line);
        }
        kit.CloseFile(h);
    }
    // The three cannon rows share one price list.
    for (int i = 0; i < 8; ++i) table.upgradePrices[1][i] = table.upgradePrices[2][i] = table.upgradePrices[0][i];
}

void LoadBalanceTable(Game& g) { LoadBalanceTable(g.kit, g.balance, "data/balance.txt"); }
