// The effect bank: requests, cool-downs, volumes and the stage's own effects.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/sound_files.h"
#include "sound_recorder.h"

namespace {

const std::string kEnemyDeath = "data/se/enemy_death0.wav";
const std::string kDiscShot = "data/se/jiki/jikishot5.wav";

}  // namespace

// The fixture's argument is the effect volume in percent.
TEST(SoundBank, LoadsTheCommonEffectsAndSetsTheirVolume) {
    SoundFixture f(50);
    LoadSoundBank(f.g);
    EXPECT_EQ(f.kit.files[f.Handle(0)], "data/se/menu/cursor.wav");
    EXPECT_EQ(f.kit.files[f.Handle(39)], "data/se/jiki/gatagata.wav");
    EXPECT_EQ(f.kit.files[f.Handle(37)], "data/se/jiki/powup.wav");
    // Slots the common bank does not fill stay 0, unlike a file that fails to load, which gives
    // -1.
    for (int id : {31, 42, 46, 56}) EXPECT_EQ(f.Handle(id), 0) << id;
    // 50 x 255 / 100 = 127.5, truncated.
    EXPECT_EQ(f.kit.volume[f.Handle(16)], 127);
    EXPECT_EQ(f.kit.volume[f.Handle(41)], 127);
}

// A request sets the cool-down to 8 and each flush takes one off, so a flush stands for a frame.
// After the first flush 7 are left, and the flush of frame 7 brings it to 0.
TEST(SoundBank, ManyRequestsInOneFramePlayOnceAndTheCoolDownDropsRepeats) {
    SoundFixture f;
    LoadSoundBank(f.g);
    for (int i = 0; i < 5; ++i) RequestSound(f.g, kSoundDeathSmall);  // five enemies die together
    FlushSoundRequests(f.g);
    EXPECT_EQ(f.PlaysOf(kEnemyDeath), 1);
    // Another death within the next 7 frames is not heard; the 8th frame after is.
    for (int frame = 1; frame < 8; ++frame) {
        RequestSound(f.g, kSoundDeathSmall);
        FlushSoundRequests(f.g);
    }
    EXPECT_EQ(f.PlaysOf(kEnemyDeath), 1);
    // The cool-down has just run out, so this request is taken.
    RequestSound(f.g, kSoundDeathSmall);
    FlushSoundRequests(f.g);
    EXPECT_EQ(f.PlaysOf(kEnemyDeath), 2);
}

TEST(SoundBank, TheFifthCannonWaitsSixteenFrames) {
    SoundFixture f;
    LoadSoundBank(f.g);
    int heard = 0;
    // Requested every frame, the shot is heard in frames 0 and 16; the loop ends before frame 32,
    // where a third would come.
    for (int frame = 0; frame < 32; ++frame) {
        RequestSound(f.g, kSoundDiscShot);
        FlushSoundRequests(f.g);
        heard = f.PlaysOf(kDiscShot);
        // The last frame of the wait: a shorter cool-down would already have given a second play.
        if (frame == 15) {
            EXPECT_EQ(heard, 1);
        }
    }
    EXPECT_EQ(heard, 2);
}

TEST(SoundBank, APlayingEffectRestartsInsteadOfOverlapping) {
    SoundFixture f;
    LoadSoundBank(f.g);
    RequestSound(f.g, kSoundHit);
    FlushSoundRequests(f.g);
    // Lets the cool-down run out, or the second request would be dropped. The recorder still
    // counts the effect as playing, as nothing has called Finish on it.
    for (int i = 0; i < 8; ++i) FlushSoundRequests(f.g);
    RequestSound(f.g, kSoundHit);
    FlushSoundRequests(f.g);
    // Just one stop: the first play had nothing to cut off.
    ASSERT_EQ(f.kit.stops.size(), 1u);
    EXPECT_EQ(f.kit.stops[0], "data/se/hit.wav");
    EXPECT_EQ(f.PlaysOf("data/se/hit.wav"), 2);
    // Mode 1 plays once; loops use mode 3.
    EXPECT_EQ(f.kit.plays.back().mode, 1);
}

TEST(SoundBank, WithEffectsMutedRequestsStartTheCoolDownButPlayNothing) {
    SoundFixture f(0);
    LoadSoundBank(f.g);
    RequestSound(f.g, kSoundDeathSmall);
    // Set by the request itself, before any flush.
    EXPECT_EQ(f.g.sound.seCoolDown[kSoundDeathSmall], 8);
    FlushSoundRequests(f.g);
    EXPECT_TRUE(f.kit.plays.empty());
    // The flush clears the request even when muted, which is why the louder volume below finds
    // nothing to play.
    EXPECT_EQ(f.g.sound.seRequest[kSoundDeathSmall], 0);
    EXPECT_EQ(f.g.sound.seCoolDown[kSoundDeathSmall], 7);
    // Raising the volume mid-way does not bring the dropped request back.
    f.g.settings.seVolume = 100;
    FlushSoundRequests(f.g);
    EXPECT_TRUE(f.kit.plays.empty());
}

TEST(SoundBank, MissingFilesAndOutOfRangeIdsPlayNothing) {
    SoundFixture f;
    // Has to be set before the bank loads, as the load is what fails.
    f.kit.missing.insert("data/se/hit.wav");
    LoadSoundBank(f.g);
    EXPECT_EQ(f.Handle(15), -1);
    RequestSound(f.g, kSoundHit);
    // The ids just below and just past the valid range, 0 to kSoundEffects - 1.
    RequestSound(f.g, SoundId(-1));
    RequestSound(f.g, SoundId(kSoundEffects));
    FlushSoundRequests(f.g);
    EXPECT_TRUE(f.kit.plays.empty());
}

