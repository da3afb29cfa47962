// tarkoven-tool soak: long random play of the whole program, headless, with the game's
// invariants checked after every frame.
//
//   tarkoven-tool soak --frames N --seed S [--game DIR] [--home DIR] [--out DIR]
//                      [--inject-fault FRAME]
//
// The program runs on the headless kit and a virtual clock, in a home folder (DIR, or a
// scratch folder removed at the end) that sees the game's data/ (--game, default the
// working folder). Input comes from the soak's random player, drawn from the seed. When
// the program ends (Escape, QUIT, the window closing) it starts again on the same home
// folder, as a player starting the game again would, until N frames have been played.
// A home folder without save slots gets a saved game of every stage first.
//
// Standard output is JSON, one object a line, and depends on nothing but the seed and
// the program: a line every 10 000 frames with the scene, the stage, the highest stage
// reached and the state hash; a line for a fault; a summary with the frames per scene.
// Timings go to standard error.
//
// A broken invariant stops the run (exit code 1). So does a fault from outside the game
// (exit code 3, "kind": "outside" in the fault line): a file the game wrote that is not as
// it should be while the disk takes no writes (a full disk). A --home that is no folder, or
// whose files are damaged before the soak begins, is refused with one line (exit code 1).
// The replay of the program run it happened in goes
// to DIR (--out, default the working folder) as "soak-SEED-FRAME.replay", and the home
// folder as it was when that run started as "soak-SEED-FRAME.home"; from the game folder
//   tarkoven-tool replay soak-SEED-FRAME.replay --home soak-SEED-FRAME.home
// plays it again and stops at the same frame with the same fault. --inject-fault breaks
// an invariant on purpose at that frame (for the tests of the soak itself).
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "game_folder.h"
#include "game/game.h"
#include "game/invariants.h"
#include "core/atomic_file.h"
#include "core/null_kit.h"
#include "core/replay.h"
#include "game/state_hash.h"
#include "persist/save_slots.h"
#include "soak.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

void InjectSoakFault(Game& g) { g.player.tank.x = std::nan(""); }

std::string DamagedHomeFiles(const std::string& optionFolder) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(optionFolder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& p = it->path();
        const std::string name = p.lexically_relative(optionFolder).string();
        std::error_code kind;
        if (it->is_directory(kind)) {
            if (name != "sav") return name + ": a folder where the game keeps a file";
            continue;
        }
        if (!it->is_regular_file(kind)) return name + ": not a regular file";
        FILE* f = fopen(p.c_str(), "rb");
        if (!f) return name + ": cannot be read (" + strerror(errno) + ")";
        char byte;
        const bool readable = fread(&byte, 1, 1, f) == 1 || !ferror(f);
        fclose(f);
        if (!readable) return name + ": cannot be read";
    }
    return CheckUserFiles(optionFolder, nullptr);
}

std::string HomeRefusesWrites(const std::string& optionFolder) {
    const std::string probe = optionFolder + "/.write-probe";
    const bool written = WriteFileWhole(probe, std::string(4096, '0'));
    std::error_code ec;
    fs::remove(probe, ec);
    return written ? "" : "the home folder takes no writes (full disk or read-only)";
}

