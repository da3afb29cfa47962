// A game controller plugged in while the game runs: SDL's virtual joystick stands in for
// the device. Its d-pad, stick, buttons and triggers must reach the pad bits, the analog
// stick and the game's pad slots as the README's controls table says, and unplugging and
// plugging it again must work.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "game/game.h"
#include "core/input.h"
#include "core/sdl_kit.h"
#include "player/status.h"

namespace {

class VirtualPad {
public:
    // With rumble, the pad's motors are a hook that writes down every rumble asked of it.
    // An unknown pad is a plain joystick SDL has no controller mapping for.
    bool Attach(bool withRumble = true, bool unknown = false) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = unknown ? SDL_JOYSTICK_TYPE_UNKNOWN : SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = unknown ? "odd virtual pad" : "virtual pad";
        if (withRumble) {
            desc.userdata = this;
            desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
                static_cast<VirtualPad*>(self)->rumbles.push_back({low, high});
                return 0;
            };
        }
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return false;
        joystick_ = SDL_JoystickOpen(index);
        index_ = index;
        return joystick_ != nullptr;
    }
    SDL_JoystickGUID Guid() const { return SDL_JoystickGetDeviceGUID(index_); }
    void RawButton(int b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void Detach() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    ~VirtualPad() { Detach(); }

    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    // v as the controller reports it: -32768..32767 for the sticks, 0..32767 for the
    // triggers, whose raw axis runs over the whole range from released to pressed.
    void Axis(SDL_GameControllerAxis a, int v) {
        const bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(trigger ? v * 2 - 32767 : v));
    }
    void Release() {
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) Button(SDL_GameControllerButton(b), false);
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) Axis(SDL_GameControllerAxis(a), 0);
    }

    struct Rumble {
        Uint16 low, high;
    };
    std::vector<Rumble> rumbles;

private:
    SDL_Joystick* joystick_ = nullptr;
    int index_ = -1;
};

class Gamepad : public testing::Test {
protected:
    void SetUp() override {
        // SDL drops pad input while the window lacks focus, and the dummy driver's
        // window never has it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        kit.ChangeWindowMode(true);
        ASSERT_EQ(kit.PlatformInit(), 0);
        g = std::make_unique<Game>(kit);
    }
    void TearDown() override {
        pad.Detach();
        g.reset();
        kit.PlatformEnd();
    }
    // One frame as the game sees it: pump, then fold into the hold counts.
    void Frame() {
        kit.PumpMessages();
        ReadInput(*g);
    }
    int Slot(int slot) { return PadSlotHold(*g, slot); }

    SdlKit kit;
    std::unique_ptr<Game> g;
    VirtualPad pad;
};

TEST_F(Gamepad, EveryControlReachesItsBitAndSlot) {
    Frame();
    EXPECT_EQ(kit.GetPadState(1), 0);
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();  // plugged in while running

    struct Case {
        const char* what;
        int button;  // an SDL button, or -1
        int axis;    // an SDL axis, or -1
        int value;
        uint32_t bits;
    };
    const Case cases[] = {
        {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1, 0, 1u << 0},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, 1u << 1},
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, -1, 0, 1u << 2},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, -1, 0, 1u << 3},
        {"A, button 1", SDL_CONTROLLER_BUTTON_A, -1, 0, 1u << 4},
        {"B, button 2", SDL_CONTROLLER_BUTTON_B, -1, 0, 1u << 5},
        {"X, button 3", SDL_CONTROLLER_BUTTON_X, -1, 0, 1u << 6},
        {"Y, button 4", SDL_CONTROLLER_BUTTON_Y, -1, 0, 1u << 7},
        {"left shoulder, button 5", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, -1, 0, 1u << 8},
        {"right shoulder, button 6", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, -1, 0, 1u << 9},
        {"left trigger, button 7", -1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 1u << 10},
        {"right trigger, button 8", -1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, 1u << 11},
        {"back, button 9", SDL_CONTROLLER_BUTTON_BACK, -1, 0, 1u << 12},
        {"start, button 10", SDL_CONTROLLER_BUTTON_START, -1, 0, 1u << 13},
        {"left stick press, button 11", SDL_CONTROLLER_BUTTON_LEFTSTICK, -1, 0, 1u << 14},
        {"right stick press, button 12", SDL_CONTROLLER_BUTTON_RIGHTSTICK, -1, 0, 1u << 15},
        {"trigger pressed lightly", -1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 8000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pad.Release();
        Frame();
        if (c.button >= 0) pad.Button(SDL_GameControllerButton(c.button), true);
        if (c.axis >= 0) pad.Axis(SDL_GameControllerAxis(c.axis), c.value);
        Frame();
        EXPECT_EQ(uint32_t(kit.GetPadState(1)), c.bits);
        for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(Slot(slot), (c.bits >> slot) & 1 ? 1 : 0) << slot;
    }

    // The README's table, by the default bindings.
    const Settings& s = g->settings;
    const struct {
        SDL_GameControllerButton button;
        int row;
    } actions[] = {{SDL_CONTROLLER_BUTTON_A, kPadShot},
                   {SDL_CONTROLLER_BUTTON_B, kPadWeaponChange},
                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kPadScreenShot}};
    for (const auto& a : actions) {
        pad.Release();
        Frame();
        pad.Button(a.button, true);
        Frame();
        EXPECT_EQ(Slot(s.padBinding[a.row]), 1) << a.row;
    }
    pad.Release();
    Frame();
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    Frame();
    EXPECT_EQ(Slot(s.padBinding[kPadTurnLeft]), 1);
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Frame();
    EXPECT_EQ(Slot(s.padBinding[kPadTurnLeft]), 2);  // still held
    EXPECT_EQ(Slot(s.padBinding[kPadTurnRight]), 1);
}

