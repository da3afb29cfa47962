// Killed mid-write: a child process writes the game's files over and over, alternating
// between an old and a new content, and is killed (SIGKILL) at a random moment, a few
// hundred times. After every kill each file must hold its old or its new content whole,
// never a mix or a part, and the game must start with what is there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/entry.h"
#include "game/game.h"
#include "game/invariants.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"
#include "core/frame.h"
#include "core/sdl_kit.h"
#include "persist/collection.h"
#include "persist/hiscores.h"
#include "persist/save_slots.h"
#include "persist/screenshot_counter.h"
#include "persist/settings.h"

namespace fs = std::filesystem;

namespace {

// The settings before (row 0) and after (row 1): every value differs, and in the length
// of its text too, so a cut-off write cannot pass for either.
Settings SettingsOf(bool fresh) {
    struct Values {
        int16_t se, music, aspect, highResolution, windowed;
        int32_t sensitivity;
        int32_t pads[5], keys[7];
    };
    static constexpr Values kValues[2] = {
        {7, 100, 0, 0, 1, 3, {4, 5, 10, 11, 8}, {30, 32, 17, 31, 25, 19, 16}},
        {65, 0, 2, 1, 0, 10, {12, 13, 6, 7, 15}, {203, 205, 200, 208, 183, 211, 197}},
    };
    const Values& v = kValues[fresh];
    Settings s;
    s.seVolume = v.se;
    s.musicVolume = v.music;
    s.aspect = v.aspect;
    s.highResolution = v.highResolution;
    s.windowed = v.windowed;
    s.mouseSensitivity = v.sensitivity;
    for (int i = 0; i < 5; ++i) s.padBinding[i] = v.pads[i];
    for (int i = 0; i < 7; ++i) s.keyBinding[i] = v.keys[i];
    s.rumble = fresh ? 1 : 0;
    s.sharpScaling = fresh ? 0 : 1;
    s.vsync = fresh ? 0 : 1;
    return s;
}

// A game before and after: a save slot and a best score written from each.
GameProgress Progress(bool fresh) {
    GameProgress p;
    p.difficulty = fresh ? 3 : 0;
    p.stage = fresh ? 7 : 2;
    p.score = fresh ? 1234567 : 800;
    p.money = fresh ? 99999 : 50;
    p.rank = fresh ? 150 : 10;
    p.fuel = fresh ? 12000 : 20000;
    p.crew[1] = fresh ? 3 : 1;
    p.crew[2] = fresh ? 4 : 2;
    for (int16_t& level : p.upgradeLevel) level = fresh ? 6 : 1;
    return p;
}

DateTime When(bool fresh) { return fresh ? DateTime{2026, 12, 15, 23, 59, 0} : DateTime{2026, 1, 2, 3, 4, 0}; }

// A small picture before and after, saved as the game saves screenshots: under the next
// free name beside "Option/", never over a file that is there.
constexpr int kShotWidth = 24, kShotHeight = 16;
std::vector<uint32_t> ShotPixels(bool fresh) {
    std::vector<uint32_t> px(size_t(kShotWidth * kShotHeight));
    for (size_t i = 0; i < px.size(); ++i) px[i] = fresh ? 0xFF3060u + uint32_t(i) : 0x20A040u ^ uint32_t(i * 7);
    return px;
}
void SaveShot(const std::string& optionFolder, bool fresh) {
    static int32_t counter = 0;
    const std::vector<uint32_t> px = ShotPixels(fresh);
    counter = SaveScreenshotFrom(
        counter,
        [&](const std::string& path) { return SaveBmpAsNew(px.data(), kShotWidth, kShotHeight, kShotWidth, path); },
        fs::path(optionFolder).parent_path().string());
}

// Everything the game writes under "Option/", each with its old and its new content.
struct Writer {
    const char* name;
    std::function<void(const std::string& optionFolder, bool fresh)> write;
};
const std::vector<Writer>& Writers() {
    static const std::vector<Writer> writers = {
        {"settings", [](const std::string& f, bool fresh) { SaveSettings(SettingsOf(fresh), f); }},
        {"save slots",
         [](const std::string& f, bool fresh) {
             for (int slot : {0, 17, 59}) SaveSlot(Progress(fresh), When(fresh), f, slot);
         }},
        {"hi-scores",
         [](const std::string& f, bool fresh) {
             for (int16_t d = 0; d < 4; ++d) {
                 GameProgress p = Progress(fresh);
                 p.difficulty = d;
                 SaveHiScore(p, f);
             }
         }},
        {"screenshot counter", [](const std::string& f, bool fresh) { SaveScreenshotCounter(fresh ? 12 : 4321, f); }},
        {"collection",
         [](const std::string& f, bool fresh) {
             Collection c;
             for (int i = 0; i < kCollectionEntries; i += fresh ? 1 : 5) c.entries[i] = kCollected;
             SaveCollection(c, f + "/zukan.dat");
         }},
        {"screenshots", SaveShot},
    };
    return writers;
}

void WriteAll(const std::string& folder, bool fresh) {
    for (const Writer& w : Writers()) w.write(folder, fresh);
}

using Snapshot = std::map<std::string, std::string>;  // file name -> content

// Every file of the folder but the writers' temporaries, which the game never reads.
Snapshot Take(const fs::path& folder) {
    Snapshot s;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().extension() == ".tmp") continue;
        std::ifstream in(e.path(), std::ios::binary);
        s[fs::relative(e.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return s;
}

// The screenshots: every picture whole, one of the two the writer saves; a picture once
// there keeps its name and its bytes.
void CheckShots(const Snapshot& now, const Snapshot& before, const std::string& oldShot, const std::string& newShot,
                int kill) {
    for (const auto& [name, content] : now)
        ASSERT_TRUE(content == oldShot || content == newShot) << name << " is cut or mixed after kill " << kill;
    for (const auto& [name, content] : before) {
        ASSERT_TRUE(now.count(name)) << name << " went away at kill " << kill;
        ASSERT_EQ(now.at(name), content) << name << " was written over at kill " << kill;
    }
}

// Runs the program in `home` for a few frames at the title and lets it shut down.
int StartGame(const fs::path& home) {
    const fs::path old = fs::current_path();
    fs::current_path(home);
    NullKit kit;
    ScriptedInput input;
    input.CloseWindow(5);
    kit.SetInputSource(&input);
    auto g = std::make_unique<Game>(kit);
    const int rc = RunProgram(*g, GameScenes());
    fs::current_path(old);
    return rc;
}

// A kill is about the process, not the disk: a folder in memory, where there is one, lets
// the kills land anywhere along the writes instead of mostly inside the waits for the disk.
fs::path ScratchBase() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return testing::TempDir();
}

class KilledMidWrite : public testing::Test {
protected:
    void SetUp() override {
        home_ = ScratchBase() / ("tarkoven-kill-" + std::to_string(getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_ / "Option" / "sav");
        fs::create_directories(home_ / "ScreenShots");
        fs::create_directory_symlink(fs::current_path() / "data", home_ / "data");
        option_ = (home_ / "Option").string();
    }
    void TearDown() override { fs::remove_all(home_); }

    // A child that writes old and new content in turn until it is killed; it says when it
    // has started so that the kill lands among the writes, not in the start of a process.
    pid_t StartWriter() {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) _exit(1);
            for (bool fresh = true;; fresh = !fresh) WriteAll(option_, fresh);
        }
        close(ready[1]);
        char go = 0;
        EXPECT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        return pid;
    }

