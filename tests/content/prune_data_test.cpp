// The data build removes what no generator makes any more, so a tree built over an older
// one holds what a clean build holds and cannot pass a check that a clean build fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

void Put(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

TEST(PruneData, KeepsWhatTheGeneratorsMakeAndRemovesTheRest) {
    const char* source = getenv("TARKOVEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    const fs::path data = dir / "data", maps = dir / "maps", texts = dir / "text";

    Put(data / "manifest/pictures.txt", "enemy/tank.png 16 4 4 64 64\nfont.png 96 16 6 20 20\n");
    Put(data / "manifest/sounds.txt", "se/boom.wav 100 900\nmusic/stage1.ogg 1000 90000\n");
    Put(maps / "stage1.txt");
    Put(texts / "kaiwa/stage1.txt");
    Put(texts / "STORY.md");
    const char* kept[] = {"enemy/tank.png", "font.png", "se/boom.wav", "music/stage1.ogg", "map/stage1/map.fmf",
                          "kaiwa/stage1.txt", "font/DejaVuSans.ttf"};
    for (const char* k : kept) Put(data / k);
    const char* stale[] = {"enemy/old_tank.png", "se/gone.wav", "map/stage99/map.fmf", "kaiwa/removed.txt",
                           "STORY.md"};
    for (const char* k : stale) Put(data / k);

    const std::string command = "cmake -DDATA_DIR=" + data.string() + " -DMAP_SOURCES=" + maps.string() +
                                " -DTEXT_SOURCES=" + texts.string() + " -P " + source +
                                "/tools/content/prune_data.cmake >/dev/null";
    ASSERT_EQ(system(command.c_str()), 0);

    for (const char* k : kept) EXPECT_TRUE(fs::exists(data / k)) << k;
    for (const char* k : stale) EXPECT_FALSE(fs::exists(data / k)) << k;
    EXPECT_FALSE(fs::exists(data / "map/stage99")) << "an emptied folder stays";

    // Without a manifest a generator has not finished: nothing is removed.
    fs::remove(data / "manifest/sounds.txt");
    Put(data / "se/gone.wav");
    ASSERT_EQ(system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(data / "se/gone.wav"));
    fs::remove_all(dir);
}

}  // namespace
