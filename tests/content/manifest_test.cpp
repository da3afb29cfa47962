// Every picture the generator lists must exist with exactly the size its cut implies,
// and colour-keyed BMP sheets must not hold colours the eye takes for the key but the
// loader does not (a stray near-magenta pixel shows as a pink speck in the game).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Holds the picture files against the manifest, and the manifest against the cuts written out in
// the tests. ReadManifest parses the list afresh for each caller; the size test loads what it
// names, while ExpectCuts and ReadManifestHas look up the names the game needs. The remaining
// tests convert pictures to 32 bits per pixel and count or average pixels. Paths in the manifest
// leave out the leading "data/", and files are opened relative to the working directory.
struct Entry {
    std::string path;
    // Sizes are in pixels. cells may be smaller than columns x rows, when the last places of the
    // grid are unused.
    int cells = 0, columns = 0, rows = 0, cellW = 0, cellH = 0;
};

std::vector<Entry> ReadManifest() {
    std::vector<Entry> out;
    // A missing file is not reported here: the loop reads nothing and the list comes back empty.
    std::ifstream in("data/manifest/pictures.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        Entry e;
        // Fields are split at white space, so a path cannot contain a space. A line without a path
        // and five numbers, such as a blank one, is dropped, and anything after the sixth field is
        // ignored.
        if (ls >> e.path >> e.cells >> e.columns >> e.rows >> e.cellW >> e.cellH) out.push_back(e);
    }
    return out;
}

// Frees the surface on every way out of a test, including the early return of a failed ASSERT.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Looks for the exact path as the manifest spells it, upper and lower case included and without
// "data/". Each call reads the manifest again.
bool ReadManifestHas(const std::string& path) {
    for (const Entry& e : ReadManifest())
        if (e.path == path) return true;
    return false;
}

// Gives null when the picture cannot be loaded, so callers check before they touch the surface.
Surface Load(const std::string& path) { return Surface(IMG_Load(path.c_str())); }

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length comparison must come first: the sizes are unsigned, and for a string shorter than
    // the tail the subtraction would wrap around.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(PictureManifest, EveryFileExistsWithTheSizeOfItsCut) {
    std::vector<Entry> entries = ReadManifest();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(entries.empty()) << "data/manifest/pictures.txt is missing or empty";
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.path);
        EXPECT_GE(e.columns * e.rows, e.cells);
        Surface s = Load("data/" + e.path);
        ASSERT_TRUE(s) << IMG_GetError();
        // For example font.png, 16 columns by 6 rows of 20 x 20, must be 320 wide and 120 high.
        EXPECT_EQ(s->w, e.columns * e.cellW);
        EXPECT_EQ(s->h, e.rows * e.cellH);
    }
}

TEST(PictureManifest, BmpSheetsUseOnlyExactMagentaAsTheKey) {
    for (const Entry& e : ReadManifest()) {
        if (!EndsWith(e.path, ".bmp")) continue;
        SCOPED_TRACE(e.path);
        Surface raw = Load("data/" + e.path);
        ASSERT_TRUE(raw);
        EXPECT_EQ(raw->format->BytesPerPixel, 3) << "colour-keyed sheets carry no alpha";
        // Despite its name SDL's RGB888 takes four bytes per pixel, with red, green and blue below
        // an unused top byte, so a pixel can be read as one Uint32.
        Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGB888, 0));
        ASSERT_TRUE(s);
        int nearKey = 0;
        for (int y = 0; y < s->h; ++y) {
            // pitch counts bytes and may include padding, so the row is found by byte arithmetic
            // before the cast.
            const Uint32* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                int r = (row[x] >> 16) & 255, g = (row[x] >> 8) & 255, b = row[x] & 255;
                bool key = r == 255 && g == 0 && b == 255;
                // Near means strong red and blue with little green: 250, 10, 250 is counted, while
                // 200, 0, 200 is taken for an ordinary purple and exact 255, 0, 255 for the key.
                if (!key && r >= 224 && g <= 48 && b >= 224) ++nearKey;
            }
        }
        EXPECT_EQ(nearKey, 0);
    }
}

// The tables below fill this by position, so reordering the members would silently change what
// every row means.
struct Cut {
    int cells, columns, rows, cellW, cellH;
};

// Every picture of `expected` is drawn by the generator with exactly that cut.
void ExpectCuts(const std::map<std::string, Cut>& expected) {
    std::map<std::string, Entry> listed;
    // If a path is listed twice, the later entry is the one compared.
    for (const Entry& e : ReadManifest()) listed[e.path] = e;
    for (const auto& [path, cut] : expected) {
        SCOPED_TRACE(path);
        auto it = listed.find(path);
        // Without an entry there is nothing to read below. The ASSERT leaves only this helper, so
        // the remaining cuts go unchecked but the calling test carries on.
        ASSERT_NE(it, listed.end()) << "not drawn by the generator";
        const Entry& e = it->second;
        EXPECT_EQ(e.cells, cut.cells);
        EXPECT_EQ(e.columns, cut.columns);
        EXPECT_EQ(e.rows, cut.rows);
        EXPECT_EQ(e.cellW, cut.cellW);
        EXPECT_EQ(e.cellH, cut.cellH);
    }
}

