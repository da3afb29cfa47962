// The stage result: the rating and the rank it moves, and what the result screen shows
// frame by frame.
#include <string>

#include "effects/hud_fixture.h"
#include "effects/stage_result.h"

namespace {

// Checks the end-of-stage rating twice: first as plain arithmetic, from stage figures to points
// and from points to a new rank, then through the result screen that uses it. The screen tests set
// the stage's clear timer by hand and compose one frame at a time, so what appears depends on the
// timer and on what earlier frames left in the game state. Timer 161 settles rating, rank, fuel
// and repairs; later frames reveal figures, pay the bonus and roll the shown values towards the
// stored ones.
TEST(StageRating, RatingAndRankChange) {
    struct Case {
        const char* what;
        // Filled in the order par time, clear time, kills, enemy total, damage.
        RatingInputs in;
        int points;
        int rankBefore, rankAfter;
    };
    // The rank change is capped before the rank itself is: 0 points would give (-1200 - 600) / 20
    // = -90, yet 50 drops just to 20, and both 944 and 888 points gain 20.
    const Case cases[] = {
        // trunc(0.75 x 223) + 379 + 398.
        {"half the par time, every kill, no damage", {3600, 1800, 40, 40, 0}, 944, 50, 70},
        {"twice the par time, no kill, 480 damage", {3600, 7200, 0, 40, 480}, 0, 50, 20},
        {"the worst case does not take the rank below 0", {3600, 9000, 0, 40, 900}, 0, 10, 0},
        {"a perfect stage does not take the rank above 200", {3600, 0, 40, 40, 0}, 1000, 195, 200},
        // 490: o = 3 x 490 - 1200 = 270, (270 - 600) / 20 = -16.
        {"5000 halved damage leaves nothing for damage", {3600, 3600, 40, 40, 5000}, 111 + 379, 50, 34},
        {"no enemies counts as a total of 1", {3600, 3600, 0, 0, 0}, 111 + 398, 50, 37},
        {"more kills than the total count as the total", {3600, 3600, 99, 10, 0}, 111 + 379 + 398, 50, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StageRatingPoints(c.in), c.points);
        // Takes the expected points rather than the computed ones, so a wrong rating does not also
        // fail the rank check.
        EXPECT_EQ(RankAfterStage(c.rankBefore, c.points), c.rankAfter);
    }
    // Around the middle the change truncates towards zero.
    struct Step {
        int points, rankAfter;
    };
    // The two sides differ in slope: 20 points below 600 cost 3 ranks, while 40 points above it
    // gain 3.
    for (Step s : {Step{600, 50}, Step{599, 50}, Step{580, 47}, Step{601, 50}, Step{640, 53}})
        EXPECT_EQ(RankAfterStage(50, s.points), s.rankAfter) << s.points;
}

// A perfect stage in half the par time, which rates 944 points, with fuel and crew left low enough
// for the refill to show.
struct StageResult : HudFixture {
    void SetUp() override {
        HudFixture::SetUp();
        g->map.parTime = 3600;
        g->map.enemyTotal = 40;
        g->stage.killCount = 40;
        g->stage.clearFrame = 1800;  // 0:30
        g->player.status.stageDamage = 0;
        g->progress.difficulty = 1;
        g->progress.rank = 50;
        g->progress.score = 123456;
        // Equal to the score, so that the shown score has nothing to roll until the bonus is paid.
        g->progress.shownScore = 123456;
        g->progress.fuel = 3000;
        g->progress.crewHitPoints[1] = 0;  // fallen
        g->progress.crewHitPoints[2] = 3000;
        g->stage.resultImage = kit.LoadImage("data/result.bmp");
    }
    void ResultFrame(int timer) {
        g->stage.clearTimer = timer;
        Compose();
    }
};

TEST_F(StageResult, TheFirstFrameRatesRepairsAndRefuelsOnce) {
    ResultFrame(161);
    // The 944 points divided by 10, with the remainder dropped.
    EXPECT_EQ(g->hud.rating, 94);
    EXPECT_EQ(g->progress.rank, 70);
    EXPECT_EQ(g->hud.multiplier, 1500);
    EXPECT_EQ(g->progress.fuel, 12000);
    EXPECT_EQ(g->progress.crewHitPoints[0], 10000);
    EXPECT_EQ(g->progress.crewHitPoints[1], 3500);  // half the maximum for the fallen
    EXPECT_EQ(g->progress.crewHitPoints[2], 5000);
    EXPECT_TRUE(kit.Drawn("data/result.bmp", 0, 0));
    // A second frame would raise the rank again if the settlement were not tied to the first one.
    ResultFrame(162);
    EXPECT_EQ(g->progress.rank, 70);
    EXPECT_EQ(g->progress.fuel, 12000);
}

TEST_F(StageResult, TheFiguresComeUpOneAfterTheOther) {
    struct Row {
        int x, y;
        int from;
        const char* text;
    };
    const Row rows[] = {
        {240, 69, 200, "  0:30"},
        {240, 104, 240, "  100$"},
        {240, 139, 280, "     0"},
        {488, 122, 320, " 94/100"},
        {168, 209, 360, " 94 # 1500(NORMAL) = 141000"},
    };
    for (int timer = 161; timer <= 400; ++timer) {
        ResultFrame(timer);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.text) + " at timer " + std::to_string(timer));
            std::string want = timer >= r.from ? r.text : "";
            while (!want.empty() && want.back() == ' ') want.pop_back();
            std::string got = kit.BigTextAt(r.x, r.y);
            if (timer >= r.from) {
                EXPECT_EQ(got, want);
            } else {
                EXPECT_EQ(got, "");
            }
        }
    }
}

