// The museum scene: the grid of vehicles met, the cursor by pointer or buttons, the
// note of the vehicle under the cursor and its field-manual page.
#include "frontend/museum.h"

#include <cstdio>
#include <string>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "frontend/scene_helpers.h"
#include "frontend/scenes.h"
#include "persist/collection.h"

namespace {

constexpr int kFrameWrap = 160;
constexpr int kColumns = 7;

// Left edge of a cell; with CellY it gives the top-left corner. Cell 9 is column 2 of row 1, so it
// lies at (208, 137). The exit has its own place off the grid's spacing.
int CellX(int p) { return p == kMuseumExitCell ? 481 : 48 + 80 * (p % kColumns); }
int CellY(int p) { return p == kMuseumExitCell ? 412 : 25 + 112 * (p / kColumns); }
bool IsTankCell(int p) { return p >= 0 && p < kMuseumTankCells; }

// Items count from 1 and the entries from 0, hence the - 1. The cell must be 0..25: the exit's
// item 99 would index far past the vehicles, so callers test IsTankCell or loop over the vehicle
// cells.
int16_t EntryOf(const Game& g, int cell) {
    return g.collection.entries[MuseumItem(cell) - 1];
}

}  // namespace

std::string MuseumFoundText(const Game& g) {
    int found = 0;
    for (int cell = 0; cell < kMuseumTankCells; ++cell) found += EntryOf(g, cell) == kCollected;
    return std::to_string(found) + " / " + std::to_string(kMuseumTankCells);
}

namespace {

void LoadDescription(Game& g, MuseumScene& s, int cell) {
    char path[40];
    // The text files are numbered by cell, not by item: cell 4 shows item 25 but reads tnk05.txt.
    std::snprintf(path, sizeof path, "data/collection/tnk%02d.txt", cell + 1);
    // Draw prints the first two lines without looking at lineCount, so a short or absent text must
    // not leave the previous vehicle's lines behind.
    for (auto& line : s.lines) line[0] = 0;
    s.lineCount = ReadLinesToEmpty(g, path, s.lines, kMuseumDescriptionLines);
    s.loadedCell = cell;
}

void MoveCursor(Game& g, MuseumScene& s) {
    if (g.input.pointerActive) {
        // The pointer sets the position outright, including -1 when it is over no cell.
        s.position = MuseumCellAt(g.input.pointerX, g.input.pointerY);
        return;
    }
    static constexpr struct {
        int slot;
        MuseumMove move;
    } kPresses[4] = {{kSlotLeft, MuseumMove::kLeft},
                     {kSlotRight, MuseumMove::kRight},
                     {kSlotUp, MuseumMove::kUp},
                     {kSlotDown, MuseumMove::kDown}};
    // The first pressed direction in table order wins, so the cursor makes at most one move a
    // frame and left beats up.
    for (const auto& p : kPresses) {
        if (!IsPressed(PadSlotHold(g, p.slot))) continue;
        s.position = MuseumStep(s.position, p.move);
        RequestSound(g, kSoundCursor);
        return;
    }
}

void Draw(Game& g, MuseumScene& s) {
    Kit& kit = g.kit;
    const uint32_t black = Kit::MakeColor(0, 0, 0);
    // The bays of the frame are open: the vehicles stand on the case's dark floor.
    kit.DrawRect(0, 0, 640, 480, Kit::MakeColor(24, 30, 34), true);
    for (int p = 0; p < kMuseumTankCells; ++p) {
        if (EntryOf(g, p) == kNotCollected)
            kit.DrawImage(CellX(p), CellY(p), s.unknownCard, true);
        else
            DrawMuseumItem(g, s.sprites, CellX(p) + 32, CellY(p) + 48, MuseumItem(p) - 1);
    }
    kit.DrawImage(0, 0, s.frame, true);
    DrawSmallText(g, 453, 4, "FOUND " + MuseumFoundText(g));
    if (IsTankCell(s.position)) {
        kit.SetFontSize(12);
        kit.DrawText(465, 372, s.lines[0], black, black);
        kit.DrawText(465, 384, s.lines[1], black, black);
        // The detail page below and the next frame rely on size 20, so the small size must not
        // outlast the note.
        kit.SetFontSize(20);
    }
    if (s.position == kMuseumExitCell) kit.DrawImage(468, 410, s.exitHighlight, true);
    if (s.position >= 0) kit.DrawImage(CellX(s.position), CellY(s.position), s.cellCursor, true);
    if (s.detailOpen && IsTankCell(s.position)) {
        kit.DrawImageRotated(320, 240, 1.0, 0.0, s.detailWindow, true, false);
        DrawMuseumItem(g, s.sprites, 475, 167, MuseumItem(s.position) - 1);
        kit.DrawText(128, 128, std::string(s.lines[0]) + s.lines[1], black, black);
        for (int k = 1; k + 1 < s.lineCount; ++k)
            kit.DrawText(128, 128 + 30 * k, s.lines[k + 1], black, black);
    }
    DrawPointer(g, s.pointer);
}

}  // namespace

