/*
 * Gives the menu scenes their shared input reading, box hit tests, pointer drawing, value
 * stepping, text reading and image freeing. The functions keep no state of their own: they work on
 * Game, the Kit, or what the caller passes in.
 */
#include "frontend/scene_helpers.h"

#include "game/game.h"
#include "core/input.h"

bool QuitToDesktop(const Game& g) {
    return g.input.keyHold[kKeyEscape] >= 1 || !g.frame.running;
}

void ReadMenuInput(Game& g) {
    MenuPointerUpdate(g);
    // Has to run before the loop, which looks for directions pressed in this very frame.
    ReadInput(g);
    // The pointer update only sees the directions of the frame before, which would
    // swallow the press that comes back from the mouse.
    for (int slot : {kSlotDown, kSlotLeft, kSlotRight, kSlotUp})
        if (IsPressed(PadSlotHold(g, slot))) g.input.pointerActive = 0;
}

namespace {

// For low 10 and size 5, both edges give 10 to 15, the low edge alone 10 to 14, and neither 11 to
// 14.
bool Within(int v, int low, int size, bool lowEdge, bool highEdge) {
    return (lowEdge ? v >= low : v > low) && (highEdge ? v <= low + size : v < low + size);
}

}  // namespace

int GridCellAt(int px, int py, const PointerGrid& grid, int count) {
    const bool low = grid.edges != BoxEdges::kNone, high = grid.edges == BoxEdges::kAll;
    for (int i = 0; i < count; ++i) {
        // Boxes are numbered row by row: with 3 columns, box 4 is in column 1 of row 1. columns
        // must not be 0.
        const int x = grid.left + grid.stepX * (i % grid.columns);
        const int y = grid.top + grid.stepY * (i / grid.columns);
        if (Within(px, x, grid.width, low, high) && Within(py, y, grid.height, low, high))
            return i;
    }
    return -1;
}

void CentrePointer(Game& g) {
    g.input.pointerX = 320;
    g.input.pointerY = 240;
    g.kit.SetMousePosition(320, 240);
}

void LoadPointer(Game& g, int frames[4]) {
    g.kit.LoadImageStrip("data/cursor.png", 4, 2, 2, 64, 64, frames);
}

void DrawPointer(Game& g, const int frames[4]) {
    if (!g.input.pointerActive) return;
    g.kit.DrawImageRotated(g.input.pointerX, g.input.pointerY, 1.0, 0.0,
                           frames[(g.stage.frameCounter / 4) % 4], true, false);
}

// The step is a distance, and the comparison picks the direction: 250 with step 10 and target 255
// stops at 255.
int MoveToward(int value, int step, int target) {
    if (value < target) return value + step < target ? value + step : target;
    if (value > target) return value - step > target ? value - step : target;
    return value;
}

int ReadLinesToEmpty(Game& g, const char* path, char (*lines)[kMessageLineSize], int count) {
    const int h = g.kit.OpenTextFile(path);
    if (h == 0) return 0;
    // Testing the count first keeps the reading within the caller's array.
    int read = 0;
    while (read < count && g.kit.ReadLine(lines[read], kMessageLineSize, h) > 0) ++read;
    g.kit.CloseFile(h);
    return read;
}

void FreeImage(Kit& kit, int& h) {
    kit.DeleteHandle(h);
    h = -1;
}

void FreeImages(Kit& kit, int* handles, int count) {
    for (int i = 0; i < count; ++i) FreeImage(kit, handles[i]);
}
