#pragma once
// Playing a replay headless through the whole program and fingerprinting the game as it
// goes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/entry.h"
#include "core/replay.h"
#include "persist/settings.h"

// A fresh working folder for one run: it holds "Option/" with `settings` written over a
// copy of `startFrom`'s "Option/" (when given) and sees the current folder's "data/".
// The previous working folder is restored and the scratch one removed when it ends.
// Files written under its "Option/" skip the syncs to disk (see SetUnsyncedFolder).
class ReplayScratchFolder {
public:
    ReplayScratchFolder(const Settings& settings, const std::string& startFrom);
    ~ReplayScratchFolder();
    ReplayScratchFolder(const ReplayScratchFolder&) = delete;
    ReplayScratchFolder& operator=(const ReplayScratchFolder&) = delete;
    // The scratch folder is made and is the working folder; without it nothing may run,
    // or the run would write where it started.
    bool ready() const { return ready_; }

private:
    std::filesystem::path home_, dir_;
    std::string unsyncedBefore_;  // the folder that needed no syncs before this one
    bool syncsSkipped_ = false;
    bool ready_ = false;
};

struct ReplayHash {
    int frame;      // frames played so far
    uint64_t hash;  // StateHash at that point
    bool end;       // the program has ended
};

struct ReplayRunOptions {
    // A folder whose "Option/" the run starts from (saves, records and settings files of
    // an earlier run); the replay's own settings are written over it. Empty: none.
    std::string home;
    // Called at every pump with the frames played before it, before the next frame's
    // input is handed out; returning false closes the window there, so the run ends.
    std::function<bool(Game&, int framesPlayed)> eachFrame;
    // Called once the program has ended, still in the scratch folder (so "Option/" is what
    // the run wrote).
    std::function<void(Game&)> atEnd;
};

// Runs the program on a headless kit fed by `replay`, in a scratch working folder that
// holds the replay's settings and sees the current folder's "data/" (so the player's own
// settings and records are neither read nor touched). Reports the state hash after
// every `every` frames and once more when the program has ended. Returns the number of
// frames played, -1 when no scratch folder could be made (nothing ran then).
int PlayReplayHeadless(const Replay& replay, int every,
                       const std::function<void(const ReplayHash&)>& report,
                       const ReplayRunOptions& options = {});

// Plays a replay through the whole program on `kit` for someone to watch (at the pace of
// the kit's clock), in a scratch folder that starts from `home`'s "Option/", so the
// player's own files are neither read back changed nor written. Returns the exit code.
int WatchReplay(Kit& kit, const Replay& replay, const std::string& home, const RunOptions& options);
