/*
 * Turns the argument list into a CommandLine in one pass, then settles what needs the whole list.
 * Plain switches are handled in place, while options with a value are looked up in a table that
 * names the field each one fills. The first error ends parsing at once with a result that carries
 * only the message. Help and version are merely noted during the pass, so a bad option after them
 * still wins.
 */
#include "core/command_line.h"

#include <cstring>

#include "core/source_revision.h"

namespace {

// Pairs an option's name with a pointer to the member that receives its value, so one piece of
// parsing code serves every row.
struct ValueOption {
    const char* name;
    std::string CommandLine::*field;
};

const ValueOption kValueOptions[] = {
    {"--data", &CommandLine::dataFolder},
    {"--home", &CommandLine::homeFolder},
    {"--record", &CommandLine::recordFile},
    {"--play", &CommandLine::playFile},
};

// Starts from a fresh CommandLine, so options accepted before the error are not passed on.
CommandLine Bad(const std::string& why) {
    CommandLine c;
    c.action = CommandLine::kBad;
    c.error = why;
    return c;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine c;
    bool help = false, version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        if (arg == "--windowed" || arg == "--fullscreen") {
            const int w = arg == "--windowed" ? 1 : 0;
            // Repeating the same switch is accepted; only the opposite one is refused.
            if (c.windowed >= 0 && c.windowed != w) return Bad("--windowed and --fullscreen both given");
            c.windowed = w;
            continue;
        }
        const ValueOption* option = nullptr;
        std::string value;
        bool hasValue = false;
        for (const ValueOption& o : kValueOptions) {
            const size_t n = strlen(o.name);
            if (arg == o.name) {
                option = &o;
                if (i + 1 < argc) {
                    // The next argument is consumed as the value whatever it looks like: "--data
                    // --windowed" names a folder "--windowed".
                    value = argv[++i];
                    hasValue = true;
                }
            } else if (arg.compare(0, n, o.name) == 0 && arg.size() > n && arg[n] == '=') {
                // For "--data=DIR" the name is 6 long and arg[6] is '=', so the value starts at 7.
                // "--database" has no '=' there and ends up as an unknown option.
                option = &o;
                value = arg.substr(n + 1);
                hasValue = true;
            }
            if (option) break;
        }
        if (!option) return Bad("unknown option " + arg);
        if (!hasValue || value.empty()) return Bad(std::string(option->name) + " needs a value");
        // An empty field means not given yet, which holds because empty values were refused just
        // above.
        if (!(c.*option->field).empty()) return Bad(std::string(option->name) + " given twice");
        c.*option->field = value;
    }
    if (!c.recordFile.empty() && !c.playFile.empty()) return Bad("--record and --play cannot go together");
    // Help takes precedence when both were asked for.
    if (help) c.action = CommandLine::kHelp;
    else if (version) c.action = CommandLine::kVersion;
    return c;
}

// Written by hand, apart from the option table, so a new option has to be added in both places.
std::string UsageText() {
    return "usage: tarkoven [OPTION]...\n"
           "A top-down tank action game.\n"
           "\n"
           "  --windowed       play in a window this time\n"
           "  --fullscreen     play full screen this time\n"
           "  --data DIR       read the game's data from DIR\n"
           "  --home DIR       keep the settings, saves and screenshots in DIR\n"
           "  --record FILE    record the whole session as a replay into FILE\n"
           "  --play FILE      watch the replay in FILE (settings and saves are left alone)\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "The options change this run only; the settings files are not rewritten for them.\n"
           "Without --home the settings and saves live beside the game in its build tree\n"
           "(when that folder is writable), otherwise in $XDG_DATA_HOME/tarkoven\n"
           "(by default ~/.local/share/tarkoven).\n";
}

std::string VersionText() {
    return std::string("tarkoven ") + GameVersion() + " (source revision " + SourceRevision() + ")\n";
}
