// Frame services: where the picture lands in the window, pacing, the window closing, the
// display restart and screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/frame.h"
#include "game/game.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"
#include "core/sdl_kit.h"

// Aspect 1 squeezes the 640 columns into 53 to 587, aspect 2 into 80 to 560. The mapping is
// symmetric, so the middle column 320 stays at 320.
TEST(ScaledX, NarrowsThePictureForWideAspects) {
    struct Case {
        int aspect, highResolution, x, expected;
    };
    // Aspect 2 keeps three quarters of the width: 640 * 3 / 4 = 480 leaves (640 - 480) / 2 = 80 on
    // each side, and 1024 gives 768 with 128 on each side. Aspect 7 must land like aspect 2 rather
    // than fall back to the full width.
    const Case cases[] = {
        {0, 0, 0, 0},     {0, 0, 640, 640},  {0, 1, 1024, 1024}, {1, 0, 0, 53},
        {1, 0, 640, 587}, {2, 0, 0, 80},     {2, 0, 640, 560},   {1, 1, 0, 85},
        {1, 1, 1024, 939}, {2, 1, 0, 128},   {2, 1, 1024, 896},  {7, 0, 0, 80},
        {2, 0, 320, 320},
    };
    for (const Case& c : cases) {
        Settings s;
        s.aspect = int16_t(c.aspect);
        s.highResolution = uint8_t(c.highResolution);
        EXPECT_EQ(ScaledX(s, c.x), c.expected)
            << "aspect " << c.aspect << " high " << c.highResolution << " x " << c.x;
    }
}

namespace {

// A virtual clock that also counts how often it is asked and slept on.
class CountingClock : public VirtualClock {
public:
    int reads = 0, sleeps = 0;
    // Reading does not move time, so a wait that only polled this clock would never end. Time
    // moves when something sleeps or a test adds to now.
    uint32_t NowMs() override {
        ++reads;
        return now;
    }
    // Jumps ahead at once, so a paced frame costs no real time and ends on an exact tick.
    void SleepMs(uint32_t ms) override {
        ++sleeps;
        now += ms;
    }
};

}  // namespace

class FrameOnNullKit : public testing::Test {
protected:
    void SetUp() override {
        kit.SetClock(&clock);
        kit.SetInputSource(&script);
        g = std::make_unique<Game>(kit);
    }
    NullKit kit;
    CountingClock clock;
    ScriptedInput script;
    // Declared last so that it is destroyed first, while the kit it was built on still exists.
    std::unique_ptr<Game> g;
};

// A frame is released at the later of the present time and 17 ms after the previous release. That
// release then becomes the base for the next frame, so a late frame is not made up for by shorter
// ones.
TEST_F(FrameOnNullKit, PacingHoldsSeventeenMillisecondsAndSleepsTheWait) {
    // How long each frame took to draw, and when it must be released.
    struct Case {
        uint32_t drawMs, releasedAt;
    };
    // Traced from 0: 17 + 5 = 22 waits until 34, and 34 + 16 = 50 waits until 51. 51 + 17 = 68 is
    // just on time, and 68 + 30 = 98 is late and released at once. The last frame counts from 98,
    // not from 85, so it ends at 115.
    const Case cases[] = {{0, 17}, {5, 34}, {16, 51}, {17, 68}, {30, 98}, {1, 115}};
    g->frame.lastFrameTick = 0;
    for (const Case& c : cases) {
        // Stands in for the drawing time. The clock is not reset between cases, so each row
        // depends on the ones before it.
        clock.now += c.drawMs;
        // Cleared per case, so the limits on sleeps and reads below hold for one frame.
        clock.reads = clock.sleeps = 0;
        FrameEnd(*g, false);
        EXPECT_EQ(clock.now, c.releasedAt) << "drawn in " << c.drawMs;
        EXPECT_EQ(g->frame.lastFrameTick, c.releasedAt);
        EXPECT_LE(clock.sleeps, 1) << "the wait is slept, not spun";
        EXPECT_LE(clock.reads, 4);
    }
}

