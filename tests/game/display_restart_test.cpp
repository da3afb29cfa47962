// A display restart frees what the display loaded before loading it again: the kit holds
// as many images and sounds after the third restart as after the first, and as many after
// a restart that follows stage 24 as before the stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/entry.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/sdl_kit.h"
#include "game/stage_flow.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

SdlKit* liveKit = nullptr;
std::vector<int> liveAtTitle;  // the kit's live handles at each visit of the title

uint8_t Nothing(Game&) { return 0; }

// Asks for a display restart with the other screen mode, leaving the title.
uint8_t RestartTheDisplay(Game& g) {
    g.settings.highResolution = g.settings.highResolution ? 0 : 1;
    g.frame.restartPending = 1;
    FrameEnd(g, false);
    return 1;
}

// Three visits change the display mode; the fourth ends the program.
uint8_t TitleThatRestarts(Game& g) {
    liveAtTitle.push_back(liveKit->LiveHandleCount());
    if (liveAtTitle.size() > 3) return 1;
    return RestartTheDisplay(g);
}

// The first visit plays into stage 24 and out again, then changes the display mode; the
// second ends the program.
uint8_t TitleThatPlaysStage24(Game& g) {
    liveAtTitle.push_back(liveKit->LiveHandleCount());
    if (liveAtTitle.size() > 1) return 1;
    g.progress.stage = 24;
    g.progress.difficulty = 1;
    if (!StartStage(g)) return 1;
    RunStageFrame(g);
    EndStage(g);
    for (int layer : g.stage.backgroundImages) EXPECT_EQ(layer, -1);  // gone with the stage
    g.progress.stage = 0;
    return RestartTheDisplay(g);
}

// The whole program on a real kit in a scratch folder, with the title given and no logo
// or demo; the live handle counts at each visit of the title are left in liveAtTitle.
void RunWithTitle(uint8_t (*title)(Game&)) {
    const fs::path home = fs::current_path();
    ASSERT_TRUE(fs::exists(home / "data")) << "run from the game tree";
    const fs::path dir = OwnTestFolder();
    fs::create_directories(dir);
    fs::create_directory_symlink(home / "data", dir / "data");
    fs::current_path(dir);

    SdlKit kit;
    VirtualClock clock;
    kit.SetClock(&clock);
    liveKit = &kit;
    liveAtTitle.clear();
    SceneTable scenes = GameScenes();
    scenes.logo = Nothing;
    scenes.openingDemo = Nothing;
    scenes.title = title;
    {
        auto g = std::make_unique<Game>(kit);
        g->settings.windowed = 1;
        EXPECT_EQ(RunProgram(*g, scenes), 0);
    }
    liveKit = nullptr;
    fs::current_path(home);
    fs::remove_all(dir);
}

}  // namespace

TEST(DisplayRestart, LeavesNoHandlesBehind) {
    RunWithTitle(TitleThatRestarts);
    ASSERT_EQ(liveAtTitle.size(), 4u);
    EXPECT_GT(liveAtTitle[0], 1000);  // the common images and the sound bank are loaded
    EXPECT_EQ(liveAtTitle[1], liveAtTitle[0]) << "after the first restart";
    EXPECT_EQ(liveAtTitle[3], liveAtTitle[1]) << "after the third restart";
}

// The four sky layers of stage 24 go with the stage, and a display restart after it
// leaves no handle behind.
TEST(DisplayRestart, AfterStage24LeavesNoHandlesBehind) {
    RunWithTitle(TitleThatPlaysStage24);
    ASSERT_EQ(liveAtTitle.size(), 2u);
    EXPECT_EQ(liveAtTitle[1], liveAtTitle[0]) << "after the display restart";
}
