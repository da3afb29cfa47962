#include "stage/terrain.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "game/game.h"
#include "stage/geometry.h"
#include "stage/hit_tests.h"

int ReduceTerrainValue(int v) {
    if (v > 9000) v -= 9000;
    if (v > 1000) v -= 1000;
    return v;
}

int TerrainClass(int v) {
    switch (ReduceTerrainValue(v)) {
        case 1: case 2: case 3: case 18: case 19: return 1;
        case 5: case 6: case 7: case 22: case 23: return 5;
        case 9: case 10: case 11: case 26: case 27: return 9;
        default: return 0;
    }
}

int TerrainShape(int v) {
    switch (ReduceTerrainValue(v)) {
        case 1: case 5: case 9: return 1;
        case 2: case 6: case 10: return 2;
        case 3: case 7: case 11: return 3;
        case 18: case 22: case 26: return 4;
        case 19: case 23: case 27: return 5;
        default: return 0;
    }
}

namespace {

bool InGrid(int column, int row) {
    return column >= 0 && column < StageMap::kColumns && row >= 0 && row < StageMap::kRows;
}

int TerrainAt(const StageMap& map, int column, int row) {
    return InGrid(column, row) ? map.terrain[row * StageMap::kColumns + column] : 0;
}

// A cell index from a map coordinate, truncated towards zero and kept far from overflow.
int CellOf(double v) {
    double c = v / 32;
    if (!(c > -1e6)) return -1000000;
    if (!(c < 1e6)) return 1000000;
    return static_cast<int>(c);
}

// One face of a square cell: its edge, the outward normal and the slide direction.
struct Face {
    double ax, ay, bx, by;  // the edge
    double px, py;          // the edge pushed out by the radius, as an offset
    int normal, slide;
};

int SquareContact(const StageMap& map, double R, int column, int row, int& normal,
                  bool touchOnly, double x, double y, double prevX, double prevY) {
    double x0 = column * 32.0, y0 = row * 32.0, x1 = x0 + 32, y1 = y0 + 32;
    bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;

    // The face looking towards where the mover came from; a face against a solid
    // neighbour is never touched, so movers slide over the seam between two blocks.
    const AxisQuarter a = AxisQuarterToward(x0 + 16, y0 + 16, prevX, prevY);
    Face f;
    bool hasFace = false;
    if (a == kUpQuarter) {
        f = {x0, y0, x1, y0, 0, -R, 768, 0};
        hasFace = !IsSolidCell(map, column, row - 1);
    } else if (a == kDownQuarter) {
        f = {x0, y1, x1, y1, 0, R, 256, 0};
        hasFace = !IsSolidCell(map, column, row + 1);
    } else if (a == kLeftQuarter) {
        f = {x0, y0, x0, y1, -R, 0, 512, 256};
        hasFace = !IsSolidCell(map, column - 1, row);
    } else {
        f = {x1, y0, x1, y1, R, 0, 0, 256};
        hasFace = !IsSolidCell(map, column + 1, row);
    }
    if (!hasFace) return inside ? kInsideBlock : kNoContact;

    if (!touchOnly) {
        bool crosses = SegmentsIntersect(prevX, prevY, x, y, f.ax + f.px, f.ay + f.py,
                                         f.bx + f.px, f.by + f.py);
        if (crosses || SegmentNearPoint(prevX, prevY, x, y, f.ax, f.ay, R) ||
            SegmentNearPoint(prevX, prevY, x, y, f.bx, f.by, R)) {
            normal = f.normal;
            return f.slide;
        }
    }
    if (!inside) return kNoContact;
    normal = f.normal;
    if (!SegmentsIntersect(x0 + 16, y0 + 16, x, y, f.ax, f.ay, f.bx, f.by)) return f.slide;
    return kInsideBlock;
}

int HalfCellContact(int shape, double R, double D, int column, int row, int& normal,
                    bool touchOnly, double x, double y, double prevX, double prevY) {
    double x0 = column * 32.0, y0 = row * 32.0, x1 = x0 + 32, y1 = y0 + 32;
    // Per shape: the diagonal, the side it faces, the right-angle corner of the block.
    struct Half {
        double ax, ay, bx, by;  // the diagonal
        double sx, sy;          // towards its facing side
        double cx, cy;          // the corner opposite the diagonal
        int normal, slide;
    } h;
    bool onBlockSide;
    switch (shape) {
        case 2:  // lower-right half, facing up-left
            h = {x0, y1, x1, y0, -1, -1, x1, y1, 640, 896};
            onBlockSide = x <= x1 && y <= y1;
            break;
        case 3:  // lower-left half, facing up-right
            h = {x0, y0, x1, y1, 1, -1, x0, y1, 896, 128};
            onBlockSide = x >= x0 && y <= y1;
            break;
        case 4:  // upper-right half, facing down-left
            h = {x0, y0, x1, y1, -1, 1, x1, y0, 384, 128};
            onBlockSide = x <= x1 && y >= y0;
            break;
        default:  // 5: upper-left half, facing down-right
            h = {x0, y1, x1, y0, 1, 1, x0, y0, 128, 896};
            onBlockSide = x >= x0 && y >= y0;
            break;
    }
    if (!touchOnly) {
        bool crosses = SegmentsIntersect(prevX, prevY, x, y, h.ax + h.sx * D, h.ay + h.sy * D,
                                         h.bx + h.sx * D, h.by + h.sy * D);
        if (crosses || SegmentNearPoint(prevX, prevY, x, y, h.ax, h.ay, R) ||
            SegmentNearPoint(prevX, prevY, x, y, h.bx, h.by, R)) {
            normal = h.normal;
            return h.slide;
        }
    }
    if (onBlockSide && !SegmentsIntersect(h.cx, h.cy, x, y, h.ax, h.ay, h.bx, h.by)) {
        normal = h.normal;
        return h.slide;
    }
    return kNoContact;
}

}  // namespace

