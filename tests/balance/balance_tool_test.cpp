// The balance verb as the suite runs it: the same options print the same bytes, however
// many jobs share the work; the novice never hands the tank over; bad options are refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "tool_run.h"

namespace {

ToolRun Balance(const std::string& args) { return RunTool("balance " + args); }

int Count(const std::string& text, const std::regex& re) {
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

class BalanceTool : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kToolPath)) << "tarkoven-tool is not built: " << kToolPath;
    }
};

TEST_F(BalanceTool, SameOptionsSameBytesWithAnyNumberOfJobs) {
    const ToolRun one = Balance("--stages 1-2 --difficulty easy,hard --jobs 1");
    const ToolRun three = Balance("--stages 1-2 --difficulty 0,2 --jobs 3");
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(three.status, 0);
    EXPECT_EQ(one.out, three.out);
    // Stage, difficulty, player: eight lines in that order.
    const std::regex line(R"re(\{"stage": (\d), "difficulty": "(\w+)", "player": "(\w+)")re");
    std::string order;
    for (auto it = std::sregex_iterator(one.out.begin(), one.out.end(), line); it != std::sregex_iterator(); ++it)
        order += (*it)[1].str() + (*it)[2].str()[0] + (*it)[3].str()[0] + " ";
    EXPECT_EQ(order, "1Ep 1En 1Hp 1Hn 2Ep 2En 2Hp 2Hn ");
}

TEST_F(BalanceTool, TheNoviceNeverHandsOverAndThePilotClearsStageOne) {
    const ToolRun run = Balance("--stages 1-3 --difficulty normal");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(Count(run.out, std::regex(R"re("player": "novice")re")), 3) << run.out;
    EXPECT_EQ(Count(run.out, std::regex(R"re("player": "novice".*"handOvers": 0,)re")), 3) << run.out;
    EXPECT_EQ(Count(run.out, std::regex(R"re(\{"stage": 1, "difficulty": "NORMAL", "player": "pilot".*"cleared": true)re")),
              1)
        << run.out;
    // The novice starts its campaign with no upgrades.
    EXPECT_EQ(Count(run.out, std::regex(R"re(\{"stage": 1, [^\n]*"novice"[^\n]*"levels": \[1, 1, 1, 1, 1\])re")), 1)
        << run.out;
}

TEST_F(BalanceTool, RefusesWhatItCannotPlay) {
    for (const char* args : {"--stages 0", "--stages 26", "--stages 5-3", "--difficulty extreme",
                             "--player expert", "--stages", "--frames 10"})
        EXPECT_EQ(Balance(args).status, 2) << args;
}

}  // namespace
