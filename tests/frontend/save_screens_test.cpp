// The load screen and the save prompt, driven through their slot list with the keyboard
// and the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/frame.h"
#include "core/input.h"
#include "frontend/save_screens_list.h"
#include "frontend/scenes.h"
#include "persist/save_slots.h"
#include "player/player_state.h"
#include "core/bitmap_text.h"
#include "core/recording_kit.h"
#include "scene_fixture.h"

namespace {

constexpr int kKeyDownArrow = kKeyArrowDown;
constexpr int kKeyR = 19;  // the default Reset key

using SaveScreens = SceneTest<NullKit>;

std::string SlotFile(int slot) { return SaveSlotPath("Option", slot); }

// A slot saved earlier: HARD, stage 6.
void PutSlot(int slot, int stage = 6) {
    GameProgress p;
    p.difficulty = 2;
    p.stage = stage;
    p.score = 4200;
    p.money = 900;
    p.crew[1] = 2, p.crew[2] = 4;
    p.activeCrew = 1;
    DateTime when;
    when.year = 2026;
    ASSERT_TRUE(SaveSlot(p, when, "Option", slot));
}

// Taps `key` on the given frames; a tap is seen by the frame after it.
void Taps(ScriptedInput& s, std::initializer_list<int> frames, int key) {
    for (int f : frames) s.TapKey(f, key);
}

TEST_F(SaveScreens, SavingIntoAnEmptySlotWritesItAndShowsItBeforeTheStageGoesOn) {
    g->progress.stage = 2;
    g->progress.score = 1500;
    Taps(script, {3}, kKeyReturn);                            // YES
    Taps(script, {10, 12, 14, 16, 18}, kKeyDownArrow);        // down to the sixth row
    Taps(script, {22}, kKeyReturn);                           // save
    uint8_t back = 9;
    EXPECT_EQ(RunSavePrompt(*g, back), 0);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(g->progress.leaveFlag, 0);
    ASSERT_TRUE(std::filesystem::exists(SlotFile(5)));
    EXPECT_EQ(std::filesystem::directory_iterator("Option/sav")->path().filename(), "save05.dat");
    // The saved list stays 64 frames.
    EXPECT_EQ(script.frame(), 24 + 64);
}

TEST_F(SaveScreens, AnsweringNoOrWeaponChangeSkipsSaving) {
    for (bool weaponChange : {false, true}) {
        NewScript();
        if (weaponChange) {
            script.HoldPad(4, 5, WeaponChangeBit());
        } else {
            Taps(script, {3}, kKeyDownArrow);  // NO
            Taps(script, {6}, kKeyReturn);
        }
        uint8_t back = 0;
        EXPECT_EQ(RunSavePrompt(*g, back), 0);
        EXPECT_LT(script.frame(), 10);
        EXPECT_TRUE(std::filesystem::is_empty("Option/sav"));
    }
}

TEST_F(SaveScreens, AUsedSlotAsksBeforeItIsOverwritten) {
    PutSlot(0);
    g->progress.stage = 3;
    Taps(script, {3}, kKeyReturn);    // YES
    Taps(script, {8}, kKeyReturn);    // slot 0, used: the question
    Taps(script, {12}, kKeyDownArrow);
    Taps(script, {14}, kKeyReturn);   // NO: back to the list
    Taps(script, {20}, kKeyReturn);   // slot 0 again
    Taps(script, {26}, kKeyReturn);   // YES
    script.HoldKey(18, 19, kKeyR);    // the save prompt does not listen to Reset
    uint8_t back = 0;
    EXPECT_EQ(RunSavePrompt(*g, back), 0);
    EXPECT_EQ(script.frame(), 28 + 64);
    GameProgress p;
    ASSERT_TRUE(LoadSlot(p, "Option", 0));
    EXPECT_EQ(p.stage, 3);
}

TEST(SaveScreenList, TheOverwriteQuestionLeavesItsRowInSight) {
    struct Case {
        int slot, top, expectedTop;
    };
    // Rows 2..5 lie under the question box.
    const Case cases[] = {{0, 0, 0},   {1, 0, 0},   {2, 0, 1},   {5, 0, 4},  {6, 0, 0},
                          {7, 0, 0},   {20, 15, 19}, {53, 48, 52}, {57, 52, 51}, {59, 52, 52}};
    for (const Case& c : cases) {
        const int top = ListTopClearOfQuestion(c.slot, c.top);
        EXPECT_EQ(top, c.expectedTop) << "slot " << c.slot << " from top " << c.top;
        const int row = c.slot - top;
        EXPECT_TRUE(row >= 0 && row < 8 && (row < 2 || row > 5)) << "slot " << c.slot;
    }
}

// The save prompt says whether the slot's file was written.
class SaveResult : public SceneTest<RecordingKit> {
protected:
    // The large-font text drawn on the title band's row at the right (y = 16).
    std::string BandText() {
        std::map<double, char> chars;
        for (const auto& d : kit.draws) {
            const std::string what = kit.What(d.handle);
            if (d.y != 26 || d.x < 300 || what.rfind("data/font.png#", 0) != 0) continue;
            chars[d.x] = char(std::stoi(what.substr(what.find('#') + 1)));
        }
        std::string text;
        for (const auto& [x, c] : chars) text += c;
        return text;
    }
};

TEST_F(SaveResult, ASaveThatWentThroughSaysSoAndOneThatFailedSaysItCouldNot) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "written");
        NewScript();
        kit.draws.clear();
        std::filesystem::remove_all(SlotFile(0));
        // A folder in the file's place: the slot cannot be written.
        if (blocked) std::filesystem::create_directories(SlotFile(0));
        LoadGlyphSheets(*g);
        Taps(script, {3}, kKeyReturn);   // YES
        Taps(script, {8}, kKeyReturn);   // the first slot
        Taps(script, {14}, kKeyReturn);  // YES, should it ask to overwrite
        script.HoldKey(300, 400, kKeyEscape);
        uint8_t back = 0;
        EXPECT_EQ(RunSavePrompt(*g, back), 0);
        EXPECT_EQ(BandText(), blocked ? "COULD NOT SAVE" : "SAVED");
        EXPECT_EQ(std::filesystem::is_regular_file(SlotFile(0)), !blocked);
    }
}

