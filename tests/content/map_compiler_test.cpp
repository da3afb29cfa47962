// The map compiler: auto-tiling on small sources, the messages for broken sources, the
// FMF encoding, and the real stage maps of content/maps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <queue>
#include <sstream>

#include "chip_layout.h"
#include "game/game.h"
#include "core/null_kit.h"
#include "stage/map_loader.h"
// The compiler is a build tool, not part of the game library: its sources are built in.
#include "maps/fmf_writer.cpp"
#include "maps/map_ground.cpp"
#include "maps/map_legend.cpp"
#include "maps/map_source.cpp"
#include "maps/map_tiling.cpp"
#include "pictures/chip_sheets_paint.cpp"

namespace {

using namespace mapc;

// Compiles map sources and checks the result cell by cell. Text goes through ParseMapSource to a
// SourceMap, then through CompileMap to a CompiledMap of parallel layers, and EncodeFmf turns that
// into the bytes of a map file. The small tests write their sources inline and work the expected
// chips out from neighbour masks; the stage tests at the end read real sources, compare them with
// the built files and with what the game loads, and walk a tank through them. A source that builds
// on another asks a reader callback for it; the one here finds nothing.
std::optional<std::string> NoFiles(const std::string&) { return std::nullopt; }

// Gives nullopt when either step fails, with the reason in error. The path is only a name here,
// but it still matters: the parser takes the stage number and the hard flag from it, so a broken
// name is an error of its own.
std::optional<CompiledMap> Compile(const std::string& text, MapError* error,
                                   const std::string& path = "maps/stage1.txt") {
    std::optional<SourceMap> s = ParseMapSource(path, text, NoFiles, error);
    if (!s) return std::nullopt;
    return CompileMap(*s, error);
}

// Takes only the rows and the legend entries and adds the block lines round them; without entries
// the legend block is left out and the built-in characters serve. A failure is recorded with the
// compiler's message, and the caller then gets an empty map.
CompiledMap MustCompile(const std::string& grid, const std::string& legend = "") {
    MapError error;
    std::string text = (legend.empty() ? "" : "legend\n" + legend + "end\n") + "map\n" + grid + "end\n";
    std::optional<CompiledMap> m = Compile(text, &error);
    EXPECT_TRUE(m.has_value()) << error.Format();
    return m ? *m : CompiledMap{};
}

// Layers are stored row by row, without gaps, so the cell is at r * width + c. The column comes
// first in the arguments, and both must lie inside the map.
int At(const CompiledMap& m, const std::vector<int>& layer, int c, int r) {
    return layer[size_t(r) * m.width + c];
}

// The inline sources compile as stage 1 by default, and the expected object chips below count from
// the group starts of this layout.
const chips::ObjectLayout kSet1 = chips::LayoutForChipSet(1);

TEST(MapCompiler, WallsJoinTheirNeighbours) {
    // A 3 x 3 block of wall, a lone wall, and walls running off the map's right edge.
    CompiledMap m = MustCompile(
        "S.......\n"
        ".###....\n"
        ".###..##\n"
        ".###....\n"
        ".....#..\n"
        "........\n");
    using namespace chips;
    // The mask holds one bit for each of the eight neighbours that the wall joins, so 255 is a
    // cell with wall all round. The chip is the start of the wall group plus the variant for that
    // mask.
    struct Case {
        int c, r, mask;
    } cases[] = {
        {2, 2, 255},                          // inside the block
        {1, 1, kE | kS | kSE},                // top-left corner
        {2, 1, kE | kS | kW | kSE | kSW},     // top edge
        {3, 3, kN | kW | kNW},                // bottom-right corner
        {5, 4, 0},                            // alone
        {7, 2, kE | kW},                      // the map edge continues the wall
    };
    for (const Case& k : cases)
        EXPECT_EQ(At(m, m.objects, k.c, k.r), kSet1.walls + BlobVariant(k.mask))
            << "cell " << k.c << "," << k.r;
    EXPECT_EQ(At(m, m.objects, 0, 1), -1);
}

TEST(MapCompiler, RoadsAndRoughGroundPickGroundChips) {
    CompiledMap m = MustCompile(
        "S.=...\n"
        "..===.\n"
        "..=.~~\n");
    using namespace chips;
    EXPECT_EQ(At(m, m.ground, 2, 1), kGroundRoad + PatchVariant(kN | kE | kS));
    EXPECT_EQ(At(m, m.ground, 4, 1), kGroundRoad + PatchVariant(kW));
    // Rough ground runs on under the road's edge; the map's edge continues it.
    EXPECT_EQ(At(m, m.ground, 4, 2), kGroundRough + PatchVariant(kN | kE | kS));
    // The plain cell in the road's inner corner fills that corner with road.
    EXPECT_EQ(At(m, m.ground, 3, 2), kGroundRoad + FillOffset(kNW));
    int plain = At(m, m.ground, 0, 1);
    EXPECT_TRUE(plain >= kGroundPlain && plain < kGroundPlain + kGroundPlainCount);
}

// A road drawn as a staircase is traced as a diagonal: its cells cut the corners where
// both sides leave it, and the plain cells in its steps fill theirs; a cell whose one side
// leaves the road keeps the road going into such a fill.
TEST(MapCompiler, StaircasesAreTracedAsDiagonals) {
    CompiledMap m = MustCompile(
        "S...==\n"
        "...==.\n"
        "..==..\n"
        ".==...\n"
        ".:::::\n"
        ".:===:\n"
        ".:::::\n");
    using namespace chips;
    struct Case {
        int c, r, chip;
    } cases[] = {
        {3, 1, kGroundRoad + PatchVariant(kE | kS | kNE | kSW)},  // cut north-west
        {4, 1, kGroundRoad + PatchVariant(kN | kW | kNE | kSW)},  // cut south-east
        {3, 0, kGroundRoad + FillOffset(kSE)},
        {5, 1, kGroundRoad + FillOffset(kNW)},
        {2, 1, kGroundRoad + FillOffset(kSE)},
        // A road through earth lies on earth; the earth runs on under it without a rim.
        {3, 5, kGroundRoadOnDirt + PatchVariant(kE | kW)},
        {3, 4, kGroundDirt + PatchVariant(kE | kS | kW)},
        {5, 5, kGroundDirt + PatchVariant(kN | kE | kS | kW)},
    };
    for (const Case& k : cases) EXPECT_EQ(At(m, m.ground, k.c, k.r), k.chip) << "cell " << k.c << "," << k.r;
}

// Ground details go on plain ground only, runs along columns and rows, and change nothing
// but the ground chips.
TEST(MapCompiler, DetailsLieOnPlainGroundOnly) {
    std::string grid;
    for (int r = 0; r < 40; ++r) grid += r == 39 ? "S..==..#...:::...\n" : "...==..#...:::...\n";
    CompiledMap plain = MustCompile(grid);
    MapError error;
    std::optional<CompiledMap> m = Compile("details tracks 1 craters 0.5\nmap\n" + grid + "end\n", &error);
    ASSERT_TRUE(m.has_value()) << error.Format();
    using namespace chips;
    int tracks = 0, craters = 0;
    for (int r = 0; r < m->height; ++r) {
        for (int c = 0; c < m->width; ++c) {
            int chip = At(*m, m->ground, c, r), before = At(plain, plain.ground, c, r);
            bool isPlain = before < kGroundPlainCount;
            if (!isPlain) {
                EXPECT_EQ(chip, before) << "cell " << c << "," << r;
            }
            bool detail = chip >= kGroundDetails && chip < kGroundDrawn;
            EXPECT_TRUE(!detail || isPlain) << "cell " << c << "," << r;
            tracks += chip >= DetailChip(Detail::Tracks, 0) && chip < DetailChip(Detail::Tracks, kDetailChips);
            craters += chip >= DetailChip(Detail::Craters, 0) && chip < DetailChip(Detail::Craters, kDetailChips);
        }
    }
    EXPECT_GT(tracks, 0);
    EXPECT_GT(craters, 0);
    // Tracks come in runs: somewhere three plain cells one above the other carry the
    // vertical pieces that join.
    bool run = false;
    auto vertical = [&](int c, int r) {
        int chip = At(*m, m->ground, c, r);
        return chip >= DetailChip(Detail::Tracks, 0) && chip < DetailChip(Detail::Tracks, 4);
    };
    for (int c = 0; c < m->width; ++c)
        for (int r = 0; r + 2 < m->height; ++r) run |= vertical(c, r) && vertical(c, r + 1) && vertical(c, r + 2);
    EXPECT_TRUE(run);
    EXPECT_EQ(m->terrain, plain.terrain);
    EXPECT_EQ(m->objects, plain.objects);
    EXPECT_EQ(m->spawns, plain.spawns);
}

TEST(MapCompiler, HalvesJoinOnlyAlongTheirStraightSides) {
    // '3' is a wall filling the lower-right half: it reaches east and south.
    CompiledMap m = MustCompile(
        "S....\n"
        ".3#..\n"
        ".#...\n"
        ".....\n");
    using namespace chips;
    // Both straight sides of the half meet a wall here, at 2,1 and at 1,2.
    EXPECT_EQ(At(m, m.objects, 1, 1), kSet1.wallHalves + HalfOffset(2, true, true));
    // The wall east of it sees the half on its west side; the one below sees it north.
    EXPECT_EQ(At(m, m.objects, 2, 1), kSet1.walls + BlobVariant(kW));
    // The wall at 2,1 touches this one diagonally, yet kNE is not in the mask: the cell to the
    // east, 2,2, is open, and a diagonal counts only when the sides next to it join too. The same
    // holds for kSW in the check above.
    EXPECT_EQ(At(m, m.objects, 1, 2), kSet1.walls + BlobVariant(kN));
    EXPECT_EQ(At(m, m.terrain, 1, 1), 2);
}

TEST(MapCompiler, ShadowsFallToTheBottomRight) {
    CompiledMap m = MustCompile(
        "S.....\n"
        ".#....\n"
        "......\n"
        "...s..\n"
        "......\n");
    using namespace chips;
    // The wall at 1,1 marks three cells: the one to its east through the second argument, the one
    // to its south through the third and the one diagonally between them through the fourth.
    EXPECT_EQ(At(m, m.shadow, 2, 1), ShadowChip(kNoShadow, kLongShadow, kNoShadow, kNoShadow));
    EXPECT_EQ(At(m, m.shadow, 1, 2), ShadowChip(kNoShadow, kNoShadow, kLongShadow, kNoShadow));
    EXPECT_EQ(At(m, m.shadow, 2, 2), ShadowChip(kNoShadow, kNoShadow, kNoShadow, kLongShadow));
    // The low obstacle at 3,3 darkens the cell to its east in the same place as a wall would, but
    // with the short shadow.
    EXPECT_EQ(At(m, m.shadow, 4, 3), ShadowChip(kNoShadow, kShortShadow, kNoShadow, kNoShadow));
    EXPECT_EQ(At(m, m.shadow, 0, 1), -1);  // up-left of the wall: no shadow
    EXPECT_EQ(At(m, m.shadow, 1, 1), -1);  // under the wall itself
}

// A lone crown's shadow keeps the crown's round corner where it shows; a wall's, a row of
// trees' and the square netting's of sets 17 and 21 keep square corners.
TEST(MapCompiler, ALoneCrownCastsARoundCorneredShadow) {
    using namespace chips;
    const std::string grid =
        "S.......\n"
        ".T...#..\n"
        "........\n"
        ".TT.....\n"
        "........\n";
    CompiledMap m = MustCompile(grid);
    EXPECT_EQ(At(m, m.shadow, 2, 2), LoneCrownShadowChip(LoneCrown::NorthWest));
    EXPECT_EQ(At(m, m.shadow, 1, 2), LoneCrownShadowChip(LoneCrown::North));
    EXPECT_EQ(At(m, m.shadow, 2, 1), LoneCrownShadowChip(LoneCrown::West));
    EXPECT_EQ(At(m, m.shadow, 6, 2), ShadowChip(kNoShadow, kNoShadow, kNoShadow, kLongShadow));
    // Under a row of two: the band is square between them, round at its ends.
    EXPECT_EQ(At(m, m.shadow, 2, 4), ShadowChip(kNoShadow, kNoShadow, kLongShadow, kLongShadow));
    EXPECT_EQ(At(m, m.shadow, 3, 4), LoneCrownShadowChip(LoneCrown::NorthWest));
    MapError error;
    std::optional<CompiledMap> netting = Compile("map\n" + grid + "end\n", &error, "maps/stage17.txt");
    ASSERT_TRUE(netting.has_value()) << error.Format();
    EXPECT_EQ(At(*netting, netting->shadow, 2, 2), ShadowChip(kNoShadow, kNoShadow, kNoShadow, kLongShadow));
}

TEST(MapCompiler, TerrainValuesByMeaning) {
    CompiledMap m = MustCompile("S#1379sc~%TRBH=:.\n");
    // One value for each character of the row above, in order. The start gives the marker value
    // 164 instead of a kind of ground.
    const int expected[] = {164, 1, 3, 2, 19, 18, 5, 5, 9, 9, 1, 1, 1, 0, 0, 0, 0};
    for (int c = 0; c < m.width; ++c) EXPECT_EQ(At(m, m.terrain, c, 0), expected[c]) << "column " << c;
    CompiledMap halves = MustCompile("Sab\n", "  a  low upper-left\n  b  rough lower-left\n");
    // A half is the value of the whole cell plus an offset for its corner: low upper-left is 5 +
    // 18 = 23, rough lower-left is 9 + 2 = 11. The wall halves 7 and 1 show the same offsets from
    // 1, giving 19 and 3.
    EXPECT_EQ(At(halves, halves.terrain, 1, 0), 23);
    EXPECT_EQ(At(halves, halves.terrain, 2, 0), 11);
    // Water stops vehicles but not shots, and lies on a riverbed of its own, with no object.
    CompiledMap river = MustCompile("Sww\n", "  w  water\n");
    EXPECT_EQ(At(river, river.terrain, 1, 0), 5);
    EXPECT_EQ(At(river, river.objects, 1, 0), -1);
    // Any shape of the riverbed group will do; only the group itself is fixed here.
    EXPECT_GE(At(river, river.ground, 1, 0), chips::kGroundDirt);
    EXPECT_LT(At(river, river.ground, 1, 0), chips::kGroundDirt + chips::kBlobChips);
}

TEST(MapCompiler, MarkersCarryCodeDirectionCornerAndFlag) {
    CompiledMap m = MustCompile("Sabcde\n",
                                "  S  start facing left corner lower-right on road\n"
                                "  a  enemy soldier facing down target\n"
                                "  b  enemy 200 aim hold\n"
                                "  c  enemy mine spot up-left wake\n"
                                "  d  enemy light-tank-3 facing 5 corner top-left on rough\n"
                                "  e  enemy 130 facing up\n");
    struct Case {
        int spawn, direction, terrain;
    } cases[] = {
        {-1, 8 + 128, 164}, {0, 4, 167}, {200, 16, 168}, {15, 17, 169}, {195, 5 + 32, 9}, {130, 12, 0},
    };
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(At(m, m.spawns, c, 0), cases[c].spawn) << "column " << c;
        EXPECT_EQ(At(m, m.directions, c, 0), cases[c].direction) << "column " << c;
        EXPECT_EQ(At(m, m.terrain, c, 0), cases[c].terrain) << "column " << c;
    }
    EXPECT_EQ(m.targets, 1);
    EXPECT_EQ(m.enemies, 4);  // 130 is in the upper layer, which the result does not count
    // The start stands on road, which runs on past the edges of this one-row map.
    using namespace chips;
    EXPECT_EQ(At(m, m.ground, 0, 0), kGroundRoad + PatchVariant(kN | kS | kW));
}

