// The load screen (from the title's LOAD entry) and the save prompt (before every stage
// from the second on).
#include <cstring>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/menu_cursor.h"
#include "frontend/save_screens_list.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"

namespace {


// Escape or the closed window end the program from either screen.
bool QuitHeld(const Game& g) { return g.input.keyHold[kKeyEscape] > 0 || !g.frame.running; }

// Sends out the sounds requested during the frame. The loops call it before they test whether to
// leave, so the sound of the last press is still flushed.
void EndFrame(Game& g) {
    FrameEnd(g, false);
    FlushSoundRequests(g);
}

}  // namespace

uint8_t RunLoadScreen(Game& g, uint8_t& backToTitle) {
    SlotList list;
    StartSlotList(g, list);
    list.title = "LOAD GAME";
    backToTitle = 0;
    SaveScreenImages im;
    LoadSaveScreenImages(g, im, false);

    uint8_t quit = 0;
    for (;;) {
        UpdateSlotList(g, list, im);
        bool done = false;
        if (SlotListTakesInput(list)) {
            const bool confirm = ConfirmPressed(g);
            if (list.cancelHover && confirm) {
                backToTitle = 1;
                RequestSound(g, kSoundCancel);
                done = true;
            } else if (list.selected >= 0 && confirm && list.slots.slot[list.selected].used &&
                       !list.slots.slot[list.selected].damaged) {
                // The file may have gone or been damaged since the list was read: then back
                // to the title. A slot listed as damaged does nothing, like an empty one.
                backToTitle = LoadSlot(g, list.selected) ? 0 : 1;
                RequestSound(g, kSoundOk);
                done = true;
            } else if (ResetHeld(g) || WeaponChangePressed(g)) {
                backToTitle = 1;
                RequestSound(g, kSoundCancel);
                done = true;
            }
        }
        EndFrame(g);
        if (QuitHeld(g)) {
            g.progress.leaveFlag = 1;
            g.progress.stage = 0;
            quit = 1;
            break;
        }
        if (done) break;
        EndSlotListFrame(list);
    }
    FreeSaveScreenImages(g, im);
    return quit;
}

namespace {

// `kAsk` leads to `kChooseSlot`. From there an unused slot goes straight to `kSaved` and a used
// one through `kOverwrite`, where NO returns to the choice of slot. NO in `kAsk`, a cancel in
// `kChooseSlot` and the end of `kSaved` leave the prompt.
enum SavePhase { kAsk, kChooseSlot, kOverwrite, kSaved };
constexpr int kSavedFrames = 64;  // the list shows the new entry this long

// The question box over the list: the question, then YES and NO with the choice lit.
// Returns the choice under the pointer or the direction buttons (0 YES, 1 NO, -1 none).
int16_t AskQuestion(Game& g, const SaveScreenImages& im, const char* question, int16_t choice) {
    // Two rows from y 255, 24 apart, which are the positions of YES and NO below; move them
    // together.
    choice = MenuCursor(g, 2, 255, 24, choice, true, 24);
    g.kit.DrawImage(160, 200, im.dialog, true);
    DrawBigTextAlt(g, 210, 219, question, true);
    DrawBigText(g, 240, 255, "YES", choice == 0);
    DrawBigText(g, 240, 279, "NO", choice == 1);
    return choice;
}

// Whether the slot's file was written.
bool SaveInto(Game& g, SlotList& list, int slot) {
    const bool saved = SaveSlot(g, slot);
    RefreshSlotSummaries(g, list.slots);
    return saved;
}

// Whether the save went through, at the right of the title band while the list shows.
void DrawSaveResult(Game& g, bool saved) {
    const char* text = saved ? "SAVED" : "COULD NOT SAVE";
    DrawBigText(g, 618 - 16 * int(std::strlen(text)), 16, text, true);
}

}  // namespace

uint8_t RunSavePrompt(Game& g, uint8_t& backToTitle) {
    backToTitle = 0;
    SlotList list;
    StartSlotList(g, list);
    list.title = "SAVE GAME";
    SaveScreenImages im;
    LoadSaveScreenImages(g, im, true);

    SavePhase phase = kAsk;
    int16_t choice = 0;  // YES
    int slot = -1;       // the slot chosen in the list
    int savedFrames = 0;
    bool saved = false;
    uint8_t quit = 0;
    for (;;) {
        bool finish = false;
        const SavePhase before = phase;
        if (phase == kAsk || phase == kOverwrite) {
            ReadMenuInput(g);
            // The list stays behind the question, dimmed while it is asked first; the
            // overwrite question shows the row it asks about.
            DrawSlotScreen(g, list, im, phase == kOverwrite ? slot : -1, false);
            if (phase == kAsk) {
                g.kit.SetBlendMode(1, 140);
                g.kit.DrawRect(0, 0, 640, 480, Kit::MakeColor(0, 0, 0), true);
                g.kit.SetBlendMode(0, 0);
            }
            choice = AskQuestion(g, im, phase == kAsk ? "Save progress" : "Overwrite", choice);
            if (SlotListTakesInput(list)) {
                if (g.input.pointerActive) DrawMenuPointer(g, im, list.frameCounter);
                const bool confirm = ConfirmPressed(g);
                if (confirm && choice == 0) {
                    RequestSound(g, kSoundOk);
                    if (phase == kAsk) {
                        phase = kChooseSlot;
                    } else {
                        saved = SaveInto(g, list, slot);
                        phase = kSaved;
                    }
                } else if ((confirm && choice == 1) || WeaponChangePressed(g)) {
                    RequestSound(g, kSoundCancel);
                    if (phase == kAsk)
                        finish = true;
                    else
                        phase = kChooseSlot;
                }
            }
        } else if (phase == kChooseSlot) {
            UpdateSlotList(g, list, im);
            if (SlotListTakesInput(list)) {
                const bool confirm = ConfirmPressed(g);
                if ((list.cancelHover && confirm) || WeaponChangePressed(g)) {
                    RequestSound(g, kSoundCancel);
                    finish = true;
                } else if (list.selected >= 0 && confirm) {
                    slot = list.selected;
                    RequestSound(g, kSoundOk);
                    if (list.slots.slot[slot].used) {
                        phase = kOverwrite;
                        choice = 0;
                        list.listTop = ListTopClearOfQuestion(slot, list.listTop);
                    } else {
                        saved = SaveInto(g, list, slot);
                        phase = kSaved;
                    }
                }
            }
        } else {
            ReadInput(g);
            DrawSlotScreen(g, list, im, slot, false);
            DrawSaveResult(g, saved);
            if (++savedFrames >= kSavedFrames) finish = true;
        }

        EndFrame(g);
        if (QuitHeld(g)) {
            backToTitle = 1;
            g.progress.leaveFlag = 1;
            g.progress.stage = 0;
            quit = 1;
            break;
        }
        if (finish) break;
        if (phase != before) list.pageFrames = 0;
        EndSlotListFrame(list);
    }
    FreeSaveScreenImages(g, im);
    return quit;
}
