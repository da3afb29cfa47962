#pragma once
// The interface pictures: fonts, panel, faces, message windows and the result screen.
#include "pictures/paint.h"
#include "pictures/sheet.h"

void AddGlyphSheets(SheetList& out);
void AddHudSheets(SheetList& out);
void AddFaceSheets(SheetList& out);
void AddStatusSheets(SheetList& out);
void AddMessageSheets(SheetList& out);
void AddResultSheet(SheetList& out);

// A level pip, 8 x 12, a small lit gem: shape 0 lozenge, 1 shield, 2 forward arrow.
void DrawPip(cairo_t* cr, Rgb colour, int shape);

// Shorthand for a sheet entry.
inline Sheet MakeSheet(std::string path, int cells, int columns, int rows, int cellW, int cellH,
                       std::function<void(cairo_t*, int)> draw) {
    Sheet s;
    s.path = std::move(path);
    s.cells = cells;
    s.columns = columns;
    s.rows = rows;
    s.cellW = cellW;
    s.cellH = cellH;
    s.draw = std::move(draw);
    return s;
}
