// The crew selection driven with scripted buttons: the lead boards by herself, the
// refusals, backing out, and the finished crew.
#include <string>

#include "frontend/crew_select.h"
#include "frontend/scenes.h"
#include "picture_scene_fixture.h"

namespace {

constexpr uint32_t kLeft = 2u, kRight = 4u;
constexpr uint32_t kShot = 1u << 4;
constexpr uint32_t kWeaponChange = 1u << 5;

class CrewSelectTest : public PictureSceneTest {
protected:
    void SetUp() override {
        PictureSceneTest::SetUp();
        g->progress.startMode = kStartNewGame;
        g->progress.stage = 1;
        OpenCrewSelect(*g, s);
    }
    void TearDown() override {
        CloseCrewSelect(*g, s);
        PictureSceneTest::TearDown();
    }
    // Runs frames while the scene goes on; returns how many ran.
    int Run(int frames) {
        int n = 0;
        while (n < frames && (++n, CrewSelectFrame(*g, s, backToTitle))) {
        }
        return n;
    }
    // Presses pad bits for one frame: the next frame's pump sees them, the frame after
    // reads them. Returns the frames run.
    int Press(uint32_t bits) {
        input.HoldPad(input.frame(), input.frame() + 1, bits);
        return Run(2);
    }
    // Waits until picks are taken again.
    void UntilReady() {
        for (int i = 0; i < 200 && !s.ready; ++i) Run(1);
        ASSERT_TRUE(s.ready);
    }
    const int16_t* crew() const { return g->progress.crew; }

    CrewSelectScene s;
    uint8_t backToTitle = 0;
};

TEST_F(CrewSelectTest, TheLeadBoardsAfter32FramesAndTheFirstPickStartsOnHer) {
    Run(32);
    EXPECT_EQ(s.step, 0);
    Run(1);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(crew()[0], 0);
    EXPECT_EQ(crew()[1], 0);
    EXPECT_EQ(s.flashAlpha[0], 128);
    EXPECT_EQ(s.flashX[0], CardX(0) - 2);
    Press(kRight);  // ignored while her card still flashes
    EXPECT_EQ(crew()[1], 0);
}

TEST_F(CrewSelectTest, PickingTheLeadAgainIsRefusedWithAWarning) {
    UntilReady();
    Press(kShot);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(s.warningTimer, kRefusalTimer);
    // No pick is taken while the warning runs its 48 frames...
    Run(44);
    Press(kRight);
    EXPECT_EQ(crew()[1], 0);
    Run(2);
    EXPECT_TRUE(s.ready);
    EXPECT_EQ(s.warningTimer, 1);  // ...and it stays while the cursor rests on the lead
    // Moving off the lead clears it.
    Press(kRight);
    EXPECT_EQ(crew()[1], 1);
    EXPECT_EQ(s.warningTimer, 0);
    Press(kShot);
    EXPECT_EQ(s.step, 2);
}

TEST_F(CrewSelectTest, TheSameCharacterTwiceSendsThePlayerBackToTheFirstPick) {
    UntilReady();
    Press(kLeft);  // 0 wraps to 4
    EXPECT_EQ(crew()[1], 4);
    Press(kShot);
    ASSERT_EQ(s.step, 2);
    EXPECT_EQ(crew()[2], 4);  // the second pick starts on the first
    Press(kShot);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(s.flashAlpha[2], 0);
    // Right wraps 4 to 0, and the refusal follows from there.
    Press(kRight);
    EXPECT_EQ(crew()[1], 0);
}

// The pointer picks the card under it; the first arrow pressed afterwards takes the
// cursor back and moves it, and the pointer takes over again when it moves.
TEST_F(CrewSelectTest, TheLastDeviceUsedPoints) {
    UntilReady();
    input.MoveMouse(input.frame(), 4, 0);  // from the middle: NELL's card
    Run(2);
    ASSERT_TRUE(g->input.pointerActive);
    EXPECT_EQ(crew()[1], 2);
    input.TapKey(input.frame(), kKeyArrowRight);
    Run(2);
    EXPECT_FALSE(g->input.pointerActive);
    EXPECT_EQ(crew()[1], 3);
    Press(kLeft);
    EXPECT_EQ(crew()[1], 2);
    input.MoveMouse(input.frame(), 200, 0);  // over the last card
    Run(2);
    EXPECT_TRUE(g->input.pointerActive);
    EXPECT_EQ(crew()[1], 4);
}

TEST_F(CrewSelectTest, WeaponChangeStepsBackAndThenLeavesForTheTitle) {
    UntilReady();
    Press(kRight);
    Press(kShot);
    ASSERT_EQ(s.step, 2);
    Press(kWeaponChange);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(backToTitle, 0);
    EXPECT_EQ(Press(kWeaponChange), 2);
    EXPECT_EQ(backToTitle, 1);
    EXPECT_EQ(s.quit, 0);
}

TEST_F(CrewSelectTest, TwoPicksFinishTheCrewAfterTheClosingFlash) {
    UntilReady();
    Press(kRight);
    Press(kShot);
    Press(kRight);
    Press(kRight);
    Press(kShot);
    EXPECT_EQ(s.step, 3);
    EXPECT_EQ(crew()[0], 0);
    EXPECT_EQ(crew()[1], 1);
    EXPECT_EQ(crew()[2], 3);
    const int closing = Run(100);
    EXPECT_EQ(closing, 32);
    EXPECT_EQ(s.flashAlpha[2], 1);
    EXPECT_EQ(backToTitle, 0);
    EXPECT_EQ(ComputeCrewPair(g->progress.crew), 1);  // {1, 3}
}

TEST_F(CrewSelectTest, EscapeEndsTheProgram) {
    input.HoldKey(input.frame(), input.frame() + 1, kKeyEscape);
    EXPECT_EQ(Run(5), 2);
    EXPECT_EQ(s.quit, 1);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.leaveFlag, 1);
}