TEST_F(SaveScreens, LoadingASlotFillsTheGame) {
    PutSlot(3);
    Taps(script, {3, 5, 7}, kKeyDownArrow);
    Taps(script, {9}, kKeyReturn);
    uint8_t back = 9;
    EXPECT_EQ(RunLoadScreen(*g, back), 0);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(g->progress.difficulty, 2);
    EXPECT_EQ(g->progress.stage, 6);
    EXPECT_EQ(g->progress.score, 4200);
    EXPECT_EQ(g->progress.crew[2], 4);
    // The crew member in action takes over at once.
    EXPECT_EQ(g->player.status.incomingSlot, 1);
    EXPECT_EQ(g->player.status.lastCrewSlot, 1);
}

TEST_F(SaveScreens, ConfirmingAnEmptyOrDamagedSlotDoesNothingAndWeaponChangeGoesBack) {
    PutSlot(1);
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        NewScript();
        // Slot 0 is empty, or holds a game of stage 26, which has no map.
        const std::string stage26 = "2026 1 1 1 1 1 26 0 0 0 20000 0 10000 10000 7000 7000 6000 6000 8000 8000 "
                                    "5000 5000 0 1 2 1 1 1 1 1 \n";
        if (damaged) Put(SlotFile(0), stage26);
        Taps(script, {3}, kKeyReturn);
        script.HoldPad(8, 9, WeaponChangeBit());
        uint8_t back = 0;
        EXPECT_EQ(RunLoadScreen(*g, back), 0);
        EXPECT_EQ(back, 1);
        EXPECT_EQ(script.frame(), 10);
        EXPECT_EQ(g->progress.stage, 0);
        if (damaged) {
            std::ifstream in(SlotFile(0), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stage26);
        }
    }
}

// An input source that deletes a slot file at a given frame, as another program might
// while the list is open.
class DeletingInput : public ScriptedInput {
public:
    int deleteAt = -1;
    std::string path;
    RawInput Next() override {
        if (frame() == deleteAt) std::filesystem::remove(path);
        return ScriptedInput::Next();
    }
};

