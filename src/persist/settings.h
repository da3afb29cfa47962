#pragma once
// The player's settings stored as one-value text files under "Option/": sixteen for the
// volumes, display, mouse and bindings, and "rumble.dat" for the pad's rumble.
#include <string>

#include "core/atomic_file.h"
#include "core/settings_values.h"
#include "persist/kept_files.h"

struct Game;

// Read every settings file from `folder` ("Option" in the game). A missing or unreadable
// file gives its default; a pad binding outside the 16 pad slots gives its default; the
// mouse sensitivity is held to 1..10.
void LoadSettings(Settings& s, const std::string& folder);
void LoadSettings(Game& g);

// Write every settings file whole into `folder` through `write`. Returns false when any
// write failed (the file keeps its old content then).
bool SaveSettings(const Settings& s, const std::string& folder, const FileWriter& write = WriteFileWhole);
bool SaveDisplayCode(const Settings& s, const std::string& folder, const FileWriter& write = WriteFileWhole);
// The game's own: a settings file that could not be read is not written back unchanged.
void SaveSettings(Game& g);
