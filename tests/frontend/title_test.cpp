// The title driven with scripted keys, pad and mouse: its pages and ways out, the intro,
// binding by capture, the option values and the display restart that reopens the title
// on its DISPLAY page.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/entry.h"
#include "frontend/scenes.h"
#include "frontend/title.h"
#include "player/player_state.h"
#include "scene_fixture.h"

namespace {

constexpr int kUp = kKeyArrowUp, kDown = kKeyArrowDown, kLeft = kKeyArrowLeft,
              kRight = kKeyArrowRight;
constexpr int kKeyW = 17;

class TitleTest : public SceneTest<NullKit> {
protected:
    void Open() {
        g->player.status.darkening = 0;  // no intro: the menu is there at once
        OpenTitle(*g, s);
    }
    void TearDown() override {
        CloseTitle(*g, s);
        SceneTest<NullKit>::TearDown();
    }
    // Runs frames while the title goes on; returns whether it still does.
    bool Run(int frames) {
        for (int i = 0; i < frames; ++i)
            if (!TitleFrame(*g, s)) return false;
        return true;
    }
    // Taps a key so that the title reads it once, then lets the page settle.
    bool Tap(int key) {
        script.TapKey(script.frame(), key);
        return Run(4);
    }
    bool Taps(std::initializer_list<int> keys) {
        for (int k : keys)
            if (!Tap(k)) return false;
        return true;
    }
    // From the main menu to a page of CONFIG (entry 0..4).
    void ToConfigPage(int entry) {
        Run(3);
        ASSERT_TRUE(Taps({kDown, kDown, kKeyReturn}));
        ASSERT_EQ(s.page, TitlePage::kConfig);
        for (int i = 0; i < entry; ++i) ASSERT_TRUE(Tap(kDown));
        ASSERT_TRUE(Tap(kKeyReturn));
    }

    TitleScene s;
};

struct Way {
    const char* name;
    std::vector<int> keys;
    uint8_t quit;
    int16_t startMode;
    int16_t difficulty;
};

TEST_F(TitleTest, EveryWayOutOfTheMainMenu) {
    const Way ways[] = {
        {"new game on HARD", {kKeyReturn, kDown, kDown, kKeyReturn}, 0, kStartNewGame, 2},
        {"new game on ULTRA, going up", {kKeyReturn, kUp, kUp, kKeyReturn}, 0, kStartNewGame, 3},
        {"load", {kDown, kKeyReturn}, 0, kStartLoad, 1},
        {"museum", {kDown, kDown, kDown, kKeyReturn}, 0, kStartMuseum, 1},
        {"quit", {kUp, kKeyReturn}, 1, kStartNewGame, 1},
        {"escape on a page", {kDown, kDown, kKeyReturn, kKeyEscape}, 1, kStartNewGame, 1},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        CloseTitle(*g, s);
        s = TitleScene{};
        NewScript();
        g->progress.startMode = kStartNewGame;
        g->progress.difficulty = 1;
        g->progress.stage = 0;
        Open();
        Run(3);
        bool going = true;
        for (int k : w.keys) going = going && Tap(k);
        EXPECT_FALSE(going);
        EXPECT_EQ(s.quit, w.quit);
        EXPECT_EQ(g->progress.startMode, w.startMode);
        EXPECT_EQ(g->progress.difficulty, w.difficulty);
        EXPECT_EQ(g->progress.stage, w.startMode == kStartNewGame && w.quit == 0 ? 1 : 0);
        EXPECT_EQ(g->progress.leaveFlag, w.quit);
    }
}

TEST_F(TitleTest, ReturnEntriesLeadBackAndPagesOpenOnTheirFirstEntry) {
    Open();
    Run(3);
    ASSERT_TRUE(Taps({kKeyReturn}));
    EXPECT_EQ(s.page, TitlePage::kDifficulty);
    ASSERT_TRUE(Taps({kUp, kKeyReturn}));  // RETURN
    EXPECT_EQ(s.page, TitlePage::kMain);
    EXPECT_EQ(s.cursor, 0);
    ASSERT_TRUE(Taps({kDown, kDown, kKeyReturn}));
    EXPECT_EQ(s.page, TitlePage::kConfig);
    const TitlePage pages[6] = {TitlePage::kKeyConfig, TitlePage::kMouseConfig,
                                TitlePage::kPadConfig, TitlePage::kSound, TitlePage::kDisplay,
                                TitlePage::kControls};
    const int returnRow[6] = {8, 2, 6, 3, 5, 0};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        for (int k = 0; k < i; ++k) ASSERT_TRUE(Tap(kDown));
        ASSERT_TRUE(Tap(kKeyReturn));
        EXPECT_EQ(s.page, pages[i]);
        EXPECT_EQ(s.cursor, 0);
        // Up from the first row wraps to RETURN.
        ASSERT_TRUE(Tap(kUp));
        EXPECT_EQ(s.cursor, returnRow[i]);
        ASSERT_TRUE(Tap(kKeyReturn));
        EXPECT_EQ(s.page, TitlePage::kConfig);
    }
    ASSERT_TRUE(Taps({kUp, kKeyReturn}));
    EXPECT_EQ(s.page, TitlePage::kMain);
}

