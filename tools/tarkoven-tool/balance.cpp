// tarkoven-tool balance: how the stages play for the play-testing pilot and for a novice.
//
//   tarkoven-tool balance [--stages LIST] [--difficulty LIST] [--player pilot|novice|both]
//                         [--jobs N] [--game DIR] [--trace]
//
// LIST is numbers and ranges, "1-8" or "1,3,5-7"; difficulties also by name (easy,
// normal, hard, ultra). Defaults: stages 1-8, EASY, NORMAL and HARD, both players, 6 jobs.
// The pilot plays every stage from the saved game its stored runs start from (a level of
// upgrades every two stages); the novice plays a campaign from stage 1 with no upgrades,
// buying in each customize screen what the last stage's money pays for and bringing the
// crew and fuel the last stage left. One JSON object a line per stage, difficulty and
// player, ordered so; the same options print the same bytes, however many jobs run.
// --trace prints the players' traces on stderr (hits taken, where they are).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "balance.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMostJobs = 6;  // the machine is shared

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool balance [--stages LIST] [--difficulty LIST] [--player pilot|novice|both]\n"
            "                             [--jobs N] [--game DIR] [--trace]\n");
    return 2;
}

int DifficultyNumber(const std::string& t) {
    static const char* kNames[] = {"easy", "normal", "hard", "ultra"};
    for (int d = 0; d < 4; ++d) {
        std::string lower = t;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == kNames[d]) return d;
    }
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '3') return t[0] - '0';
    return -1;
}

// "1-8", "1,3,5-7"; for difficulties also names. False on anything else.
bool ParseList(const std::string& text, int low, int high, bool names, std::set<int>& out) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (names && DifficultyNumber(item) >= 0) {
            out.insert(DifficultyNumber(item));
            continue;
        }
        const size_t dash = item.find('-');
        char* end = nullptr;
        const long a = strtol(item.c_str(), &end, 10);
        long b = a;
        if (dash != std::string::npos) b = strtol(item.c_str() + dash + 1, &end, 10);
        if (item.empty() || *end != '\0' || a < low || b > high || a > b) return false;
        for (long v = a; v <= b; ++v) out.insert(int(v));
    }
    return !out.empty();
}

struct Task {
    BalancePlayer player;
    int difficulty;
    int stage;  // the pilot's stage; the novice plays its campaign up to the last stage asked
};

// Runs one task and returns its lines, keyed for the order of the output.
using Key = std::tuple<int, int, int>;  // stage, difficulty, player
std::map<Key, std::string> RunTask(const fs::path& data, const Task& t, const std::set<int>& stages, bool trace) {
    std::map<Key, std::string> lines;
    auto note = [&](const BalanceRun& r) {
        fprintf(stderr, "balance: stage %d, difficulty %d, %s: %s after %d frames\n", r.stage, r.difficulty,
                r.player == BalancePlayer::kPilot ? "pilot" : "novice",
                r.cleared ? "cleared" : r.tankLost ? "tank lost" : "not cleared", r.frames);
        if (stages.count(r.stage)) lines[{r.stage, r.difficulty, int(r.player)}] = BalanceJson(r);
    };
    if (t.player == BalancePlayer::kPilot) {
        note(PlayBalanceStage(data, PilotStart(t.stage, t.difficulty), t.player, trace));
        return lines;
    }
    GameProgress p = NoviceStart(t.difficulty);
    const int last = *stages.rbegin();
    for (int stage = 1; stage <= last; ++stage) {
        p.stage = stage;
        const BalanceRun r = PlayBalanceStage(data, p, t.player, trace);
        note(r);
        p = r.next;
    }
    return lines;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int RunBalanceVerb(int argc, char** argv) {
    std::set<int> stages, difficulties;
    std::string player = "both";
    int jobs = kMostJobs;
    fs::path game = ".";
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--stages" && more) {
            if (!ParseList(argv[++i], 1, 25, false, stages)) return Usage();
        } else if (a == "--difficulty" && more) {
            if (!ParseList(argv[++i], 0, 3, true, difficulties)) return Usage();
        } else if (a == "--player" && more) {
            player = argv[++i];
            if (player != "pilot" && player != "novice" && player != "both") return Usage();
        } else if (a == "--jobs" && more) {
            jobs = std::clamp(atoi(argv[++i]), 1, kMostJobs);
        } else if (a == "--game" && more) {
            game = argv[++i];
        } else if (a == "--trace") {
            trace = true;
        } else {
            return Usage();
        }
    }
    if (stages.empty()) ParseList("1-8", 1, 25, false, stages);
    if (difficulties.empty()) ParseList("0-2", 0, 3, false, difficulties);
    const fs::path data = fs::absolute(game / "data");
    if (!fs::is_directory(data)) {
        fprintf(stderr, "balance: no data folder in %s\n", game.c_str());
        return 1;
    }

    // The longest first: the novice's campaigns, then the pilot's stages from the last.
    std::vector<Task> tasks;
    for (int d : difficulties)
        if (player != "pilot") tasks.push_back({BalancePlayer::kNovice, d, 0});
    for (auto s = stages.rbegin(); s != stages.rend(); ++s)
        for (int d : difficulties)
            if (player != "novice") tasks.push_back({BalancePlayer::kPilot, d, *s});

    // Each task runs in a process of its own (a stage run uses the working folder and
    // program-wide state), writing its lines to a file of its own.
    const fs::path dir = fs::temp_directory_path() / ("tarkoven-balance-" + std::to_string(getpid()));
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::map<pid_t, size_t> running;
    size_t next = 0;
    bool failed = false;
    fflush(stdout);
    fflush(stderr);
    while (next < tasks.size() || !running.empty()) {
        while (next < tasks.size() && int(running.size()) < jobs) {
            const pid_t pid = fork();
            if (pid < 0) {
                failed = true;
                next = tasks.size();
                break;
            }
            if (pid == 0) {
                std::ofstream out(dir / std::to_string(next));
                for (const auto& [key, line] : RunTask(data, tasks[next], stages, trace)) {
                    const auto& [s, d, p] = key;
                    out << s << ' ' << d << ' ' << p << ' ' << line << '\n';
                }
                out.close();
                fflush(stderr);
                _exit(out.good() ? 0 : 1);
            }
            running[pid] = next++;
        }
        if (running.empty()) break;
        int status = 0;
        const pid_t done = wait(&status);
        if (done < 0) break;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
        running.erase(done);
    }

    std::map<Key, std::string> lines;
    for (size_t t = 0; t < tasks.size(); ++t) {
        std::stringstream in(ReadFile(dir / std::to_string(t)));
        int s = 0, d = 0, p = 0;
        std::string line;
        while (in >> s >> d >> p && std::getline(in >> std::ws, line)) lines[{s, d, p}] = line;
    }
    fs::remove_all(dir, ec);
    for (const auto& [key, line] : lines) printf("%s\n", line.c_str());
    if (failed) fprintf(stderr, "balance: a run failed\n");
    return failed ? 1 : 0;
}