TEST(MapCompiler, ParTimeFollowsSizeAndTargets) {
    std::string grid;
    // Twenty columns by 90 rows, with 19 cells of t in the second row. Both maps share the grid,
    // so only the meaning of t changes the par time.
    for (int r = 0; r < 90; ++r) grid += std::string(r == 0 ? "S" : ".") + std::string(19, r == 1 ? 't' : '.') + "\n";
    CompiledMap none = MustCompile(grid, "  t  open\n");
    // The divisions are whole-number ones: 20 * 90 * 14 = 25200, over 2508 gives 10, times 60 is
    // 600, and the fixed 3 makes 603.
    EXPECT_EQ(none.parTime, 603);
    CompiledMap targets = MustCompile(grid, "  t  enemy soldier target\n");
    EXPECT_EQ(targets.targets, 19);
    // The targets add 190 / 3 = 63, times 60 = 3780, to the 603 of the bare map: 4383. Dividing
    // after the multiplication by 60 would give another result.
    EXPECT_EQ(targets.parTime, ((20 * 90 * 14) / 2508) * 60 + ((19 * 10) / 3) * 60 + 3);
}

TEST(MapCompiler, BrokenSourcesNameTheSpot) {
    std::string wide(401, '.');
    std::string tall;
    for (int i = 0; i < 99; ++i) tall += "S\n";
    struct Case {
        const char* name;
        std::string text;
        std::string path;
        int line, column;
        const char* says;
    } cases[] = {
        {"unknown character", "map\nS..\n..x\nend\n", "m/stage1.txt", 3, 3, "unknown map character 'x'"},
        {"ragged row", "map\nS...\n...\nend\n", "m/stage1.txt", 3, 4, "3 cells wide, the first row 4"},
        {"long row", "map\nS\n" + wide + "\nend\n", "m/stage1.txt", 3, 401, "at most 400"},
        {"too many rows", "map\n" + tall + "end\n", "m/stage1.txt", 100, 1, "99 rows high; at most 98"},
        {"space in a row", "map\nS. .\nend\n", "m/stage1.txt", 2, 3, "printable characters only"},
        {"unknown enemy", "legend\n  a  enemy dragon\nend\nmap\nS\nend\n", "m/stage1.txt", 2, 6, "unknown enemy 'dragon'"},
        {"unknown kind", "legend\n  a  lava\nend\nmap\nS\nend\n", "m/stage1.txt", 2, 6, "unknown kind of terrain 'lava'"},
        {"half of a tree", "legend\n  a  tree upper-left\nend\nmap\nS\nend\n", "m/stage1.txt", 2, 6, "has no halves"},
        {"target on a wall", "legend\n  a  enemy 0 target on wall\nend\nmap\nS\nend\n", "m/stage1.txt", 2, 6, "open ground"},
        {"grid left open", "map\nS..\n", "m/stage1.txt", 1, 0, "not closed"},
        {"stray line", "maps\n", "m/stage1.txt", 1, 1, "unknown line 'maps'"},
        {"no start", "map\n...\nend\n", "m/stage1.txt", 0, 0, "no start marker"},
        {"two starts", "map\nS.S\nend\n", "m/stage1.txt", 0, 0, "2 start markers"},
        {"hard boss stage", "map\nS\nend\n", "m/stage4hard.txt", 0, 0, "stage 4 has no hard map"},
        {"bad file name", "map\nS\nend\n", "m/first.txt", 0, 0, "stageN.txt"},
        {"place outside", "map\nS\nend\nplace S 3 0\n", "m/stage1.txt", 4, 1, "outside the map"},
        {"unknown detail", "details puddles 0.1\nmap\nS\nend\n", "m/stage1.txt", 1, 1, "unknown detail 'puddles'"},
        {"detail share", "details oil 2\nmap\nS\nend\n", "m/stage1.txt", 1, 1, "from 0 to 1"},
        {"detail unpaired", "details oil\nmap\nS\nend\n", "m/stage1.txt", 1, 1, "pairs"},
    };
    for (const Case& k : cases) {
        MapError error;
        EXPECT_FALSE(Compile(k.text, &error, k.path).has_value()) << k.name;
        EXPECT_EQ(error.file, k.path) << k.name;
        EXPECT_EQ(error.line, k.line) << k.name;
        EXPECT_EQ(error.column, k.column) << k.name;
        EXPECT_NE(error.message.find(k.says), std::string::npos) << k.name << ": " << error.message;
    }
    MapError e{"m/stage1.txt", 3, 7, "unknown map character 'x'"};
    EXPECT_EQ(e.Format(), "m/stage1.txt:3:7: error: unknown map character 'x'");
}

