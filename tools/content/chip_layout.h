#pragma once
// Which chip of the stage chip sheets holds which tile. The sheet drawer and the map
// compiler both read this header, so the tile drawn at an index is the tile the compiler
// means when it writes that index into a map.
//
// Sheets: "map/stage%d/haikei.bmp" (ground) and "map/stage%d/chikei.bmp" (objects) for the
// six chip sets, 512 chips of 32 x 32, 16 per row; "map/shadow.bmp", 144 chips, 16 per row.
//
// Auto-tiled object patches ("blobs": walls, sandbags, tree crowns, roofs) come in 47
// variants chosen by which of the eight neighbours belong to the same patch; a diagonal
// neighbour only counts when both cells beside it do, which is what leaves 47 of 256.
// Ground patches (roads, earth, rough ground) are traced more finely (see below).
#include <array>
#include <cstddef>
#include <iterator>

namespace chips {

constexpr int kSheetColumns = 16;
constexpr int kSheetChips = 512;
constexpr int kChipSize = 32;
constexpr int kShadowChips = 144;
constexpr int kChipSets[] = {1, 5, 9, 13, 17, 21};

// ---- neighbour masks

enum Neighbour : int {
    kN = 1, kE = 2, kS = 4, kW = 8,        // sides
    kNE = 16, kSE = 32, kSW = 64, kNW = 128  // corners
};

// Drops the corner bits that cannot matter: a corner counts only with both its sides.
constexpr int CanonicalBlobMask(int mask) {
    int m = mask & 15;
    if ((mask & kNE) && (m & kN) && (m & kE)) m |= kNE;
    if ((mask & kSE) && (m & kS) && (m & kE)) m |= kSE;
    if ((mask & kSW) && (m & kS) && (m & kW)) m |= kSW;
    if ((mask & kNW) && (m & kN) && (m & kW)) m |= kNW;
    return m;
}

constexpr int kBlobVariants = 47;
constexpr int kBlobChips = 48;  // three sheet rows; the last chip stays unused

// The canonical masks in increasing order: variant i of a blob is kBlobMasks[i].
constexpr std::array<int, kBlobVariants> kBlobMasks = [] {
    std::array<int, kBlobVariants> out{};
    int n = 0;
    for (int m = 0; m < 256; ++m)
        if (CanonicalBlobMask(m) == m) out[n++] = m;
    return out;
}();

// Variant (0..46) of any eight-neighbour mask.
constexpr int BlobVariant(int mask) {
    int m = CanonicalBlobMask(mask);
    for (int i = 0; i < kBlobVariants; ++i)
        if (kBlobMasks[i] == m) return i;
    return 0;
}

// ---- diagonal halves
// Shapes as the terrain grid counts them: 1 whole cell, 2 lower-right half, 3 lower-left,
// 4 upper-right, 5 upper-left. A half has two straight sides; its chip shows whether the
// neighbour on each of them continues the patch (bit 0 the vertical side, bit 1 the
// horizontal one), so 4 chips per shape.
constexpr int kHalfChips = 16;

// The two straight sides of a half, as side bits.
constexpr int HalfVerticalSide(int shape) { return (shape == 2 || shape == 4) ? kE : kW; }
constexpr int HalfHorizontalSide(int shape) { return (shape == 2 || shape == 3) ? kS : kN; }
// The sides a shape covers whole (a whole cell covers all four).
constexpr int ShapeSides(int shape) {
    return shape == 1 ? (kN | kE | kS | kW)
         : (shape >= 2 && shape <= 5) ? (HalfVerticalSide(shape) | HalfHorizontalSide(shape))
         : 0;
}
constexpr int HalfOffset(int shape, bool verticalSame, bool horizontalSame) {
    return (shape - 2) * 4 + (verticalSame ? 1 : 0) + (horizontalSame ? 2 : 0);
}

// ---- smoothed ground patches
// Roads, bare earth and rough ground are traced on the grid of cell corners: where a
// staircase of cells turns, the patch's outline cuts 45 degrees across the corner through
// the midpoints of the two sides there, so a road drawn as a staircase reads as a straight
// diagonal road and a bend reads as a bend. A cell of the patch cuts a corner when both
// sides there leave the patch; a plain cell beside the patch fills a corner when both its
// sides and the diagonal neighbour there belong to it ("fill" chips). Where exactly one
// side of a patch cell leaves the patch, the outline runs along that side unless the cell
// beyond it fills the corner.
//
// A patch cell's key: side bits (kN..kW, set where the side continues the patch) and, for
// corners with exactly one side continuing, the corner bit (kNE..kNW) when the cell beyond
// the other side fills that corner.
constexpr bool IsPatchKey(int key) {
    const int corner[4][2] = {{kNE, kN | kE}, {kSE, kS | kE}, {kSW, kS | kW}, {kNW, kN | kW}};
    for (auto& c : corner) {
        int sides = key & c[1];
        bool mixed = sides != 0 && sides != c[1];
        if ((key & c[0]) && !mixed) return false;
    }
    return true;
}

constexpr int kPatchKeys = 82;
static_assert([] {
    int n = 0;
    for (int k = 0; k < 256; ++k) n += IsPatchKey(k);
    return n;
}() == kPatchKeys);
constexpr std::array<int, kPatchKeys> kPatchKeyList = [] {
    std::array<int, kPatchKeys> out{};
    int n = 0;
    for (int k = 0; k < 256; ++k)
        if (IsPatchKey(k)) out[n++] = k;
    return out;
}();

// Variant (0..81) of a patch key; -1 for a key that is not one.
constexpr int PatchVariant(int key) {
    for (int i = 0; i < kPatchKeys; ++i)
        if (kPatchKeyList[i] == key) return i;
    return -1;
}

// Fill chips of plain cells: corner bits kNE..kNW shifted down by 4 (1 NE, 2 SE, 4 SW,
// 8 NW), chips 1..15 after the patch keys.
constexpr int kFillChips = 15;
constexpr int kPatchChips = kPatchKeys + kFillChips;
constexpr int FillOffset(int cornerBits) { return kPatchKeys + (cornerBits >> 4) - 1; }

// ---- ground sheet (the same places in every chip set)

constexpr int kGroundPlain = 0;        // plain ground: 48 variants, 0, 1 and 44 nearly bare
constexpr int kGroundPlainCount = 48;
constexpr int kGroundRoad = 48;        // smoothed road patch on plain ground
constexpr int kGroundRoadOnDirt = kGroundRoad + kPatchChips;  // the same running through earth
constexpr int kGroundDirt = kGroundRoadOnDirt + kPatchChips;  // second open ground (bare earth, gravel)
constexpr int kGroundRough = kGroundDirt + kPatchChips;  // rough ground (mud, rubble, slush)
constexpr int kGroundRoughHalves = kGroundRough + kPatchChips;
constexpr int kGroundUsed = kGroundRoughHalves + kHalfChips;  // end of the patches; details follow

// Ground details a map scatters over its plain ground, so that the stages of one chip set
// each look their own (chips::kGroundDetails on): eight chips per family, drawn on bare
// plain ground in the set's colours. Runs (tread marks, cables, lane lines) carry their
// vertical pieces in chips 0..3 and their horizontal ones in 4..7, meeting the next cell
// of the run at the same place.
enum class Detail { Tracks, Craters, Oil, Cables, Markings, Drifts, Debris };
constexpr int kDetailFamilies = 7;
constexpr int kDetailChips = 8;
constexpr bool IsRunDetail(Detail d) { return d == Detail::Tracks || d == Detail::Cables || d == Detail::Markings; }
constexpr const char* kDetailNames[kDetailFamilies] = {"tracks", "craters", "oil", "cables",
                                                       "markings", "drifts", "debris"};
constexpr int kGroundDetails = kGroundUsed;
constexpr int DetailChip(Detail d, int i) { return kGroundDetails + int(d) * kDetailChips + i; }
constexpr int kGroundDrawn = kGroundDetails + kDetailFamilies * kDetailChips;  // the rest stay empty
static_assert(kGroundDrawn <= kSheetChips);

// Plain-ground variants that carry no detail at all (the default ground chips among them).
constexpr bool IsBarePlainVariant(int v) { return v == 0 || v == 1 || v == 44; }

// ---- object sheet (per chip set: split by what is drawn under and over the actors)

struct ObjectLayout {
    int sandbags = 0;      // low obstacle blob
    int sandbagHalves = 0;
    int walls = 0;         // wall blob
    int wallHalves = 0;
    int rocks = 0;         // 4 boulders (walls)
    int crates = 0;        // 4 crate stacks (low obstacles)
    int crowns = 0;        // tree crown blob, over the actors
    int roofs = 0;         // roof blob, over the actors
    int bridge = 0;        // overpass deck, 16 chips by side mask, over the actors
    int crownFills = 0;    // leaves of a wood reaching into a corner of a cell beside it (15, by
                           // corners as the ground's fill chips), over the actors
    int used = 0;          // end of the highest group
};

constexpr int kRockChips = 4;
constexpr int kCrateChips = 4;
constexpr int kBridgeChips = 16;
constexpr int kCrownFillChips = 15;

// Groups meant for under the actors fill the sheet from chip 0 up to the set's split value,
// in this order, as long as each fits; the groups meant for over the actors follow from the
// split value on, then whatever did not fit below it. A blob keeps its halves next to it.
struct ObjectBlock {
    int ObjectLayout::*first;
    int firstSize;
    int ObjectLayout::*second;  // nullptr when the block is one group
    int secondSize;
};

constexpr ObjectBlock kUnderBlocks[] = {
    {&ObjectLayout::sandbags, kBlobChips, &ObjectLayout::sandbagHalves, kHalfChips},
    {&ObjectLayout::walls, kBlobChips, &ObjectLayout::wallHalves, kHalfChips},
    {&ObjectLayout::rocks, kRockChips, nullptr, 0},
    {&ObjectLayout::crates, kCrateChips, nullptr, 0},
};

constexpr ObjectBlock kOverBlocks[] = {
    {&ObjectLayout::crowns, kBlobChips, nullptr, 0},
    {&ObjectLayout::roofs, kBlobChips, nullptr, 0},
    {&ObjectLayout::bridge, kBridgeChips, nullptr, 0},
    {&ObjectLayout::crownFills, kCrownFillChips, nullptr, 0},
};

constexpr int PlaceBlock(ObjectLayout& l, const ObjectBlock& b, int at) {
    l.*b.first = at;
    if (b.second) l.*b.second = at + b.firstSize;
    return at + b.firstSize + b.secondSize;
}

constexpr ObjectLayout LayoutForSplit(int split) {
    ObjectLayout l{};
    int under = 0;
    bool placed[std::size(kUnderBlocks)] = {};
    for (size_t i = 0; i < std::size(kUnderBlocks); ++i) {
        const ObjectBlock& b = kUnderBlocks[i];
        if (under + b.firstSize + b.secondSize > split) continue;
        under = PlaceBlock(l, b, under);
        placed[i] = true;
    }
    int over = split < under ? under : split;
    for (const ObjectBlock& b : kOverBlocks) over = PlaceBlock(l, b, over);
    for (size_t i = 0; i < std::size(kUnderBlocks); ++i)
        if (!placed[i]) over = PlaceBlock(l, kUnderBlocks[i], over);
    l.used = over;
    return l;
}

// ---- per-stage chip settings

struct StageChips {
    int chipSet;       // the stage whose sheets are used
    int split;         // object chips from this index on are drawn over the actors
    int defaultGround; // ground chip drawn where a map has none and outside the map
};

// Stages 1..25; index 0 unused.
constexpr StageChips kStageChips[26] = {
    {1, 384, 44},
    {1, 384, 44}, {1, 384, 44}, {1, 384, 44}, {1, 384, 44},
    {5, 384, 0},  {5, 384, 0},  {5, 384, 0},  {5, 384, 0},
    {9, 128, 1},  {9, 128, 0},  {9, 128, 0},  {9, 128, 0},
    {13, 0, 0},   {13, 0, 0},   {13, 0, 0},   {13, 0, 0},
    {17, 128, 0}, {17, 128, 0}, {17, 128, 0}, {17, 128, 0},
    {21, 64, 0},  {21, 64, 0},  {21, 64, 0},  {21, 64, 0},
    {1, 1024, 0},
};

constexpr StageChips ChipsForStage(int stage) {
    if (stage >= 1 && stage <= 25) return kStageChips[stage];
    return {stage, 1024, 0};
}

// The split value every stage of a chip set shares (stage 25 borrows set 1 with its own).
constexpr int SplitForChipSet(int chipSet) { return ChipsForStage(chipSet).split; }

constexpr ObjectLayout LayoutForChipSet(int chipSet) {
    return LayoutForSplit(SplitForChipSet(chipSet));
}

// ---- shadow sheet (shared by every chip set)
// A cell's shadow comes from its west, north and north-west neighbours and, for an
// upper-left half, from itself; each casts nothing, a short shadow (low obstacles) or a
// long one (walls, trees, roofs), toward the bottom-right.
enum ShadowLength : int { kNoShadow = 0, kShortShadow = 1, kLongShadow = 2 };
constexpr int kShadowShortPixels = 5;
constexpr int kShadowLongPixels = 10;
constexpr int kShadowUsed = 81;

constexpr int ShadowChip(int self, int west, int north, int northWest) {
    return self * 27 + west * 9 + north * 3 + northWest;
}

// A long shadow cast by one tree crown alone (the other two neighbours cast nothing) has
// the crown's round corner where it shows in the cell, at (long, long): the bottom-right
// corner of a crown to the north-west, the bottom-left of one to the north, the top-right
// of one to the west. Walls and roofs keep the square corners.
enum class LoneCrown : int { NorthWest = 0, North = 1, West = 2 };
constexpr int kShadowLoneCrown = kShadowUsed;
constexpr int LoneCrownShadowChip(LoneCrown from) { return kShadowLoneCrown + int(from); }
constexpr int kCrownCornerRadius = 12;  // the round of a leafy or palm crown's outer corner
constexpr int kShadowDrawn = kShadowLoneCrown + 3;
static_assert(kShadowDrawn <= 144);
// Crowns are round in the leafy and palm sets; the camouflage netting of sets 17 and 21
// has square corners and takes the square shadows.
constexpr bool HasRoundCrowns(int chipSet) { return chipSet != 17 && chipSet != 21; }

}  // namespace chips
