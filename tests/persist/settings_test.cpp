/*
 * Exercises loading and saving of the settings, which live in a folder as small text files, one
 * decimal number in each. The display code tests work in memory alone, while the others write raw
 * text into a scratch folder, load it into a Settings, or save a Settings and read the text back.
 * The three display fields share screen.dat as one packed number. Later tests cover saves that
 * stop halfway, fail or go through a link, where the old content or the link must survive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/atomic_file.h"
#include "full_disk.h"
#include "persist/settings.h"

namespace fs = std::filesystem;

namespace {

class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test programs running at the same time,
        // and tests within one program, out of each other's folders.
        dir = fs::temp_directory_path() /
              ("tarkoven-settings-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reaches TearDown, and process ids come round again, so an
        // old folder of the same name is emptied first. Removing an absent folder is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Put(const std::string& name, const std::string& content) {
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // the next call reads it. Opening it also empties a file that already exists, which lets a
        // loop reuse one name.
        std::ofstream(dir / name, std::ios::binary) << content;
    }
    // Gives back the whole file, line feeds included. A missing file yields an empty string, just
    // as an empty file does.
    std::string Get(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    Settings Load() {
        // A fresh Settings for each call means that nothing from an earlier load can pass for a
        // value read now.
        Settings s;
        LoadSettings(s, dir.string());
        return s;
    }

    fs::path dir;
};

// The code packs three decimal digits: hundreds for the aspect, tens for the resolution, units for
// windowed. 210 gives 2, 1, 0, and 15 gives 0, 1, 1 because its 5 counts as on.
TEST(DisplayCode, DecodeTable) {
    struct Case {
        int code;
        int aspect, highResolution, windowed;
    } cases[] = {
        {0, 0, 0, 0},   {1, 0, 0, 1},   {10, 0, 1, 0},  {111, 1, 1, 1},
        {210, 2, 1, 0}, {211, 2, 1, 1}, {101, 1, 0, 1}, {15, 0, 1, 1},  // any non-zero digit counts
        {99, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Settings s;
        DecodeDisplayCode(s, c.code);
        EXPECT_EQ(s.aspect, c.aspect) << c.code;
        EXPECT_EQ(s.highResolution, c.highResolution) << c.code;
        EXPECT_EQ(s.windowed, c.windowed) << c.code;
    }
}

TEST(DisplayCode, RoundTripOfEveryMode) {
    for (int aspect = 0; aspect < 3; ++aspect)
        for (int hi = 0; hi < 2; ++hi)
            for (int win = 0; win < 2; ++win) {
                // Covers the 3 x 2 x 2 = 12 modes. Aspect 1 in low resolution and a window, for
                // example, must pass through 101 and come back as 1, 0, 1.
                Settings s;
                s.aspect = int16_t(aspect);
                s.highResolution = uint8_t(hi);
                s.windowed = uint8_t(win);
                Settings back;
                DecodeDisplayCode(back, EncodeDisplayCode(s));
                EXPECT_EQ(back.aspect, aspect);
                EXPECT_EQ(back.highResolution, hi);
                EXPECT_EQ(back.windowed, win);
            }
}

// These defaults are also the fallbacks that later tests expect for single files: 5 for the mouse,
// and 5, 10 and 8 for pad slots 1, 2 and 4.
TEST_F(SettingsFiles, NoFilesGivesAPlayableAudibleWindowedStart) {
    Settings s = Load();
    EXPECT_EQ(s.seVolume, 80);
    EXPECT_EQ(s.musicVolume, 80);
    EXPECT_EQ(s.aspect, 0);
    EXPECT_EQ(s.highResolution, 0);
    EXPECT_EQ(s.windowed, 1);
    EXPECT_EQ(s.mouseSensitivity, 5);
    const int keys[7] = {30, 32, 17, 31, 25, 19, 16};
    const int pads[5] = {4, 5, 10, 11, 8};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.keyBinding[i], keys[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.padBinding[i], pads[i]) << i;
    EXPECT_EQ(s.rumble, 1);
    EXPECT_EQ(s.sharpScaling, 0);
    EXPECT_EQ(s.vsync, 0);
}

TEST_F(SettingsFiles, MissingFolderReadsLikeNoFiles) {
    Settings s;
    // SetUp creates only the parent folder, so this path does not exist. LoadSettings must fill in
    // the defaults all the same.
    LoadSettings(s, (dir / "absent").string());
    EXPECT_EQ(s.seVolume, 80);
    EXPECT_EQ(s.windowed, 1);
    EXPECT_EQ(s.keyBinding[kKeyLeft], 30);
}

TEST_F(SettingsFiles, SaveThenLoadKeepsEveryValue) {
    // Each value set here differs from its default, so a field that is not saved, or not loaded,
    // shows up as a mismatch after the round trip.
    Settings s;
    s.seVolume = 13;
    s.musicVolume = 0;
    s.aspect = 2;
    s.highResolution = 1;
    s.windowed = 0;
    s.mouseSensitivity = 10;
    // Gives 11, 10, 9, 8, 7: all different, so swapped slots are noticed, and all inside the pad
    // table, so none is replaced by a default.
    for (int i = 0; i < 5; ++i) s.padBinding[i] = 11 - i;
    for (int i = 0; i < 7; ++i) s.keyBinding[i] = 200 + i;
    s.rumble = 0;
    s.sharpScaling = 1;
    s.vsync = 1;
    ASSERT_TRUE(SaveSettings(s, dir.string()));
    EXPECT_EQ(Get("rumble.dat"), "0\n");
    EXPECT_EQ(Get("scaling.dat"), "1\n");
    EXPECT_EQ(Get("vsync.dat"), "1\n");

    // Aspect 2, high resolution and full screen pack to 2 * 100 + 1 * 10 + 0.
    EXPECT_EQ(Get("screen.dat"), "210\n");
    EXPECT_EQ(Get("volumese.dat"), "13\n");
    EXPECT_EQ(Get("confKey6.dat"), "206\n");

    Settings back = Load();
    EXPECT_EQ(back.seVolume, 13);
    EXPECT_EQ(back.musicVolume, 0);
    EXPECT_EQ(back.aspect, 2);
    EXPECT_EQ(back.highResolution, 1);
    EXPECT_EQ(back.windowed, 0);
    EXPECT_EQ(back.mouseSensitivity, 10);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back.padBinding[i], 11 - i);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(back.keyBinding[i], 200 + i);
    EXPECT_EQ(back.rumble, 0);
    EXPECT_EQ(back.sharpScaling, 1);
    EXPECT_EQ(back.vsync, 1);
    // No temporary files are left behind.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().extension(), ".dat") << e.path();
}

// A number that can be read is clamped, and text that gives no number falls back to 5. The two
// large values show the border: 2147483647 still fits an int and is held to 10, while 99999999999
// does not fit and gives the default.
TEST_F(SettingsFiles, HowAValueIsRead) {
    struct Case {
        const char* content;
        int expected;  // the mouse sensitivity read, 1..10
    } cases[] = {
        {"7\n", 7},
        {"   4 and then some text\n", 4},    // leading spaces, trailing text
        {"\n\t 9", 9},                       // any white space, no line feed
        {"3abc", 3},
        {"-2\n", 1},                         // held to 1..10
        {"0\n", 1},
        {"11\n", 10},
        {"2147483647\n", 10},
        {"", 5},                             // empty: default
        {"abc 4\n", 5},                      // not starting with a number: default
        {"99999999999\n", 5},                // wider than the field: default
    };
    for (const Case& c : cases) {
        Put("mouse.dat", c.content);
        EXPECT_EQ(Load().mouseSensitivity, c.expected) << '"' << c.content << '"';
    }
}

// The value is compared with zero, not clamped to 0..1: clamping would turn -1 into 0 and switch
// the rumble off. Unreadable or empty content keeps the default, which is on.
TEST_F(SettingsFiles, TheRumbleIsOffOnlyForAZero) {
    const struct {
        const char* content;
        int rumble;
    } cases[] = {{"0\n", 0}, {"1\n", 1}, {"7\n", 1}, {"-1\n", 1}, {"junk\n", 1}, {"", 1}};
    for (const auto& c : cases) {
        Put("rumble.dat", c.content);
        EXPECT_EQ(Load().rumble, c.rumble) << '"' << c.content << '"';
    }
}

TEST_F(SettingsFiles, ValuesInRangeAndOutOfRange) {
    Put("volumese.dat", "250\n");      // not range-tested: used unchanged
    Put("confKey0.dat", "999\n");      // likewise; input uses its low byte
    Put("confPad0.dat", "15\n");       // the last pad slot
    Put("confPad1.dat", "16\n");       // past the pad table: default
    Put("confPad2.dat", "-1\n");       // likewise
    Put("confPad3.dat", "0\n");        // slot 0 is a real slot
    Put("confPad4.dat", "junk\n");     // unreadable: default
    Put("screen.dat", "xyz\n");        // unreadable display code: 4:3, 640 x 480, windowed
    Settings s;
    // The display fields start at the opposite of what is expected below, so the unreadable
    // screen.dat must actively reset them. Load() would hide this, as it begins with a fresh
    // Settings.
    s.aspect = 2;
    s.highResolution = 1;
    s.windowed = 0;
    LoadSettings(s, dir.string());
    EXPECT_EQ(s.seVolume, 250);
    EXPECT_EQ(s.keyBinding[0], 999);
    EXPECT_EQ(s.padBinding[0], 15);
    // A bad pad value falls back to the default of its own slot, 5 here and 10 in the next one,
    // and leaves its neighbours alone.
    EXPECT_EQ(s.padBinding[1], 5);
    EXPECT_EQ(s.padBinding[2], 10);
    EXPECT_EQ(s.padBinding[3], 0);
    EXPECT_EQ(s.padBinding[4], 8);
    EXPECT_EQ(s.aspect, 0);
    EXPECT_EQ(s.highResolution, 0);
    EXPECT_EQ(s.windowed, 1);
}

TEST_F(SettingsFiles, ScreenFileOf210IsFullScreenWide) {
    // Written by hand and not through SaveSettings, so the meaning of the stored code is checked
    // without the encoder.
    Put("screen.dat", "210\n");
    Settings s = Load();
    EXPECT_EQ(s.aspect, 2);
    EXPECT_EQ(s.highResolution, 1);
    EXPECT_EQ(s.windowed, 0);
}

// A code outside what the DISPLAY page can choose takes the default once, and the default
// is what is written back, so the next run starts the same.
TEST_F(SettingsFiles, AnOutOfRangeDisplayCodeTakesTheDefaultAndKeepsIt) {
    // 300 is the first code past aspect 2, and -32768 and 32767 are the ends of the 16-bit range.
    // -260 has digits that could pass for a mode if the sign were dropped.
    for (const char* code : {"-260", "-1", "-32768", "300", "32767"}) {
        SCOPED_TRACE(code);
        Put("screen.dat", std::string(code) + "\n");
        // Only the first run meets the bad code. The second and third read the 1 saved by the run
        // before and must stay there.
        for (int run = 0; run < 3; ++run) {
            const Settings s = Load();
            EXPECT_EQ(EncodeDisplayCode(s), 1);
            ASSERT_TRUE(SaveDisplayCode(s, dir.string()));
            EXPECT_EQ(Get("screen.dat"), "1\n");
        }
    }
}

TEST_F(SettingsFiles, AnInterruptedSaveLeavesTheOldFile) {
    Put("mouse.dat", "7\n");
    {
        // The inner block destroys the AtomicFile before the checks. Without a commit, the written
        // text must never reach mouse.dat.
        AtomicFile f((dir / "mouse.dat").string());
        ASSERT_TRUE(f.ok());
        f.Write("1");
        // The writer stops here: no commit, as when the program dies mid-save.
    }
    EXPECT_EQ(Get("mouse.dat"), "7\n");
    EXPECT_EQ(Load().mouseSensitivity, 7);
    // The uncommitted temporary must be gone as well, so destroying the AtomicFile has to remove
    // it.
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename(), "mouse.dat");
}

// A real crash runs no destructors, so a temporary can stay behind. Neither loading nor a later
// save may pick up its content: the results are 7 and then 2, never the 1 stored in it.
TEST_F(SettingsFiles, AStaleTemporaryDoesNotConfuseLoading) {
    Put("mouse.dat", "7\n");
    Put(".mouse.dat.x1Y2z3.tmp", "1");  // left by a crash between write and rename
    EXPECT_EQ(Load().mouseSensitivity, 7);
    Settings s;
    s.mouseSensitivity = 2;
    ASSERT_TRUE(SaveSettings(s, dir.string()));
    EXPECT_EQ(Load().mouseSensitivity, 2);
}

TEST_F(SettingsFiles, AFailedWriteIsReportedAndKeepsTheOldFile) {
    Put("mouse.dat", "7\n");
    Settings s;
    s.mouseSensitivity = 10;
    {
        FullDisk full(2);  // "10\n" does not fit
        // One file that cannot be written is enough to make the whole save return false.
        EXPECT_FALSE(SaveSettings(s, dir.string()));
    }
    EXPECT_EQ(Get("mouse.dat"), "7\n");

    // A folder where a file should be is left alone; the other files are still written.
    fs::create_directory(dir / "confKey3.dat");
    // The result speaks for the set, not for each file: after a false return some files hold new
    // values and others old ones.
    EXPECT_FALSE(SaveSettings(s, dir.string()));
    EXPECT_TRUE(fs::is_directory(dir / "confKey3.dat"));
    EXPECT_EQ(Get("mouse.dat"), "10\n");
    // This Settings was never loaded, so 16 is the default that a fresh one carries for key 6.
    EXPECT_EQ(Get("confKey6.dat"), "16\n");
}

// Saving by renaming a temporary over the path would replace the link with a plain file and leave
// the target at 44. The save has to find the target and update that.
TEST_F(SettingsFiles, ALinkedSettingsFileIsWrittenThroughItsLink) {
    fs::create_directories(dir / "dotfiles");
    std::ofstream(dir / "dotfiles" / "confKey0.dat") << "44\n";
    fs::create_symlink(dir / "dotfiles" / "confKey0.dat", dir / "confKey0.dat");
    Settings s = Load();
    EXPECT_EQ(s.keyBinding[0], 44);
    s.keyBinding[0] = 45;
    ASSERT_TRUE(SaveSettings(s, dir.string()));
    EXPECT_TRUE(fs::is_symlink(dir / "confKey0.dat"));
    std::ifstream in(dir / "dotfiles" / "confKey0.dat");
    // Starting from 0 makes a failed read show up as a mismatch with 45.
    int v = 0;
    in >> v;
    EXPECT_EQ(v, 45);
}

}  // namespace
