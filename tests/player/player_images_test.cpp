// The player's and the effects' pictures load with the cuts the drawing code uses.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/kit_fixture.h"
#include "effects/effects.h"
#include "player/tank.h"

namespace {

// The game is built on the kit, which fixes the order: the base class sets up first, and the game
// is released before the base tears down.
struct PlayerImagesTest : SdlKitTest {
    std::unique_ptr<Game> g;

    void SetUp() override {
        SdlKitTest::SetUp();
        g = std::make_unique<Game>(kit);
    }
    void TearDown() override {
        g.reset();
        SdlKitTest::TearDown();
    }
};

// Image handles count as loaded from 0 upwards, and a negative one marks a picture that is absent.
// A cut that yields too few pictures therefore fails at the exact kind and frame.
TEST_F(PlayerImagesTest, EveryTankShotAndEffectPictureLoads) {
    LoadPlayerImages(*g);
    LoadEffectImages(*g);
    const PlayerImages& p = g->player.images;
    for (int h : p.hull) EXPECT_GE(h, 0);
    for (int h : p.tread) EXPECT_GE(h, 0);
    for (const auto& set : p.turret)
        for (int h : set) EXPECT_GE(h, 0);
    for (int h : p.flame) EXPECT_GE(h, 0);
    for (int h : p.crossHair) EXPECT_GE(h, 0);
    for (int h : p.grenadeTarget) EXPECT_GE(h, 0);
    for (int h : p.overlay) EXPECT_GE(h, 0);
    // Frames each kind draws: shells 4 and 8..11, the grenade 4..11, blasts 0..3, the
    // flail 0..3, the disc 4..11, debris 0..7.
    struct Frames {
        int kind, first, last;
    };
    for (Frames f : {Frames{0, 4, 11}, Frames{1, 4, 11}, Frames{2, 0, 3}, Frames{3, 0, 3},
                     Frames{4, 4, 11}, Frames{5, 0, 3}, Frames{6, 4, 11}, Frames{7, 0, 3},
                     Frames{8, 0, 3}, Frames{9, 0, 7}}) {
        // The table is flat, with kShotImagesPerKind places for each kind, so unused frames leave
        // gaps that are not checked.
        for (int i = f.first; i <= f.last; ++i)
            EXPECT_GE(p.shot[f.kind * kShotImagesPerKind + i], 0) << f.kind << " " << i;
    }
    const EffectImages& e = g->effects.images;
    // Effects use 12 places per kind: kind 3, picture 11 is entry 3 * 12 + 11 = 47. The shorter
    // sets below keep the same spacing and leave the rest of their row unchecked.
    for (int k : {0, 1, 2, 3, 10, 11, 12}) {
        for (int i = 0; i < 12; ++i) EXPECT_GE(e.effect[k * 12 + i], 0) << k << " " << i;
    }
    for (int k : {5, 6, 7, 13, 14, 15, 16, 17, 18, 19, 20, 25, 30, 31}) {
        for (int i = 0; i < 6; ++i) EXPECT_GE(e.effect[k * 12 + i], 0) << k << " " << i;
    }
    for (int k : {21, 26, 27}) {
        for (int i = 0; i < 8; ++i) EXPECT_GE(e.effect[k * 12 + i], 0) << k << " " << i;
    }
    // Kind 32 is checked for its first picture only, entry 384.
    EXPECT_GE(e.effect[32 * 12], 0);
    for (int h : e.wreck) EXPECT_GE(h, 0);
}

}  // namespace
