#include "frontend/scene_helpers.h"

#include "core/game.h"
#include "core/input.h"

bool QuitToDesktop(const Game& g) {
    return g.input.keyHold[kKeyEscape] >= 1 || !g.frame.running;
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

int MoveToward(int value, int step, int target) {
    if (value < target) return value + step < target ? value + step : target;
    if (value > target) return value - step > target ? value - step : target;
    return value;
}

int ReadLinesToEmpty(Game& g, const char* path, char (*lines)[kMessageLineSize], int count) {
    const int h = g.kit.OpenTextFile(path);
    if (h == 0) return 0;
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
