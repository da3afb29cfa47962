/*
 * Builds small FMF maps in memory, loads them into a Game and compares the grids, enemy markers,
 * start position and counters with values worked out by hand. Most tests pass a builder's bytes
 * through the fixture's Load; the later ones damage the bytes, read files from disk or check which
 * path a stage and difficulty give. All loads within one fixture test share a Game, so a load must
 * replace the grids and counts of the one before, while the start position survives a map without
 * a start marker. CreateMapEnemies needs a loaded map, as it works from the markers the loader
 * left.
 */
#include "game/map_enemies.h"
#include "stage/map_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "stage/fmf_builder.h"
#include "test_folder.h"

namespace {

class MapLoaderTest : public ::testing::Test {
protected:
    NullKit kit;
    // Built from kit, so kit has to be declared first; map below refers into this object and must
    // come after it.
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);
    StageMap& map = g->map;

    // dataCells limits how many cells of data the file carries, counted through the layers in
    // order; the default leaves the data whole.
    bool Load(const FmfBuilder& b, long dataCells = -1) {
        std::vector<uint8_t> bytes = b.Bytes(dataCells);
        return LoadStageMapFromMemory(*g, bytes.data(), bytes.size());
    }
    // The grids have a fixed row length of kColumns, whatever the map's width: cell (1, 1) of a
    // 3-wide map is at kColumns + 1, not at 4.
    static int Cell(int column, int row) { return row * StageMap::kColumns + column; }
};

TEST_F(MapLoaderTest, EightBitCellsBelowSixteenAreChipsAndOthersLeaveTheGridsEmpty) {
    FmfBuilder b(3, 1);
    for (int layer = 0; layer < 5; ++layer) b.Set(layer, 0, 0, 7).Set(layer, 1, 0, 16).Set(layer, 2, 0, 255);
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 1);
    EXPECT_EQ(map.ground[Cell(0, 0)], 7);
    EXPECT_EQ(map.shadow[Cell(0, 0)], 7);
    EXPECT_EQ(map.objects[Cell(0, 0)], 7);
    // Spawn codes are the chip less one, so chip 7 gives code 6 and an empty cell, chip 0, gives
    // -1.
    EXPECT_EQ(map.spawns[Cell(0, 0)], 6);
    EXPECT_EQ(map.terrain[Cell(0, 0)], 7);
    // Chips 16 and 255 cannot be decoded from 8 bits. They give -1 in the picture and spawn grids
    // but 0, open ground, in the terrain grid.
    for (int c : {1, 2}) {
        EXPECT_EQ(map.ground[Cell(c, 0)], -1);
        EXPECT_EQ(map.shadow[Cell(c, 0)], -1);
        EXPECT_EQ(map.objects[Cell(c, 0)], -1);
        EXPECT_EQ(map.spawns[Cell(c, 0)], -1);
        EXPECT_EQ(map.terrain[Cell(c, 0)], 0);
    }
    // Only the one decodable spawn cell makes an enemy.
    ASSERT_EQ(map.markers.size(), 1u);
    EXPECT_EQ(map.markers[0].code, 6);
}

TEST_F(MapLoaderTest, SixteenBitCellsDecodeRowAndColumnOfTheChipSheet) {
    FmfBuilder b(2, 1, 6, 16);
    // 0x0203 is row 2, column 3, so 2 * 16 + 3 = 35. 0x0010 names column 16 of a sheet with
    // columns 0 to 15 and decodes to no chip.
    for (int layer = 0; layer < 4; ++layer) b.Set(layer, 0, 0, 0x0203).Set(layer, 1, 0, 0x0010);
    b.Set(kDirectionLayer, 1, 0, 0x0010);
    // Replaces the undecodable value the loop put here; without an enemy there would be no second
    // marker. Chip 1 gives code 0, the lowest real enemy.
    b.Set(kSpawnLayer, 1, 0, 0x0001);  // an enemy on the second cell to read its heading
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(map.ground[Cell(0, 0)], 35);
    EXPECT_EQ(map.shadow[Cell(0, 0)], 35);
    EXPECT_EQ(map.objects[Cell(0, 0)], 35);
    EXPECT_EQ(map.spawns[Cell(0, 0)], 34);
    EXPECT_EQ(map.ground[Cell(1, 0)], -1);
    EXPECT_EQ(map.objects[Cell(1, 0)], -1);
    EXPECT_EQ(map.shadow[Cell(1, 0)], -1);
    // 0x0010 in the direction layer is the raw value 16: aim at the tank.
    EXPECT_EQ(map.directions[Cell(1, 0)], -1);
    ASSERT_EQ(map.markers.size(), 2u);
    EXPECT_EQ(map.markers[0].code, 34);
    EXPECT_EQ(map.markers[1].code, 0);
    EXPECT_EQ(map.markers[1].heading, -1);
}

