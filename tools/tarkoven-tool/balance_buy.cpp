// What the customize screen sells a newcomer for the money at hand.
#include <algorithm>

#include "balance.h"

std::vector<int> BuyUpgrades(GameProgress& p, const int32_t (&prices)[5][8]) {
    std::vector<int> bought;
    for (;;) {
        int row = -1;
        int32_t price = 0;
        for (int r = 0; r < 5; ++r) {
            const int level = p.upgradeLevel[r];
            if (level >= 8) continue;
            // A row at level 3 pays prices[r][2] for its next level; level 0 pays the first entry,
            // as level 1 does.
            const int32_t cost = prices[r][std::clamp(level, 1, 8) - 1];
            if (row < 0 || cost < price) row = r, price = cost;
        }
        // Row is still -1 once every row has reached level 8; when the cheapest is too dear, so
        // are the rest.
        if (row < 0 || p.money < price) return bought;
        p.money -= price;
        ++p.upgradeLevel[row];
        bought.push_back(row);
    }
}
