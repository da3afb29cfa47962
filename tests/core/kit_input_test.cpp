// Input, pointer, clock and key codes of the SDL kit, fed by a script.
#include <SDL.h>

#include <memory>
#include <set>

#include "core/input.h"
#include "game/game.h"
#include "kit_fixture.h"
#include "player/tank.h"

namespace {

// Hands the kit one prepared sample per pump. Past the end it gives empty samples, so a test may
// pump on with nothing held and no motion. The kit gets only its address, so it must live as long
// as the kit is pumped.
class Script : public InputSource {
public:
    std::vector<RawInput> frames;
    size_t next = 0;
    RawInput Next() override { return next < frames.size() ? frames[next++] : RawInput{}; }
};

RawInput Moved(int dx, int dy) {
    RawInput r;
    r.mouseDx = dx;
    r.mouseDy = dy;
    return r;
}

}  // namespace

class KitInput : public SdlKitTest {};

TEST_F(KitInput, ScriptedFramesReachKeysPadAndPointer) {
    Script s;
    RawInput a;
    a.keys[28] = 1;
    a.mouseButtons = 1;
    a.padBits = 0x11;
    a.stickX = -1000;
    // Each sample is the complete state of one frame, not a list of changes. Key 28 counts as
    // released from the second pump on because that sample does not name it.
    s.frames = {a, Moved(500, 0), Moved(-30, -400), Moved(5, 5)};
    kit.SetInputSource(&s);

    EXPECT_EQ(kit.PumpMessages(), 0);
    EXPECT_TRUE(kit.IsKeyDown(28));
    EXPECT_FALSE(kit.IsKeyDown(1));
    // Codes outside 0..255 read as not down, so a caller need not check the range.
    EXPECT_FALSE(kit.IsKeyDown(-1));
    EXPECT_FALSE(kit.IsKeyDown(256));
    uint8_t keys[256];
    kit.GetKeyboardState(keys);
    EXPECT_EQ(keys[28], 1);
    EXPECT_EQ(kit.GetMouseButtons(), 1);
    EXPECT_EQ(kit.GetPadState(1), 0x11);
    int x = 0, y = 0;
    kit.GetPadAnalog(&x, &y, 1);
    EXPECT_EQ(x, -1000);
    EXPECT_EQ(kit.LastRawInput().padBits, 0x11u);

    // The pointer starts at the centre and stays inside the picture.
    kit.GetMousePosition(&x, &y);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
    kit.PumpMessages();
    kit.GetMousePosition(&x, &y);
    // 320 + 500 would be 820, so the pointer stops at the edge. The overshoot is dropped, and the
    // next 30 to the left give 610 at once.
    EXPECT_EQ(x, 640);
    kit.PumpMessages();
    kit.GetMousePosition(&x, &y);
    EXPECT_EQ(x, 610);
    EXPECT_EQ(y, 0);
    // The stage re-centres it every frame; motion then counts from there.
    kit.SetMousePosition(240, 240);
    kit.PumpMessages();
    kit.GetMousePosition(&x, &y);
    EXPECT_EQ(x, 245);
    EXPECT_EQ(y, 245);
    EXPECT_FALSE(kit.IsKeyDown(28));
}

TEST_F(KitInput, ClosingTheWindowStaysClosed) {
    Script s;
    RawInput closing;
    closing.closeRequested = true;
    s.frames = {RawInput{}, closing, RawInput{}};
    kit.SetInputSource(&s);
    EXPECT_EQ(kit.PumpMessages(), 0);
    EXPECT_EQ(kit.PumpMessages(), -1);
    EXPECT_EQ(kit.PumpMessages(), -1);
    // The third sample does not ask to close, yet the flag is still set: once raised, the request
    // stays in the reported input as well as in the return value.
    EXPECT_TRUE(kit.LastRawInput().closeRequested);
}

