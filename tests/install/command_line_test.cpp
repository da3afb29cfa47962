// The command line: every option, both spellings, and what a bad one gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_line.h"

namespace {

// Feeds short argument lists through ParseCommandLine and checks the CommandLine that comes back:
// the action, the fields and the error text. Parse puts a program name in front, because the
// parser takes its arguments in the form main receives them. The tests share nothing else and can
// run in any order.
CommandLine Parse(std::vector<std::string> args) {
    std::vector<const char*> argv = {"tarkoven"};
    // These pointers borrow from args, which is Parse's own copy and lives until the parser has
    // returned.
    for (const std::string& a : args) argv.push_back(a.c_str());
    return ParseCommandLine(int(argv.size()), argv.data());
}

TEST(CommandLine, OptionsFillTheirFields) {
    const CommandLine none = Parse({});
    EXPECT_EQ(none.action, CommandLine::kPlay);
    // -1 means that no window option was given, which keeps it apart from 0 for full screen and 1
    // for a window.
    EXPECT_EQ(none.windowed, -1);
    EXPECT_TRUE(none.dataFolder.empty() && none.homeFolder.empty() && none.recordFile.empty() &&
                none.playFile.empty());

    const CommandLine all = Parse({"--windowed", "--data", "/d", "--home=/h", "--record", "r.replay"});
    EXPECT_EQ(all.action, CommandLine::kPlay);
    EXPECT_EQ(all.windowed, 1);
    EXPECT_EQ(all.dataFolder, "/d");
    EXPECT_EQ(all.homeFolder, "/h");
    EXPECT_EQ(all.recordFile, "r.replay");

    EXPECT_EQ(Parse({"--fullscreen"}).windowed, 0);
    // Repeating the same window option is accepted. Only the contradicting pair is an error,
    // whereas --record is refused even when merely repeated.
    EXPECT_EQ(Parse({"--fullscreen", "--fullscreen"}).windowed, 0);
    EXPECT_EQ(Parse({"--play=a b.replay"}).playFile, "a b.replay");
    // A value that looks like an option is still the value.
    EXPECT_EQ(Parse({"--home", "--help"}).homeFolder, "--help");
}

TEST(CommandLine, HelpAndVersionWinOverPlaying) {
    EXPECT_EQ(Parse({"--help"}).action, CommandLine::kHelp);
    EXPECT_EQ(Parse({"-h"}).action, CommandLine::kHelp);
    EXPECT_EQ(Parse({"--windowed", "--help"}).action, CommandLine::kHelp);
    EXPECT_EQ(Parse({"--version"}).action, CommandLine::kVersion);
    EXPECT_EQ(Parse({"--help", "--version"}).action, CommandLine::kHelp);
    // A bad option is reported even beside --help.
    EXPECT_EQ(Parse({"--help", "--nope"}).action, CommandLine::kBad);
}

TEST(CommandLine, BadCommandLinesSayWhatWasWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // A value missing at the end of the line and an empty one after the equals sign are the same
    // mistake: "--data" and "--home=" both report that a value is needed.
    const Case cases[] = {
        {{"--nope"}, "unknown option --nope"},
        {{"-x"}, "unknown option -x"},
        {{"stage1"}, "unknown option stage1"},
        {{"--windowedx"}, "unknown option --windowedx"},
        {{"--data"}, "--data needs a value"},
        {{"--home="}, "--home needs a value"},
        {{"--record", "a", "--record", "b"}, "--record given twice"},
        {{"--record", "a", "--play", "b"}, "--record and --play cannot go together"},
        {{"--windowed", "--fullscreen"}, "--windowed and --fullscreen both given"},
    };
    for (const Case& c : cases) {
        const CommandLine cl = Parse(c.args);
        EXPECT_EQ(cl.action, CommandLine::kBad) << c.says;
        EXPECT_EQ(cl.error, c.says);
    }
}

TEST(CommandLine, UsageListsEveryOptionAndVersionNamesTheGame) {
    const std::string usage = UsageText();
    for (const char* o : {"--windowed", "--fullscreen", "--data DIR", "--home DIR", "--record FILE",
                          "--play FILE", "--help", "--version"})
        EXPECT_NE(usage.find(o), std::string::npos) << o;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this prefix.
    EXPECT_EQ(VersionText().rfind("tarkoven ", 0), 0u);
    EXPECT_EQ(VersionText().find("unknown"), std::string::npos);
}

}  // namespace
