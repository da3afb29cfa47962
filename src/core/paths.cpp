/*
 * Settles where the game reads its data and where it keeps its settings and saves.
 * ProcessFolderEnvironment collects what the process knows into a struct, and FindGameFolders
 * chooses from that struct, the two options and the folders on disk, so another environment can be
 * passed in its place. MissingDataFile then tells whether a data folder is complete.
 * ResolveDataPath is plain text work that maps the game's "data/..." names into the chosen folder.
 */
#include "core/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The files a start cannot do without, besides everything the manifests list.
const char* const kRequiredFiles[] = {
    "manifest/pictures.txt", "manifest/sounds.txt",       "balance.txt",
    "font/DejaVuSans.ttf",   "font/DejaVuSans-Bold.ttf", "map/stage1/map.fmf",
};

// The error_code form makes a missing or unreadable path count as false instead of throwing;
// IsFile does the same.
bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Stops at one character so that the root "/" survives; "/a//" becomes "/a".
std::string WithoutTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Normalising works on the text alone and follows no symbolic links: "/opt/bin/../share/" becomes
// "/opt/share". If no absolute path can be formed, the given one is normalised instead.
std::string Absolute(const std::string& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return WithoutTrailingSlash((ec ? fs::path(p) : a).lexically_normal().string());
}

// A data folder holds its manifests; a game folder holds a data folder.
bool LooksLikeDataFolder(const fs::path& p) { return IsFolder(p / "manifest") || IsFile(p / "balance.txt"); }

// An installed game's data, from the binary's folder: the games layout (PREFIX/games
// or PREFIX/bin beside PREFIX/share/games), then the plain one earlier installs used.
const char* const kInstalledData[] = {"../share/games/tarkoven/data", "../share/tarkoven/data"};

std::string InstalledDataFolder(const fs::path& program) {
    for (const char* p : kInstalledData)
        if (IsFolder(program / p)) return Absolute((program / p).string());
    return "";
}

}  // namespace

FolderEnvironment ProcessFolderEnvironment(const std::string& programFolder) {
    FolderEnvironment env;
    env.programFolder = programFolder;
    // getenv returns null for an unset variable, which leaves the field empty; FindGameFolders
    // therefore treats unset and empty alike.
    if (const char* x = getenv("XDG_DATA_HOME")) env.xdgDataHome = x;
    if (const char* h = getenv("HOME")) env.userHome = h;
    env.writable = [](const std::string& folder) { return access(folder.c_str(), W_OK) == 0; };
    return env;
}

// `error` is written only when the result is false. `out.data` may already be filled in when the
// search for a home then fails.
bool FindGameFolders(const FolderEnvironment& env, const std::string& dataOption,
                     const std::string& homeOption, GameFolders& out, std::string& error) {
    const fs::path program = env.programFolder.empty() ? fs::path(".") : fs::path(env.programFolder);
    const bool runnableTree = IsFolder(program / "data");

    // The option wins over every other place and may name the data folder or the game folder above
    // it. If neither looks right it is taken as given, without an error here.
    if (!dataOption.empty()) {
        fs::path d = dataOption;
        if (!LooksLikeDataFolder(d) && LooksLikeDataFolder(d / "data")) d /= "data";
        out.data = Absolute(d.string());
    } else if (runnableTree) {
        out.data = Absolute((program / "data").string());
    } else if (const std::string installed = InstalledDataFolder(program); !installed.empty()) {
        out.data = installed;
    } else {
        error = "the game's data folder was not found: neither " + Absolute((program / "data").string());
        for (const char* p : kInstalledData) error += " nor " + Absolute((program / p).string());
        error += " exists (--data DIR names it)";
        return false;
    }

    if (!homeOption.empty()) {
        // The saves go beside the game only if it has its own data folder there and that place is
        // writable. `writable` is tested first because calling an empty std::function throws.
        out.home = Absolute(homeOption);
    } else if (runnableTree && env.writable && env.writable(Absolute(program.string()))) {
        // As it always was: the saves sit beside the game.
        out.home = Absolute(program.string());
    } else if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute()) {
        // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
        out.home = Absolute((fs::path(env.xdgDataHome) / "tarkoven").string());
    } else if (!env.userHome.empty()) {
        out.home = Absolute((fs::path(env.userHome) / ".local" / "share" / "tarkoven").string());
    } else {
        error = "no folder for the settings and saves: HOME and XDG_DATA_HOME are unset (--home DIR names one)";
        return false;
    }
    return true;
}

// Returns the first absent file, named relative to the data folder, or an empty string when none
// is absent.
std::string MissingDataFile(const std::string& dataFolder) {
    const fs::path root = dataFolder;
    for (const char* f : kRequiredFiles)
        if (!IsFile(root / f)) return f;
    // The manifests are among the required files, so both were found before they are opened here.
    for (const char* manifest : {"manifest/pictures.txt", "manifest/sounds.txt"}) {
        std::ifstream in(root / manifest);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string file;
            // Only the first word of a line is a file name; a blank line yields no word and is
            // passed over.
            if (words >> file && !IsFile(root / file)) return file;
        }
    }
    return "";
}

std::string ResolveDataPath(const std::string& dataFolder, const std::string& name) {
    if (dataFolder.empty() || name.compare(0, 5, "data/") != 0) return name;
    // Dropping four characters keeps the slash: with folder "/opt/d", "data/map/x" becomes
    // "/opt/d/map/x".
    return dataFolder + name.substr(4);
}
