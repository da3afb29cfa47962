#pragma once
// Settings and record files that exist but cannot be read (no permission, a read error):
// the game plays on with its defaults for them and says so once on the error stream, but
// it does not write those defaults over the player's file when it shuts down. Only a
// value that changed during the run (the player chose another setting, a vehicle was
// found, a screenshot taken) is written.
#include <functional>
#include <string>
#include <vector>

struct KeptFiles {
    struct File {
        std::string path;
        std::string content;  // what the game would have written right after loading
    };
    std::vector<File> files;
    std::vector<std::string> told;  // paths already reported on the error stream
};

// How a file is written whole: the safe writer, or one that looks at the kept files first.
using FileWriter = std::function<bool(const std::string& path, const std::string& content)>;

// Why a file that exists cannot be read to its end; empty when it reads, or is missing.
std::string WhyUnreadable(const std::string& path);

// Called right after loading `path`, with what the game would write to it now: keeps the
// file when it cannot be read (and says so the first time).
void KeepIfUnreadable(KeptFiles& kept, const std::string& path, const std::string& content);

// Writes `content` whole, unless `path` is kept and `content` is still what it was kept
// with (then nothing is written, and that is no failure). A kept file written is no
// longer kept.
bool WriteUnlessKept(KeptFiles& kept, const std::string& path, const std::string& content);
