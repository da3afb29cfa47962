// The Debian package the build makes: its control fields, what it carries and where, what
// lintian thinks of it, and the game unpacked from it into a scratch root, started from
// there. Nothing is installed into the machine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "core/paths.h"

namespace fs = std::filesystem;

namespace {

// CTest runs every test in a process of its own, and making the package compresses all the
// data, so one test makes it once and checks it in steps.
class Package : public testing::Test {
public:
    // Makes the package in scratch/out, looks it up there and unpacks it into scratch/root.
    // Nothing is asserted here: the results are kept for SetUp to judge, and unpacked stays null
    // when no package was found.
    static void SetUpTestSuite() {
        scratch = new fs::path(fs::temp_directory_path() / ("tarkoven_package_" + std::to_string(getpid())));
        fs::remove_all(*scratch);
        // This also creates scratch itself, which must exist before the first Run because it is
        // the child's working folder.
        fs::create_directories(*scratch / "out");
        const fs::path build = BuiltGameFolder().parent_path();
        made = new ChildResult(Run({"cpack", "--config", (build / "CPackConfig.cmake").string(), "-B",
                                    (*scratch / "out").string()}));
        deb = new fs::path;
        // The file name contains the version and architecture, so the package is found by its
        // extension.
        for (const auto& e : fs::directory_iterator(*scratch / "out"))
            if (e.path().extension() == ".deb") *deb = e.path();
        // Extracting with -x only writes out the files: it runs no maintainer scripts and
        // registers nothing with dpkg.
        if (!deb->empty()) unpacked = new ChildResult(Run({"dpkg-deb", "-x", deb->string(), (*scratch / "root").string()}));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*scratch);
        delete scratch;
        delete made;
        delete unpacked;
        delete deb;
    }
    // The order matters: each check rules out the cause of the next failure, and unpacked must be
    // known to be non-null before its exit code is read.
    void SetUp() override {
        ASSERT_EQ(made->exitCode, 0) << made->out << made->err;
        ASSERT_FALSE(deb->empty()) << made->out;
        ASSERT_TRUE(unpacked);
        ASSERT_EQ(unpacked->exitCode, 0) << unpacked->err;
    }

    // Starts a command from the scratch folder, looked up on PATH by env. An absolute path, such
    // as the unpacked game's, works as well.
    static ChildResult Run(const std::vector<std::string>& args, std::vector<std::string> env = {},
                           int stopAfterMs = 0, const fs::path& readyWhen = {}) {
        ChildOptions o;
        o.cwd = *scratch;
        o.env = std::move(env);
        o.stopAfterMs = stopAfterMs;
        o.readyWhen = readyWhen;
        std::vector<std::string> argv = {"/usr/bin/env"};
        argv.insert(argv.end(), args.begin(), args.end());
        return RunChild(argv, o);
    }
    static fs::path Root() { return *scratch / "root"; }
    // dpkg-deb ends the value with a newline. It is stripped so that the value can be compared
    // exactly and joined into the expected file name.
    static std::string Field(const std::string& name) {
        std::string v = Run({"dpkg-deb", "--field", deb->string(), name}).out;
        while (!v.empty() && v.back() == '\n') v.pop_back();
        return v;
    }

    // The steps return void because gtest's fatal assertions need that. Such a failure leaves only
    // its own step, and the test goes on to the next one.
    static void CheckControlFields();
    static void CheckFilesAndLayout();
    static void CheckLintianFindsNoError();
    static void CheckUnpackedGameStartsFromItsOwnPrefix();

    static fs::path* scratch;
    static fs::path* deb;
    static ChildResult* made;
    static ChildResult* unpacked;
};
fs::path* Package::scratch = nullptr;
fs::path* Package::deb = nullptr;
ChildResult* Package::made = nullptr;
ChildResult* Package::unpacked = nullptr;

