#pragma once
// The customize screen before every stage from the second on: money buys levels for the
// three cannons aboard, the shield and the speed.
#include <cstdint>

#include "frontend/customize_texts.h"

struct Game;

constexpr int kUpgradeRows = 5;  // cannons of crew slots 0..2, shield, speed
constexpr int kOkRow = 5;
constexpr int kMaxUpgradeLevel = 8;
// Row j's box.
constexpr int kRowLeft = 34;
constexpr int kRowRight = 618;
inline int RowTop(int row) { return 64 + 48 * row; }

struct CustomizeScene {
    int16_t row = 0;  // 0..4 upgrade rows, 5 the OK button, -1 none
    int32_t cost[kUpgradeRows] = {};
    bool noMoneyShown = false;
    int16_t messageBlock = 0;
    uint8_t quit = 0;
    BlockTexts texts;

    int background = -1;
    int textBox = -1;
    int rowFrame = -1;
    int cannonPips[5] = {-1, -1, -1, -1, -1};
    int shieldPip = -1;
    int speedPip = -1;
    int shieldPicture = -1;
    int speedPicture = -1;
    int cannons[5] = {-1, -1, -1, -1, -1};
    int faces[5] = {-1, -1, -1, -1, -1};
    int pointer[4] = {-1, -1, -1, -1};
};

// The price of the next level of a row at level `level` (0 at the maximum).
int32_t UpgradePrice(const Game& g, int row, int level);

void OpenCustomize(Game& g, CustomizeScene& s);
// One frame; false once the scene is over (OK, Reset, Escape or the window closed).
bool CustomizeFrame(Game& g, CustomizeScene& s, uint8_t& backToTitle);
// Frees the pictures and puts the levels into the cannons, the armour and the speed.
void CloseCustomize(Game& g, CustomizeScene& s);
