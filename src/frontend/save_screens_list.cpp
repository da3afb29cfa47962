/*
 * Shows the save slots through a page of kSlotRows rows that scrolls over them. Each frame
 * UpdateSlotList reads input, works out the chosen slot, draws, and then lets the arrows move
 * listTop, while EndSlotListFrame closes the frame by advancing the counters. StartSlotList has to
 * come first, since input is ignored until pageFrames has grown. Callers that put a question over
 * the list skip UpdateSlotList and use DrawSlotScreen directly.
 */
#include "frontend/save_screens_list.h"

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/menu_cursor.h"
#include "frontend/scene_helpers.h"

namespace {


constexpr int kFirstRowY = 112;
constexpr int kRowStep = 38;
constexpr int kArrowX = 304, kUpArrowY = 54, kDownArrowY = 407, kArrowSize = 32;

// All four edges count as inside, so a 32-pixel arrow at 304 answers from 304 to 336.
bool Inside(int x, int y, int x1, int x2, int y1, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// A handle of -1 means no image, so a dialog that was not loaded is skipped and freeing twice does
// nothing.
void Free(Game& g, int& h) {
    if (h != -1) g.kit.DeleteHandle(h);
    h = -1;
}

}  // namespace

void LoadSaveScreenImages(Game& g, SaveScreenImages& im, bool withDialog) {
    Kit& kit = g.kit;
    im.background = kit.LoadImage("data/save_load_bg.bmp");
    kit.LoadImageStrip("data/selectU.bmp", 2, 2, 1, 32, 32, im.up);
    kit.LoadImageStrip("data/selectD.bmp", 2, 2, 1, 32, 32, im.down);
    im.cancel = kit.LoadImage("data/customize/cus_select.png");
    if (withDialog) im.dialog = kit.LoadImage("data/dialog_sav.png");
    im.rowFrame = kit.LoadImage("data/save_select.png");
    kit.LoadImageStrip("data/cursor.png", 4, 2, 2, 64, 64, im.pointer);
}

void FreeSaveScreenImages(Game& g, SaveScreenImages& im) {
    Free(g, im.background);
    for (int& h : im.up) Free(g, h);
    for (int& h : im.down) Free(g, h);
    Free(g, im.cancel);
    Free(g, im.dialog);
    Free(g, im.rowFrame);
    for (int& h : im.pointer) Free(g, h);
}

void StartSlotList(Game& g, SlotList& list) {
    g.input.pointerX = 320;
    g.input.pointerY = 240;
    g.kit.SetMousePosition(320, 240);
    list.listTop = 0;
    list.selected = 0;
    list.pageFrames = 0;
    list.upHover = list.downHover = list.cancelHover = false;
    RefreshSlotSummaries(g, list.slots);
}

// The first two frames after StartSlotList (0 and 1) draw without taking input. After a phase
// change it is one frame, because RunSavePrompt clears pageFrames just before EndSlotListFrame
// raises it to 1.
bool SlotListTakesInput(const SlotList& list) { return list.pageFrames > 1; }

void UpdateSlotList(Game& g, SlotList& list, const SaveScreenImages& im) {
    ReadMenuInput(g);
    const int px = g.input.pointerX, py = g.input.pointerY;
    list.cancelHover = Inside(px, py, 530, 620, 412, 459);
    list.upHover = list.downHover = false;

    const int16_t before = list.selected;
    list.selected = MenuCursor(g, kSaveSlotCount, kFirstRowY, kRowStep, list.selected, false, kRowStep);
    if (SlotListTakesInput(list)) {
        // With listTop 10, pointing at row 3 selects slot 13.
        if (g.input.pointerActive) {
            // The pointer names a row of the page, not a slot.
            list.selected = (list.selected >= 0 && list.selected < kSlotRows)
                                ? int16_t(list.selected + list.listTop)
                                : int16_t(-1);
            list.upHover = Inside(px, py, kArrowX, kArrowX + kArrowSize, kUpArrowY, kUpArrowY + kArrowSize);
            list.downHover =
                Inside(px, py, kArrowX, kArrowX + kArrowSize, kDownArrowY, kDownArrowY + kArrowSize);
            // An arrow wins over a row, and the -1 it leaves is what the scrolling below requires.
            if (list.upHover || list.downHover)
                list.selected = -1;
            else if (list.selected != before && list.selected >= 0)
                RequestSound(g, kSoundOk);
        } else {
            // The direction buttons keep the chosen slot on the page.
            if (list.selected >= list.listTop + kSlotRows) list.listTop = list.selected - (kSlotRows - 1);
            // Slot 8 chosen with the top at 0 has just moved the top to 1; slot 4 chosen with the
            // top at 5 moves it to 4 here.
            if (list.selected < list.listTop) list.listTop = list.selected;
        }
    }

    // Drawn before the arrows scroll, so a new listTop shows from the next frame.
    DrawSlotScreen(g, list, im, list.selected, true);
    if (g.input.pointerActive) DrawMenuPointer(g, im, list.frameCounter);

    // The hover flags are set only while the pointer is active, so a -1 from the buttons scrolls
    // nothing.
    if (SlotListTakesInput(list) && list.selected == -1 &&
        IsMenuStep(PadSlotHold(g, g.settings.padBinding[kPadShot]))) {
        // Scrolling wraps: up from 0 goes to 52, and down from 52 goes to 0.
        if (list.upHover) list.listTop = list.listTop == 0 ? kLastListTop : list.listTop - 1;
        if (list.downHover) list.listTop = list.listTop == kLastListTop ? 0 : list.listTop + 1;
    }
}

void DrawSlotList(Game& g, const SlotList& list, const SaveScreenImages& im, int top, int selected) {
    for (int r = 0; r < kSlotRows; ++r) {
        const int s = top + r;
        // Rows beyond either end stay blank instead of reading outside the slots.
        if (s < 0 || s >= kSaveSlotCount) continue;
        const SlotSummary& row = list.slots.slot[s];
        const int y = kFirstRowY + kRowStep * r;
        // Slots count from 0 in the code but from 1 on screen.
        DrawSmallNumber(g, s + 1, 13, y, 2);
        DrawSmallText(g, 72, y, row.date);
        DrawSmallText(g, 283, y, row.info);
        // Eight digits of money (it reaches 99 999 999), ending where a field of seven
        // starting at 398 would.
        if (row.money != -1) DrawSmallNumber(g, row.money, 387, y, 7);
        // As with money, -1 leaves the column empty.
        if (row.score != -1) DrawSmallNumber(g, row.score, 511, y, 8);
        if (s == selected) g.kit.DrawImage(16, y - 9, im.rowFrame, true);
    }
}

// With hovers false the flags are ignored, as they may still hold what the last UpdateSlotList
// found.
void DrawSlotScreen(Game& g, const SlotList& list, const SaveScreenImages& im, int selected,
                    bool hovers) {
    Kit& kit = g.kit;
    kit.DrawImage(0, 0, im.background, false);
    DrawBigTextAlt(g, 22, 16, list.title, true);
    DrawSlotList(g, list, im, list.listTop, selected);
    kit.DrawImage(kArrowX, kUpArrowY, im.up[hovers && list.upHover ? 1 : 0], true);
    kit.DrawImage(kArrowX, kDownArrowY, im.down[hovers && list.downHover ? 1 : 0], true);
    if (hovers && list.cancelHover) kit.DrawImage(516, 409, im.cancel, true);
}

void DrawMenuPointer(Game& g, const SaveScreenImages& im, int frameCounter) {
    g.kit.DrawImageRotated(g.input.pointerX, g.input.pointerY, 1.0, 0.0,
                           im.pointer[(frameCounter / 4) % 4], true, false);
}

// Slot 10 with top 6 is on row 4, so the top becomes 9 and the slot moves to row 1. Slot 55 with
// top 52 is on row 3, but 54 is past the last top, so 49 puts it on row 6.
int ListTopClearOfQuestion(int slot, int top) {
    const int row = slot - top;
    if (row < 2 || row > 5) return top;
    // Just under the list's head where the list can scroll that far, else near its foot.
    return slot - 1 <= kLastListTop ? slot - 1 : slot - 6;
}

void EndSlotListFrame(SlotList& list) {
    ++list.frameCounter;
    // The cap is harmless to SlotListTakesInput, which only asks for more than 1.
    if (list.pageFrames < 8) ++list.pageFrames;
}
