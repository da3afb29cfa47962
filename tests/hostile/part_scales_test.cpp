// Every part an enemy of a stage creates shows when it has a picture: started on its own
// stage, on each of its maps, no part whose cell has an image is left at scale 0 once it
// has run (a part drawn at scale 0 leaves an empty socket on its host).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/recording_kit.h"
#include "game/game.h"
#include "game/stage_flow.h"
#include "hostile/parts.h"

namespace {

std::string InvisibleParts(int stage, int difficulty) {
    RecordingKit kit;  // hands out a handle for every picture asked for
    auto g = std::make_unique<Game>(kit);
    g->progress.stage = int16_t(stage);
    g->progress.difficulty = int16_t(difficulty);
    LoadPartImages(*g);
    if (!StartStage(*g)) return "the stage does not start";
    for (int f = 0; f < 3; ++f) RunStageFrame(*g);  // every new part runs its first frame
    std::set<std::string> found;
    for (const EnemyPart& p : g->enemyParts.slots) {
        if (p.state != 1 && p.state != 2) continue;
        if (p.cell < 0 || p.cell >= kPartImagesPerType) continue;
        if (g->enemyParts.images.cell[p.type][p.cell] < 0 || p.scale != 0) continue;
        std::ostringstream s;
        s << "enemy type " << g->enemies.records[p.host].type << " part type " << p.type
          << " in list slot " << p.listSlot << "; ";
        found.insert(s.str());
    }
    std::string all;
    for (const std::string& s : found) all += s;
    return all;
}

TEST(PartScales, NoPartWithAPictureIsCreatedAtScaleZero) {
    for (int stage = 1; stage <= 25; ++stage) {
        for (int difficulty : {1, 2}) {  // the NORMAL and the HARD map
            SCOPED_TRACE("stage " + std::to_string(stage) + " difficulty " + std::to_string(difficulty));
            EXPECT_EQ(InvisibleParts(stage, difficulty), "");
        }
    }
}

}  // namespace
