// The outer loop of scenes, driven with fake scenes that log their calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/entry.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"

namespace {

// What the fakes do; one instance per test, reached through a pointer because the scene
// table holds plain functions.
struct Fakes {
    std::vector<std::string> log;
    // Called by every fake with its name and argument (conversation number, stage);
    // returns the quit result. Default: 0.
    std::function<uint8_t(Game&, const std::string&, int)> act;
    int titleVisits = 0;
};
Fakes* fakes = nullptr;

uint8_t Act(Game& g, const std::string& name, int arg = 0) {
    fakes->log.push_back(arg ? name + " " + std::to_string(arg) : name);
    return fakes->act ? fakes->act(g, name, arg) : 0;
}

SceneTable FakeScenes() {
    SceneTable t;
    t.logo = [](Game& g) { return Act(g, "logo"); };
    t.openingDemo = [](Game& g) { return Act(g, "demo"); };
    t.title = [](Game& g) {
        ++fakes->titleVisits;
        return Act(g, "title");
    };
    t.loadScreen = [](Game& g, uint8_t&) { return Act(g, "load"); };
    t.museum = [](Game& g, uint8_t&) {
        return g.progress.startMode == kStartMuseum ? Act(g, "museum") : uint8_t(0);
    };
    t.crewSelect = [](Game& g, uint8_t&) {
        return g.progress.startMode == kStartNewGame ? Act(g, "crew") : uint8_t(0);
    };
    t.savePrompt = [](Game& g, uint8_t&) { return Act(g, "save", g.progress.stage); };
    t.conversation = [](Game& g, uint8_t&, int n) { return Act(g, "talk", n); };
    t.customize = [](Game& g, uint8_t&) { return Act(g, "custom", g.progress.stage); };
    t.gameOver = [](Game& g, uint8_t&) { Act(g, "gameover"); };
    t.ending = [](Game& g, uint8_t&) { Act(g, "ending"); };
    t.startStage = [](Game& g) { return Act(g, "start", g.progress.stage) == 0; };
    t.stageLoop = [](Game& g) { Act(g, "stage", g.progress.stage); };
    return t;
}

// Stage endings the fakes use.
void ClearStage(Game& g) {
    g.progress.stage += 1;
    g.progress.leaveFlag = 1;
}
void EndGame(Game& g, int outcome) {
    g.progress.stage = 0;
    g.progress.outcome = outcome;
    g.progress.leaveFlag = 1;
}
void StartNewGame(Game& g) {
    g.progress.startMode = kStartNewGame;
    g.progress.stage = 1;
}

}  // namespace

class SceneFlow : public testing::Test {
protected:
    void SetUp() override {
        oldDir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("scene_flow_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        kit.SetInputSource(&script);
        g = std::make_unique<Game>(kit);
        fakes = &f;
    }
    void TearDown() override {
        fakes = nullptr;
        std::filesystem::current_path(oldDir);
        std::filesystem::remove_all(dir);
    }
    int Run() { return RunProgram(*g, FakeScenes()); }

    NullKit kit;
    ScriptedInput script;
    std::unique_ptr<Game> g;
    Fakes f;
    std::filesystem::path dir, oldDir;
};

using Log = std::vector<std::string>;

TEST_F(SceneFlow, NewGameRunsStagesWithTheirScenesInOrder) {
    f.act = [](Game& g, const std::string& name, int arg) -> uint8_t {
        if (name == "title") {
            if (fakes->titleVisits == 2) return 1;
            StartNewGame(g);
        }
        if (name == "stage") {
            if (arg < 3)
                ClearStage(g);
            else
                EndGame(g, kOutcomeNone);  // Reset
        }
        return 0;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(f.log, (Log{"logo", "demo", "title", "crew", "talk 1", "start 1", "stage 1",
                          "save 2", "talk 2", "custom 2", "start 2", "stage 2", "save 3",
                          "talk 3", "custom 3", "start 3", "stage 3",
                          // Reset: the title again, with logo and demo
                          "logo", "demo", "title"}));
    // The user's folders are made and the settings saved at shutdown.
    EXPECT_TRUE(std::filesystem::is_directory("Option/sav"));
    EXPECT_TRUE(std::filesystem::is_directory("ScreenShots"));
    EXPECT_TRUE(std::filesystem::exists("Option/screen.dat"));
}

TEST_F(SceneFlow, EscapeInAStageEndsTheProgram) {
    script.HoldKey(0, 100, kKeyEscape);
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name == "title") StartNewGame(g);
        if (name == "stage") {
            // The stage sees Escape on its first frame and ends with no outcome.
            FrameEnd(g, false);
            ReadInput(g);
            if (g.input.keyHold[kKeyEscape]) EndGame(g, kOutcomeNone);
        }
        return 0;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(f.log, (Log{"logo", "demo", "title", "crew", "talk 1", "start 1", "stage 1"}));
}

TEST_F(SceneFlow, ScenesLeftTowardsTheTitleSkipLogoAndDemo) {
    // First visit: LOAD, cancelled. Second: MUSEUM, left. Third: quit.
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name == "title") {
            if (fakes->titleVisits == 1) g.progress.startMode = kStartLoad;
            if (fakes->titleVisits == 2) g.progress.startMode = kStartMuseum;
            if (fakes->titleVisits == 3) return 1;
        }
        if (name == "load" || name == "museum") g.program.backToTitle = 1;
        return 0;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(f.log, (Log{"logo", "demo", "title", "load", "title", "museum", "title"}));
}

