#pragma once
// The game tree a verb works on when no --game names one.
#include <filesystem>

// The current folder when it holds data/; else the runnable tree the build puts beside
// the tool (build/game for build/tarkoven-tool), so that the documented commands work
// from the repository root as well as from the game folder; else the current folder.
std::filesystem::path DefaultGameFolder();

// Enters `game` when its data/ is whole, so that the program's relative paths find the
// data; otherwise prints one line naming what is missing (prefixed with `verb`) and
// returns false. `startedIn` receives the folder to go back to.
bool EnterGameFolder(const std::filesystem::path& game, const char* verb, std::filesystem::path& startedIn);