namespace {

// A key that goes down at a given moment of the clock and stays down.
class KeyAtTime : public InputSource {
public:
    KeyAtTime(Clock& c, uint32_t at) : clock_(c), at_(at) {}
    RawInput Next() override {
        RawInput in;
        in.keys[17] = clock_.NowMs() >= at_ ? 1 : 0;
        return in;
    }

private:
    Clock& clock_;
    uint32_t at_;
};

}  // namespace

TEST_F(FrameOnNullKit, AKeyPressedDuringTheSleepIsReadByTheNextFrame) {
    // The frame is drawn at once and sleeps 17 ms; the key goes down 8 ms into the sleep.
    KeyAtTime key(clock, 8);
    kit.SetInputSource(&key);
    g->frame.lastFrameTick = 0;
    FrameEnd(*g, false);
    uint8_t keys[256];
    kit.GetKeyboardState(keys);
    EXPECT_EQ(keys[17], 1) << "the frame after the sleep sees the key";
}

TEST_F(FrameOnNullKit, WithVsyncAFrameMayEndOnA60HertzRefresh) {
    // The flip has waited for the display already; 16 ms keeps every 16.7 ms refresh.
    g->settings.vsync = 1;
    g->frame.lastFrameTick = 0;
    clock.now = 10;
    FrameEnd(*g, false);
    EXPECT_EQ(clock.now, 16u);
    g->settings.vsync = 0;
    FrameEnd(*g, false);
    EXPECT_EQ(clock.now, 33u);
}

TEST_F(FrameOnNullKit, FramesPerSecondCountedOverEachSecond) {
    // Frame k ends at tick 17 (k - 1): the 60th is the first past one second.
    for (int i = 0; i < 59; ++i) FrameEnd(*g, false);
    // The 59th frame ends at 17 * 58 = 986 ms, inside the first second, so no rate has been
    // published yet. The 60th ends at 17 * 59 = 1003 ms.
    EXPECT_EQ(g->frame.fps, 0);
    FrameEnd(*g, false);
    EXPECT_EQ(g->frame.fps, 60);
    // The running count starts again from zero, or the next second would include these 60 frames.
    EXPECT_EQ(g->frame.fpsFrameCount, 0u);
}

TEST_F(FrameOnNullKit, ClosingTheWindowStopsScenesAndCountsTheTankLost) {
    // Script frames count from 0, so the close request arrives with the second FrameEnd. The first
    // one shows that nothing changes before it.
    script.CloseWindow(1);
    FrameEnd(*g, false);
    EXPECT_TRUE(g->frame.running);
    EXPECT_EQ(g->player.tankDestroyedCounter, 0);
    FrameEnd(*g, false);
    EXPECT_FALSE(g->frame.running);
    EXPECT_EQ(g->player.tankDestroyedCounter, 1);
}

TEST_F(FrameOnNullKit, APendingRestartEndsTheSceneWithoutAFrame) {
    g->frame.restartPending = 1;
    // Compared after the call: with a restart pending, FrameEnd clears running and returns before
    // it pumps messages or waits.
    const uint32_t before = clock.now;
    FrameEnd(*g, false);
    EXPECT_FALSE(g->frame.running);
    EXPECT_EQ(script.frame(), 0) << "no messages pumped";
    EXPECT_EQ(clock.now, before) << "no pacing";
    // After the restart frames are shown again.
    g->frame.restartPending = 2;
    // The call above cleared running, so it is set again here; otherwise the last check could not
    // show that this frame leaves it alone.
    g->frame.running = true;
    FrameEnd(*g, false);
    EXPECT_EQ(script.frame(), 1);
    EXPECT_TRUE(g->frame.running);
}

