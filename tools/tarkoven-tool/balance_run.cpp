// One measured stage: the pilot or the novice plays it from a saved game, and the watch
// notes every hit, the crew's hit points, the fuel and the money.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "balance.h"
#include "balance_hits.h"
#include "game/game.h"
#include "pilot.h"

namespace fs = std::filesystem;

namespace {

int CrewHitPoints(const GameProgress& p) {
    int sum = 0;
    // Each slot holds an index into the hit point table; clamping it to 0..4 keeps an odd value in
    // a save from reading outside the five members.
    for (int slot = 0; slot < 3; ++slot) sum += p.crewHitPoints[std::clamp<int>(p.crew[slot], 0, 4)];
    return sum;
}

// The repair and refuel of the result screen, which the measured run does not reach.
void Repair(GameProgress& p) {
    // Two thirds of what is left plus 10000, capped at a full 20000: 9000 becomes 16000, and
    // anything from 15000 up fills the tank. The sum is done in int, so doubling cannot overflow
    // before the cast.
    p.fuel = int16_t(std::min(20000, 2 * p.fuel / 3 + 10000));
    for (int slot = 0; slot < 3; ++slot) {
        const int c = std::clamp<int>(p.crew[slot], 0, 4);
        const int32_t max = p.crewHitPointsMax[c];
        // With a maximum of 300, a member at 90 comes back with 60 + 150 = 210, and one at 0 with
        // 150; from three quarters up the cap restores the full value.
        p.crewHitPoints[c] = std::min<int32_t>(max, 2 * p.crewHitPoints[c] / 3 + max / 2);
    }
}

struct Attempt {
    PilotRun run;
    HitWatch hits;
    GameProgress last;  // the game as the stage's last frame left it
    int32_t prices[5][8] = {};
    int kills = 0, enemies = 0, handOvers = 0;
};

// Plays one try to its end. The Game is only reachable inside the callback, so everything the
// report needs is copied out there; each call overwrites the copies, leaving what the last call
// saw.
Attempt PlayOnce(const fs::path& data, const fs::path& home, const GameProgress& start, Autopilot& pilot) {
    Attempt a;
    PilotStage s{start.stage, start.difficulty};
    bool weaponHeld = false;
    a.run = RunPilot(data, home, s, [&](const Game& g, int frame) {
        a.hits.Frame(g, frame);
        a.last = g.progress;
        std::copy(&g.balance.upgradePrices[0][0], &g.balance.upgradePrices[0][0] + 40, &a.prices[0][0]);
        a.kills = g.stage.killCount;
        a.enemies = g.map.enemyTotal;
        RawInput in = pilot.Next(g);
        const bool held = (in.mouseButtons & 2) != 0;
        // Counts presses, not frames: a button held through frames 10 to 14 adds one. weaponHeld
        // lives outside the lambda so that it carries over between calls.
        if (held && !weaponHeld) ++a.handOvers;
        weaponHeld = held;
        return in;
    });
    return a;
}

}  // namespace

GameProgress NoviceStart(int difficulty) {
    GameProgress p = PilotProgress(PilotStage{1, difficulty});
    // From level 1, the first purchase in any row costs that row's first price entry.
    for (int16_t& level : p.upgradeLevel) level = 1;
    return p;
}

GameProgress PilotStart(int stage, int difficulty) { return PilotProgress(PilotStage{stage, difficulty}); }

