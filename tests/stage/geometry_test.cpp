#include "stage/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <utility>

#include "game/game.h"
#include "core/null_kit.h"

namespace {

TEST(Angles, AngleToTruncatesAndCountsAZeroDxAsOne) {
    struct Case {
        double x2, y2;
        int angle;
    } cases[] = {
        {0, 10, 239}, {0, -10, 785}, {0, 1000, 255}, {-10, 0, 512},
        {10, -1, 1008}, {10, 0, 0},
        // atan(1) times the factor falls just short of 128.
        {10, 10, 127}, {-10, -10, 639},
    };
    // Truncation goes towards zero and comes before the wrap: for (0, -10) the dx of 1 gives about
    // -239.8, cut to -239, and adding 1024 makes 785, not 784.
    for (const Case& k : cases) EXPECT_EQ(AngleTo(0, 0, k.x2, k.y2), k.angle) << k.x2 << "," << k.y2;
    EXPECT_EQ(AngleTo(100, 100, 110, 99), 1008);
}

TEST(Angles, NormalizeAndDifferences) {
    EXPECT_EQ(NormalizeAngle(-1), 1023);
    EXPECT_EQ(NormalizeAngle(2048), 0);
    EXPECT_EQ(NormalizeAngle(-1025), 1023);
    EXPECT_DOUBLE_EQ(NormalizeAngleF(-0.5), 1023.5);
    EXPECT_DOUBLE_EQ(NormalizeAngleF(3072.25), 0.25);
    EXPECT_DOUBLE_EQ(NormalizeAngleF(1024), 0);

    struct Case {
        int a, b, diff;
    } cases[] = {{10, 1000, 34}, {512, 0, 512}, {0, 512, -512}, {1000, 10, -34},
                 {-10, 10, -20}, {2000, 0, -48}};
    // Results lie in -512..512. 10 - 1000 = -990 wraps to 34, while an exact half turn keeps the
    // sign of the plain subtraction.
    for (const Case& k : cases) {
        EXPECT_EQ(AngleDiff(k.a, k.b), k.diff) << k.a << "-" << k.b;
        EXPECT_DOUBLE_EQ(AngleDiffF(k.a, k.b), k.diff) << k.a << "-" << k.b;
    }
}

TEST(Angles, TurnTowardTakesTheShortWayAndWraps) {
    // The target comes first, then the current angle and the step. From 10 the short way to 1000
    // is downwards: 10 - 16 = -6, which wraps to 1018.
    EXPECT_DOUBLE_EQ(TurnToward(1000, 10, 16), 1018);
    EXPECT_DOUBLE_EQ(TurnToward(20, 10, 16), 20);
    EXPECT_DOUBLE_EQ(TurnToward(10, 1020, 16), 10);
    EXPECT_DOUBLE_EQ(TurnToward(30, 1020, 16), 12);
    // At an exact half turn the angle goes upwards.
    EXPECT_DOUBLE_EQ(TurnToward(512, 0, 4.5), 4.5);
}

TEST(Angles, ClampToArcKeepsInsideAndPicksTheNearerEnd) {
    // Arguments are the high offset, the angle, the centre and the low offset, both offsets
    // relative to the centre.
    EXPECT_EQ(ClampToArc(64, 200, 0, -64), 64);
    EXPECT_EQ(ClampToArc(64, 1000, 0, -64), 1000);
    // 800 lies 160 from the low end at 960 and 288 from the high end at 64, so the low end is
    // taken.
    EXPECT_EQ(ClampToArc(64, 800, 0, -64), 960);
    EXPECT_EQ(ClampToArc(64, 500, 768, -64), 704);
    EXPECT_EQ(ClampToArc(64, 768, 768, -64), 768);
    // Exactly opposite the centre: both ends are 448 away, the hi end wins.
    EXPECT_EQ(ClampToArc(64, 512, 0, -64), 64);
}

TEST(Angles, OffsetsTurnWithTheHeading) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    // Facing down the map (256): forward is +y, the right side is -x.
    EXPECT_DOUBLE_EQ(OffsetX(*g, 100, 10, 5, 256), 95);
    EXPECT_DOUBLE_EQ(OffsetY(*g, 100, 10, 5, 256), 110);
    // The angle is truncated and wrapped.
    EXPECT_DOUBLE_EQ(OffsetX(*g, 0, 10, 0, 1024 + 512.9), -10);
    // Comparing with 0 leaves no room for rounding residue, so the quarter turn's cosine must be
    // exactly zero.
    EXPECT_DOUBLE_EQ(OffsetY(*g, 0, 0, 10, -768), 0);
    EXPECT_DOUBLE_EQ(OffsetX(*g, 0, 0, 10, -768), -10);
    EXPECT_NEAR(AngleToRadians(1024 + 256), 256 * 0.006135, 1e-12);
}

