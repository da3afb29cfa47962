// A whole round trip through the program: a new game clears stage 1, is saved at the
// prompt before stage 2 and the program quits; a second run loads the slot from the
// load screen and reaches the start of stage 2 in the same state as the first.
#include <gtest/gtest.h>

#include <cstdint>

#include "audio/sound.h"
#include "game/entry.h"
#include "core/frame.h"
#include "core/input.h"
#include "game/state_hash.h"
#include "scene_fixture.h"
#include "game/stage_flow.h"

namespace {

struct GameRun {
    bool load = false;          // this run loads instead of starting a new game
    uint64_t stage2Hash = 0;    // the state when stage 2 is about to start
    GameProgress stage2;        // the progress at that moment, for a readable failure
    int titleVisits = 0;
};
GameRun* run = nullptr;

// Idle frames, as a conversation read to its end leaves the buttons and the sounds.
constexpr int kIdleFrames = 10;
uint8_t IdleScene(Game& g) {
    for (int i = 0; i < kIdleFrames; ++i) {
        ReadInput(g);
        FrameEnd(g, false);
        FlushSoundRequests(g);
    }
    return 0;
}

SceneTable RoundTripScenes() {
    SceneTable t = GameScenes();  // the real load screen, save prompt and stage start
    t.logo = [](Game&) -> uint8_t { return 0; };
    t.openingDemo = [](Game&) -> uint8_t { return 0; };
    t.title = [](Game& g) -> uint8_t {
        if (++run->titleVisits > 1) return 1;
        g.progress.startMode = run->load ? kStartLoad : kStartNewGame;
        if (!run->load) {
            g.progress.difficulty = 2;
            g.progress.stage = 1;
        }
        return 0;
    };
    t.crewSelect = [](Game& g, uint8_t&) -> uint8_t {
        if (g.progress.startMode == kStartNewGame) g.progress.crew[1] = 3, g.progress.crew[2] = 4;
        return 0;
    };
    t.conversation = [](Game& g, uint8_t&, int) { return IdleScene(g); };
    t.customize = [](Game& g, uint8_t&) { return IdleScene(g); };
    t.startStage = [](Game& g) -> bool {
        if (!StartStage(g)) return false;
        if (g.progress.stage != 2) return true;
        run->stage2Hash = StateHash(g);
        run->stage2 = g.progress;
        return false;  // the program ends here
    };
    // Stage 1 as a player might leave it: points, money, rank, fuel burnt, a crew
    // member hurt, another one in action. (The panel's rolling score is not saved.)
    t.stageLoop = [](Game& g) {
        GameProgress& p = g.progress;
        p.score = 15300, p.money = 4100, p.rank = 37, p.fuel = 13250;
        p.crewHitPoints[3] = 2100;
        p.upgradeLevel[3] = 2;
        p.activeCrew = 2;
        g.player.status.incomingSlot = g.player.status.lastCrewSlot = 2;
        p.stage = 2;
        p.leaveFlag = 1;
    };
    return t;
}

using SaveRoundTrip = SceneTest<NullKit>;

TEST_F(SaveRoundTrip, AGameSavedBeforeStage2LoadsIntoTheSameState) {
    GameRun first;
    run = &first;
    // Stage 1's conversation takes the first pumps, then comes the save prompt.
    script.TapKey(kIdleFrames + 3, kKeyReturn);   // "Save progress": YES
    script.TapKey(kIdleFrames + 10, kKeyReturn);  // slot 1 (the cursor starts there)
    EXPECT_EQ(RunProgram(*g, RoundTripScenes()), 0);
    ASSERT_NE(first.stage2Hash, 0u) << "stage 2 was not reached";
    ASSERT_TRUE(std::filesystem::exists("Option/sav/save00.dat"));

    GameRun second;
    second.load = true;
    run = &second;
    ScriptedInput script2;
    script2.TapKey(4, kKeyReturn);  // slot 1 in the load screen
    kit.SetInputSource(&script2);
    auto game2 = std::make_unique<Game>(kit);
    EXPECT_EQ(RunProgram(*game2, RoundTripScenes()), 0);
    run = nullptr;

    const GameProgress &a = first.stage2, &b = second.stage2;
    EXPECT_EQ(b.stage, 2);
    EXPECT_EQ(b.difficulty, a.difficulty);
    EXPECT_EQ(b.score, a.score);
    EXPECT_EQ(b.money, a.money);
    EXPECT_EQ(b.rank, a.rank);
    EXPECT_EQ(b.fuel, a.fuel);
    EXPECT_EQ(b.crew[2], a.crew[2]);
    EXPECT_EQ(b.crewHitPoints[3], a.crewHitPoints[3]);
    EXPECT_EQ(b.upgradeLevel[3], a.upgradeLevel[3]);
    EXPECT_EQ(b.activeCrew, a.activeCrew);
    EXPECT_EQ(b.startMode, kStartNewGame);
    EXPECT_EQ(second.stage2Hash, first.stage2Hash);
}

}  // namespace
