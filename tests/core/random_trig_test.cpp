/*
 * Pins the random generator and the sine and cosine tables to known values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/null_kit.h"

TEST(NextRandom, FirstValuesFromSeedOne) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    SeedRandom(*g, 1);
    // state 1 * 214013 + 2531011 = 2745024 -> 41; the well-known sequence of this generator.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected) EXPECT_EQ(NextRandom(*g), e);
}

TEST(TrigTables, ExactZerosOnTheAxes) {
    TrigTables t;
    BuildTrigTables(t);
    // A quarter turn is 256 entries; a plain cosine of a rounded pi/2 gives about 6e-17, not zero.
    EXPECT_EQ(t.cos[256], 0.0);
    EXPECT_EQ(t.cos[768], 0.0);
    EXPECT_EQ(t.sin[0], 0.0);
    EXPECT_EQ(t.sin[512], 0.0);
    EXPECT_DOUBLE_EQ(t.cos[0], 1.0);
    EXPECT_DOUBLE_EQ(t.sin[256], 1.0);
}
