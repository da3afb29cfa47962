// The files a stage start loads are listed to the kit ahead, while the scenes before the
// stage run, in the order the start loads them; the list is let go on every way out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/null_kit.h"
#include "game/entry.h"
#include "game/game.h"
#include "game/stage_flow.h"

namespace {

// Writes down every list handed to PrefetchFiles and every picture and effect loaded.
class LoadListKit : public NullKit {
public:
    std::vector<std::vector<FileToLoad>> prefetches;
    std::vector<FileToLoad> loads;

    void PrefetchFiles(const std::vector<FileToLoad>& files) override { prefetches.push_back(files); }
    int LoadImage(const std::string& path) override {
        loads.push_back({path});
        return next_++;
    }
    int LoadImageStrip(const std::string& path, int n, int, int, int, int, int* handles) override {
        loads.push_back({path});
        for (int i = 0; i < n; ++i) handles[i] = next_++;
        return 0;
    }
    int LoadSound(const std::string& path) override {
        // Music is streamed from its file, never decoded ahead.
        if (path.size() < 4 || path.substr(path.size() - 4) != ".ogg") loads.push_back({path, true});
        return next_++;
    }

private:
    int next_ = 1;
};

std::string Names(const std::vector<FileToLoad>& files) {
    std::string s;
    for (const FileToLoad& f : files) s += f.name + (f.sound ? " (sound)\n" : "\n");
    return s;
}

}  // namespace

TEST(StagePrefetch, EveryStageStartLoadsWhatWasListedAheadInItsOrder) {
    LoadListKit kit;
    auto g = std::make_unique<Game>(kit);
    // One stage after another, as a game plays them: a chip set kept from the stage
    // before is neither listed nor loaded again.
    for (int stage = 1; stage <= 25; ++stage) {
        SCOPED_TRACE(stage);
        g->progress.stage = stage;
        g->progress.difficulty = 1;
        kit.prefetches.clear();
        kit.loads.clear();
        PrefetchStageFiles(*g);
        ASSERT_TRUE(StartStage(*g));
        ASSERT_EQ(kit.prefetches.size(), 2u);
        EXPECT_EQ(Names(kit.prefetches[0]), Names(kit.loads));
        EXPECT_TRUE(kit.prefetches[1].empty());  // let go once the stage has started
        EndStage(*g);
    }
}

namespace {

const char* quitter = "";  // the scene that leaves the game before or in its stage
int titleVisits = 0;

uint8_t Nothing(Game&) { return 0; }
uint8_t LoadStage5(Game& g) {
    if (++titleVisits > 1) return 1;
    g.progress.startMode = kStartLoad;
    g.progress.stage = 5;
    g.progress.difficulty = 1;
    return 0;
}
uint8_t Leaves(Game& g, const std::string& scene) {
    if (scene != quitter) return 0;
    if (std::string(quitter) == "customize to title") {
        g.progress.leaveFlag = 1;
        return 0;
    }
    return 1;
}
uint8_t Talk(Game& g, uint8_t&, int) { return Leaves(g, "talk"); }
uint8_t Customize(Game& g, uint8_t&) {
    return Leaves(g, "customize") | Leaves(g, "customize to title");
}
bool FailingStart(Game&) { return false; }
void ResetInTheStage(Game& g) {
    g.progress.stage = 0;
    g.progress.leaveFlag = 1;
}

}  // namespace

TEST(StagePrefetch, WhatWasListedIsLetGoOnEveryWayOutOfTheScenesBeforeTheStage) {
    const struct {
        const char* quitter;
        bool realStart;
    } cases[] = {
        {"talk", true},
        {"customize", true},
        {"customize to title", true},
        {"", true},   // the stage starts and is left with Reset
        {"", false},  // the stage cannot start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quitter) + (c.realStart ? "" : " failing start"));
        LoadListKit kit;
        quitter = c.quitter;
        titleVisits = 0;
        SceneTable scenes = GameScenes();
        scenes.logo = scenes.openingDemo = Nothing;
        scenes.title = LoadStage5;
        scenes.loadScreen = scenes.museum = scenes.crewSelect = scenes.savePrompt =
            [](Game&, uint8_t&) -> uint8_t { return 0; };
        scenes.conversation = Talk;
        scenes.customize = Customize;
        if (!c.realStart) scenes.startStage = FailingStart;
        scenes.stageLoop = ResetInTheStage;
        auto g = std::make_unique<Game>(kit);
        RunProgram(*g, scenes);
        ASSERT_GE(kit.prefetches.size(), 2u);
        EXPECT_FALSE(kit.prefetches.front().empty());  // stage 5's files, before its scenes
        EXPECT_TRUE(kit.prefetches.back().empty());
    }
}
