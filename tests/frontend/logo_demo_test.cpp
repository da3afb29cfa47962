// The studio logo and the opening demo: their lengths, skipping, the story that ends
// the demo, and the convoy's random draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/random.h"
#include "frontend/logo.h"
#include "frontend/opening_demo.h"
#include "frontend/scenes.h"
#include "player/player_state.h"
#include "scene_fixture.h"

namespace fs = std::filesystem;

namespace {

using Logo = SceneTest<NullKit>;

TEST(LogoCover, FadesInHoldsAndFadesOut) {
    const struct {
        int counter, cover;
    } cases[] = {{0, 255}, {1, 248}, {31, 8}, {32, 0}, {128, 0}, {129, 8}, {159, 248}, {160, 256}};
    for (const auto& c : cases) EXPECT_EQ(LogoCoverOpacity(c.counter), c.cover) << c.counter;
}

TEST_F(Logo, PlaysItsFullLengthAndLeavesTheScreenBlack) {
    EXPECT_EQ(RunLogo(*g), 0);
    EXPECT_EQ(script.frame(), kLogoEnd + 1);
    EXPECT_EQ(g->player.status.darkening, 255);
}

TEST_F(Logo, AnySkipJumpsToTheFadeOut) {
    const uint32_t buttons[3] = {ShotBit(), WeaponChangeBit(), 0};
    for (uint32_t bits : buttons) {
        SCOPED_TRACE(bits);
        NewScript();
        // Seen at frame 50: the fade-out starts there and ends 32 frames later.
        if (bits)
            script.HoldPad(49, 50, bits);
        else
            script.TapKey(49, kKeyReturn);
        EXPECT_EQ(RunLogo(*g), 0);
        EXPECT_EQ(script.frame(), 50 + 1 + 32);
    }
    // In the fade-out a press changes nothing.
    NewScript();
    script.HoldPad(140, 141, ShotBit());
    RunLogo(*g);
    EXPECT_EQ(script.frame(), kLogoEnd + 1);
}

TEST_F(Logo, EscapeEndsTheProgram) {
    script.HoldKey(10, 20, kKeyEscape);
    EXPECT_EQ(RunLogo(*g), 1);
    EXPECT_EQ(script.frame(), 12);
}

class Demo : public SceneTest<NullKit> {
protected:
    // A data folder of the game's files but with a story of our own.
    void OwnStory(const std::string& text) {
        const fs::path real = fs::read_symlink("data");
        fs::remove("data");
        fs::create_directories("data/demo");
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "demo") fs::create_directory_symlink(e.path(), "data" / e.path().filename());
        for (const auto& e : fs::directory_iterator(real / "demo"))
            if (e.path().filename() != "op.txt") fs::create_symlink(e.path(), "data/demo" / e.path().filename());
        Put("data/demo/op.txt", text);
    }
    // Runs the demo; returns the frames it ran, stopping at `limit`.
    int Run(int limit) {
        OpenOpeningDemo(*g, *d);
        int n = 0;
        while (n < limit && (++n, OpeningDemoFrame(*g, *d))) {
        }
        CloseOpeningDemo(*g, *d);
        return n;
    }
    std::unique_ptr<OpeningDemo> d = std::make_unique<OpeningDemo>();
};

TEST_F(Demo, ShotInTheFirstFrameEndsItAndTheTitleMusicPlaysOn) {
    script.HoldPad(0, 1, ShotBit());
    kit.PumpMessages();  // held as the demo starts
    EXPECT_EQ(RunOpeningDemo(*g), 0);
    EXPECT_EQ(script.frame(), 2);
    EXPECT_EQ(g->sound.loadedMusic, 0);
    EXPECT_EQ(g->sound.playingSlot, 0);
}

TEST_F(Demo, TheStoryScrollsOutAndTheDemoFadesToItsEnd) {
    const int frames = Run(4000);
    EXPECT_LT(frames, 4000);
    EXPECT_TRUE(d->ending);
    EXPECT_EQ(d->phase, 10) << "the whole crew has joined before the story ends";
    EXPECT_EQ(d->fadeAlpha, 255);
    EXPECT_EQ(g->stage.frameCounter, 0);
    EXPECT_EQ(d->quit, 0);
}

TEST_F(Demo, AShortStoryEndsOnceItsLastLineNearsTheTop) {
    OwnStory("one\ntwo\n\nnever read\n");
    Run(4000);
    EXPECT_EQ(d->storyCount, 2);
    // Line 1 stands at 490 - scroll + 30 and ends the story below y 65: scroll 456,
    // reached in frame 360; the cover then needs 21 more frames.
    EXPECT_EQ(d->storyScroll, 96 + 360 + 21);
}

TEST_F(Demo, WithoutAStoryItRunsUntilSkipped) {
    OwnStory("");
    EXPECT_EQ(Run(3000), 3000);
    EXPECT_FALSE(d->ending);
    EXPECT_EQ(d->phase, 10);
}

TEST_F(Demo, TheConvoyDrawsTheGamesRandomNumbersInItsOrder) {
    RandomState reference = g->rng;
    // At the start: three, four and five row offsets.
    int draws = 12;
    for (int f = 600; f < 1300; ++f)
        draws += (f % 4 == 0 ? 3 : 0) + (f % 6 == 0 ? 4 : 0) + (f % 8 == 0 ? 5 : 0);
    for (int i = 0; i < draws; ++i) NextRandom(reference);
    Run(1300);
    EXPECT_EQ(d->phase, 2);
    EXPECT_EQ(NextRandom(*g), NextRandom(reference));
    for (int16_t y : d->rowA) EXPECT_TRUE(y == 279 || y == 280) << y;
    for (int16_t y : d->rowC) EXPECT_TRUE(y == 262 || y == 263) << y;
}

}  // namespace
