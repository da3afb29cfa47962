// The tank, shot and effect sheets as the game uses them: the tank parts are also drawn
// black as shadows, so their cells must be see-through round the shape (or the shadow is
// a box); and every animated sheet must change from one cell to the next.
#include <gtest/gtest.h>

#include <string>

#include "content/sheet_pixels.h"

namespace {

// One way of dividing a sheet into equal cells, numbered from 0 along each row and then down. The
// tests turn a number into a place with cell % columns and cell / columns: cell 5 of a sheet with
// 4 columns of 64 by 96 sits in column 1, row 1, so it starts at (64, 96).
struct Cut {
    const char* path;
    // The tables fill these by position and all are ints, so swapping two still compiles and
    // shifts the places that are read. The cells must lie inside the picture, because Pixel
    // indexes it without a bounds check. The row count is not stored; it follows from cells and
    // columns.
    int cells, columns, cellW, cellH;
};

// Samples five pixels in each cell, the four corners and the centre, rather than tracing the
// outline.
TEST(SpriteSheets, ShadowCastingTankPartsAreClearRoundTheShape) {
    const Cut parts[] = {
        {"jiki/jiki.bmp", 8, 4, 64, 96},      {"jiki/jiki_cata.bmp", 4, 2, 64, 32},
        {"jiki/jikihou1.bmp", 4, 2, 64, 64},  {"jiki/jikihou2.bmp", 4, 2, 64, 64},
        {"jiki/jikihou3.bmp", 4, 2, 64, 64},  {"jiki/jikihou4.bmp", 4, 2, 64, 64},
        {"jiki/jikihou5.bmp", 4, 2, 64, 64},
        // Enemy bodies and parts: the game draws them black as their ground marks too.
        {"enemy/teki00.bmp", 6, 3, 24, 24},          {"enemy/real/real_a.bmp", 16, 4, 96, 96},
        {"enemy/real/realparts_a.bmp", 16, 4, 96, 96}, {"enemy/real/real_c.bmp", 4, 2, 96, 96},
        {"enemy/real/realparts_c.bmp", 4, 2, 96, 96}, {"enemy/teki02.bmp", 1, 1, 80, 80},
        {"enemy/teki02part.bmp", 1, 1, 64, 64},      {"enemy/teki03.bmp", 1, 1, 128, 128},
        {"enemy/teki03part.bmp", 1, 1, 96, 96},      {"enemy/teki07.bmp", 1, 1, 128, 128},
        {"enemy/teki07part.bmp", 1, 1, 144, 144},    {"enemy/teki08.bmp", 1, 1, 80, 80},
        {"enemy/teki09.bmp", 1, 1, 64, 64},          {"enemy/teki10.bmp", 1, 1, 128, 128},
        {"enemy/teki10part.bmp", 1, 1, 128, 128},    {"enemy/teki12.bmp", 1, 1, 48, 48},
        {"enemy/teki04part.bmp", 2, 2, 80, 80},      {"enemy/teki05part.bmp", 2, 2, 80, 80},
        {"enemy/baku_butsu1.bmp", 1, 1, 96, 96},     {"enemy/baku_butsu2.bmp", 4, 2, 32, 32},
        {"enemy/mine.png", 4, 2, 32, 32},            {"enemy/yousai/yousai1.bmp", 1, 1, 96, 96},
        {"enemy/yousai/yousai2.bmp", 1, 1, 136, 136}, {"enemy/yousai/yousai3.bmp", 1, 1, 80, 80},
        {"enemy/yousai/yousai4.bmp", 1, 1, 80, 80},  {"enemy/yousai/yousai6.bmp", 1, 1, 48, 48},
        {"enemy/yousai/yousai1parts.bmp", 1, 1, 48, 16}, {"enemy/gate/core.bmp", 4, 2, 64, 64},
        {"enemy/gate/hou1.bmp", 1, 1, 48, 48},       {"enemy/gate/hou2.bmp", 1, 1, 64, 64},
        {"enemy/gate/hou3.bmp", 1, 1, 64, 64},       {"enemy/cata.bmp", 16, 4, 96, 32},
        {"enemy/propeller.bmp", 2, 2, 16, 16},       {"enemy/teki8parts.bmp", 4, 2, 32, 16},
        {"enemy/fly00.bmp", 8, 4, 32, 32},           {"bullet/homing.png", 8, 4, 32, 32},
        {"enemy/stage4/boss.bmp", 1, 1, 192, 192},   {"enemy/stage4/bosspart1.bmp", 1, 1, 48, 48},
        {"enemy/stage4/bosspart2.bmp", 1, 1, 96, 96}, {"enemy/stage4/cata.bmp", 4, 2, 80, 64},
        {"enemy/stage4/tree1.bmp", 7, 1, 320, 128},  {"enemy/stage8/boss.bmp", 1, 1, 192, 192},
        {"enemy/stage8/bosspart1.bmp", 4, 2, 128, 128}, {"enemy/stage8/bosspart2.bmp", 1, 1, 64, 64},
        {"enemy/stage8/boss2parts1.bmp", 1, 1, 40, 40}, {"enemy/stage8/boss2parts3.bmp", 1, 1, 112, 112},
    };
    for (const Cut& c : parts) {
        SCOPED_TRACE(c.path);
        // LoadArgb gives null when the picture cannot be read, and the ASSERT then leaves the
        // whole test, so the sheets after it in the table go unchecked. The EXPECTs below let the
        // run go on and report further bad cells.
        Surface s = LoadArgb(c.path);
        ASSERT_TRUE(s) << IMG_GetError();
        for (int cell = 0; cell < c.cells; ++cell) {
            SCOPED_TRACE(cell);
            // Top left of the cell: cell 5 of a sheet with 3 columns of 24 by 24 gives (48, 24).
            int x0 = (cell % c.columns) * c.cellW, y0 = (cell / c.columns) * c.cellH;
            // The last column and row are at size - 1; the full size would already land in the
            // next cell. The first pair names its type because a list of bare braces gives the
            // compiler nothing to deduce from.
            for (auto [dx, dy] : {std::pair{0, 0}, {c.cellW - 1, 0}, {0, c.cellH - 1},
                                  {c.cellW - 1, c.cellH - 1}})
                EXPECT_EQ(Pixel(s.get(), x0 + dx, y0 + dy) >> 24, 0u) << "corner not clear";
            // With even sizes this is the pixel just right of and below the exact middle, (48, 48)
            // in a 96 by 96 cell. It must be fully opaque: a half-transparent pixel fails here,
            // and it fails at a corner too.
            EXPECT_EQ(Pixel(s.get(), x0 + c.cellW / 2, y0 + c.cellH / 2) >> 24, 255u)
                << "nothing at the centre, where the game puts the part's pivot";
        }
    }
}

// Compares each cell with the one before it only. Cells further apart may be alike, and the last
// is not compared with the first.
TEST(SpriteSheets, AnimationsChangeFromCellToCell) {
    const Cut animations[] = {
        {"jiki/jiki.bmp", 8, 4, 64, 96},           {"jiki/jiki_cata.bmp", 4, 2, 64, 32},
        {"jiki/jikihou1.bmp", 4, 2, 64, 64},       {"jiki/jikijet.bmp", 6, 1, 256, 32},
        {"weapon/mainShot.png", 4, 4, 96, 96},     {"weapon/parti.png", 4, 2, 40, 40},
        {"weapon/bomb.bmp", 4, 2, 192, 192},       {"weapon/refrect.PNG", 4, 2, 96, 96},
        {"weapon/fire.PNG", 12, 4, 64, 64},        {"weapon/kaennhousha.bmp", 8, 2, 32, 32},
        {"effect/bak0.png", 12, 3, 200, 200},      {"effect/bak5.bmp", 6, 1, 39, 39},
        {"effect/bakkaabe.png", 12, 3, 256, 256},  {"effect/bak13.bmp", 6, 3, 96, 96},
        {"effect/bak19.png", 6, 3, 64, 64},        {"effect/sakuretsu.png", 8, 4, 64, 64},
        {"effect/biteff.bmp", 6, 3, 64, 32},       {"effect/hiteff.bmp", 6, 3, 64, 64},
        {"enemy/teki00.bmp", 6, 3, 24, 24},        {"enemy/mine.png", 4, 2, 32, 32},
        {"enemy/cata.bmp", 16, 4, 96, 32},         {"enemy/teki04.bmp", 6, 3, 80, 80},
        {"enemy/teki05.bmp", 6, 3, 80, 80},        {"enemy/teki09part.bmp", 4, 2, 96, 96},
        {"enemy/gate/core.bmp", 4, 2, 64, 64},     {"enemy/teki8parts.bmp", 4, 2, 32, 16},
        {"bullet/homing.png", 8, 4, 32, 32},       {"bullet/b0.png", 12, 4, 32, 32},
        {"bullet/b1.png", 12, 4, 40, 40},          {"bullet/b2.png", 12, 4, 48, 48},
        {"bullet/b3.png", 12, 4, 64, 48},          {"bullet/b4.png", 12, 4, 32, 32},
        {"bullet/b_real_small.PNG", 12, 4, 80, 40}, {"bullet/b_real.PNG", 12, 4, 80, 40},
        {"bullet/tama06.bmp", 4, 2, 160, 160},     {"bullet/tama07.bmp", 4, 2, 160, 160},
        {"bullet/tama11.bmp", 4, 2, 160, 160},     {"bullet/tama10.png", 8, 4, 96, 96},
        {"bullet/laser01.bmp", 4, 2, 96, 96},      {"bullet/laser01maz.bmp", 4, 2, 96, 96},
        {"bullet/laser01hit.bmp", 4, 2, 192, 96},  {"bullet/alarmRD.bmp", 4, 1, 128, 16},
        {"bullet/alarmR.bmp", 4, 1, 128, 16},      {"enemy/stage4/tree1.bmp", 7, 1, 320, 128},
        {"enemy/stage4/bosspart3.bmp", 4, 2, 32, 32}, {"enemy/stage4/cata.bmp", 4, 2, 80, 64},
        {"enemy/stage8/bosspart1.bmp", 4, 2, 128, 128}, {"bullet/stage8/b16.png", 12, 4, 64, 64},
    };
    for (const Cut& c : animations) {
        SCOPED_TRACE(c.path);
        Surface s = LoadArgb(c.path);
        ASSERT_TRUE(s) << IMG_GetError();
        // Starts at 1 because cell 0 has no cell before it.
        for (int cell = 1; cell < c.cells; ++cell) {
            // Both places are worked out from their own number, so a pair may span two rows: with
            // 4 columns of 64 by 96, cell 3 starts at (192, 0) and cell 4 at (0, 96).
            int ax = ((cell - 1) % c.columns) * c.cellW, ay = ((cell - 1) / c.columns) * c.cellH;
            int bx = (cell % c.columns) * c.cellW, by = (cell / c.columns) * c.cellH;
            int differing = 0;
            for (int y = 0; y < c.cellH; ++y)
                for (int x = 0; x < c.cellW; ++x)
                    differing += Pixel(s.get(), ax + x, ay + y) != Pixel(s.get(), bx + x, by + y);
            // One pixel is enough, and alpha counts as well as colour because whole 32-bit values
            // are compared.
            EXPECT_GT(differing, 0) << "cell " << cell << " repeats the cell before it";
        }
    }
}

// Parts drawn under a body show only through the body's openings: a hatch that opens must
// clear its middle, a cover must open over its turret, the scout car's fan ducts, the drone
// silo's launch channel, the boss gate's doorway, the lift's shaft and the hover craft's
// rotor ducts must stay see-through, while the pylons and housings that hide an opened
// door must not.
TEST(SpriteSheets, OpeningsShowThePartsUnderThem) {
    // One pixel to probe, and whether it must be see-through there.
    struct Spot {
        Cut cut;
        int cell, x, y;  // a point in the cell
        // True asks for alpha 0 exactly; false accepts any other alpha, even a faint one.
        bool clear;
    };
    // These three cuts are named because several cells or points of each are probed below.
    const Cut hatch = {"enemy/teki04.bmp", 6, 3, 80, 80};
    const Cut twinHatch = {"enemy/teki05.bmp", 6, 3, 80, 80};
    const Cut cover = {"enemy/teki09part.bmp", 4, 2, 96, 96};
    // Points are written as centre plus offset, so 48 + 22 is 22 pixels right of the middle of a
    // 96-pixel cell. The hatch is probed shut in cell 0, open in cell 4 and shut again in cell 5.
    // Pairing solid points with clear ones keeps an entirely blank cell from passing.
    const Spot spots[] = {
        {hatch, 0, 40, 40, false},     {hatch, 4, 40, 40, true},
        {hatch, 5, 40, 40, false},     {twinHatch, 0, 40, 40, false},
        {twinHatch, 4, 40, 40, true},  {cover, 0, 48, 48, false},
        {cover, 3, 48, 48, true},      {cover, 3, 48 + 22, 48, true},
        {{"enemy/teki12.bmp", 1, 1, 48, 48}, 0, 28, 12 + 2, true},
        {{"enemy/teki12.bmp", 1, 1, 48, 48}, 0, 28, 36 - 2, true},
        {{"enemy/yousai/yousai5.bmp", 1, 1, 80, 80}, 0, 40 + 20, 40, true},
        {{"enemy/gate/cover2.bmp", 1, 1, 144, 144}, 0, 72 + 16, 72, true},
        {{"enemy/gate/cover3.bmp", 1, 1, 88, 88}, 0, 44 + 8, 44, true},
        // The boss gate's doorway, the lift's shaft and the hover craft's rotor ducts.
        {{"enemy/stage4/gate.bmp", 1, 1, 96, 352}, 0, 48, 176, true},
        {{"enemy/stage4/gate.bmp", 1, 1, 96, 352}, 0, 48, 176 - 120, false},
        {{"enemy/stage8/lift.bmp", 1, 1, 544, 320}, 0, 272, 160, true},
        {{"enemy/stage8/lift.bmp", 1, 1, 544, 320}, 0, 272 + 192, 160, false},
        {{"enemy/stage8/boss2.bmp", 1, 1, 128, 128}, 0, 64 - 30 + 5, 64 - 23 + 5, true},
        {{"enemy/stage8/boss2.bmp", 1, 1, 128, 128}, 0, 64 - 30 + 5, 64 + 23 + 5, true},
        {{"enemy/stage8/boss2.bmp", 1, 1, 128, 128}, 0, 64 + 32 + 4, 64 + 4, true},
        {{"enemy/stage8/boss2.bmp", 1, 1, 128, 128}, 0, 64, 64, false},
    };
    for (const Spot& s : spots) {
        // The cell number is in the trace because one sheet fills several rows of the table.
        SCOPED_TRACE(std::string(s.cut.path) + " cell " + std::to_string(s.cell));
        Surface sheet = LoadArgb(s.cut.path);
        ASSERT_TRUE(sheet) << IMG_GetError();
        // Moves the point from the cell to the sheet: (40, 40) in cell 4 of the hatch, with 3
        // columns of 80 by 80, is read at (120, 120).
        int x = (s.cell % s.cut.columns) * s.cut.cellW + s.x;
        int y = (s.cell / s.cut.columns) * s.cut.cellH + s.y;
        // Comparing two booleans lets one check serve both the clear and the solid spots.
        EXPECT_EQ((Pixel(sheet.get(), x, y) >> 24) == 0, s.clear) << "at " << s.x << ", " << s.y;
    }
}

}  // namespace

