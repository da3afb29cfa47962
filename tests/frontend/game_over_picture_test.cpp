// The game-over remark as a player sees it: its three lines, descenders included, stay
// inside the balloon's body.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/input_state.h"
#include "frontend/scenes.h"
#include "picture_scene_fixture.h"

namespace {

class GameOverPicture : public PictureSceneTest {
protected:
    // The first frames of the scene with this remark of the lead (character 0).
    Picture WithRemark(const std::string& remark) {
        fs::remove("data/kaiwa/gameover0.txt");  // the game's own file, linked in
        WriteData("kaiwa/gameover0.txt", remark);
        input = ScriptedInput();
        input.HoldKey(3, 10, kKeyEscape);
        g->progress.crew[0] = 0;
        g->player.status.lastCrewSlot = 0;
        uint8_t back = 0;
        RunGameOver(*g, back);
        return Shown();
    }
};

TEST_F(GameOverPicture, TheRemarkStaysInsideTheBalloon) {
    UseScratchData();
    // Capitals, and letters that reach below the line on every row; no face (99).
    const Picture blank = WithRemark("\n\n\n99\n");
    const Picture text = WithRemark("Jagged quip, gypsy jig,\nJumpy pygmy, gaudy yoke,\nquery jig: typography.\n99\n");
    ASSERT_EQ(text.w, 640);
    // The balloon is drawn at y 190; its body is 98 pixels high from 2 pixels down, and its
    // border is 2.5 pixels wide.
    constexpr int kBodyBottomInside = 190 + 2 + 98 - 2;
    int lowest = -1, leftmost = 640, rightmost = -1;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (text.At(x, y) == blank.At(x, y)) continue;
            lowest = std::max(lowest, y);
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    }
    ASSERT_GE(lowest, 0) << "no text drawn";
    EXPECT_LT(lowest, kBodyBottomInside) << "the last line reaches the balloon's border";
    EXPECT_GE(leftmost, 63 + 20);  // the body's left edge, past the tail
}

}  // namespace