// A loaded game goes on like a new one: after its first stage the save prompt, the
// conversation and the customize screen come before the next stage, also for a game
// saved at stage 1 (which has no customize screen of its own).
TEST_F(SceneFlow, ALoadedGameShowsTheSavePromptFromItsSecondStage) {
    static int loaded = 0;
    struct Case {
        int stage;
        Log log;
    };
    const Case cases[] = {
        {5, {"logo", "demo", "title", "load", "talk 5", "custom 5", "start 5", "stage 5", "save 6",
             "talk 6", "custom 6", "start 6", "stage 6", "logo", "demo", "title"}},
        {1, {"logo", "demo", "title", "load", "talk 1", "start 1", "stage 1", "save 2", "talk 2",
             "custom 2", "start 2", "stage 2", "logo", "demo", "title"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        loaded = c.stage;
        f = Fakes();
        g = std::make_unique<Game>(kit);
        f.act = [](Game& g, const std::string& name, int arg) -> uint8_t {
            if (name == "title") {
                if (fakes->titleVisits == 2) return 1;
                g.progress.startMode = kStartLoad;
            }
            if (name == "load") g.progress.stage = loaded;
            if (name == "stage") {
                if (arg == loaded)
                    ClearStage(g);
                else
                    EndGame(g, kOutcomeNone);
            }
            return 0;
        };
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(f.log, c.log);
    }
}

TEST_F(SceneFlow, GameOverAndTheEndingFollowTheirOutcomes) {
    f.act = [](Game& g, const std::string& name, int arg) -> uint8_t {
        if (name == "title") {
            if (fakes->titleVisits == 4) return 1;
            StartNewGame(g);
        }
        if (name == "stage") EndGame(g, fakes->titleVisits == 1 ? kOutcomeGameOver : kOutcomeFinished);
        // On the third game the closing conversation is left towards the title.
        if (name == "talk" && arg == 9 && fakes->titleVisits == 3) g.progress.leaveFlag = 1;
        return 0;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(f.log, (Log{"logo", "demo", "title", "crew", "talk 1", "start 1", "stage 1",
                          "gameover", "logo", "demo", "title", "crew", "talk 1", "start 1",
                          "stage 1", "talk 9", "ending", "logo", "demo", "title", "crew",
                          "talk 1", "start 1", "stage 1", "talk 9", "logo", "demo", "title"}));
}

TEST_F(SceneFlow, TheDisplayRestartReopensTheTitleWithoutTheLogo) {
    int restartSeen = -1;
    static int* seen;
    seen = &restartSeen;
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name != "title") return 0;
        if (fakes->titleVisits == 1) {
            // The display page changed the mode: the next frame ends the title.
            g.settings.highResolution = 1;
            g.frame.restartPending = 1;
            FrameEnd(g, false);
            return g.frame.running ? 0 : 1;
        }
        *seen = g.frame.restartPending;
        return 1;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(f.log, (Log{"logo", "demo", "title", "title"}));
    EXPECT_EQ(restartSeen, 2);
    // The settings written before the restart were read back.
    EXPECT_EQ(g->settings.highResolution, 1);
}

TEST_F(SceneFlow, TwoGamesStartWithTheSameRandomSequence) {
    static std::vector<std::vector<int>> draws;
    draws.clear();
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name == "title") {
            if (fakes->titleVisits == 3) return 1;
            // The title itself draws a different amount each visit.
            for (int i = 0; i < 7 * fakes->titleVisits; ++i) NextRandom(g);
            StartNewGame(g);
        }
        if (name == "crew") {
            draws.emplace_back();
            for (int i = 0; i < 5; ++i) draws.back().push_back(NextRandom(g));
        }
        if (name == "stage") EndGame(g, kOutcomeNone);
        return 0;
    };
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(draws[0][0], 41);  // the generator's first value from seed 1
}

TEST_F(SceneFlow, AStageThatCannotLoadShutsDownNormally) {
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name == "title") StartNewGame(g);
        return name == "start" ? 1 : 0;  // the fake start fails
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(f.log, (Log{"logo", "demo", "title", "crew", "talk 1", "start 1"}));
    EXPECT_TRUE(std::filesystem::exists("Option/screen.dat"));
}

