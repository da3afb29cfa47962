// The soak as the suite runs it: a short soak of three seeds, the same report for the
// same seed, and a planted fault that stops the run and is found again, at the same
// frame, by playing the replay the soak left.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "core/replay.h"
#include "full_disk.h"
#include "test_folder.h"
#include "tool_run.h"

namespace fs = std::filesystem;

namespace {

// What the tool prints; its error stream goes to `err` when given, else nowhere.
ToolRun Tool(const std::string& args, const fs::path& err = "") {
    return RunTool(args, err.empty() ? "/dev/null" : err.string());
}

// A field of the first JSON line that has it: a number or a string's content.
std::string Field(const std::string& out, const std::string& name) {
    std::smatch m;
    const std::regex re("\"" + name + "\": (\"([^\"]*)\"|[-0-9a-z]+)");
    if (!std::regex_search(out, m, re)) return "";
    return m[2].matched ? m[2].str() : m[1].str();
}

class SoakTool : public testing::Test {
protected:
    // One folder per test and process: CTest runs them side by side, and other
    // checkouts on the machine run the same tests.
    fs::path dir = OwnTestFolder();

    void SetUp() override {
        ASSERT_TRUE(fs::exists(kToolPath)) << "tarkoven-tool is not built: " << kToolPath;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    ToolRun Soak(int frames, int seed, const std::string& more = "") {
        const fs::path home = dir / ("home" + std::to_string(seed));
        fs::create_directories(home);
        return Tool("soak --frames " + std::to_string(frames) + " --seed " + std::to_string(seed) + " --home " +
                    home.string() + " --out " + dir.string() + " " + more);
    }
};

class ShortSoak : public SoakTool, public testing::WithParamInterface<int> {};

TEST_P(ShortSoak, RunsCleanThroughEverySceneItReaches) {
    const ToolRun run = Soak(20000, GetParam());
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string summary = run.out.substr(run.out.rfind("{\"frames\""));
    EXPECT_EQ(Field(summary, "frames"), "20000");
    EXPECT_EQ(Field(summary, "fault"), "false") << run.out;
    EXPECT_NE(Field(summary, "title"), "0");
    EXPECT_NE(Field(summary, "stage 1"), "") << "no frame of stage 1 was played";
    // A progress line every 10 000 frames.
    EXPECT_NE(run.out.find("{\"frame\": 20000, "), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShortSoak, testing::Values(1, 2, 3));

TEST_F(SoakTool, TheSameSeedGivesTheSameReport) {
    const ToolRun first = Soak(3000, 11, "--inject-fault 2000");
    fs::remove_all(dir / "home11");
    const ToolRun again = Soak(3000, 11, "--inject-fault 2000");
    EXPECT_EQ(first.out, again.out);
    const ToolRun other = Soak(3000, 12, "--inject-fault 2000");
    EXPECT_NE(Field(first.out, "hash"), Field(other.out, "hash"));
}

TEST_F(SoakTool, ABrokenInvariantStopsTheRunAndItsReplayFindsItAgain) {
    const ToolRun soak = Soak(20000, 5, "--inject-fault 2500");
    ASSERT_EQ(soak.status, 1) << soak.out;
    EXPECT_EQ(Field(soak.out, "fault"), "tank: position not finite");
    EXPECT_EQ(Field(soak.out, "frame"), "2500");
    EXPECT_EQ(Field(soak.out, "seed"), "5");
    const std::string replay = Field(soak.out, "replay");
    const std::string home = Field(soak.out, "home");
    const std::string replayFrame = Field(soak.out, "replayFrame");
    ASSERT_TRUE(fs::exists(replay)) << soak.out;
    ASSERT_TRUE(fs::is_directory(fs::path(home) / "Option")) << soak.out;
    // The summary still comes, and says the run stopped there.
    EXPECT_NE(soak.out.find("\"frames\": 2500, "), std::string::npos) << soak.out;

    const ToolRun again = Tool("replay " + replay + " --home " + home + " --inject-fault " + replayFrame);
    EXPECT_EQ(again.status, 1) << again.out;
    char expected[128];
    snprintf(expected, sizeof expected, "fault %6d  hash %s  tank: position not finite", std::stoi(replayFrame),
             Field(soak.out, "hash").c_str());
    EXPECT_NE(again.out.find(expected), std::string::npos) << "wanted \"" << expected << "\" in\n" << again.out;
}

// The replay verb looks at the invariants every 60th frame; a fault it finds there is
// played again frame by frame, so it prints what a look after every frame prints: the
// frame the invariant broke on, and none of the lines of the frames after it.
TEST_F(SoakTool, AFaultBetweenTwoChecksIsReportedOnTheFrameItBroke) {
    Replay r;
    r.frames.resize(300);
    const fs::path replay = dir / "idle.replay";
    ASSERT_TRUE(SaveReplay(r, replay.string()));
    for (int frame : {0, 59, 61, 130, 299}) {
        SCOPED_TRACE(frame);
        const std::string args = "replay " + replay.string() + " --inject-fault " + std::to_string(frame);
        const ToolRun checked = Tool(args);
        const ToolRun everyFrame = Tool(args + " --every-frame");
        EXPECT_EQ(checked.status, 1) << checked.out;
        EXPECT_EQ(checked.out, everyFrame.out);
        char expected[64];
        snprintf(expected, sizeof expected, "fault %6d  hash ", frame);
        EXPECT_NE(checked.out.find(expected), std::string::npos) << checked.out;
    }
    const ToolRun clean = Tool("replay " + replay.string());
    EXPECT_EQ(clean.status, 0) << clean.out;
    EXPECT_EQ(clean.out, Tool("replay " + replay.string() + " --every-frame").out);
}

// What the user names that cannot be used: one line on the error stream that names it,
// exit code 1, and nothing played.
TEST_F(SoakTool, ABadReplayOrHomeIsRefusedWithOneLine) {
    Replay r;
    r.frames.resize(30);
    const fs::path replay = dir / "short.replay";
    ASSERT_TRUE(SaveReplay(r, replay.string()));
    fs::create_directories(dir / "folder");
    fs::create_directories(dir / "badhome" / "Option" / "sav" / "save00.dat");  // a folder for a slot

    struct Case {
        std::string args;
        std::string named;
    } cases[] = {
        {"replay " + (dir / "folder").string(), (dir / "folder").string()},
        {"replay /dev/zero", "/dev/zero"},
        {"replay " + replay.string() + " --game " + (dir / "folder").string(), (dir / "folder" / "data").string()},
        {"replay-timing " + replay.string() + " --game " + (dir / "folder").string(),
         (dir / "folder" / "data").string()},
        {"latency " + replay.string() + " --in stage --game " + (dir / "folder").string(),
         (dir / "folder" / "data").string()},
        {"replay " + replay.string() + " --home " + (dir / "nohome").string(), (dir / "nohome").string()},
        {"replay " + replay.string() + " --home " + (dir / "badhome").string(), "sav/save00.dat"},
        {"soak --frames 100 --seed 1 --home " + (dir / "nohome").string(), (dir / "nohome").string()},
        {"soak --frames 100 --seed 1 --home " + (dir / "badhome").string(), "sav/save00.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const fs::path err = dir / "err.txt";
        const ToolRun run = Tool(c.args, err);
        std::ifstream in(err);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(run.status, 1) << run.out << text;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
    EXPECT_FALSE(fs::exists(dir / "nohome"));
}

// A disk that takes no writes is not the game's fault: the soak says it stopped on an
// outside fault, with its own exit code, and how many frames it played.
TEST_F(SoakTool, AFullDiskIsAnOutsideFaultNotTheGames) {
    const fs::path home = dir / "home";
    fs::create_directories(home);
    ToolRun run;
    {
        FullDisk full(1);  // inherited by the tool: not one settings file can be written
        run = Tool("soak --frames 400 --seed 2 --home " + home.string() + " --out " + dir.string());
    }
    EXPECT_EQ(run.status, 3) << run.out;
    EXPECT_EQ(Field(run.out, "kind"), "outside") << run.out;
    EXPECT_NE(Field(run.out, "fault").find("takes no writes"), std::string::npos) << run.out;
    const std::string summary = run.out.substr(run.out.rfind("{\"frames\""));
    EXPECT_EQ(Field(summary, "frames"), "400") << run.out;
}

}  // namespace
