#include "game/replay_run.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "game/entry.h"
#include "game/game.h"
#include "core/atomic_file.h"
#include "core/null_kit.h"
#include "game/state_hash.h"

namespace fs = std::filesystem;

namespace {

// Where scratch folders go: TMPDIR when it is set, else the memory-backed /dev/shm when
// it can be written (a run makes and removes some hundred files: on a disk that is a
// tenth of a short replay's time), else the temporary folder.
fs::path ScratchBase() {
    std::error_code ec;
    if (!getenv("TMPDIR") && access("/dev/shm", W_OK | X_OK) == 0 && fs::is_directory("/dev/shm", ec))
        return "/dev/shm";
    fs::path base = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : base;
}

// The scratch folder's own files, written before the run in a folder nobody else sees:
// no temporary and rename needed (what the game writes in the run goes its usual way).
bool WriteScratchFile(const std::string& path, const std::string& content) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = fwrite(content.data(), 1, content.size(), f) == content.size();
    return fclose(f) == 0 && written;
}

}  // namespace

ReplayScratchFolder::ReplayScratchFolder(const Settings& settings, const std::string& startFrom) {
    // Nothing here throws: the destructor, which removes the folder, must get to run.
    std::error_code ec;
    home_ = fs::current_path(ec);
    const fs::path base = ScratchBase();
    std::string name = (base / "tarkoven-replay-XXXXXX").string();
    if (!mkdtemp(name.data())) return;
    dir_ = name;
    fs::create_directories(dir_ / "Option", ec);
    if (!startFrom.empty())
        fs::copy(fs::path(startFrom) / "Option", dir_ / "Option", fs::copy_options::recursive, ec);
    if (fs::exists(home_ / "data", ec)) fs::create_directory_symlink(home_ / "data", dir_ / "data", ec);
    // The run's files are thrown away with the folder: they need not reach the disk.
    unsyncedBefore_ = SetUnsyncedFolder((dir_ / "Option").string());
    syncsSkipped_ = true;
    SaveSettings(settings, (dir_ / "Option").string(), WriteScratchFile);
    fs::current_path(dir_, ec);
    ready_ = !ec;
}

ReplayScratchFolder::~ReplayScratchFolder() {
    std::error_code ec;
    fs::current_path(home_, ec);
    if (syncsSkipped_) SetUnsyncedFolder(unsyncedBefore_);
    if (!dir_.empty()) fs::remove_all(dir_, ec);  // removes the data link, not what it points to
}

namespace {

// The replay's input, with the caller's look at the game before every frame.
class WatchedPlayer : public InputSource {
public:
    WatchedPlayer(ReplayPlayer& player, const ReplayRunOptions& options) : player_(player), options_(options) {}
    Game* game = nullptr;

    RawInput Next() override {
        if (!stopped_ && options_.eachFrame && !options_.eachFrame(*game, player_.frame())) stopped_ = true;
        if (!stopped_) return player_.Next();
        RawInput closed;
        closed.closeRequested = true;
        return closed;
    }

private:
    ReplayPlayer& player_;
    const ReplayRunOptions& options_;
    bool stopped_ = false;
};

}  // namespace

int PlayReplayHeadless(const Replay& replay, int every,
                       const std::function<void(const ReplayHash&)>& report,
                       const ReplayRunOptions& options) {
    ReplayScratchFolder folder(replay.settings, options.home);
    if (!folder.ready()) return -1;
    NullKit kit;
    ReplayPlayer player(replay);
    WatchedPlayer watched(player, options);
    kit.SetInputSource(&watched);
    auto g = std::make_unique<Game>(kit);
    watched.game = g.get();
    int played = 0;
    player.OnFrame([&](int framesPlayed) {
        played = framesPlayed;
        if (every > 0 && framesPlayed > 0 && framesPlayed % every == 0 &&
            framesPlayed <= int(replay.frames.size()))
            report({framesPlayed, StateHash(*g), false});
    });
    RunProgram(*g, GameScenes());
    if (options.atEnd) options.atEnd(*g);
    played = std::min(player.frame(), int(replay.frames.size()));
    report({played, StateHash(*g), true});
    return played;
}

int WatchReplay(Kit& kit, const Replay& replay, const std::string& home, const RunOptions& options) {
    ReplayScratchFolder folder(replay.settings, home);
    if (!folder.ready()) {
        fprintf(stderr, "tarkoven: no scratch folder for the replay could be made in the temporary folder\n");
        return 1;
    }
    ReplayPlayer player(replay);
    kit.SetInputSource(&player);
    const int code = RunProgram(kit, options);
    kit.SetInputSource(nullptr);
    return code;
}