TEST(Stepping, ApproachStopsOnTheTarget) {
    EXPECT_DOUBLE_EQ(Approach(5, 2, 6), 6);
    EXPECT_DOUBLE_EQ(Approach(5, -2, 1), 3);   // the sign of the step does not matter
    EXPECT_DOUBLE_EQ(Approach(5, 2, 1), 3);
    EXPECT_DOUBLE_EQ(Approach(2, 2, 1), 1);
    EXPECT_DOUBLE_EQ(Approach(1, 2, 1), 1);
    // Unlike Approach, the integer forms take the step first, then the current value and the
    // target.
    EXPECT_EQ(ApproachInt(4, 250, 128), 246);
    EXPECT_EQ(ApproachInt(4, 130, 128), 128);
    EXPECT_EQ(ApproachInt(16, 0, 255), 16);
    // The step must be limited without overflowing; the short version below faces the same at both
    // ends of its range.
    EXPECT_EQ(ApproachInt(INT32_MAX, 0, INT32_MAX - 1), INT32_MAX - 1);
    EXPECT_EQ(ApproachShort(16, 8, 0), 0);
    EXPECT_EQ(ApproachShort(16, 32760, 32767), 32767);
    EXPECT_EQ(ApproachShort(16, -32760, -32768), -32768);
}

TEST(DifficultyScaling, FireIntervals) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    struct Case {
        int difficulty, rank, n, result;
    } cases[] = {
        {0, 0, 100, 272},  // 100 * 40 / 30 = 133, * 2050 / 1000
        {1, 0, 100, 226},
        {2, 0, 100, 179},
        {3, 0, 100, 133},
        {3, 200, 100, 100},  // rank weight 10: * 40 / 40
        {3, 400, 100, 100},  // the weight stops at 10
        {3, -600, 100, 133}, // a rank below 0 weighs as 0 (no division by 0)
        {3, -20, 100, 133},
        {3, 0, 0, 0},        // zero stays zero
        {3, 0, 1, 4},        // at least 4
    };
    // The rank weight is rank / 20, held to 0..10 and added to the divisor 30. Unclamped, rank -20
    // would divide by 29 and give 137 instead of 133.
    for (const Case& k : cases) {
        g->progress.difficulty = int16_t(k.difficulty);
        g->progress.rank = k.rank;
        EXPECT_EQ(ScaleFireInterval(*g, k.n), k.result) << k.difficulty << " " << k.rank << " " << k.n;
    }
    // The balance table sets the factors: NORMAL as fast as ULTRA.
    g->progress.difficulty = 1;
    g->progress.rank = 0;
    g->balance.intervalFactors[1] = 1000;
    EXPECT_EQ(ScaleFireInterval(*g, 100), 133);
    g->balance.intervalFactors[1] = 0;
    // The minimum of 4 applies after the factor, so a factor of 0 still yields 4; only an interval
    // of 0 passed in stays 0.
    EXPECT_EQ(ScaleFireInterval(*g, 100), 4);
}

TEST(DifficultyScaling, FixedIntervalsAndSpeeds) {
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    const int fixed[] = {192, 172, 152, 133};
    const double speed[] = {2 * 23.0 / 38 * 40 / 30, 2 * 28.0 / 36 * 40 / 30, 2 * 33.0 / 34 * 40 / 30,
                            2 * 38.0 / 32 * 40 / 30};
    for (int d = 0; d < 4; ++d) {
        g->progress.difficulty = int16_t(d);
        g->progress.rank = 0;
        EXPECT_EQ(ScaleIntervalFixed(*g, 100), fixed[d]) << d;
        EXPECT_NEAR(ScaleEnemySpeed(*g, 2), speed[d], 1e-12) << d;
        // Here an interval of 0 is raised to 4, unlike in ScaleFireInterval.
        EXPECT_EQ(ScaleIntervalFixed(*g, 0), 4) << d;
    }
    g->progress.rank = 200;
    // Difficulty is still 3 from the loop. For speed the weight is subtracted from the divisor, 30
    // - 10 = 20, so a higher rank makes enemies faster.
    EXPECT_NEAR(ScaleEnemySpeed(*g, 2), 2 * 38.0 / 32 * 40 / 20, 1e-12);
    // Speed is capped at 16; unclamped this would be 237.5.
    EXPECT_EQ(ScaleEnemySpeed(*g, 100), 16);
    g->progress.rank = -600;
    EXPECT_EQ(ScaleIntervalFixed(*g, 100), 133);
    EXPECT_NEAR(ScaleEnemySpeed(*g, 2), 2 * 38.0 / 32 * 40 / 30, 1e-12);
}

