// The collection record: written on one line, read back, and every kind of damaged or
// missing file gives the documented fallback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "persist/collection.h"

namespace fs = std::filesystem;

namespace {

// The process id and the test name in the folder name keep tests that run at the same time out of
// each other's files.
class CollectionFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("tarkoven-collection-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "zukan.dat").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // The stream is a temporary, so the file is flushed and closed before the next statement reads
    // it.
    void Put(const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
    std::string Get() {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    Collection Load() {
        Collection c;
        c.entries[5] = 77;  // must not survive a load
        LoadCollection(c, path);
        return c;
    }

    fs::path dir;
    std::string path;
};

TEST_F(CollectionFile, WritesOneLineAndReadsItBack) {
    Collection c;
    MarkCollected(c, 0);
    MarkCollected(c, 25);
    // Valid indices run from 0 to 25, so both neighbours of that range are tried.
    MarkCollected(c, 26);   // outside: ignored
    MarkCollected(c, -1);
    ASSERT_TRUE(SaveCollection(c, path));
    // A collected entry is stored as 2 and any other as 1.
    EXPECT_EQ(Get(), "2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2\n");
    const Collection back = Load();
    for (int i = 0; i < kCollectionEntries; ++i) EXPECT_EQ(back.entries[i], c.entries[i]) << i;
}

// The three numbers are the expected values of entries 0, 1 and 25.
struct DamageCase {
    const char* name;
    const char* content;  // nullptr: no file
    int16_t first, second, last;
};

// An entry that is absent or cannot be read becomes 1. A value too wide for 16 bits counts as
// unreadable: 70000 gives 1 and is not cut down to 4464. A number that fits is taken as it stands,
// even -3 or 9.
TEST_F(CollectionFile, MissingShortAndDamagedFilesFallBackEntryByEntry) {
    const DamageCase cases[] = {
        {"missing", nullptr, 1, 1, 1},
        {"empty", "", 1, 1, 1},
        {"short", "2 2", 2, 2, 1},
        {"garbage after one", "2 x 2 2", 2, 1, 1},
        {"too wide", "2 70000 2", 2, 1, 1},
        {"out of range taken", "0 -3 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 9", 0, -3, 9},
        {"binary", "\xff\xfe\x00\x01", 1, 1, 1},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the file of the case before, so that a case without content really finds
        // none.
        fs::remove(path);
        if (c.content) Put(c.content);
        const Collection got = Load();
        EXPECT_EQ(got.entries[0], c.first);
        EXPECT_EQ(got.entries[1], c.second);
        EXPECT_EQ(got.entries[25], c.last);
        // Only the long line starts with 0, and it has a 2 in this place. In the other cases the
        // entry must be 1, which also proves that the 77 set by Load was overwritten.
        EXPECT_EQ(got.entries[5], c.content && c.first == 0 ? 2 : 1);
    }
}

}  // namespace