namespace {

constexpr long kReportEvery = 10000;
constexpr int kFileCheckEvery = 60;     // frames between looks at the files the game wrote
constexpr int kWindDownFrames = 600;    // a closed window must end the program within these

struct SoakOptions {
    long frames = -1;
    uint64_t seed = 0;
    bool seedGiven = false;
    fs::path game = DefaultGameFolder();
    fs::path home;  // empty: a scratch folder
    fs::path out = fs::current_path();
    long injectAt = -1;
};

std::string Hex(uint64_t v) {
    char buf[20];
    snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

// JSON string literal.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c >= 0 && c < 0x20) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

RawInput ClosedWindow() {
    RawInput in;
    in.closeRequested = true;
    return in;
}

// The soak: runs the program again and again on one home folder and answers every pump
// with the random player's input, after checking the game.
class Soak : public InputSource {
public:
    Soak(const SoakOptions& o, const fs::path& home, const fs::path& scratch)
        : o_(o), home_(home), scratch_(scratch), random_(o.seed), buckets_(size_t(FrameBuckets()), 0) {}

    // Returns the exit code.
    int Run() {
        while (total_ < o_.frames && !fault_) {
            const int played = RunProgramOnce();
            if (!fault_ && played == 0) Fault("the program ended without playing a frame");
        }
        PrintSummary();
        if (!fault_) return 0;
        return outside_ ? kOutsideFaultExit : 1;
    }
    long FramesPlayed() const { return total_; }

    RawInput Next() override {
        if (closing_) {
            if (++afterClose_ > kWindDownFrames && !fault_) {
                Fault("the program did not end within " + std::to_string(kWindDownFrames) +
                      " frames of the window closing");
                fflush(stdout);
                std::exit(1);  // nothing would end it
            }
            return ClosedWindow();
        }
        Game& g = *game_;
        const SoakScene scene = CurrentSoakScene();
        if (total_ == o_.injectAt) InjectSoakFault(g);
        std::string fault = CheckInvariants(g);
        ++checks_;
        if (fault.empty() && (segmentFrames_ % kFileCheckEvery == 0 || scene != lastScene_))
            fault = CheckUserFiles(OptionFolder(), nullptr);
        lastScene_ = scene;
        if (!fault.empty()) {
            FileFault(fault);
            return ClosedWindow();
        }
        if (total_ % kReportEvery == 0 && total_ > lastReported_) Report(g, scene);
        if (total_ >= o_.frames) {
            closing_ = true;
            return ClosedWindow();
        }

        const int bucket = FrameBucket(g, scene);
        ++buckets_[size_t(bucket)];
        if (scene == SoakScene::kStage && IsStageBucket(bucket)) reached_ = std::max(reached_, g.progress.stage);
        RawInput in = player_->Next(g, scene);
        recorded_.push_back(in);
        ++total_;
        ++segmentFrames_;
        if (in.closeRequested) closing_ = true;
        return in;
    }

private:
    std::string OptionFolder() const { return (home_ / "Option").string(); }

    // One run of the program, from start-up to shutdown. Returns the frames it played.
    int RunProgramOnce() {
        std::error_code ec;
        const fs::path start = scratch_ / "run-start";
        fs::remove_all(start, ec);
        fs::create_directories(start, ec);
        fs::copy(home_ / "Option", start / "Option", fs::copy_options::recursive, ec);
        startSettings_ = Settings{};
        LoadSettings(startSettings_, OptionFolder());

        NullKit kit;
        kit.SetInputSource(this);
        auto g = std::make_unique<Game>(kit);
        SoakPlayer player(random_);
        game_ = g.get();
        player_ = &player;
        recorded_.clear();
        segmentFrames_ = 0;
        closing_ = false;
        afterClose_ = 0;
        lastScene_ = SoakScene::kFlow;
        ++runs_;

        const fs::path oldDir = fs::current_path();
        fs::current_path(home_);
        RunProgram(*g, TrackedScenes());
        fs::current_path(oldDir);

        // Shutdown has just saved the settings: the files hold exactly what the game had.
        if (!fault_) {
            const std::string fault = CheckUserFiles(OptionFolder(), g.get());
            if (!fault.empty()) FileFault(fault);
        }
        game_ = nullptr;
        player_ = nullptr;
        return segmentFrames_;
    }

    void Report(const Game& g, SoakScene scene) {
        lastReported_ = total_;
        printf("{\"frame\": %ld, \"scene\": %s, \"stage\": %d, \"reached\": %d, \"runs\": %d, \"hash\": \"%s\"}\n",
               total_, Quote(BucketName(FrameBucket(g, scene))).c_str(), g.progress.stage, reached_, runs_,
               Hex(StateHash(g)).c_str());
        fflush(stdout);
    }

    // A file the game wrote is not as it should be: the game's fault, unless the disk
    // takes no writes.
    void FileFault(const std::string& what) {
        const std::string refused = HomeRefusesWrites(OptionFolder());
        if (refused.empty())
            Fault(what);
        else
            Fault(what + " (" + refused + ")", true);
    }

    // Reports a broken invariant and keeps what plays it again.
    void Fault(const std::string& what, bool outside = false) {
        fault_ = true;
        outside_ = outside;
        closing_ = true;
        const std::string base = "soak-" + std::to_string(o_.seed) + "-" + std::to_string(total_);
        const fs::path replayPath = o_.out / (base + ".replay");
        const fs::path homePath = o_.out / (base + ".home");
        std::error_code ec;
        fs::create_directories(o_.out, ec);
        Replay r;
        r.settings = startSettings_;
        r.frames = recorded_;
        const bool saved = SaveReplay(r, replayPath.string());
        fs::remove_all(homePath, ec);
        fs::create_directories(homePath, ec);
        fs::copy(scratch_ / "run-start" / "Option", homePath / "Option", fs::copy_options::recursive, ec);

        printf("{\"fault\": %s, \"kind\": \"%s\", \"frame\": %ld, \"seed\": %" PRIu64 ", \"run\": %d, "
               "\"scene\": %s, \"replay\": %s, \"replayFrame\": %d, \"home\": %s, \"hash\": \"%s\"}\n",
               Quote(what).c_str(), outside ? "outside" : "game", total_, o_.seed, runs_,
               Quote(game_ ? BucketName(FrameBucket(*game_, CurrentSoakScene())) : "flow").c_str(),
               Quote(saved ? replayPath.string() : "").c_str(), segmentFrames_, Quote(homePath.string()).c_str(),
               game_ ? Hex(StateHash(*game_)).c_str() : "");
        fflush(stdout);
    }

    void PrintSummary() {
        printf("{\"frames\": %ld, \"seed\": %" PRIu64 ", \"runs\": %d, \"reached\": %d, \"checks\": %ld, "
               "\"fault\": %s, \"scenes\": {",
               total_, o_.seed, runs_, reached_, checks_, fault_ ? "true" : "false");
        bool first = true;
        for (int b = 0; b < FrameBuckets(); ++b) {
            if (IsStageBucket(b) && buckets_[size_t(b)] == 0) continue;
            printf("%s%s: %ld", first ? "" : ", ", Quote(BucketName(b)).c_str(), buckets_[size_t(b)]);
            first = false;
        }
        printf("}, \"visits\": {");
        for (int s = 1; s < kSoakScenes; ++s)
            printf("%s%s: %ld", s > 1 ? ", " : "", Quote(SceneName(SoakScene(s))).c_str(), SceneVisits(SoakScene(s)));
        printf("}}\n");
        fflush(stdout);
    }

    const SoakOptions& o_;
    const fs::path home_, scratch_;
    SoakRandom random_;
    std::vector<long> buckets_;

    long total_ = 0;         // frames played, all runs
    long checks_ = 0;        // frames checked
    long lastReported_ = 0;
    int runs_ = 0;
    int reached_ = 0;
    bool fault_ = false;
    bool outside_ = false;  // the fault is the machine's: damaged home files, a full disk

    // The current run of the program.
    Game* game_ = nullptr;
    SoakPlayer* player_ = nullptr;
    Settings startSettings_;
    std::vector<RawInput> recorded_;
    int segmentFrames_ = 0;
    bool closing_ = false;
    int afterClose_ = 0;
    SoakScene lastScene_ = SoakScene::kFlow;
};

// A new home folder starts with a saved game of every stage that has a map, so the load
// screen leads to stages the random player would never clear its way to: stage N in
// slot N - 1, with a crew, difficulty and upgrades that vary from stage to stage.
void SeedSaveSlots(const fs::path& home) {
    constexpr int kPairs[6][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    std::error_code ec;
    if (fs::exists(home / "Option" / "sav", ec) && !fs::is_empty(home / "Option" / "sav", ec)) return;
    fs::create_directories(home / "Option" / "sav", ec);
    for (int stage = 1; stage <= 25 && stage <= kSaveSlotCount; ++stage) {
        if (!fs::exists(home / "data" / "map" / ("stage" + std::to_string(stage)) / "map.fmf", ec)) continue;
        GameProgress p;
        p.difficulty = int16_t((stage - 1) % 4);
        p.stage = stage;
        p.score = stage * 12345;
        p.money = stage * 2500;
        p.rank = (stage * 37) % 201;
        p.fuel = int16_t(20000 - stage * 300);
        p.activeCrew = int16_t(stage % 3);
        p.crew[1] = int16_t(kPairs[stage % 6][0]);
        p.crew[2] = int16_t(kPairs[stage % 6][1]);
        for (int i = 0; i < 5; ++i) p.upgradeLevel[i] = int16_t(1 + (stage + i) % 8);
        SaveSlot(p, DateTime{2026, 1 + stage % 12, stage, 12, 0, 0}, (home / "Option").string(), stage - 1);
    }
}

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool soak --frames N --seed S [--game DIR] [--home DIR] [--out DIR] "
            "[--inject-fault FRAME]\n");
    return 2;
}

bool ParseNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = strtoll(text, &end, 10);
    return end != text && *end == 0;
}

}  // namespace

