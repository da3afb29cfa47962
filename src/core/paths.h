#pragma once
// Where the game reads its data and writes its files. The game names its files the same
// everywhere ("data/se/menu/ok.wav", "Option/score0.dat", "ScreenShots/SS0000.bmp"); the
// "data/" names are read from the data folder found here, and the program works in the
// home folder found here, so "Option/" and "ScreenShots/" land there.
//
// Two layouts are known:
//   the runnable tree   BIN/tarkoven beside BIN/data/; the home is BIN itself when it is
//                       writable (saves sit beside the game), else the data home below;
//   the installed game  PREFIX/bin/tarkoven with PREFIX/share/tarkoven/data/; the home is
//                       $XDG_DATA_HOME/tarkoven (by default ~/.local/share/tarkoven).
#include <functional>
#include <string>

struct GameFolders {
    std::string data;  // absolute: holds balance.txt, map/, se/ ...
    std::string home;  // absolute: holds (or will hold) Option/ and ScreenShots/
};

// What the search is allowed to see of the machine; the program fills it from the
// process, tests with folders of their own.
struct FolderEnvironment {
    std::string programFolder;  // the folder the executable lives in
    std::string xdgDataHome;    // $XDG_DATA_HOME, empty when unset
    std::string userHome;       // $HOME, empty when unset
    std::function<bool(const std::string&)> writable;  // can files be made in this folder?
};

// The environment of this process, with the program folder the caller found.
FolderEnvironment ProcessFolderEnvironment(const std::string& programFolder);

// Finds the data and home folders. `dataOption` and `homeOption` are the folders given
// on the command line (empty: not given). False with `error` set when no data folder or
// no home can be found; whether the data folder is complete is CheckDataFolder's.
bool FindGameFolders(const FolderEnvironment& env, const std::string& dataOption,
                     const std::string& homeOption, GameFolders& out, std::string& error);

// Empty when the data folder holds every file its manifests list and the files the game
// cannot start without; otherwise the first one missing, relative to the folder.
std::string MissingDataFile(const std::string& dataFolder);

// The file a game name reads: "data/..." names are taken from `dataFolder` (when set),
// every other name is left as it is.
std::string ResolveDataPath(const std::string& dataFolder, const std::string& name);
