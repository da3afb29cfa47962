#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "core/random.h"
#include "core/recording_kit.h"
#include "effects/effects.h"

namespace {

struct EffectsTest : ::testing::Test {
    RecordingKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->map.width = 30;
        g->map.height = 30;
        g->player.tank.x = 480;
        g->player.tank.y = 480;
        g->camera.cameraX = 480 - 240;
        g->camera.cameraY = 480 - 320;
        LoadEffectImages(*g);
    }
    int Busy(int first, int end) {
        int n = 0;
        for (int i = first; i < end; ++i) n += g->effects.effects[i].state != 0;
        return n;
    }
};

TEST_F(EffectsTest, OnlyTheShockRingTakesTheLastSlotOfALayer) {
    for (int i = 0; i < 127; ++i) ASSERT_EQ(SpawnEffect(*g, 18, 0, 480, 480, 0, 0, 0), i);
    EXPECT_EQ(SpawnEffect(*g, 18, 0, 480, 480, 0, 0, 0), -1);
    EXPECT_EQ(SpawnEffect(*g, 32, 0, 480, 480, 0, 0, 0), 127);
    EXPECT_EQ(SpawnEffect(*g, 32, 0, 480, 480, 0, 0, 0), -1);
    // The other layers are untouched and have their own last slots.
    EXPECT_EQ(SpawnEffect(*g, 18, 1, 480, 480, 0, 0, 0), 128);
    EXPECT_EQ(SpawnEffect(*g, 32, 2, 480, 480, 0, 0, 0), 512);
    EXPECT_EQ(SpawnEffect(*g, 18, 3, 480, 480, 0, 0, 0), -1);
}

TEST_F(EffectsTest, AKindOfAHundredOrMoreDecelerates) {
    const int slot = SpawnEffect(*g, 103, 1, 400, 300, 7, 256, 3.2);
    const Effect& e = g->effects.effects[slot];
    EXPECT_EQ(e.kind, 3);
    EXPECT_EQ(e.decelerating, 1);
    EXPECT_DOUBLE_EQ(e.deceleration, 3.2 / 32);
    EXPECT_NEAR(e.dx, 0, 1e-12);
    EXPECT_DOUBLE_EQ(e.dy, 3.2);

    const Effect& plain = g->effects.effects[SpawnEffect(*g, 3, 1, 400, 300, 7, 256, 3.2)];
    EXPECT_EQ(plain.decelerating, 0);
    EXPECT_EQ(plain.deceleration, 0);
}

TEST_F(EffectsTest, FrozenButDrawnWhileTheFuelIsOut) {
    const int slot = SpawnEffect(*g, 31, 1, 480, 480, 0, 0, 0);
    RunEffects(*g, 1);  // set-up
    ASSERT_EQ(g->effects.effects[slot].state, 2);
    const Effect before = g->effects.effects[slot];

    g->player.fuelOutCounter = 5;
    kit.draws.clear();
    for (int i = 0; i < 20; ++i) RunEffects(*g, 1);
    const Effect& e = g->effects.effects[slot];
    EXPECT_EQ(e.age, before.age);
    EXPECT_EQ(e.frame, before.frame);
    EXPECT_EQ(kit.draws.size(), 20u);
    EXPECT_EQ(kit.What(kit.draws[0].handle), "data/effect/hiteff.bmp#0");

    g->player.fuelOutCounter = 0;
    for (int i = 0; i < 40; ++i) RunEffects(*g, 1);
    EXPECT_EQ(g->effects.effects[slot].state, 0);
}

TEST_F(EffectsTest, EveryKindWithABehaviourEndsAndTheOthersStay) {
    struct Case {
        int kind;
        bool ends;
    };
    const Case cases[] = {{0, true},   {1, true},   {2, true},   {3, true},   {4, false},
                          {5, true},   {6, true},   {7, true},   {8, false},  {10, true},
                          {11, true},  {12, true},  {13, true},  {14, true},  {15, true},
                          {16, true},  {17, true},  {18, true},  {19, true},  {20, true},
                          {21, true},  {22, false}, {25, true},  {26, true},  {27, true},
                          {28, false}, {30, true},  {31, true},  {32, true},  {103, true}};
    for (const Case& c : cases) {
        ClearEffects(*g);
        const int slot = SpawnEffect(*g, c.kind, 1, 480, 480, 100, 300, 1.5);
        ASSERT_GE(slot, 0);
        int frames = 0;
        while (g->effects.effects[slot].state != 0 && frames < 2000) {
            RunEffects(*g, 1);
            ++frames;
        }
        EXPECT_EQ(g->effects.effects[slot].state == 0, c.ends) << "kind " << c.kind;
        if (!c.ends) {
            EXPECT_EQ(g->effects.effects[slot].state, 1) << "kind " << c.kind;
        }
    }
}