TEST_F(StageResult, TheScoreRollsUpAndTheBonusIsPaidOnce) {
    // Starts at 161 because that frame sets the rating and multiplier the bonus is made from.
    for (int timer = 161; timer < 320; ++timer) ResultFrame(timer);
    EXPECT_EQ(g->progress.shownScore, 123456);
    EXPECT_EQ(kit.BigTextAt(424, 272), "     123456");
    ResultFrame(320);
    EXPECT_EQ(g->progress.shownScore, 123456);  // nothing to roll to yet
    for (int timer = 321; timer <= 360; ++timer) ResultFrame(timer);
    EXPECT_EQ(g->progress.score, 123456 + 94 * 1500);
    ResultFrame(361);
    // The shown score climbs by at most 11111 a frame: 141000 takes 12 full steps and a last one
    // of 7668, ending at timer 373.
    EXPECT_EQ(g->progress.shownScore, 123456 + 11111);
    for (int timer = 362; timer < 400; ++timer) ResultFrame(timer);
    EXPECT_EQ(g->progress.shownScore, g->progress.score);
    EXPECT_EQ(g->progress.score, 123456 + 94 * 1500);
    // The high score shows the larger of the stored one and the score.
    g->progress.hiScores[1] = 999999;
    ResultFrame(401);
    EXPECT_EQ(kit.BigTextAt(424, 318), "     999999");
}

TEST_F(StageResult, TheGaugesRollFromTheOldFiguresFromFrameFourHundred) {
    ResultFrame(161);
    const int fuelTrough = g->progress.images.fuelGauge[2];
    auto fuelWidth = [&] {
        for (const HudKit::Stretch& s : kit.stretched)
            if (s.y1 == 434) return s.x2 - s.x1;
        return 0;
    };
    // 12 pixels: the gauge still shows the old 3000, although the stored fuel is already 12000,
    // which would be 48.
    EXPECT_EQ(fuelWidth(), 3000 * 80 / 20000);
    EXPECT_TRUE(kit.Drawn(kit.What(fuelTrough), 224, 434));
    // The fallen crew member shows fallen with no gauge until the repair rolls in.
    EXPECT_TRUE(kit.Drawn(kit.What(g->progress.images.face[1][1]), 37, 334 - 16));
    ResultFrame(399);
    EXPECT_EQ(g->sound.seRequest[41], 0);
    ResultFrame(400);
    EXPECT_EQ(g->sound.seRequest[41], 1);
    // Steps are 40 a frame, so the fuel needs 9000 / 40 = 225 frames and arrives at timer 624; the
    // fallen member's 3500 takes 88, the last step cut short.
    EXPECT_EQ(g->hud.shownFuel, 3040);
    EXPECT_EQ(g->hud.shownHitPoints[1], 40);
    EXPECT_TRUE(kit.Drawn(kit.What(g->progress.images.face[1][0]), 37, 334 - 16));
    // Stops before 660, the frame that moves the timer on.
    for (int timer = 401; timer < 660; ++timer) ResultFrame(timer);
    EXPECT_EQ(g->hud.shownFuel, 12000);
    EXPECT_EQ(g->hud.shownHitPoints[1], 3500);
}

TEST_F(StageResult, FiveHundredFramesThenTheJumpToTheNextStage) {
    ResultFrame(659);
    EXPECT_EQ(g->stage.clearTimer, 659);
    ResultFrame(660);
    EXPECT_EQ(g->stage.clearTimer, 9920);
    // The jump must not fire again past 660, or the timer would be thrown back to 9920.
    ResultFrame(9950);
    EXPECT_EQ(g->stage.clearTimer, 9950);
}

}  // namespace