TEST(MapCompiler, BaseSourcesLendTheirGridAndLegend) {
    // Answers only to the full path, so the test also proves that the name after base is looked up
    // in the folder of the source that uses it.
    auto read = [](const std::string& path) -> std::optional<std::string> {
        if (path != "m/stage2.txt") return std::nullopt;
        return std::string("legend\n  a  enemy soldier\nend\nmap\nS..\n.a.\nend\n");
    };
    MapError error;
    std::optional<SourceMap> s = ParseMapSource(
        "m/stage2hard.txt", "base stage2.txt\nlegend\n  b  enemy 2 target\nend\nplace b 2 0\nplace a 0 1\n",
        read, &error);
    ASSERT_TRUE(s.has_value()) << error.Format();
    EXPECT_TRUE(s->hard);
    EXPECT_EQ(s->name, "stage2hard");
    std::optional<CompiledMap> m = CompileMap(*s, &error);
    ASSERT_TRUE(m.has_value()) << error.Format();
    // The added legend entry b is placed in an open cell, a is known from the base's legend
    // although this source never defines it, and the a at 1,1 comes with the base's grid. The
    // single target is the one b brings.
    EXPECT_EQ(At(*m, m->spawns, 2, 0), 2);
    EXPECT_EQ(At(*m, m->spawns, 0, 1), 0);
    EXPECT_EQ(At(*m, m->spawns, 1, 1), 0);
    EXPECT_EQ(m->targets, 1);
}

