// The two music slots: loading by number, keeping a loaded piece, starting and stopping.
#include <gtest/gtest.h>

#include "audio/sound_files.h"
#include "sound_recorder.h"

// Each row gets a fresh fixture, so no piece is kept from the row before. A null slot1 means the
// second slot must stay empty, with handle 0 and mode -1; only piece 8 fills both.
TEST(Music, PiecesLoadTheirFilesWithTheirModes) {
    struct Case {
        int n;
        const char* slot0;
        const char* slot1;
        int mode;
    };
    const Case cases[] = {
        {0, "data/music/titl.ogg", nullptr, 1},   {1, "data/music/bgm01.ogg", nullptr, 3},
        {6, "data/music/bgm06.ogg", nullptr, 3},  {7, "data/music/boss.ogg", nullptr, 3},
        {8, "data/music/boss.ogg", "data/music/lastboss.ogg", 3},
        {9, "data/music/clear.ogg", nullptr, 1},  {10, "data/music/gameover.ogg", nullptr, 1},
        {11, "data/music/demo.ogg", nullptr, 3},  {12, "data/music/demo2.ogg", nullptr, 3},
        {13, "data/music/ending.ogg", nullptr, 1},
    };
    for (const Case& c : cases) {
        // The second argument is the music volume, which the handle's volume below is worked out
        // from.
        SoundFixture f(100, 60);
        LoadMusic(f.g, c.n);
        const SoundState& s = f.g.sound;
        EXPECT_EQ(f.kit.files[s.musicHandle[0]], c.slot0) << c.n;
        EXPECT_EQ(s.musicMode[0], c.mode) << c.n;
        if (c.slot1) {
            EXPECT_EQ(f.kit.files[s.musicHandle[1]], c.slot1);
            EXPECT_EQ(s.musicMode[1], c.mode);
        } else {
            EXPECT_EQ(s.musicHandle[1], 0) << c.n;
            EXPECT_EQ(s.musicMode[1], -1) << c.n;
        }
        EXPECT_EQ(f.kit.volume[s.musicHandle[0]], 153) << c.n;  // 60 x 255 / 100
        EXPECT_EQ(s.loadedMusic, c.n);
        // Loading alone starts nothing; a slot counts as playing only after PlayMusicSlot.
        EXPECT_EQ(s.playingSlot, -1);
    }
}

// The table ends at 13. Piece 3 is loaded first so that 14 has something to clear, and the load
// count staying at 1 shows that no file was tried for it.
TEST(Music, ANumberAboveTheTableEmptiesTheSlots) {
    SoundFixture f;
    LoadMusic(f.g, 3);
    LoadMusic(f.g, 14);
    EXPECT_EQ(f.g.sound.musicHandle[0], 0);
    EXPECT_EQ(f.g.sound.musicMode[0], -1);
    EXPECT_EQ(f.kit.loads.size(), 1u);
    // Starting an emptied slot must not reach the kit with handle 0.
    PlayMusicSlot(f.g, 0);
    EXPECT_TRUE(f.kit.plays.empty());
}

// Stages 1 and 2 both map to piece 1, so the handle has to survive the change of stage.
TEST(Music, TheNextStageOfAGroupRestartsTheLoadedPieceWithoutReloadingIt) {
    SoundFixture f;
    LoadMusic(f.g, StageMusicNumber(1));
    PlayMusicSlot(f.g, 0);
    int h = f.g.sound.musicHandle[0];
    EXPECT_TRUE(f.kit.Playing(h));
    // Loading the same piece again changes nothing, playing or not.
    LoadMusic(f.g, StageMusicNumber(2));
    EXPECT_TRUE(f.kit.Playing(h));
    // The stop is what allows a second start, since a slot already started ignores PlayMusicSlot.
    StopMusic(f.g);  // the end of stage 1
    EXPECT_FALSE(f.kit.Playing(h));
    LoadMusic(f.g, StageMusicNumber(2));
    PlayMusicSlot(f.g, 0);
    // Three LoadMusic calls, one file read.
    EXPECT_EQ(f.kit.loads.size(), 1u);
    EXPECT_EQ(f.g.sound.musicHandle[0], h);
    EXPECT_EQ(f.PlaysOf("data/music/bgm01.ogg"), 2);
    EXPECT_EQ(f.kit.plays.back().mode, 3);
}