TEST_F(Gamepad, StickDrivesAndAims) {
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();
    struct Case {
        int x, y;
        uint32_t bits;
        int stickX, stickY;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {4000, -4000, 0, 0, 0},                // resting in the dead zone
        {12000, 0, 0, 366, 0},                 // aims, but not yet a direction
        {32767, 0, 1u << 2, 1000, 0},          // right
        {-32768, 0, 1u << 1, -1000, 0},        // left (held to -1000)
        {0, 32767, 1u << 0, 0, 1000},          // down
        {0, -24000, 1u << 3, 0, -732},         // up
        {-20000, 20000, (1u << 1) | (1u << 0), -610, 610},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
        Frame();
        EXPECT_EQ(uint32_t(kit.GetPadState(1)), c.bits);
        int x = 0, y = 0;
        kit.GetPadAnalog(&x, &y, 1);
        EXPECT_EQ(x, c.stickX);
        EXPECT_EQ(y, c.stickY);
    }
}

TEST_F(Gamepad, RightStickTurnsFromOutsideItsDeadZone) {
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();
    struct Case {
        int x, y;
        int stickX, stickY;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {7000, -7000, 0, 0},      // resting in the dead zone
        {9000, 0, 40, 0},         // just out of it: a slow turn
        {20384, 0, 500, 0},       // half its travel past the dead zone
        {32767, 0, 1000, 0},
        {-32768, 0, -1000, 0},    // held to -1000
        {0, -32767, 0, -1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, c.x);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, c.y);
        Frame();
        int x = 0, y = 0;
        kit.GetPadRightAnalog(&x, &y, 1);
        EXPECT_EQ(x, c.stickX);
        EXPECT_EQ(y, c.stickY);
        EXPECT_EQ(kit.LastRawInput().rightStickX, c.stickX);  // what a replay records
        // The right stick neither drives nor moves the left stick's aim.
        EXPECT_EQ(kit.GetPadState(1), 0);
        kit.GetPadAnalog(&x, &y, 1);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
}

TEST_F(Gamepad, AHitRumblesThePadAndAPadWithoutRumbleIsFine) {
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();
    Frame();
    kit.RumblePad(500, 100);
    ASSERT_EQ(pad.rumbles.size(), 1u);
    EXPECT_EQ(pad.rumbles[0].low, 32767);
    EXPECT_EQ(pad.rumbles[0].high, 16383);

    // The game's hits reach the motors, harder for a harder hit; none with rumble off.
    g->camera.mode = -2;
    auto hit = [&](int damage) {
        pad.rumbles.clear();
        g->player.status.invulnerability = 0;
        g->progress.crewHitPoints[0] = 10000;
        DamagePlayer(*g, damage);
        return pad.rumbles.empty() ? 0 : int(pad.rumbles[0].low);
    };
    const int light = hit(20);
    const int heavy = hit(60);
    EXPECT_GT(light, 0);
    EXPECT_GT(heavy, light);
    g->settings.rumble = 0;
    EXPECT_EQ(hit(60), 0);

    // A pad without motors: asking does nothing, and play goes on.
    pad.Detach();
    ASSERT_TRUE(pad.Attach(false)) << SDL_GetError();
    Frame();
    g->settings.rumble = 1;
    hit(60);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_EQ(Slot(4), 1);
}

TEST_F(Gamepad, AMappingsFileMakesAnUnknownPadPlay) {
    ASSERT_TRUE(pad.Attach(false, true)) << SDL_GetError();
    pad.RawButton(3, true);
    Frame();
    EXPECT_EQ(kit.GetPadState(1), 0);  // not a game controller yet

    const std::string folder = testing::TempDir();
    EXPECT_EQ(kit.AddPadMappings(folder + "/no-such-mappings.txt"), -1);

    // Its fourth button is the A button, its first the B button.
    char guid[33];
    SDL_JoystickGetGUIDString(pad.Guid(), guid, sizeof guid);
    for (int i = 4; i < 8; ++i) guid[i] = '0';  // written without the name's check sum, as databases do
    const std::string file = folder + "/gamecontrollerdb_" + std::to_string(getpid()) + ".txt";
    std::ofstream(file) << "# a pad of the player's own\n"
                        << guid << ",odd virtual pad,a:b3,b:b0,platform:Linux,\n";
    EXPECT_EQ(kit.AddPadMappings(file), 1);
    std::remove(file.c_str());
    Frame();
    EXPECT_EQ(kit.GetPadState(1), 1 << 4);
    pad.RawButton(3, false);
    pad.RawButton(0, true);
    Frame();
    EXPECT_EQ(kit.GetPadState(1), 1 << 5);
}

TEST_F(Gamepad, UnpluggingAndPluggingAgainWhileHeld) {
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    Frame();
    EXPECT_EQ(kit.GetPadState(1), 1 << 4);
    pad.Detach();  // pulled out with A held: the button lets go
    Frame();
    EXPECT_EQ(kit.GetPadState(1), 0);
    EXPECT_EQ(Slot(4), 0);
    ASSERT_TRUE(pad.Attach()) << SDL_GetError();
    pad.Button(SDL_CONTROLLER_BUTTON_B, true);
    Frame();
    EXPECT_EQ(kit.GetPadState(1), 1 << 5);
    EXPECT_EQ(Slot(5), 1);
}

}  // namespace