    fs::path home_;
    std::string option_;
};

TEST_F(KilledMidWrite, EveryFileHoldsOldOrNewContentAndTheGameStarts) {
    constexpr int kKills = 300;

    // The two pictures as whole files.
    std::string shot[2];
    for (bool fresh : {false, true}) {
        fs::create_directories(home_ / "reference" / "ScreenShots");
        SaveShot((home_ / "reference" / "Option").string(), fresh);
    }
    for (const auto& e : fs::directory_iterator(home_ / "reference" / "ScreenShots")) {
        std::ifstream in(e.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        shot[e.path().filename() == "SS0001.bmp"] = bytes;
    }
    ASSERT_FALSE(shot[0].empty());
    ASSERT_FALSE(shot[1].empty());
    ASSERT_NE(shot[0], shot[1]);
    fs::remove_all(home_ / "reference");

    // The two contents of every file, and how long one pass of writes takes.
    WriteAll(option_, true);
    const Snapshot fresh = Take(home_ / "Option");
    const auto t0 = std::chrono::steady_clock::now();
    WriteAll(option_, false);
    const auto pass = std::chrono::steady_clock::now() - t0;
    const Snapshot old = Take(home_ / "Option");
    ASSERT_EQ(old.size(), fresh.size());
    const auto window = std::max<int64_t>(
        200, 3 * std::chrono::duration_cast<std::chrono::microseconds>(pass).count());

    Snapshot shotsBefore = Take(home_ / "ScreenShots");
    std::mt19937 random(17);
    int mixed = 0, filesChecked = 0, starts = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t pid = StartWriter();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own at kill " << kill;

        const Snapshot shotsNow = Take(home_ / "ScreenShots");
        CheckShots(shotsNow, shotsBefore, shot[0], shot[1], kill);
        if (HasFatalFailure()) return;
        shotsBefore = shotsNow;

        const Snapshot now = Take(home_ / "Option");
        ASSERT_EQ(now.size(), old.size()) << "kill " << kill;
        int fromNew = 0;
        for (const auto& [name, content] : now) {
            ASSERT_TRUE(old.count(name)) << name << " appeared at kill " << kill;
            ASSERT_TRUE(content == old.at(name) || content == fresh.at(name))
                << name << " holds neither its old nor its new content after kill " << kill << ": \"" << content
                << "\"";
            fromNew += content == fresh.at(name);
            ++filesChecked;
        }
        if (fromNew > 0 && fromNew < int(now.size())) ++mixed;

        // The game starts with what is there, reads every value whole and writes the same
        // values back at shutdown.
        ASSERT_EQ(StartGame(home_), 0) << "kill " << kill;
        ++starts;
        EXPECT_EQ(Take(home_ / "Option"), now) << "the game changed the files it started with, kill " << kill;
        ASSERT_EQ(CheckUserFiles(option_, nullptr), "") << "kill " << kill;
    }
    // The kills landed among the writes: some left part of the files old, part new.
    EXPECT_GT(mixed, 0);
    RecordProperty("kills", kKills);
    RecordProperty("files_checked", filesChecked);
    RecordProperty("mixed_states", mixed);
    printf("%d kills, %d files checked, %d kills left old and new files side by side, %d game starts, "
           "%zu screenshots\n",
           kKills, filesChecked, mixed, starts, shotsBefore.size());
}

}  // namespace
