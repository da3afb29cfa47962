// tarkoven-tool replay FILE [--home DIR] [--inject-fault FRAME] [--watch TYPE]...: plays a
// replay headless to its end and prints the state hash every 60 frames and at the end,
// and a line for every stage cleared on the way. The same replay must always print the
// same lines. --watch adds a line when a record of that enemy type first takes the field
// and one when the last such record is gone (a boss down, its next form up).
//
// --game names the game tree whose data/ it plays with (default: the current folder when it
// holds data/, else the tree beside the tool).
//
// The game's invariants are checked after every frame and the settings files once the
// program has ended; the first broken one is printed as a "fault" line and stops the
// run (exit code 1). What is the machine's and not the game's is an "outside" line (exit
// code 3): files the game could not write because the disk takes no writes. Either line
// gives the frames played so far. A FILE that is no replay, or a --home that is no folder
// or whose files are damaged, is refused with one line (exit code 1). --home starts the run from that folder's "Option/" (the saves and
// records a soak's earlier runs left); --inject-fault breaks an invariant on purpose at
// that frame, as the soak's own tests do.
#include <cinttypes>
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

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool replay FILE [--home DIR] [--game DIR] [--inject-fault FRAME] [--watch TYPE]...\n");
    return 2;
}

void PrintFault(FILE* out, int frame, uint64_t hash, const std::string& what, bool outside = false) {
    fprintf(out, "%s %6d  hash %016" PRIx64 "  %s\n", outside ? "outside" : "fault", frame, hash, what.c_str());
}

// An enemy type watched through the run: whether a record of it is in play.
struct Watched {
    int type;
    bool seen = false, live = false;
};

void Watch(const Game& g, int frame, Watched& w, FILE* out) {
    bool live = false;
    for (const Enemy& e : g.enemies.records) live |= e.state >= 2 && e.type == w.type;
    if (live && !w.live) fprintf(out, "enemy %d appears at %d\n", w.type, frame);
    if (!live && w.live) fprintf(out, "enemy %d gone at %d\n", w.type, frame);
    w.live = live;
    w.seen |= live;
}

}  // namespace

int PlayCheckedReplay(const Replay& replay, const CheckedReplayOptions& o, FILE* out) {
    ReplayRunOptions options;
    options.home = o.home;
    std::vector<Watched> watched;
    for (int type : o.watchTypes) watched.push_back({type});
    bool faulted = false, outside = false;
    int lastFrame = 0;  // frames played when the game was last looked at
    bool wasCleared = false;
    options.eachFrame = [&](Game& g, int frame) {
        lastFrame = frame;
        if (frame == o.injectFaultAt) InjectSoakFault(g);
        // A stage cleared on the way gets a line of its own: the stage tests look for it.
        const bool cleared = g.stage.cleared != 0 && g.progress.stage > 0;
        if (cleared && !wasCleared) fprintf(out, "cleared stage %d after %d\n", g.progress.stage, frame);
        wasCleared = cleared;
        if (g.progress.stage > 0)
            for (Watched& w : watched) Watch(g, frame, w, out);
        const std::string fault = CheckInvariants(g);
        if (fault.empty()) return true;
        PrintFault(out, frame, StateHash(g), fault);
        faulted = true;
        return false;
    };
    options.atEnd = [&](Game& g) {
        if (faulted) return;
        const std::string fault = CheckUserFiles("Option", &g);
        if (fault.empty()) return;
        const std::string refused = HomeRefusesWrites("Option");
        outside = !refused.empty();
        PrintFault(out, lastFrame, StateHash(g), outside ? fault + " (" + refused + ")" : fault, outside);
        faulted = true;
    };
    const int played = PlayReplayHeadless(
        replay, 60,
        [out](const ReplayHash& r) {
            fprintf(out, "%s %6d  hash %016" PRIx64 "\n", r.end ? "end  " : "frame", r.frame, r.hash);
        },
        options);
    if (played < 0) {
        fprintf(stderr, "replay: no scratch folder could be made in the temporary folder\n");
        return 1;
    }
    fprintf(out, "played %d of %zu frames\n", played, replay.frames.size());
    if (!faulted) return 0;
    return outside ? kOutsideFaultExit : 1;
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
    // Played without its data the game would load nothing and still run every frame.
    const std::string missing = MissingDataFile((game / "data").string());
    if (!missing.empty()) {
        fprintf(stderr, "replay: the game's data in %s is incomplete: %s is missing\n", (game / "data").c_str(),
                missing.c_str());
        return 1;
    }
    const fs::path startedIn = fs::current_path(ec);
    fs::current_path(game, ec);
    if (ec) {
        fprintf(stderr, "replay: cannot enter the game folder %s\n", game.c_str());
        return 1;
    }
    printf("replay %s: %zu frames\n", argv[1], replay.frames.size());
    const int rc = PlayCheckedReplay(replay, options, stdout);
    fs::current_path(startedIn, ec);
    return rc;
}