// The quarter of a direction must be the quarter its angle falls in, also along the
// diagonals where the angle's truncation decides, for a zero dx and for undefined points.
TEST(Angles, AxisQuarterIsTheQuarterOfTheAngle) {
    const auto quarterOf = [](int a) {
        return a >= 640 && a <= 895 ? kUpQuarter : a >= 128 && a <= 383 ? kDownQuarter
               : a >= 384 && a <= 639 ? kLeftQuarter : kRightQuarter;
    };
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> coordinate(-200, 200), spread(0.97, 1.03);
    const double nan = std::nan("");
    const double fixed[][2] = {{0, 10}, {0, -10}, {10, 10}, {-10, -10}, {10, -10}, {-10, 10},
                               {0, 0}, {nan, 1}, {1, nan}, {-5, 0}, {5, -0.0}};
    for (const auto& p : fixed)
        EXPECT_EQ(AxisQuarterToward(0, 0, p[0], p[1]), quarterOf(AngleTo(0, 0, p[0], p[1])))
            << p[0] << "," << p[1];
    for (int i = 0; i < 400000; ++i) {
        const double x1 = coordinate(random), y1 = coordinate(random);
        double dx = coordinate(random), dy = coordinate(random);
        // Most points near a diagonal, where the ratio of the two sides is close to 1.
        if (i % 4 != 0) dy = (random() % 2 ? dx : -dx) * spread(random);
        const double x2 = x1 + dx, y2 = y1 + dy;
        ASSERT_EQ(AxisQuarterToward(x1, y1, x2, y2), quarterOf(AngleTo(x1, y1, x2, y2)))
            << x1 << "," << y1 << " to " << x2 << "," << y2;
    }
}

// The quick comparison of two distances must answer as the roots do, also where they are
// equal or a unit in the last place apart, and for tiny, huge and undefined lengths.
TEST(Distances, HypotAtMostAnswersAsTheRootsDo) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const double cases[][4] = {
        {3, 4, 4, 3},       {3, 4, 5, 0},   {0, 0, 0, 0},        {1e-160, 0, 1e-155, 0},
        {1e-155, 0, 1e-160, 0}, {1e200, 1e200, 1, 1}, {inf, 0, 1, 1}, {1, 1, inf, 0},
        {inf, 0, 0, inf},   {nan, 0, 1, 1}, {1, 1, nan, 0},      {-3, -4, 3, 4},
        {0, 0, 1e-300, 0},  {1e-300, 0, 0, 0},  {3, 4, 3, 4},         {0.0, 2, -0.0, 2},
        {inf, 2, inf, 2},   {nan, 2, nan, 2}, {inf, nan, inf, nan},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HypotAtMost(c[0], c[1], c[2], c[3]), std::hypot(c[0], c[1]) <= std::hypot(c[2], c[3]))
            << c[0] << "," << c[1] << " vs " << c[2] << "," << c[3];
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> coordinate(-3000, 3000);
    for (int i = 0; i < 200000; ++i) {
        const double ax = coordinate(random), ay = coordinate(random);
        double bx = ax, by = ay;
        // Mostly lengths a few units in the last place apart, else anywhere.
        if (i % 4 != 0) {
            for (int k = int(random() % 4); k > 0; --k) bx = std::nextafter(bx, random() % 2 ? inf : -inf);
            if (i % 3 == 0) std::swap(bx, by);
        } else {
            bx = coordinate(random);
            by = coordinate(random);
        }
        ASSERT_EQ(HypotAtMost(ax, ay, bx, by), std::hypot(ax, ay) <= std::hypot(bx, by))
            << ax << "," << ay << " vs " << bx << "," << by;
    }
}

}  // namespace
