#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/progress.h"
#include "full_disk.h"
#include "persist/save_slots.h"
#include "player/player_state.h"

namespace fs = std::filesystem;

namespace {

class SaveSlots : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarkoven-slots-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "sav");
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Folder() const { return dir.string(); }
    void Put(int slot, const std::string& content) {
        std::ofstream(SaveSlotPath(Folder(), slot), std::ios::binary) << content;
    }
    std::string Get(int slot) {
        std::ifstream in(SaveSlotPath(Folder(), slot), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir;
};

// A NORMAL game saved before stage 2 on 3 May 2010 at 21:07.
GameProgress ExampleGame() {
    GameProgress p;
    p.difficulty = 1;
    p.stage = 2;
    p.score = 1500;
    p.rank = 20;
    p.money = 3000;
    p.fuel = 18000;
    return p;
}
DateTime ExampleDate() {
    DateTime d;
    d.year = 2010, d.month = 5, d.day = 3, d.hour = 21, d.minute = 7, d.second = 45;
    return d;
}
const char kExampleLine[] =
    "2010 5 3 21 7 1 2 1500 20 3000 18000 0 10000 10000 7000 7000 6000 6000 8000 8000 "
    "5000 5000 0 1 2 1 1 1 1 1 \n";

TEST_F(SaveSlots, TheSlotFileHoldsThirtyNumbersEachFollowedByASpace) {
    EXPECT_EQ(SaveSlotLine(ExampleGame(), ExampleDate()), kExampleLine);
    // Slot 5 is the sixth row of the list.
    ASSERT_TRUE(SaveSlot(ExampleGame(), ExampleDate(), Folder(), 5));
    EXPECT_TRUE(fs::exists(dir / "sav" / "save05.dat"));
    EXPECT_EQ(Get(5), kExampleLine);
    for (const auto& e : fs::directory_iterator(dir / "sav")) EXPECT_EQ(e.path().filename(), "save05.dat");
}

TEST_F(SaveSlots, ASavedGameLoadsBackWhole) {
    GameProgress saved = ExampleGame();
    saved.difficulty = 3;
    saved.stage = 7;
    saved.activeCrew = 2;
    saved.crew[1] = 3, saved.crew[2] = 4;
    saved.crewHitPoints[3] = 0;
    saved.crewHitPointsMax[4] = 5001;
    for (int k = 0; k < 5; ++k) saved.upgradeLevel[k] = int16_t(8 - k);
    ASSERT_TRUE(SaveSlot(saved, ExampleDate(), Folder(), 59));

    GameProgress p;
    CrewStatus status;
    ASSERT_TRUE(LoadSlot(p, status, Folder(), 59));
    EXPECT_EQ(SaveSlotLine(p, ExampleDate()), SaveSlotLine(saved, ExampleDate()));
    // The crew member in action takes over at once.
    EXPECT_EQ(status.incomingSlot, 2);
    EXPECT_EQ(status.lastCrewSlot, 2);
}

TEST_F(SaveSlots, AMissingSlotLoadsNothing) {
    GameProgress p = ExampleGame();
    CrewStatus status;
    EXPECT_FALSE(LoadSlot(p, status, Folder(), 0));
    EXPECT_EQ(SaveSlotLine(p, ExampleDate()), kExampleLine);
}

// A short or damaged file gives the values before the damage; the fields from it on
// keep what they held.
TEST_F(SaveSlots, ADamagedSlotLoadsTheValuesBeforeTheDamage) {
    struct Case {
        const char* what;
        std::string content;
        int difficulty, stage, money, fuel;
    } cases[] = {
        {"empty", "", 0, 0, 0, kFullFuel},
        {"cut after the stage", "2011 1 1 1 1 2 6", 2, 6, 0, kFullFuel},
        {"letters in the money", "2011 1 1 1 1 2 6 100 5 12ab 300", 2, 6, 12, kFullFuel},
        {"fuel too wide for its field", "2011 1 1 1 1 2 6 100 5 40 70000 1", 2, 6, 40, kFullFuel},
        {"a number past 64 bits", "2011 1 1 1 1 99999999999999999999999 6", 0, 0, 0, kFullFuel},
        {"binary", std::string("\x00\x01\xff\x80 2", 6), 0, 0, 0, kFullFuel},
        {"negative and odd values are taken", "0 0 0 0 0 9 -3 1 1 -7 5", 9, -3, -7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(1, c.content);
        GameProgress p;
        p.difficulty = 0;
        CrewStatus status;
        ASSERT_TRUE(LoadSlot(p, status, Folder(), 1));
        EXPECT_EQ(p.difficulty, c.difficulty);
        EXPECT_EQ(p.stage, c.stage);
        EXPECT_EQ(p.money, c.money);
        EXPECT_EQ(p.fuel, c.fuel);
        EXPECT_EQ(p.crew[2], 2);  // never reached
    }
}

TEST_F(SaveSlots, AnOversizedSlotReadsOnlyItsStart) {
    // A valid line followed by megabytes of digits, and a file of nothing but spaces.
    std::string big = kExampleLine;
    big += std::string(8 << 20, '7');
    Put(2, big);
    Put(3, std::string(8 << 20, ' '));
    GameProgress p;
    CrewStatus status;
    ASSERT_TRUE(LoadSlot(p, status, Folder(), 2));
    EXPECT_EQ(SaveSlotLine(p, ExampleDate()), kExampleLine);
    GameProgress q;
    ASSERT_TRUE(LoadSlot(q, status, Folder(), 3));
    EXPECT_EQ(q.stage, 0);
}

TEST_F(SaveSlots, SummariesOfUsedEmptyAndDamagedSlots) {
    ASSERT_TRUE(SaveSlot(ExampleGame(), ExampleDate(), Folder(), 0));
    Put(1, "2010 12 31 23 59 7 3 10 0 20");   // a difficulty the game does not have
    Put(2, "2010 12 31 23 59 -1 3 10 0 20");
    Put(3, "garbage");                          // opens, holds nothing
    Put(4, "2009 1 2 3 4 0 12");                // short: no score or money
    GameProgress names;
    SlotSummaries list;
    RefreshSlotSummaries(list, names, Folder());

    struct Expect {
        int slot;
        int used;
        const char* date;
        const char* info;
        int score, money;
    } rows[] = {
        {0, 1, "2010/05/03 21:07", "NORMAL- 2", 1500, 3000},
        {1, 1, "2010/12/31 23:59", "      - 3", 10, 20},
        {2, 1, "2010/12/31 23:59", "      - 3", 10, 20},
        {3, 1, "0000/00/00 00:00", "      - 0", 0, 0},
        {4, 1, "2009/01/02 03:04", "  EASY-12", 0, 0},
        {5, 0, "", "", -1, -1},
        {59, 0, "", "", -1, -1},
    };
    for (const Expect& e : rows) {
        SCOPED_TRACE(e.slot);
        const SlotSummary& s = list.slot[e.slot];
        EXPECT_EQ(s.used, e.used);
        EXPECT_STREQ(s.date, e.date);
        EXPECT_STREQ(s.info, e.info);
        EXPECT_EQ(s.score, e.score);
        EXPECT_EQ(s.money, e.money);
    }
}

TEST_F(SaveSlots, TwoSavesInTheSameMinuteShowTheSameDate) {
    DateTime a = ExampleDate(), b = ExampleDate();
    b.second = 2;
    ASSERT_TRUE(SaveSlot(ExampleGame(), a, Folder(), 7));
    ASSERT_TRUE(SaveSlot(ExampleGame(), b, Folder(), 8));
    GameProgress names;
    SlotSummaries list;
    RefreshSlotSummaries(list, names, Folder());
    EXPECT_STREQ(list.slot[7].date, list.slot[8].date);
}

// A save that stops before its temporary file is renamed (a crash, a full disk) leaves
// the slot as it was, and the next save still goes through.
TEST_F(SaveSlots, ASaveInterruptedBeforeTheRenameKeepsTheOldSlot) {
    ASSERT_TRUE(SaveSlot(ExampleGame(), ExampleDate(), Folder(), 4));
    GameProgress later = ExampleGame();
    later.stage = 5;
    {
        // The crash: half the new line written to the temporary file, no rename.
        std::ofstream(dir / "sav" / ".save04.dat.Qw3rTy.tmp") << SaveSlotLine(later, ExampleDate()).substr(0, 20);
    }
    EXPECT_EQ(Get(4), kExampleLine);
    GameProgress p;
    CrewStatus status;
    ASSERT_TRUE(LoadSlot(p, status, Folder(), 4));
    EXPECT_EQ(p.stage, 2);

    // A write that fails (here the disk is full) reports it and keeps the slot.
    {
        FullDisk full(10);
        EXPECT_FALSE(SaveSlot(later, ExampleDate(), Folder(), 4));
    }
    EXPECT_EQ(Get(4), kExampleLine);

    ASSERT_TRUE(SaveSlot(later, ExampleDate(), Folder(), 4));
    ASSERT_TRUE(LoadSlot(p, status, Folder(), 4));
    EXPECT_EQ(p.stage, 5);
}

TEST_F(SaveSlots, WithoutTheSlotFolderNothingIsSavedAndEverySlotIsEmpty) {
    fs::remove_all(dir / "sav");
    EXPECT_FALSE(SaveSlot(ExampleGame(), ExampleDate(), Folder(), 0));
    GameProgress names;
    SlotSummaries list;
    RefreshSlotSummaries(list, names, Folder());
    for (const SlotSummary& s : list.slot) EXPECT_EQ(s.used, 0);
}

}  // namespace
