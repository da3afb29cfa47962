// The museum: moving round the grid with its wrapping, the pointer's cells, question-mark
// cards for vehicles not met, the field-manual page of a vehicle met, and the ways out.
#include <gtest/gtest.h>

#include <string>

#include "frontend/museum.h"
#include "frontend/scenes.h"
#include "persist/collection.h"
#include "scene_fixture.h"

namespace {

// The cells form rows of seven: 0 to 6, 7 to 13, 14 to 20, then 21 to 25 with the exit, 26,
// filling the last two columns. So Down from 19 or 20 lands on 26, while Up from 26 returns to 19
// and Down from it goes on to 5. Left and Right stay within their row.
TEST(MuseumGrid, PressesWrapRoundRowsColumnsAndTheExit) {
    const struct {
        int from;
        MuseumMove move;
        int to;
    } cases[] = {
        {25, MuseumMove::kRight, 26}, {26, MuseumMove::kRight, 21}, {6, MuseumMove::kRight, 0},
        {13, MuseumMove::kRight, 7},  {3, MuseumMove::kRight, 4},   {0, MuseumMove::kLeft, 6},
        {7, MuseumMove::kLeft, 13},   {21, MuseumMove::kLeft, 26},  {26, MuseumMove::kLeft, 25},
        {2, MuseumMove::kUp, 23},     {5, MuseumMove::kUp, 26},     {6, MuseumMove::kUp, 26},
        {26, MuseumMove::kUp, 19},    {9, MuseumMove::kUp, 2},      {19, MuseumMove::kDown, 26},
        {20, MuseumMove::kDown, 26},  {21, MuseumMove::kDown, 0},   {26, MuseumMove::kDown, 5},
        {10, MuseumMove::kDown, 17},
        // With no cell under the cursor (the pointer was elsewhere) a press starts at 0.
        {-1, MuseumMove::kRight, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MuseumStep(c.from, c.move), c.to) << c.from << " move " << int(c.move);
}

// Edges belong to no cell. Cell 0 spans x 48 to 112, so 49 and 111 hit it, while 48 and 112 give
// -1, as does the gap before cell 1 at x 128.
TEST(MuseumGrid, ThePointerPicksTheCellStrictlyInside) {
    const struct {
        int x, y, cell;
    } cases[] = {{49, 26, 0},  {48, 60, -1},  {111, 120, 0}, {112, 60, -1}, {129, 26, 1},
                 {80, 400, 21}, {300, 400, 24}, {482, 413, 26}, {567, 440, -1}, {620, 300, -1}};
    for (const auto& c : cases) EXPECT_EQ(MuseumCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(MuseumGrid, EveryVehicleHasOneCell) {
    // Items count from 1, so index 0 stays unused.
    int seen[27] = {};
    for (int cell = 0; cell < kMuseumTankCells; ++cell) {
        const int item = MuseumItem(cell);
        // The range is asserted before the item is used as an index, so a bad item ends the test
        // instead of writing outside the array.
        ASSERT_GE(item, 1);
        ASSERT_LE(item, 26);
        ++seen[item];
    }
    for (int item = 1; item <= 26; ++item) EXPECT_EQ(seen[item], 1) << item;
    EXPECT_EQ(MuseumItem(kMuseumExitCell), 99);
}

class Museum : public SceneTest<NullKit> {
protected:
    void SetUp() override {
        SceneTest<NullKit>::SetUp();
        g->progress.startMode = kStartMuseum;
    }
    // Kept out of SetUp so that a test can load its own collection before the scene opens.
    void Start() { OpenMuseum(*g, s); }
    void TearDown() override {
        // Runs for every test, including one that never calls Start, so closing must also work on
        // an unopened scene.
        CloseMuseum(*g, s);
        SceneTest<NullKit>::TearDown();
    }
    // Stops at the first frame that ends the scene and returns false, leaving what that frame
    // wrote in back for the test to read.
    bool Run(int frames) {
        for (int i = 0; i < frames; ++i)
            if (!MuseumFrame(*g, s, back)) return false;
        return true;
    }
    // The key is scheduled from the script's current frame, so taps can follow one another; the
    // extra frames let it be released, since a held direction steps only once. False means the
    // scene ended.
    bool Tap(int key) {
        script.TapKey(script.frame(), key);
        return Run(3);
    }
    bool Shot() {
        script.HoldPad(script.frame(), script.frame() + 1, ShotBit());
        return Run(3);
    }
    MuseumScene s;
    uint8_t back = 0;
};

TEST_F(Museum, ButtonsWalkOntoTheExitAndRoundTheLastRow) {
    Start();
    ASSERT_TRUE(Run(2));
    EXPECT_EQ(s.position, 0);
    EXPECT_EQ(s.loadedCell, 0);
    // Up from cell 0 wraps to 21, and four steps right reach 25, the last vehicle before the exit.
    for (int key : {kKeyArrowUp, kKeyArrowRight, kKeyArrowRight, kKeyArrowRight, kKeyArrowRight})
        ASSERT_TRUE(Tap(key));
    EXPECT_EQ(s.position, 25);
    ASSERT_TRUE(Tap(kKeyArrowRight));
    EXPECT_EQ(s.position, kMuseumExitCell);
    ASSERT_TRUE(Tap(kKeyArrowRight));
    EXPECT_EQ(s.position, 21);
    // A held direction steps once.
    script.HoldKey(script.frame(), script.frame() + 40, kKeyArrowRight);
    ASSERT_TRUE(Run(42));
    EXPECT_EQ(s.position, 22);
}

TEST_F(Museum, VehiclesNotMetShowCardsThatDoNotOpen) {
    LoadCollection(*g);  // no "Option/zukan.dat": nothing collected
    for (int16_t e : g->collection.entries) ASSERT_EQ(e, kNotCollected);
    Start();
    ASSERT_TRUE(Run(2));
    ASSERT_TRUE(Tap(kKeyReturn));
    EXPECT_FALSE(s.detailOpen);
    // Its note is there all the same: the first line of its description.
    EXPECT_STREQ(s.lines[0], "LT-01");
}

// In the file a 2 marks a vehicle found and a 1 one not found: the second case has a 2 in places
// 1, 3 and 26, hence 3. An empty file counts as none found. The text comes from the collection
// alone, so the scene is not opened.
TEST_F(Museum, TheCounterTellsHowManyVehiclesWereFound) {
    struct Case {
        const char* zukan;
        const char* shown;
    };
    const Case cases[] = {
        {"", "0 / 26"},
        {"2 1 2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2\n", "3 / 26"},
        {"2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\n", "26 / 26"},
    };
    for (const Case& c : cases) {
        Put("Option/zukan.dat", c.zukan);
        LoadCollection(*g);
        EXPECT_EQ(MuseumFoundText(*g), c.shown);
    }
}

TEST_F(Museum, AVehicleMetOpensItsPageAndHoldsTheCursorWhileOpen) {
    Put("Option/zukan.dat", "2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n");
    LoadCollection(*g);
    Start();
    ASSERT_TRUE(Run(2));
    ASSERT_TRUE(Shot());
    EXPECT_TRUE(s.detailOpen);
    EXPECT_GE(s.lineCount, 3);
    // While the page is open the arrow is ignored; the same key moves the cursor once Return has
    // closed it.
    ASSERT_TRUE(Tap(kKeyArrowRight));
    EXPECT_EQ(s.position, 0);
    ASSERT_TRUE(Tap(kKeyReturn));
    EXPECT_FALSE(s.detailOpen);
    ASSERT_TRUE(Tap(kKeyArrowRight));
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(s.loadedCell, 1);
    EXPECT_STREQ(s.lines[0], "LT-02");
}

TEST_F(Museum, TheExitWeaponChangeAndResetLeaveForTheTitle) {
    const int ways = 3;
    for (int way = 0; way < ways; ++way) {
        SCOPED_TRACE(way);
        // Each way needs a fresh scene, script and flag, or the state left by the previous exit
        // would carry over.
        CloseMuseum(*g, s);
        s = MuseumScene{};
        NewScript();
        back = 0;
        Start();
        ASSERT_TRUE(Run(2));
        if (way == 0) {
            ASSERT_TRUE(Tap(kKeyArrowLeft));  // from cell 0 to 6, then up onto the exit
            ASSERT_TRUE(Tap(kKeyArrowUp));
            ASSERT_EQ(s.position, kMuseumExitCell);
            EXPECT_FALSE(Tap(kKeyReturn));
        } else if (way == 1) {
            script.HoldPad(script.frame(), script.frame() + 1, WeaponChangeBit());
            EXPECT_FALSE(Run(3));
        } else {
            EXPECT_FALSE(Tap(g->settings.keyBinding[kKeyReset]));
        }
        EXPECT_EQ(back, 1);
        // Leaving for the title sets back but not quit, which sets it apart from ending the
        // program.
        EXPECT_EQ(s.quit, 0);
    }
}

TEST_F(Museum, RunsOnlyFromTheTitlesMuseumEntryAndEscapeQuits) {
    // A value the scene would not write itself: still 7 after the first call, it shows that the
    // wrong start mode returns before touching the flag or running a frame.
    uint8_t flag = 7;
    g->progress.startMode = kStartNewGame;
    EXPECT_EQ(RunMuseum(*g, flag), 0);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(script.frame(), 0);

    g->progress.startMode = kStartMuseum;
    g->progress.stage = 3;
    script.HoldKey(5, 10, kKeyEscape);
    EXPECT_EQ(RunMuseum(*g, flag), 1);
    // Escape ends the program with a return of 1, so the flag is cleared, not set as it is when
    // leaving for the title.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.leaveFlag, 1);
}

}  // namespace
