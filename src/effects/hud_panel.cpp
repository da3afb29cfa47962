// The panel at the right of the play view: for each crew member the hit-point gauge,
// the cannon level, the face and the cannon plate, with a frame around the one in action;
// the armour and speed levels, the fuel gauge, the scores, money, stage and frame rate.
#include <algorithm>

#include "core/bitmap_text.h"
#include "game/game.h"
#include "effects/hud_parts.h"

namespace {

// Gauge strip cells: the cover laid over the bar, the bar, the trough under it.
enum GaugeCell { kGaugeCover = 0, kGaugeBar = 1, kGaugeTrough = 2 };

// A gauge 80 pixels long at full value; a value that is not yet 0 shows at least 2.
int GaugeLength(int32_t value, int32_t full) {
    if (value <= 0) return 0;
    const int w = int(int64_t(value) * 80 / full);
    return w == 0 ? 2 : w;
}

void DrawPips(Game& g, int image, int count, int y) {
    for (int j = 1; j <= count; ++j) g.kit.DrawImage(509 + 10 * j, y, image, true);
}

void DrawCrewSlot(Game& g, int slot) {
    const GameProgress& p = g.progress;
    const GameImages& im = p.images;
    const int c = std::clamp<int>(p.crew[slot], 0, 4);
    const int32_t hp = p.crewHitPoints[c];
    const bool fallen = hp <= 0;
    const bool current = slot == p.activeCrew;
    const int y = 161 + 92 * slot;
    Kit& kit = g.kit;
    kit.DrawImage(533, y, im.gauge[slot][kGaugeTrough], true);
    const int w = GaugeLength(hp, 10000);
    if (w > 0) kit.DrawImageStretched(535, y, 535 + w, y + 9, im.gauge[slot][kGaugeBar], true);
    DrawPips(g, im.icon[slot], std::clamp<int>(p.weaponLevel[c], 0, 8), y - 30);
    kit.DrawImage(533, y, im.gauge[slot][kGaugeCover], true);
    // The face tile: lit for the crew member in action, struck through for a fallen one;
    // the others stand by a shade darker.
    if (!fallen && !current) kit.SetDrawBrightness(150, 150, 150);
    kit.DrawImage(491, y - 58, im.face[slot][fallen ? 1 : 0], true);
    kit.SetDrawBrightness(255, 255, 255);
    kit.DrawImage(567, y - 69, im.cannonFrame[slot][fallen ? 1 : 0], true);
    if (current) kit.DrawImage(486, y - 71, im.statusFrame, true);
}

}  // namespace

void DrawHudPanel(Game& g) {
    const GameProgress& p = g.progress;
    const GameImages& im = p.images;
    Kit& kit = g.kit;
    kit.SetClipRect(0, 0, 640, 480);
    kit.SetBlendMode(0, 0);
    kit.DrawImage(480, 0, g.hud.images.panel, false);
    const int difficulty = std::clamp<int>(p.difficulty, 0, 3);
    DrawSmallText(g, 497, 16, p.difficultyNames[difficulty]);
    for (int slot = 0; slot < 3; ++slot) DrawCrewSlot(g, slot);
    DrawPips(g, im.shieldIcon, std::clamp<int>(p.upgradeLevel[3], 0, 8), 357);
    DrawPips(g, im.speedIcon, std::clamp<int>(p.upgradeLevel[4], 0, 8), 371);

    kit.DrawImage(531, 402, im.fuelGauge[kGaugeTrough], true);
    const int fuel = GaugeLength(p.fuel, kFullFuel);
    if (fuel > 0) kit.DrawImageStretched(533, 402, 533 + fuel, 411, im.fuelGauge[kGaugeBar], true);
    kit.DrawImage(531, 402, im.fuelGauge[kGaugeCover], true);

    DrawSmallNumber(g, std::max(p.hiScores[difficulty], p.score), 503, 40, 10);
    DrawSmallNumber(g, p.score, 503, 62, 10);
    DrawSmallNumber(g, p.stage, 591, 16, 2);
    // Money never passes 99 999 999, which the eight digits hold.
    DrawSmallNumber(g, std::clamp(p.money, 0, kMaxMoney), 520, 430, 8);
    DrawSmallNumber(g, std::clamp(g.frame.fps + 1, 0, 999), 586, 449, 2);
}
