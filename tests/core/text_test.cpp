/*
 * Checks where the bitmap fonts place each character and how message files land in fixed-size line
 * buffers. The drawing tests load the glyph sheets, draw into a recording kit and compare position
 * and font cell of the recorded pictures, in drawing order. The file tests write a small file into
 * a temporary directory and compare the lines, the face number and the returned count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "core/bitmap_text.h"
#include "game/game.h"
#include "core/message_files.h"
#include "recording_kit.h"

namespace fs = std::filesystem;

namespace {

struct Glyph {
    double x, y;
    std::string cell;  // "data/font2.png#65"
    bool operator==(const Glyph&) const = default;
};

class TextDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        g = std::make_unique<Game>(kit);
        LoadGlyphSheets(*g);
    }
    // Empties the record after converting it, so each call returns just what was drawn since the
    // previous one.
    std::vector<Glyph> Drawn() {
        std::vector<Glyph> out;
        for (const auto& d : kit.draws) out.push_back({d.x, d.y, kit.What(d.handle)});
        kit.draws.clear();
        return out;
    }
    RecordingKit kit;
    std::unique_ptr<Game> g;
};

// Both cases of a letter share a cell: 'a' (97) gives 65, like 'A'. The four bytes tried between
// 'Z' and 'a' share cell 91, and -1 marks a byte without a picture, as for 16 and '{'.
TEST(GlyphCell, Folding) {
    struct Case {
        int byte, cell;
    } cases[] = {
        {'A', 65}, {'Z', 90}, {'a', 65}, {'z', 90}, {'0', 48}, {' ', 32}, {'!', 33},
        {17, 17},  {16, -1},  {0, -1},   {'[', 91}, {'\\', 91}, {'_', 91}, {'`', 91},
        {'{', -1}, {'~', -1}, {127, -1}, {128, -1}, {200, -1}, {255, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GlyphCell(static_cast<unsigned char>(c.byte)), c.cell) << c.byte;
}

TEST_F(TextDrawing, BigTextPlacesEachCharacterAndFoldsLowerCase) {
    // Glyphs are placed by their centre: 75 + 8 and 190 + 10 for character 0, then 16 further
    // right per character.
    DrawBigText(*g, 75, 190, "Ab", false);
    std::vector<Glyph> lower = Drawn();
    EXPECT_EQ(lower, (std::vector<Glyph>{{83, 200, "data/font2.png#65"}, {99, 200, "data/font2.png#66"}}));
    DrawBigText(*g, 75, 190, "AB", false);
    EXPECT_EQ(Drawn(), lower);

    DrawBigText(*g, 0, 0, "A", true);
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{8, 10, "data/font.png#65"}}));
    DrawBigTextAlt(*g, 0, 0, "A", false);
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{8, 10, "data/font_b2.png#65"}}));
    DrawBigTextAlt(*g, 0, 0, "A", true);
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{8, 10, "data/font_b.png#65"}}));
}

TEST_F(TextDrawing, UndrawnBytesStillTakeTheirPlace) {
    // The brace ends the hex escape, which would otherwise swallow the B as one more digit. B is
    // character 3, so it lands at 10 + 5 + 3 * 11 = 48.
    DrawSmallText(*g, 10, 20, "A\xE9{B");
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{15, 28, "data/font_small.png#65"},
                                           {48, 28, "data/font_small.png#66"}}));
}

TEST_F(TextDrawing, NumbersAreRightAligned) {
    // The lowest digit stands at 100 + 5 * 16 + 8 = 188 and is drawn first; the others follow to
    // its left without leading zeros, while zero itself still gives one digit.
    DrawBigNumber(*g, 0, 100, 50, 5, false);
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{188, 60, "data/font2.png#48"}}));

    DrawBigNumber(*g, 1203, 100, 50, 5, true);
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{188, 60, "data/font.png#51"},
                                           {172, 60, "data/font.png#48"},
                                           {156, 60, "data/font.png#50"},
                                           {140, 60, "data/font.png#49"}}));

    DrawSmallNumber(*g, 42, 0, 0, 3);
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{38, 8, "data/font_small.png#50"},
                                           {27, 8, "data/font_small.png#52"}}));

    // The field holds width + 1 digits; a wider number keeps its lowest digits.
    DrawSmallNumber(*g, 12345, 0, 0, 1);
    EXPECT_EQ(Drawn(), (std::vector<Glyph>{{16, 8, "data/font_small.png#53"},
                                           {5, 8, "data/font_small.png#52"}}));
}

TEST(TextWithoutSheets, DrawsNothingHarmful) {
    NullKit kit;  // loads nothing: every glyph handle stays -1
    auto g = std::make_unique<Game>(kit);
    LoadGlyphSheets(*g);
    DrawBigText(*g, 0, 0, "HELLO", false);
    DrawSmallNumber(*g, 99, 0, 0, 2);
    FreeGlyphSheets(*g);
    EXPECT_EQ(g->glyphs.big[65], -1);
}

class MessageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep concurrent runs and other tests out of this
        // directory, which TearDown deletes whole.
        dir = fs::temp_directory_path() /
              ("tarkoven-text-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        g = std::make_unique<Game>(kit);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Put(const std::string& name, const std::string& content) {
        // Binary mode writes line ends exactly as given, and the temporary stream closes at the
        // end of the statement, so the file is complete before its path is returned.
        std::ofstream(dir / name, std::ios::binary) << content;
        return (dir / name).string();
    }
    NullKit kit;
    std::unique_ptr<Game> g;
    fs::path dir;
};

TEST_F(MessageFiles, LinesAreCutAt63Bytes) {
    std::string longLine(80, 'x');
    std::string path = Put("m.txt", longLine + "\r\nsecond\n");
    char lines[3][kMessageLineSize];
    // The 17 bytes after the 63rd are dropped and do not spill into the next buffer; the count is
    // of lines in the file, and the unused third buffer is emptied.
    EXPECT_EQ(ReadMessageLines(*g, path, lines, 3), 2);
    EXPECT_EQ(std::string(lines[0]), std::string(63, 'x'));
    EXPECT_STREQ(lines[1], "second");
    EXPECT_STREQ(lines[2], "");
}

TEST_F(MessageFiles, MissingFileLeavesEmptyLines) {
    char lines[3][kMessageLineSize] = {"old", "old", "old"};
    EXPECT_EQ(ReadMessageLines(*g, (dir / "none.txt").string(), lines, 3), -1);
    for (auto& l : lines) EXPECT_STREQ(l, "");
}

TEST_F(MessageFiles, FaceRules) {
    // The face line counts from 1 and is stored one lower, held between 0 and 8: 3 gives 2, -4
    // gives 0, 123 gives 8. faceWhenAbsent takes the same step, so 8 becomes 7 and 1 becomes 0.
    struct Case {
        const char* content;  // nullptr: no file
        int16_t before;
        int faceWhenAbsent;
        int16_t face;
        int read;
    } cases[] = {
        {"a\nb\nc\n3\n", 5, 8, 2, 4},    // line 4 names face 3: stored as 2
        {"a\nb\nc\n1\n", 5, 8, 0, 4},
        {"a\nb\nc\n0\n", 5, 8, 0, 4},    // raised to 0
        {"a\nb\nc\n-4\n", 5, 8, 0, 4},
        {"a\nb\n", 0, 8, 7, 2},          // a stage file without face line shows face 7
        {"a\nb\nc\n\n", 0, 8, 7, 4},     // an empty face line counts as absent
        {"a\nb\nc\n", 6, 1, 0, 3},       // crew lines without face line: face 0
        {"a\nb\nc\n8\n", 0, 8, 7, 4},    // the last face cell
        {"a\nb\nc\n9\n", 0, 8, 8, 4},    // past the face cells: no face
        {"a\nb\nc\n12345\n", 0, 8, 8, 4},  // read 3 bytes wide, 123: no face
        {nullptr, 6, 1, 6, -1},          // missing file: face unchanged
    };
    for (const Case& c : cases) {
        std::string path = c.content ? Put("f.txt", c.content) : (dir / "missing.txt").string();
        char lines[3][kMessageLineSize];
        int16_t face = c.before;
        EXPECT_EQ(ReadFaceMessage(*g, path, lines, face, c.faceWhenAbsent), c.read)
            << (c.content ? c.content : "(none)");
        EXPECT_EQ(face, c.face) << (c.content ? c.content : "(none)");
        if (c.content) EXPECT_STREQ(lines[0], "a");
        else EXPECT_STREQ(lines[0], "");
    }
}

}  // namespace