TEST(MapCompiler, FmfLayout) {
    CompiledMap m = MustCompile("S#\n.a\n", "  a  enemy 34 facing 3\n");
    std::vector<uint8_t> bytes = EncodeFmf(m);
    // A header of 20 bytes, then six layers of 2 x 2 cells with two bytes each, 68 in all. The
    // size stored at offset 4 leaves the header out: 48.
    ASSERT_EQ(bytes.size(), 20u + 6 * 4 * 2);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "FMF_");
    auto u32 = [&](int at) {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    };
    EXPECT_EQ(u32(4), 48u);
    EXPECT_EQ(u32(8), 2u);
    EXPECT_EQ(u32(12), 2u);
    EXPECT_EQ(bytes[18], 6);
    EXPECT_EQ(bytes[19], 16);
    // Whole layers follow one another, each row by row, and a cell has its low byte first.
    auto cell = [&](int layer, int c, int r) {
        size_t at = 20 + (size_t(layer) * 4 + r * 2 + c) * 2;
        return int(bytes[at] | bytes[at + 1] << 8);
    };
    EXPECT_EQ(cell(3, 1, 1), 0x0203);  // enemy 34 is chip 35: row 2, column 3
    EXPECT_EQ(cell(3, 0, 0), 0xFFFF);
    // The high byte is the row and the low byte the column in a sheet 16 chips wide: 164 = 10 * 16
    // + 4. An empty cell, -1 in the compiled map, is written as 0xFFFF.
    EXPECT_EQ(cell(4, 0, 0), 0x0A04);  // the start, 164
    EXPECT_EQ(cell(4, 1, 0), 0x0001);  // wall
    // The facing is written as it is, without the one that the spawn layer adds to its numbers.
    EXPECT_EQ(cell(5, 1, 1), 0x0003);
    EXPECT_EQ(cell(2, 0, 0), 0xFFFF);  // no object on open ground
    EXPECT_EQ(EncodeChip(44), 0x020C);
}