TEST_F(TitleTest, WeaponChangeBacksOutOfAPageButIsBoundOnAPadRow) {
    Open();
    Run(3);
    auto pressB = [&] {
        script.HoldPad(script.frame(), script.frame() + 1, WeaponChangeBit());
        return Run(4);
    };
    ASSERT_TRUE(Tap(kKeyReturn));
    ASSERT_EQ(s.page, TitlePage::kDifficulty);
    ASSERT_TRUE(pressB());
    EXPECT_EQ(s.page, TitlePage::kMain);
    ASSERT_TRUE(pressB());  // the main menu stays
    EXPECT_EQ(s.page, TitlePage::kMain);
    ASSERT_TRUE(Taps({kDown, kDown, kKeyReturn, kDown, kDown, kDown, kKeyReturn}));
    ASSERT_EQ(s.page, TitlePage::kSound);
    ASSERT_TRUE(pressB());
    EXPECT_EQ(s.page, TitlePage::kConfig);
    ASSERT_TRUE(Taps({kDown, kDown, kKeyReturn}));  // PAD CONFIG
    ASSERT_EQ(s.page, TitlePage::kPadConfig);
    const int b = g->settings.padBinding[kPadWeaponChange];
    ASSERT_TRUE(pressB());  // on SHOT's row B is the button being bound
    EXPECT_EQ(s.page, TitlePage::kPadConfig);
    EXPECT_EQ(g->settings.padBinding[kPadShot], b);
    ASSERT_TRUE(Taps({kUp}));  // RETURN: now B backs out
    ASSERT_TRUE(pressB());
    EXPECT_EQ(s.page, TitlePage::kConfig);
    ASSERT_TRUE(pressB());
    EXPECT_EQ(s.page, TitlePage::kMain);
}

TEST_F(TitleTest, AfterTheLogoTheMenuWaitsForTheIntro) {
    g->player.status.darkening = 255;
    OpenTitle(*g, s);
    EXPECT_EQ(s.cover, 0);
    // A confirm in the fade-in does nothing.
    script.HoldKey(10, 11, kKeyReturn);
    Run(64);
    EXPECT_EQ(g->player.status.darkening, 0);
    EXPECT_EQ(s.logoTimer, kLogoWaitAfterFade);
    Run(20);
    EXPECT_EQ(s.logoTimer, kLogoLands);
    EXPECT_EQ(s.flash, 255);
    Run(1);  // the logo lands with its flash, which fades 2 a frame
    EXPECT_EQ(s.flash, 253);
    EXPECT_EQ(s.cover, 0);
    // Once the flash is under 244 the cover rises 8 a frame to 192.
    Run(27);
    EXPECT_EQ(s.cover, 184);
    Run(1);
    EXPECT_EQ(s.cover, kTitleCover);
    EXPECT_EQ(s.page, TitlePage::kMain);
    ASSERT_TRUE(Tap(kKeyReturn));
    EXPECT_EQ(s.page, TitlePage::kDifficulty);
}