// Frames on the real kit, headless, in a scratch working folder.
class FrameOnSdlKit : public testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment, so the tests can
        // still be run on another one.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        oldDir = std::filesystem::current_path();
        // Process id and test name keep test processes that run side by side out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() /
              ("frame_test_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "ScreenShots");
        // Screenshot paths are relative, so the working folder decides where they are written.
        std::filesystem::current_path(dir);
        kit.SetClock(&clock);
        ASSERT_EQ(kit.PlatformInit(), 0);
        g = std::make_unique<Game>(kit);
        // Frame() writes its hold count to this same slot 8; the two numbers must stay equal.
        g->settings.padBinding[kPadScreenShot] = 8;
    }
    void TearDown() override {
        // The game goes before the kit is shut down, and the old working folder is restored before
        // the scratch folder is deleted.
        g.reset();
        kit.PlatformEnd();
        std::filesystem::current_path(oldDir);
        std::filesystem::remove_all(dir);
    }
    // Starts the display as the program does for the current settings.
    void StartDisplay() {
        if (g->settings.highResolution)
            kit.SetScreenMode(1024, 768, 32, 60);
        else
            kit.SetScreenMode(640, 480, 32, 60);
        // The buffer is 640 x 480 in both modes, so the tests draw in the same coordinates
        // whatever the window size.
        g->frame.screenBuffer = kit.MakeOffscreen(640, 480, false);
        // Comes last because it picks between the back buffer and the screen buffer made just
        // above.
        SelectFrameTarget(*g);
    }
    // One frame with the screenshot button at the given hold count.
    void Frame(int hold) {
        // Sets the count directly, without ReadInput: 1 is the frame of the press, 2 a button
        // still held, 0 a released one.
        g->input.padHold[8] = hold;
        FrameEnd(*g, false);
    }
    // Reads a saved screenshot: its size and pixels as 0xRRGGBB.
    std::vector<uint32_t> LoadShot(const std::string& path, int* w, int* h) {
        std::vector<uint32_t> px;
        SDL_Surface* s = SDL_LoadBMP(path.c_str());
        // A file that cannot be read gives an empty vector and leaves w and h untouched, so
        // callers check the size before they index.
        if (!s) return px;
        // Converting first makes each pixel one 32-bit value whatever depth the file has. The
        // pitch is in bytes, hence the division by 4 below.
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        *w = c->w;
        *h = c->h;
        for (int y = 0; y < c->h; ++y)
            for (int x = 0; x < c->w; ++x)
                px.push_back(static_cast<uint32_t*>(c->pixels)[y * c->pitch / 4 + x] & 0xFFFFFF);
        SDL_FreeSurface(c);
        SDL_FreeSurface(s);
        return px;
    }

    SdlKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g;
    std::filesystem::path dir, oldDir;
};

TEST_F(FrameOnSdlKit, PlainModeDrawsStraightToTheBackBuffer) {
    StartDisplay();
    EXPECT_EQ(kit.GetDrawTarget(), Kit::kBackBuffer);
    EXPECT_EQ(g->frame.drawingToScreenBuffer, 0);
    // Ending a frame must leave the draw target as it was for the next one.
    Frame(0);
    EXPECT_EQ(kit.GetDrawTarget(), Kit::kBackBuffer);
}

TEST_F(FrameOnSdlKit, ScreenshotsNumberedOncePerPress) {
    StartDisplay();
    // The counter holds the number of the next file, so 7 is used first and becomes 8.
    g->frame.screenshotCounter = 7;
    Frame(1);
    EXPECT_TRUE(std::filesystem::exists("ScreenShots/SS0007.bmp"));
    EXPECT_EQ(g->frame.screenshotCounter, 8);
    Frame(2);  // still held: no second file
    Frame(0);
    EXPECT_FALSE(std::filesystem::exists("ScreenShots/SS0008.bmp"));
    Frame(1);
    EXPECT_TRUE(std::filesystem::exists("ScreenShots/SS0008.bmp"));

    g->frame.screenshotCounter = 12345;  // numbers past four digits just grow
    Frame(1);
    EXPECT_TRUE(std::filesystem::exists("ScreenShots/SS12345.bmp"));
    EXPECT_EQ(ScreenshotPath(3), "ScreenShots/SS0003.bmp");
}

