/*
 * Checks how a game is turned into one line of numbers in a slot file and back, and how the slot
 * list reports good, damaged and absent files. Tests either save through SaveSlot or plant raw
 * text with Put, then load the slot or refresh the list and compare. Whole games are compared by
 * their SaveSlotLine under one fixed date, so a single string covers the stored fields.
 * kExampleLine is the text the cases start from, and WithValue swaps one of its numbers to make a
 * damaged or a limit case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/progress.h"
#include "full_disk.h"
#include "persist/save_slots.h"

namespace fs = std::filesystem;

namespace {

class SaveSlots : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarkoven-slots-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // SaveSlot does not make the sav folder itself and fails without it, as the last test
        // shows, so it has to exist before a test begins.
        fs::create_directories(dir / "sav");
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Folder() const { return dir.string(); }
    // Writes straight to the slot's path, past SaveSlot, so a test can store text that no save
    // would produce. The stream is a temporary: it is closed when the statement ends, before
    // anything reads the file.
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
    // Sets only the fields the tests care about; the crew, hit points and upgrade levels in
    // kExampleLine come from the defaults of GameProgress. A changed default therefore breaks the
    // comparison with that line.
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
    // The 45 seconds appear nowhere in kExampleLine, where the minute 7 is followed directly by
    // the difficulty 1.
    d.year = 2010, d.month = 5, d.day = 3, d.hour = 21, d.minute = 7, d.second = 45;
    return d;
}
// By 0-based index: 0-4 date and time down to the minute, 5 difficulty, 6 stage, 7 score, 8 rank,
// 9 money, 10 fuel, 11 active crew slot, 12-21 five pairs of maximum and current hit points, 22-24
// the crew, 25-29 the upgrade levels. The indices given to WithValue rely on this order.
const char kExampleLine[] =
    "2010 5 3 21 7 1 2 1500 20 3000 18000 0 10000 10000 7000 7000 6000 6000 8000 8000 "
    "5000 5000 0 1 2 1 1 1 1 1 \n";

TEST_F(SaveSlots, TheSlotFileHoldsThirtyNumbersEachFollowedByASpace) {
    EXPECT_EQ(SaveSlotLine(ExampleGame(), ExampleDate()), kExampleLine);
    // Slot 5 is the sixth row of the list.
    ASSERT_TRUE(SaveSlot(ExampleGame(), ExampleDate(), Folder(), 5));
    EXPECT_TRUE(fs::exists(dir / "sav" / "save05.dat"));
    EXPECT_EQ(Get(5), kExampleLine);
    // The slot file must be the only one in the folder, so a save that goes through leaves no
    // temporary file behind.
    for (const auto& e : fs::directory_iterator(dir / "sav")) EXPECT_EQ(e.path().filename(), "save05.dat");
}

TEST_F(SaveSlots, ASavedGameLoadsBackWhole) {
    GameProgress saved = ExampleGame();
    // The values differ from the example's but stay within what a load accepts. The upgrade levels
    // run 8, 7, 6, 5, 4, so two levels swapped on the way would show.
    saved.difficulty = 3;
    saved.stage = 7;
    saved.activeCrew = 2;
    saved.crew[1] = 3, saved.crew[2] = 4;
    saved.crewHitPoints[3] = 0;
    saved.crewHitPointsMax[4] = 5001;
    for (int k = 0; k < 5; ++k) saved.upgradeLevel[k] = int16_t(8 - k);
    ASSERT_TRUE(SaveSlot(saved, ExampleDate(), Folder(), 59));

    GameProgress p;
    ASSERT_TRUE(LoadSlot(p, Folder(), 59));
    EXPECT_EQ(SaveSlotLine(p, ExampleDate()), SaveSlotLine(saved, ExampleDate()));
}

TEST_F(SaveSlots, AMissingSlotLoadsNothing) {
    GameProgress p = ExampleGame();
    EXPECT_FALSE(LoadSlot(p, Folder(), 0));
    EXPECT_EQ(SaveSlotLine(p, ExampleDate()), kExampleLine);
}

// One value of the example line replaced: value number `index` (0-based) becomes `value`.
std::string WithValue(int index, const std::string& value) {
    // Puts a space after each value and a newline at the end, just as SaveSlotLine does, so the
    // result can also be compared with a saved line: WithValue(6, "3") is the example game at
    // stage 3.
    std::istringstream in(kExampleLine);
    std::string out, v;
    for (int i = 0; in >> v; ++i) out += (i == index ? value : v) + " ";
    return out + "\n";
}

// A slot no game could have saved, or one that is cut or not numbers, is damaged: it
// loads nothing, the list shows it as damaged, and its file stays as it is.
TEST_F(SaveSlots, ADamagedSlotIsListedAsDamagedAndLoadsNothing) {
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"spaces", std::string(1000, ' ')},
        {"cut after the stage", "2011 1 1 1 1 2 6"},
        {"cut before the last level", std::string(kExampleLine).substr(0, std::string(kExampleLine).size() - 4)},
        {"letters in the money", "2011 1 1 1 1 2 6 100 5 12ab 300"},
        {"fuel too wide for its field", WithValue(10, "70000")},
        {"a number past 64 bits", WithValue(6, "99999999999999999999999")},
        {"binary", std::string("\x00\x01\xff\x80 2", 6)},
        {"difficulty -1", WithValue(5, "-1")},
        {"difficulty 4", WithValue(5, "4")},
        {"stage 0", WithValue(6, "0")},
        {"stage 26", WithValue(6, "26")},
        {"stage 999", WithValue(6, "999")},
        {"stage -1", WithValue(6, "-1")},
        {"score above the top", WithValue(7, "100000000")},
        {"score negative", WithValue(7, "-1")},
        {"rank 201", WithValue(8, "201")},
        {"rank -1", WithValue(8, "-1")},
        {"money above the top", WithValue(9, "100000000")},
        {"money negative", WithValue(9, "-7")},
        {"fuel above full", WithValue(10, "20001")},
        {"fuel negative", WithValue(10, "-1")},
        {"crew slot 3", WithValue(11, "3")},
        {"crew slot -1", WithValue(11, "-1")},
        {"no maximum hit points", WithValue(12, "0")},
        {"hit points above the maximum", WithValue(13, "10001")},
        {"hit points negative", WithValue(15, "-1")},
        {"another lead", WithValue(22, "1")},
        {"crew member 5", WithValue(23, "5")},
        {"crew member 77", WithValue(24, "77")},
        {"the lead twice", WithValue(24, "0")},
        {"one character twice", WithValue(24, "1")},
        {"upgrade level 0", WithValue(25, "0")},
        {"upgrade level 9", WithValue(27, "9")},
        {"upgrade level 1000", WithValue(29, "1000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(1, c.content);
        GameProgress p = ExampleGame();
        // Stage 3 is not the stage 2 that most cases hold, so a load that copied some fields
        // before it found the damage would show in the line below.
        p.stage = 3;
        EXPECT_FALSE(LoadSlot(p, Folder(), 1));
        EXPECT_EQ(SaveSlotLine(p, ExampleDate()), WithValue(6, "3"));
        EXPECT_EQ(Get(1), c.content);

        SlotSummaries list;
        RefreshSlotSummaries(list, GameProgress{}, Folder());
        // A damaged slot still counts as used, which tells it apart from an empty one. Score and
        // money are -1 even where the file has readable ones, as with the 1500 in the "another
        // lead" case.
        EXPECT_EQ(list.slot[1].used, 1);
        EXPECT_EQ(list.slot[1].damaged, 1);
        EXPECT_STREQ(list.slot[1].info, "DAMAGED");
        EXPECT_EQ(list.slot[1].score, -1);
        EXPECT_EQ(list.slot[1].money, -1);
    }
    // The limits themselves are a game's: stage 25, rank 200, no money, a dead character.
    for (const std::string& good :
         {WithValue(6, "25"), WithValue(8, "200"), WithValue(9, "0"), WithValue(13, "0"), WithValue(7, "99999999")}) {
        // Each value is the last one accepted: 25 loads where 26 is damaged, 200 where 201 is,
        // 99999999 where 100000000 is.
        SCOPED_TRACE(good);
        Put(1, good);
        GameProgress p;
        EXPECT_TRUE(LoadSlot(p, Folder(), 1));
    }
}

TEST_F(SaveSlots, AnOversizedSlotReadsOnlyItsStart) {
    // A valid line followed by megabytes of digits, and a file of nothing but spaces.
    std::string big = kExampleLine;
    // Adds 8 MiB of digits after the newline, so the thirty numbers in front stay whole and the
    // slot must still load.
    big += std::string(8 << 20, '7');
    Put(2, big);
    Put(3, std::string(8 << 20, ' '));
    GameProgress p;
    ASSERT_TRUE(LoadSlot(p, Folder(), 2));
    EXPECT_EQ(SaveSlotLine(p, ExampleDate()), kExampleLine);
    GameProgress q;
    EXPECT_FALSE(LoadSlot(q, Folder(), 3));
}

TEST_F(SaveSlots, SummariesOfUsedEmptyAndDamagedSlots) {
    ASSERT_TRUE(SaveSlot(ExampleGame(), ExampleDate(), Folder(), 0));
    Put(1, WithValue(5, "7"));                  // a difficulty the game does not have
    Put(2, WithValue(1, "12"));                 // another date
    Put(3, "garbage");                          // opens, holds nothing
    Put(4, "2009 1 2 3 4 0 12");                // short: no score or money
    GameProgress names;
    SlotSummaries list;
    // The date is judged apart from the rest: slots 1 and 4 are damaged but keep theirs, as their
    // first five numbers are readable, while "garbage" yields none. Slot 5 was never written and
    // shows the same -1 amounts, but with used at 0.
    RefreshSlotSummaries(list, names, Folder());

    struct Expect {
        int slot;
        int used, damaged;
        const char* date;
        const char* info;
        int score, money;
    } rows[] = {
        {0, 1, 0, "2010/05/03 21:07", "NORMAL- 2", 1500, 3000},
        {1, 1, 1, "2010/05/03 21:07", "DAMAGED", -1, -1},
        {2, 1, 0, "2010/12/03 21:07", "NORMAL- 2", 1500, 3000},
        {3, 1, 1, "", "DAMAGED", -1, -1},
        {4, 1, 1, "2009/01/02 03:04", "DAMAGED", -1, -1},
        {5, 0, 0, "", "", -1, -1},
        {59, 0, 0, "", "", -1, -1},
    };
    for (const Expect& e : rows) {
        SCOPED_TRACE(e.slot);
        const SlotSummary& s = list.slot[e.slot];
        EXPECT_EQ(s.used, e.used);
        EXPECT_EQ(s.damaged, e.damaged);
        EXPECT_STREQ(s.date, e.date);
        EXPECT_STREQ(s.info, e.info);
        EXPECT_EQ(s.score, e.score);
        EXPECT_EQ(s.money, e.money);
    }
}

TEST_F(SaveSlots, TwoSavesInTheSameMinuteShowTheSameDate) {
    DateTime a = ExampleDate(), b = ExampleDate();
    // Seconds of 45 and 2 are not stored, so both slots show 2010/05/03 21:07.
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
    // The cut text, "2010 5 3 21 7 1 5 15", sits under another name, so the slot still reads as
    // stage 2. That stray file stays in the folder to the end, and the later saves have to cope
    // with it.
    EXPECT_EQ(Get(4), kExampleLine);
    GameProgress p;
    ASSERT_TRUE(LoadSlot(p, Folder(), 4));
    EXPECT_EQ(p.stage, 2);

    // A write that fails (here the disk is full) reports it and keeps the slot.
    {
        // The inner block ends the life of FullDisk before the last save, which has to succeed.
        FullDisk full(10);
        EXPECT_FALSE(SaveSlot(later, ExampleDate(), Folder(), 4));
    }
    EXPECT_EQ(Get(4), kExampleLine);

    ASSERT_TRUE(SaveSlot(later, ExampleDate(), Folder(), 4));
    ASSERT_TRUE(LoadSlot(p, Folder(), 4));
    EXPECT_EQ(p.stage, 5);
}

TEST_F(SaveSlots, WithoutTheSlotFolderNothingIsSavedAndEverySlotIsEmpty) {
    fs::remove_all(dir / "sav");
    EXPECT_FALSE(SaveSlot(ExampleGame(), ExampleDate(), Folder(), 0));
    GameProgress names;
    SlotSummaries list;
    RefreshSlotSummaries(list, names, Folder());
    // Goes over the whole list, not just slot 0: with no folder to look in, each slot counts as
    // empty, not as damaged.
    for (const SlotSummary& s : list.slot) EXPECT_EQ(s.used, 0);
}

}  // namespace