TEST_F(TitleTest, AHeldConfirmKeyOnAKeyRowIsBound) {
    Open();
    ToConfigPage(0);
    ASSERT_EQ(s.page, TitlePage::kKeyConfig);
    // Return is bindable: holding it on LEFT takes it instead of confirming.
    script.HoldKey(script.frame(), script.frame() + 6, kKeyReturn);
    ASSERT_TRUE(Run(8));
    EXPECT_EQ(s.page, TitlePage::kKeyConfig);
    EXPECT_EQ(g->settings.keyBinding[kKeyLeft], kKeyReturn);
    // W on LEFT: UP held W, so UP gets LEFT's old key.
    ASSERT_TRUE(Tap(kKeyW));
    EXPECT_EQ(g->settings.keyBinding[kKeyLeft], kKeyW);
    EXPECT_EQ(g->settings.keyBinding[kKeyUp], kKeyReturn);
    EXPECT_TRUE(g->frame.screenshotsSuppressed);
    // DEFAULT puts every key back (confirmed with Shot: Return now steps UP).
    ASSERT_TRUE(Taps({kUp, kUp}));
    EXPECT_EQ(s.cursor, 7);
    script.HoldPad(script.frame(), script.frame() + 1, ShotBit());
    ASSERT_TRUE(Run(4));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g->settings.keyBinding[i], kDefaultKeyBinding[i]) << i;
}

TEST_F(TitleTest, AKeyDownWhenThePageOrARowBecomesActiveBindsOnlyAfterItsRelease) {
    Open();
    Run(3);
    ASSERT_TRUE(Taps({kDown, kDown, kKeyReturn}));
    ASSERT_EQ(s.page, TitlePage::kConfig);
    // An ordinary 100 ms Return press opens KEY CONFIG and binds nothing.
    script.HoldKey(script.frame(), script.frame() + 6, kKeyReturn);
    ASSERT_TRUE(Run(10));
    ASSERT_EQ(s.page, TitlePage::kKeyConfig);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g->settings.keyBinding[i], kDefaultKeyBinding[i]) << i;
    // W held on DEFAULT while the cursor moves up onto PAUSE: PAUSE does not take it...
    ASSERT_TRUE(Taps({kUp, kUp}));
    ASSERT_EQ(s.cursor, 7);
    const int f = script.frame();
    script.HoldKey(f, f + 12, kKeyW);
    script.TapKey(f + 2, kUp);
    ASSERT_TRUE(Run(14));
    EXPECT_EQ(s.cursor, 6);
    EXPECT_EQ(g->settings.keyBinding[kKeyPause], kDefaultKeyBinding[kKeyPause]);
    // ...until it is pressed again; UP, which held W, gets PAUSE's old key.
    ASSERT_TRUE(Tap(kKeyW));
    EXPECT_EQ(g->settings.keyBinding[kKeyPause], kKeyW);
    EXPECT_EQ(g->settings.keyBinding[kKeyUp], kDefaultKeyBinding[kKeyPause]);
}

TEST_F(TitleTest, PadButtonsBindTheRowAndSwap) {
    Open();
    ToConfigPage(2);
    ASSERT_EQ(s.page, TitlePage::kPadConfig);
    auto press = [&](int button) {
        script.HoldPad(script.frame(), script.frame() + 1, 1u << button);
        return Run(4);
    };
    ASSERT_TRUE(press(7));
    EXPECT_EQ(g->settings.padBinding[kPadShot], 7);
    // SHOT takes WEAPON CHANGE's button; WEAPON CHANGE gets SHOT's old one.
    ASSERT_TRUE(press(5));
    EXPECT_EQ(g->settings.padBinding[kPadShot], 5);
    EXPECT_EQ(g->settings.padBinding[kPadWeaponChange], 7);
    // Buttons 12..15 cannot be bound.
    ASSERT_TRUE(press(13));
    EXPECT_EQ(g->settings.padBinding[kPadShot], 5);
    ASSERT_TRUE(Taps({kUp, kUp, kKeyReturn}));  // DEFAULT
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g->settings.padBinding[i], kDefaultPadBinding[i]) << i;
}