TEST_F(FrameOnSdlKit, NoScreenshotWhenDisabledSuppressedOrUnbound) {
    StartDisplay();
    struct Case {
        const char* why;
        int counter;
        uint8_t suppressed;
        int binding;
    };
    // Each row blocks the screenshot in a different way. The pad table has slots 0 to 15, so 16 is
    // the first index past its end.
    const Case cases[] = {{"counter negative", -1, 0, 8},
                          {"binding pages use the button", 0, 1, 8},
                          {"binding past the pad slots", 0, 0, 16}};
    for (const Case& c : cases) {
        g->frame.screenshotCounter = c.counter;
        g->frame.screenshotsSuppressed = c.suppressed;
        g->settings.padBinding[kPadScreenShot] = c.binding;
        g->input.padHold[8] = 1;
        FrameEnd(*g, false);
        // A blocked press must not use up a number either.
        EXPECT_EQ(g->frame.screenshotCounter, c.counter) << c.why;
        EXPECT_TRUE(std::filesystem::is_empty("ScreenShots")) << c.why;
    }
}

TEST_F(FrameOnSdlKit, AFailedSaveStillUsesItsNumber) {
    StartDisplay();
    // Without its folder the file cannot be written, yet the counter still moves from 3 to 4.
    std::filesystem::remove_all("ScreenShots");
    g->frame.screenshotCounter = 3;
    Frame(1);
    EXPECT_EQ(g->frame.screenshotCounter, 4);
}

// Pictures already there (a run that crashed before saving its counter, a second copy
// of the game, files put there by hand) keep their names: the next screenshot steps over
// them, is written whole (no temporary is left) and the counter is saved at once.
TEST_F(FrameOnSdlKit, AScreenshotNeverTakesTheNameOfAFileThatIsThere) {
    StartDisplay();
    std::ofstream("ScreenShots/SS0235.bmp") << "the player's picture";
    std::ofstream("ScreenShots/SS0236.bmp") << "another";
    g->frame.screenshotCounter = 235;
    int saved = -1;
    static int* savedAt = nullptr;
    savedAt = &saved;
    g->frame.screenshotCounterChanged = [](Game& game) { *savedAt = game.frame.screenshotCounter; };
    Frame(1);
    EXPECT_EQ(g->frame.screenshotCounter, 238);
    EXPECT_EQ(saved, 238);
    std::ifstream first("ScreenShots/SS0235.bmp");
    std::string text;
    std::getline(first, text);
    EXPECT_EQ(text, "the player's picture");
    int w = 0, h = 0;
    EXPECT_FALSE(LoadShot("ScreenShots/SS0237.bmp", &w, &h).empty());
    EXPECT_EQ(w, 640);
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("ScreenShots")) ++files;
    EXPECT_EQ(files, 3);
}

TEST(ScreenshotNames, ANameTakenWhileSavingIsSteppedOverToo) {
    // The save itself finds the name taken (someone made the file in between): the next
    // number is tried; a save that fails outright uses its number and stops.
    std::vector<std::string> tried;
    const int32_t next = SaveScreenshotFrom(40, [&](const std::string& path) {
        tried.push_back(path);
        return tried.size() < 3 ? kFileNameTaken : 0;
    });
    EXPECT_EQ(next, 43);
    EXPECT_EQ(tried, (std::vector<std::string>{"ScreenShots/SS0040.bmp", "ScreenShots/SS0041.bmp",
                                                "ScreenShots/SS0042.bmp"}));
    tried.clear();
    EXPECT_EQ(SaveScreenshotFrom(7, [&](const std::string& path) {
                  tried.push_back(path);
                  return -1;
              }),
              8);
    EXPECT_EQ(tried.size(), 1u);
}

