// The built program as a player starts it: from another folder, with and without a
// home, with a broken data folder, with each option and with bad ones.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "core/replay.h"
#include "persist/settings.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// How many frames the program plays before its window counts as closed (about a second
// of the logo: the start-up, the first scene and the shutdown all run).
constexpr int kPlayFrames = 60;

class ProgramStart : public testing::Test {
protected:
    void SetUp() override {
        root = OwnTestFolder();
        fs::remove_all(root);
        fs::create_directories(root / "start");
        fs::create_directories(root / "tmp");  // the program's temporary folder
        game = (BuiltGameFolder() / "tarkoven").string();
        ASSERT_TRUE(fs::exists(game)) << game;
    }
    void TearDown() override { fs::remove_all(root); }

    // Runs the game (or `binary`) from the start folder; with playFrames, the player
    // closes it after that many frames.
    ChildResult Run(std::vector<std::string> args, int playFrames = 0, const std::string& binary = "") {
        args.insert(args.begin(), binary.empty() ? game : binary);
        ChildOptions o;
        o.cwd = root / "start";
        o.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + (root / "xdg").string(),
                 "TMPDIR=" + (root / "tmp").string()};
        if (playFrames > 0) o.env.push_back("TARKOVEN_QUIT_AFTER_FRAMES=" + std::to_string(playFrames));
        return RunChild(args, o);
    }

    // A copy of the game's binary in a folder of its own, with or without the data.
    std::string CopyOfGame(bool withData) {
        fs::create_directories(root / "game");
        fs::copy_file(game, root / "game/tarkoven");
        if (withData) fs::create_directory_symlink(fs::canonical(BuiltGameFolder() / "data"), root / "game/data");
        return (root / "game/tarkoven").string();
    }

    bool StartFolderEmpty() const { return fs::is_empty(root / "start"); }

    fs::path root;
    std::string game;
};

TEST_F(ProgramStart, HelpVersionAndBadOptionsAnswerWithoutStarting) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* out;  // expected at the start of the standard output
        const char* err;  // expected somewhere in the error output
    };
    const Case cases[] = {
        {{"--help"}, 0, "usage: tarkoven", ""},
        {{"--version"}, 0, "tarkoven ", ""},
        {{"--bogus"}, 2, "", "unknown option --bogus"},
        {{"--data"}, 2, "", "--data needs a value"},
        {{"--record", "a", "--play", "b"}, 2, "", "cannot go together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const ChildResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        if (c.exitCode == 2) {
            EXPECT_NE(r.err.find("usage: tarkoven"), std::string::npos);
        }
    }
    EXPECT_TRUE(StartFolderEmpty());
    EXPECT_FALSE(fs::exists(root / "xdg"));
}

TEST_F(ProgramStart, FromAnotherFolderTheHomeGetsTheFilesAndDataIsFound) {
    const ChildResult r = Run({"--home", (root / "home").string()}, kPlayFrames);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("not loaded"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(root / "home/Option/volumese.dat"));
    EXPECT_TRUE(fs::exists(root / "home/Option/confKey6.dat"));
    EXPECT_TRUE(fs::is_directory(root / "home/Option/sav"));
    EXPECT_TRUE(fs::is_directory(root / "home/ScreenShots"));
    EXPECT_TRUE(StartFolderEmpty());
}

TEST_F(ProgramStart, ARunnableTreeKeepsItsFilesBesideTheGame) {
    const std::string copy = CopyOfGame(true);
    const ChildResult r = Run({}, kPlayFrames, copy);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("not loaded"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(root / "game/Option/screen.dat"));
    EXPECT_TRUE(fs::is_directory(root / "game/ScreenShots"));
    EXPECT_TRUE(StartFolderEmpty());
    EXPECT_FALSE(fs::exists(root / "xdg"));
}

TEST_F(ProgramStart, MissingOrIncompleteDataSaysWhereAndExitsWithOne) {
    const std::string copy = CopyOfGame(false);
    ChildResult r = Run({}, 0, copy);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find((root / "game/data").string()), std::string::npos) << r.err;

    // A data folder whose manifest lists a file that is not there.
    const fs::path partial = root / "partial";
    fs::create_directories(partial);
    for (const auto& e : fs::directory_iterator(BuiltGameFolder() / "data"))
        if (e.path().filename() != "se") fs::create_symlink(fs::canonical(e.path()), partial / e.path().filename());
    r = Run({"--data", partial.string()}, 0, copy);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(partial.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("se/"), std::string::npos) << r.err;

    r = Run({"--data", (root / "nowhere").string()}, 0, copy);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find((root / "nowhere").string()), std::string::npos) << r.err;
    EXPECT_TRUE(StartFolderEmpty());
}

TEST_F(ProgramStart, WindowOptionsLeaveTheSettingsFileAlone) {
    Settings s;
    s.windowed = 1;
    s.seVolume = 37;
    fs::create_directories(root / "home/Option");
    ASSERT_TRUE(SaveSettings(s, (root / "home/Option").string()));
    const ChildResult r = Run({"--fullscreen", "--home", (root / "home").string()}, kPlayFrames);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Settings after;
    LoadSettings(after, (root / "home/Option").string());
    EXPECT_EQ(after.windowed, 1);
    EXPECT_EQ(after.seVolume, 37);
}