// The interface pictures with the cuts the game's code cuts them into; a sheet that is
// missing from the generator or registered with another cut fails here.
TEST(PictureManifest, InterfacePicturesHaveTheirCuts) {
    // Each row reads cells, columns, rows, cell width, cell height: cus_hou.png is five cells of
    // 91 x 40 stacked in one column.
    std::map<std::string, Cut> expected = {
        {"font.png", {96, 16, 6, 20, 20}},
        {"font2.png", {96, 16, 6, 20, 20}},
        {"font_b.png", {96, 16, 6, 20, 20}},
        {"font_b2.png", {96, 16, 6, 20, 20}},
        {"font_small.png", {96, 16, 6, 16, 16}},
        {"font_b_small.png", {96, 16, 6, 16, 16}},
        {"waku.bmp", {1, 1, 1, 160, 480}},
        {"bosscursor.png", {4, 2, 2, 48, 48}},
        {"target.png", {4, 2, 2, 39, 11}},
        {"cursor.png", {4, 2, 2, 64, 64}},
        {"point.bmp", {44, 11, 4, 25, 24}},
        {"customize/face.png", {5, 5, 1, 160, 160}},
        {"customize/cus_hou.png", {5, 1, 5, 91, 40}},
        {"kaiwa/ce00.png", {8, 4, 2, 180, 160}},
        {"status/mygejifuel.bmp", {3, 1, 3, 84, 10}},
        {"result.bmp", {1, 1, 1, 640, 480}},
    };
    // Sheets ce01 to ce05 have cells 160 wide, unlike the 180 of ce00 above, so they cannot share
    // its row.
    for (int n = 1; n <= 5; ++n)
        expected["kaiwa/ce0" + std::to_string(n) + ".png"] = {8, 4, 2, 160, 160};
    for (int c = 0; c < 5; ++c) {
        std::string n = std::to_string(c);
        expected["status/mygeji" + n + ".bmp"] = {3, 1, 3, 84, 10};
        expected["status/face" + n + ".bmp"] = {2, 2, 1, 64, 64};
        expected["status/waku_hou" + n + ".png"] = {2, 1, 2, 91, 40};
    }
    // Drawn whole; their size is ours to choose, but they must be there.
    for (const char* whole : {"bossgeji.png", "geji.bmp", "bossgeji_frame.bmp", "window_caution.png",
                              "cus_fukidasi_small.png", "caution.png", "save_select.png",
                              "status/waku_select.png", "status/waku_shield_icon.png",
                              "status/waku_speed_icon.png"})
        EXPECT_TRUE(ReadManifestHas(whole)) << whole;
    for (int c = 0; c < 5; ++c)
        EXPECT_TRUE(ReadManifestHas("status/waku_icon" + std::to_string(c) + ".png")) << c;
    ExpectCuts(expected);
}