TEST_F(FrameOnSdlKit, SixteenByNinePictureSitsBetweenBlackBands) {
    g->settings.aspect = 2;
    StartDisplay();
    EXPECT_EQ(kit.GetDrawTarget(), g->frame.screenBuffer);
    // Fills the whole buffer with white, so black in the shot can come only from the bands beside
    // the picture.
    kit.DrawRect(0, 0, 640, 480, 0xFFFFFF, true);
    Frame(1);
    int w = 0, h = 0;
    auto px = LoadShot("ScreenShots/SS0000.bmp", &w, &h);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 480);
    // Top, middle and bottom rows show that the picture keeps its full height. Its columns run
    // from 80 to 559, and the checks sit on both sides of each edge.
    for (int y : {0, 240, 479}) {
        EXPECT_EQ(px[size_t(y * w + 79)], 0u);
        EXPECT_EQ(px[size_t(y * w + 80)], 0xFFFFFFu);
        EXPECT_EQ(px[size_t(y * w + 559)], 0xFFFFFFu);
        EXPECT_EQ(px[size_t(y * w + 560)], 0u);
    }
    // The next frame draws into the screen buffer again.
    EXPECT_EQ(kit.GetDrawTarget(), g->frame.screenBuffer);
    EXPECT_EQ(g->frame.drawingToScreenBuffer, 1);
}

TEST_F(FrameOnSdlKit, HighResolutionScreenshotHoldsTheWholeWindowPicture) {
    g->settings.highResolution = 1;
    StartDisplay();
    kit.DrawRect(0, 0, 10, 10, 0xFF0000, true);        // becomes 16 x 16 in the window
    kit.DrawRect(630, 470, 640, 480, 0x00FF00, true);  // the far corner
    Frame(1);
    int w = 0, h = 0;
    auto px = LoadShot("ScreenShots/SS0000.bmp", &w, &h);
    ASSERT_EQ(w, 1024);
    ASSERT_EQ(h, 768);
    // The scale is 1024 / 640 = 1.6, so the 10 pixel box ends at 16: column 15 is red and column
    // 17 is black.
    EXPECT_EQ(px[size_t(5 * w + 15)], 0xFF0000u);
    EXPECT_EQ(px[size_t(5 * w + 17)], 0u);
    // The far box starts at 630 * 1.6 = 1008 and 470 * 1.6 = 752, so column 1018 lies inside it
    // and 1005 just before it.
    EXPECT_EQ(px[size_t(762 * w + 1018)], 0x00FF00u);
    EXPECT_EQ(px[size_t(762 * w + 1005)], 0u);
}

TEST_F(FrameOnSdlKit, EveryModeStartsAFrameFromBlack) {
    struct Case {
        uint8_t highResolution;
        int16_t aspect;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{1, 1}, Case{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "high " << int(c.highResolution) << " aspect " << c.aspect);
        std::filesystem::remove_all("ScreenShots");
        std::filesystem::create_directories("ScreenShots");
        g->settings.highResolution = c.highResolution;
        g->settings.aspect = c.aspect;
        g->frame.screenshotCounter = 0;
        StartDisplay();
        kit.DrawRect(0, 0, 640, 480, 0xFFFFFF, true);
        Frame(0);
        // The next frame draws a small box only: nothing of the white is left.
        kit.DrawRect(300, 200, 340, 240, 0xFF0000, true);
        Frame(1);
        int w = 0, h = 0;
        auto px = LoadShot("ScreenShots/SS0000.bmp", &w, &h);
        ASSERT_FALSE(px.empty());
        EXPECT_EQ(px[size_t(10 * w + w / 2)], 0u);
        EXPECT_EQ(px[size_t((h / 2 - 4) * w + w / 2)], 0xFF0000u);
    }
}
