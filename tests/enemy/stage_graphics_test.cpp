// The pictures of the boss stages and the stage objects load with the cuts they are drawn
// with, and go again after the stage without touching the common pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/kit_fixture.h"
#include "enemy/enemy_table.h"
#include "enemy/stage_graphics.h"

namespace {

// Loads each listed stage's pictures into the game's body, part and bullet image tables and checks
// the handles there against an expected cut. A Game is built afresh on the kit for each test and
// dropped before the kit is torn down, since it works through it. The table test sends its rows
// through one shared checker, which asks the kit for each handle's size. The other tests measure
// one sheet straight from disk and follow a common picture through a stage load and free.
struct StageGraphicsTest : SdlKitTest {
    std::unique_ptr<Game> g;

    void SetUp() override {
        SdlKitTest::SetUp();
        g = std::make_unique<Game>(kit);
    }
    void TearDown() override {
        g.reset();
        SdlKitTest::TearDown();
    }
    // A width of 0 means the size is free and only the handle must be valid; the height is then
    // ignored too. The entry after the last cell must be -1, so a sheet cut into too many cells
    // fails as well. A full row has no such entry, and rowCells keeps the check from reading past
    // its end. A failed ASSERT leaves only this helper, so the caller goes on to its next cut.
    void ExpectCells(const int* row, int cells, int w, int h, const char* what, int type,
                     int rowCells = 16) {
        for (int i = 0; i < cells; ++i) {
            int cw = 0, ch = 0;
            ASSERT_TRUE(kit.GetImageSize(row[i], &cw, &ch)) << what << " " << type << " " << i;
            if (w > 0) {
                EXPECT_EQ(cw, w) << what << " " << type;
                EXPECT_EQ(ch, h) << what << " " << type;
            }
        }
        if (cells < rowCells) {
            EXPECT_EQ(row[cells], -1) << what << " " << type;
        }
    }
};

struct Cut {
    char row;  // b body, p part, s shell
    int type, cells, w, h;
};

// The stages load one after another with no free between them, so each load must also clear what
// the last one left. Body 26 has 7 cells in stage 4 but 1 in stage 8, where entry 1 must be back
// to -1.
TEST_F(StageGraphicsTest, EveryStagePictureLoadsWithItsCut) {
    struct StageCuts {
        int stage;
        std::vector<Cut> cuts;
    };
    const StageCuts stages[] = {
        {4,
         {{'b', 24, 1, 0, 0}, {'b', 25, 1, 0, 0}, {'b', 26, 7, 320, 128}, {'p', 24, 1, 0, 0},
          {'p', 25, 1, 0, 0}, {'p', 26, 4, 32, 32}, {'p', 27, 4, 80, 64}, {'p', 28, 2, 32, 80}}},
        {8,
         {{'b', 24, 1, 0, 0}, {'b', 25, 1, 0, 0}, {'b', 26, 1, 0, 0}, {'b', 27, 1, 0, 0},
          {'p', 24, 4, 128, 128}, {'p', 25, 1, 0, 0}, {'p', 27, 4, 80, 64},
          {'p', 28, 2, 128, 256}, {'p', 29, 1, 0, 0}, {'p', 30, 1, 0, 0}, {'p', 31, 1, 0, 0},
          {'p', 32, 1, 0, 0}, {'p', 33, 1, 0, 0}, {'s', 16, 12, 64, 64}}},
        {9,
         {{'b', 24, 1, 0, 0}, {'b', 25, 1, 0, 0}, {'b', 26, 6, 80, 80}, {'b', 27, 6, 80, 80},
          {'b', 28, 1, 0, 0}, {'b', 33, 1, 0, 0}, {'p', 24, 1, 0, 0}, {'p', 25, 2, 80, 80},
          {'p', 26, 2, 80, 80}}},
        {11, {{'b', 31, 1, 0, 0}, {'b', 27, 6, 80, 80}, {'p', 26, 2, 80, 80}}},
        {12, {{'b', 26, 6, 80, 80}, {'b', 27, 6, 80, 80}, {'p', 28, 2, 80, 80}, {'p', 29, 2, 80, 80}}},
        {15, {{'b', 24, 8, 128, 128}, {'b', 25, 1, 0, 0}}},
        {17,
         {{'b', 24, 6, 64, 64}, {'b', 25, 4, 64, 64}, {'b', 26, 1, 0, 0}, {'b', 27, 1, 0, 0},
          {'b', 28, 2, 160, 120}, {'p', 25, 1, 0, 0}, {'p', 26, 1, 0, 0}, {'p', 27, 1, 0, 0},
          {'p', 28, 1, 0, 0}, {'p', 29, 8, 96, 96}, {'s', 16, 12, 32, 32}}},
        {19, {{'b', 24, 6, 64, 64}, {'p', 29, 8, 96, 96}, {'s', 16, 12, 32, 32}}},
        {24,
         {{'b', 24, 1, 0, 0}, {'b', 32, 1, 0, 0}, {'b', 33, 1, 0, 0}, {'b', 34, 1, 0, 0},
          {'p', 25, 4, 160, 80}, {'p', 26, 1, 0, 0}, {'p', 27, 2, 128, 64}, {'p', 28, 4, 32, 32},
          {'p', 29, 2, 192, 320}, {'p', 30, 2, 96, 64}, {'p', 37, 5, 0, 0}, {'p', 38, 1, 0, 0},
          {'s', 16, 8, 96, 96}, {'s', 17, 12, 40, 40}, {'s', 18, 12, 32, 32},
          // the sky: the fortress's jet flames, the double's jets, the mine's shell
          {'p', 32, 6, 384, 64}, {'p', 35, 6, 256, 32}, {'s', 19, 12, 48, 48}}},
        {21,
         {{'b', 25, 1, 0, 0}, {'b', 26, 1, 0, 0}, {'b', 27, 1, 0, 0}, {'b', 29, 1, 0, 0},
          {'b', 28, 1, 0, 0}, {'b', 30, 1, 0, 0}, {'b', 31, 1, 0, 0}, {'b', 32, 6, 80, 80},
          {'b', 33, 6, 80, 80}, {'p', 24, 1, 0, 0}, {'p', 25, 3, 0, 0}, {'p', 27, 1, 0, 0},
          {'p', 28, 1, 0, 0}, {'p', 29, 4, 96, 96}, {'p', 30, 1, 0, 0},
          {'p', 31, 2, 80, 80}, {'p', 32, 2, 80, 80}, {'s', 16, 12, 32, 32}, {'s', 17, 8, 32, 32}}},
        {23, {{'b', 26, 1, 0, 0}, {'p', 25, 3, 0, 0}, {'s', 17, 8, 32, 32}}},
    };
    for (const StageCuts& s : stages) {
        LoadStageGraphics(*g, s.stage);
        for (const Cut& c : s.cuts) {
            // Any letter other than b or p selects the bullet table, whose rows have their own
            // length, passed below as rowCells.
            const int* row = c.row == 'b'   ? g->enemies.images.body[c.type]
                             : c.row == 'p' ? g->enemyParts.images.cell[c.type]
                                            : g->enemyBullets.images.bullet[c.type];
            const std::string stage = "stage " + std::to_string(s.stage);
            ExpectCells(row, c.cells, c.w, c.h, stage.c_str(), c.type,
                        c.row == 's' ? kBulletImagesPerType : 16);
        }
    }
    FreeStageGraphics(*g);
    for (int t = 24; t < kEnemyTypes; ++t) EXPECT_EQ(g->enemies.images.body[t][0], -1);
    EXPECT_EQ(g->enemyBullets.images.bullet[16][0], -1);
}

// The flying fortress's flame sheet holds its six cells side by side in one row.
TEST_F(StageGraphicsTest, TheFortressFlamesAreOneRowOfSix) {
    // Loaded whole rather than through the stage tables, because correct cell sizes alone would
    // not show how the sheet is laid out: six cells of 384 make it 2304 wide.
    const int sheet = kit.LoadImage("data/enemy/stage24/bosspart1_4.bmp");
    int w = 0, h = 0;
    ASSERT_TRUE(kit.GetImageSize(sheet, &w, &h));
    EXPECT_EQ(w, 6 * 384);
    EXPECT_EQ(h, 64);
}

TEST_F(StageGraphicsTest, TheCommonPicturesStay) {
    LoadEnemyImages(*g);
    const int soldier = g->enemies.images.body[0][0];
    // Without a valid handle here, the later comparison could pass with -1 on both sides.
    ASSERT_GE(soldier, 0);
    LoadStageGraphics(*g, 4);
    FreeStageGraphics(*g);
    EXPECT_EQ(g->enemies.images.body[0][0], soldier);
    int w = 0, h = 0;
    // An unchanged number does not prove the picture survived, so the kit must still know its
    // size.
    EXPECT_TRUE(kit.GetImageSize(soldier, &w, &h));
    FreeEnemyImages(*g);
}

}  // namespace
