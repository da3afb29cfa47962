// Hi-scores and the screenshot counter: one integer per file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/progress.h"
#include "persist/hiscores.h"
#include "persist/screenshot_counter.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own, named after the process id and the test, so tests running at
// the same time do not touch each other's score files.
class Records : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarkoven-records-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, and its process id can come round again;
        // leftovers would spoil the checks for a missing file.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Put(const std::string& name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    std::string Get(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir;
};

TEST_F(Records, HiScoresLoadPerDifficultyAndKeepTheirValueWhenUnreadable) {
    Put("score0.dat", "  120\n");
    Put("score1.dat", "abc");
    Put("score3.dat", "99999999999");  // too wide for the score
    // Four different starting values show which entries a load left alone: there is no score2.dat
    // yet, so hi[2] stays 3.
    int32_t hi[4] = {1, 2, 3, 4};
    LoadHiScores(hi, dir.string());
    EXPECT_EQ(hi[0], 120);
    EXPECT_EQ(hi[1], 2);
    EXPECT_EQ(hi[2], 3);
    EXPECT_EQ(hi[3], 4);

    // Beyond what a score reaches: held to 0..99 999 999.
    Put("score1.dat", "100000000\n");
    Put("score2.dat", "-5\n");
    // Loads over the array of the first load: hi[1] goes from 2 to 99999999 and hi[2] from 3 to 0,
    // while 99999999999 above was refused, not clamped.
    LoadHiScores(hi, dir.string());
    EXPECT_EQ(hi[1], 99999999);
    EXPECT_EQ(hi[2], 0);
}

TEST_F(Records, ABeatenHiScoreIsWrittenForItsDifficultyOnly) {
    GameProgress p;
    p.difficulty = 2;
    p.score = 5000;
    p.hiScores[2] = 4000;
    EXPECT_TRUE(BeatsHiScore(p));
    ASSERT_TRUE(SaveHiScore(p, dir.string()));
    // Saving also raises the record in memory, which is why the last check turns false: 5000 does
    // not beat 5000.
    EXPECT_EQ(p.hiScores[2], 5000);
    EXPECT_EQ(Get("score2.dat"), "5000\n");
    EXPECT_FALSE(fs::exists(dir / "score1.dat"));
    EXPECT_FALSE(BeatsHiScore(p));
}

TEST_F(Records, ADifficultyWithoutAHiScoreIsNeverWrittenOrShown) {
    // A game loaded from a damaged slot can carry any difficulty.
    for (int16_t d : {int16_t(-1), int16_t(4), int16_t(300)}) {
        // Difficulties run from 0 to 3, so -1 and 4 lie just outside at either end. With no record
        // to compare, the score itself is shown.
        SCOPED_TRACE(d);
        GameProgress p;
        p.difficulty = d;
        p.score = 10;
        EXPECT_FALSE(BeatsHiScore(p));
        EXPECT_FALSE(SaveHiScore(p, dir.string()));
        EXPECT_EQ(ShownHiScore(p), 10);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Records, TheShownBestIsNeverBelowTheScore) {
    GameProgress p;
    p.difficulty = 0;
    p.hiScores[0] = 700;
    p.score = 300;
    EXPECT_EQ(ShownHiScore(p), 700);
    p.score = 900;
    EXPECT_EQ(ShownHiScore(p), 900);
}

TEST_F(Records, TheScreenshotCounterGoesOnFromTheLastRun) {
    int32_t counter = 0;
    LoadScreenshotCounter(counter, dir.string());
    EXPECT_EQ(counter, 0);  // no file yet
    ASSERT_TRUE(SaveScreenshotCounter(37, dir.string()));
    EXPECT_EQ(Get("savess.dat"), "37\n");
    LoadScreenshotCounter(counter, dir.string());
    EXPECT_EQ(counter, 37);

    Put("savess.dat", "-5\n");  // screenshots off
    LoadScreenshotCounter(counter, dir.string());
    EXPECT_EQ(counter, -5);
    // Text that is no number leaves the counter at the -5 of the load before, so these steps
    // depend on their order.
    Put("savess.dat", "x");
    LoadScreenshotCounter(counter, dir.string());
    EXPECT_EQ(counter, -5);
}

}  // namespace