TEST_F(TitleTest, VolumesStepAndRepeatWhileHeldAndStayInRange) {
    g->settings.seVolume = 50;
    g->settings.musicVolume = 99;
    Open();
    ToConfigPage(3);
    ASSERT_EQ(s.page, TitlePage::kSound);
    // Held 20 frames: one step at once, then one every frame from the 17th.
    script.HoldKey(script.frame(), script.frame() + 20, kRight);
    ASSERT_TRUE(Run(24));
    EXPECT_EQ(g->settings.seVolume, 55);
    ASSERT_TRUE(Taps({kDown, kRight, kRight}));
    EXPECT_EQ(g->settings.musicVolume, 100);
    ASSERT_TRUE(Taps({kLeft}));
    EXPECT_EQ(g->settings.musicVolume, 99);
}

TEST_F(TitleTest, TheRumbleRowSwitchesOncePerPress) {
    Open();
    ToConfigPage(3);
    ASSERT_TRUE(Taps({kDown, kDown}));
    ASSERT_EQ(s.cursor, 2);
    ASSERT_EQ(g->settings.rumble, 1);
    ASSERT_TRUE(Tap(kRight));
    EXPECT_EQ(g->settings.rumble, 0);
    // Held for 30 frames it flips once, not on every repeat.
    script.HoldKey(script.frame(), script.frame() + 30, kLeft);
    ASSERT_TRUE(Run(34));
    EXPECT_EQ(g->settings.rumble, 1);
    ASSERT_TRUE(Taps({kDown, kKeyReturn}));  // RETURN
    EXPECT_EQ(s.page, TitlePage::kConfig);
}

TEST_F(TitleTest, ThePointerStepsAVolumeByClickingItsArrow) {
    g->settings.seVolume = 10;
    Open();
    ToConfigPage(3);
    // Over the right arrow of SE VOLUME (355..386, row 190..213).
    script.MoveMouse(script.frame(), 355 + 5 - 320, 195 - 240);
    ASSERT_TRUE(Run(3));
    EXPECT_TRUE(g->input.pointerActive);
    EXPECT_EQ(s.rightHover[0], 1);
    script.HoldMouse(script.frame(), script.frame() + 1, 1);
    ASSERT_TRUE(Run(4));
    EXPECT_EQ(g->settings.seVolume, 11);
    // Off the arrows a click does nothing.
    script.MoveMouse(script.frame(), -40, 0);
    ASSERT_TRUE(Run(3));
    script.HoldMouse(script.frame(), script.frame() + 1, 1);
    ASSERT_TRUE(Run(4));
    EXPECT_EQ(g->settings.seVolume, 11);
}

TEST_F(TitleTest, MouseSensitivityStaysWithinOneToTen) {
    g->settings.mouseSensitivity = 9;
    Open();
    ToConfigPage(1);
    ASSERT_EQ(s.page, TitlePage::kMouseConfig);
    ASSERT_TRUE(Taps({kRight, kRight, kRight}));
    EXPECT_EQ(g->settings.mouseSensitivity, 10);
    ASSERT_TRUE(Taps({kDown, kKeyReturn}));  // DEFAULT
    EXPECT_EQ(g->settings.mouseSensitivity, 5);
}

TEST_F(TitleTest, TheAspectAloneAtTheLargeResolutionNeedsNoRestart) {
    g->settings.highResolution = 1;
    g->settings.aspect = 0;
    Open();
    ToConfigPage(4);
    ASSERT_EQ(s.page, TitlePage::kDisplay);
    ASSERT_TRUE(Taps({kDown, kDown, kLeft}));  // 4:3 wraps back to 16:9
    EXPECT_EQ(g->settings.aspect, 2);
    EXPECT_EQ(g->frame.restartPending, 0);
    // Held, the display rows step only once.
    script.HoldKey(script.frame(), script.frame() + 30, kRight);
    ASSERT_TRUE(Run(32));
    EXPECT_EQ(g->settings.aspect, 0);
}

