#pragma once
// The museum: a grid of the 26 collectible enemy vehicles. Those the player has destroyed
// at least once show their sprite and open a field-manual page; the others show a
// question-mark card. Cell 26 is the exit button.
#include <cstdint>
#include <string>

#include "core/message_files.h"

struct Game;

constexpr int kMuseumTankCells = 26;
constexpr int kMuseumExitCell = 26;
constexpr int kMuseumDescriptionLines = 9;

// The item shown in a cell: 1..26 (collection entry and sprite type item - 1), 99 for
// the exit; 0 outside the grid.
int MuseumItem(int cell);

// Where a press of a direction moves the cursor from `position`, wrapping round the rows
// and columns of the grid.
enum class MuseumMove { kLeft, kRight, kUp, kDown };
int16_t MuseumStep(int position, MuseumMove move);

// The counter under the grid: how many of the 26 vehicles were found, "12 / 26".
std::string MuseumFoundText(const Game& g);

// The cell holding the point strictly inside it, or -1.
int16_t MuseumCellAt(int x, int y);

// The vehicle sheets the museum draws from (the enemies' own pictures).
struct MuseumSprites {
    int bodiesA[16];
    int turretsA[16];
    int bodiesB[6];
    int bodiesC[4];
    int partsC[4];
    int tracks[16];
    MuseumSprites();
};
void LoadMuseumSprites(Game& g, MuseumSprites& im);
void FreeMuseumSprites(Game& g, MuseumSprites& im);
// The sprite of vehicle type 0..25 centred at (cx, cy), facing up.
void DrawMuseumItem(Game& g, const MuseumSprites& im, int cx, int cy, int type);

struct MuseumScene {
    int16_t position = 0;  // cell 0..26, -1 none
    bool detailOpen = false;
    int loadedCell = -1;  // cell whose description is in `lines`
    char lines[kMuseumDescriptionLines][kMessageLineSize] = {};
    int lineCount = 0;
    bool over = false;
    uint8_t quit = 0;

    MuseumSprites sprites;
    int frame = -1;
    int unknownCard = -1;
    int cellCursor = -1;
    int detailWindow = -1;
    int exitHighlight = -1;
    int pointer[4] = {-1, -1, -1, -1};
};

void OpenMuseum(Game& g, MuseumScene& s);
// One frame; false once the museum is left (s.quit holds the quit result).
bool MuseumFrame(Game& g, MuseumScene& s, uint8_t& backToTitle);
void CloseMuseum(Game& g, MuseumScene& s);
