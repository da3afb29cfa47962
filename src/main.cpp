// The program: the command line, the folders, then the game on the SDL kit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/command_line.h"
#include "core/home_lock.h"
#include "game/entry.h"
#include "core/paths.h"
#include "core/replay.h"
#include "game/replay_run.h"
#include "core/sdl_kit.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
    fprintf(stderr, "tarkoven: %s\n", message.c_str());
    return 1;
}

// A file named on the command line is meant from where the program was started, not
// from the home folder it works in.
std::string FromStartFolder(const std::string& path) {
    // An empty name means no file was given and stays empty, which main tests for later.
    if (path.empty()) return path;
    std::error_code ec;
    const fs::path a = fs::absolute(path, ec);
    // Normalizing works on the text alone, so a recording that does not exist yet resolves too:
    // "../a.rec" started in /tmp/x becomes /tmp/a.rec. If the start folder cannot be read, the
    // path comes back as given.
    return ec ? path : a.lexically_normal().string();
}

bool FolderWritable(const fs::path& folder) {
    std::error_code ec;
    // With the error code passed in, a missing folder gives false instead of throwing.
    return fs::is_directory(folder, ec) && access(folder.c_str(), W_OK) == 0;
}

int Main(int argc, char** argv) {
    const CommandLine cl = ParseCommandLine(argc, argv);
    switch (cl.action) {
    case CommandLine::kBad:
        fprintf(stderr, "tarkoven: %s\n%s", cl.error.c_str(), UsageText().c_str());
        return 2;
    case CommandLine::kHelp:
        fputs(UsageText().c_str(), stdout);
        return 0;
    case CommandLine::kVersion:
        fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLine::kPlay:
        break;
    }

    GameFolders folders;
    std::string error;
    if (!FindGameFolders(ProcessFolderEnvironment(ProgramFolder()), cl.dataFolder, cl.homeFolder, folders,
                         error))
        return Fail(error);
    const std::string missing = MissingDataFile(folders.data);
    if (!missing.empty())
        return Fail("the game's data in " + folders.data + " is incomplete: " + missing +
                    " is missing (reinstall the game, or name its data folder with --data DIR)");

    RunOptions options;
    options.windowed = cl.windowed;
    options.recordTo = FromStartFolder(cl.recordFile);
    // Checked now, not when the session is over and would be lost.
    if (!options.recordTo.empty()) {
        const std::string problem = WholeFileTargetProblem(options.recordTo);
        if (!problem.empty()) return Fail("cannot record into " + options.recordTo + ": " + problem);
        if (!FolderWritable(fs::path(options.recordTo).parent_path()))
            return Fail("cannot record into " + options.recordTo + ": its folder is not writable");
    }
    Replay replay;
    if (!cl.playFile.empty() && !LoadReplay(FromStartFolder(cl.playFile), replay, &error))
        return Fail("cannot play " + cl.playFile + ": " + error);

    // The game names its files relative to its home: "Option/...", "ScreenShots/...".
    std::error_code ec;
    fs::create_directories(folders.home, ec);
    if (!FolderWritable(folders.home) || chdir(folders.home.c_str()) != 0)
        return Fail("cannot keep the settings and saves in " + folders.home +
                    ": it cannot be made or written (--home DIR names another folder)");

    // A watched replay plays in a scratch folder and leaves the home alone.
    HomeLock lock;
    if (cl.playFile.empty()) {
        CreateUserFolders();
        if (!lock.Take("Option", error)) return Fail(folders.home + ": " + error);
        // Temporaries of writers killed before their rename; nobody else writes here now.
        for (const char* folder : {"Option", "Option/sav", "ScreenShots"}) RemoveStaleTemporaries(folder);
    }

    SdlKit kit;
    kit.SetDataFolder(folders.data);
    if (const char* frames = getenv("TARKOVEN_QUIT_AFTER_FRAMES")) kit.CloseAfterFrames(atoi(frames));
    if (!cl.playFile.empty()) return WatchReplay(kit, replay, folders.home, options);
    return RunProgram(kit, options);
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever goes wrong ends the program with one line, not an abort.
    try {
        return Main(argc, argv);
    } catch (const std::exception& e) {
        return Fail(e.what());
    } catch (...) {
        return Fail("stopped by an unexpected error");
    }
}
