// Settings and records that exist but cannot be read: the game starts with its defaults,
// says so once per file, and a start and a clean quit leave every such file byte for byte
// as it was; only what changed in the run is written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "core/null_kit.h"
#include "core/scripted_input.h"
#include "game/entry.h"
#include "game/game.h"
#include "persist/kept_files.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the player did in the run: nothing, or a new volume and one more vehicle found.
bool changeInRun = false;

uint8_t Logo(Game& g) {
    if (changeInRun) {
        g.settings.seVolume = 33;
        g.collection.entries[3] = kCollected;
    }
    return 1;  // the player quits at once
}
uint8_t Zero(Game&) { return 0; }
uint8_t ZeroB(Game&, uint8_t&) { return 0; }
uint8_t ZeroC(Game&, uint8_t&, int) { return 0; }
void Nothing(Game&, uint8_t&) {}
bool Start(Game&) { return false; }
void Loop(Game&) {}

class UnreadableFiles : public testing::Test {
protected:
    void SetUp() override {
        home = OwnTestFolder();
        fs::remove_all(home);
        for (const char* f : {"Option/sav", "ScreenShots"}) fs::create_directories(home / f);
        // Whoever the game runs as may make and rename files here.
        for (const char* f : {"", "Option", "Option/sav", "ScreenShots"})
            fs::permissions(home / f, fs::perms::all);
    }
    void TearDown() override { fs::remove_all(home); }

    // Runs the program in a child process that cannot read files of mode 000 (as root it
    // gives up its rights first). Returns what it printed on the error stream.
    std::string RunGame(const SceneTable& scenes) {
        const fs::path err = home / "err.txt";
        const pid_t pid = fork();
        if (pid == 0) {
            if (!freopen(err.c_str(), "w", stderr)) _exit(90);
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(91);
            if (chdir(home.c_str()) != 0) _exit(92);
            NullKit kit;
            ScriptedInput input;
            input.CloseWindow(5);
            kit.SetInputSource(&input);
            auto g = std::make_unique<Game>(kit);
            const int rc = RunProgram(*g, scenes);
            fflush(stderr);
            _exit(rc);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string text = Read(err);
        fs::remove(err);
        return text;
    }

    void PutUnreadable(const std::string& name, const std::string& content) {
        std::ofstream(home / "Option" / name, std::ios::binary) << content;
        fs::permissions(home / "Option" / name, fs::perms::none);
    }

    fs::path home;
};

const std::map<std::string, std::string> kPlayersFiles = {
    {"zukan.dat", "2 2 2 1 2 1 1 1 2 2 1 1 1 1 1 1 2 2 1 1 1 1 1 1 1 2\n"},
    {"confKey0.dat", "203\n"},
    {"volumese.dat", "12\n"},
    {"savess.dat", "235\n"},
};

TEST_F(UnreadableFiles, AStartAndACleanQuitLeaveThemAsTheyWere) {
    for (const auto& [name, content] : kPlayersFiles) PutUnreadable(name, content);
    changeInRun = false;
    const std::string err = RunGame(GameScenes());
    for (const auto& [name, content] : kPlayersFiles) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(home / "Option" / name), content);
        EXPECT_EQ(fs::status(home / "Option" / name).permissions(), fs::perms::none);
        // One line each, naming the file.
        const std::string path = "Option/" + name;
        const size_t at = err.find(path);
        ASSERT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(path, at + 1), std::string::npos) << err;
    }
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), long(kPlayersFiles.size())) << err;
    // The files that could be read or were missing are written as always.
    EXPECT_EQ(Read(home / "Option" / "confKey1.dat"), "32\n");
}

TEST_F(UnreadableFiles, WhatThePlayerChangedInTheRunIsWritten) {
    for (const auto& [name, content] : kPlayersFiles) PutUnreadable(name, content);
    changeInRun = true;
    RunGame({Logo, Zero, Zero, ZeroB, ZeroB, ZeroB, ZeroB, ZeroC, ZeroB, Nothing, Nothing, Start, Loop});
    changeInRun = false;
    EXPECT_EQ(Read(home / "Option" / "volumese.dat"), "33\n");
    EXPECT_EQ(Read(home / "Option" / "zukan.dat"), "1 1 1 2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n");
    EXPECT_EQ(Read(home / "Option" / "confKey0.dat"), kPlayersFiles.at("confKey0.dat"));
    EXPECT_EQ(Read(home / "Option" / "savess.dat"), kPlayersFiles.at("savess.dat"));
}

TEST(KeptFiles, AKeptFileIsWrittenOnlyWhenItsContentChanges) {
    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "mouse.dat").string();
    KeptFiles kept;
    kept.files.push_back({path, "5\n"});  // as if it could not be read at load
    EXPECT_TRUE(WriteUnlessKept(kept, path, "5\n"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(WriteUnlessKept(kept, path, "7\n"));
    EXPECT_EQ(Read(path), "7\n");
    EXPECT_TRUE(kept.files.empty());
    EXPECT_TRUE(WriteUnlessKept(kept, path, "5\n"));  // no longer kept: written as any other
    EXPECT_EQ(Read(path), "5\n");
    fs::remove_all(dir);
}

}  // namespace
