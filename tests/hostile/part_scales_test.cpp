// Every part an enemy of a stage creates shows when it has a picture: on each stage, from
// its maps and with every enemy type placed by hand, no part whose cell has an image is
// left at scale 0 once it has run (a part drawn at scale 0 leaves an empty socket on its
// host).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/recording_kit.h"
#include "game/game.h"
#include "game/stage_flow.h"
#include "enemy/enemy_table.h"
#include "hostile/parts.h"

namespace {

// Live parts whose cell has a picture but whose scale is 0, by host and part type.
std::string InvisibleParts(const Game& game) {
    std::set<std::string> found;
    for (const EnemyPart& p : game.enemyParts.slots) {
        if (p.state != 1 && p.state != 2) continue;
        if (p.cell < 0 || p.cell >= kPartImagesPerType) continue;
        if (game.enemyParts.images.cell[p.type][p.cell] < 0 || p.scale != 0) continue;
        std::ostringstream s;
        s << "enemy type " << game.enemies.records[p.host].type << " part type " << p.type
          << " in list slot " << p.listSlot << "; ";
        found.insert(s.str());
    }
    std::string all;
    for (const std::string& s : found) all += s;
    return all;
}

// The stage started from its map, after the first frames, in which every new part runs.
std::string InvisiblePartsOfMap(int stage, int difficulty) {
    RecordingKit kit;  // hands out a handle for every picture asked for
    auto g = std::make_unique<Game>(kit);
    g->progress.stage = int16_t(stage);
    g->progress.difficulty = int16_t(difficulty);
    LoadPartImages(*g);
    if (!StartStage(*g)) return "the stage does not start";
    for (int f = 0; f < 3; ++f) RunStageFrame(*g);
    return InvisibleParts(*g);
}

// Every enemy code placed by hand on the stage, beside the tank, and run a few frames.
std::string InvisiblePartsOfEveryType(int stage) {
    RecordingKit kit;
    auto g = std::make_unique<Game>(kit);
    g->progress.stage = int16_t(stage);
    g->progress.difficulty = 1;
    LoadPartImages(*g);
    if (!StartStage(*g)) return "the stage does not start";
    std::string all;
    for (int code = 0; code < 256; ++code) {
        if (code >= kEnemyTypes && code < 192) continue;
        const PlayerTank& t = g->player.tank;
        Enemy* e = CreateEnemy(*g, code, 256, -1, -1, false, false, false, t.x, t.y - 200);
        if (!e) continue;
        for (int f = 0; f < 3; ++f) UpdateEnemy(*g, e->slot);
        all += InvisibleParts(*g);
        ClearEnemies(*g);
        ClearAllParts(*g);
    }
    return all;
}

TEST(PartScales, NoPartWithAPictureIsCreatedAtScaleZero) {
    for (int stage = 1; stage <= 25; ++stage) {
        for (int difficulty : {1, 2}) {  // the NORMAL and the HARD map
            SCOPED_TRACE("stage " + std::to_string(stage) + " difficulty " + std::to_string(difficulty));
            EXPECT_EQ(InvisiblePartsOfMap(stage, difficulty), "");
        }
        SCOPED_TRACE("stage " + std::to_string(stage) + ", every enemy code");
        EXPECT_EQ(InvisiblePartsOfEveryType(stage), "");
    }
}

}  // namespace