BalanceRun PlayBalanceStage(const fs::path& data, const GameProgress& start, BalancePlayer who, bool trace) {
    // The process id in the name keeps runs going on side by side from wiping each other's home
    // folder.
    const fs::path home =
        fs::temp_directory_path() / ("tarkoven-balance-home-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(home, ec);
    GameProgress saved = start;
    saved.money = 0;  // the customize screen on the way buys nothing; the funds are kept here
    MakeStageHome(home, saved);

    Attempt a;
    int attempt = 0;
    if (who == BalancePlayer::kPilot) {
        for (; attempt < PilotAttempts(); ++attempt) {
            Autopilot pilot;
            SetUpAttempt(pilot, attempt);
            pilot.trace = trace;
            Attempt tried = PlayOnce(data, home, saved, pilot);
            const bool cleared = tried.run.cleared && !tried.run.tankLost;
            // The first try is kept as the fallback; a later one replaces it only by clearing the
            // stage with the tank intact.
            if (attempt == 0 || cleared) a = std::move(tried);
            if (cleared) break;
        }
        // When no try cleared, the loop left attempt at PilotAttempts(), while the result held is
        // still that of try 0.
        if (!(a.run.cleared && !a.run.tankLost)) attempt = 0;
    } else {
        // The novice keeps a pointer to eyes, so eyes is declared first and outlives it.
        NoviceEyes eyes;
        Autopilot novice;
        novice.dodge = false;
        novice.handOver = false;
        novice.eyes = &eyes;
        novice.trace = trace;
        a = PlayOnce(data, home, saved, novice);
    }
    fs::remove_all(home, ec);

    BalanceRun r;
    r.stage = start.stage;
    r.difficulty = start.difficulty;
    r.player = who;
    r.attempt = attempt;
    r.reachedStage = a.run.reachedStage;
    r.cleared = a.run.cleared;
    r.tankLost = a.run.tankLost;
    r.frames = int(a.run.stageFrames.size());
    r.hitPointsStart = CrewHitPoints(start);
    r.hitPointsEnd = CrewHitPoints(a.last);
    r.hits = a.hits.hits;
    r.hitsByKind = a.hits.byKind;
    r.firstHit = a.hits.firstHit;
    r.fuelStart = start.fuel;
    r.fuelEnd = a.last.fuel;
    r.kills = a.kills;
    r.enemies = a.enemies;
    // The run began with no money, so what it ends with is what it earned: 500 brought along and
    // 120 here make funds of 620.
    r.earned = a.last.money;
    r.funds = start.money + a.last.money;
    r.handOvers = a.handOvers;
    std::copy(std::begin(start.upgradeLevel), std::end(start.upgradeLevel), r.levels.begin());

    GameProgress next = a.last;
    next.stage = start.stage + 1;
    next.money = r.funds;
    // If the stage was never reached, a.last holds nothing to carry on from, so the next game is
    // built from the starting one, with its own money.
    if (!r.reachedStage) next = start, next.stage = start.stage + 1;
    Repair(next);
    r.buys = BuyUpgrades(next, a.prices);
    std::copy(std::begin(next.upgradeLevel), std::end(next.upgradeLevel), r.levelsAfter.begin());
    r.fundsLeft = next.money;
    next.activeCrew = 0;
    r.next = next;
    return r;
}

std::string BalanceJson(const BalanceRun& r) {
    static const char* kDifficulty[] = {"EASY", "NORMAL", "HARD", "ULTRA"};
    static const char* kRow[] = {"cannon 1", "cannon 2", "cannon 3", "shield", "speed"};
    std::ostringstream o;
    // From 300 down to 210 gives 30.0; a crew starting at zero reports 0 instead of dividing by
    // it.
    const double lost = r.hitPointsStart > 0 ? 100.0 * (r.hitPointsStart - r.hitPointsEnd) / r.hitPointsStart : 0;
    char share[16];
    snprintf(share, sizeof share, "%.1f", lost);
    auto levels = [&](const std::array<int16_t, 5>& l) {
        std::string t = "[";
        for (int i = 0; i < 5; ++i) {
            if (i) t += ", ";
            t += std::to_string(l[size_t(i)]);
        }
        return t + "]";
    };
    o << "{\"stage\": " << r.stage << ", \"difficulty\": \"" << kDifficulty[std::clamp(r.difficulty, 0, 3)]
      << "\", \"player\": \"" << (r.player == BalancePlayer::kPilot ? "pilot" : "novice") << "\"";
    // Left out for the novice, whose single try has no number to tell.
    if (r.player == BalancePlayer::kPilot) o << ", \"attempt\": " << r.attempt;
    o << ", \"reachedStage\": " << (r.reachedStage ? "true" : "false")
      << ", \"cleared\": " << (r.cleared ? "true" : "false") << ", \"tankLost\": " << (r.tankLost ? "true" : "false")
      << ", \"frames\": " << r.frames << ", \"hitPointsStart\": " << r.hitPointsStart
      << ", \"hitPointsEnd\": " << r.hitPointsEnd << ", \"hitPointsLostPercent\": " << share
      << ", \"hits\": " << r.hits << ", \"hitsByKind\": {";
    bool first = true;
    for (const auto& [kind, n] : r.hitsByKind) o << (first ? "" : ", ") << "\"" << kind << "\": " << n, first = false;
    o << "}, \"firstHit\": " << r.firstHit << ", \"fuelStart\": " << r.fuelStart << ", \"fuelEnd\": " << r.fuelEnd
      << ", \"kills\": " << r.kills << ", \"enemies\": " << r.enemies << ", \"earned\": " << r.earned
      << ", \"funds\": " << r.funds << ", \"handOvers\": " << r.handOvers << ", \"levels\": " << levels(r.levels)
      << ", \"buys\": [";
    // Buys holds row numbers 0 to 4 from BuyUpgrades, so kRow must stay in the order of
    // upgradeLevel.
    for (size_t i = 0; i < r.buys.size(); ++i) o << (i ? ", " : "") << "\"" << kRow[r.buys[i]] << "\"";
    o << "], \"levelsAfter\": " << levels(r.levelsAfter) << ", \"fundsLeft\": " << r.fundsLeft << "}";
    return o.str();
}
