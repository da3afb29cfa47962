// The kit's line reader: lines without their line ends, cut to the buffer without
// splitting a character.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/text_files.h"
#include "test_folder.h"

TEST(TextFiles, LinesAreCutAndStripped) {
    const std::filesystem::path dir = OwnTestFolder();
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "lines.txt";
    FILE* f = fopen(path.c_str(), "wb");
    // CR LF, an empty line, LF alone, a long line with a three-byte character at the cut,
    // and a last line without a line end.
    fputs("first\r\n\r\nsecond\nabcdefgh\xE3\x81\x82xyz\nlast", f);
    fclose(f);

    TextFiles files;
    int h = files.Open(path.string());
    ASSERT_GE(h, 1);
    char buf[11];
    struct Case {
        int length;
        const char* text;
    };
    const Case expected[] = {{5, "first"}, {0, ""}, {6, "second"}, {8, "abcdefgh"}, {4, "last"}};
    for (const Case& c : expected) {
        EXPECT_EQ(files.ReadLine(buf, sizeof buf, h), c.length);
        EXPECT_STREQ(buf, c.text);
    }
    EXPECT_EQ(files.ReadLine(buf, sizeof buf, h), -1);
    EXPECT_EQ(files.ReadLine(buf, sizeof buf, h + 1), -1);
    files.Close(h);
    EXPECT_EQ(files.ReadLine(buf, sizeof buf, h), -1);
    EXPECT_EQ(files.Open((path.string() + ".missing")), 0);
    std::filesystem::remove_all(dir);
}