TEST_F(KitInput, APlatformCloseCountsUnderAScriptToo) {
    Script s;
    kit.SetInputSource(&s);
    EXPECT_EQ(kit.PumpMessages(), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Goes through SDL's own event queue, which the pump must keep reading although keys and mouse
    // come from the script.
    SDL_PushEvent(&quit);
    EXPECT_EQ(kit.PumpMessages(), -1);
    EXPECT_TRUE(kit.LastRawInput().closeRequested);
}

TEST_F(KitInput, ClockComesFromTheClockGiven) {
    VirtualClock clock;
    clock.now = 1000;
    kit.SetClock(&clock);
    EXPECT_EQ(kit.GetTickMs(), 1000u);
    // With a virtual clock, sleeping only moves its time forward: 1000 + 17 = 1017.
    kit.SleepMs(17);
    EXPECT_EQ(kit.GetTickMs(), 1017u);
    // Null brings the real clock back and leaves the kit without a pointer to the local one.
    // Below, only a lower limit holds, since a real sleep may last longer than asked.
    kit.SetClock(nullptr);
    const uint32_t before = kit.GetTickMs();
    kit.SleepMs(2);
    EXPECT_GE(kit.GetTickMs(), before + 2);
}

TEST(KeyCodes, EveryNamedKeyComesFromAScancode) {
    const int named[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  14,  15,  16,
                         17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,
                         32,  33,  34,  35,  36,  37,  38,  39,  42,  43,  44,  45,  46,  47,  48,
                         49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  62,  63,
                         64,  65,  66,  67,  68,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,
                         80,  81,  82,  83,  87,  88,  125, 144, 145, 146, 156, 157, 181, 183, 184,
                         197, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211};
    // Guards the list itself, so that an entry lost in editing does not quietly shrink the check.
    ASSERT_EQ(std::size(named), 101u);
    std::set<int> mapped;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        int code = KeyCodeFromScancode(SDL_Scancode(sc));
        // 0 means the scancode has no code. Any other code may come from one scancode only, or two
        // physical keys would share a hold count.
        if (code) {
            EXPECT_TRUE(mapped.insert(code).second) << "code " << code << " twice";
        }
    }
    for (int code : named) EXPECT_TRUE(mapped.count(code)) << "no key gives " << code;
    EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_Z), 44);
    EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_UP), 200);
    EXPECT_EQ(KeyCodeFromScancode(SDL_SCANCODE_KP_ENTER), 156);
    EXPECT_EQ(KeyCodeFromScancode(SDL_Scancode(-1)), 0);
}

// The turret turns by the mouse's own motion: 40 mouse pixels turn it 10 units in a
// 640 x 480 window and in a 1024 x 768 one alike, while a menu pointer moves by the motion
// scaled to the shown picture and so stays under the hand.
TEST_F(KitInput, MouseAimDoesNotDependOnTheWindowSize) {
    struct Case {
        int w, h;
        int menuMotion;  // picture pixels the menu pointer moves for 40 mouse pixels
    } cases[] = {{640, 480, 40}, {1024, 768, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        kit.SetScreenMode(c.w, c.h, 32, 60);
        // A new game for each size, so no angle or pointer is carried over from the case before.
        auto g = std::make_unique<Game>(kit);
        g->map.width = g->map.height = 30;
        g->camera.mode = -2;
        g->camera.fixedViewX = g->camera.fixedViewY = -1;
        g->stage.frameCounter = 100;
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, 480, 480, 768);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.xrel = 40;

        kit.SetMousePosition(240, 240);
        UpdateTank(*g);  // aiming from now on
        ASSERT_EQ(g->player.tank.viewAngle, 768);
        // No script is set here: the motion goes in as an SDL event, so it takes the path on which
        // window scaling could apply.
        SDL_PushEvent(&motion);
        kit.PumpMessages();
        UpdateTank(*g);
        EXPECT_EQ(g->player.tank.viewAngle, 768 + 40 / 4);

        kit.SetMousePosition(320, 240);
        // Matches the system pointer set above, so the update sees no sideways motion of its own.
        // It has to run before the next pump, which then scales the motion for a menu.
        g->input.pointerX = 320;
        MenuPointerUpdate(*g);  // a menu from here on
        SDL_PushEvent(&motion);
        kit.PumpMessages();
        int x = 0, y = 0;
        kit.GetMousePosition(&x, &y);
        // The picture stays 640 wide, so in the 1024 window 40 mouse pixels become 40 * 640 / 1024
        // = 25.
        EXPECT_EQ(x, 320 + c.menuMotion);
    }
}