TEST_F(MapLoaderTest, FourLayersLeaveTerrainMissingAndNoMarkers) {
    FmfBuilder b(3, 2, 4);
    b.Set(kGroundLayer, 1, 1, 5);
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(map.ground[Cell(1, 1)], 5);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            // A terrain layer the file does not have reads as -1 inside the map, unlike the 0 of
            // an undecodable chip; missing directions read as 0.
            EXPECT_EQ(map.terrain[Cell(c, r)], -1);
            EXPECT_EQ(map.directions[Cell(c, r)], 0);
        }
    // Beyond the map the grids keep their cleared values.
    EXPECT_EQ(map.terrain[Cell(3, 0)], 0);
    EXPECT_EQ(map.ground[Cell(0, 2)], -1);
    // Chip 0 of the spawn layer is "no enemy".
    EXPECT_TRUE(map.markers.empty());
}

// The low five bits of a value are the direction and the rest picks a corner. Directions 0 to 15
// are multiplied by 64, 16 gives -1, 17 to 25 stay as they are and 26 to 31 give 0. Corners 1 to 4
// move the enemy by 16 pixels each way, others not at all: 40 is 32 + 8, so heading 8 * 64 = 512
// and offset (-16, -16); 160 is corner 5 and moves nothing.
TEST_F(MapLoaderTest, DirectionsAndCornerOffsets) {
    struct Case {
        int value, heading, dx, dy;
    } cases[] = {
        {0, 0, 0, 0},       {4, 256, 0, 0},      {15, 960, 0, 0},     {16, -1, 0, 0},
        {17, 17, 0, 0},     {25, 25, 0, 0},      {26, 0, 0, 0},       {31, 0, 0, 0},
        {40, 512, -16, -16}, {64 + 12, 768, 16, -16}, {96 + 16, -1, -16, 16},
        {128 + 21, 21, 16, 16}, {160, 0, 0, 0},
    };
    for (const Case& k : cases) {
        FmfBuilder b(4, 3);
        b.Set(kSpawnLayer, 2, 1, 3).Set(kDirectionLayer, 2, 1, k.value);
        ASSERT_TRUE(Load(b));
        ASSERT_EQ(map.markers.size(), 1u);
        const EnemyMarker& m = map.markers[0];
        EXPECT_EQ(map.directions[Cell(2, 1)], k.heading) << k.value;
        EXPECT_EQ(m.heading, k.heading) << k.value;
        EXPECT_EQ(m.x, 2 * 32 + 16 + k.dx) << k.value;
        EXPECT_EQ(m.y, 1 * 32 + 16 + k.dy) << k.value;
        // The corner offset moves only the pixel position; column and row still name the cell the
        // enemy was read from.
        EXPECT_EQ(m.column, 2);
        EXPECT_EQ(m.row, 1);
        EXPECT_EQ(m.code, 2);
    }
}

TEST_F(MapLoaderTest, TerrainValuesAndUnusedOnes) {
    // 16-bit cells are needed here, because an 8-bit map cannot hold the chips from 16 up. Value
    // 19 is written as row 1, column 3, which is 0x0103.
    const int values[] = {1, 5, 9, 12, 13, 14, 15, 19, 29, 30, 31};
    const int expected[] = {1, 5, 9, 12, 0, 0, 0, 19, 29, 0, 0};
    FmfBuilder b(11, 1, 6, 16);
    // Chip v sits at row v / 16, column v % 16 of the sheet.
    for (int i = 0; i < 11; ++i) b.Set(kTerrainLayer, i, 0, (values[i] / 16) << 8 | values[i] % 16);
    ASSERT_TRUE(Load(b));
    for (int i = 0; i < 11; ++i) EXPECT_EQ(map.terrain[Cell(i, 0)], expected[i]) << values[i];
}