// The enemy, part and bullet pictures (and the boss pictures of stages 4 and 8) with the
// cuts the enemy code cuts them into.
TEST(PictureManifest, EnemyPicturesHaveTheirCuts) {
    // Names are compared with their case, so the two sheets ending in .PNG must be listed that way
    // too.
    std::map<std::string, Cut> expected = {
        {"enemy/teki00.bmp", {6, 3, 2, 24, 24}},
        {"enemy/real/real_a.bmp", {16, 4, 4, 96, 96}},
        {"enemy/real/real_b.bmp", {6, 3, 2, 96, 96}},
        {"enemy/real/real_c.bmp", {4, 2, 2, 96, 96}},
        {"enemy/teki04.bmp", {6, 3, 2, 80, 80}},
        {"enemy/teki05.bmp", {6, 3, 2, 80, 80}},
        {"enemy/baku_butsu2.bmp", {4, 2, 2, 32, 32}},
        {"enemy/mine.png", {4, 2, 2, 32, 32}},
        {"enemy/gate/core.bmp", {4, 2, 2, 64, 64}},
        {"enemy/shadow1.bmp", {4, 2, 2, 64, 64}},
        {"enemy/shadow2.bmp", {12, 4, 3, 96, 96}},
        {"enemy/real/realparts_a.bmp", {16, 4, 4, 96, 96}},
        {"enemy/real/realparts_c.bmp", {4, 2, 2, 96, 96}},
        {"enemy/teki04part.bmp", {2, 2, 1, 80, 80}},
        {"enemy/teki05part.bmp", {2, 2, 1, 80, 80}},
        {"enemy/teki09part.bmp", {4, 2, 2, 96, 96}},
        {"enemy/cata.bmp", {16, 4, 4, 96, 32}},
        {"enemy/propeller.bmp", {2, 2, 1, 16, 16}},
        {"enemy/fly00.bmp", {8, 4, 2, 32, 32}},
        {"enemy/teki8parts.bmp", {4, 2, 2, 32, 16}},
        {"bullet/homing.png", {8, 4, 2, 32, 32}},
        {"bullet/b0.png", {12, 4, 3, 32, 32}},
        {"bullet/b1.png", {12, 4, 3, 40, 40}},
        {"bullet/b2.png", {12, 4, 3, 48, 48}},
        {"bullet/b3.png", {12, 4, 3, 64, 48}},
        {"bullet/b4.png", {12, 4, 3, 32, 32}},
        {"bullet/b_real_small.PNG", {12, 4, 3, 80, 40}},
        {"bullet/b_real.PNG", {12, 4, 3, 80, 40}},
        {"bullet/tama06.bmp", {4, 2, 2, 160, 160}},
        {"bullet/tama07.bmp", {4, 2, 2, 160, 160}},
        {"bullet/tama11.bmp", {4, 2, 2, 160, 160}},
        {"bullet/tama10.png", {8, 4, 2, 96, 96}},
        {"bullet/laser01.bmp", {4, 2, 2, 96, 96}},
        {"bullet/laser01maz.bmp", {4, 2, 2, 96, 96}},
        {"bullet/laser01hit.bmp", {4, 2, 2, 192, 96}},
        {"bullet/alarmhit.bmp", {4, 2, 2, 16, 16}},
        {"bullet/alarmRD.bmp", {4, 1, 4, 128, 16}},
        {"bullet/alarmR.bmp", {4, 1, 4, 128, 16}},
        {"enemy/stage4/tree1.bmp", {7, 1, 7, 320, 128}},
        {"enemy/stage4/bosspart3.bmp", {4, 2, 2, 32, 32}},
        {"enemy/stage4/cata.bmp", {4, 2, 2, 80, 64}},
        {"enemy/stage4/gateparts.bmp", {2, 1, 2, 32, 80}},
        {"enemy/stage8/bosspart1.bmp", {4, 2, 2, 128, 128}},
        {"enemy/stage8/liftparts.bmp", {2, 2, 1, 128, 256}},
        {"bullet/stage8/b16.png", {12, 4, 3, 64, 64}},
        {"enemy/stage21/teki29part.bmp", {4, 2, 2, 96, 96}},
        {"bullet/stage21/b16.png", {12, 4, 3, 32, 32}},
        {"bullet/stage21/b17.bmp", {8, 2, 4, 32, 32}},
    };
    ExpectCuts(expected);
    // Loaded whole; their size is ours to choose, but they must be there.
    for (const char* whole :
         {"enemy/teki02.bmp", "enemy/teki03.bmp", "enemy/teki07.bmp", "enemy/teki08.bmp",
          "enemy/teki09.bmp", "enemy/teki10.bmp", "enemy/teki12.bmp", "enemy/kabe13.bmp",
          "enemy/baku_butsu1.bmp", "enemy/yousai/yousai1.bmp", "enemy/yousai/yousai2.bmp",
          "enemy/yousai/yousai3.bmp", "enemy/yousai/yousai4.bmp", "enemy/yousai/yousai5.bmp",
          "enemy/yousai/yousai6.bmp", "enemy/gate/cover1_zangai.bmp", "enemy/gate/hou1.bmp",
          "enemy/gate/hou2.bmp", "enemy/gate/hou3.bmp", "enemy/stage24/guardmine.bmp",
          "enemy/real/realparts_a_4.bmp", "enemy/teki02part.bmp", "enemy/teki03part.bmp",
          "enemy/teki10part.bmp", "enemy/real/realparts_c_3.bmp", "enemy/teki07part.bmp",
          "enemy/yousai/yousai1parts.bmp", "enemy/gate/cover1.bmp", "enemy/gate/cover2.bmp",
          "enemy/gate/cover3.bmp", "bullet/laser1.bmp", "bullet/laser2.bmp",
          "bullet/danger.png", "bullet/danger2.png", "enemy/stage4/boss.bmp",
          "enemy/stage4/gate.bmp", "enemy/stage4/bosspart1.bmp", "enemy/stage4/bosspart2.bmp",
          "enemy/stage8/boss.bmp", "enemy/stage8/lift.bmp", "enemy/stage8/lift_under.bmp",
          "enemy/stage8/boss2.bmp", "enemy/stage8/bosspart2.bmp",
          "enemy/stage8/lift_underparts.bmp", "enemy/stage8/boss2parts1.bmp",
          "enemy/stage8/boss2parts2.bmp", "enemy/stage8/boss2parts3.bmp",
          "enemy/stage8/zenchou.bmp"})
        EXPECT_TRUE(ReadManifestHas(whole)) << whole;
}

