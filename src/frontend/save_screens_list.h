#pragma once
// The slot list that the load screen and the save prompt share: eight of the 60 slots at
// a time with date, difficulty and stage, money and score; arrows that scroll it, a
// cancel button, and the pointer or the direction buttons to choose a slot.
#include <cstdint>

#include "persist/save_slots.h"

struct Game;

struct SaveScreenImages {
    int background = -1;          // "data/save_load_bg.bmp"
    int up[2] = {-1, -1};         // "data/selectU.bmp": normal, hovered
    int down[2] = {-1, -1};       // "data/selectD.bmp"
    int cancel = -1;              // "data/customize/cus_select.png": cancel highlight
    int dialog = -1;              // "data/dialog_sav.png": the save prompt's question box
    int rowFrame = -1;            // "data/save_select.png"
    int pointer[4] = {-1, -1, -1, -1};  // "data/cursor.png"
};
void LoadSaveScreenImages(Game& g, SaveScreenImages& im, bool withDialog);
void FreeSaveScreenImages(Game& g, SaveScreenImages& im);

constexpr int kSlotRows = 8;
constexpr int kLastListTop = kSaveSlotCount - kSlotRows;  // 52

struct SlotList {
    const char* title = "";  // what the screen does, in the title band
    SlotSummaries slots;
    int16_t selected = 0;  // slot 0..59, -1 none
    int listTop = 0;       // first slot shown, 0..52
    int pageFrames = 0;    // frames since the scene or its phase began, up to 8
    int frameCounter = 0;
    bool upHover = false, downHover = false, cancelHover = false;
};

// Entering a list: the pointer to the centre, the first page, the summaries read afresh.
void StartSlotList(Game& g, SlotList& list);
bool SlotListTakesInput(const SlotList& list);  // from the list's third frame on

// One frame of the list: pointer and input, choosing a row, drawing, scrolling with the
// arrows. Leaves `selected` at the chosen slot or -1.
void UpdateSlotList(Game& g, SlotList& list, const SaveScreenImages& im);

// Background, rows top..top + 7 with the frame on `selected`, arrows and the cancel
// highlight as hovered; no pointer.
void DrawSlotScreen(Game& g, const SlotList& list, const SaveScreenImages& im, int selected,
                    bool hovers);
void DrawSlotList(Game& g, const SlotList& list, const SaveScreenImages& im, int top, int selected);
// The menu pointer, animated, centred on the pointer position.
void DrawMenuPointer(Game& g, const SaveScreenImages& im, int frameCounter);

// The first slot to show so that `slot`'s row stays clear of the question box in the
// middle of the list (rows 2 to 5 lie under it); `top` when it already is.
int ListTopClearOfQuestion(int slot, int top);

// Counts a frame of the list.
void EndSlotListFrame(SlotList& list);
