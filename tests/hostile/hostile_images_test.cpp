// The enemy bullet and part pictures load with the cuts the drawing code uses.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/kit_fixture.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

namespace {

// The game is built on the kit the base fixture sets up, so it is created after the base SetUp and
// destroyed before the base TearDown.
struct HostileImagesTest : SdlKitTest {
    std::unique_ptr<Game> g;

    void SetUp() override {
        SdlKitTest::SetUp();
        g = std::make_unique<Game>(kit);
    }
    void TearDown() override {
        // Has to come first: the game must not outlive the kit it was given.
        g.reset();
        SdlKitTest::TearDown();
    }
};

TEST_F(HostileImagesTest, EveryBulletPictureLoads) {
    LoadBulletImages(*g);
    const BulletImages& im = g->enemyBullets.images;
    struct Cells {
        int type, first, last;
    };
    // Both ends of a range are inclusive, and a type can appear twice to leave a gap: type 9 is
    // checked at cells 0 to 3 and 8 to 11, with 4 to 7 left unchecked.
    for (Cells c : {Cells{0, 0, 11}, Cells{1, 0, 11}, Cells{2, 0, 11}, Cells{3, 0, 11},
                    Cells{4, 0, 11}, Cells{5, 0, 11}, Cells{6, 0, 3}, Cells{7, 0, 3},
                    Cells{8, 0, 3}, Cells{9, 0, 3}, Cells{9, 8, 11}, Cells{10, 0, 7},
                    Cells{11, 0, 3}, Cells{12, 0, 11}, Cells{13, 8, 11}, Cells{14, 0, 3}}) {
        for (int i = c.first; i <= c.last; ++i)
            EXPECT_GE(im.bullet[c.type][i], 0) << c.type << " " << i;
    }
    for (int h : im.beam) EXPECT_GE(h, 0);
    for (int h : im.landingMark) EXPECT_GE(h, 0);
    // -1 is what a cell without a picture holds, so type 15 must keep it in its whole row.
    for (int i = 0; i < kBulletImagesPerType; ++i) EXPECT_EQ(im.bullet[15][i], -1);  // debris
}

TEST_F(HostileImagesTest, EveryPartPictureLoads) {
    LoadPartImages(*g);
    const PartImages& im = g->enemyParts.images;
    struct Cells {
        int type, count;
    };
    // Counts start at cell 0. Types 15 to 18 are not in the list, so nothing is asserted about
    // them.
    for (Cells c : {Cells{0, 16}, Cells{1, 1}, Cells{2, 1}, Cells{3, 2}, Cells{4, 2},
                    Cells{5, 1}, Cells{6, 4}, Cells{7, 4}, Cells{8, 16}, Cells{9, 2},
                    Cells{10, 1}, Cells{11, 1}, Cells{12, 8}, Cells{13, 8}, Cells{14, 4},
                    Cells{19, 3}}) {
        for (int i = 0; i < c.count; ++i) EXPECT_GE(im.cell[c.type][i], 0) << c.type << " " << i;
    }
}

}  // namespace