TEST(ChipLayout, GroupsFitTheSheetApartAndOnTheRightSideOfTheSplit) {
    using namespace chips;
    for (int set : kChipSets) {
        ObjectLayout l = LayoutForChipSet(set);
        int split = SplitForChipSet(set);
        struct Group {
            const char* name;
            int first, count;
            bool over;  // must be drawn over the actors
        } groups[] = {
            {"sandbags", l.sandbags, kBlobChips, false}, {"sandbag halves", l.sandbagHalves, kHalfChips, false},
            {"walls", l.walls, kBlobChips, false},       {"wall halves", l.wallHalves, kHalfChips, false},
            {"rocks", l.rocks, kRockChips, false},       {"crates", l.crates, kCrateChips, false},
            {"crowns", l.crowns, kBlobChips, true},      {"roofs", l.roofs, kBlobChips, true},
            {"bridge", l.bridge, kBridgeChips, true},    {"crown fills", l.crownFills, kCrownFillChips, true},
        };
        std::vector<int> owner(kSheetChips, -1);
        for (int g = 0; g < int(std::size(groups)); ++g) {
            const Group& k = groups[g];
            ASSERT_LE(k.first + k.count, kSheetChips) << "set " << set << " " << k.name;
            if (k.over) {
                EXPECT_GE(k.first, split) << "set " << set << " " << k.name;
            }
            // A group lies wholly on one side of the split.
            EXPECT_EQ(k.first < split, k.first + k.count - 1 < split) << "set " << set << " " << k.name;
            for (int i = k.first; i < k.first + k.count; ++i) {
                EXPECT_EQ(owner[i], -1) << "set " << set << ": " << k.name << " overlaps at chip " << i;
                owner[i] = g;
            }
        }
    }
    // The default ground chips of the stages are bare ground.
    for (int stage = 1; stage <= 25; ++stage)
        EXPECT_TRUE(IsBarePlainVariant(ChipsForStage(stage).defaultGround)) << "stage " << stage;
}

