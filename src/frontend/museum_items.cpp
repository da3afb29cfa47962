// The museum's grid: which vehicle each cell shows, moving the cursor round it, and
// drawing a vehicle from the enemies' sheets.
#include <cmath>

#include "game/game.h"
#include "frontend/museum.h"
#include "frontend/scene_helpers.h"

namespace {

constexpr int kColumns = 7;
constexpr int kCellW = 64, kCellH = 96;
constexpr int kExitX = 481, kExitY = 412, kExitW = 86, kExitH = 50;

// Item for each cell in reading order. Each of 1..26 appears once, so every vehicle has exactly
// one cell; cell 4 holds item 25, which is sprite type 24.
constexpr int kCellItems[27] = {1,  2,  3,  4,  25, 18, 19, 20, 21, 13, 24, 12, 11, 9,
                                10, 26, 16, 17, 22, 5,  8,  6,  7,  14, 15, 23, 99};

// Facing up: direction 768 turned into radians with the drawing factor.
constexpr double kRadiansPerUnit = 0.006135;
// A full turn is 1024 units, so 768 is three quarters of a turn, about 4.71 radians.
double Angle(int direction) { return (direction % 1024) * kRadiansPerUnit; }
constexpr int kUp = 768;

void Draw(Game& g, double x, double y, int h, int direction = kUp) {
    g.kit.DrawImageRotated(x, y, 1.0, Angle(direction), h, true, false);
}

}  // namespace

// The arrays have no initialisers of their own, so every handle gets -1 here, before any sheet is
// loaded.
MuseumSprites::MuseumSprites() {
    for (int* list : {bodiesA, turretsA, tracks})
        for (int i = 0; i < 16; ++i) list[i] = -1;
    for (int& h : bodiesB) h = -1;
    for (int& h : bodiesC) h = -1;
    for (int& h : partsC) h = -1;
}

int MuseumItem(int cell) { return cell >= 0 && cell < 27 ? kCellItems[cell] : 0; }

int16_t MuseumStep(int position, MuseumMove move) {
    // A press with no cell under the cursor starts from the first cell.
    const int old = position < 0 || position > kMuseumExitCell ? 0 : position;
    int p = old;
    switch (move) {
    case MuseumMove::kLeft:
        p = old - 1;
        // The last row has only six cells, 21 to 26. From 21 the general rule would give 27, past
        // the exit, so this test must come first. Elsewhere the row wraps: 7 goes to 13.
        if (old == 21) p = kMuseumExitCell;
        else if (p < 0 || p % kColumns == kColumns - 1) p = old + 6;
        break;
    case MuseumMove::kRight:
        p = old + 1;
        // From the exit, 27 is off the grid and goes back to 21. In the full rows, 13 would step
        // to 14 and returns to 7 instead.
        if (p > kMuseumExitCell) p = 21;
        else if (p % kColumns == 0) p = old - 6;
        break;
    case MuseumMove::kUp:
        p = old - 7;
        // From the top row, 3 goes to 24. Cell 6 would reach 27, below the short row's gap, and is
        // pulled back to the exit.
        if (p < 0) p = old + 21;
        if (p > kMuseumExitCell) p = kMuseumExitCell;
        break;
    case MuseumMove::kDown:
        p = old + 7;
        // From 20 the cell below is the gap at 27, so the exit takes its place. Anything beyond
        // wraps to the top: 21 goes to 0.
        if (p == 27) p = kMuseumExitCell;
        else if (p > 27) p = old - 21;
        break;
    }
    return int16_t(p);
}

int16_t MuseumCellAt(int x, int y) {
    // The pointer must be strictly inside a cell.
    constexpr PointerGrid kTanks{48, 25, 80, 112, kColumns, kCellW, kCellH, BoxEdges::kNone};
    constexpr PointerGrid kExit{kExitX, kExitY, 0, 0, 1, kExitW, kExitH, BoxEdges::kNone};
    const int cell = GridCellAt(x, y, kTanks, kMuseumTankCells);
    if (cell >= 0) return int16_t(cell);
    return GridCellAt(x, y, kExit, 1) == 0 ? kMuseumExitCell : -1;
}

void LoadMuseumSprites(Game& g, MuseumSprites& im) {
    Kit& kit = g.kit;
    kit.LoadImageStrip("data/enemy/real/real_a.bmp", 16, 4, 4, 96, 96, im.bodiesA);
    kit.LoadImageStrip("data/enemy/real/realparts_a.bmp", 16, 4, 4, 96, 96, im.turretsA);
    kit.LoadImageStrip("data/enemy/real/real_b.bmp", 6, 3, 2, 96, 96, im.bodiesB);
    kit.LoadImageStrip("data/enemy/real/real_c.bmp", 4, 2, 2, 96, 96, im.bodiesC);
    kit.LoadImageStrip("data/enemy/real/realparts_c.bmp", 4, 2, 2, 96, 96, im.partsC);
    kit.LoadImageStrip("data/enemy/cata.bmp", 16, 4, 4, 96, 32, im.tracks);
}

void FreeMuseumSprites(Game& g, MuseumSprites& im) {
    Kit& kit = g.kit;
    // The counts here must match both the array sizes and the strips loaded above.
    FreeImages(kit, im.bodiesA, 16);
    FreeImages(kit, im.turretsA, 16);
    FreeImages(kit, im.bodiesB, 6);
    FreeImages(kit, im.bodiesC, 4);
    FreeImages(kit, im.partsC, 4);
    FreeImages(kit, im.tracks, 16);
}

// Parts are painted in call order, so later ones cover earlier ones. Types 0..15 pair a body with
// a turret, 16..21 are a single picture (type 18 is bodiesB[2]), and 22..25 each have their own
// layout. Other types draw nothing.
void DrawMuseumItem(Game& g, const MuseumSprites& im, int cx, int cy, int t) {
    if (t >= 0 && t <= 15) {
        if (t == 15) {
            Draw(g, cx - 9, cy, im.tracks[4]);
            Draw(g, cx + 9, cy, im.tracks[4]);
        }
        Draw(g, cx, cy, im.bodiesA[t]);
        Draw(g, cx, cy - (t == 5 || t == 6 ? 11 : 0), im.turretsA[t]);
    } else if (t >= 16 && t <= 21) {
        Draw(g, cx, cy, im.bodiesB[t - 16]);
    } else if (t == 22) {
        Draw(g, cx - 10, cy, im.tracks[8]);
        Draw(g, cx + 10, cy, im.tracks[8]);
        Draw(g, cx, cy, im.bodiesC[0]);
        Draw(g, cx, cy - 12, im.partsC[0]);
    } else if (t == 23) {
        Draw(g, cx, cy, im.bodiesC[1]);
        Draw(g, cx - 4, cy, im.partsC[1]);
    } else if (t == 24) {
        Draw(g, cx, cy, im.bodiesC[2]);
        Draw(g, cx, cy + 10, im.partsC[2]);
    } else if (t == 25) {
        // Its two side guns, one pointing each way, sit under the body.
        Draw(g, cx - 16, cy, im.partsC[3], 512);
        Draw(g, cx + 16, cy, im.partsC[3], 0);
        Draw(g, cx, cy, im.bodiesC[3]);
        // Here the tracks come after the body and lie over it, unlike types 15 and 22, where they
        // go underneath.
        Draw(g, cx - 13, cy, im.tracks[12]);
        Draw(g, cx + 13, cy, im.tracks[12]);
    }
}
