// The result screen of a cleared stage: the stage is rated once, the rank follows the
// rating, the tank is repaired and refuelled, and the figures come up one after the
// other: time, kills, damage, rating, the bonus, then the crew's gauges roll up.
#include "effects/stage_result.h"

#include <algorithm>
#include <cstdio>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "game/game.h"
#include "effects/hud_parts.h"
#include "player/status.h"

namespace {

constexpr int kScoreRoll = 11111;  // per frame
constexpr int kGaugeRoll = 40;     // per frame

int32_t LimitedKills(const RatingInputs& in, int32_t* total) {
    *total = std::max(1, in.enemyTotal);
    return std::clamp(in.kills, 0, *total);
}

RatingInputs RatingInputsOf(const Game& g) {
    RatingInputs in;
    in.parTime = g.map.parTime;
    in.clearFrame = g.stage.clearFrame;
    in.kills = g.stage.killCount;
    in.enemyTotal = g.map.enemyTotal;
    in.damage = g.player.status.stageDamage;
    return in;
}

// On the first result frame: the rating, the rank, the multiplier of the bonus, and the
// repair, keeping the figures from before it for the rolling gauges.
void RateStage(Game& g) {
    HudState& h = g.hud;
    const int points = StageRatingPoints(RatingInputsOf(g));
    h.rating = points / 10;
    g.progress.rank = RankAfterStage(g.progress.rank, points);
    h.multiplier = (g.progress.difficulty + 2) * 1000 / 2;
    const RestoredFigures old = RestoreAfterStage(g);
    h.oldFuel = h.shownFuel = old.oldFuel;
    for (int i = 0; i < 3; ++i) h.oldHitPoints[i] = h.shownHitPoints[i] = old.oldHitPoints[i];
}

int32_t Roll(int32_t shown, int32_t target, int32_t step) {
    if (shown < target) return std::min(target, shown + step);
    return std::max(target, shown - step);
}

std::string Format(const char* pattern, int a, int b = 0, int c = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// The bonus line, its spacing by the length of the difficulty's name.
const char* BonusPattern(int difficulty) {
    switch (difficulty) {
        case 0: return "  %3d # %4d(EASY) = %6d";
        case 1: return "%3d # %4d(NORMAL) = %6d";
        case 2: return "  %3d # %4d(HARD) = %6d";
        default: return " %3d # %4d(ULTRA) = %6d";
    }
}

void DrawFigures(Game& g) {
    const StageState& s = g.stage;
    const HudState& h = g.hud;
    const int t = s.clearTimer;
    if (t >= 200) {
        const int minutes = s.clearFrame / 3600;
        const int seconds = s.clearFrame / 60 - 60 * minutes;
        DrawBigText(g, 240, 69, Format(" %2d:%02d", minutes, seconds), true);
    }
    if (t >= 240) {
        int32_t total = 0;
        const RatingInputs in = RatingInputsOf(g);
        const int32_t kills = LimitedKills(in, &total);
        DrawBigText(g, 240, 104, Format("  %3d$", int(double(kills) / total * 100)), true);
    }
    if (t >= 280) DrawBigNumber(g, std::clamp(g.player.status.stageDamage, 0, 99999), 240, 139, 5, true);
    if (t >= 320) DrawBigText(g, 488, 122, Format("%3d/100", h.rating), true);
    if (t >= 360) {
        DrawBigText(g, 168, 209,
                    Format(BonusPattern(g.progress.difficulty), h.rating, h.multiplier,
                           h.rating * h.multiplier),
                    true);
    }
    const GameProgress& p = g.progress;
    const int difficulty = std::clamp<int>(p.difficulty, 0, 3);
    DrawBigNumber(g, p.shownScore, 424, 272, 10, true);
    DrawBigNumber(g, std::max(p.hiScores[difficulty], p.shownScore), 424, 318, 10, true);
}

// A gauge of the result board: trough, bar and cover.
void DrawGauge(Game& g, const int cells[3], int y, int width) {
    g.kit.DrawImage(224, y, cells[2], true);
    if (width > 0) g.kit.DrawImageStretched(226, y, 226 + width, y + 9, cells[1], true);
    g.kit.DrawImage(224, y, cells[0], true);
}

void DrawCrewBoard(Game& g) {
    const GameImages& im = g.progress.images;
    const HudState& h = g.hud;
    for (int slot = 0; slot < 3; ++slot) {
        const int y = 284 + 50 * slot;
        const int32_t hp = h.shownHitPoints[slot];
        int width = int(int64_t(std::max(0, hp)) * 80 / 10000);
        if (width == 0 && hp > 0) width = 2;
        DrawGauge(g, im.gauge[slot], y, width);
        const int state = hp > 0 ? 0 : 1;  // the face and plate come back as the gauge fills
        g.kit.DrawImage(37, y - 16, im.face[slot][state], true);
        g.kit.DrawImage(123, y - 27, im.cannonFrame[slot][state], true);
    }
    DrawGauge(g, im.fuelGauge, 434, int(int64_t(std::max(0, h.shownFuel)) * 80 / kFullFuel));
}

}  // namespace

int StageRatingPoints(const RatingInputs& in) {
    const double par2 = 2.0 * in.parTime;
    const double time = par2 > 0 ? std::clamp((par2 - in.clearFrame) / par2, 0.0, 1.0) : 0.0;
    int32_t total = 0;
    const int32_t kills = LimitedKills(in, &total);
    const double unhurt = std::clamp((480.0 - in.damage) / 480.0, 0.0, 1.0);
    const int r = int(time * 223) + int(double(kills) / total * 379) + int(unhurt * 398);
    return std::clamp(r, 0, 1000);
}

int32_t RankAfterStage(int32_t rank, int points) {
    int o = 600;
    if (points < 600) o = std::max(0, 3 * points - 1200);
    if (points > 600) o = std::min(1000, 600 + (3 * points - 1800) / 2);
    return std::clamp(rank + (o - 600) / 20, 0, 200);
}

void DrawStageResult(Game& g) {
    StageState& s = g.stage;
    GameProgress& p = g.progress;
    HudState& h = g.hud;
    g.kit.SetClipRect(0, 0, 640, 480);
    g.kit.SetBlendMode(0, 0);
    g.kit.DrawRect(0, 0, 640, 480, Kit::MakeColor(64, 64, 64), true);
    if (h.rating == -1) RateStage(g);
    g.kit.DrawImage(0, 0, s.resultImage, false);

    const int t = s.clearTimer;
    if (t >= 320) p.shownScore = Roll(p.shownScore, p.score, kScoreRoll);
    if (t == 360) {
        const int64_t score = int64_t(p.score) + int64_t(h.rating) * h.multiplier;
        p.score = int32_t(std::min<int64_t>(score, kMaxScore));
    }
    if (t == 400) RequestSound(g, kSoundRepair);
    if (t >= 400) {
        for (int slot = 0; slot < 3; ++slot) {
            const int c = std::clamp<int>(p.crew[slot], 0, 4);
            h.shownHitPoints[slot] = Roll(h.shownHitPoints[slot], p.crewHitPoints[c], kGaugeRoll);
        }
        h.shownFuel = Roll(h.shownFuel, p.fuel, kGaugeRoll);
    }
    DrawFigures(g);
    DrawCrewBoard(g);
    // The result screen runs 500 frames, then jumps so that the next stage begins 80
    // frames later.
    if (t >= 660 && t <= 9919) s.clearTimer = 9920;
}
