// The story's files as the scenes read them: every conversation script for every crew
// pair stands the right characters on stage, lets each of them speak, fits its lines
// into the balloon and ends; the crew and customize texts fit their box.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// The balloon leaves about 400 pixels from x 148 for the size-16 platform font; the text
// box of the selection and customize screens about 266 pixels at size 20.
constexpr double kBalloonTextWidth = 400;
constexpr double kBoxTextWidth = 266;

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

double TextWidth(const std::string& text, double size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return e.x_advance;
}

void ExpectShownLine(const std::string& line, double width, double size) {
    EXPECT_LE(line.size(), 63u) << line;
    for (char ch : line) EXPECT_TRUE(ch >= 32 && ch < 127) << line;
    EXPECT_LE(TextWidth(line, size), width) << line;
}

bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Crew pairs 0..5 as conversation characters (crew member c stands as c + 1).
const int kPairs[6][2] = {{2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};

TEST(StoryTexts, EveryConversationOfEveryPairIsAWholeScript) {
    for (int number : {1, 9, 17, 25}) {
        const bool four = number == 25;
        const int slots = four ? 4 : 3;
        for (int pair = 0; pair < 6; ++pair) {
            const std::string path =
                "data/kaiwa/demo" + std::to_string(number) + "_" + std::to_string(pair) + ".txt";
            SCOPED_TRACE(path);
            std::vector<std::string> lines = ReadLines(path);
            ASSERT_GE(lines.size(), 3u) << "missing or empty";

            // The cast: the lead, the pair, and in the last conversation the officer.
            ASSERT_TRUE(AllDigits(lines[0])) << lines[0];
            const int cast = atoi(lines[0].c_str());
            ASSERT_LT(cast, four ? 10000 : 1000);
            std::vector<int> who;
            for (int place = four ? 1000 : 100; place >= 1; place /= 10) who.push_back(cast / place % 10);
            std::multiset<int> want{1, kPairs[pair][0], kPairs[pair][1]};
            if (four) want.insert(0);
            EXPECT_EQ(std::multiset<int>(who.begin(), who.end()), want);
            if (four) {
                EXPECT_EQ(who[0], 0) << "the officer stands in the jet's slot";
            }

            // Records of six lines up to the end mark.
            std::set<int> spoke;
            size_t i = 2;
            bool ended = false;
            while (i < lines.size()) {
                if (lines[i] == "9999") {
                    ended = true;
                    EXPECT_EQ(i + 1, lines.size()) << "nothing after the end mark";
                    break;
                }
                ASSERT_LE(i + 6, lines.size()) << "record cut short at line " << i + 1;
                const std::string& faces = lines[i];
                ASSERT_TRUE(AllDigits(faces)) << faces;
                EXPECT_EQ(faces.size(), size_t(slots)) << faces;
                const int speaker = atoi(lines[i + 1].c_str());
                if (speaker == 5) {
                    spoke.insert(0);  // the officer on the radio
                } else {
                    int slot = -1;
                    for (int k = 0, place = four ? 1000 : 100; place >= 1; ++k, place /= 10)
                        if (speaker == place) slot = k;
                    ASSERT_GE(slot, 0) << "speaker " << lines[i + 1];
                    spoke.insert(who[slot]);
                    EXPECT_NE(faces[slot], '9') << "a character who leaves does not speak";
                }
                for (int k = 2; k <= 4; ++k) ExpectShownLine(lines[i + k], kBalloonTextWidth, 16);
                EXPECT_FALSE(lines[i + 2].empty()) << "a page says something";
                EXPECT_TRUE(lines[i + 5].empty()) << "records are parted by a blank line";
                i += 6;
            }
            EXPECT_TRUE(ended) << "no end mark";
            for (int c : want) EXPECT_TRUE(spoke.count(c)) << "character " << c << " never speaks";
        }
    }
}

TEST(StoryTexts, CrewAndCustomizeTextsFillSixBlocksThatFitTheBox) {
    for (const char* path : {"data/customize/select.txt", "data/customize/custom.txt"}) {
        SCOPED_TRACE(path);
        std::vector<std::string> lines = ReadLines(path);
        ASSERT_EQ(lines.size(), 24u);
        for (int block = 0; block < 6; ++block)
            for (int k = 1; k <= 3; ++k) {
                const std::string& line = lines[size_t(block * 4 + k)];
                EXPECT_FALSE(line.empty()) << "block " << block;
                ExpectShownLine(line, kBoxTextWidth, 20);
            }
    }
}

}  // namespace