TEST_F(EffectsTest, ABurstInPlaceRunsSixFramesFromWhereItStarts) {
    const int moving = SpawnEffect(*g, 25, 1, 480, 480, 0, 0, 1.0);
    const int still = SpawnEffect(*g, 25, 1, 480, 480, 0, 0, 0.0);
    RunEffects(*g, 1);
    EXPECT_EQ(g->effects.effects[moving].frame, 6);
    EXPECT_EQ(g->effects.effects[still].frame, 0);
    EXPECT_EQ(g->effects.effects[moving].x, 480);  // does not move
    for (int i = 0; i < 12; ++i) RunEffects(*g, 1);
    EXPECT_EQ(g->effects.effects[moving].state, 0);
    EXPECT_EQ(g->effects.effects[still].state, 0);
}

TEST_F(EffectsTest, SmokeOnAFixedViewStreamsDown) {
    g->camera.fixedViewX = 0;
    g->camera.fixedViewY = 0;
    const int slot = SpawnEffect(*g, 5, 1, 240, 240, 0, 0, 0.0);
    RunEffects(*g, 1);  // set-up
    RunEffects(*g, 1);
    EXPECT_DOUBLE_EQ(g->effects.effects[slot].y, 248);
}

TEST_F(EffectsTest, TheTinyExplosionDrawsTwentyOneNumbersAndSixPieces) {
    RandomState expected = g->rng;
    for (int i = 0; i < 21; ++i) NextRandom(expected);
    ExplosionTiny(*g, 480, 480);
    EXPECT_EQ(g->rng.state, expected.state);
    EXPECT_EQ(Busy(128, 512), 6);
    EXPECT_EQ(Busy(0, 128) + Busy(512, 528), 0);
    EXPECT_EQ(g->sound.seRequest[16], 1);
    // Every piece is a debris chunk of kind 3; the five thrown ones decelerate.
    int decelerating = 0;
    for (int i = 128; i < 134; ++i) {
        EXPECT_EQ(g->effects.effects[i].kind, 3);
        decelerating += g->effects.effects[i].decelerating;
    }
    EXPECT_EQ(decelerating, 5);
}

TEST_F(EffectsTest, PresetsDrawTheSameNumbersEveryTime) {
    // Two games, same seed, same presets: same tables and the same random state after.
    RecordingKit otherKit;
    auto other = std::make_unique<Game>(otherKit);
    for (Game* game : {g.get(), other.get()}) {
        SeedRandom(*game, 77);
        ExplosionTank(*game, 300, 300);
        ExplosionLarge(*game, 310, 290);
        ExplosionMediumNear(*game, 320, 280, 64, 48);
        ExplosionSmallNear(*game, 320, 280, 0, 0);  // a zero box does not divide by zero
        ExplosionTinyNear(*game, 320, 280);
    }
    EXPECT_EQ(g->rng.state, other->rng.state);
    for (int i = 0; i < kEffectSlots; ++i) {
        EXPECT_EQ(g->effects.effects[i].kind, other->effects.effects[i].kind);
        EXPECT_EQ(g->effects.effects[i].x, other->effects.effects[i].x);
    }
    EXPECT_GT(Busy(128, 512), 40);
}

TEST_F(EffectsTest, NothingIsDrawnAfterTheResultScreenStarts) {
    const int slot = SpawnEffect(*g, 31, 1, 480, 480, 0, 0, 0);
    RunEffects(*g, 1);
    kit.draws.clear();
    g->stage.clearTimer = 161;
    DrawEffect(*g, slot);
    EXPECT_TRUE(kit.draws.empty());
}

}  // namespace
