#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/input_state.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"
#include "game/stage_flow.h"

namespace {

constexpr int kKeyQ = 16;  // the default Pause key


// A small open map with the tank in the middle; no enemies.
struct StageFixture : ::testing::Test {
    NullKit kit;
    ScriptedInput input;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        kit.SetInputSource(&input);
        g->progress.stage = 1;
        g->map.width = 20;
        g->map.height = 20;
        for (int i = 0; i < StageMap::kCells; ++i) g->map.ground[i] = 0;
        g->map.targetCounter = 1;
        g->player.tank.x = g->player.tank.y = 320;
    }
};

}  // namespace

TEST_F(StageFixture, MapWithoutTargetsClearsOnItsFirstFrame) {
    g->map.targetCounter = 0;
    input.HoldKey(0, 100, kKeyEscape);  // read from the second frame on
    RunStageLoop(*g);
    EXPECT_EQ(g->stage.cleared, 1);
    EXPECT_EQ(g->stage.clearFrame, 1);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.outcome, kOutcomeNone);
}

TEST_F(StageFixture, PauseFreezesTheFrameCounterUntilPressedAgain) {
    // Frame n of the script is read by loop frame n + 2 (the first frame reads nothing).
    input.HoldKey(2, 12, kKeyQ);   // held ten frames: toggles once
    input.HoldKey(20, 21, kKeyQ);  // pressed again: resumes
    input.HoldKey(30, 31, kKeyEscape);
    RunStageLoop(*g);
    // 32 loop frames ran; frames 4..21 were paused.
    EXPECT_EQ(g->stage.frameCounter, 32 - 18);
    EXPECT_EQ(g->stage.paused, 0);
}

TEST_F(StageFixture, MouseMotionDuringThePauseDoesNotTurnTheTurret) {
    input.HoldKey(40, 41, kKeyQ);
    for (int f = 42; f < 60; ++f) input.MoveMouse(f, 30, 0);  // far to the right, paused
    input.HoldKey(60, 61, kKeyQ);
    input.HoldKey(70, 71, kKeyEscape);
    RunStageLoop(*g);
    EXPECT_EQ(g->player.tank.viewAngle, 768);
}

TEST_F(StageFixture, EscapeDuringThePauseLeavesWithStageZeroAndNoOutcome) {
    input.HoldKey(0, 1, kKeyQ);
    input.HoldKey(5, 6, kKeyEscape);
    RunStageLoop(*g);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.outcome, kOutcomeNone);
    EXPECT_EQ(g->stage.frameCounter, 1);
}

TEST_F(StageFixture, APadPausesWithStartAndLeavesOnlyWhenPausedWithBack) {
    constexpr uint32_t kStart = 1u << kSlotStart, kBack = 1u << kSlotBack;
    input.HoldPad(2, 3, kBack);     // in the fight BACK does nothing
    input.HoldPad(6, 10, kStart);   // held: toggles once
    input.HoldPad(14, 15, kStart);  // resumes
    input.HoldPad(20, 21, kStart);  // pauses again
    input.HoldPad(24, 25, kBack);   // and leaves for the title
    RunStageLoop(*g);
    // Loop frames 8..15 and 22.. were paused; BACK was read in loop frame 26.
    EXPECT_EQ(g->stage.frameCounter, 26 - 8 - 5);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.outcome, kOutcomeNone);
}

TEST_F(StageFixture, ClearingTheLastStageFinishesTheGame) {
    struct Case {
        int stage, nextStage, outcome;
    };
    for (Case c : {Case{3, 4, kOutcomeNone}, Case{8, 0, kOutcomeFinished}}) {
        auto game = std::make_unique<Game>(kit);
        game->progress.stage = c.stage;
        game->map.width = game->map.height = 20;
        game->player.tank.x = game->player.tank.y = 320;
        game->map.targetCounter = 0;
        game->stage.cleared = 1;
        game->stage.clearTimer = 9999;  // the result screen is done
        RunStageLoop(*game);
        EXPECT_EQ(game->progress.stage, c.nextStage) << "stage " << c.stage;
        EXPECT_EQ(game->progress.outcome, c.outcome) << "stage " << c.stage;
    }
}

TEST_F(StageFixture, RunningOutOfFuelEndsTheStageInGameOver) {
    g->progress.fuel = 1;
    int frames = 0;
    while (RunStageFrame(*g) && frames < 1000) ++frames;
    EXPECT_EQ(g->progress.fuel, 0);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.outcome, kOutcomeGameOver);
    EXPECT_GT(frames, 127);  // the fuel-out fade runs its 128 frames first
    EXPECT_LT(frames, 140);
}