// ---- the real maps

std::optional<std::string> ReadFile(const std::string& path);

// The source tree: from TARKOVEN_SOURCE_DIR, or else from the build's cache next to the
// game folder the tests run in.
std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("TARKOVEN_SOURCE_DIR")) return std::filesystem::path(dir) / "content" / "maps";
    std::optional<std::string> cache = ReadFile("../CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    size_t at = cache ? cache->find(key) : std::string::npos;
    // Without the cache or the key the path is empty, which the directory check in the stage test
    // then reports.
    if (at == std::string::npos) return {};
    at += key.size();
    // The value runs to the end of its line. If no newline follows, find gives npos and substr
    // takes the rest of the text.
    return std::filesystem::path(cache->substr(at, cache->find('\n', at) - at)) / "content" / "maps";
}

// Opened as binary, because it serves the encoded maps as well as the sources and the former are
// compared byte for byte. It also is the reader for base sources.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A tank needs two cells of room: walk 2 x 2 blocks of cells it can drive on.
bool TankCanReachTheTop(const CompiledMap& m) {
    auto drivable = [&](int c, int r) {
        int t = m.terrain[size_t(r) * m.width + c];
        // Walls (1, 2, 3, 18, 19) and low obstacles (5, 6, 7, 22, 23) stop a tank.
        for (int blocked : {1, 2, 3, 18, 19, 5, 6, 7, 22, 23})
            if (t == blocked) return false;
        return true;
    };
    // A block is named by its upper-left cell. The bounds are tested first, so drivable never
    // looks outside the layer.
    auto fits = [&](int c, int r) {
        return c >= 0 && r >= 0 && c + 1 < m.width && r + 1 < m.height && drivable(c, r) &&
               drivable(c + 1, r) && drivable(c, r + 1) && drivable(c + 1, r + 1);
    };
    std::vector<char> seen(size_t(m.width) * m.height, 0);
    std::queue<std::pair<int, int>> open;
    // The tank may begin in any of the four blocks that contain the start cell. If none of them
    // fits, the queue stays empty and the answer is false.
    for (int dc = -1; dc <= 0; ++dc)
        for (int dr = -1; dr <= 0; ++dr)
            if (fits(m.startColumn + dc, m.startRow + dr)) open.push({m.startColumn + dc, m.startRow + dr});
    while (!open.empty()) {
        auto [c, r] = open.front();
        open.pop();
        // A block can be queued by several neighbours before its turn comes; it is marked when
        // taken out, and later copies are dropped here, which also ends the search.
        if (seen[size_t(r) * m.width + c]) continue;
        seen[size_t(r) * m.width + c] = 1;
        if (r == 0) return true;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& s : steps)
            if (fits(c + s[0], r + s[1])) open.push({c + s[0], r + s[1]});
    }
    return false;
}

