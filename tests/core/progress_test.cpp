/*
 * Exercises the state of a run: the pair index of a crew, the texts and pictures loaded for it,
 * the resets before a game, and the caps on score and money. Tests that need files use the
 * ProgressFiles fixture, which works in a temporary folder and keeps a RecordingKit to tell which
 * path a handle came from. The others build a Game on a NullKit and check its fields after the
 * calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "game/game.h"
#include "core/progress.h"
#include "game/new_game.h"
#include "recording_kit.h"

namespace fs = std::filesystem;

namespace {

// The pair follows from the sum of slots 1 and 2, so their order does not matter: 1+2 is 3 and
// gives 0, 3+4 is 7 and gives 5. Among the six real pairs only the sum 5 is ambiguous, as 1+4 and
// 2+3 both reach it; there the presence of character 1 decides between 2 and 3.
TEST(CrewPair, EveryPairAndOddSums) {
    struct Case {
        int16_t a, b, pair;
    } cases[] = {
        {1, 2, 0}, {2, 1, 0}, {1, 3, 1}, {3, 1, 1}, {1, 4, 2}, {4, 1, 2},
        {2, 3, 3}, {3, 2, 3}, {2, 4, 4}, {4, 2, 4}, {3, 4, 5}, {4, 3, 5},
        {1, 1, 0},  // sum 2: not produced by the crew selection, reads as pair 0
        {0, 0, 0}, {4, 4, 0}, {0, 5, 3},  // sum 5 without character 1
        {2, 2, 1},  // sum 4
    };
    for (const Case& c : cases) {
        const int16_t crew[3] = {0, c.a, c.b};
        EXPECT_EQ(ComputeCrewPair(crew), c.pair) << c.a << "+" << c.b;
    }
}

// Runs in a temporary working folder holding a small "data/kaiwa" tree.
class ProgressFiles : public ::testing::Test {
protected:
    // The loaders open their files by relative path, so the working folder itself has to move.
    // Process id and test name keep runs side by side apart.
    void SetUp() override {
        old = fs::current_path();
        dir = fs::temp_directory_path() /
              ("tarkoven-progress-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "data/kaiwa");
        fs::current_path(dir);
        g = std::make_unique<Game>(kit);
    }
    void TearDown() override {
        // Leave the folder before deleting it, or the process would stand in a removed directory.
        fs::current_path(old);
        fs::remove_all(dir);
    }
    // The stream is a temporary, closed at the end of the statement, so the content is written
    // before a loader opens the file.
    void Put(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    RecordingKit kit;
    std::unique_ptr<Game> g;
    fs::path dir, old;
};

TEST_F(ProgressFiles, DestroyedLinesWithAndWithoutFaceLine) {
    Put("data/kaiwa/destroyed0.txt", "We're hit!\nAbandon the tank!\nGo, go!\n3\n");
    Put("data/kaiwa/destroyed1.txt", "Only one line\n");
    Put("data/kaiwa/destroyed2.txt", "a\nb\nc\n1\n");
    // No file for character 3.
    GameProgress& p = g->progress;
    // Slot 2 gets character 3, which has no file, so this 5 and the stale line below show what a
    // failed load keeps and what it clears.
    p.destroyedFace[2] = 5;
    p.crew[0] = 0;
    p.crew[1] = 1;
    p.crew[2] = 3;
    std::snprintf(p.destroyedLines[2][0], kMessageLineSize, "stale");
    LoadGameImages(*g);
    EXPECT_STREQ(p.destroyedLines[0][0], "We're hit!");
    EXPECT_STREQ(p.destroyedLines[0][2], "Go, go!");
    // The file counts faces from 1 and the game from 0: the fourth line "3" becomes 2.
    EXPECT_EQ(p.destroyedFace[0], 2);
    EXPECT_STREQ(p.destroyedLines[1][0], "Only one line");
    EXPECT_STREQ(p.destroyedLines[1][1], "");
    EXPECT_EQ(p.destroyedFace[1], 0);
    for (auto& line : p.destroyedLines[2]) EXPECT_STREQ(line, "");  // missing file: empty lines
    EXPECT_EQ(p.destroyedFace[2], 5);                               // and the face from before

    // A face line "1" gives face 0, and the same file read again gives the same face.
    p.crew[0] = 2;
    LoadGameImages(*g);
    EXPECT_EQ(p.destroyedFace[0], 0);
    p.crew[0] = 1;
    // Lowering the face left by the previous load, instead of one just read, would end at -3 after
    // three rounds.
    for (int i = 0; i < 3; ++i) LoadGameImages(*g);
    EXPECT_EQ(p.destroyedFace[0], 0);
}

TEST_F(ProgressFiles, GameImagesLoadByCrewAndFreeToNone) {
    GameProgress& p = g->progress;
    p.crew[0] = 0;
    p.crew[1] = 3;
    p.crew[2] = 4;
    g->player.tankDestroyedCounter = 128;  // the last game ended with the tank lost
    g->player.fuelOutCounter = 40;
    g->player.status.fallenMessageTimer = 30;
    g->player.weapons.longMessageTimer = 12;
    g->stage.frameCounter = 5000;
    NewGameInit(*g);
    EXPECT_EQ(p.crewPair, 5);
    EXPECT_EQ(g->player.tankDestroyedCounter, 0);
    EXPECT_EQ(g->player.fuelOutCounter, 0);
    EXPECT_EQ(g->player.status.fallenMessageTimer, 0);
    EXPECT_EQ(g->player.weapons.longMessageTimer, 0);
    EXPECT_EQ(g->stage.frameCounter, 0);
    const GameImages& im = p.images;
    // Slots 1 and 2 hold characters 3 and 4, and the file number here is the character plus one:
    // ce04 and ce05. The status pictures below use the character number unchanged, such as face4
    // for slot 2.
    EXPECT_EQ(kit.What(im.conversationFaces[0][7]), "data/kaiwa/ce04.png#7");
    EXPECT_EQ(kit.What(im.conversationFaces[1][0]), "data/kaiwa/ce05.png#0");
    EXPECT_EQ(kit.What(im.statusFrame), "data/status/waku_select.png");
    EXPECT_EQ(kit.What(im.fuelGauge[2]), "data/status/mygejifuel.bmp#2");
    EXPECT_EQ(kit.What(im.gauge[1][0]), "data/status/mygeji3.bmp#0");
    EXPECT_EQ(kit.What(im.face[2][1]), "data/status/face4.bmp#1");
    EXPECT_EQ(kit.What(im.cannonFrame[0][1]), "data/status/waku_hou0.png#1");
    EXPECT_EQ(kit.What(im.icon[1]), "data/status/waku_icon3.png");
    EXPECT_EQ(kit.What(im.speedIcon), "data/status/waku_speed_icon.png");

    const size_t loaded = kit.loaded.size();
    FreeGameImages(*g);
    // The kit notes only handles of 0 and above, so freeing an unused -1 would not add to this
    // count.
    EXPECT_EQ(kit.deleted.size(), loaded);  // every handle freed once
    EXPECT_EQ(im.conversationFaces[0][7], -1);
    EXPECT_EQ(im.icon[1], -1);
    EXPECT_EQ(im.face[2][1], -1);
}

TEST(Progress, NewGameAfterAGameOverStartsFresh) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    InitGlobals(*g);
    GameProgress& p = g->progress;
    EXPECT_EQ(p.difficulty, 1);
    EXPECT_STREQ(p.difficultyNames[3], "ULTRA");
    EXPECT_STREQ(p.difficultyNames[4], "");

    // A game that went badly.
    p.stage = 5;
    p.score = 123456;
    p.shownScore = 123000;
    p.money = 7777;
    p.rank = 150;
    p.activeCrew = 2;
    for (int k = 0; k < 5; ++k) {
        p.upgradeLevel[k] = 6;
        p.weaponLevel[k] = 7;
        p.crewHitPoints[k] = 0;
    }
    p.armour = 1771.5;
    p.tankSpeed = 2.5;
    p.fuel = 0;
    p.outcome = kOutcomeGameOver;
    g->player.status.lastCrewSlot = 2;
    g->player.status.incomingSlot = 1;
    g->player.tank.viewAngle = 100;
    g->player.tank.x = 900;

    // This one call has to undo the whole spoiled game; InitGlobals is not run again.
    ResetForTitle(*g);
    EXPECT_EQ(g->player.status.lastCrewSlot, 0);
    EXPECT_EQ(g->player.status.incomingSlot, 0);
    EXPECT_EQ(g->player.tank.viewAngle, 768);
    EXPECT_EQ(g->player.tank.x, 0.0);
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.shownScore, 0);
    EXPECT_EQ(p.money, 0);
    EXPECT_EQ(p.rank, 0);
    EXPECT_EQ(p.activeCrew, 0);
    const int full[5] = {10000, 7000, 6000, 8000, 5000};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(p.upgradeLevel[k], 1);
        EXPECT_EQ(p.weaponLevel[k], 1);
        EXPECT_EQ(p.crewHitPointsMax[k], full[k]);
        EXPECT_EQ(p.crewHitPoints[k], full[k]);
    }
    EXPECT_EQ(p.armour, 1000.0);
    EXPECT_EQ(p.tankSpeed, 1.6);
    EXPECT_EQ(p.fuel, 20000);
}

// The volume belongs to the player's settings and not to the run, so 33 survives while scores,
// stage and held input go.
TEST(Progress, InitGlobalsClearsTheRunButKeepsSettings) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    g->progress.difficulty = 3;
    g->progress.stage = 4;
    g->progress.hiScores[2] = 500;
    g->input.keyHold[30] = 12;
    g->input.pointerActive = 1;
    g->settings.seVolume = 33;
    InitGlobals(*g);
    EXPECT_EQ(g->progress.difficulty, 1);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.hiScores[2], 0);
    EXPECT_EQ(g->input.keyHold[30], 0);
    EXPECT_EQ(g->input.pointerActive, 0);
    EXPECT_EQ(g->settings.seVolume, 33);
    EXPECT_EQ(g->trig.cos[256], 0.0);
}

// The two score additions sum to 100004000, so the result shows the cap at work. Money gets the
// largest 32-bit int, which would overflow when added to a positive balance before any cap was
// applied.
TEST(Progress, ScoreAndMoneyStopAtTheCap) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    AddScore(g->progress, 99999000);
    AddScore(g->progress, 5000);
    EXPECT_EQ(g->progress.score, kMaxScore);
    AddMoney(g->progress, 2147483647);  // no overflow on the way to the cap
    EXPECT_EQ(g->progress.money, kMaxMoney);
    AddMoney(g->progress, -1000);       // a purchase
    EXPECT_EQ(g->progress.money, kMaxMoney - 1000);
}

}  // namespace
