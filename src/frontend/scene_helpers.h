#pragma once
// Small things the front-end scenes share: leaving the program, the menu pointer and
// freeing a scene's pictures. (Confirming, Weapon change and Reset are in core/input.h.)
#include <cstdint>

#include "core/message_files.h"

struct Game;
class Kit;

constexpr int kSceneFrameWrap = 268435455;  // the frame counter stays below this

// Escape held or the window closed: the program is to end.
bool QuitToDesktop(const Game& g);

// A menu scene's input for the frame: the pointer, then the keys and buttons. The last
// device used points: a direction pressed this frame hands the menu back to the buttons
// at once, so the very press that switches also moves the cursor.
void ReadMenuInput(Game& g);

// Boxes laid out in rows and columns (cards, cells, upgrade rows) that the pointer can be
// over. Whether a box's own edges count as inside differs from screen to screen; a grid
// of one box serves a lone button.
enum class BoxEdges { kNone, kTopLeft, kAll };
struct PointerGrid {
    int left, top;       // the first box
    int stepX, stepY;    // from one box to the next
    int columns;
    int width, height;   // of one box
    BoxEdges edges;
};
// The first of `count` boxes holding the point (x, y); -1 when none.
int GridCellAt(int x, int y, const PointerGrid& grid, int count);

// The pointer and the system pointer to the middle of the picture.
void CentrePointer(Game& g);
// "data/cursor.png": 4 frames of 64 x 64.
void LoadPointer(Game& g, int frames[4]);
// Drawn centred on the pointer while the mouse is the way of pointing.
void DrawPointer(Game& g, const int frames[4]);

// A value moved `step` toward `target`, never past it (fades and slides).
int MoveToward(int value, int step, int target);

// Reads up to `count` lines of a text file, stopping at its end or at the first empty
// line (which ends the text). Returns the lines read; 0 when the file cannot be opened.
int ReadLinesToEmpty(Game& g, const char* path, char (*lines)[kMessageLineSize], int count);

void FreeImage(Kit& kit, int& h);
void FreeImages(Kit& kit, int* handles, int count);