TEST(StageMaps, EveryMapCompilesUsesDrawnChipsAndCanBeDrivenThrough) {
    std::filesystem::path dir = SourceDir();
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir << " not found";
    int maps = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".txt") continue;
        ++maps;
        std::string name = e.path().filename().string();
        MapError error;
        std::optional<std::string> text = ReadFile(e.path().string());
        ASSERT_TRUE(text.has_value()) << name;
        std::optional<SourceMap> s = ParseMapSource(e.path().string(), *text, ReadFile, &error);
        ASSERT_TRUE(s.has_value()) << error.Format();
        std::optional<CompiledMap> m = CompileMap(*s, &error);
        ASSERT_TRUE(m.has_value()) << error.Format();
        chips::ObjectLayout layout = chips::LayoutForChipSet(m->chipSet);
        for (size_t i = 0; i < m->ground.size(); ++i) {
            EXPECT_TRUE(m->ground[i] >= 0 && m->ground[i] < chips::kGroundDrawn) << name << " cell " << i;
            EXPECT_LT(m->objects[i], layout.used) << name << " cell " << i;
            EXPECT_LT(m->shadow[i], chips::kShadowDrawn) << name << " cell " << i;
        }
        EXPECT_TRUE(TankCanReachTheTop(*m)) << name << ": no way from the start to the top row";
        // What the build wrote is what this source compiles to.
        std::optional<std::string> built = ReadFile("data/map/" + s->name + "/map.fmf");
        ASSERT_TRUE(built.has_value()) << s->name;
        std::vector<uint8_t> expected = EncodeFmf(*m);
        EXPECT_TRUE(std::string(expected.begin(), expected.end()) == *built)
            << s->name << " in data/ is stale";
    }
    EXPECT_GT(maps, 0);
}

