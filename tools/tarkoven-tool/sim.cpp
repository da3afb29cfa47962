// tarkoven-tool sim: runs one stage headless and prints where things stand after a number
// of frames as one JSON object: the tank, the stage counters and every enemy record,
// enemy bullet and enemy part in use. Tests and outside checks read it to see what the
// enemy side does.
//
//   tarkoven-tool sim MAP.fmf|STAGE [--game DIR] [--difficulty D] [--frames N] [--script FILE]
//
// STAGE is a stage number whose own map is loaded; a file name loads that map as stage 1.
// DIR is the game tree holding data/ (default: the working folder). The script is the
// tool's input script (input_script.h); without one nothing is pressed. The game draws
// nothing and runs on a virtual clock, with the random source seeded as a new game.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game_folder.h"
#include "game/game.h"
#include "core/null_kit.h"
#include "core/progress.h"
#include "game/new_game.h"
#include "core/random.h"
#include "core/scripted_input.h"
#include "input_script.h"
#include "persist/balance_table.h"
#include "game/stage_flow.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool sim MAP.fmf|STAGE [--game DIR] [--difficulty D] [--frames N] "
            "[--script FILE]\n");
    return 2;
}

std::string JsonEscaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c < 0x20) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            continue;
        }
        out += char(c);
    }
    return out;
}

int PrintError(const std::string& message) {
    printf("{\"error\": \"%s\"}\n", JsonEscaped(message).c_str());
    return 1;
}

const char* Bool(bool b) { return b ? "true" : "false"; }

// The cell shown for the families with variants; 0 for the others.
int VariantOf(const Enemy& e) {
    return (e.type == kEnemyLightTank || e.type == kEnemyInfantryVehicle || e.type == kEnemyArmouredCar) ? e.frame : 0;
}

// The enemy bullets and parts in use; a part's host is the enemy slot it hangs on.
void PrintBulletsAndParts(const Game& g) {
    printf("  \"bullets\": [");
    bool first = true;
    for (const EnemyBullet& b : g.enemyBullets.slots) {
        if (b.state == 0) continue;
        printf("%s\n    {\"slot\": %d, \"type\": %d, \"x\": %.17g, \"y\": %.17g}",
               first ? "" : ",", b.slot, b.type, b.x, b.y);
        first = false;
    }
    printf("%s],\n  \"parts\": [", first ? "" : "\n  ");
    first = true;
    for (int i = 0; i < kPartSlots; ++i) {
        const EnemyPart& p = g.enemyParts.slots[i];
        if (p.state == 0) continue;
        printf("%s\n    {\"slot\": %d, \"type\": %d, \"host\": %d, \"x\": %.17g, "
               "\"y\": %.17g, \"hitPoints\": %d, \"state\": %d, \"cell\": %d}",
               first ? "" : ",", i, p.type, p.host, p.x, p.y, p.hitPoints, p.state, p.cell);
        first = false;
    }
    printf("%s]\n", first ? "" : "\n  ");
}

