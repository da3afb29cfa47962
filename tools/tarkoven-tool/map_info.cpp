// map-info: loads a stage map with the game's own loader and prints what it found as one
// JSON object: size, start, targets, par time, enemy total and the enemy markers in the
// order they are spawned; with --grids also the six grids.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game_folder.h"
#include "game/game.h"
#include "core/null_kit.h"
#include "game/map_enemies.h"
#include "stage/map_loader.h"
#include "tool_verbs.h"

namespace {

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Numbers as JSON writes them: whole values without a fraction.
std::string JsonNumber(double v) {
    char buf[32];
    // 17 significant digits are enough to read the same double back; 96.0 prints as 96, 0.5 as
    // 0.5.
    snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// Rows lie StageMap::kColumns cells apart in memory however narrow the map is, so the index uses
// kColumns while the loop stops at map.width. Pass last for the final grid, as JSON allows no
// comma after it.
void PrintGrid(const StageMap& map, const char* name, const int32_t* grid, bool last) {
    printf("    \"%s\": [", name);
    for (int r = 0; r < map.height; ++r) {
        printf("%s\n      [", r ? "," : "");
        for (int c = 0; c < map.width; ++c)
            printf("%s%d", c ? ", " : "", grid[r * StageMap::kColumns + c]);
        printf("]");
    }
    printf("%s]%s\n", map.height ? "\n    " : "", last ? "" : ",");
}

// Prints piece by piece, with each comma written by the item that needs it: the one after the
// markers appears only when the grids follow.
void PrintInfo(const StageMap& map, bool grids) {
    printf("{\n");
    printf("  \"width\": %d,\n  \"height\": %d,\n", map.width, map.height);
    printf("  \"start\": {\"x\": %s, \"y\": %s, \"angle\": %d},\n", JsonNumber(map.startX).c_str(),
           JsonNumber(map.startY).c_str(), map.startAngle);
    printf("  \"targets\": %d,\n  \"parTime\": %d,\n  \"enemyTotal\": %d,\n", map.targetCounter,
           map.parTime, map.enemyTotal);
    printf("  \"markers\": [");
    for (size_t i = 0; i < map.markers.size(); ++i) {
        const EnemyMarker& m = map.markers[i];
        printf("%s\n    {\"code\": %d, \"column\": %d, \"row\": %d, \"x\": %s, \"y\": %s, "
               "\"heading\": %d, \"target\": %d, \"holdUntilSeen\": %d, \"wakeNearView\": %d}",
               i ? "," : "", m.code, m.column, m.row, JsonNumber(m.x).c_str(),
               JsonNumber(m.y).c_str(), m.heading, m.target, m.holdUntilSeen, m.wakeNearView);
    }
    printf("%s]%s\n", map.markers.empty() ? "" : "\n  ", grids ? "," : "");
    if (grids) {
        printf("  \"grids\": {\n");
        PrintGrid(map, "ground", map.ground, false);
        PrintGrid(map, "shadow", map.shadow, false);
        PrintGrid(map, "objects", map.objects, false);
        PrintGrid(map, "spawns", map.spawns, false);
        PrintGrid(map, "terrain", map.terrain.Cells(), false);
        PrintGrid(map, "directions", map.directions, true);
        printf("  }\n");
    }
    printf("}\n");
}

// Digits alone make a stage number: 12 is a stage, while 12.fmf or an empty argument is treated as
// a path.
bool IsStageNumber(const char* s) {
    if (!*s) return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

}  // namespace

int RunMapInfoVerb(int argc, char** argv) {
    const char* file = nullptr;
    int difficulty = 1;
    bool grids = false;
    std::filesystem::path game = DefaultGameFolder();
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--grids") == 0) {
            grids = true;
        } else if (strcmp(argv[i], "--game") == 0 && i + 1 < argc) {
            game = argv[++i];
        } else if (strcmp(argv[i], "--difficulty") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long d = strtol(argv[++i], &end, 10);
            // strtol leaves end at the first character it could not use, so 2x is refused and not
            // read as 2.
            if (*end || d < 0 || d > 3) {
                fprintf(stderr, "map-info: difficulty is 0 (EASY) to 3 (ULTRA)\n");
                return 2;
            }
            difficulty = int(d);
        } else if (!file && argv[i][0] != '-') {
            file = argv[i];
        } else {
            // A second file, an unknown option or an option without its value clears file, so the
            // one check below prints the usage for all of these.
            file = nullptr;
            break;
        }
    }
    if (!file) {
        fprintf(stderr, "usage: tarkoven-tool map-info FILE|STAGE [--game DIR] [--difficulty D] [--grids]\n");
        return 2;
    }

    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    // Set before the map is loaded and the enemies are created, as both calls work on this Game.
    g->progress.difficulty = int16_t(difficulty);
    // A bare stage number picks that stage's map the way the game does, in the game tree,
    // hard map included.
    std::string path = file;
    if (IsStageNumber(file)) {
        // The stage is stored in the game as well as used for the path, so the code that runs on g
        // afterwards sees the same stage and difficulty as the path was built from.
        g->progress.stage = atoi(file);
        path = (game / StageMapPath(g->progress.stage, difficulty)).string();
    }
    std::string error;
    if (!LoadStageMapFile(*g, path, &error)) {
        // A load failure is also a JSON object on stdout, so whoever parses the output gets valid
        // JSON with exit code 1; wrong arguments go to stderr with code 2.
        printf("{\"error\": %s}\n", JsonString(path + ": " + error).c_str());
        return 1;
    }
    // Has to come before PrintInfo, which shows the map as it stands after the enemies have been
    // created.
    CreateMapEnemies(*g);
    PrintInfo(g->map, grids);
    return 0;
}
