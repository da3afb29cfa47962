/*
 * Picks the game tree by looking for data/ first in the current folder and then beside the tool,
 * and makes a tree with complete data the working folder.
 */
#include "game_folder.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "core/paths.h"

namespace fs = std::filesystem;

fs::path DefaultGameFolder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (fs::is_directory(here / "data", ec)) return here;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // Each call given ec resets it, so here it speaks for read_symlink alone; without a readable
    // link the current folder is the answer.
    if (!ec) {
        const fs::path beside = self.parent_path() / "game";
        if (fs::is_directory(beside / "data", ec)) return beside;
    }
    return here;
}

bool EnterGameFolder(const fs::path& game, const char* verb, fs::path& startedIn) {
    // Played without its data the game would load nothing and still run every frame.
    const std::string missing = MissingDataFile((game / "data").string());
    if (!missing.empty()) {
        fprintf(stderr, "%s: the game's data in %s is incomplete: %s is missing\n", verb, (game / "data").c_str(),
                missing.c_str());
        return false;
    }
    std::error_code ec;
    // Noted before the move, since current_path gives the new folder afterwards.
    startedIn = fs::current_path(ec);
    fs::current_path(game, ec);
    if (ec) {
        fprintf(stderr, "%s: cannot enter the game folder %s\n", verb, game.c_str());
        return false;
    }
    return true;
}