TEST_F(SaveScreens, LoadingASlotDeletedAfterTheListWasReadReturnsToTheTitle) {
    PutSlot(0);
    DeletingInput input;
    input.deleteAt = 4;
    input.path = SlotFile(0);
    input.TapKey(6, kKeyReturn);
    kit.SetInputSource(&input);
    uint8_t back = 0;
    EXPECT_EQ(RunLoadScreen(*g, back), 0);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(input.frame(), 8);
    EXPECT_EQ(g->progress.stage, 0);
}

TEST_F(SaveScreens, ResetLeavesTheLoadScreenAndEscapeEndsTheProgram) {
    script.HoldKey(5, 50, kKeyR);
    uint8_t back = 0;
    EXPECT_EQ(RunLoadScreen(*g, back), 0);
    EXPECT_EQ(back, 1);

    for (bool savePrompt : {false, true}) {
        NewScript();
        script.HoldKey(5, 50, kKeyEscape);
        g->progress.stage = 4;
        back = 0;
        EXPECT_EQ(savePrompt ? RunSavePrompt(*g, back) : RunLoadScreen(*g, back), 1);
        EXPECT_EQ(g->progress.leaveFlag, 1);
        EXPECT_EQ(g->progress.stage, 0);
        EXPECT_EQ(script.frame(), 7);
    }
}

TEST_F(SaveScreens, AClickOnTheCancelButtonGoesBackToTheTitle) {
    PutSlot(0);
    script.MoveMouse(2, 255, 195);  // from the centre to (575, 435)
    script.HoldMouse(6, 7, 1);
    uint8_t back = 0;
    EXPECT_EQ(RunLoadScreen(*g, back), 0);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(g->progress.stage, 0);
}

// The list on its own, one frame at a time.
class SlotListNavigation : public SaveScreens {
protected:
    void SetUp() override {
        SaveScreens::SetUp();
        StartSlotList(*g, list);
        list.pageFrames = 8;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            UpdateSlotList(*g, list, images);
            FrameEnd(*g, false);
        }
    }
    SlotList list;
    SaveScreenImages images;
};

TEST_F(SlotListNavigation, TheCursorWrapsFromTheLastSlotToTheFirstAndTheListFollows) {
    Taps(script, {0}, kKeyDownArrow);
    Taps(script, {2, 4}, kKeyArrowUp);
    Frames(2);
    EXPECT_EQ(list.selected, 1);
    Frames(4);
    EXPECT_EQ(list.selected, 59);
    EXPECT_EQ(list.listTop, 52);
    script.TapKey(6, kKeyDownArrow);
    Frames(2);
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(list.listTop, 0);
}

TEST_F(SlotListNavigation, TheArrowsScrollAndWrapUnderThePointer) {
    script.MoveMouse(0, 0, 180);  // onto the down arrow (320, 420)
    for (int i = 0; i < 53; ++i) script.HoldMouse(2 + 2 * i, 3 + 2 * i, 1);
    Frames(2);
    EXPECT_TRUE(list.downHover);
    EXPECT_EQ(list.selected, -1);
    Frames(104);
    EXPECT_EQ(list.listTop, 52);
    Frames(2);
    EXPECT_EQ(list.listTop, 0);  // from the last page back to the first

    script.MoveMouse(110, 0, -364);  // onto the up arrow (320, 56)
    script.HoldMouse(112, 113, 1);
    Frames(6);
    EXPECT_TRUE(list.upHover);
    EXPECT_EQ(list.listTop, 52);
}

TEST_F(SlotListNavigation, ThePointerChoosesARowOfTheShownPage) {
    list.listTop = 30;
    list.selected = 30;
    script.MoveMouse(0, 0, -128 + 38 * 2 + 5);  // third row (y 117 + 76)
    Frames(2);
    EXPECT_EQ(list.selected, 32);
    script.MoveMouse(2, 0, 230);  // below the last row (y 423)
    Frames(2);
    EXPECT_EQ(list.selected, -1);
}

}  // namespace
