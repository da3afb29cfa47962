// The engine noise: idling, starting off, driving on smooth and rough ground, stopping.
#include <gtest/gtest.h>

#include "sound_recorder.h"

namespace {

constexpr int kIdle = 3, kDrive = 4, kStart = 13, kStop = 14, kRough = 39;

struct Engine : SoundFixture {
    Engine() { LoadSoundBank(g); }
    bool Playing(int id) { return kit.Playing(Handle(id)); }
    void Finish(int id) { kit.Finish(Handle(id)); }
    const SoundRecorder::Play& LastPlay() { return kit.plays.back(); }
    std::string File(int id) { return kit.files[Handle(id)]; }
};

}  // namespace

TEST(EngineNoise, IdleDriveRoughAndBackToIdleGoThroughTheStartAndStopNoises) {
    Engine e;
    int16_t& state = e.g.sound.engineState;

    EngineIdle(e.g);  // the tank appears standing: the stop noise, then the idle loop
    EXPECT_EQ(state, kEngineStopping);
    EXPECT_EQ(e.LastPlay().file, e.File(kStop));
    EXPECT_EQ(e.LastPlay().mode, 1);
    EngineIdle(e.g);
    EXPECT_EQ(state, kEngineStopping);
    e.Finish(kStop);
    EngineIdle(e.g);
    EXPECT_EQ(state, kEngineIdling);
    EXPECT_TRUE(e.Playing(kIdle));
    EXPECT_EQ(e.LastPlay().mode, 3);
    size_t plays = e.kit.plays.size();
    EngineIdle(e.g);
    EXPECT_EQ(e.kit.plays.size(), plays);  // a running loop is left alone

    EngineDrive(e.g, false);  // moves off: the idle loop stops, the start noise plays
    EXPECT_FALSE(e.Playing(kIdle));
    EXPECT_EQ(state, kEngineStarting);
    EXPECT_TRUE(e.Playing(kStart));
    EngineDrive(e.g, false);
    EXPECT_EQ(state, kEngineStarting);
    e.Finish(kStart);
    EngineDrive(e.g, false);
    EXPECT_EQ(state, kEngineDriving);
    EXPECT_TRUE(e.Playing(kDrive));
    EXPECT_EQ(e.LastPlay().mode, 3);

    EngineDrive(e.g, true);  // onto rough ground
    EXPECT_FALSE(e.Playing(kDrive));
    EXPECT_TRUE(e.Playing(kRough));
    EngineDrive(e.g, true);
    EXPECT_TRUE(e.Playing(kRough));
    EngineDrive(e.g, false);  // and off it
    EXPECT_TRUE(e.Playing(kDrive));
    EXPECT_FALSE(e.Playing(kRough));
    EngineDrive(e.g, true);

    EngineIdle(e.g);  // stops: the loops end and the stop noise plays
    EXPECT_FALSE(e.Playing(kDrive));
    EXPECT_FALSE(e.Playing(kRough));
    EXPECT_EQ(state, kEngineStopping);
    EXPECT_TRUE(e.Playing(kStop));
    e.Finish(kStop);
    EngineIdle(e.g);
    EXPECT_EQ(state, kEngineIdling);
    EXPECT_TRUE(e.Playing(kIdle));
}

TEST(EngineNoise, StartingOnRoughGroundGoesStraightToTheRattle) {
    Engine e;
    EngineDrive(e.g, true);
    e.Finish(kStart);
    EngineDrive(e.g, true);
    EXPECT_TRUE(e.Playing(kRough));
    EXPECT_FALSE(e.Playing(kDrive));
}

TEST(EngineNoise, StoppingBeforeTheStartNoiseEndsWaitsForIt) {
    Engine e;
    EngineDrive(e.g, false);
    EngineIdle(e.g);  // the start noise still plays: nothing changes yet
    EXPECT_EQ(e.g.sound.engineState, kEngineStarting);
    e.Finish(kStart);
    EngineIdle(e.g);
    EXPECT_EQ(e.g.sound.engineState, kEngineStopping);
}

TEST(EngineNoise, PausingStopsTheEngineAndUnpausingResumesThroughTheStopNoisePath) {
    Engine e;
    EngineDrive(e.g, false);
    e.Finish(kStart);
    EngineDrive(e.g, false);
    ASSERT_TRUE(e.Playing(kDrive));

    StopAllSounds(e.g);  // the pause
    EXPECT_FALSE(e.Playing(kDrive));
    EXPECT_EQ(e.g.sound.engineState, kEngineSilent);

    e.g.sound.engineState = kEngineStopping;  // the pause ends
    size_t plays = e.kit.plays.size();
    EngineIdle(e.g);  // no stop noise is playing, so the idle loop starts at once
    EXPECT_EQ(e.g.sound.engineState, kEngineIdling);
    EXPECT_TRUE(e.Playing(kIdle));
    EXPECT_EQ(e.kit.plays.size(), plays + 1);

    e.g.sound.engineState = kEngineStopping;  // unpaused while moving
    EngineDrive(e.g, false);
    EXPECT_EQ(e.g.sound.engineState, kEngineStarting);
    EXPECT_TRUE(e.Playing(kStart));
}

TEST(EngineNoise, WithEffectsMutedTheEngineStaysSilent) {
    Engine e;
    e.g.settings.seVolume = 0;
    EngineIdle(e.g);
    EngineDrive(e.g, true);
    EXPECT_TRUE(e.kit.plays.empty());
    EXPECT_EQ(e.g.sound.engineState, kEngineSilent);
}

TEST(EngineNoise, TheEngineFallsSilentWhenTheTankIsOutOfAction) {
    struct Case {
        const char* what;
        int destroyed, fuelOut, clearTimer;
        bool silent;
    };
    const Case cases[] = {
        {"destroyed", 1, 0, 0, true},
        {"out of fuel", 0, 1, 0, true},
        {"result screen", 0, 0, 160, true},
        {"clear sequence still running", 0, 0, 159, false},
    };
    for (const Case& c : cases) {
        Engine e;
        EngineDrive(e.g, false);
        e.Finish(kStart);
        EngineDrive(e.g, false);
        ASSERT_TRUE(e.Playing(kDrive));
        e.g.player.tankDestroyedCounter = c.destroyed;
        e.g.player.fuelOutCounter = c.fuelOut;
        e.g.stage.clearTimer = c.clearTimer;
        size_t plays = e.kit.plays.size();
        EngineDrive(e.g, false);
        EngineIdle(e.g);
        EXPECT_EQ(e.g.sound.engineState == kEngineSilent, c.silent) << c.what;
        EXPECT_EQ(e.kit.plays.size() == plays, c.silent) << c.what;
        EXPECT_FALSE(e.Playing(kDrive)) << c.what;  // stopped, or handed over to the stop noise
    }
}
