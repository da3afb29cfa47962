// The short message files shown in the stage's message window: each must hold three
// lines the game can store whole (63 bytes) and the window can show whole, and the face
// line where the game reads one.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The message window leaves about 300 pixels for a line of the platform font at size 20.
constexpr double kWindowTextWidth = 300;

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

double TextWidth(const std::string& text) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 20);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return e.x_advance;
}

struct MessageFile {
    std::string path;
    bool hasFace;
};

std::vector<MessageFile> AllMessageFiles() {
    std::vector<MessageFile> files;
    for (int s = 1; s <= 25; ++s) files.push_back({"data/kaiwa/stage" + std::to_string(s) + ".txt", true});
    for (int c = 0; c < 5; ++c) files.push_back({"data/kaiwa/destroyed" + std::to_string(c) + ".txt", true});
    // The game-over remarks share the balloon's width.
    for (int c = 0; c < 5; ++c) files.push_back({"data/kaiwa/gameover" + std::to_string(c) + ".txt", true});
    files.push_back({"data/kaiwa/empty.txt", true});
    for (const char* name : {"granade_ng", "keikai", "fewfuel"})
        files.push_back({std::string("data/kaiwa/") + name + ".txt", false});
    return files;
}

TEST(MessageTexts, ThreeShortPrintableLinesThatFitTheWindow) {
    for (const MessageFile& f : AllMessageFiles()) {
        SCOPED_TRACE(f.path);
        std::vector<std::string> lines = ReadLines(f.path);
        ASSERT_GE(lines.size(), 3u) << "missing or short";
        for (int i = 0; i < 3; ++i) {
            const std::string& line = lines[i];
            EXPECT_FALSE(line.empty()) << "line " << i + 1;
            EXPECT_LE(line.size(), 63u) << line;
            for (char ch : line) EXPECT_TRUE(ch >= 32 && ch < 127) << line;
            EXPECT_LE(TextWidth(line), kWindowTextWidth) << line;
        }
    }
}

TEST(MessageTexts, FaceLinesNameOneOfTheEightExpressions) {
    for (const MessageFile& f : AllMessageFiles()) {
        SCOPED_TRACE(f.path);
        std::vector<std::string> lines = ReadLines(f.path);
        if (!f.hasFace) {
            EXPECT_EQ(lines.size(), 3u) << "only three lines are read";
            continue;
        }
        ASSERT_EQ(lines.size(), 4u);
        // The face line is read into a 4-byte buffer.
        EXPECT_LE(lines[3].size(), 3u);
        int face = atoi(lines[3].c_str());
        EXPECT_GE(face, 1);
        EXPECT_LE(face, 8);
    }
}

}  // namespace
