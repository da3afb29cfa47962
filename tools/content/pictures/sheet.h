#pragma once
// A picture file the game loads: its path under data/, its cut into cells, and the
// function that draws one cell. A new sheet is a drawing function plus one entry.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

struct Sheet {
    std::string path;  // relative to data/, e.g. "jiki/hontai.bmp"; .bmp or .png
    int cells = 1;     // cells used, row by row (the rest of the grid stays empty)
    int columns = 1;
    int rows = 1;
    int cellW = 0;
    int cellH = 0;
    // Draws cell `cell` with the origin at the cell's top-left, clipped to the cell.
    std::function<void(cairo_t* cr, int cell)> draw;
};

using SheetList = std::vector<Sheet>;

// Every group of pictures adds its sheets here (one function per group and file).
void RegisterAllSheets(SheetList& out);

// Writes a sheet: PNG keeps alpha; BMP becomes 24-bit with magenta (255, 0, 255)
// where the drawing is transparent (alpha below one half). Returns false on failure.
bool WriteSheet(const Sheet& sheet, const std::string& dataDir);
