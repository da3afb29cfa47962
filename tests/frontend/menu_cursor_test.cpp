#include <gtest/gtest.h>

#include <memory>

#include "audio/sound.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/menu_cursor.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"

namespace {

class MenuCursorTest : public ::testing::Test {
protected:
    void SetUp() override { g = std::make_unique<Game>(kit); }
    void PointerAt(int y) {
        g->input.pointerActive = 1;
        g->input.pointerY = y;
    }
    bool CursorSoundRequested() { return g->sound.seRequest[0] != 0; }
    void EndFrame() { FlushSoundRequests(*g); }
    NullKit kit;
    std::unique_ptr<Game> g;
};

TEST_F(MenuCursorTest, PointerSelectsTheEntryUnderIt) {
    // Five entries from y = 190, 36 apart, 24 high: rows 190..213, 226..249, ...
    struct Case {
        int y, expected;
    } cases[] = {
        {190, 0}, {213, 0}, {214, -1}, {225, -1}, {226, 1}, {334, 4}, {357, 4}, {358, -1}, {100, -1},
    };
    for (const Case& c : cases) {
        PointerAt(c.y);
        EXPECT_EQ(MenuCursor(*g, 5, 190, 36, 2, false, 24), c.expected) << c.y;
    }
}

TEST_F(MenuCursorTest, PointerSoundOnlyOnChangeAndWithCoolDown) {
    PointerAt(226);
    EXPECT_EQ(MenuCursor(*g, 5, 190, 36, 1, true, 24), 1);
    EXPECT_FALSE(CursorSoundRequested());  // already there
    EXPECT_EQ(MenuCursor(*g, 5, 190, 36, 0, false, 24), 1);
    EXPECT_FALSE(CursorSoundRequested());  // sound not wanted
    EXPECT_EQ(MenuCursor(*g, 5, 190, 36, 0, true, 24), 1);
    EXPECT_TRUE(CursorSoundRequested());
    EndFrame();
    PointerAt(262);
    EXPECT_EQ(MenuCursor(*g, 5, 190, 36, 1, true, 24), 2);
    EXPECT_FALSE(CursorSoundRequested());  // still cooling down
}

TEST_F(MenuCursorTest, ButtonsStepRepeatAndWrap) {
    ScriptedInput script;
    script.HoldKey(0, 20, 208);  // Down arrow held for 20 frames
    kit.SetInputSource(&script);
    int cursor = 0;
    std::vector<int> seen;
    for (int f = 0; f < 20; ++f) {
        kit.PumpMessages();
        ReadInput(*g);
        cursor = MenuCursor(*g, 3, 190, 36, cursor, false, 24);
        seen.push_back(cursor);
    }
    // A step at count 1, then a wait, then a step every frame from count 17; wrapping 2 -> 0.
    const std::vector<int> expected = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 0, 1, 2};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(CursorSoundRequested());  // buttons always sound, whatever withSound says

    g->input.padHold[3] = 1;  // Up
    g->input.padHold[0] = 0;
    EXPECT_EQ(MenuCursor(*g, 3, 190, 36, 0, false, 24), 2);
    g->input.padHold[3] = 0;
    EXPECT_EQ(MenuCursor(*g, 3, 190, 36, -1, false, 24), 2);  // no entry: wraps to the last
}

}  // namespace