bool IsSolidCell(const StageMap& map, int column, int row) {
    if (!InGrid(column, row)) return false;
    int v = TerrainAt(map, column, row);
    int cls = TerrainClass(v);
    return (cls == 1 || cls == 5) && TerrainShape(v) != 0;
}

int CellContact(const Game& g, int radius, int column, int row, int& normal, bool touchOnly,
                double x, double y, double prevX, double prevY) {
    int shape = TerrainShape(TerrainAt(g.map, column, row));
    if (shape == 0) return kNoContact;
    double R = std::max(radius, 2);
    // Every face test reaches at most R past the cell's square; a movement that stays
    // further off (a pixel of slack for rounding) can only end inside a half cell's
    // quarter plane, so the face picking and the segment tests are skipped.
    const double x0 = column * 32.0, y0 = row * 32.0, reach = R + 1;
    if (std::max(x, prevX) < x0 - reach || std::min(x, prevX) > x0 + 32 + reach ||
        std::max(y, prevY) < y0 - reach || std::min(y, prevY) > y0 + 32 + reach) {
        if (shape == 1) return kNoContact;
        const bool left = x <= x0 + 32, right = x >= x0, up = y <= y0 + 32, down = y >= y0;
        const bool onBlockSide = shape == 2 ? left && up : shape == 3 ? right && up
                                 : shape == 4 ? left && down : right && down;
        if (!onBlockSide) return kNoContact;
    }
    if (shape == 1) return SquareContact(g.map, R, column, row, normal, touchOnly, x, y, prevX, prevY);
    // The radius along each axis for a diagonal face.
    double D = std::fabs(R * g.trig.cos[128]);
    return HalfCellContact(shape, R, D, column, row, normal, touchOnly, x, y, prevX, prevY);
}

namespace {

bool Blocks(int mode, int value, int cls) {
    switch (mode) {
        case kTerrainVehicle:
        case kTerrainTank: return cls == 1 || cls == 5;
        case kTerrainWallsOnly: return cls == 1;
        case kTerrainPlacedBlocks: return cls == 1 || (cls == 5 && value >= 1000);
        case kTerrainMapOnly: return (cls == 1 || cls == 5) && value < 1000;
        default: return false;
    }
}

// How far around the mover rough ground is felt, in radii; 0 for modes that ignore it.
int RoughReach(int mode) {
    switch (mode) {
        case kTerrainVehicle:
        case kTerrainMapOnly: return 2;
        case kTerrainWallsOnly:
        case kTerrainPlacedBlocks: return 0;
        default: return 3;
    }
}

}  // namespace

