// tarkoven-tool replay FILE [--home DIR] [--every-frame] [--inject-fault FRAME]
// [--watch TYPE]...: plays a replay headless to its end and prints the state hash every
// 60 frames and at the end, and a line for every stage cleared on the way. The same
// replay must always print the same lines. --watch adds a line when a record of that
// enemy type first takes the field and one when the last such record is gone (a boss
// down, its next form up).
//
// --game names the game tree whose data/ it plays with (default: the current folder when it
// holds data/, else the tree beside the tool).
//
// The game's invariants are checked every 60th frame and on the frames after the last
// input, the settings files once the program has ended; the first broken one is printed
// as a "fault" line and stops the run (exit code 1). A fault found by a check is played
// again from the start with a check after every frame, so the line names the very frame
// the invariant broke on; --every-frame checks after every frame from the start (it also
// catches a fault that mends itself before the next check). What is the machine's and
// not the game's is an "outside" line (exit code 3): files the game could not write
// because the disk takes no writes. Either line gives the frames played so far. A FILE
// that is no replay, or a --home that is no folder or whose files are damaged, is
// refused with one line (exit code 1). --home starts the run from that folder's
// "Option/" (the saves and records a soak's earlier runs left); --inject-fault breaks an
// invariant on purpose at that frame, as the soak's own tests do.
#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/invariants.h"
#include "core/paths.h"
#include "core/replay.h"
#include "game_folder.h"
#include "game/replay_run.h"
#include "game/state_hash.h"
#include "replay_check.h"
#include "soak.h"
#include "tool_verbs.h"

namespace {

// Frames between two looks at the invariants, unless every frame is asked for.
constexpr int kCheckEvery = 60;

// The run's lines on their way out. A pass that checks the invariants only now and then
// holds its lines until a check has passed, so that a pass ending on a fault can be
// thrown away and played again frame by frame; that pass leaves out what an earlier pass
// has already shown (the same lines, as the run is the same).
class RunLines {
public:
    RunLines(FILE* out, size_t alreadyShown) : out_(out), skip_(alreadyShown) {}
    void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        char line[512];
        va_list args;
        va_start(args, format);
        const int n = vsnprintf(line, sizeof line, format, args);
        va_end(args);
        if (n > 0) pending_.append(line, std::min(size_t(n), sizeof line - 1));
    }
    void AddText(const std::string& text) { pending_ += text; }
    void Show() {
        if (shown_ + pending_.size() > skip_) {
            const size_t from = skip_ > shown_ ? skip_ - shown_ : 0;
            fwrite(pending_.data() + from, 1, pending_.size() - from, out_);
        }
        shown_ += pending_.size();
        pending_.clear();
    }
    size_t shown() const { return shown_; }

private:
    FILE* out_;
    size_t skip_, shown_ = 0;
    std::string pending_;
};

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool replay FILE [--home DIR] [--game DIR] [--every-frame] [--inject-fault FRAME] "
            "[--watch TYPE]...\n");
    return 2;
}

std::string FaultLine(int frame, uint64_t hash, const std::string& what, bool outside = false) {
    char head[64];
    snprintf(head, sizeof head, "%s %6d  hash %016" PRIx64 "  ", outside ? "outside" : "fault", frame, hash);
    return head + what + "\n";
}

// An enemy type watched through the run: whether a record of it is in play.
struct Watched {
    int type;
    bool seen = false, live = false;
};

void Watch(const Game& g, int frame, Watched& w, RunLines& lines) {
    bool live = false;
    for (const Enemy& e : g.enemies.records) live |= e.state >= 2 && e.type == w.type;
    if (live && !w.live) lines.Add("enemy %d appears at %d\n", w.type, frame);
    if (!live && w.live) lines.Add("enemy %d gone at %d\n", w.type, frame);
    w.live = live;
    w.seen |= live;
}

struct PassResult {
    int played = -1;  // -1: no scratch folder
    bool faulted = false, outside = false;
    bool playAgain = false;  // an invariant broke somewhere since the check before
};