TEST_F(CrewSelectTest, OnlyANewGameChoosesACrew) {
    g->progress.startMode = kStartLoad;
    g->progress.crew[1] = 3;
    uint8_t back = 0;
    EXPECT_EQ(RunCrewSelect(*g, back), 0);
    EXPECT_EQ(g->progress.crew[1], 3);
    EXPECT_EQ(input.frame(), 0);
}

// Every layer in its place: the background, the lead's card aboard, the hovered card
// with the cursor around it, the text box with the face, name plate and caption of the
// character under the cursor.
TEST_F(CrewSelectTest, PictureOfTheSelection) {
    UntilReady();
    Press(kRight);
    Press(kRight);  // NELL under the cursor
    Picture shown = Shown();
    const int nell = 2;
    ExpectShows(shown, SourcePicture("data/customize/weapon1.bmp"), 620, 200, 620, 200, "background");
    ExpectShows(shown, SourcePicture("data/customize/weapon_icon1.bmp"), 59, 240, CardX(0) + 59,
                kCardTop + 240, "lead's card aboard");
    ExpectShows(shown, SourcePicture("data/customize/weapon2.bmp"), kCardWidth * nell + 59, 240,
                CardX(nell) + 59, kCardTop + 240, "hovered card");
    ExpectShows(shown, SourcePicture("data/customize/weapon_cursor.png"), 3, 3, CardX(nell) + 1,
                kCardTop + 1, "card cursor");
    ExpectShows(shown, SourcePicture("data/customize/cus_fukidasi.png"), 300, 96, 157 + 300,
                362 + 96, "text box");
    ExpectShows(shown, SourcePicture("data/customize/face.png"), 160 * nell + 80, 60, 85, 380,
                "face");
    ExpectShows(shown, SourcePicture("data/customize/face_name.png"), 160 * nell + 150, 24, 155,
                456, "name plate");
    // Caption cells run two to a row.
    ExpectShows(shown, SourcePicture("data/customize/weapon_capt.bmp"), 12, 112 + 104, 484 + 12,
                357 + 104, "caption");
}

}  // namespace