// Smoothed ground patches meet their neighbours without a seam: along every side shared by
// two cells of the same patch (or one of it and a plain cell) the patch's outline, as the
// chips are painted, reaches the side at the same places from both cells.
TEST(StageMaps, GroundPatchesMeetWithoutSeams) {
    using namespace chips;
    // The patch family of a chip and its depth function; -1 for plain ground.
    auto family = [](int chip) {
        for (int first : {kGroundRoad, kGroundRoadOnDirt, kGroundDirt, kGroundRough})
            if (chip >= first && chip < first + kPatchChips) return first == kGroundRoadOnDirt ? kGroundRoad : first;
        return chip < kGroundPlainCount ? -1 : -2;  // -2: a chip this test does not trace
    };
    auto depth = [](int chip, double x, double y) {
        int i = chip;
        for (int first : {kGroundRough, kGroundDirt, kGroundRoadOnDirt, kGroundRoad})
            if (chip >= first) { i = chip - first; break; }
        double d = i < kPatchKeys ? chippaint::SmoothPatchDepth(kPatchKeyList[i], x, y)
                                  : chippaint::FillDepth((i - kPatchKeys + 1) << 4, x, y);
        return std::clamp(d, -1.0, 6.0);
    };
    auto nearOtherPatch = [&](const CompiledMap& m, int c, int r, int patch) {
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                if (c + dc < 0 || r + dr < 0 || c + dc >= m.width || r + dr >= m.height) continue;
                int f = family(At(m, m.ground, c + dc, r + dr));
                if (f != -1 && f != patch) return true;
            }
        }
        return false;
    };
    for (const auto& e : std::filesystem::directory_iterator(SourceDir())) {
        if (e.path().extension() != ".txt") continue;
        MapError error;
        std::optional<std::string> text = ReadFile(e.path().string());
        std::optional<SourceMap> s = ParseMapSource(e.path().string(), *text, ReadFile, &error);
        ASSERT_TRUE(s.has_value()) << error.Format();
        std::optional<CompiledMap> m = CompileMap(*s, &error);
        ASSERT_TRUE(m.has_value()) << error.Format();
        int seams = 0;
        for (int r = 0; r < m->height; ++r) {
            for (int c = 0; c < m->width; ++c) {
                for (auto [dc, dr] : {std::pair{1, 0}, {0, 1}}) {
                    if (c + dc >= m->width || r + dr >= m->height) continue;
                    int a = At(*m, m->ground, c, r), b = At(*m, m->ground, c + dc, r + dr);
                    int fa = family(a), fb = family(b);
                    if (fa == -2 || fb == -2 || (fa < 0 && fb < 0) || (fa >= 0 && fb >= 0 && fa != fb)) continue;
                    // A cell fills its corners for one patch only, and one patch does not fill
                    // the corners of another: where patches meet, an outline may stop at a corner.
                    if (nearOtherPatch(*m, c, r, std::max(fa, fb)) || nearOtherPatch(*m, c + dc, r + dr, std::max(fa, fb)))
                        continue;
                    for (int k = 0; k < 32; ++k) {
                        double t = k + 0.5;
                        // The last pixel of cell a and the first of cell b, side by side.
                        double da = fa < 0 ? -1 : dc ? depth(a, 31.5, t) : depth(a, t, 31.5);
                        double db = fb < 0 ? -1 : dc ? depth(b, 0.5, t) : depth(b, t, 0.5);
                        if (std::fabs(da - db) > 1.5) ++seams;
                    }
                }
            }
        }
        EXPECT_EQ(seams, 0) << e.path().filename().string();
    }
}

TEST(StageMaps, TheGameLoadsStageOneAsItsSourceSays) {
    for (const char* name : {"stage1", "stage1hard"}) {
        MapError error;
        std::string path = (SourceDir() / (std::string(name) + ".txt")).string();
        std::optional<std::string> text = ReadFile(path);
        ASSERT_TRUE(text.has_value()) << path;
        std::optional<SourceMap> s = ParseMapSource(path, *text, ReadFile, &error);
        ASSERT_TRUE(s.has_value()) << error.Format();
        std::optional<CompiledMap> m = CompileMap(*s, &error);
        ASSERT_TRUE(m.has_value()) << error.Format();

        NullKit kit;
        auto g = std::make_unique<Game>(kit);
        std::string loadError;
        ASSERT_TRUE(LoadStageMapFile(*g, "data/map/" + std::string(name) + "/map.fmf", &loadError)) << loadError;
        const StageMap& map = g->map;
        ASSERT_EQ(map.width, m->width);
        ASSERT_EQ(map.height, m->height);
        int enemies = 0;
        for (int r = 0; r < m->height; ++r) {
            for (int c = 0; c < m->width; ++c) {
                size_t i = size_t(r) * m->width + c;
                // The game's map has a fixed row length of kColumns, while the compiled layers are
                // only as wide as the map, so the same cell has two different indices.
                int at = r * StageMap::kColumns + c;
                // Marker values leave the terrain open once read.
                int terrain = m->terrain[i] < 32 ? m->terrain[i] : 0;
                ASSERT_EQ(map.terrain[at], terrain) << name << " cell " << c << "," << r;
                ASSERT_EQ(map.ground[at], m->ground[i]) << name << " cell " << c << "," << r;
                ASSERT_EQ(map.shadow[at], m->shadow[i]) << name << " cell " << c << "," << r;
                ASSERT_EQ(map.objects[at], m->objects[i]) << name << " cell " << c << "," << r;
                ASSERT_EQ(map.spawns[at], m->spawns[i]) << name << " cell " << c << "," << r;
                // Counted from the spawn layer, because the compiler's own count leaves out the
                // enemies of the upper layer, while the game makes a marker for each of them.
                if (m->spawns[i] >= 0) ++enemies;
            }
        }
        EXPECT_EQ(int(map.markers.size()), enemies) << name;
        EXPECT_EQ(map.targetCounter, m->targets) << name;
        EXPECT_EQ(map.parTime, m->parTime) << name;
        // The start is the centre of a 32-pixel cell: column 3, for example, gives 3 * 32 + 16 =
        // 112.
        EXPECT_EQ(map.startX, m->startColumn * 32 + 16) << name;
        EXPECT_EQ(map.startY, m->startRow * 32 + 16) << name;
        EXPECT_EQ(map.startAngle, 768) << name;
    }
}

}  // namespace
