// A stage-1 fight as a replay, played twice through `tarkoven-tool replay`: the same
// input must give the same state hashes, with the enemy fire, the splinters and the
// parts in play.
//
// The replay is recorded from a live run through the real front end: until the stage
// runs, the menu keys of front_end_driver.h; from the stage's first frame the fight
// script plays. So the recording follows the scenes before the stage whatever their
// length.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game/entry.h"
#include "game/game.h"
#include "core/input_state.h"
#include "core/null_kit.h"
#include "core/replay.h"
#include "core/scripted_input.h"
#include "front_end_driver.h"
#include "test_folder.h"
#include "tool_run.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFightFrames = 700;

// The fight, counted from the stage's first frame: drive up the road into the first
// enemies firing all the way, weave a little, then close the window.
ScriptedInput FightScript() {
    ScriptedInput s;
    s.HoldKey(10, 650, kKeyArrowUp);
    s.HoldMouse(30, 650, 1);
    s.HoldKey(250, 290, kKeyArrowLeft);
    s.MoveMouse(350, -40, 0);
    s.MoveMouse(450, 80, 0);
    s.CloseWindow(kFightFrames);
    return s;
}

// Before the stage: the menu keys. In the stage: the fight script.
class FightInput : public InputSource {
public:
    Game* game = nullptr;
    int stageFrames = 0;  // frames handed out since the stage began
    int mostBullets = 0, mostParts = 0;

    RawInput Next() override {
        if (!inStage && stageFrames == 0) {
            RawInput r = MenuKeys(waited_++);
            if (waited_ > 8000) r.closeRequested = true;  // the stage never came
            return r;
        }
        Watch();
        ++stageFrames;
        return fight_.Next();
    }

private:
    void Watch() {
        int bullets = 0, parts = 0;
        for (const EnemyBullet& b : game->enemyBullets.slots) bullets += b.state != 0;
        for (const EnemyPart& p : game->enemyParts.slots) parts += p.state != 0;
        mostBullets = std::max(mostBullets, bullets);
        mostParts = std::max(mostParts, parts);
    }
    ScriptedInput fight_ = FightScript();
    int waited_ = 0;
};

struct Recorded {
    Replay replay;
    int stageFrames = 0;
    int mostBullets = 0, mostParts = 0;
};

// Runs the program once in a scratch folder of the test's own, recording its input.
Recorded RecordFight(const fs::path& dir) {
    const fs::path home = fs::current_path();
    fs::create_directories(dir / "Option");
    fs::create_directory_symlink(home / "data", dir / "data");
    fs::current_path(dir);
    NullKit kit;
    FightInput input;
    kit.SetInputSource(&input);
    auto g = std::make_unique<Game>(kit);
    input.game = g.get();
    StartReplayRecording(*g);
    RunProgram(*g, WatchedScenes());
    Recorded r;
    r.replay = g->replay.replay;
    r.stageFrames = input.stageFrames;
    r.mostBullets = input.mostBullets;
    r.mostParts = input.mostParts;
    fs::current_path(home);
    return r;
}

// What the tool prints, its error stream with it.
std::string ToolOutput(const std::string& args) { return RunTool(args, "&1").out; }

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(Stage1Replay, AFightThroughTheFrontEndPlaysTwiceWithTheSameHashes) {
    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    const Recorded r = RecordFight(dir / "run");
    ASSERT_GE(r.stageFrames, kFightFrames) << "the stage was not reached; the last scene: " << lastScene;
    EXPECT_GT(r.mostBullets, 0) << "no enemy fired";
    EXPECT_GT(r.mostParts, 0) << "no enemy carried a part";

    const fs::path file = dir / "stage1-fight.rep";
    ASSERT_TRUE(SaveReplay(r.replay, file.string()));
    const std::string first = ToolOutput("replay " + file.string());
    const std::string second = ToolOutput("replay " + file.string());
    fs::remove_all(dir);
    const int frames = int(r.replay.frames.size());
    EXPECT_EQ(first, second);
    EXPECT_EQ(Count(first, "frame "), frames / 60) << first;
    EXPECT_EQ(Count(first, "end "), 1) << first;
    EXPECT_EQ(Count(first, "fault"), 0) << first;
    const std::string played =
        "played " + std::to_string(frames) + " of " + std::to_string(frames) + " frames";
    EXPECT_NE(first.find(played), std::string::npos) << first;
}

}  // namespace
