/*
 * Drives the game's input code from scripted samples and checks the hold counts, pointer positions
 * and bindings that come out. In a full frame, PumpMessages takes the next sample into the kit,
 * and ReadInput then turns it into counts in the game's input state. Tests of the pointers and of
 * the keys offered for binding pump the kit themselves, so they can leave ReadInput out or choose
 * where it runs. Script holds include their first frame and exclude their last, and the first pump
 * is frame 0.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <memory>

#include "game/game.h"
#include "core/input.h"
#include "core/key_binding.h"
#include "core/scripted_input.h"
#include "recording_kit.h"

namespace {

constexpr int kA = 30, kD = 32, kW = 17, kZ = 44, kX = 45;

class InputFrames : public ::testing::Test {
protected:
    void SetUp() override {
        g = std::make_unique<Game>(kit);
        // The script is passed by address, so steps a test adds later, even between two frames,
        // still reach the kit.
        kit.SetInputSource(&script);
    }
    // One frame: the kit samples the script, the game reads its input.
    void Frame() {
        // The pump must come first, or ReadInput would count the previous frame's sample.
        kit.PumpMessages();
        ReadInput(*g);
    }
    InputState& in() { return g->input; }

    RecordingKit kit;
    ScriptedInput script;
    std::unique_ptr<Game> g;
};

// A count is 1 on the first frame a key is down and grows by one a frame. It doubles as the menu's
// repeat timer: a step on frame 1, a pause through 16, then a step on every frame from 17 to the
// end of this hold.
TEST_F(InputFrames, BoundKeyCountsAndMenuRepeat) {
    script.HoldKey(0, 20, kA);
    std::vector<int> steps;
    for (int f = 0; f < 20; ++f) {
        Frame();
        EXPECT_EQ(PadSlotHold(*g, kSlotLeft), f + 1);
        EXPECT_EQ(in().keyHold[kA], f + 1);
        if (IsMenuStep(PadSlotHold(*g, kSlotLeft))) steps.push_back(f + 1);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 17, 18, 19, 20}));
    Frame();
    EXPECT_EQ(PadSlotHold(*g, kSlotLeft), 0);
}

// Two keys on one direction give the larger count, not the sum. On frame 9 the arrow is at 10 and
// A at 5, so the slot reads 10; on frame 10 the arrow is up and the slot falls to A's own 6. It
// does not restart at 1, which would read as a new press.
TEST_F(InputFrames, ArrowAndBoundKeyTogether) {
    script.HoldKey(0, 10, kKeyArrowLeft).HoldKey(5, 15, kA);
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 6, 7, 8, 9, 10, 0};
    for (int e : expected) {
        Frame();
        EXPECT_EQ(PadSlotHold(*g, kSlotLeft), e);
    }
}

TEST_F(InputFrames, EachDirectionFoldsItsKeys) {
    struct Case {
        int key, slot;
    } cases[] = {
        {kA, kSlotLeft}, {kD, kSlotRight}, {kW, kSlotUp}, {31, kSlotDown},
        {kKeyArrowLeft, kSlotLeft}, {kKeyArrowRight, kSlotRight},
        {kKeyArrowUp, kSlotUp}, {kKeyArrowDown, kSlotDown},
    };
    int f = 0;
    for (const Case& c : cases) {
        // Each key is down for one frame, so the zeros in the other slots also show that the key
        // before it was let go.
        script.TapKey(f, c.key);
        Frame();
        ++f;
        for (int slot = 0; slot < 16; ++slot)
            EXPECT_EQ(in().padHold[slot], slot == c.slot ? 1 : 0) << "key " << c.key << " slot " << slot;
    }
}

TEST_F(InputFrames, MouseButtonsAreShotAndWeaponChange) {
    // Slots other than the defaults show that the buttons go through padBinding. Button bit 1
    // feeds the shot, bit 2 the weapon change.
    g->settings.padBinding[kPadShot] = 6;
    g->settings.padBinding[kPadWeaponChange] = 9;
    script.HoldMouse(0, 3, 1).HoldMouse(2, 3, 2).HoldMouse(3, 4, 4);
    Frame();
    EXPECT_EQ(in().keyHold[kMouseLeftSlot], 1);
    EXPECT_EQ(PadSlotHold(*g, 6), 1);
    EXPECT_EQ(PadSlotHold(*g, 9), 0);
    Frame();
    Frame();
    EXPECT_EQ(PadSlotHold(*g, 6), 3);
    EXPECT_EQ(PadSlotHold(*g, 9), 1);
    Frame();  // the middle button feeds nothing
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(in().padHold[slot], 0);
}

TEST_F(InputFrames, ZAndXNeverRegister) {
    script.HoldKey(0, 3, kZ).HoldKey(0, 3, kX);
    for (int f = 0; f < 3; ++f) {
        Frame();
        EXPECT_EQ(in().keyHold[kZ], 0);
        EXPECT_EQ(in().keyHold[kX], 0);
        for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(in().padHold[slot], 0);
    }
    // Both keys are still down in the kit's last sample, so 0 means they are refused for binding
    // as well.
    EXPECT_EQ(GetBindableKey(*g), 0);
}

TEST_F(InputFrames, PadBitsCountPerSlot) {
    script.HoldPad(0, 2, 1u << 0 | 1u << 4 | 1u << 15);
    Frame();
    Frame();
    EXPECT_EQ(PadSlotHold(*g, 0), 2);
    EXPECT_EQ(PadSlotHold(*g, 4), 2);
    EXPECT_EQ(PadSlotHold(*g, 15), 2);
    EXPECT_EQ(PadSlotHold(*g, 5), 0);
    // -1 marks a slot outside 0..15 and keeps it apart from 0, a valid slot that is not held.
    EXPECT_EQ(PadSlotHold(*g, 16), -1);
    EXPECT_EQ(PadSlotHold(*g, -1), -1);
}

TEST_F(InputFrames, ScreenShotKeyFeedsItsPadSlot) {
    script.HoldKey(0, 1, 25);  // P
    Frame();
    EXPECT_EQ(PadSlotHold(*g, g->settings.padBinding[kPadScreenShot]), 1);
}

// Filling the arrays by hand puts A one frame short of the cap without running that many frames.
// 256 + 30 = 286 has the low byte 30, so LEFT still follows A. The second call must leave the
// count at the cap.
TEST(HoldCounts, CapAndLowByteOfKeyBindings) {
    InputState in;
    Settings s;
    s.keyBinding[kKeyLeft] = 256 + kA;  // only the low byte indexes the key table
    s.padBinding[kPadShot] = 99;        // outside the pad table: never written
    uint8_t keys[256] = {};
    keys[kA] = 1;
    in.keyHold[kA] = kMaxHold - 1;
    UpdateHoldCounts(in, s, keys, 1, 0);
    EXPECT_EQ(in.keyHold[kA], kMaxHold);
    UpdateHoldCounts(in, s, keys, 1, 0);
    EXPECT_EQ(in.keyHold[kA], kMaxHold);
    EXPECT_EQ(in.padHold[kSlotLeft], kMaxHold);
    EXPECT_EQ(in.keyHold[kMouseLeftSlot], 2);
}

TEST_F(InputFrames, BindableKeyOrder) {
    script.HoldKey(0, 1, kA).HoldKey(0, 1, kKeyReturn)       // Return comes first
        .HoldKey(1, 2, kKeyArrowUp).HoldKey(1, 2, kKeyEscape).HoldKey(1, 2, 59)  // none bindable
        .HoldKey(2, 3, kA).HoldKey(2, 3, 56);                 // left Alt is not bindable
    // ReadInput is not needed here: GetBindableKey looks at the keys down in the current sample,
    // and 0 means none can be bound.
    kit.PumpMessages();
    EXPECT_EQ(GetBindableKey(*g), kKeyReturn);
    kit.PumpMessages();
    EXPECT_EQ(GetBindableKey(*g), 0);
    kit.PumpMessages();
    EXPECT_EQ(GetBindableKey(*g), kA);
}

TEST(KeyBinding, TakingAHeldKeySwapsRows) {
    Settings s;  // LEFT A, RIGHT D, UP W, DOWN S, ...
    // W belongs to UP, so UP gets LEFT's old A in exchange and neither action loses its key.
    SetKeyBinding(s, kKeyLeft, kW);
    EXPECT_EQ(s.keyBinding[kKeyLeft], kW);
    EXPECT_EQ(s.keyBinding[kKeyUp], kA);
    // Taking the key a row already has changes nothing.
    SetKeyBinding(s, kKeyLeft, kW);
    EXPECT_EQ(s.keyBinding[kKeyLeft], kW);
    EXPECT_EQ(s.keyBinding[kKeyUp], kA);
    // A fresh key just replaces.
    SetKeyBinding(s, kKeyPause, kKeyReturn);
    EXPECT_EQ(s.keyBinding[kKeyPause], kKeyReturn);
    const int rest[] = {kW, kD, kA, 31, 25, 19};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.keyBinding[i], rest[i]) << i;
    RestoreDefaultKeys(s);
    const int defaults[] = {30, 32, 17, 31, 25, 19, 16};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.keyBinding[i], defaults[i]) << i;
}

TEST(KeyBinding, PadRowsSwapToo) {
    Settings s;  // 4, 5, 10, 11, 8
    SetPadBinding(s, kPadScreenShot, 4);
    EXPECT_EQ(s.padBinding[kPadScreenShot], 4);
    EXPECT_EQ(s.padBinding[kPadShot], 8);
    SetPadBinding(s, kPadTurnLeft, 7);
    EXPECT_EQ(s.padBinding[kPadTurnLeft], 7);
    s.mouseSensitivity = 9;
    RestoreDefaultPads(s);
    RestoreDefaultMouse(s);
    const int defaults[] = {4, 5, 10, 11, 8};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.padBinding[i], defaults[i]) << i;
    EXPECT_EQ(s.mouseSensitivity, 5);
}

TEST_F(InputFrames, HeldPadButtonIsTheLowestBindable) {
    // Button 1 is down too, but it is passed over as not bindable, which leaves 7 as the lowest.
    // In the second sample 3 is passed over in the same way, so nothing remains.
    script.HoldPad(0, 1, 1u << 12 | 1u << 9 | 1u << 7 | 1u << 1)
        .HoldPad(1, 2, 1u << 12 | 1u << 15 | 1u << 3);
    kit.PumpMessages();
    EXPECT_EQ(HeldPadButton(*g), 7);
    kit.PumpMessages();
    EXPECT_EQ(HeldPadButton(*g), -1);  // 12..15 cannot be bound
}

// The pointer moves by motion * sensitivity / 5, so 5 is one to one: 3 * 10 / 5 = 6 gives 326, and
// 4 * 3 / 5 = 2.4 gives 322.
TEST_F(InputFrames, MenuPointerScalesBySensitivity) {
    struct Case {
        int sensitivity, dx, dy, x, y;
    } cases[] = {
        {5, 3, -2, 323, 238},
        {10, 3, 3, 326, 246},
        {3, 4, -4, 322, 238},   // 2.4 and -2.4 truncate toward zero
        {1, 4, 4, 320, 240},    // under a whole pixel: no move
        {10, 400, 400, 640, 480},  // clamped to the picture
    };
    for (const Case& c : cases) {
        g->settings.mouseSensitivity = c.sensitivity;
        g->input.pointerX = 320;
        g->input.pointerY = 240;
        kit.SetMousePosition(320, 240);
        ScriptedInput move;
        move.MoveMouse(0, c.dx, c.dy);
        kit.SetInputSource(&move);
        kit.PumpMessages();
        MenuPointerUpdate(*g);
        EXPECT_EQ(in().pointerX, c.x) << c.sensitivity << " " << c.dx;
        EXPECT_EQ(in().pointerY, c.y) << c.sensitivity << " " << c.dy;
        int sx, sy;
        kit.GetMousePosition(&sx, &sy);
        EXPECT_EQ(sx, c.x);  // the system pointer is warped to the scaled position
        EXPECT_EQ(sy, c.y);
    }
}

// MenuPointerUpdate runs before ReadInput and so sees the hold counts of the frame before. The key
// tapped on frame 1 turns the pointer off on frame 2, when the key is already up again.
TEST_F(InputFrames, MouseMoveActivatesThePointerAndDirectionsDeactivateIt) {
    script.MoveMouse(0, 5, 0).TapKey(1, kKeyArrowDown).MoveMouse(3, 0, 1);
    // The title's order: the pointer first, then the hold counts of this frame.
    const bool active[] = {true, true, false, true};
    for (int f = 0; f < 4; ++f) {
        kit.PumpMessages();
        MenuPointerUpdate(*g);
        ReadInput(*g);
        EXPECT_EQ(bool(in().pointerActive), active[f]) << f;
    }
}

// The system pointer is put back to the centre before each pump, so its distance from 240, 240 is
// that frame's motion alone. Sensitivity 10 doubles it: 240 + 20 and 240 - 6.
TEST_F(InputFrames, AimPointer) {
    g->settings.mouseSensitivity = 10;
    // Mouse moved 10 right, 3 up from the centre.
    kit.SetMousePosition(240, 240);
    script.MoveMouse(0, 10, -3)
        .HoldStick(2, 3, 1000, -1000)
        .HoldStick(3, 4, 63, -31);
    kit.PumpMessages();
    AimPointerUpdate(*g);
    EXPECT_EQ(in().pointerX, 260);
    EXPECT_EQ(in().pointerY, 234);
    EXPECT_TRUE(in().pointerActive);

    // Mouse still, stick centred, pointer active: the pointer stays.
    kit.SetMousePosition(240, 240);
    kit.PumpMessages();
    AimPointerUpdate(*g);
    EXPECT_EQ(in().pointerX, 260);
    EXPECT_EQ(in().pointerY, 234);

    // The stick offsets the pointer by at most 31 pixels.
    kit.SetMousePosition(240, 240);
    kit.PumpMessages();
    AimPointerUpdate(*g);
    // 1000 / 32 is 31 in whole numbers, added to the centre and not to the 260, 234 the mouse left
    // behind.
    EXPECT_EQ(in().pointerX, 271);
    EXPECT_EQ(in().pointerY, 209);
    EXPECT_FALSE(in().pointerActive);

    kit.SetMousePosition(240, 240);
    kit.PumpMessages();
    AimPointerUpdate(*g);
    EXPECT_EQ(in().pointerX, 241);
    EXPECT_EQ(in().pointerY, 240);  // -31 / 32 truncates to 0

    // Stick centred and the pointer not active: back to the centre.
    kit.SetMousePosition(240, 240);
    kit.PumpMessages();
    AimPointerUpdate(*g);
    EXPECT_EQ(in().pointerX, 240);
    EXPECT_EQ(in().pointerY, 240);
}

TEST(KeyNames, TableAndDrawing) {
    EXPECT_STREQ(KeyName(28), "RETURN");
    EXPECT_STREQ(KeyName(1), "ESCAPE");
    EXPECT_STREQ(KeyName(156), "NUMPADENTER");
    EXPECT_STREQ(KeyName(211), "DELETE");
    EXPECT_STREQ(KeyName(44), "Z");
    EXPECT_EQ(KeyName(13), nullptr);
    EXPECT_EQ(KeyName(0), nullptr);
    EXPECT_EQ(KeyName(999), nullptr);

    RecordingKit kit;
    auto g = std::make_unique<Game>(kit);
    LoadGlyphSheets(*g);
    DrawKeyName(*g, 57, 120, true);
    // One draw for each of five letters. The name starts at 267, so a 16 pixel letter has its
    // centre at 275; cell 83 is the character code of S.
    ASSERT_EQ(kit.draws.size(), 5u);
    EXPECT_EQ(kit.draws[0].x, 275);
    EXPECT_EQ(kit.draws[0].y, 130);
    EXPECT_EQ(kit.What(kit.draws[0].handle), "data/font.png#83");  // S
    kit.draws.clear();
    DrawKeyName(*g, 13, 120, false);
    DrawKeyName(*g, 999, 120, false);
    EXPECT_TRUE(kit.draws.empty());
}

TEST(KeyNames, EveryShownNameEndsBeforeTheArrowKeyNote) {
    // The name starts at x = 267, the "AND LEFT" note's first letter at 235 + 11 * 16: at
    // most eight letters of 16 pixels leave a gap.
    for (int code = 0; code < 256; ++code) {
        if (!KeyName(code)) continue;
        ASSERT_NE(ShortKeyName(code), nullptr) << code;
        // Eight letters end at 267 + 128 = 395, before the note at 411; a ninth would run right up
        // to it.
        EXPECT_LE(std::strlen(ShortKeyName(code)), 8u) << KeyName(code);
    }
    EXPECT_STREQ(ShortKeyName(156), "NUMENTER");
    EXPECT_STREQ(ShortKeyName(28), "RETURN");
}

}  // namespace