// Small enemies are drawn with a dark rim so that they stand out from every ground,
// whatever its colour: nearly every pixel on the edge of their shape is dark.
TEST(SpriteSheets, SmallEnemiesHaveADarkRim) {
    const Cut small[] = {
        {"enemy/teki00.bmp", 6, 3, 24, 24},      {"enemy/mine.png", 4, 2, 32, 32},
        {"enemy/stage24/guardmine.bmp", 1, 1, 32, 32}, {"enemy/baku_butsu2.bmp", 4, 2, 32, 32},
        {"enemy/yousai/yousai3.bmp", 1, 1, 80, 80}, {"enemy/yousai/yousai4.bmp", 1, 1, 80, 80},
        {"enemy/yousai/yousai5.bmp", 1, 1, 80, 80}, {"enemy/yousai/yousai6.bmp", 1, 1, 48, 48},
        {"enemy/gate/hou1.bmp", 1, 1, 48, 48},   {"enemy/teki09.bmp", 1, 1, 64, 64},
    };
    // Solid pixels; a soft halo outside the rim (the PNG mines) stays below this.
    auto opaque = [](Uint32 p) { return (p >> 24) >= 200; };
    for (const Cut& c : small) {
        SCOPED_TRACE(c.path);
        Surface s = LoadArgb(c.path);
        ASSERT_TRUE(s) << IMG_GetError();
        for (int cell = 0; cell < c.cells; ++cell) {
            SCOPED_TRACE(cell);
            int x0 = (cell % c.columns) * c.cellW, y0 = (cell / c.columns) * c.cellH;
            // Counted afresh for each cell, so that a pale frame cannot hide behind dark ones.
            int edge = 0, dark = 0;
            // The outermost ring of the cell is left out so that all four neighbours lie in the
            // same cell; a 32-pixel cell is scanned from 1 to 30. Shape pixels on that ring are
            // not counted as edge.
            for (int y = 1; y + 1 < c.cellH; ++y) {
                for (int x = 1; x + 1 < c.cellW; ++x) {
                    Uint32 p = Pixel(s.get(), x0 + x, y0 + y);
                    if (!opaque(p)) continue;
                    // A shape pixel is on the edge when at least one neighbour above, below, left
                    // or right is not solid; a gap met only diagonally does not count.
                    bool onEdge = false;
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        onEdge |= !opaque(Pixel(s.get(), x0 + x + dx, y0 + y + dy));
                    if (!onEdge) continue;
                    ++edge;
                    // Brightness from 0 to 255 with red, green and blue weighted 3, 6 and 1 in 10.
                    // Colour (60, 70, 80) gives (180 + 420 + 80) / 10 = 68, which is dark; a grey
                    // of 100 gives 100, which is not.
                    int luma = (((p >> 16) & 255) * 3 + ((p >> 8) & 255) * 6 + (p & 255)) / 10;
                    if (luma < 70) ++dark;
                }
            }
            // An empty cell would otherwise pass the next check, since 0 >= 0.
            ASSERT_GT(edge, 0);
            // At least 90 percent, kept in integers to avoid rounding: of 75 edge pixels, 68 dark
            // ones pass (680 against 675) and 67 fail (670).
            EXPECT_GE(dark * 10, edge * 9) << dark << " of " << edge << " edge pixels dark";
        }
    }
}