TEST_F(SceneFlow, AQuitFromAnySceneEndsTheProgram) {
    for (const char* quitter : {"logo", "demo", "crew", "talk", "save"}) {
        SCOPED_TRACE(quitter);
        f.log.clear();
        f.titleVisits = 0;
        static std::string who;
        who = quitter;
        f.act = [](Game& g, const std::string& name, int) -> uint8_t {
            if (name == "title") StartNewGame(g);
            if (name == "stage") ClearStage(g);
            return name == who ? 1 : 0;
        };
        auto game = std::make_unique<Game>(kit);
        EXPECT_EQ(RunProgram(*game, FakeScenes()), 0);
        EXPECT_EQ(f.log.back(), who == "talk" ? "talk 1" : who == "save" ? "save 2" : who);
    }
}

namespace {
class FailingKit : public NullKit {
public:
    int PlatformInit() override { return -1; }
};
}  // namespace

TEST_F(SceneFlow, APlatformThatCannotStartEndsWithMinusOneAndSavesNothing) {
    FailingKit failing;
    auto game = std::make_unique<Game>(failing);
    EXPECT_EQ(RunProgram(*game, FakeScenes()), -1);
    EXPECT_TRUE(f.log.empty());
    EXPECT_FALSE(std::filesystem::exists("Option/screen.dat"));
}

namespace {
class MappingKit : public NullKit {
public:
    std::vector<std::string> mappingFiles;
    int AddPadMappings(const std::string& path) override {
        mappingFiles.push_back(path);
        return -1;
    }
};
}  // namespace

TEST_F(SceneFlow, ControllerMappingsAreReadFromTheHomeOnceAtStart) {
    MappingKit mapping;
    mapping.SetInputSource(&script);
    auto game = std::make_unique<Game>(mapping);
    f.act = [](Game&, const std::string& name, int) -> uint8_t { return name == "title" ? 1 : 0; };
    EXPECT_EQ(RunProgram(*game, FakeScenes()), 0);
    // A name in the working folder, which is the home when the game runs.
    EXPECT_EQ(mapping.mappingFiles, std::vector<std::string>{"gamecontrollerdb.txt"});
}

namespace {
void PutFile(const std::string& path, const std::string& content) { std::ofstream(path) << content; }
std::string GetFile(const std::string& path) {
    std::ifstream in(path);
    std::string s;
    std::getline(in, s);
    return s;
}
}  // namespace

TEST_F(SceneFlow, RecordsAreReadAtStartAndTheScreenshotCounterWrittenAtShutdown) {
    std::filesystem::create_directories("Option/sav");
    PutFile("Option/score1.dat", "777\n");
    PutFile("Option/savess.dat", "12\n");
    static int32_t seenHi, seenCounter;
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name != "title") return 0;
        seenHi = g.progress.hiScores[1];
        seenCounter = g.frame.screenshotCounter;
        g.frame.screenshotCounter = 15;  // three screenshots taken
        return 1;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(seenHi, 777);
    EXPECT_EQ(seenCounter, 12);
    EXPECT_EQ(GetFile("Option/savess.dat"), "15");
}

// A screenshot moves the counter on and the file follows at once, so a run that never
// reaches its shutdown (a crash, a kill) still starts the next one past it.
TEST_F(SceneFlow, AScreenshotSavesTheCounterAtOnce) {
    std::filesystem::create_directories("Option/sav");
    std::filesystem::create_directories("ScreenShots");
    PutFile("Option/savess.dat", "40\n");
    static std::string duringRun;
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name != "title") return 0;
        g.input.padHold[g.settings.padBinding[kPadScreenShot]] = 1;
        TakeScreenshotIfRequested(g);
        std::ifstream in("Option/savess.dat");
        std::getline(in, duringRun);
        return 1;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(duringRun, "41");
}

TEST_F(SceneFlow, GameOverAndTheEndingWriteABeatenHiScoreAndResetDoesNot) {
    std::filesystem::create_directories("Option/sav");
    PutFile("Option/score2.dat", "1000\n");
    static int32_t hiAtGameOver;
    f.act = [](Game& g, const std::string& name, int) -> uint8_t {
        if (name == "title") {
            if (fakes->titleVisits == 4) return 1;
            StartNewGame(g);
            g.progress.difficulty = 2;
        }
        if (name == "stage") {
            g.progress.score = 1000 + 500 * fakes->titleVisits;
            // Reset, then game over, then the ending.
            EndGame(g, fakes->titleVisits == 1 ? kOutcomeNone
                       : fakes->titleVisits == 2 ? kOutcomeGameOver
                                                 : kOutcomeFinished);
            if (fakes->titleVisits == 1) PutFile("check", GetFile("Option/score2.dat"));
        }
        if (name == "gameover") hiAtGameOver = g.progress.hiScores[2];
        return 0;
    };
    EXPECT_EQ(Run(), 0);
    // The first game (score 1500) ended by Reset and wrote nothing.
    EXPECT_EQ(GetFile("check"), "1000");
    // Game over showed the new best (2000); the ending raised it to 2500.
    EXPECT_EQ(hiAtGameOver, 2000);
    EXPECT_EQ(GetFile("Option/score2.dat"), "2500");
}
