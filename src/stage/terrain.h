#pragma once
// Terrain collision against the map's terrain grid. A cell value gives a class (1 wall,
// 5 low obstacle, 9 rough ground, 0 open) and a shape (1 whole cell, 2..5 half cells cut
// along a diagonal). Values above 1000 are blocks placed by enemies during play.
#include <cstdint>

struct Game;
struct StageMap;

constexpr int kNoContact = -1;
constexpr int kInsideBlock = 9999;

// Terrain modes: what blocks a mover.
enum TerrainMode {
    kTerrainVehicle = 1,      // walls and low obstacles
    kTerrainWallsOnly = 2,    // walls
    kTerrainPlacedBlocks = 3, // walls, and low obstacles placed during play
    kTerrainTank = 4,         // walls and low obstacles; scans every cell for rough ground
    kTerrainMapOnly = 99,     // walls and low obstacles of the map, not those placed in play
};

int ReduceTerrainValue(int v);  // 9000 off above 9000, then 1000 off above 1000
int TerrainClass(int v);
int TerrainShape(int v);
// Whether a cell of this value stops a mover of the mode.
bool BlocksInMode(int mode, int value);
// Walls and low obstacles; false outside the grid.
bool IsSolidCell(const StageMap& map, int column, int row);

// Contact of a circle moving from (prevX, prevY) to (x, y) with one cell: kNoContact, or
// kInsideBlock when the new centre is inside the block, or the direction to slide along
// the face touched (normal then receives the face's outward normal). Touch-only tests
// only whether the new centre lies on the block.
int CellContact(const Game& g, int radius, int column, int row, int& normal, bool touchOnly,
                double x, double y, double prevX, double prevY);
// Contact with the terrain around (x, y) for the given mode; the rough flag (may be null)
// is set when the mover stands on rough ground.
int TerrainHit(const Game& g, int radius, int mode, uint8_t* roughFlag, int& normal, double x,
               double y, double prevX, double prevY);
// The enemies' terrain test: TerrainHit, and a mover that starts on the map meets the
// ground beyond the map's edges as wall (maps open to their edges, enemies stay on them).
int EnemyTerrainHit(const Game& g, int radius, int mode, uint8_t* roughFlag, int& normal,
                    double x, double y, double prevX, double prevY);
// Steps from (x, y) along angle 32 pixels at a time until past (tx, ty) (or half way to
// it): true when terrain is met. Mode 1 looks past everything but walls.
bool TerrainBlocksSight(const Game& g, double x, double y, double angle, double tx, double ty,
                        int radius, bool halfway, int mode);
