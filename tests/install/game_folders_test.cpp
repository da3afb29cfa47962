// Where the game finds its data and keeps its files, in each layout, and what counts as
// a complete data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/paths.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are made first because an ofstream does not create them. The stream is a
// temporary, so the file is written and closed before the function returns. An existing file is
// overwritten.
void Touch(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// A data folder with the files a start needs and manifests listing two more.
void MakeData(const fs::path& d) {
    for (const char* f : {"balance.txt", "font/DejaVuSans.ttf", "font/DejaVuSans-Bold.ttf",
                          "map/stage1/map.fmf", "waku.bmp", "se/menu/ok.wav"})
        Touch(d / f);
    Touch(d / "manifest/pictures.txt", "waku.bmp 1 1 1 160 480\n");
    Touch(d / "manifest/sounds.txt", "se/menu/ok.wav 150 450\n");
}

// Each test gets an emptied root of its own and a made-up environment pointing into it. A test
// lays out folders under root, sets env.programFolder, then calls Find and reads found or error.
class GameFolders_ : public testing::Test {
protected:
    void SetUp() override {
        root = OwnTestFolder();
        fs::remove_all(root);
        fs::create_directories(root);
        env.xdgDataHome = (root / "xdg").string();
        env.userHome = (root / "user").string();
        // The lambda reads readOnly when it is called, so a test can set it after SetUp. The match
        // is by exact string: readOnly has to be spelled just as the folder is asked about,
        // without an extra slash.
        env.writable = [this](const std::string& f) { return f != readOnly; };
    }
    void TearDown() override { fs::remove_all(root); }

    // Empty arguments stand for options not given. Only error is reset here; found may still hold
    // the result of an earlier call, so check the return value before reading it.
    bool Find(const std::string& data = "", const std::string& home = "") {
        error.clear();
        return FindGameFolders(env, data, home, found, error);
    }

    fs::path root;
    FolderEnvironment env;
    std::string readOnly;  // the folder the fake machine will not let us write
    GameFolders found;
    std::string error;
};

TEST_F(GameFolders_, RunnableTreeKeepsItsFilesBesideTheGame) {
    MakeData(root / "game/data");
    env.programFolder = (root / "game").string() + "/";  // as the system reports it
    ASSERT_TRUE(Find()) << error;
    EXPECT_EQ(found.data, (root / "game/data").string());
    EXPECT_EQ(found.home, (root / "game").string());
}

TEST_F(GameFolders_, ReadOnlyRunnableTreeWritesToTheDataHome) {
    MakeData(root / "game/data");
    env.programFolder = (root / "game").string();
    readOnly = env.programFolder;
    ASSERT_TRUE(Find()) << error;
    EXPECT_EQ(found.data, (root / "game/data").string());
    EXPECT_EQ(found.home, (root / "xdg/tarkoven").string());
}

TEST_F(GameFolders_, InstalledGameReadsShareAndWritesTheDataHome) {
    // The games layout the package uses, the binary moved to bin/ for a prefix such as
    // ~/.local, and the plain layout of earlier installs.
    const struct {
        const char* bin;
        const char* data;
    } layouts[] = {
        {"usr/games", "usr/share/games/tarkoven/data"},
        {"usr/bin", "usr/share/games/tarkoven/data"},
        {"usr/bin", "usr/share/tarkoven/data"},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.data);
        // The second and third layouts share usr/bin. Without this, the share/games data of the
        // second round would still be there in the third, and the plain share layout would not be
        // tested alone.
        fs::remove_all(root / "usr");
        MakeData(root / l.data);
        fs::create_directories(root / l.bin);
        env.programFolder = (root / l.bin).string();
        ASSERT_TRUE(Find()) << error;
        EXPECT_EQ(found.data, (root / l.data).string());
        EXPECT_EQ(found.home, (root / "xdg/tarkoven").string());
    }

    // Without XDG_DATA_HOME, or with a relative one (which the rules say to ignore).
    for (const std::string xdg : {"", "relative/xdg"}) {
        // The last layout is still on disk, so the data is found as before and only the choice of
        // home changes.
        env.xdgDataHome = xdg;
        ASSERT_TRUE(Find()) << error;
        EXPECT_EQ(found.home, (root / "user/.local/share/tarkoven").string()) << xdg;
    }
    // The relative xdgDataHome from the loop is still set, so with no user home either there is
    // nowhere left to write, and the error has to point to the option.
    env.userHome.clear();
    EXPECT_FALSE(Find());
    EXPECT_NE(error.find("--home"), std::string::npos);
}

