// Runs "tarkoven-tool map-info" on small map files, as the map authors do.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "stage/fmf_builder.h"
#include "test_folder.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// The argument string goes in as it stands, so an empty one runs the subcommand with no map path.
ToolRun MapInfo(const std::string& args) { return RunTool("map-info " + args); }

class MapInfoToolTest : public ::testing::Test {
protected:
    // One folder per test: CTest runs the tests of this file side by side.
    fs::path dir = OwnTestFolder();

    void SetUp() override {
        ASSERT_TRUE(fs::exists(kToolPath)) << "tarkoven-tool is not built: " << kToolPath;
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const char* name, const std::vector<uint8_t>& bytes) {
        std::string path = (dir / name).string();
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        return path;
    }
};

TEST_F(MapInfoToolTest, PrintsSizeStartTargetsAndMarkers) {
    FmfBuilder b(3, 2, 6, 16);
    // A 16-bit cell holds the chip row in its high byte and the column in its low byte: 0x0A04 is
    // 10 * 16 + 4 = 164, the start. Direction 4 becomes 4 * 64 = 256.
    b.Set(kTerrainLayer, 0, 1, 0x0A04).Set(kDirectionLayer, 0, 1, 4);     // start facing down
    // 0x0103 is chip 1 * 16 + 3 = 19; the spawn code is the chip less one, because chip 0 means no
    // enemy.
    b.Set(kSpawnLayer, 2, 0, 0x0103).Set(kTerrainLayer, 2, 0, 0x0A07);    // code 18, a target
    b.Set(kDirectionLayer, 2, 0, 16);                                     // aimed at the tank
    ToolRun run = MapInfo(Write("small.fmf", b.Bytes()) + " --grids");
    EXPECT_EQ(run.status, 0);
    // Positions are cell centres: column 2, row 0 gives x = 2 * 32 + 16 = 80 and y = 16. The parts
    // are matched as exact text, so spacing and key order count too.
    for (const char* part : {
             "\"width\": 3,", "\"height\": 2,", "\"start\": {\"x\": 16, \"y\": 48, \"angle\": 256}",
             "\"targets\": 1,", "\"parTime\": 183,", "\"enemyTotal\": 1,",
             "{\"code\": 18, \"column\": 2, \"row\": 0, \"x\": 80, \"y\": 16, \"heading\": -1, "
             "\"target\": 1, \"holdUntilSeen\": 0, \"wakeNearView\": 1}",
             "\"spawns\": [\n      [-1, -1, 18],\n      [-1, -1, -1]\n    ],",
             "\"directions\": [\n      [0, 0, -1],\n      [256, 0, 0]\n    ]"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
    }
}

TEST_F(MapInfoToolTest, BrokenFilesReportAnError) {
    std::vector<uint8_t> bytes = FmfBuilder(3, 2).Bytes();
    bytes.pop_back();
    ToolRun run = MapInfo(Write("short.fmf", bytes));
    EXPECT_EQ(run.status, 1);
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // printed before the error object.
    EXPECT_EQ(run.out.rfind("{\"error\": \"", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("short data"), std::string::npos) << run.out;
    // A map that cannot be loaded ends with status 1, a call without a path with status 2.
    EXPECT_EQ(MapInfo((dir / "none.fmf").string()).status, 1);
    EXPECT_EQ(MapInfo("").status, 2);
}

}  // namespace
