// What the command line asks of a run, inside the program: the window mode holds for the
// run without reaching the settings file, and a recorded session replays headless with
// the same state hashes, frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/entry.h"
#include "game/game.h"
#include "core/input_state.h"
#include "core/null_kit.h"
#include "game/replay_run.h"
#include "core/scripted_input.h"
#include "core/sdl_kit.h"
#include "game/state_hash.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Works in a folder of its own and comes back to the runnable tree afterwards.
class InOwnFolder : public testing::Test {
protected:
    void SetUp() override {
        gameFolder = fs::current_path();
        root = OwnTestFolder();
        fs::remove_all(root);
        fs::create_directories(root);
        fs::current_path(root);
    }
    void TearDown() override {
        fs::current_path(gameFolder);
        fs::remove_all(root);
    }
    fs::path gameFolder, root;
};

// The window mode each logo visit saw, and what the player does there.
std::vector<int> seenWindowed;
int choose = -1;  // >= 0: the player picks this window mode (as the DISPLAY page does)

uint8_t Logo(Game& g) {
    seenWindowed.push_back(g.settings.windowed);
    if (choose >= 0) g.settings.windowed = uint8_t(choose);
    return 1;
}
uint8_t Zero(Game&) { return 0; }
uint8_t ZeroB(Game&, uint8_t&) { return 0; }
uint8_t ZeroC(Game&, uint8_t&, int) { return 0; }
void Nothing(Game&, uint8_t&) {}
bool Start(Game&) { return false; }
void Loop(Game&) {}

SceneTable QuittingScenes() {
    return {Logo, Zero, Zero, ZeroB, ZeroB, ZeroB, ZeroB, ZeroC, ZeroB, Nothing, Nothing, Start, Loop};
}

using WindowOverride = InOwnFolder;

TEST_F(WindowOverride, HoldsForTheRunAndTheFileKeepsItsOwn) {
    Settings s;
    s.windowed = 1;
    fs::create_directories("Option");
    ASSERT_TRUE(SaveSettings(s, "Option"));

    struct Case {
        int option;  // the command line's window mode
        int choose;  // what the player picks during the run (-1 nothing)
        int seen;    // what the run plays with
        int kept;    // what the file holds afterwards
    };
    const Case cases[] = {
        {0, -1, 0, 1},  // --fullscreen: full screen now, the file still says window
        {1, -1, 1, 1},
        {-1, -1, 1, 1},
        {1, 0, 1, 0},   // the player chose full screen: that choice is saved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option * 10 + c.choose);
        ASSERT_TRUE(SaveSettings(s, "Option"));
        NullKit kit;
        auto g = std::make_unique<Game>(kit);
        seenWindowed.clear();
        choose = c.choose;
        RunOptions o;
        o.windowed = c.option;
        EXPECT_EQ(RunProgram(*g, QuittingScenes(), o), 0);
        ASSERT_EQ(seenWindowed.size(), 1u);
        EXPECT_EQ(seenWindowed[0], c.seen);
        Settings after;
        LoadSettings(after, "Option");
        EXPECT_EQ(after.windowed, c.kept);
    }
    choose = -1;
}

// The scripted player, with the game's state hash taken before every frame's input.
class HashingInput : public InputSource {
public:
    HashingInput(ScriptedInput& script, Game*& game) : script_(script), game_(game) {}
    std::vector<uint64_t> hashes;  // hashes[n]: after n frames
    RawInput Next() override {
        hashes.push_back(StateHash(*game_));
        return script_.Next();
    }

private:
    ScriptedInput& script_;
    Game*& game_;
};

using RecordedSession = InOwnFolder;

TEST_F(RecordedSession, ReplaysHeadlessWithTheSameHashes) {
    // Through the logo, the demo and the title into a new game, then driving and firing.
    ScriptedInput script;
    for (int f = 30; f < 1200; f += 40) script.TapKey(f, kKeyReturn);
    script.HoldKey(1200, 1500, 17).HoldKey(1300, 1400, 30).HoldMouse(1250, 1450, 1).MoveMouse(1320, 40, 0);
    script.CloseWindow(1600);

    SdlKit kit;
    VirtualClock clock;
    kit.SetClock(&clock);
    kit.SetDataFolder((gameFolder / "data").string());
    Game* game = nullptr;
    HashingInput input(script, game);
    kit.SetInputSource(&input);
    auto g = std::make_unique<Game>(kit);
    game = g.get();
    RunOptions o;
    o.recordTo = (root / "session.replay").string();
    ASSERT_EQ(RunProgram(*g, GameScenes(), o), 0);
    kit.SetInputSource(nullptr);

    Replay replay;
    std::string error;
    ASSERT_TRUE(LoadReplay(o.recordTo, replay, &error)) << error;
    EXPECT_EQ(replay.frames.size(), input.hashes.size());

    fs::current_path(gameFolder);  // the headless run sees the runnable tree's data
    std::vector<ReplayHash> played;
    PlayReplayHeadless(replay, 1, [&](const ReplayHash& h) { played.push_back(h); });
    int compared = 0;
    for (const ReplayHash& h : played) {
        if (h.end || h.frame >= int(input.hashes.size())) continue;
        ASSERT_EQ(h.hash, input.hashes[size_t(h.frame)]) << "frame " << h.frame;
        ++compared;
    }
    EXPECT_GT(compared, 1500);
}

}  // namespace
