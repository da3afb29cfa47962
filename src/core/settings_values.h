#pragma once
// The player's settings as the program runs with them: volumes, display mode, mouse
// sensitivity, the key and pad bindings and the pad's rumble. The input, the frame end and the replays
// read them; persist keeps them in their files.
#include <cstdint>

// The values the DEFAULT entries of the option pages restore; also what a first start
// without settings files plays with.
constexpr int kDefaultKeyBinding[7] = {30, 32, 17, 31, 25, 19, 16};  // A D W S P R Q
constexpr int kDefaultPadBinding[5] = {4, 5, 10, 11, 8};
constexpr int kDefaultMouseSensitivity = 5;
constexpr int kMinMouseSensitivity = 1;
constexpr int kMaxMouseSensitivity = 10;
constexpr int kDefaultVolume = 80;
constexpr int16_t kDefaultDisplayCode = 1;  // 4:3, 640 x 480, in a window
constexpr uint8_t kDefaultRumble = 1;       // the pad rumbles when the tank is hit

// Rows of the key and pad bindings.
enum KeyRow { kKeyLeft, kKeyRight, kKeyUp, kKeyDown, kKeyScreenShot, kKeyReset, kKeyPause };
enum PadRow { kPadShot, kPadWeaponChange, kPadTurnLeft, kPadTurnRight, kPadScreenShot };

struct Settings {
    int16_t seVolume = kDefaultVolume;      // 0..100
    int16_t musicVolume = kDefaultVolume;   // 0..100
    int16_t aspect = 0;                     // 0 4:3, 1 16:10, 2 16:9
    uint8_t highResolution = 0;             // 0 640 x 480, 1 1024 x 768
    uint8_t windowed = 1;                   // 0 full screen, 1 window
    int32_t mouseSensitivity = kDefaultMouseSensitivity;  // 1..10, 5 = one to one
    int32_t padBinding[5] = {4, 5, 10, 11, 8};             // pad slots, see PadRow
    int32_t keyBinding[7] = {30, 32, 17, 31, 25, 19, 16};  // key codes, see KeyRow
    uint8_t rumble = kDefaultRumble;                       // 0 off, 1 on ("rumble.dat")
    uint8_t sharpScaling = 0;  // 0 smooth, 1 sharp: nearest pixels, whole multiples ("scaling.dat")
    uint8_t vsync = 0;         // 1: frames wait for the display ("vsync.dat")
};

// The display code stored in "screen.dat": aspect x 100 + resolution x 10 + windowed.
int EncodeDisplayCode(const Settings& s);
void DecodeDisplayCode(Settings& s, int code);

// The pointer scales its motion by the sensitivity; a value from a file or a replay is
// held to the setting's range so the scaling cannot overflow.
int ClampMouseSensitivity(int32_t v);