int RunSoakVerb(int argc, char** argv) {
    SoakOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        long long v = 0;
        const char* value = argv[++i];
        if (a == "--frames" && ParseNumber(value, v) && v >= 0) {
            o.frames = long(v);
        } else if (a == "--seed" && ParseNumber(value, v) && v >= 0) {
            o.seed = uint64_t(v);
            o.seedGiven = true;
        } else if (a == "--inject-fault" && ParseNumber(value, v) && v >= 0) {
            o.injectAt = long(v);
        } else if (a == "--game") {
            o.game = fs::absolute(value);
        } else if (a == "--home") {
            o.home = fs::absolute(value);
            std::error_code ec;
            if (!fs::is_directory(o.home, ec)) {
                fprintf(stderr, "soak: --home %s is not a folder\n", value);
                return 1;
            }
            // Files damaged before the soak are not the game's doing.
            const std::string damaged = DamagedHomeFiles((o.home / "Option").string());
            if (!damaged.empty()) {
                fprintf(stderr, "soak: --home %s: Option/%s\n", value, damaged.c_str());
                return 1;
            }
        } else if (a == "--out") {
            o.out = fs::absolute(value);
        } else {
            return Usage();
        }
    }
    if (o.frames < 0 || !o.seedGiven) return Usage();
    if (!fs::is_directory(o.game / "data")) {
        fprintf(stderr, "soak: no data/ in %s\n", o.game.c_str());
        return 1;
    }

    std::error_code ec;
    const fs::path scratch =
        fs::temp_directory_path() / ("tarkoven-soak-" + std::to_string(getpid()) + "-" + std::to_string(o.seed));
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    const fs::path home = o.home.empty() ? scratch / "home" : o.home;
    fs::create_directories(home / "Option", ec);
    if (!fs::exists(home / "data")) fs::create_directory_symlink(o.game / "data", home / "data", ec);
    SeedSaveSlots(home);

    const auto started = std::chrono::steady_clock::now();
    Soak soak(o, home, scratch);
    const int rc = soak.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const long played = soak.FramesPlayed();
    fprintf(stderr, "soak: seed %" PRIu64 ", %ld frames played of %ld in %.1f s (%.0f frames/s)\n", o.seed, played,
            o.frames, seconds, seconds > 0 ? double(played) / seconds : 0.0);
    fs::remove_all(scratch, ec);  // the home link to data/ goes, not the data
    return rc;
}
