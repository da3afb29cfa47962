// The install target: a prefix gets the binary, the data, the desktop entry, the
// AppStream metainfo and the icon; the desktop's own validators accept them; and the
// installed game runs from any folder, keeping its files in the data home.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "child_process.h"
#include "core/paths.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Installs the build tree once into a scratch prefix, then checks the result: its layout, its
// icons, what the desktop tools say of it, and two runs of the installed game. The prefix and the
// installer's result are shared by the suite, while each test gets an empty root folder of its
// own. SetUp looks at the shared result first, so a failed install stops a test before its body
// and prints the installer's output. Tests read the prefix and write under root, so they do not
// depend on their order.
class Installed : public testing::Test {
protected:
    // One install for the whole suite: copying the data is the slow part.
    static void SetUpTestSuite() {
        // The process id keeps simultaneous runs apart. Ids are reused, so the folder is cleared
        // first: leftovers could otherwise satisfy the checks below.
        prefix = new fs::path(fs::temp_directory_path() / ("tarkoven_install_" + std::to_string(getpid())));
        fs::remove_all(*prefix);
        fs::create_directories(*prefix);
        ChildOptions o;
        o.cwd = *prefix;
        // cmake --install needs the top of the build tree, taken here as the parent of the game's
        // folder. The --prefix argument overrides the configured destination.
        const fs::path build = BuiltGameFolder().parent_path();
        installed = new ChildResult(
            RunChild({"/usr/bin/env", "cmake", "--install", build.string(), "--prefix", prefix->string()}, o));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*prefix);
        delete prefix;
        delete installed;
    }
    void SetUp() override {
        ASSERT_EQ(installed->exitCode, 0) << installed->out << installed->err;
        root = OwnTestFolder();
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Going through env finds the tool on PATH by its bare name. A tool that is not there shows up
    // as exit code 127.
    ChildResult Tool(const std::vector<std::string>& args) {
        ChildOptions o;
        o.cwd = root;
        std::vector<std::string> argv = {"/usr/bin/env"};
        argv.insert(argv.end(), args.begin(), args.end());
        return RunChild(argv, o);
    }

    static fs::path* prefix;
    static ChildResult* installed;
    fs::path root;
};
fs::path* Installed::prefix = nullptr;
ChildResult* Installed::installed = nullptr;

TEST_F(Installed, EverythingLandsInItsPlace) {
    EXPECT_TRUE(fs::is_regular_file(*prefix / "games/tarkoven"));
    const fs::path data = *prefix / "share/games/tarkoven/data";
    EXPECT_EQ(MissingDataFile(data.string()), "");
    // A link into the build tree would pass the file checks too, but it would break as soon as
    // that tree moved.
    EXPECT_FALSE(fs::is_symlink(data));
    EXPECT_TRUE(fs::is_regular_file(*prefix / "share/applications/tarkoven.desktop"));
    EXPECT_TRUE(fs::is_regular_file(*prefix / "share/metainfo/org.tarkoven.tarkoven.metainfo.xml"));
    EXPECT_TRUE(fs::is_regular_file(*prefix / "share/man/man6/tarkoven.6.gz"));
    EXPECT_TRUE(fs::is_regular_file(*prefix / "share/doc/tarkoven/copyright"));
    EXPECT_TRUE(fs::is_regular_file(*prefix / "share/doc/tarkoven/changelog.gz"));
    // Nothing the game writes is installed.
    EXPECT_FALSE(fs::exists(*prefix / "share/games/tarkoven/Option"));
    EXPECT_FALSE(fs::exists(*prefix / "games/data"));
}

TEST_F(Installed, IconsHaveTheSizesOfTheirFolders) {
    for (int size : {48, 128, 256}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = *prefix / "share/icons/hicolor" / dim / "apps/tarkoven.png";
        SDL_Surface* s = IMG_Load(icon.c_str());
        // Fatal, because the lines below dereference the surface.
        ASSERT_TRUE(s) << icon << ": " << IMG_GetError();
        EXPECT_EQ(s->w, size);
        EXPECT_EQ(s->h, size);
        // Drawn, with a clear corner (the tile is rounded) and an opaque middle.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // ARGB8888 keeps alpha in the top byte, hence the shift by 24. The pitch is in bytes, so
        // dividing by 4 gives pixels per row: at size 48 with a pitch of 192, the middle is pixel
        // 24 * 48 + 24 = 1176.
        const auto* px = static_cast<const uint32_t*>(rgba->pixels);
        EXPECT_LT(px[0] >> 24, 16u);
        EXPECT_EQ(px[(size / 2) * (rgba->pitch / 4) + size / 2] >> 24, 255u);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(s);
    }
}

TEST_F(Installed, DesktopValidatorsAcceptTheEntryAndTheMetainfo) {
    ChildResult r = Tool({"desktop-file-validate", (*prefix / "share/applications/tarkoven.desktop").string()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(r.out + r.err, "");  // not even a hint
    // With --no-net the verdict does not hang on a connection; --strict makes lesser issues fail
    // as well.
    r = Tool({"appstreamcli", "validate", "--no-net", "--strict",
              (*prefix / "share/metainfo/org.tarkoven.tarkoven.metainfo.xml").string()});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST_F(Installed, RunsFromAnyFolderAndWritesToTheDataHome) {
    fs::create_directories(root / "start");
    ChildOptions o;
    o.cwd = root / "start";
    // The dummy drivers let the game run without a display or a sound card.
    o.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + (root / "xdg").string()};
    o.env.push_back("TARKOVEN_QUIT_AFTER_FRAMES=60");
    const ChildResult r = RunChild({(*prefix / "games/tarkoven").string()}, o);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("not loaded"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(root / "xdg/tarkoven/Option/volumese.dat"));
    EXPECT_TRUE(fs::is_directory(root / "xdg/tarkoven/Option/sav"));
    EXPECT_TRUE(fs::is_directory(root / "xdg/tarkoven/ScreenShots"));
    // The working folder was empty at the start, so anything in it now was written by the game.
    EXPECT_TRUE(fs::is_empty(root / "start"));
    EXPECT_FALSE(fs::exists(*prefix / "share/games/tarkoven/Option"));
    EXPECT_FALSE(fs::exists(*prefix / "games/Option"));

    // Without XDG_DATA_HOME the files go under ~/.local/share.
    o.env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME", "HOME=" + (root / "user").string(),
             "TARKOVEN_QUIT_AFTER_FRAMES=60"};
    // The new list replaced the old one, so the earlier data home is gone, and HOME points into
    // root to keep the fallback out of the real user's folder.
    const ChildResult r2 = RunChild({(*prefix / "games/tarkoven").string()}, o);
    EXPECT_EQ(r2.exitCode, 0) << r2.err;
    EXPECT_TRUE(fs::exists(root / "user/.local/share/tarkoven/Option/screen.dat"));
}

}  // namespace