// The space and every code the text routines never draw must stay empty, so a gap in
// a caption really is a gap.
TEST(GlyphSheets, UndrawnCodesAreEmptyAndLettersAreNot) {
    for (const char* path : {"data/font.png", "data/font2.png", "data/font_b.png",
                             "data/font_b2.png", "data/font_small.png", "data/font_b_small.png"}) {
        SCOPED_TRACE(path);
        Surface raw = Load(path);
        ASSERT_TRUE(raw);
        Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        // The sheets have 16 columns of square cells, so the width gives the cell size: 320 / 16 =
        // 20, or 256 / 16 = 16 for the small fonts.
        int cell = s->w / 16;
        // Counts the pixels of a character's cell that are not fully transparent. The character
        // code is the cell number, counted row by row from the top left: 'A' is 65, so column 1 of
        // row 4, which starts at 20, 80 in a sheet of 20-pixel cells. Six rows hold codes 0 to 95;
        // a higher code would read below the picture.
        auto inked = [&](int code) {
            int cx = (code % 16) * cell, cy = (code / 16) * cell;
            int n = 0;
            for (int y = cy; y < cy + cell; ++y) {
                const Uint32* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(s->pixels) + y * s->pitch);
                for (int x = cx; x < cx + cell; ++x) n += (row[x] >> 24) > 0;
            }
            return n;
        };
        EXPECT_EQ(inked(' '), 0);
        // Codes 92 to 95 are the last four cells of the bottom row.
        for (int code = 92; code < 96; ++code) EXPECT_EQ(inked(code), 0) << code;
        for (int code : {'A', 'Z', '0', '9', '-', ':', '/'}) EXPECT_GT(inked(code), 0) << code;
    }
}

// The highlighted sheet of each pair must be visibly brighter than the normal one.
TEST(GlyphSheets, HighlightedSheetsAreBrighter) {
    // Mean luminance from 0 to 255, each pixel weighted by its alpha. Empty background therefore
    // does not darken the result, and half-transparent white still averages 255. A picture that
    // cannot be loaded or is wholly transparent gives -1.
    auto brightness = [](const char* path) {
        Surface raw = Load(path);
        if (!raw) return -1.0;
        Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        double sum = 0, weight = 0;
        for (int y = 0; y < s->h; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                double a = (row[x] >> 24) / 255.0;
                int r = (row[x] >> 16) & 255, g = (row[x] >> 8) & 255, b = row[x] & 255;
                sum += a * (0.3 * r + 0.59 * g + 0.11 * b);
                weight += a;
            }
        }
        // A sheet without any visible pixel has weight 0, which must not be divided by.
        return weight > 0 ? sum / weight : -1.0;
    };
    // The highlighted sheet is the first of each pair. A lead of 30 levels is not enough, it must
    // be more: against 165, a mean of 200 passes and 190 fails.
    EXPECT_GT(brightness("data/font.png"), brightness("data/font2.png") + 30);
    EXPECT_GT(brightness("data/font_b.png"), brightness("data/font_b2.png") + 30);
}

}  // namespace

namespace {

// A picture drawn whole must keep its art inside: anything on its outermost pixels was
// cut off at the edge (a slanted name whose last letter ran out of the box).
TEST(PictureManifest, TheLogosLeaveTheirEdgesClear) {
    for (const char* path : {"data/titlelogo.png", "data/titlelogoWhite.png"}) {
        SCOPED_TRACE(path);
        Surface raw = Load(path);
        ASSERT_TRUE(raw);
        Surface s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        ASSERT_TRUE(s);
        // Opacity of one pixel, from 0 to 255. The surface is indexed in whole pixels here, so the
        // pitch, given in bytes, is divided by 4.
        auto alpha = [&](int x, int y) {
            return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x] >> 24;
        };
        int touching = 0;
        // Left and right columns first, then top and bottom rows. Even the faintest alpha counts.
        // A corner pixel is seen by both loops, which does not matter because only a total of 0
        // passes.
        for (int y = 0; y < s->h; ++y) touching += alpha(0, y) > 0 || alpha(s->w - 1, y) > 0;
        for (int x = 0; x < s->w; ++x) touching += alpha(x, 0) > 0 || alpha(x, s->h - 1) > 0;
        EXPECT_EQ(touching, 0);
    }
}

}  // namespace
