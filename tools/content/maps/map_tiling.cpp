/*
 * Compiles a parsed map into per-cell layers: ground, objects, shadows, terrain values, spawns and
 * directions. CompileMap picks the chip set for the stage, takes the whole ground layer from
 * GroundChips, then visits each cell once for the other layers. Object chips follow from the eight
 * neighbours through NeighbourMask, shadows from the west, north and north-west ones. These
 * lookups read only the source map and never the layers being filled, so the order of the cells
 * does not affect the picture.
 */
#include "maps/map_tiling.h"

#include <cstdint>

#include "chip_layout.h"
#include "maps/neighbour_steps.h"
#include "maps/map_ground.h"

namespace mapc {

namespace {

using namespace chips;

// Object cells that join into one auto-tiled patch (the ground is map_ground's).
enum class Patch { Wall, Sandbags, Roof, Crown, Bridge };

bool InPatch(Kind k, Patch p) {
    switch (p) {
    case Patch::Wall: return k == Kind::Wall;
    case Patch::Sandbags: return k == Kind::Sandbags;
    case Patch::Roof: return k == Kind::Building;
    case Patch::Crown: return k == Kind::Tree || k == Kind::Forest;
    case Patch::Bridge: return k == Kind::Overpass;
    }
    return false;
}

// Which neighbours continue the patch; beyond the map edge the patch is taken to go on
// unless `edgeContinues` is false.
int NeighbourMask(const SourceMap& s, int c, int r, Patch p, bool edgeContinues = true) {
    int mask = 0;
    for (const NeighbourStep& st : kNeighbourSteps) {
        int nc = c + st.dx, nr = r + st.dy;
        if (nc < 0 || nr < 0 || nc >= s.Width() || nr >= s.Height()) {
            if (edgeContinues) mask |= st.bit;
            continue;
        }
        const Meaning& n = s.cells[nr][nc];
        // A half cell continues the patch only when its solid part reaches all the sides this step
        // needs; a half facing away leaves an edge here.
        if (InPatch(n.kind, p) && (ShapeSides(n.shape) & st.sidesNeeded) == st.sidesNeeded)
            mask |= st.bit;
    }
    return mask;
}

int BlobChip(int first, const SourceMap& s, int c, int r, Patch p) {
    return first + BlobVariant(NeighbourMask(s, c, r, p));
}

int HalfChip(int first, const SourceMap& s, int c, int r, Patch p, int shape) {
    int mask = NeighbourMask(s, c, r, p);
    return first + HalfOffset(shape, mask & HalfVerticalSide(shape), mask & HalfHorizontalSide(shape));
}

// Gives the object chip over the ground, or -1 for none. Roofs, crowns, rocks, crates and bridges
// ignore the shape; only walls and sandbags have halves.
int ObjectChip(const SourceMap& s, const ObjectLayout& l, int c, int r) {
    const Meaning& m = s.cells[r][c];
    switch (m.kind) {
    case Kind::Wall:
        return m.shape == 1 ? BlobChip(l.walls, s, c, r, Patch::Wall)
                            : HalfChip(l.wallHalves, s, c, r, Patch::Wall, m.shape);
    case Kind::Sandbags:
        return m.shape == 1 ? BlobChip(l.sandbags, s, c, r, Patch::Sandbags)
                            : HalfChip(l.sandbagHalves, s, c, r, Patch::Sandbags, m.shape);
    case Kind::Building: return BlobChip(l.roofs, s, c, r, Patch::Roof);
    case Kind::Tree:
    case Kind::Forest: return BlobChip(l.crowns, s, c, r, Patch::Crown);
    // CellHash stays below 1, so the product rounds down to a valid chip index, and a cell gets
    // the same rock on each compile.
    case Kind::Rock: return l.rocks + int(CellHash(c, r, 3) * kRockChips);
    case Kind::Crates: return l.crates + int(CellHash(c, r, 4) * kCrateChips);
    case Kind::Overpass: return l.bridge + (NeighbourMask(s, c, r, Patch::Bridge) & 15);
    default: break;
    }
    // A cell in a step of a wood's edge (both sides and the diagonal neighbour there under
    // crowns) takes the leaves reaching into that corner, so the edge runs on smoothly.
    const int mask = NeighbourMask(s, c, r, Patch::Crown, false);
    // Only kinds without an object of their own get here. The mask was taken with the map edge not
    // continuing, or cells at the border would grow leaves from crowns that do not exist.
    int corners = 0;
    for (int corner : {kNE, kSE, kSW, kNW}) {
        int sides = corner == kNE ? kN | kE : corner == kSE ? kS | kE : corner == kSW ? kS | kW : kN | kW;
        if ((mask & (corner | sides)) == (corner | sides)) corners |= corner;
    }
    // The shift brings the corner bits down to 1..15, and one less gives the index: a shifted
    // value of 5 takes the fifth fill.
    return corners ? l.crownFills + (corners >> 4) - 1 : -1;
}

// Callers test the result with "!", so kNoShadow must stay zero.
int ShadowOf(Kind k) {
    switch (k) {
    case Kind::Wall: case Kind::Building: case Kind::Tree: case Kind::Forest: case Kind::Overpass:
        return kLongShadow;
    case Kind::Sandbags: return kShortShadow;
    default: return kNoShadow;
    }
}

// Shadows fall toward the bottom-right from the west, north and north-west neighbours
// (when their solid part reaches our side or corner) and from an upper-left half itself.
int ShadowChip(const SourceMap& s, int c, int r) {
    const Meaning& m = s.cells[r][c];
    if (m.shape == 1 && (m.kind == Kind::Wall || m.kind == Kind::Building)) return -1;  // covered
    // The offsets passed are only -1 or 0, so the right and bottom edges need no check. Beyond the
    // map nothing casts, unlike patches, which run on there.
    auto cast = [&](int dx, int dy, int sidesNeeded) {
        int nc = c + dx, nr = r + dy;
        if (nc < 0 || nr < 0) return int(kNoShadow);
        const Meaning& n = s.cells[nr][nc];
        return (ShapeSides(n.shape) & sidesNeeded) == sidesNeeded ? ShadowOf(n.kind) : kNoShadow;
    };
    // An upper-left half shades the open lower-right half of its own cell.
    int self = m.shape == 5 ? ShadowOf(m.kind) : kNoShadow;
    int west = cast(-1, 0, kE);
    int north = cast(0, -1, kS);
    // The north-west cell reaches our corner unless it is an upper-left half.
    int northWest = kNoShadow;
    if (c > 0 && r > 0 && s.cells[r - 1][c - 1].shape != 5) northWest = ShadowOf(s.cells[r - 1][c - 1].kind);
    if (!self && !west && !north && !northWest) return -1;
    // One crown alone casts into this cell: its shadow keeps the crown's round corner.
    auto crown = [&](int dx, int dy) {
        // Has no bounds check: it runs only after the same neighbour has given a long shadow,
        // which proves it is in the map. The kind is tested because walls, buildings and bridges
        // cast long shadows too.
        Kind k = s.cells[r + dy][c + dx].kind;
        return k == Kind::Tree || k == Kind::Forest;
    };
    if (!self && chips::HasRoundCrowns(ChipsForStage(s.stage).chipSet)) {
        if (northWest == kLongShadow && !west && !north && crown(-1, -1))
            return chips::LoneCrownShadowChip(chips::LoneCrown::NorthWest);
        if (north == kLongShadow && !west && !northWest && crown(0, -1))
            return chips::LoneCrownShadowChip(chips::LoneCrown::North);
        if (west == kLongShadow && !north && !northWest && crown(-1, 0))
            return chips::LoneCrownShadowChip(chips::LoneCrown::West);
    }
    return chips::ShadowChip(self, west, north, northWest);
}

// Codes 128..191 and 240..255 are still written to the spawn layer but do not raise the enemy
// count.
bool CountsAsEnemy(int code) {
    // The stage result counts the lower and normal layers; the family variants land in
    // the normal layer.
    return code < 128 || (code >= 192 && code < 240);
}

}  // namespace

std::optional<CompiledMap> CompileMap(const SourceMap& s, MapError* error) {
    CompiledMap out;
    out.width = s.Width();
    out.height = s.Height();
    if (s.hard && (s.stage % 4 == 0 || s.stage == 25)) {
        *error = {s.path, 0, 0, "stage " + std::to_string(s.stage) + " has no hard map"};
        return std::nullopt;
    }
    StageChips stageChips = ChipsForStage(s.stage);
    out.chipSet = stageChips.chipSet;
    const ObjectLayout layout = LayoutForChipSet(out.chipSet);
    size_t n = size_t(out.width) * out.height;
    out.shadow.assign(n, -1);
    out.objects.assign(n, -1);
    out.spawns.assign(n, -1);
    out.terrain.assign(n, 0);
    out.directions.assign(n, 0);
    out.ground = GroundChips(s);
    int starts = 0;
    for (int r = 0; r < out.height; ++r) {
        for (int c = 0; c < out.width; ++c) {
            size_t i = size_t(r) * out.width + c;
            const Meaning& m = s.cells[r][c];
            out.objects[i] = ObjectChip(s, layout, c, r);
            out.shadow[i] = ShadowChip(s, c, r);
            out.terrain[i] = TerrainValue(m.kind, m.shape);
            if (m.marker == MarkerType::None) continue;
            // Directions go up to 25, below 32, so both values can be read back: direction 4 in
            // corner 2 is stored as 68.
            out.directions[i] = m.direction + m.corner * 32;
            if (m.marker == MarkerType::Start) {
                out.terrain[i] = kStartMarker;
                out.startColumn = c;
                out.startRow = r;
                ++starts;
                continue;
            }
            out.spawns[i] = m.enemyCode;
            if (CountsAsEnemy(m.enemyCode)) ++out.enemies;
            // A flag's marker replaces the terrain value set above; without a flag the enemy's
            // cell keeps the value of its ground.
            switch (m.flag) {
            case MarkerFlag::Target: out.terrain[i] = kTargetMarker; ++out.targets; break;
            case MarkerFlag::Hold: out.terrain[i] = kHoldMarker; break;
            case MarkerFlag::Wake: out.terrain[i] = kWakeMarker; break;
            case MarkerFlag::None: break;
            }
        }
    }
    // Tested after the loop so that the message can give the full count.
    if (starts != 1) {
        *error = {s.path, 0, 0,
                  starts == 0 ? "the map has no start marker"
                              : "the map has " + std::to_string(starts) + " start markers; one is needed"};
        return std::nullopt;
    }
    // Each division rounds down before the multiplication by 60, so the order matters. A map of
    // 100 x 50 cells with 4 targets gives 70000 / 2508 = 27 and 40 / 3 = 13, so 1620 + 780 + 3 =
    // 2403.
    out.parTime = ((out.width * out.height * 14) / 2508) * 60 + ((out.targets * 10) / 3) * 60 + 3;
    return out;
}

}  // namespace mapc
