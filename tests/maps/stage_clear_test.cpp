// Every stage map is proven clearable: the pilot's stored input for it (tests/maps/pilot)
// is turned into a replay of the whole program, from a saved game through the front end
// into the stage, the tank must survive it and `tarkoven-tool replay` must see the stage
// cleared. A change to the game or a map that makes a stage unwinnable fails here; record
// the stage again with `tarkoven-tool pilot tests/maps/pilot/stageN.txt --record` when the
// change is meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "test_folder.h"
#include "tool_run.h"

namespace fs = std::filesystem;

namespace {

// What the tool prints, its error stream with it.
ToolRun Tool(const std::string& args) { return RunTool(args, "&1"); }

// Two cases may share a stage number: stage1 and stage1hard are different scripts, yet both must
// report stage 1 as cleared.
struct StageCase {
    const char* name;  // script and map name
    int stage;
};

// CTest names each case after this, so `ctest -R stage5hard$` finds it in every build.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class StageClear : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageClear, ThePilotsInputClearsTheStage) {
    const StageCase c = GetParam();
    const char* source = getenv("TARKOVEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path script = fs::path(source) / "tests" / "maps" / "pilot" / (std::string(c.name) + ".txt");
    ASSERT_TRUE(fs::exists(script)) << script;

    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string replay = (dir / (std::string(c.name) + ".replay")).string();
    const std::string home = (dir / "home").string();

    const ToolRun made = Tool("pilot " + script.string() + " --out " + replay + " --home " + home);
    EXPECT_EQ(made.status, 0) << made.out;
    EXPECT_NE(made.out.find("\"reachedStage\": true"), std::string::npos) << made.out;
    // A shell still in the air can destroy the tank after the last target falls: the
    // player then sees GAME OVER, so that run is no clear.
    EXPECT_NE(made.out.find("\"tankLost\": false"), std::string::npos) << made.out;

    const ToolRun played = Tool("replay " + replay + " --home " + home);
    fs::remove_all(dir);
    EXPECT_EQ(played.status, 0) << played.out;
    const std::string cleared = "cleared stage " + std::to_string(c.stage) + " after ";
    EXPECT_NE(played.out.find(cleared), std::string::npos) << played.out;
    EXPECT_EQ(played.out.find("fault"), std::string::npos) << played.out;
}

INSTANTIATE_TEST_SUITE_P(Maps, StageClear,
                         ::testing::Values(StageCase{"stage1", 1}, StageCase{"stage1hard", 1},
                                           StageCase{"stage2", 2}, StageCase{"stage2hard", 2},
                                           StageCase{"stage3", 3}, StageCase{"stage3hard", 3},
                                           StageCase{"stage4", 4}, StageCase{"stage4easy", 4}, StageCase{"stage4ultra", 4}, StageCase{"stage5", 5},
                                           StageCase{"stage5hard", 5},
                                           StageCase{"stage6", 6}, StageCase{"stage6hard", 6},
                                           StageCase{"stage7", 7}, StageCase{"stage7hard", 7},
                                           StageCase{"stage8", 8}, StageCase{"stage8easy", 8}, StageCase{"stage8ultra", 8},
                                           StageCase{"stage9", 9}, StageCase{"stage9hard", 9},
                                           StageCase{"stage10", 10}, StageCase{"stage10hard", 10},
                                           StageCase{"stage11", 11}, StageCase{"stage11hard", 11},
                                           StageCase{"stage12", 12},
                                           StageCase{"stage13", 13}, StageCase{"stage13hard", 13},
                                           StageCase{"stage14", 14}, StageCase{"stage14hard", 14},
                                           StageCase{"stage15", 15}, StageCase{"stage15hard", 15},
                                           StageCase{"stage16", 16},
                                           StageCase{"stage17", 17}, StageCase{"stage17hard", 17},
                                           StageCase{"stage18", 18}, StageCase{"stage18hard", 18},
                                           StageCase{"stage19", 19}, StageCase{"stage19hard", 19},
                                           StageCase{"stage20", 20},
                                           StageCase{"stage21", 21}, StageCase{"stage21hard", 21},
                                           StageCase{"stage22", 22}, StageCase{"stage22hard", 22},
                                           StageCase{"stage23", 23}, StageCase{"stage23hard", 23},
                                           StageCase{"stage24", 24}, StageCase{"stage24hard", 24},
                                           StageCase{"stage24easy", 24}, StageCase{"stage24ultra", 24},
                                           StageCase{"stage25", 25}),
                         [](const ::testing::TestParamInfo<StageCase>& i) { return std::string(i.param.name); });

// The finale's ground half from a saved game: the pilot's input beats the fortress tank,
// and the flying fortress rises on the frame its wreck is left, once.
TEST(StageClearFinale, ThePilotBeatsTheFortressTankAndTheFlyingFortressRises) {
    const char* source = getenv("TARKOVEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path script = fs::path(source) / "tests" / "maps" / "pilot" / "stage24.txt";
    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string replay = (dir / "stage24.replay").string();
    const std::string home = (dir / "home").string();
    const ToolRun made = Tool("pilot " + script.string() + " --out " + replay + " --home " + home);
    EXPECT_NE(made.out.find("\"reachedStage\": true"), std::string::npos) << made.out;

    const ToolRun played = Tool("replay " + replay + " --home " + home + " --watch 24 --watch 29");
    fs::remove_all(dir);
    EXPECT_EQ(played.status, 0) << played.out;
    EXPECT_EQ(played.out.find("fault"), std::string::npos) << played.out;
    const size_t gone = played.out.find("enemy 24 gone at ");
    ASSERT_NE(gone, std::string::npos) << played.out;
    const int at = atoi(played.out.c_str() + gone + strlen("enemy 24 gone at "));
    EXPECT_NE(played.out.find("enemy 29 appears at " + std::to_string(at) + "\n"), std::string::npos)
        << played.out;
    EXPECT_EQ(played.out.find("enemy 29 appears"), played.out.rfind("enemy 29 appears")) << played.out;
}

}  // namespace
