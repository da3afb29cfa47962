// The soak as the suite runs it: a short soak of three seeds, the same report for the
// same seed, and a planted fault that stops the run and is found again, at the same
// frame, by playing the replay the soak left.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// The tool sits next to the game tree the tests run in.
const char* kTool = "../tarkoven-tool";

struct ToolRun {
    int status = -1;
    std::string out;
};

ToolRun Tool(const std::string& args) {
    const std::string command = std::string(kTool) + " " + args + " 2>/dev/null";
    ToolRun run;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
    const int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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
        ASSERT_TRUE(fs::exists(kTool)) << "tarkoven-tool is not built: " << kTool;
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    ToolRun Soak(int frames, int seed, const std::string& more = "") {
        return Tool("soak --frames " + std::to_string(frames) + " --seed " + std::to_string(seed) + " --home " +
                    (dir / ("home" + std::to_string(seed))).string() + " --out " + dir.string() + " " + more);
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

}  // namespace
