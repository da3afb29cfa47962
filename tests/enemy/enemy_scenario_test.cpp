// Scenarios on small open maps, seen from outside through `tarkoven-tool sim`: one enemy
// placed near the tank, the stage run headless with no input, and the JSON read back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stage/fmf_builder.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 24, kRows = 40;
constexpr int kStartColumn = 12, kStartRow = 30;  // the tank, facing up the map
constexpr double kTankX = kStartColumn * 32 + 16, kTankY = kStartRow * 32 + 16;

// A layer cell holding chip n: the chip's row in the high byte, its column in the low.
int Chip(int n) { return (n / 16) << 8 | n % 16; }

// Type 23 never acts: placed far off as the stage's target, it keeps the stage from
// being cleared at once (after the clear nothing moves or fires).
constexpr int kIdleType = 23;

// An open map with the start and one enemy `code` at (column, row) that faces down the
// map, towards the tank, and may wake just outside the view (the tank sits 320 pixels
// above the view's bottom edge, so a record 12 rows up wakes on the first frame).
std::vector<uint8_t> OneEnemyMap(int code, int column, int row) {
    FmfBuilder b(kColumns, kRows, 6, 16);
    b.Set(kSpawnLayer, 0, 0, Chip(kIdleType + 1));
    b.Set(kTerrainLayer, 0, 0, Chip(167));
    b.Set(kTerrainLayer, kStartColumn, kStartRow, Chip(164));
    b.Set(kDirectionLayer, kStartColumn, kStartRow, 12);  // up
    b.Set(kSpawnLayer, column, row, Chip(code + 1));
    b.Set(kTerrainLayer, column, row, Chip(169));  // may wake near the view
    b.Set(kDirectionLayer, column, row, 4);        // facing down
    return b.Bytes();
}

struct EnemySeen {
    int slot = -1, type = -1, state = 0;
    double x = 0, y = 0;
    int hitPoints = 0;
    bool alerted = false;
};

struct SimResult {
    std::string json;
    std::vector<EnemySeen> enemies;
    std::vector<int> bulletTypes;
    int parts = 0;
    int kills = 0, money = 0, crewHitPoints = 0;
};

int Field(const std::string& json, const std::string& name) {
    const size_t at = json.find("\"" + name + "\": ");
    return at == std::string::npos ? -1 : atoi(json.c_str() + at + name.size() + 4);
}

// Runs the map for `frames` frames, with the input script `script` when there is one.
SimResult Sim(const fs::path& map, int frames, const fs::path& script = {}) {
    std::string command = "../tarkoven-tool sim " + map.string() + " --game . --frames " +
                          std::to_string(frames);
    if (!script.empty()) command += " --script " + script.string();
    command += " 2>&1";
    SimResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> line;
    while (fgets(line.data(), line.size(), pipe)) {
        const std::string s = line.data();
        r.json += s;
        EnemySeen e;
        int alerted = 0;
        char word[8] = {};
        if (sscanf(s.c_str(), " {\"slot\": %d, \"type\": %d, \"variant\": %*d, \"state\": %d, \"x\": %lf, "
                   "\"y\": %lf, \"heading\": %*f, \"hitPoints\": %d, \"alerted\": %5s",
                   &e.slot, &e.type, &e.state, &e.x, &e.y, &e.hitPoints, word) == 7) {
            alerted = word[0] == 't';
            e.alerted = alerted;
            if (e.type != kIdleType) r.enemies.push_back(e);
            continue;
        }
        int slot = 0, type = 0, host = 0;
        if (sscanf(s.c_str(), " {\"slot\": %d, \"type\": %d, \"host\": %d", &slot, &type, &host) == 3) {
            ++r.parts;
            continue;
        }
        if (sscanf(s.c_str(), " {\"slot\": %d, \"type\": %d, \"x\"", &slot, &type) == 2)
            r.bulletTypes.push_back(type);
    }
    pclose(pipe);
    r.kills = Field(r.json, "kills");
    r.money = Field(r.json, "money");
    r.crewHitPoints = Field(r.json, "hitPoints");  // the first crew member, in action
    return r;
}

