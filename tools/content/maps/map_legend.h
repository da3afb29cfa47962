#pragma once
// What a character of a map source stands for: a kind of terrain (with a diagonal half
// where the kind has them) and, for markers, the enemy or the start placed on it.
#include <map>
#include <string>
#include <vector>

namespace mapc {

// Kinds of terrain by meaning; each belongs to one collision class of the game.
enum class Kind {
    Open, Road, Dirt, Overpass,    // open ground (overpass: a road under a bridge deck)
    Rough, Forest,                 // rough ground: slows (forest: under tree crowns)
    Sandbags, Crates, Water,       // low obstacles: stop vehicles, shots pass
    Wall, Building, Tree, Rock,    // walls: stop everything
};

enum class TerrainClass { Open = 0, Wall = 1, Low = 5, Rough = 9 };
TerrainClass ClassOf(Kind k);

enum class MarkerType { None, Enemy, Start };
enum class MarkerFlag { None, Target, Hold, Wake };

struct Meaning {
    Kind kind = Kind::Open;
    int shape = 1;  // 1 whole cell; 2 lower-right, 3 lower-left, 4 upper-right, 5 upper-left half
    MarkerType marker = MarkerType::None;
    int enemyCode = 0;   // 0..255
    int direction = 0;   // 0..15 sixteenths of a turn, 16 aim at the tank, 17..25 mine spots
    int corner = 0;      // 0 centre of the cell; 1..4 its top-left, top-right, bottom-left, bottom-right
    MarkerFlag flag = MarkerFlag::None;
    bool groundGiven = false;  // a marker's "on": without it, it stands on the ground around it
};

// The characters every map knows without a legend of its own.
std::map<char, Meaning> DefaultLegend();

// Reads the words after a legend character ("wall lower-left", "enemy 2 facing down
// target"). False with a message naming the offending word.
bool ParseMeaning(const std::vector<std::string>& words, Meaning* out, std::string* error);

// The terrain layer value of a cell without marker: class and shape.
int TerrainValue(Kind k, int shape);

}  // namespace mapc