bool BlocksInMode(int mode, int value) { return Blocks(mode, value, TerrainClass(value)); }

namespace {

// The grid's mask of what blocks a mode; false for a mode that blocks nothing.
bool ModeMask(int mode, TerrainGrid::Mask& mask) {
    switch (mode) {
        case kTerrainVehicle:
        case kTerrainTank: mask = TerrainGrid::kSolidMask; return true;
        case kTerrainWallsOnly: mask = TerrainGrid::kWallMask; return true;
        case kTerrainPlacedBlocks: mask = TerrainGrid::kPlacedBlockMask; return true;
        case kTerrainMapOnly: mask = TerrainGrid::kMapSolidMask; return true;
        default: return false;
    }
}

}  // namespace

int TerrainHit(const Game& g, int radius, int mode, uint8_t* roughFlag, int& normal, double x,
               double y, double prevX, double prevY) {
    const StageMap& map = g.map;
    int span = radius / 32 + 2;
    int r = std::max(radius, 1);
    int cx = CellOf(x), cy = CellOf(y);
    int roughReach = roughFlag ? RoughReach(mode) : 0;
    int result = kNoContact;
    // Where the grid's near bits see neither a blocking cell nor (when it is felt) rough
    // ground around the mover, nothing below can touch it.
    TerrainGrid::Mask mask;
    if (TerrainGrid::HasNearBits(span) && ModeMask(mode, mask) && cx >= 0 &&
        cx < StageMap::kColumns && cy >= 0 && cy < StageMap::kRows &&
        !map.terrain.MarkedNear(mask, span, cx, cy) &&
        (roughReach == 0 || !map.terrain.MarkedNear(TerrainGrid::kRoughMask, span, cx, cy)))
        return kNoContact;
    // Columns, and rows within each column, in order; cells outside the map are skipped.
    const int columns = std::min<int>(map.width, StageMap::kColumns);
    const int rows = std::min<int>(map.height, StageMap::kRows);
    const int c0 = std::max(cx - span, 0), c1 = std::min(cx + span, columns - 1);
    const int r0 = std::max(cy - span, 0), r1 = std::min(cy + span - 1, rows - 1);

    for (int c = c0; c <= c1; ++c) {
        for (int row = r0; row <= r1; ++row) {
            int v = map.terrain[row * StageMap::kColumns + c];
            if (v == 0) continue;  // open ground neither blocks nor slows
            int cls = TerrainClass(v);
            if (result == kNoContact && Blocks(mode, v, cls)) {
                result = CellContact(g, r, c, row, normal, false, x, y, prevX, prevY);
                // The tank keeps scanning so that rough ground anywhere under it counts.
                if (result != kNoContact && mode != kTerrainTank) return result;
            }
            if (cls == 9 && roughReach > 0) {
                int unused = 0;
                if (CellContact(g, roughReach * r, c, row, unused, true, x, y, prevX, prevY) != kNoContact)
                    *roughFlag = 1;
            }
        }
    }
    return result;
}

namespace {

// The cells TerrainHit looks at around a point, kept inside the map.
struct Window {
    int c0, c1, r0, r1;
};

Window ScanWindow(const StageMap& map, int span, int cx, int cy) {
    const int columns = std::min<int>(map.width, StageMap::kColumns);
    const int rows = std::min<int>(map.height, StageMap::kRows);
    return {std::max(cx - span, 0), std::min(cx + span, columns - 1), std::max(cy - span, 0),
            std::min(cy + span - 1, rows - 1)};
}

// TerrainHit without a rough flag for the modes of a sight line, which stop at the first
// contact of any blocking cell: so the cells may be tried in any order, and the grid's
// mask of blocking cells gives them without reading the open ground between.
bool StepBlocked(const Game& g, TerrainGrid::Mask mask, int r, const Window& w, double x,
                 double y, double prevX, double prevY) {
    for (int row = w.r0; row <= w.r1; ++row) {
        for (int first = w.c0; first <= w.c1; first += 64) {
            uint64_t bits = g.map.terrain.MaskBits(mask, row, first, std::min(first + 63, w.c1));
            for (; bits != 0; bits &= bits - 1) {
                int normal = 0;
                const int c = first + std::countr_zero(bits);
                if (CellContact(g, r, c, row, normal, false, x, y, prevX, prevY) != kNoContact)
                    return true;
            }
        }
    }
    return false;
}

}  // namespace