class EnemyScenario : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = OwnTestFolder();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Map(int code, int column, int row) {
        const fs::path path = dir_ / "map.fmf";
        const std::vector<uint8_t> bytes = OneEnemyMap(code, column, row);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path;
    }
    fs::path dir_;
};

double AngleAroundTank(const EnemySeen& e) { return std::atan2(e.y - kTankY, e.x - kTankX); }

TEST_F(EnemyScenario, ASoldierChasesAndThrowsItselfAtTheTank) {
    const fs::path map = Map(0, kStartColumn, kStartRow - 12);  // 384 pixels ahead
    const SimResult early = Sim(map, 20);
    ASSERT_EQ(early.enemies.size(), 1u) << early.json;
    const int fullHitPoints = early.crewHitPoints;
    const SimResult closer = Sim(map, 120);
    ASSERT_EQ(closer.enemies.size(), 1u) << closer.json;
    EXPECT_TRUE(closer.enemies[0].alerted);
    EXPECT_GT(closer.enemies[0].y, early.enemies[0].y + 40) << "it runs at the tank";

    const SimResult late = Sim(map, 400);
    EXPECT_TRUE(late.enemies.empty()) << late.json;
    EXPECT_EQ(late.kills, 1);
    EXPECT_GT(late.money, 0);  // its wreck paid its reward
    // Contact damage 56, halved, against the armour of the first level.
    EXPECT_EQ(late.crewHitPoints, fullHitPoints - 2800);
}

TEST_F(EnemyScenario, ALightTankCirclesTheTankAndFiresWithItsTurret) {
    const fs::path map = Map(192, kStartColumn, kStartRow - 12);  // light tank, variant 0
    const SimResult start = Sim(map, 20);
    ASSERT_EQ(start.enemies.size(), 1u) << start.json;
    EXPECT_EQ(start.parts, 1) << "it carries its turret";
    const int fullHitPoints = start.crewHitPoints;

    // It keeps its distance and works round the tank.
    double turned = 0, previous = AngleAroundTank(start.enemies[0]);
    bool fired = false;
    for (int frames = 100; frames <= 900; frames += 100) {
        const SimResult r = Sim(map, frames);
        ASSERT_EQ(r.enemies.size(), 1u) << r.json;
        const EnemySeen& e = r.enemies[0];
        EXPECT_TRUE(e.alerted) << frames;
        const double d = std::hypot(e.x - kTankX, e.y - kTankY);
        EXPECT_GT(d, 120) << "frame " << frames << ": it does not ram";
        double step = AngleAroundTank(e) - previous;
        if (step > M_PI) step -= 2 * M_PI;
        if (step < -M_PI) step += 2 * M_PI;
        turned += std::abs(step);
        previous = AngleAroundTank(e);
        fired = fired || !r.bulletTypes.empty();
    }
    EXPECT_GT(turned, 1.0) << "it circles";
    EXPECT_TRUE(fired);
    EXPECT_LT(Sim(map, 900).crewHitPoints, fullHitPoints) << "its fire hurts";
}

TEST_F(EnemyScenario, AFortressGunStandsAndShells) {
    // It wakes beyond its view margin of 64, and fires only from within 64 of the view:
    // the tank drives a little way towards it.
    const fs::path map = Map(22, kStartColumn, kStartRow - 13);
    const fs::path script = dir_ / "drive.txt";
    std::ofstream(script) << "10-40 UP\n";
    const SimResult r = Sim(map, 300, script);
    ASSERT_EQ(r.enemies.size(), 1u) << r.json;
    EXPECT_EQ(r.enemies[0].x, kStartColumn * 32 + 16);
    EXPECT_EQ(r.enemies[0].y, (kStartRow - 13) * 32 + 16);
    EXPECT_TRUE(r.enemies[0].alerted);
    int shells = 0;
    for (int t : r.bulletTypes) shells += t == 1;
    EXPECT_GT(shells, 0) << r.json;
}

}  // namespace
