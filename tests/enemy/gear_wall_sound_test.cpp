// The gear wall's sounds as the player hears them: the start with the gear loop under it,
// the loop kept going while the wall rolls (but not restarted over the start), and
// stopped with the stop sound where the wall comes to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "audio/sound_recorder.h"
#include "game/game.h"
#include "enemy/enemy_table.h"
#include "player/tank.h"
#include "game/stage_flow.h"

namespace {

constexpr char kStart[] = "data/se/stage21/gear_start.wav";
constexpr char kLoop[] = "data/se/stage21/gear.wav";
constexpr char kStop[] = "data/se/stage21/gear_stop.wav";

struct GearWallSoundTest : ::testing::Test {
    SoundRecorder kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->progress.stage = 22;
        g->progress.difficulty = 1;
        g->map.width = 90;
        g->map.height = 60;
        g->map.targetCounter = 1;
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, 2600, 960, 0);
        LoadStageSounds(*g, 22);
        Frame();
    }
    void Frame() {
        RunStageFrame(*g);
        FlushSoundRequests(*g);
        for (int i = 0; i < 5; ++i) g->progress.crewHitPoints[i] = g->progress.crewHitPointsMax[i];
    }
    int Plays(const std::string& file) const {
        return int(std::count_if(kit.plays.begin(), kit.plays.end(),
                                 [&](const SoundRecorder::Play& p) { return p.file == file; }));
    }
    void RunUntilStarted(const Enemy& wall) {
        for (int i = 0; i < 5 && wall.initMark != 1; ++i) Frame();
        ASSERT_EQ(wall.initMark, 1);
    }
    int Handle(const std::string& file) const {
        for (const auto& [h, f] : kit.files)
            if (f == file) return h;
        return -1;
    }
};

TEST_F(GearWallSoundTest, TheLoopRunsWhileTheWallRollsAndTheStopEndsIt) {
    // An x-wall 500 short of where the second floor's walls stop, the tank far ahead.
    Enemy* wall = CreateEnemy(*g, 24, 0, -1, -1, false, false, false, 1868, 1100);
    ASSERT_NE(wall, nullptr);
    RunUntilStarted(*wall);
    EXPECT_EQ(Plays(kStart), 1);
    ASSERT_EQ(Plays(kLoop), 1);
    EXPECT_TRUE(kit.Playing(Handle(kLoop)));
    // The loop is started again whenever it has stopped, but not over the start sound.
    kit.Finish(Handle(kLoop));
    Frame();
    EXPECT_EQ(Plays(kLoop), 1);
    kit.Finish(Handle(kStart));
    Frame();
    ASSERT_EQ(Plays(kLoop), 2);
    EXPECT_EQ(kit.plays.back().mode, 3);  // looped
    // The wall rolls on to x 2368 and stops: the loop ends and the stop is heard, once.
    int frames = 0;
    while (wall->initMark != 2 && frames < 1000) Frame(), ++frames;
    Frame();
    EXPECT_FALSE(kit.Playing(Handle(kLoop)));
    EXPECT_EQ(Plays(kStop), 1);
    EXPECT_GE(wall->x, 2368);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Plays(kStop), 1);
    EXPECT_EQ(Plays(kLoop), 2);
}

TEST_F(GearWallSoundTest, NoLoopWithTheEffectsTurnedDown) {
    g->settings.seVolume = 0;
    Enemy* wall = CreateEnemy(*g, 24, 0, -1, -1, false, false, false, 1868, 1100);
    ASSERT_NE(wall, nullptr);
    RunUntilStarted(*wall);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Plays(kLoop), 0);
}

}  // namespace