TEST_F(ProgramStart, RecordWritesTheReplayWhereItWasStartedAndPlayLeavesTheHomeAlone) {
    const fs::path home = root / "home";
    ChildResult r = Run({"--home", home.string(), "--record", "session.replay"}, kPlayFrames);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Replay rec;
    std::string error;
    ASSERT_TRUE(LoadReplay((root / "start/session.replay").string(), rec, &error)) << error;
    ASSERT_FALSE(rec.frames.empty());
    EXPECT_TRUE(rec.frames.back().closeRequested);

    // Watching it (it ends by itself with its last frame) writes nothing to the home.
    fs::remove_all(home);
    r = Run({"--home", home.string(), "--play", "session.replay"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(fs::exists(home / "Option"));
    EXPECT_TRUE(fs::is_empty(root / "tmp"));  // its scratch copy is gone

    r = Run({"--play", "missing.replay"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("missing.replay"), std::string::npos) << r.err;
    r = Run({"--record", (root / "no/such/folder/x.replay").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no/such/folder"), std::string::npos) << r.err;
}

// A file named on the command line that cannot be what it should: one line that names it,
// exit code 1, no scratch folder left behind, and the thing named still what it was.
TEST_F(ProgramStart, ABadFileOnTheCommandLineEndsWithOneLineAndIsLeftAsItWas) {
    const fs::path bad = root / "bad";
    fs::create_directories(bad / "folder");
    ASSERT_EQ(mkfifo((bad / "pipe").c_str(), 0600), 0);
    fs::create_symlink(bad / "pipe", bad / "link-to-pipe");
    // A device of our own making (the "full" device's numbers): never one under /dev.
    const bool device = geteuid() == 0 && mknod((bad / "device").c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    std::ofstream(bad / "noise.replay") << "this is no replay, only words";

    struct Case {
        std::vector<std::string> args;
        fs::path named;  // what the line must name
    };
    std::vector<Case> cases = {
        {{"--play", (bad / "folder").string()}, bad / "folder"},
        {{"--play", "/dev/zero"}, "/dev/zero"},
        {{"--play", (bad / "noise.replay").string()}, bad / "noise.replay"},
        {{"--record", (bad / "folder").string()}, bad / "folder"},
        {{"--record", (bad / "pipe").string()}, bad / "pipe"},
        {{"--record", (bad / "link-to-pipe").string()}, bad / "link-to-pipe"},
    };
    if (device) cases.push_back({{"--record", (bad / "device").string()}, bad / "device"});
    struct stat pipeBefore {}, deviceBefore {};
    lstat((bad / "pipe").c_str(), &pipeBefore);
    lstat((bad / "device").c_str(), &deviceBefore);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--home", (root / "home").string()});
        const ChildResult r = Run(args, kPlayFrames);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("tarkoven: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.named.string()), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_empty(root / "tmp"));
    }
    struct stat pipeAfter {}, deviceAfter {};
    lstat((bad / "pipe").c_str(), &pipeAfter);
    EXPECT_TRUE(S_ISFIFO(pipeAfter.st_mode));
    EXPECT_EQ(pipeAfter.st_ino, pipeBefore.st_ino);
    EXPECT_TRUE(fs::is_symlink(bad / "link-to-pipe"));
    EXPECT_TRUE(fs::is_directory(bad / "folder") && fs::is_empty(bad / "folder"));
    if (device) {
        lstat((bad / "device").c_str(), &deviceAfter);
        EXPECT_TRUE(S_ISCHR(deviceAfter.st_mode));
        EXPECT_EQ(deviceAfter.st_rdev, deviceBefore.st_rdev);
        EXPECT_EQ(deviceAfter.st_ino, deviceBefore.st_ino);
    }
    EXPECT_TRUE(StartFolderEmpty());
}

// Two copies of the game on one home would write over each other's saves: the second one
// says so and ends, the first plays on and ends as usual.
TEST_F(ProgramStart, ASecondCopyOnTheSameHomeSaysSoAndEnds) {
    const fs::path home = root / "home";
    ChildResult first;
    std::thread running([&] {
        ChildOptions o;
        o.cwd = root / "start";
        o.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        o.readyWhen = home / "Option" / ".lock";
        o.stopAfterMs = 1500;
        first = RunChild({game, "--home", home.string()}, o);
    });
    for (int wait = 0; wait < 1000 && !fs::exists(home / "Option" / ".lock"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const ChildResult second = Run({"--home", home.string()}, kPlayFrames);
    running.join();
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_NE(second.err.find(home.string()), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("already running"), std::string::npos) << second.err;
    EXPECT_EQ(first.exitCode, 0) << first.err;

    // Once the first has ended the home is free again.
    const ChildResult later = Run({"--home", home.string()}, kPlayFrames);
    EXPECT_EQ(later.exitCode, 0) << later.err;
}

}  // namespace
