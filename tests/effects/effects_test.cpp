/*
 * Runs visual effects against a recording kit and checks their slots, motion, lifetime, pictures
 * and use of random numbers. SpawnEffect puts an effect into a slot of a layer, and each
 * RunEffects call advances that layer by one frame; the first call sets the effect up, and state 0
 * means the slot is free again. The explosion presets are checked through the game's random
 * generator: a copy is advanced by hand and must end in the same state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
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
        // Relative to the camera, the tank and the effects spawned at (480, 480) are at (240,
        // 320), so they count as in view.
        g->camera.cameraX = 480 - 240;
        g->camera.cameraY = 480 - 320;
        LoadEffectImages(*g);
    }
    int Busy(int first, int end) {
        // The slot `end` itself is not counted, so neighbouring ranges can be added up without
        // overlap.
        int n = 0;
        for (int i = first; i < end; ++i) n += g->effects.effects[i].state != 0;
        return n;
    }
};

TEST_F(EffectsTest, OnlyTheShockRingTakesTheLastSlotOfALayer) {
    // Kind 18 fills slots 0 to 126 in order and is then refused although 127 is free. Kind 32 may
    // take that one, and a second kind 32 finds the layer full.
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
    // 100 is taken off the kind and turned into the decelerating flag; the deceleration is a 32nd
    // of the speed, here 0.1. Angles run 1024 to the circle, so 256 is a quarter turn, along y. dx
    // gets a tolerance because the cosine there need not come out as exactly 0.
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
    // A copy, because a reference would follow the slot and always compare equal to itself.
    const Effect before = g->effects.effects[slot];

    g->player.fuelOutCounter = 5;
    kit.draws.clear();
    // Nothing here counts the fuel counter down, so it holds for all 20 calls: each one draws the
    // effect once and none ages it.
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

TEST_F(EffectsTest, EveryKindEndsAndTheKindsWithoutABehaviourAtOnce) {
    for (int kind = 0; kind <= 33; ++kind) {
        // 33 is outside the table and refused further down, so the last round tries 103 in its
        // place.
        const int spawned = kind == 33 ? 103 : kind;  // and a decelerating one
        ClearEffects(*g);
        const int slot = SpawnEffect(*g, spawned, 1, 480, 480, 100, 300, 1.5);
        ASSERT_GE(slot, 0);
        int frames = 0;
        // The cap turns an effect that never ends into a failed check instead of a hang.
        while (g->effects.effects[slot].state != 0 && frames < 2000) {
            RunEffects(*g, 1);
            ++frames;
        }
        EXPECT_EQ(g->effects.effects[slot].state, 0) << "kind " << spawned;
        const bool hasBehaviour =
            !(kind == 4 || kind == 8 || kind == 9 || kind == 22 || kind == 23 || kind == 24 ||
              kind == 28 || kind == 29);
        if (!hasBehaviour) {
            EXPECT_EQ(frames, 1) << "kind " << spawned;
        }
    }
    // A kind outside the table takes no slot.
    for (int kind : {-1, 33, 99, 133}) EXPECT_EQ(SpawnEffect(*g, kind, 1, 480, 480, 0, 0, 0), -1);
}

TEST_F(EffectsTest, ABurstInPlaceRunsSixFramesFromWhereItStarts) {
    const int moving = SpawnEffect(*g, 25, 1, 480, 480, 0, 0, 1.0);
    const int still = SpawnEffect(*g, 25, 1, 480, 480, 0, 0, 0.0);
    RunEffects(*g, 1);
    // The speed only picks the pictures for this kind: nonzero starts at frame 6, zero at frame 0.
    // Used as motion, it would have put x at 481.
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
    // The effect has speed 0, so these 8 pixels come from the fixed view alone.
    EXPECT_DOUBLE_EQ(g->effects.effects[slot].y, 248);
}

TEST_F(EffectsTest, TheTinyExplosionDrawsTwentyOneNumbersAndSixPieces) {
    // A copy of the generator, moved on by five thrown pieces at 4 numbers each and a centre piece
    // at 1, which makes 21.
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

TEST_F(EffectsTest, EachPresetDrawsItsCountOfRandomNumbers) {
    // Per thrown piece: distance, direction, speed, spin (4); a centre piece: its spin (1);
    // a smoke puff: kind, x and y offset, direction, speed, spin (6); a splinter: its
    // angle (1); the "near" presets first draw the two numbers of their point.
    using Preset = void (*)(Game&);
    // For "large" that is 10 thrown pieces, a centre piece, 10 puffs and 6 splinters: 40 + 1 + 60
    // + 6 = 107, reused by "large near". One number more or less would shift whatever draws from
    // the same generator afterwards.
    struct Case {
        const char* name;
        Preset run;
        int draws;
    } cases[] = {
        {"tank", [](Game& g) { ExplosionTank(g, 300, 300); }, 6 * 4 + 3 * 4 + 1 + 8 * 6 + 5},
        {"heavy", [](Game& g) { ExplosionHeavy(g, 300, 300); }, 6 * 4 + 3 * 4 + 1 + 8 * 6 + 5},
        {"large", [](Game& g) { ExplosionLarge(g, 300, 300); }, 6 * 4 + 4 * 4 + 1 + 10 * 6 + 6},
        {"medium", [](Game& g) { ExplosionMedium(g, 300, 300); }, 6 * 4 + 3 * 4 + 1 + 8 * 6 + 5},
        {"small", [](Game& g) { ExplosionSmall(g, 300, 300); }, 3 * 4 + 2 * 4 + 1 + 6 * 6 + 4},
        {"tiny", [](Game& g) { ExplosionTiny(g, 300, 300); }, 3 * 4 + 2 * 4 + 1},
        {"large near", [](Game& g) { ExplosionLargeNear(g, 300, 300, 64, 48); }, 2 + 107},
        {"medium near", [](Game& g) { ExplosionMediumNear(g, 300, 300, 64, 48); }, 2 + 90},
        // A zero box does not divide by zero and still draws its point.
        {"small near", [](Game& g) { ExplosionSmallNear(g, 300, 300, 0, 0); }, 2 + 61},
        {"tiny near", [](Game& g) { ExplosionTinyNear(g, 300, 300); }, 2 + 21},
    };
    for (const Case& c : cases) {
        // Each preset gets its own game with the same seed, so no effects or generator state carry
        // over from the case before.
        RecordingKit caseKit;
        auto game = std::make_unique<Game>(caseKit);
        SeedRandom(*game, 77);
        RandomState expected = game->rng;
        for (int i = 0; i < c.draws; ++i) NextRandom(expected);
        c.run(*game);
        EXPECT_EQ(game->rng.state, expected.state) << c.name;
    }
}

TEST_F(EffectsTest, NothingIsDrawnAfterTheResultScreenStarts) {
    const int slot = SpawnEffect(*g, 31, 1, 480, 480, 0, 0, 0);
    RunEffects(*g, 1);
    kit.draws.clear();
    g->stage.clearTimer = 161;
    // Drawn directly while the effect is still in use; its kind does draw in the fuel test, so the
    // empty record comes from the timer.
    DrawEffect(*g, slot);
    EXPECT_TRUE(kit.draws.empty());
}

}  // namespace
