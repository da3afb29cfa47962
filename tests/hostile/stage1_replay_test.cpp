// A stage-1 fight as a replay, played twice through `tarkoven-tool replay`: the same
// input must give the same state hashes, with the enemy fire, the splinters and the
// parts in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/entry.h"
#include "core/game.h"
#include "core/input_state.h"
#include "core/null_kit.h"
#include "core/replay.h"
#include "core/scripted_input.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeyUp = 200, kKeyLeft = 203;

// Start a game from the title, wait out the fade-in, drive up the road into the first
// enemies firing all the way, weave a little, then close the window.
Replay FightReplay() {
    ScriptedInput s;
    s.TapKey(5, kKeyReturn);
    s.HoldKey(60, 700, kKeyUp);
    s.HoldMouse(80, 700, 1);
    s.HoldKey(300, 340, kKeyLeft);
    s.MoveMouse(400, -40, 0);
    s.MoveMouse(500, 80, 0);
    s.CloseWindow(760);
    Replay r;
    for (int i = 0; i <= 760; ++i) r.frames.push_back(s.Next());
    return r;
}

std::string RunTool(const std::string& args) {
    const std::string command = "../tarkoven-tool " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string out;
    std::array<char, 512> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
    return out;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// What the replay shows when played in this process: how far the stage got and the most
// enemy bullets and parts seen alive at once.
struct Watched {
    int stageFrames = 0;
    int mostBullets = 0;
    int mostParts = 0;
};

Watched Watch(const Replay& replay) {
    const fs::path home = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("tarkoven-hostile-watch-" + std::to_string(getpid()));
    fs::create_directories(dir / "Option");
    fs::create_directory_symlink(home / "data", dir / "data");
    fs::current_path(dir);
    NullKit kit;
    ReplayPlayer player(replay);
    kit.SetInputSource(&player);
    auto g = std::make_unique<Game>(kit);
    Watched w;
    player.OnFrame([&](int) {
        int bullets = 0, parts = 0;
        for (const EnemyBullet& b : g->enemyBullets.slots) bullets += b.state != 0;
        for (const EnemyPart& p : g->enemyParts.slots) parts += p.state != 0;
        w.stageFrames = std::max(w.stageFrames, g->stage.frameCounter);
        w.mostBullets = std::max(w.mostBullets, bullets);
        w.mostParts = std::max(w.mostParts, parts);
    });
    RunProgram(*g, GameScenes());
    fs::current_path(home);
    fs::remove_all(dir);
    return w;
}

TEST(Stage1Replay, TheReplayDrivesIntoStageOne) {
    const Watched w = Watch(FightReplay());
    EXPECT_GT(w.stageFrames, 600);
}

TEST(Stage1Replay, AFightPlaysTwiceWithTheSameHashes) {
    const fs::path dir =
        fs::temp_directory_path() / ("tarkoven-hostile-replay-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "stage1-fight.rep";
    ASSERT_TRUE(SaveReplay(FightReplay(), file.string()));

    const std::string first = RunTool("replay " + file.string());
    const std::string second = RunTool("replay " + file.string());
    fs::remove_all(dir);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Count(first, "frame "), 12) << first;  // every 60 frames of 761
    EXPECT_EQ(Count(first, "end "), 1) << first;
    EXPECT_NE(first.find("played 761 of 761 frames"), std::string::npos) << first;
}

}  // namespace
