/*
 * Sells upgrade levels for money and turns them into the tank's values. Each frame reads the
 * input, moves the row, looks up the prices, lets the selected row sell one level and only then
 * draws the rows, so a purchase shows in the frame it is made. Buying changes just money and
 * upgradeLevel in g.progress; CloseCustomize derives weapon levels, armour and speed from the
 * levels, so it has to run after the last frame on every way out.
 */
#include "frontend/customize.h"

#include <algorithm>
#include <string>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"

namespace {

constexpr int kShieldRow = 3;
constexpr int kSpeedRow = 4;
constexpr int kMaxLevelBlock = 3;
constexpr int kNoMoneyBlock = 4;
constexpr int kOkBlock = 5;
constexpr int kPipX = 268;
constexpr int kPipStep = 26;

// Tested apart from the rows because MoveRow gives an active pointer only rows 0 to 4 or -1, never
// kOkRow.
bool PointerOnOk(const Game& g) {
    constexpr PointerGrid kOk{277, 312, 0, 0, 1, 361 - 277, 360 - 312, BoxEdges::kAll};
    return g.input.pointerActive && GridCellAt(g.input.pointerX, g.input.pointerY, kOk, 1) == 0;
}

void MoveRow(Game& g, CustomizeScene& s) {
    const int16_t before = s.row;
    if (g.input.pointerActive) {
        // Neighbouring rows share an edge line; the lower row takes it.
        s.row = -1;
        for (int j = 0; j < kUpgradeRows; ++j)
            if (g.input.pointerX >= kRowLeft && g.input.pointerX <= kRowRight &&
                g.input.pointerY >= RowTop(j) && g.input.pointerY <= RowTop(j) + 48)
                s.row = int16_t(j);
    } else if (IsMenuStep(PadSlotHold(g, kSlotUp))) {
        // A pointer that was off the rows leaves -1 behind; Up then goes to the OK button and Down
        // to row 0.
        s.row = int16_t(s.row <= 0 ? kOkRow : s.row - 1);
        RequestSound(g, kSoundCursor);
    } else if (IsMenuStep(PadSlotHold(g, kSlotDown))) {
        s.row = int16_t(s.row >= kOkRow ? 0 : s.row + 1);
        RequestSound(g, kSoundCursor);
    }
    // The refusal text belongs to one row, so moving away brings back the normal texts.
    if (s.row != before) s.noMoneyShown = false;
}

// Shield and speed are answered first because rows 3 and 4 have no crew slot to look up.
bool CanUpgrade(const Game& g, int row) {
    if (row == kShieldRow || row == kSpeedRow) return true;
    // A fallen crew member's cannon is out of action.
    const int who = g.progress.crew[row];
    return who >= 0 && who < 5 && g.progress.crewHitPoints[who] > 0;
}

// The selected upgrade row: its text, the blinking next pip, and buying it.
void UpgradeRow(Game& g, CustomizeScene& s, bool confirmed) {
    GameProgress& p = g.progress;
    const int row = s.row;
    const int level = p.upgradeLevel[row];
    // Block 0 tells of the cannons, 1 of the shield, 2 of the speed.
    s.messageBlock = int16_t(level >= kMaxUpgradeLevel ? kMaxLevelBlock : row < 3 ? 0 : row - 2);
    // Lack of money changes the text only after an attempt to buy; the flag then keeps the refusal
    // up in later frames.
    if (p.money < s.cost[row]) {
        if (confirmed) s.noMoneyShown = true;
        if (s.noMoneyShown) s.messageBlock = kNoMoneyBlock;
    }
    if (level < kMaxUpgradeLevel && p.money >= s.cost[row] && CanUpgrade(g, row)) {
        // Blinks 8 frames on and 8 off, at the spot where DrawRows puts the pip once bought: at
        // level 3 the solid pips stand at 268, 294 and 320, and this one at 346.
        if ((g.stage.frameCounter / 8) % 2 == 0)
            g.kit.DrawImage(kPipX + kPipStep * level, 69 + 48 * row,
                            row < 3 ? s.cannonPips[std::clamp<int>(p.crew[row], 0, 4)] : row == kShieldRow ? s.shieldPip
                                                                                    : s.speedPip,
                            true);
        if (confirmed) {
            p.money -= s.cost[row];
            ++p.upgradeLevel[row];
            RequestSound(g, kSoundPowerUp);
        }
    }
    g.kit.DrawImage(kRowLeft - 13, RowTop(row) - 4, s.rowFrame, true);
}

void DrawRows(Game& g, CustomizeScene& s) {
    const GameProgress& p = g.progress;
    for (int j = 0; j < kUpgradeRows; ++j) {
        const int y = 80 + 48 * j;
        const int level = std::clamp<int>(p.upgradeLevel[j], 0, kMaxUpgradeLevel);
        // The min keeps the shield and speed rows from reading past crew slot 2; those rows make
        // no use of the result.
        const int who = std::clamp<int>(p.crew[std::min(j, 2)], 0, 4);
        const int pip = j < 3 ? s.cannonPips[who] : j == kShieldRow ? s.shieldPip : s.speedPip;
        for (int k = 0; k < level; ++k) g.kit.DrawImage(kPipX + kPipStep * k, y - 11, pip, true);
        DrawBigNumber(g, p.upgradeLevel[j] >= kMaxUpgradeLevel ? 0 : s.cost[j], 519, y, 4, true);
        if (j < 3) g.kit.DrawImage(33, y - 13, s.cannons[who], true);
    }
}

// The hit points of the three aboard, on their own gauge strips.
void DrawGauges(Game& g) {
    const GameProgress& p = g.progress;
    for (int i = 0; i < 3; ++i) {
        const int y = 84 + 48 * i;
        const int* gauge = p.images.gauge[i];
        const int hp = p.crewHitPoints[std::clamp<int>(p.crew[i], 0, 4)];
        // 10000 points fill 80 pixels, so 5000 give 40. Below 125 the division yields 0, and the
        // next line keeps 2 pixels visible for anyone still alive.
        int d = hp * 80 / 10000;
        if (hp > 0 && d == 0) d = 2;
        g.kit.DrawImage(153, y, gauge[2], true);
        g.kit.DrawImageStretched(155, y, 155 + d, y + 9, gauge[1], true);
        g.kit.DrawImage(153, y, gauge[0], true);
    }
}

}  // namespace