void OpenMuseum(Game& g, MuseumScene& s) {
    Kit& kit = g.kit;
    g.stage.frameCounter = 0;
    CentrePointer(g);
    s.frame = kit.LoadImage("data/collection/bg.bmp");
    s.unknownCard = kit.LoadImage("data/collection/hatena.bmp");
    s.cellCursor = kit.LoadImage("data/collection/cursor.png");
    s.detailWindow = kit.LoadImage("data/dialog.png");
    s.exitHighlight = kit.LoadImage("data/customize/cus_select.png");
    LoadMuseumSprites(g, s.sprites);
    LoadPointer(g, s.pointer);
    s.position = 0;
    s.detailOpen = false;
    // No cell matches -1, so the first frame on a vehicle cell always reads its text.
    s.loadedCell = -1;
    kit.SetFontSize(20);
}

bool MuseumFrame(Game& g, MuseumScene& s, uint8_t& backToTitle) {
    ReadMenuInput(g);
    // The cursor is frozen while the page is open, so the page keeps its vehicle and the next
    // confirm closes that same page.
    if (!s.detailOpen) MoveCursor(g, s);
    if (IsTankCell(s.position) && s.position != s.loadedCell) LoadDescription(g, s, s.position);

    bool leave = false;
    // Confirm is looked at first, so a reset or Weapon change in the same frame has no effect.
    if (!ConfirmPressed(g)) {
        if (ResetHeld(g) || WeaponChangePressed(g)) leave = true;
    } else if (s.position == kMuseumExitCell) {
        leave = true;
    } else if (IsTankCell(s.position) && EntryOf(g, s.position) == kCollected) {
        s.detailOpen = !s.detailOpen;
    }
    if (leave) {
        backToTitle = 1;
        return false;
    }

    Draw(g, s);
    FrameEnd(g, false);
    FlushSoundRequests(g);
    // Quitting to the desktop clears the stage and sets both the leave flag and s.quit;
    // backToTitle is set only on the normal way out above.
    if (QuitToDesktop(g)) {
        g.progress.leaveFlag = 1;
        g.progress.stage = 0;
        s.quit = 1;
        return false;
    }
    g.stage.frameCounter = (g.stage.frameCounter + 1) % kFrameWrap;
    return true;
}

void CloseMuseum(Game& g, MuseumScene& s) {
    Kit& kit = g.kit;
    for (int* h : {&s.frame, &s.unknownCard, &s.cellCursor, &s.detailWindow, &s.exitHighlight})
        FreeImage(kit, *h);
    FreeMuseumSprites(g, s.sprites);
    FreeImages(kit, s.pointer, 4);
}

uint8_t RunMuseum(Game& g, uint8_t& backToTitle) {
    if (g.progress.startMode != kStartMuseum) return 0;
    backToTitle = 0;
    MuseumScene s;
    OpenMuseum(g, s);
    // The frame function does all the work. Both ways out end here, so the pictures are released
    // whichever was taken.
    while (MuseumFrame(g, s, backToTitle)) {
    }
    CloseMuseum(g, s);
    return s.quit;
}
