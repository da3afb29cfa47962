/*
 * Checks that a script of input ranges gives one RawInput per Next call, and that a NullKit fed by
 * it steps one script frame with each PumpMessages.
 */
#include <gtest/gtest.h>

#include "core/null_kit.h"
#include "core/scripted_input.h"

TEST(ScriptedInput, RangesCoverFromUntilExclusive) {
    ScriptedInput in;
    // Key 30 is down in frames 2 and 3, the pad bit in 3 and 4, the mouse button in 0; the
    // movement belongs to frame 1 alone.
    in.HoldKey(2, 4, 30).HoldPad(3, 5, 1u << 4).HoldMouse(0, 1, 1).MoveMouse(1, 3, -2);
    std::vector<RawInput> f;
    for (int i = 0; i < 6; ++i) f.push_back(in.Next());
    EXPECT_EQ(f[1].keys[30], 0);
    EXPECT_EQ(f[2].keys[30], 1);
    EXPECT_EQ(f[3].keys[30], 1);
    EXPECT_EQ(f[4].keys[30], 0);
    EXPECT_EQ(f[2].padBits, 0u);
    EXPECT_EQ(f[3].padBits, 16u);
    EXPECT_EQ(f[4].padBits, 16u);
    EXPECT_EQ(f[0].mouseButtons, 1);
    EXPECT_EQ(f[1].mouseButtons, 0);
    EXPECT_EQ(f[1].mouseDx, 3);
    EXPECT_EQ(f[1].mouseDy, -2);
    EXPECT_EQ(f[5].keys[30] + f[5].padBits + f[5].mouseButtons, 0u);  // past the script: idle
    EXPECT_TRUE(in.finished());
}

TEST(ScriptedInput, DrivesTheKitAndClosesTheWindow) {
    NullKit kit;
    ScriptedInput in;
    // Frames count from 0, so closing at 3 shows in the fourth PumpMessages.
    in.HoldKey(0, 2, 57).CloseWindow(3);
    kit.SetInputSource(&in);
    EXPECT_EQ(kit.PumpMessages(), 0);
    EXPECT_TRUE(kit.IsKeyDown(57));
    EXPECT_EQ(kit.PumpMessages(), 0);
    EXPECT_EQ(kit.PumpMessages(), 0);
    EXPECT_FALSE(kit.IsKeyDown(57));
    EXPECT_EQ(kit.PumpMessages(), -1);
    EXPECT_EQ(kit.PumpMessages(), -1);  // stays closed after the script
}