// The price for leaving level n is entry n - 1, so levels 1 to 8 read entries 0 to 7; the clamp
// sends level 0 to the first entry.
int32_t UpgradePrice(const Game& g, int row, int level) {
    return g.balance.upgradePrices[row][std::clamp(level, 1, kMaxUpgradeLevel) - 1];
}

void OpenCustomize(Game& g, CustomizeScene& s) {
    Kit& kit = g.kit;
    g.stage.frameCounter = 0;
    CentrePointer(g);
    s.background = kit.LoadImage("data/customize/customize.bmp");
    s.textBox = kit.LoadImage("data/customize/cus_fukidasi.png");
    s.rowFrame = kit.LoadImage("data/customize/cus_select.png");
    for (int i = 0; i < 5; ++i)
        s.cannonPips[i] = kit.LoadImage("data/customize/cus_icon" + std::to_string(i) + ".png");
    s.shieldPip = kit.LoadImage("data/customize/cus_shield_icon.png");
    s.speedPip = kit.LoadImage("data/customize/cus_speed_icon.png");
    s.shieldPicture = kit.LoadImage("data/customize/cus_shield.png");
    s.speedPicture = kit.LoadImage("data/customize/cus_speed.png");
    kit.LoadImageStrip("data/customize/cus_hou.png", 5, 1, 5, 91, 40, s.cannons);
    kit.LoadImageStrip("data/customize/face.png", 5, 5, 1, 160, 160, s.faces);
    LoadPointer(g, s.pointer);
    ReadBlockTexts(g, "data/customize/custom.txt", s.texts);
    s.row = 0;
}

