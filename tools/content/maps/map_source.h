#pragma once
// A stage map as its author writes it: a legend of characters and a grid of them.
//
//   // comment                      (outside the grid)
//   base stage1.txt                 take the legend and grid of another source first
//   legend                          characters added to (or replacing) the default legend
//     a  enemy soldier facing down target
//   end
//   map                             the grid, one text line per row of cells
//   ....##....
//   end
//   place a 4 12                    put a legend character at column 4, row 12
//   details tracks 0.05 oil 0.02    ground details over the plain ground (families, shares)
//
// The output name comes from the file name: stage3.txt -> stage3, stage3hard.txt -> stage3hard.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chip_layout.h"
#include "maps/map_legend.h"

namespace mapc {

constexpr int kMaxWidth = 400;  // the game's grids hold at most 400 x 98 cells
constexpr int kMaxHeight = 98;

// Where a source went wrong: file, 1-based line and column (0 when not about one spot).
struct MapError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;
    std::string Format() const;  // "file:line:column: error: message"
};

// A family of ground details and how much of the plain ground it covers (0..1).
struct DetailDensity {
    chips::Detail detail;
    double density;
};

struct SourceMap {
    std::string path;      // the source file, for messages
    std::string name;      // "stage1" or "stage1hard"
    int stage = 0;
    bool hard = false;
    std::vector<std::vector<Meaning>> cells;  // [row][column]
    std::vector<DetailDensity> details;       // "details tracks 0.05 craters 0.02"
    int Width() const { return cells.empty() ? 0 : int(cells[0].size()); }
    int Height() const { return int(cells.size()); }
};

// Reads another source named by "base" (relative to the one naming it); nullopt when it
// cannot be read.
using SourceReader = std::function<std::optional<std::string>(const std::string& path)>;

// Parses the source text of file `path` (whose file name gives stage and variant).
std::optional<SourceMap> ParseMapSource(const std::string& path, const std::string& text,
                                        const SourceReader& read, MapError* error);

// "stage12hard.txt" -> stage 12, hard. False for any other name.
bool StageFromFileName(const std::string& fileName, int* stage, bool* hard);

}  // namespace mapc