void PrintState(const Game& g, int frames) {
    const PlayerTank& t = g.player.tank;
    const GameProgress& p = g.progress;
    printf("{\n  \"frame\": %d,\n", frames);
    printf("  \"tank\": {\"x\": %.17g, \"y\": %.17g, \"viewAngle\": %d, \"fuel\": %d, "
           "\"destroyed\": %s, \"crew\": [",
           t.x, t.y, t.viewAngle, p.fuel, Bool(g.player.tankDestroyedCounter != 0));
    for (int i = 0; i < 3; ++i) {
        const int c = p.crew[i] >= 0 && p.crew[i] < 5 ? p.crew[i] : 0;
        printf("%s{\"character\": %d, \"hitPoints\": %d}", i ? ", " : "", p.crew[i],
               p.crewHitPoints[c]);
    }
    printf("]},\n");
    printf("  \"targets\": %d,\n  \"cleared\": %s,\n  \"clearTimer\": %d,\n", g.map.targetCounter,
           Bool(g.stage.cleared), g.stage.clearTimer);
    printf("  \"score\": %d,\n  \"money\": %d,\n  \"kills\": %d,\n  \"enemyTotal\": %d,\n", p.score,
           p.money, g.stage.killCount, g.map.enemyTotal);
    // The searchlight alarm: raised, for how long, and where the tank was spotted.
    const EnemyBulletTable& alarm = g.enemyBullets;
    printf("  \"alarm\": {\"raised\": %s, \"frames\": %d, \"x\": %.17g, \"y\": %.17g},\n",
           Bool(g.stage.alertFlag > 0), alarm.alarmFrames, alarm.alarmX, alarm.alarmY);
    // The boss fight: how far it has come, the moving walls and the boss gauge.
    printf("  \"boss\": {\"phase\": %d, \"wallLineX\": %.17g, \"wallLineY\": %.17g, "
           "\"gauge\": %d},\n",
           g.enemies.bossPhase, g.enemies.movingWallX, g.enemies.movingWallY,
           g.hud.bossGaugeShown ? g.hud.bossGaugeLength : -1);
    printf("  \"enemies\": [");
    bool first = true;
    for (const Enemy& e : g.enemies.records) {
        if (e.state <= 0) continue;
        printf("%s\n    {\"slot\": %d, \"type\": %d, \"variant\": %d, \"state\": %d, \"x\": %.17g, "
               "\"y\": %.17g, \"heading\": %.17g, \"hitPoints\": %d, \"alerted\": %s, "
               "\"cell\": %d}",
               first ? "" : ",", e.slot, e.type, VariantOf(e), e.state, e.x, e.y, e.heading,
               e.hitPoints, Bool(e.alertMode != kUnaware), e.frame);
        first = false;
    }
    printf("%s],\n", first ? "" : "\n  ");
    PrintBulletsAndParts(g);
    printf("}\n");
}

}  // namespace

int RunSimVerb(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string map = argv[1];
    fs::path gameDir = DefaultGameFolder();
    std::string scriptPath;
    int difficulty = 1, frames = 600;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--game" && hasValue) {
            gameDir = fs::absolute(argv[++i]);
        } else if (a == "--difficulty" && hasValue) {
            difficulty = atoi(argv[++i]);
        } else if (a == "--frames" && hasValue) {
            frames = atoi(argv[++i]);
        } else if (a == "--script" && hasValue) {
            scriptPath = fs::absolute(argv[++i]).string();
        } else {
            return Usage();
        }
    }
    if (difficulty < 0 || difficulty > 3 || frames < 0) return Usage();

    // A stage number, or a map file loaded as stage 1.
    char* end = nullptr;
    const long stage = strtol(map.c_str(), &end, 10);
    const bool byNumber = !map.empty() && *end == '\0';
    if (byNumber && (stage < 1 || stage > 25)) return PrintError("no stage " + map);
    const std::string mapPath = byNumber ? std::string() : fs::absolute(map).string();

    ScriptedInput script;
    std::string error;
    if (!scriptPath.empty() && !ParseScript(scriptPath, script, &error)) return PrintError(error);

    std::error_code ec;
    const fs::path oldDir = fs::current_path();
    fs::current_path(gameDir, ec);
    if (ec) return PrintError("cannot enter " + gameDir.string());

    NullKit kit;
    VirtualClock clock;
    kit.SetClock(&clock);
    kit.SetInputSource(&script);
    auto g = std::make_unique<Game>(kit);
    LoadBalanceTable(*g);
    ResetForTitle(*g);
    SeedRandom(*g, 1);
    g->progress.difficulty = int16_t(difficulty);
    g->progress.stage = byNumber ? int(stage) : 1;
    NewGameInit(*g);
    if (!StartStageWithMap(*g, mapPath)) {
        fs::current_path(oldDir, ec);
        return PrintError("cannot load the map " + (byNumber ? map : mapPath));
    }
    int run = 0;
    while (run < frames) {
        ++run;
        if (!RunStageFrame(*g)) break;
    }
    fs::current_path(oldDir, ec);
    PrintState(*g, run);
    return 0;
}
