// Sounds through the SDL kit on the dummy audio driver.
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "kit_fixture.h"

namespace {

// The mixer channels playing now.
std::set<int> PlayingChannels() {
    std::set<int> playing;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
        if (Mix_Playing(ch)) playing.insert(ch);
    return playing;
}

// Channels the mixer halted, in order (the mixer reports each one as it is halted).
std::vector<int> halted;
void RecordHalt(int channel) { halted.push_back(channel); }

}  // namespace

class KitSound : public SdlKitTest {
protected:
    void SetUp() override {
        SdlKitTest::SetUp();
        if (!kit.AudioOpen()) GTEST_SKIP() << "no audio device";
        WriteTone(Path("tone.wav"), 2000);
    }
};

TEST_F(KitSound, LoopsReportPlayingUntilStopped) {
    int h = kit.LoadSound(Path("tone.wav"));
    ASSERT_GE(h, 0);
    EXPECT_EQ(kit.IsSoundPlaying(h), 0);
    kit.PlaySound(h, 3, true);
    EXPECT_EQ(kit.IsSoundPlaying(h), 1);
    kit.SetSoundVolume(128, h);
    kit.StopSound(h);
    EXPECT_EQ(kit.IsSoundPlaying(h), 0);
}

TEST_F(KitSound, ASoundOverlapsItselfOnThreeVoices) {
    int a = kit.LoadSound(Path("tone.wav"));
    int b = kit.LoadSound(Path("tone.wav"));
    ASSERT_NE(a, b);
    // Looped, so no voice ends by itself while the test looks. The first three starts
    // each take a channel of their own.
    halted.clear();
    Mix_ChannelFinished(RecordHalt);
    std::vector<int> started;
    for (int i = 0; i < 3; ++i) {
        std::set<int> before = PlayingChannels();
        kit.PlaySound(a, 3, true);
        for (int ch : PlayingChannels())
            if (!before.count(ch)) started.push_back(ch);
    }
    ASSERT_EQ(started.size(), 3u);
    EXPECT_TRUE(halted.empty());
    // The fourth and fifth starts cut the first and the second: the oldest voices.
    for (int i = 0; i < 2; ++i) {
        kit.PlaySound(a, 3, true);
        EXPECT_EQ(PlayingChannels().size(), 3u);
    }
    Mix_ChannelFinished(nullptr);
    EXPECT_EQ(halted, (std::vector<int>{started[0], started[1]}));
    kit.PlaySound(b, 1, true);
    EXPECT_EQ(kit.IsSoundPlaying(a), 1);
    kit.StopSound(a);
    EXPECT_EQ(kit.IsSoundPlaying(a), 0);
    EXPECT_EQ(kit.IsSoundPlaying(b), 1);  // stopping one sound leaves the others
}

TEST_F(KitSound, MissingAndDeletedSoundsPlayNothing) {
    EXPECT_EQ(kit.LoadSound(Path("none.wav")), -1);
    FILE* f = fopen(Path("junk.wav").c_str(), "wb");
    fputs("not a sound", f);
    fclose(f);
    EXPECT_EQ(kit.LoadSound(Path("junk.wav")), -1);
    for (int bad : {-1, 0, 5, (1 << 24) + 100}) {
        kit.PlaySound(bad, 1, true);
        kit.SetSoundVolume(10, bad);
        kit.StopSound(bad);
        EXPECT_EQ(kit.IsSoundPlaying(bad), 0);
    }
    int h = kit.LoadSound(Path("tone.wav"));
    kit.PlaySound(h, 3, true);
    kit.DeleteAllSounds();
    EXPECT_EQ(kit.IsSoundPlaying(h), 0);
    kit.PlaySound(h, 3, true);
    EXPECT_EQ(kit.IsSoundPlaying(h), 0);
    int again = kit.LoadSound(Path("tone.wav"));
    kit.DeleteHandle(again);
    kit.PlaySound(again, 1, true);
    EXPECT_EQ(kit.IsSoundPlaying(again), 0);
}
