#pragma once
// The program's command line. The options change this run only: nothing here is written
// to the settings files.
#include <string>

struct CommandLine {
    enum Action { kPlay, kHelp, kVersion, kBad };
    Action action = kPlay;
    int windowed = -1;        // -1 as the settings say, 0 full screen, 1 in a window
    std::string dataFolder;   // --data DIR
    std::string homeFolder;   // --home DIR
    std::string recordFile;   // --record FILE: the whole session is recorded as a replay
    std::string playFile;     // --play FILE: a replay is played instead of the player
    std::string error;        // for kBad: what was wrong
};

// Options may be written "--data DIR" or "--data=DIR". Anything unknown, a missing
// value, a value given twice or --record together with --play gives kBad.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The usage text, for --help and (on the error stream) for a bad command line.
std::string UsageText();

// "tarkoven VERSION (source revision REVISION)".
std::string VersionText();