bool CustomizeFrame(Game& g, CustomizeScene& s, uint8_t& backToTitle) {
    Kit& kit = g.kit;
    ReadMenuInput(g);
    kit.ClearDrawTarget();
    kit.DrawImage(0, 0, s.background, false);
    MoveRow(g, s);
    // Has to come before UpgradeRow, which compares and charges s.cost; on the first frame it
    // would otherwise find the zeros the scene starts with.
    for (int j = 0; j < kUpgradeRows; ++j) s.cost[j] = UpgradePrice(g, j, g.progress.upgradeLevel[j]);

    const bool confirmed = ConfirmPressed(g);
    bool leave = false;
    if (s.row >= 0 && s.row < kUpgradeRows) UpgradeRow(g, s, confirmed);
    if ((s.row == kOkRow && !g.input.pointerActive) || PointerOnOk(g)) {
        s.messageBlock = kOkBlock;
        kit.DrawImage(263, 309, s.rowFrame, true);
        if (confirmed) {
            RequestSound(g, kSoundOk);
            leave = true;
        }
    }
    DrawRows(g, s);
    DrawGauges(g);

    DrawBigNumber(g, g.progress.money, 456, 328, 8, true);
    kit.DrawImage(155, 365, s.textBox, true);
    // With the pointer off both the rows and the button nothing sets messageBlock, so the last
    // text stays in the box.
    DrawBlockText(g, s.texts, s.messageBlock, 197, 380);
    if (s.row >= 0 && s.row < 3)
        kit.DrawImage(5, 321, s.faces[std::clamp<int>(g.progress.crew[s.row], 0, 4)], true);
    else if (s.row == kShieldRow || s.row == kSpeedRow)
        kit.DrawImage(5, 308, s.row == kShieldRow ? s.shieldPicture : s.speedPicture, true);
    else if (s.messageBlock == kOkBlock)
        // The commander asks whether all is set, so the box's tail points at someone.
        kit.DrawImage(5, 321, s.faces[std::clamp<int>(g.progress.crew[0], 0, 4)], true);
    DrawPointer(g, s.pointer);

    FrameEnd(g, false);
    FlushSoundRequests(g);
    g.stage.frameCounter = (g.stage.frameCounter + 1) % kSceneFrameWrap;
    // Checked after the frame is shown, and it wins over an OK press in the same frame. Both exits
    // set backToTitle, but only quitting to the desktop sets s.quit as well.
    if (ResetHeld(g) || QuitToDesktop(g)) {
        g.progress.stage = 0;
        g.progress.leaveFlag = 1;
        backToTitle = 1;
        if (QuitToDesktop(g)) s.quit = 1;
        return false;
    }
    return !leave;
}

void CloseCustomize(Game& g, CustomizeScene& s) {
    Kit& kit = g.kit;
    for (int* h : {&s.background, &s.textBox, &s.rowFrame, &s.shieldPip, &s.speedPip,
                   &s.shieldPicture, &s.speedPicture})
        FreeImage(kit, *h);
    FreeImages(kit, s.cannonPips, 5);
    FreeImages(kit, s.cannons, 5);
    FreeImages(kit, s.faces, 5);
    FreeImages(kit, s.pointer, 4);

    // Whatever way the screen was left, the tank carries the levels bought.
    GameProgress& p = g.progress;
    // upgradeLevel goes by crew slot, weaponLevel by character: with crew 0, 3, 1 the level of
    // slot 1 lands in weaponLevel[3].
    for (int i = 0; i < 3; ++i)
        if (p.crew[i] >= 0 && p.crew[i] < 5) p.weaponLevel[p.crew[i]] = p.upgradeLevel[i];
    p.armour = 1000.0;
    // Rebuilt from the base value at each visit, so gains do not pile up. Level 1 keeps 1000 and
    // each further level multiplies by 1.1: level 3 gives 1210, and a tank speed of 1.936 by the
    // same rule.
    for (int k = 1; k < p.upgradeLevel[kShieldRow]; ++k) p.armour *= 1.1;
    p.tankSpeed = 1.6;
    for (int k = 1; k < p.upgradeLevel[kSpeedRow]; ++k) p.tankSpeed *= 1.1;
    if (p.fuel > kFullFuel) p.fuel = kFullFuel;
}

uint8_t RunCustomize(Game& g, uint8_t& backToTitle) {
    backToTitle = 0;
    CustomizeScene s;
    OpenCustomize(g, s);
    while (CustomizeFrame(g, s, backToTitle)) {
    }
    CloseCustomize(g, s);
    return s.quit;
}