namespace {

bool TraceSight(const Game& g, double x, double y, double angle, double tx, double ty, int radius,
                bool halfway, int mode) {
    double distance = std::sqrt((tx - x) * (tx - x) + (ty - y) * (ty - y));
    double limit = (halfway ? distance / 2 : distance) + 1;
    const TerrainGrid::Mask mask = mode == 1 ? TerrainGrid::kWallMask : TerrainGrid::kPlacedBlockMask;
    const int span = radius / 32 + 2;
    const int r = std::max(radius, 1);
    // Where the grid's near bits for the mover's look see no blocking cell, the step is
    // clear without looking at the cells.
    const bool small = TerrainGrid::HasNearBits(span);
    double px = x, py = y;
    for (double stepped = 0; stepped <= limit; stepped += 32) {
        double nx = OffsetX(g.trig, px, 32, 0, angle);
        double ny = OffsetY(g.trig, py, 32, 0, angle);
        const int cx = CellOf(nx), cy = CellOf(ny);
        const bool open = small && cx >= 0 && cx < StageMap::kColumns && cy >= 0 &&
                          cy < StageMap::kRows && !g.map.terrain.MarkedNear(mask, span, cx, cy);
        if (!open && StepBlocked(g, mask, r, ScanWindow(g.map, span, cx, cy), nx, ny, px, py))
            return true;
        px = nx;
        py = ny;
    }
    return false;
}

}  // namespace

bool TerrainBlocksSight(const Game& g, double x, double y, double angle, double tx, double ty,
                        int radius, bool halfway, int mode) {
    const StageMap& map = g.map;
    const SightLine line{x, y, angle, tx, ty, radius, mode, halfway, map.width, map.height};
    const uint64_t revision = map.terrain.Revision();
    const int kept = map.sightMemo.Find(line, revision);
    if (kept >= 0) return kept == 1;
    const bool blocked = TraceSight(g, x, y, angle, tx, ty, radius, halfway, mode);
    map.sightMemo.Keep(line, revision, blocked);
    return blocked;
}

namespace {

// How far a body reaches past the map's nearest edge (0 or less while wholly on the map),
// and which edge that is.
struct Overhang {
    double depth;
    int normal, slide;  // the edge seen as a wall face
};

Overhang OverhangOf(const StageMap& map, double R, double x, double y) {
    const double w = map.width * 32.0, h = map.height * 32.0;
    const Overhang sides[4] = {
        {R - y, 256, 0},      // north
        {y + R - h, 768, 0},  // south
        {R - x, 0, 256},      // west
        {x + R - w, 512, 256} // east
    };
    Overhang most = sides[0];
    for (const Overhang& s : sides)
        if (s.depth > most.depth) most = s;
    return most;
}

}  // namespace

int EnemyTerrainHit(const Game& g, int radius, int mode, uint8_t* roughFlag, int& normal,
                    double x, double y, double prevX, double prevY) {
    const int result = TerrainHit(g, radius, mode, roughFlag, normal, x, y, prevX, prevY);
    if (result != kNoContact) return result;
    const StageMap& map = g.map;
    // A mover whose centre is still off the map is on its way in.
    if (!(prevX >= 0 && prevY >= 0 && prevX < map.width * 32.0 && prevY < map.height * 32.0))
        return kNoContact;
    // The edge stops a step that takes the body further past it; along it or back onto
    // the map the mover is free.
    const double R = std::max(radius, 2);
    const Overhang before = OverhangOf(map, R, prevX, prevY);
    const Overhang after = OverhangOf(map, R, x, y);
    if (after.depth <= 0 || after.depth <= before.depth) return kNoContact;
    normal = after.normal;
    return after.slide;
}
