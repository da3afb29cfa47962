#pragma once
// Hold counts of every key and pad slot, and the pointer. A count is 0 while up, 1 in
// the first frame down, then 2, 3, ... up to kMaxHold.
#include <cstdint>

constexpr int kMaxHold = 9999;

// Fixed pad slots of the four directions.
constexpr int kSlotDown = 0;
constexpr int kSlotLeft = 1;
constexpr int kSlotRight = 2;
constexpr int kSlotUp = 3;

// Pad slots that cannot be bound: a pad's START pauses the stage and its BACK leaves a
// paused stage, as the Pause and Reset keys do.
constexpr int kSlotBack = 12;
constexpr int kSlotStart = 13;

// Keys with a fixed meaning.
constexpr int kKeyEscape = 1;
constexpr int kKeyReturn = 28;
constexpr int kKeySpace = 57;
constexpr int kKeyArrowUp = 200;
constexpr int kKeyArrowLeft = 203;
constexpr int kKeyArrowRight = 205;
constexpr int kKeyArrowDown = 208;
// The key slots of Z and X count the mouse buttons instead of those keys.
constexpr int kMouseLeftSlot = 44;
constexpr int kMouseRightSlot = 45;

struct InputState {
    int32_t keyHold[256] = {};
    int32_t padHold[16] = {};
    int32_t pointerX = 0;      // picture coordinates 0..640, 0..480
    int32_t pointerY = 0;
    uint8_t pointerActive = 0;  // the mouse is the active way of pointing
};
