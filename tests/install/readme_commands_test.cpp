// The README's commands work exactly as written: every line of its ```sh blocks runs,
// in order, from a scratch copy of the repository root, and must succeed. The copy holds
// what the lines name (the stored pilot scripts) and a build/ whose tool and game tree are
// the real ones, so what the lines write stays in the scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// The lines of the README's ```sh blocks, blank lines and comments left out.
std::vector<std::string> ShellLines(const std::string& readme) {
    std::vector<std::string> lines;
    std::istringstream in(readme);
    bool inBlock = false;
    for (std::string line; std::getline(in, line);) {
        if (!inBlock) {
            inBlock = line == "```sh";
            continue;
        }
        if (line == "```") {
            inBlock = false;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

TEST(ReadmeCommands, EveryShellLineRunsAsWrittenFromTheRepositoryRoot) {
    const char* source = getenv("TARKOVEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::vector<std::string> lines = ShellLines(ReadWholeFile(fs::path(source) / "README.md"));
    ASSERT_FALSE(lines.empty()) << "the README has no ```sh block";

    // The tests run in the build's game tree; its parent is the build folder.
    const fs::path build = fs::canonical(BuiltGameFolder()).parent_path();
    const fs::path root = OwnTestFolder();
    fs::remove_all(root);
    fs::create_directories(root / "build");
    fs::create_directories(root / "tests/maps");
    for (const char* name : {"tarkoven-tool", "game"}) fs::create_symlink(build / name, root / "build" / name);
    fs::copy(fs::path(source) / "tests/maps/pilot", root / "tests/maps/pilot", fs::copy_options::recursive);

    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        ChildOptions o;
        o.cwd = root;
        o.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "DISPLAY", "TMPDIR=" + root.string()};
        const ChildResult r = RunChild({"/bin/sh", "-c", line}, o);
        EXPECT_EQ(r.exitCode, 0) << r.out.substr(0, 2000) << r.err.substr(0, 2000);
        if (r.exitCode != 0) break;  // later lines use what earlier ones made
    }
    fs::remove_all(root);
}

}  // namespace