TEST(Music, StartingTheSlotAlreadyStartedDoesNothing) {
    SoundFixture f;
    LoadMusic(f.g, 11);
    PlayMusicSlot(f.g, 0);
    PlayMusicSlot(f.g, 0);
    EXPECT_EQ(f.kit.plays.size(), 1u);
    // Slot numbers outside 0 and 1 are ignored.
    PlayMusicSlot(f.g, 2);
    PlayMusicSlot(f.g, -1);
    EXPECT_EQ(f.kit.plays.size(), 1u);
}

// Stage 24 maps to piece 8, the one with two slots. Starting slot 1 has to silence slot 0 by
// itself, as no StopMusic comes between.
TEST(Music, TheLastBossTakesOverFromTheFirstSlot) {
    SoundFixture f;
    LoadMusic(f.g, StageMusicNumber(24));
    PlayMusicSlot(f.g, 0);
    PlayMusicSlot(f.g, 1);
    EXPECT_FALSE(f.kit.Playing(f.g.sound.musicHandle[0]));
    EXPECT_TRUE(f.kit.Playing(f.g.sound.musicHandle[1]));
    EXPECT_EQ(f.kit.plays.back().file, "data/music/lastboss.ogg");
    EXPECT_EQ(f.g.sound.playingSlot, 1);
}

TEST(Music, WithMusicMutedNothingLoadsOrPlays) {
    SoundFixture f(100, 0);
    LoadMusic(f.g, 1);
    PlayMusicSlot(f.g, 0);
    StopMusic(f.g);
    EXPECT_TRUE(f.kit.loads.empty());
    EXPECT_TRUE(f.kit.plays.empty());
    // The number stays -1 rather than 1, so the piece is not taken for loaded.
    EXPECT_EQ(f.g.sound.loadedMusic, -1);
}

// At volume 0, StopMusic and LoadMusic both leave the slots as they are, so the piece runs on
// unheard across the end of the stage.
TEST(Music, MutingSilencesThePlayingPieceWithoutStoppingOrDoublingIt) {
    SoundFixture f;
    LoadMusic(f.g, 2);
    PlayMusicSlot(f.g, 0);
    int h = f.g.sound.musicHandle[0];
    // The SOUND page turns the music down to 0.
    f.g.settings.musicVolume = 0;
    ApplyMusicVolume(f.g);
    EXPECT_EQ(f.kit.volume[h], 0);
    StopMusic(f.g);     // the stage ends
    LoadMusic(f.g, 3);  // the next group's piece is not loaded
    EXPECT_TRUE(f.kit.Playing(h));
    EXPECT_EQ(f.kit.loads.size(), 1u);
    // Turned up again, the same piece carries on rather than starting a second copy.
    f.g.settings.musicVolume = 70;
    ApplyMusicVolume(f.g);
    LoadMusic(f.g, 2);
    PlayMusicSlot(f.g, 0);
    // The slot still counts as started, so PlayMusicSlot adds no second play.
    EXPECT_EQ(f.PlaysOf("data/music/bgm02.ogg"), 1);
    // 70 x 255 / 100 is 178.5, cut to 178.
    EXPECT_EQ(f.kit.volume[h], 178);
}

TEST(Music, StageNumbersPickTheirGroupsPiece) {
    // Entry 0 is a filler that lets the stage number index the table directly. Pieces 1 to 6 serve
    // three stages each; every fourth stage has piece 7, except 24 with piece 8, and stage 25
    // returns to 7.
    const int expected[26] = {-1, 1, 1, 1, 7, 2, 2, 2, 7, 3, 3, 3, 7,
                              4,  4, 4, 7, 5, 5, 5, 7, 6, 6, 6, 8, 7};
    for (int stage = 1; stage <= 25; ++stage) EXPECT_EQ(StageMusicNumber(stage), expected[stage]) << stage;
}