TEST_F(GameFolders_, OptionsNameTheFolders) {
    MakeData(root / "elsewhere/data");
    fs::create_directories(root / "bin");
    env.programFolder = (root / "bin").string();
    // The data folder itself, or a game folder holding one.
    ASSERT_TRUE(Find((root / "elsewhere/data/").string(), (root / "h").string())) << error;
    EXPECT_EQ(found.data, (root / "elsewhere/data").string());
    EXPECT_EQ(found.home, (root / "h").string());
    ASSERT_TRUE(Find((root / "elsewhere").string())) << error;
    EXPECT_EQ(found.data, (root / "elsewhere/data").string());
    EXPECT_EQ(found.home, (root / "xdg/tarkoven").string());

    // Relative folders are taken from the working folder and made absolute.
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process. It is put back before the assertion, since
    // a failing ASSERT_TRUE returns at once and would leave later tests inside a folder that
    // TearDown deletes.
    fs::current_path(root);
    const bool ok = Find("elsewhere/data", "h/");
    fs::current_path(before);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(found.data, (root / "elsewhere/data").string());
    EXPECT_EQ(found.home, (root / "h").string());
}

TEST_F(GameFolders_, NoDataFolderNamesWhereItLooked) {
    fs::create_directories(root / "bin");
    env.programFolder = (root / "bin").string();
    ASSERT_FALSE(Find());
    EXPECT_NE(error.find((root / "bin/data").string()), std::string::npos) << error;
    EXPECT_NE(error.find((root / "share/games/tarkoven/data").string()), std::string::npos) << error;
    EXPECT_NE(error.find((root / "share/tarkoven/data").string()), std::string::npos) << error;
}

TEST_F(GameFolders_, MissingDataFileNamesTheFirstGap) {
    const fs::path d = root / "data";
    MakeData(d);
    EXPECT_EQ(MissingDataFile(d.string()), "");
    // The removals add up and run backwards through the order of checking: each newly removed file
    // is reported ahead of those already gone. So a listed sound comes after balance.txt, which
    // comes after the manifests.
    fs::remove(d / "se/menu/ok.wav");
    EXPECT_EQ(MissingDataFile(d.string()), "se/menu/ok.wav");
    fs::remove(d / "balance.txt");
    EXPECT_EQ(MissingDataFile(d.string()), "balance.txt");
    fs::remove(d / "manifest/sounds.txt");
    EXPECT_EQ(MissingDataFile(d.string()), "manifest/sounds.txt");
    EXPECT_EQ(MissingDataFile((root / "nowhere").string()), "manifest/pictures.txt");
}

TEST(DataPath, OnlyDataNamesMove) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/usr/share/tarkoven/data", "data/se/menu/ok.wav", "/usr/share/tarkoven/data/se/menu/ok.wav"},
        {"/g/data", "data/balance.txt", "/g/data/balance.txt"},
        {"/g/data", "Option/score0.dat", "Option/score0.dat"},
        {"/g/data", "ScreenShots/SS0000.bmp", "ScreenShots/SS0000.bmp"},
        {"/g/data", "database/x", "database/x"},
        {"/g/data", "/tmp/data/x", "/tmp/data/x"},
        {"", "data/balance.txt", "data/balance.txt"},
    };
    // A leading "data/" is replaced by the folder: "data/balance.txt" with "/g/data" gives
    // "/g/data/balance.txt". "database/x" lacks the slash and "/tmp/data/x" has it further in, so
    // both stay, as does any name when the folder is empty.
    for (const Case& c : cases) EXPECT_EQ(ResolveDataPath(c.folder, c.name), c.path) << c.name;
}

}  // namespace
