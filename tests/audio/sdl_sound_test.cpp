// The bank and the music on the real SDL kit (dummy audio driver), where "is playing"
// comes from the mixer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "audio/sound.h"
#include "core/sdl_kit.h"

// Each test gets a fresh Game on an opened SdlKit, with the effect bank loaded at volume 80.
// Effects go through RequestSound and then FlushSoundRequests, and the tests look at both sides of
// that step, while music slots are started directly. TearDown frees the sounds while the kit is
// still up.
class SdlSound : public testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. Both must be set
        // before the kit starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        kit.ChangeWindowMode(true);
        ASSERT_EQ(kit.PlatformInit(), 0);
        if (!kit.AudioOpen()) GTEST_SKIP() << "no audio device";
        g = std::make_unique<Game>(kit);
        g->settings.seVolume = 80;
        g->settings.musicVolume = 80;
        LoadSoundBank(*g);
    }
    void TearDown() override {
        // gtest runs TearDown after a skipped or failed SetUp too, and g may still be null then.
        if (g) FreeAllSounds(*g);
        kit.PlatformEnd();
    }
    SdlKit kit;
    std::unique_ptr<Game> g;
};

TEST_F(SdlSound, TheWholeBankLoadsAndARequestedEffectPlays) {
    for (int id = 0; id <= 41; ++id) {
        if (id == 31 || (id >= 34 && id <= 36)) continue;
        EXPECT_GT(g->sound.seHandle[id], 0) << id;
    }
    RequestSound(*g, kSoundBlast);
    EXPECT_FALSE(SoundPlaying(*g, kSoundBlast));
    FlushSoundRequests(*g);
    EXPECT_TRUE(SoundPlaying(*g, kSoundBlast));
    StopAllSounds(*g);
    EXPECT_FALSE(SoundPlaying(*g, kSoundBlast));
}

TEST_F(SdlSound, TheEngineWaitsForTheStopNoiseBeforeIdling) {
    EngineIdle(*g);
    EXPECT_TRUE(SoundPlaying(*g, kSoundEngineStop));
    EngineIdle(*g);
    EXPECT_EQ(g->sound.engineState, kEngineStopping);  // the noise is half a second long
    StopEngineSounds(*g);
    EXPECT_FALSE(SoundPlaying(*g, kSoundEngineStop));
}

TEST_F(SdlSound, StageSoundsAndMusicLoadAndPlay) {
    LoadStageSounds(*g, 24);
    for (int id = 46; id <= 56; ++id) EXPECT_GT(g->sound.seHandle[id], 0) << id;
    LoadMusic(*g, 8);
    PlayMusicSlot(*g, 0);
    EXPECT_TRUE(kit.IsSoundPlaying(g->sound.musicHandle[0]));
    PlayMusicSlot(*g, 1);
    EXPECT_FALSE(kit.IsSoundPlaying(g->sound.musicHandle[0]));
    EXPECT_TRUE(kit.IsSoundPlaying(g->sound.musicHandle[1]));
    StopMusic(*g);
    EXPECT_FALSE(kit.IsSoundPlaying(g->sound.musicHandle[1]));
}

TEST_F(SdlSound, MusicStreamsBesideTheEffectsAndEndsWithItsHandle) {
    LoadMusic(*g, 8);
    const int music = g->sound.musicHandle[0];
    ASSERT_GT(music, 0);
    PlayMusicSlot(*g, 0);
    // Effects play over the music and stopping every effect leaves the music going.
    RequestSound(*g, kSoundBlast);
    FlushSoundRequests(*g);
    EXPECT_TRUE(SoundPlaying(*g, kSoundBlast));
    StopAllSounds(*g);
    EXPECT_TRUE(kit.IsSoundPlaying(music));
    // A new volume reaches the stream that is playing, less the mix's headroom.
    kit.SetSoundVolume(51, music);
    EXPECT_EQ(Mix_VolumeMusic(-1), WithMixHeadroom(51 * MIX_MAX_VOLUME / 255));
    // Freeing the piece stops it: nothing is left on the stream.
    kit.DeleteHandle(music);
    g->sound.musicHandle[0] = 0;
    EXPECT_FALSE(kit.IsSoundPlaying(music));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}