TEST_F(MapLoaderTest, StartMarkerWithAndWithoutDirection) {
    // Start (164 = chip row 10, column 4) on cell (3, 2), facing 256, moved to a corner.
    FmfBuilder b(5, 4, 6, 16);
    // 128 + 4 is corner 4 with direction 4: 16 pixels right and down of the cell centre, angle 4 *
    // 64 = 256.
    b.Set(kTerrainLayer, 3, 2, 0x0A04).Set(kDirectionLayer, 3, 2, 128 + 4);
    ASSERT_TRUE(Load(b));
    EXPECT_EQ(map.startX, 3 * 32 + 16 + 16);
    EXPECT_EQ(map.startY, 2 * 32 + 16 + 16);
    EXPECT_EQ(map.startAngle, 256);
    EXPECT_TRUE(map.startAngleSet);
    // The start marker is taken out of the terrain grid, leaving open ground under the tank.
    EXPECT_EQ(map.terrain[Cell(3, 2)], 0);

    // A start aiming "at the tank" has no angle: the tank faces up the map.
    FmfBuilder aim(5, 4, 6, 16);
    aim.Set(kTerrainLayer, 1, 1, 0x0A04).Set(kDirectionLayer, 1, 1, 16);
    ASSERT_TRUE(Load(aim));
    EXPECT_EQ(map.startX, 48);
    EXPECT_EQ(map.startY, 48);
    EXPECT_EQ(map.startAngle, 768);
    EXPECT_FALSE(map.startAngleSet);

    // No start marker: the position stays where the last map put it.
    ASSERT_TRUE(Load(FmfBuilder(5, 4)));
    EXPECT_EQ(map.startX, 48);
    EXPECT_EQ(map.startY, 48);
    EXPECT_EQ(map.startAngle, 768);

    // A later start marker wins.
    FmfBuilder two(5, 4, 6, 16);
    // The scan goes row by row, so (0, 3) comes after (4, 0) and wins; going column by column, it
    // would come first and lose.
    two.Set(kTerrainLayer, 4, 0, 0x0A04).Set(kTerrainLayer, 0, 3, 0x0A04);
    ASSERT_TRUE(Load(two));
    EXPECT_EQ(map.startX, 16);
    EXPECT_EQ(map.startY, 3 * 32 + 16);
}

TEST_F(MapLoaderTest, MarkerFlagsTravelWithTheEnemyInScanOrder) {
    FmfBuilder b(3, 3, 6, 16);
    // Enemies on (2,0) target, (0,1) hold, (1,1) wake (169), (2,2) another marker, (0,2) none.
    b.Set(kSpawnLayer, 2, 0, 1).Set(kTerrainLayer, 2, 0, 0x0A07);
    b.Set(kSpawnLayer, 0, 1, 2).Set(kTerrainLayer, 0, 1, 0x0A08);
    b.Set(kSpawnLayer, 1, 1, 3).Set(kTerrainLayer, 1, 1, 0x0A09);
    // 0x0200 is chip 32, which is neither target nor hold, yet the enemy still gets wakeNearView.
    // Only the enemy on a cell without any marker goes without it.
    b.Set(kSpawnLayer, 2, 2, 4).Set(kTerrainLayer, 2, 2, 0x0200);
    // Written last but expected fourth: markers follow the row-by-row scan of the cells, not the
    // order of the Set calls.
    b.Set(kSpawnLayer, 0, 2, 5);
    // A target marker without an enemy counts nothing.
    b.Set(kTerrainLayer, 1, 0, 0x0A07);
    ASSERT_TRUE(Load(b));
    ASSERT_EQ(map.markers.size(), 5u);
    struct Want {
        int code, column, row;
        bool target, hold, wake;
    } want[] = {
        {0, 2, 0, true, false, true}, {1, 0, 1, false, true, true}, {2, 1, 1, false, false, true},
        {4, 0, 2, false, false, false}, {3, 2, 2, false, false, true},
    };
    for (int i = 0; i < 5; ++i) {
        const EnemyMarker& m = map.markers[i];
        EXPECT_EQ(m.code, want[i].code) << i;
        EXPECT_EQ(m.column, want[i].column) << i;
        EXPECT_EQ(m.row, want[i].row) << i;
        EXPECT_EQ(m.target, want[i].target) << i;
        EXPECT_EQ(m.holdUntilSeen, want[i].hold) << i;
        EXPECT_EQ(m.wakeNearView, want[i].wake) << i;
    }
    // Both (1, 0) and (2, 0) carry the target marker, but only the second has an enemy. The
    // markers are then cleared from the terrain grid.
    EXPECT_EQ(map.targetCounter, 1);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(map.terrain[Cell(c, 0)], 0);
}