TEST(SoundBank, StageEffectsFollowTheStageAndReplaceTheLastStagesSet) {
    struct Case {
        int stage, id;
        const char* file;  // nullptr: the slot stays empty
    };
    // Some stages borrow files from another stage's folder, as stage 4 does for id 48. The last
    // case shows that a stage with effects of its own still leaves its other slots empty.
    const Case cases[] = {
        {4, 49, "data/se/stage4/boss_enter.wav"}, {4, 48, "data/se/stage8/hatch.wav"},
        {8, 47, "data/se/stage8/quake.wav"},      {10, 48, "data/se/stage9/alarm.wav"},
        {16, 48, "data/se/stage16/houkai.wav"},   {19, 48, "data/se/stage17/hatch.wav"},
        {20, 50, "data/se/stage20/laser.wav"},    {22, 52, "data/se/stage21/fire.wav"},
        {24, 46, "data/se/stage24/quake.wav"},    {24, 56, "data/se/stage24/elevator.wav"},
        {1, 48, nullptr},                         {12, 48, nullptr},
        {25, 47, nullptr},                        {8, 50, nullptr},
    };
    for (const Case& c : cases) {
        SoundFixture f(40);
        // Stage 24 fills ids 46 to 56, so each id in the table has an old handle to look for.
        LoadStageSounds(f.g, 24);  // a full set to be replaced
        int old = f.Handle(c.id);
        f.kit.Finish(old);
        LoadStageSounds(f.g, c.stage);
        // Holds for the empty slots too, and for stage 24 loaded over itself: the set is replaced
        // even when the stage is the same.
        EXPECT_NE(std::find(f.kit.deleted.begin(), f.kit.deleted.end(), old), f.kit.deleted.end());
        if (c.file) {
            EXPECT_EQ(f.kit.files[f.Handle(c.id)], c.file) << "stage " << c.stage << " id " << c.id;
            // 40 x 255 / 100 = 102.
            EXPECT_EQ(f.kit.volume[f.Handle(c.id)], 102);
        } else {
            EXPECT_EQ(f.Handle(c.id), 0) << "stage " << c.stage << " id " << c.id;
        }
    }
}

TEST(SoundBank, StageStartStopsTheLastStagesLoopBeforeFreeingIt) {
    SoundFixture f;
    LoadStageSounds(f.g, 8);
    int quake = f.Handle(47);
    // Started as a loop, which would not end by itself.
    f.kit.PlaySound(quake, 3, true);
    LoadStageSounds(f.g, 9);
    EXPECT_FALSE(f.kit.Playing(quake));
    EXPECT_EQ(f.kit.stops.back(), "data/se/stage8/quake.wav");
}

TEST(SoundBank, ChangingTheEffectVolumeReachesEveryLoadedEffect) {
    SoundFixture f(100);
    LoadSoundBank(f.g);
    LoadStageSounds(f.g, 21);
    f.g.settings.seVolume = 30;
    ApplySeVolume(f.g, 0);
    // 30 x 255 / 100 = 76.5, truncated. Id 0 is from the common bank and 52 from the stage's set,
    // so both are reached.
    EXPECT_EQ(f.kit.volume[f.Handle(0)], 76);
    EXPECT_EQ(f.kit.volume[f.Handle(52)], 76);
}

TEST(SoundBank, StopAllSilencesEffectsButNotMusic) {
    SoundFixture f;
    LoadSoundBank(f.g);
    LoadStageSounds(f.g, 24);
    LoadMusic(f.g, 1);
    PlayMusicSlot(f.g, 0);
    // Two effects of the common bank and two of the stage's, all looping.
    for (int id : {3, 16, 47, 50}) f.kit.PlaySound(f.Handle(id), 3, true);
    // Set by hand so that the check for silence below proves a reset.
    f.g.sound.engineState = kEngineIdling;
    StopAllSounds(f.g);
    for (int id : {3, 16, 47, 50}) EXPECT_FALSE(f.kit.Playing(f.Handle(id))) << id;
    EXPECT_TRUE(f.kit.Playing(f.g.sound.musicHandle[0]));
    EXPECT_EQ(f.g.sound.engineState, kEngineSilent);
}

TEST(SoundBank, FreeAllReleasesEverythingAndTheSamePieceLoadsAgainAfterwards) {
    SoundFixture f;
    LoadSoundBank(f.g);
    LoadMusic(f.g, 7);
    PlayMusicSlot(f.g, 0);
    FreeAllSounds(f.g);
    EXPECT_EQ(f.kit.deleteAllCalls, 1);
    EXPECT_TRUE(f.kit.files.empty());
    // -1 means that no music slot is playing.
    EXPECT_EQ(f.g.sound.playingSlot, -1);
    for (int id = 0; id < kSoundEffects; ++id) EXPECT_EQ(f.Handle(id), 0);
    // A display restart loads the bank and the stage's piece again.
    f.kit.ClearLog();
    LoadSoundBank(f.g);
    LoadMusic(f.g, 7);
    PlayMusicSlot(f.g, 0);
    EXPECT_EQ(f.PlaysOf("data/music/boss.ogg"), 1);
}