void Package::CheckControlFields() {
    // rfind with position 0 can only match at the start, so 0 means the name begins with the
    // expected text. Version 1.2 on amd64 would need tarkoven_1.2_amd64.deb.
    EXPECT_EQ(deb->filename().string().rfind("tarkoven_" + Field("Version") + "_" + Field("Architecture") + ".deb", 0),
              0u)
        << *deb;
    EXPECT_EQ(Field("Package"), "tarkoven");
    EXPECT_EQ(Field("Section"), "games");
    // Depends is what the binary links against, as dpkg-shlibdeps found it.
    const std::string depends = Field("Depends");
    // A substring search ignores version bounds, so an entry like "libc6 (>= 2.34)" still counts.
    for (const char* lib : {"libc6", "libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-mixer-2.0-0", "libsdl2-ttf-2.0-0"})
        EXPECT_NE(depends.find(lib), std::string::npos) << lib << " in " << depends;
}

void Package::CheckFilesAndLayout() {
    const fs::path usr = Root() / "usr";
    EXPECT_TRUE(fs::is_regular_file(usr / "games/tarkoven"));
    EXPECT_EQ(MissingDataFile((usr / "share/games/tarkoven/data").string()), "");
    for (const char* f : {"share/applications/tarkoven.desktop", "share/metainfo/org.tarkoven.tarkoven.metainfo.xml",
                          "share/icons/hicolor/256x256/apps/tarkoven.png", "share/man/man6/tarkoven.6.gz",
                          "share/doc/tarkoven/copyright", "share/doc/tarkoven/changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(usr / f)) << f;
    // Nothing of the build tree and nothing the game writes.
    EXPECT_FALSE(fs::exists(usr / "bin"));
    EXPECT_FALSE(fs::exists(usr / "share/games/tarkoven/Option"));
    // The format line must be the very first text of the file, since the match is only tried at
    // position 0.
    EXPECT_EQ(ReadWholeFile(usr / "share/doc/tarkoven/copyright")
                  .rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/", 0),
              0u);
}

void Package::CheckLintianFindsNoError() {
    // Without this option lintian cuts off long runs of the same tag, and some errors would not be
    // printed.
    const ChildResult r = Run({"lintian", "--no-tag-display-limit", deb->string()});
    // 127 is env's answer for a command it cannot find. Without this check a missing lintian would
    // print no errors and pass.
    ASSERT_NE(r.exitCode, 127) << "lintian is missing (scripts_common.sh installs it)";
    // Each "E: " becomes a failure of its own, cut at the end of its line. The increment moves
    // past the current hit so that the next search does not find it again. Warnings, marked "W: ",
    // are let through.
    for (size_t at = 0; (at = r.out.find("E: ", at)) != std::string::npos; ++at)
        ADD_FAILURE() << r.out.substr(at, r.out.find('\n', at) - at);
}

void Package::CheckUnpackedGameStartsFromItsOwnPrefix() {
    const std::string game = (Root() / "usr/games/tarkoven").string();
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                          "XDG_DATA_HOME=" + (*scratch / "xdg").string()};
    ChildResult r = Run({game, "--version"}, env);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("tarkoven " + Field("Version") + " (source revision ", 0), 0u) << r.out;

    // No data beside the binary: it must find the prefix's share/games/tarkoven/data.
    const fs::path home = *scratch / "home";
    // This run sets no frame limit. It passes a stop time of 2000 ms instead, with the save folder
    // as the sign that the game is ready.
    r = Run({game, "--home", home.string()}, env, 2000, home / "Option/sav");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("not loaded"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(home / "Option/volumese.dat"));
    // Both runs were given this data home. It must not appear: --version writes nothing there, and
    // --home takes precedence over it.
    EXPECT_FALSE(fs::exists(*scratch / "xdg"));
}

// The traces name the step in each failure message, as the four steps share one test.
TEST_F(Package, IsMadeByTheBuildAcceptedByLintianAndPlaysUnpacked) {
    {
        SCOPED_TRACE("control fields");
        CheckControlFields();
    }
    {
        SCOPED_TRACE("files and layout");
        CheckFilesAndLayout();
    }
    {
        SCOPED_TRACE("lintian");
        CheckLintianFindsNoError();
    }
    {
        SCOPED_TRACE("unpacked game");
        CheckUnpackedGameStartsFromItsOwnPrefix();
    }
}

}  // namespace