// One play of the replay; `checkEvery` frames between looks at the invariants (1: every
// frame), and always on the frames after the replay's last input.
PassResult PlayPass(const Replay& replay, const CheckedReplayOptions& o, int checkEvery, RunLines& lines) {
    ReplayRunOptions options;
    options.home = o.home;
    std::vector<Watched> watched;
    for (int type : o.watchTypes) watched.push_back({type});
    PassResult result;
    int lastFrame = 0;  // frames played when the game was last looked at
    bool wasCleared = false;
    const int inputFrames = int(replay.frames.size());
    options.eachFrame = [&](Game& g, int frame) {
        lastFrame = frame;
        if (frame == o.injectFaultAt) InjectSoakFault(g);
        // A stage cleared on the way gets a line of its own: the stage tests look for it.
        const bool cleared = g.stage.cleared != 0 && g.progress.stage > 0;
        if (cleared && !wasCleared) lines.Add("cleared stage %d after %d\n", g.progress.stage, frame);
        wasCleared = cleared;
        if (g.progress.stage > 0)
            for (Watched& w : watched) Watch(g, frame, w, lines);
        if (frame % checkEvery != 0 && frame < inputFrames) return true;
        const std::string fault = CheckInvariants(g);
        if (fault.empty()) {
            lines.Show();
            return true;
        }
        lines.AddText(FaultLine(frame, StateHash(g), fault));
        result.faulted = true;
        result.playAgain = checkEvery > 1;
        return false;
    };
    options.atEnd = [&](Game& g) {
        if (result.faulted) return;
        // The last frames may have gone by since the last check: a fault now sends the
        // run back for the pass that looks after every frame.
        if (lastFrame % checkEvery != 0 && lastFrame < inputFrames && !CheckInvariants(g).empty()) {
            result.faulted = result.playAgain = true;
            return;
        }
        const std::string fault = CheckUserFiles("Option", &g);
        if (fault.empty()) return;
        const std::string refused = HomeRefusesWrites("Option");
        result.outside = !refused.empty();
        lines.AddText(
            FaultLine(lastFrame, StateHash(g), result.outside ? fault + " (" + refused + ")" : fault, result.outside));
        result.faulted = true;
    };
    result.played = PlayReplayHeadless(
        replay, 60,
        [&lines](const ReplayHash& r) {
            lines.Add("%s %6d  hash %016" PRIx64 "\n", r.end ? "end  " : "frame", r.frame, r.hash);
        },
        options);
    return result;
}

}  // namespace

int PlayCheckedReplay(const Replay& replay, const CheckedReplayOptions& o, FILE* out) {
    RunLines lines(out, 0);
    PassResult r = PlayPass(replay, o, o.everyFrame ? 1 : kCheckEvery, lines);
    if (r.playAgain) {
        // The invariants broke somewhere since the last check: played again with a look
        // after every frame, the run stops on the very frame it broke, as it always did.
        RunLines again(out, lines.shown());
        r = PlayPass(replay, o, 1, again);
        again.Show();
    } else {
        lines.Show();
    }
    if (r.played < 0) {
        fprintf(stderr, "replay: no scratch folder could be made in the temporary folder\n");
        return 1;
    }
    fprintf(out, "played %d of %zu frames\n", r.played, replay.frames.size());
    if (!r.faulted) return 0;
    return r.outside ? kOutsideFaultExit : 1;
}

int RunReplayVerb(int argc, char** argv) {
    if (argc < 2) return Usage();
    namespace fs = std::filesystem;
    std::error_code ec;
    // Named files are meant from where the tool was started; the run itself works in the
    // game tree.
    const std::string file = fs::absolute(argv[1], ec).string();
    const char* path = file.c_str();
    fs::path game = DefaultGameFolder();
    CheckedReplayOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--home" && i + 1 < argc) {
            options.home = fs::absolute(argv[++i], ec).string();
        } else if (a == "--game" && i + 1 < argc) {
            game = fs::absolute(argv[++i], ec);
        } else if (a == "--every-frame") {
            options.everyFrame = true;
        } else if (a == "--inject-fault" && i + 1 < argc) {
            options.injectFaultAt = atol(argv[++i]);
        } else if (a == "--watch" && i + 1 < argc) {
            options.watchTypes.push_back(atoi(argv[++i]));
        } else {
            return Usage();
        }
    }
    Replay replay;
    std::string error;
    if (!LoadReplay(path, replay, &error)) {
        fprintf(stderr, "replay: %s: %s\n", path, error.c_str());
        return 1;
    }
    if (!options.home.empty()) {
        if (!fs::is_directory(options.home, ec)) {
            fprintf(stderr, "replay: --home %s is not a folder\n", options.home.c_str());
            return 1;
        }
        // Files damaged before the run are not the game's doing.
        const std::string damaged = DamagedHomeFiles(options.home + "/Option");
        if (!damaged.empty()) {
            fprintf(stderr, "replay: --home %s: Option/%s\n", options.home.c_str(), damaged.c_str());
            return 1;
        }
    }
    fs::path startedIn;
    if (!EnterGameFolder(game, "replay", startedIn)) return 1;
    printf("replay %s: %zu frames\n", argv[1], replay.frames.size());
    const int rc = PlayCheckedReplay(replay, options, stdout);
    fs::current_path(startedIn, ec);
    return rc;
}