TEST_F(TitleTest, ScalingAndVsyncSwitchWithoutARestart) {
    Open();
    ToConfigPage(4);
    ASSERT_EQ(s.page, TitlePage::kDisplay);
    ASSERT_TRUE(Taps({kDown, kDown, kDown, kRight}));
    EXPECT_EQ(g->settings.sharpScaling, 1);
    ASSERT_TRUE(Taps({kLeft}));
    EXPECT_EQ(g->settings.sharpScaling, 0);
    ASSERT_TRUE(Taps({kDown, kRight}));
    EXPECT_EQ(g->settings.vsync, 1);
    EXPECT_EQ(g->frame.restartPending, 0);
    ASSERT_TRUE(Taps({kDown, kKeyReturn}));  // RETURN
    EXPECT_EQ(s.page, TitlePage::kConfig);
}

struct DisplayCase {
    const char* name;
    std::vector<int> keys;  // on the DISPLAY page
    uint8_t windowed, highResolution;
    int16_t aspect;
};

TEST_F(TitleTest, ADisplayChangeEndsTheTitleForARestart) {
    const DisplayCase cases[] = {
        {"window mode", {kLeft}, 0, 0, 0},
        {"resolution", {kDown, kRight}, 1, 1, 0},
        {"a wide aspect at 640 x 480", {kDown, kDown, kRight}, 1, 1, 1},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        CloseTitle(*g, s);
        s = TitleScene{};
        NewScript();
        g->frame.restartPending = 0;
        g->frame.running = true;
        g->settings.windowed = 1;
        g->settings.highResolution = 0;
        g->settings.aspect = 0;
        Open();
        ToConfigPage(4);
        bool going = true;
        for (int k : c.keys) going = going && Tap(k);
        EXPECT_FALSE(going);
        EXPECT_EQ(s.quit, 1);
        EXPECT_EQ(g->frame.restartPending, 1);
        EXPECT_EQ(g->settings.windowed, c.windowed);
        EXPECT_EQ(g->settings.highResolution, c.highResolution);
        EXPECT_EQ(g->settings.aspect, c.aspect);
    }
}

// The whole program: the display restart saves the settings, starts the display again
// and reopens the title on DISPLAY without the logo and the demo.
std::vector<TitlePage> openedOn;
int logoVisits = 0;

uint8_t CountedLogo(Game&) {
    ++logoVisits;
    return 0;
}
uint8_t NoDemo(Game&) { return 0; }
uint8_t WatchedTitle(Game& g) {
    TitleScene s;
    OpenTitle(g, s);
    openedOn.push_back(s.page);
    while (TitleFrame(g, s)) {
    }
    CloseTitle(g, s);
    return s.quit;
}

using TitleRestart = SceneTest<NullKit>;

TEST_F(TitleRestart, TheDisplayRestartReopensTheTitleOnItsPage) {
    openedOn.clear();
    logoVisits = 0;
    Put("Option/screen.dat", "1\n");  // 4:3, 640 x 480, windowed
    SceneTable scenes = GameScenes();
    scenes.logo = CountedLogo;
    scenes.openingDemo = NoDemo;
    scenes.title = WatchedTitle;
    // Skip the intro (64 + 20 + 30 frames), then CONFIG, DISPLAY, RESOLUTION, Right.
    int f = 130;
    for (int key : {kDown, kDown, kKeyReturn, kDown, kDown, kDown, kDown, kKeyReturn, kDown,
                    kRight}) {
        script.TapKey(f, key);
        f += 4;
    }
    script.HoldKey(f + 20, f + 30, kKeyEscape);
    EXPECT_EQ(RunProgram(*g, scenes), 0);
    ASSERT_EQ(openedOn.size(), 2u);
    EXPECT_EQ(openedOn[0], TitlePage::kMain);
    EXPECT_EQ(openedOn[1], TitlePage::kDisplay);
    EXPECT_EQ(logoVisits, 1);
    EXPECT_EQ(g->settings.highResolution, 1);
    std::ifstream in("Option/screen.dat");
    int code = -1;
    in >> code;
    EXPECT_EQ(code, 11);
}

}  // namespace