TEST_F(MapLoaderTest, TargetsCountEvenWhenTheirLayerIsFull) {
    // 130 targets of the normal layer: 128 slots take enemies, all 130 count as targets.
    FmfBuilder b(130, 1, 6, 16);
    for (int c = 0; c < 130; ++c) b.Set(kSpawnLayer, c, 0, 1).Set(kTerrainLayer, c, 0, 0x0A07);
    ASSERT_TRUE(Load(b));
    CreateMapEnemies(*g);
    // The target count comes from the map and the enemy total from the enemies really created, so
    // the two differ by the 2 that found no slot. The marker list is not used up by creating them.
    EXPECT_EQ(map.targetCounter, 130);
    EXPECT_EQ(map.enemyTotal, 128);
    EXPECT_EQ(map.markers.size(), 130u);
}

TEST_F(MapLoaderTest, EnemyTotalCountsLowerAndNormalLayersOnly) {
    // Codes: 0 and 63 normal, 64 and 127 lower, 128 and 191 upper, 192 and 239 variants of
    // normal types, 240 upper.
    const int codes[] = {0, 63, 64, 127, 128, 191, 192, 239, 240};
    FmfBuilder b(9, 1, 6, 16);
    // A cell stores code + 1 split into row and column: code 63 is chip 64, written as 0x0400, and
    // code 240 is chip 241, written as 0x0F01.
    for (int i = 0; i < 9; ++i) b.Set(kSpawnLayer, i, 0, ((codes[i] + 1) / 16) << 8 | (codes[i] + 1) % 16);
    ASSERT_TRUE(Load(b));
    ASSERT_EQ(map.markers.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(map.markers[i].code, codes[i]);
    CreateMapEnemies(*g);
    // Counted are 0, 63, 64, 127, 192 and 239; the upper-layer codes 128, 191 and 240 are not.
    EXPECT_EQ(map.enemyTotal, 6);
}

TEST_F(MapLoaderTest, ParTimeFromSizeAndTargets) {
    const int targets[] = {0, 1, 3};
    // The size is the same each time, so only the targets change the time: the first adds 180, the
    // next two 420 together. The count must also start afresh with each load.
    const int par[] = {603, 783, 1203};
    for (int k = 0; k < 3; ++k) {
        // Marker 167 is chip row 10, column 7: only a 16-bit map can hold it.
        FmfBuilder w(20, 90, 6, 16);
        for (int t = 0; t < targets[k]; ++t) w.Set(kSpawnLayer, t, 5, 1).Set(kTerrainLayer, t, 5, 0x0A07);
        ASSERT_TRUE(Load(w));
        EXPECT_EQ(map.targetCounter, targets[k]);
        EXPECT_EQ(map.parTime, par[k]) << targets[k];
    }
}

TEST_F(MapLoaderTest, DataShorterThanItsLayersReadsTheRestAsMissing) {
    FmfBuilder b(2, 2);
    for (int layer = 0; layer < 6; ++layer)
        for (int i = 0; i < 4; ++i) b.Set(layer, i % 2, i / 2, 1);
    // Layers 0..3 whole, one cell of layer 4.
    ASSERT_TRUE(Load(b, 17));
    EXPECT_EQ(map.spawns[Cell(1, 1)], 0);
    EXPECT_EQ(map.terrain[Cell(0, 0)], 1);
    EXPECT_EQ(map.terrain[Cell(1, 0)], -1);
    EXPECT_EQ(map.terrain[Cell(1, 1)], -1);
    // Direction 1 would have read as 64, so the 0 shows that this cell was never reached.
    EXPECT_EQ(map.directions[Cell(1, 1)], 0);
    // A 16-bit file with an odd data size: the half cell is not read.
    FmfBuilder w(1, 1, 1, 16);
    w.Set(kGroundLayer, 0, 0, 3);
    std::vector<uint8_t> bytes = w.Bytes();
    // Bytes 4 to 7 hold the data size, lowest byte first. The buffer still has both bytes of the
    // cell, so the announced size alone must stop the read.
    bytes[4] = 1;  // data size 1: half a cell
    ASSERT_TRUE(LoadStageMapFromMemory(*g, bytes.data(), bytes.size()));
    EXPECT_EQ(map.ground[0], -1);
}

TEST_F(MapLoaderTest, BrokenFilesFailAndLeaveTheMapAlone) {
    FmfBuilder good(3, 2);
    good.Set(kGroundLayer, 0, 0, 9);
    ASSERT_TRUE(Load(good));

    std::vector<uint8_t> base = FmfBuilder(3, 2).Bytes();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // The header is 20 bytes long, so 19 is the longest input that still lacks part of it.
    cases.push_back({"short header", std::vector<uint8_t>(base.begin(), base.begin() + 19)});
    auto wrongId = base;
    wrongId[3] = 'X';
    cases.push_back({"wrong identifier", wrongId});
    cases.push_back({"short data", std::vector<uint8_t>(base.begin(), base.end() - 1)});
    auto huge = base;
    huge[7] = 0xFF;  // data size near 4 GB
    cases.push_back({"huge data size", huge});
    cases.push_back({"too wide", FmfBuilder(401, 1).Bytes()});
    cases.push_back({"too high", FmfBuilder(1, 99).Bytes()});
    auto wide = FmfBuilder(1, 1).Bytes();
    // Byte 11 is the top byte of the width, which becomes 0x80000001. As a signed 32-bit number
    // that is negative, so comparing only with an upper limit would let it pass.
    wide[11] = 0x80;  // width above 2^31
    cases.push_back({"absurd width", wide});
    for (const Case& k : cases) {
        std::string error;
        // An empty vector may hand over a null pointer, so the size has to be checked before any
        // byte is read.
        EXPECT_FALSE(LoadStageMapFromMemory(*g, k.bytes.data(), k.bytes.size(), &error)) << k.name;
        EXPECT_FALSE(error.empty()) << k.name;
        EXPECT_EQ(map.width, 3) << k.name;
        // The variants of base are 3 wide as well, so for them the width proves little; the 9, set
        // only in the good map, shows that nothing was overwritten.
        EXPECT_EQ(map.ground[0], 9) << k.name;
    }
    // The largest map that fits loads.
    EXPECT_TRUE(Load(FmfBuilder(400, 98)));
}

TEST_F(MapLoaderTest, FilesOnDisk) {
    namespace fs = std::filesystem;
    fs::path dir = OwnTestFolder();
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::string path = (dir / name).string();
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        return path;
    };
    FmfBuilder b(4, 3);
    b.Set(kGroundLayer, 3, 2, 11);
    std::vector<uint8_t> bytes = b.Bytes();
    // Trailing bytes after the announced data are not part of the map.
    bytes.push_back(1);
    EXPECT_TRUE(LoadStageMapFile(*g, write("good.fmf", bytes)));
    EXPECT_EQ(map.width, 4);
    EXPECT_EQ(map.ground[Cell(3, 2)], 11);

    std::string error;
    // Removes the extra trailing byte and one byte of real data, which leaves the file one byte
    // short.
    bytes.resize(bytes.size() - 2);
    EXPECT_FALSE(LoadStageMapFile(*g, write("short.fmf", bytes), &error));
    EXPECT_EQ(error, "short data");
    EXPECT_FALSE(LoadStageMapFile(*g, write("header.fmf", {'F', 'M', 'F', '_', 0}), &error));
    EXPECT_EQ(error, "short header");
    EXPECT_FALSE(LoadStageMapFile(*g, (dir / "missing.fmf").string(), &error));
    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // is not enough.
    EXPECT_FALSE(LoadStageMapFile(*g, dir.string(), &error));  // a folder is no map
    fs::remove_all(dir);
}

// The hard map is used from difficulty 2 up. Stages 4, 24 and 25 keep their normal map even then.
TEST(StageMapPath, HardMapsExceptOnBossStagesAndTheLastStage) {
    EXPECT_EQ(StageMapPath(5, 2), "data/map/stage5hard/map.fmf");
    EXPECT_EQ(StageMapPath(5, 3), "data/map/stage5hard/map.fmf");
    EXPECT_EQ(StageMapPath(5, 1), "data/map/stage5/map.fmf");
    EXPECT_EQ(StageMapPath(4, 2), "data/map/stage4/map.fmf");
    EXPECT_EQ(StageMapPath(24, 3), "data/map/stage24/map.fmf");
    EXPECT_EQ(StageMapPath(25, 3), "data/map/stage25/map.fmf");
    EXPECT_EQ(StageMapPath(1, 0), "data/map/stage1/map.fmf");
}

TEST(StageMapPath, LoadStageMapFollowsTheProgress) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    g->progress.stage = 99;
    g->progress.difficulty = 3;
    // No such map in the game tree: the load fails.
    EXPECT_FALSE(LoadStageMap(*g));
}

}  // namespace
