// Creating records from enemy codes, the layers and their counts, moving a record between
// layers, and the score and reward rules.
#include <gtest/gtest.h>

#include "enemy_fixture.h"

namespace {

using TableTest = EnemyFixture;

// Checks how an enemy code becomes a record, and the rules applied to records afterwards: reset,
// copy, promotion, free spots, reward, speed and damage. The three layers share one array, lower
// from slot 0, normal from 128 and upper from 256, and creation takes the first free slot of the
// code's layer. Records start in state 1 (placed), so tests that need an active one set state 2 by
// hand; state 0 frees a slot and state 3 marks a destroyed record.
struct CodeCase {
    int code;
    int slot;  // first slot of the layer it lands in
    int type;
    int frame;
    bool countsAsKill;
};

// Codes from 192 to 239 pack a type and one of 16 variants: 212 - 192 = 20, which is group 1,
// variant 4, and the groups stand for types 1, 6 and 11. The plain codes give the type as an
// offset within their layer, so 70 is type 70 - 64 = 6 and 240 is type 240 - 128 = 112.
TEST_F(TableTest, CodesChooseLayerTypeAndVariant) {
    const CodeCase cases[] = {
        {200, 128, 1, 8, true},    // light tank variant 8, normal layer
        {70, 0, 6, 0, true},       // lower layer, frame 0
        {130, 256, 2, 0, false},   // upper layer, never a kill
        {0, 128, 0, 0, true},
        {63, 128, 63, 0, true},
        {212, 128, 6, 4, true},
        {239, 128, 11, 15, true},
        {240, 256, 112, 0, false},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        ClearEnemies(*g);
        Enemy* e = Make(c.code, 100, 200, 64);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->slot, c.slot);
        // The stored slot must equal the record's position in the array, since callers pass e.slot
        // to find the record again.
        EXPECT_EQ(e - g->enemies.records, c.slot);
        EXPECT_EQ(e->type, c.type);
        EXPECT_EQ(e->frame, c.frame);
        EXPECT_EQ(e->countsAsKill, c.countsAsKill);
        EXPECT_EQ(e->state, 1);
        EXPECT_EQ(e->heading, 64);
        EXPECT_EQ(e->drawHeading, 64);
        EXPECT_EQ(e->viewMargin, 32);
        const EnemyState& t = g->enemies;
        EXPECT_EQ(t.lowerCount + t.normalCount + t.upperCount, 1);
        EXPECT_EQ(t.lowerCount, c.slot == 0 ? 1 : 0);
        EXPECT_EQ(t.upperCount, c.slot == 256 ? 1 : 0);
    }
}

TEST_F(TableTest, CodesOutsideTheTableCreateNothing) {
    for (int code : {256, 300, 510, -600}) {
        EXPECT_EQ(Make(code, 10, 10), nullptr) << code;
    }
    // Valid codes above 239 go to the upper layer, so a refused one must not have raised that
    // layer's count.
    EXPECT_EQ(g->enemies.upperCount, 0);
}

TEST_F(TableTest, HeadingBelowZeroFacesTheTank) {
    Enemy* e = Make(0, 640, 900, -1);  // below the tank
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->drawHeading, 769);  // up the map, by the zero-dx rule
    // A full turn is 1024 units, so 1324 wraps to 300.
    Enemy* f = Make(1, 100, 200, 1024 + 300);
    EXPECT_EQ(f->heading, 300);
}

TEST_F(TableTest, AFullLayerCreatesNothingAndKeepsItsCount) {
    for (int i = 0; i < kLayerSize; ++i) ASSERT_NE(Make(70, i, 0), nullptr);
    // The layer is full, so this call must fail before it touches the count checked next.
    EXPECT_EQ(Make(70, 0, 0), nullptr);
    EXPECT_EQ(g->enemies.lowerCount, kLayerSize);
    // The other layers are untouched.
    Enemy* e = Make(5, 0, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->slot, kNormalLayerFirst);
}

TEST_F(TableTest, AFreedSlotIsTakenAgainFirst) {
    Make(3, 0, 0);
    Make(3, 0, 0);
    Make(3, 0, 0);
    Slot(129).state = 0;
    Enemy* e = Make(3, 0, 0);
    EXPECT_EQ(e->slot, 129);
    // Three records are live but four were created, so a count can't be read as the number of live
    // records.
    EXPECT_EQ(g->enemies.normalCount, 4);  // counts never go down
}

TEST_F(TableTest, AfterTheClearOnlyNegativeCodesCreate) {
    g->stage.cleared = 1;
    EXPECT_EQ(Make(0, 0, 0), nullptr);
    EXPECT_EQ(Make(200, 0, 0), nullptr);
    // The minus sign only lifts the ban after the clear; the rest of the code reads as usual, so
    // -200 gives the same type 1, variant 8 as 200.
    Enemy* e = Make(-200, 0, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, 1);
    EXPECT_EQ(e->frame, 8);
    Enemy* f = Make(-70, 0, 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->slot, 0);
}

TEST_F(TableTest, ResetAndCopyKeepTheSlot) {
    Enemy& a = *Make(1, 5, 6);
    a.hitPoints = 77;
    a.partsB[3] = 9;
    Enemy& b = *Make(2, 7, 8);
    // The destination comes first. Hit points and part lists are taken over, but b stays slot 129,
    // because the slot is its own place in the table.
    CopyEnemy(b, a);
    EXPECT_EQ(b.slot, 129);
    EXPECT_EQ(b.hitPoints, 77);
    EXPECT_EQ(b.partsB[3], 9);
    ResetEnemy(b);
    EXPECT_EQ(b.slot, 129);
    EXPECT_EQ(b.hitPoints, 0);
    // Empty entries in the part lists and circle radii hold -1, not 0, since 0 is a valid part
    // index.
    EXPECT_EQ(b.partsB[3], -1);
    EXPECT_EQ(b.circleRadius[15], -1);
    EXPECT_EQ(b.initMark, -100);
    EXPECT_EQ(b.alertMode, kUnaware);
}

TEST_F(TableTest, PromotionMovesTheRecordUpALayer) {
    Enemy& low = *Make(70, 300, 400);
    low.hitPoints = 55;
    Make(0, 0, 0);  // takes slot 128
    PromoteToNormalLayer(*g, low);
    EXPECT_EQ(low.state, 0);
    const Enemy& moved = Slot(129);
    EXPECT_EQ(moved.slot, 129);
    EXPECT_EQ(moved.hitPoints, 55);
    EXPECT_EQ(moved.x, 300);
    // A promotion counts as a creation in the normal layer: one for the record made there, one for
    // the record moved in.
    EXPECT_EQ(g->enemies.normalCount, 2);

    // With the normal layer full the record is destroyed instead.
    for (int i = 130; i < 256; ++i) Make(0, 0, 0);
    Enemy& other = *Make(70, 1, 1);
    PromoteToNormalLayer(*g, other);
    EXPECT_EQ(other.state, 3);
}

TEST_F(TableTest, SpotIsOccupiedByActiveSolidBodiesOnly) {
    Enemy& e = *Make(0, 100, 100);
    e.bodyRadius = 10;
    Enemy& o = *Make(0, 115, 100);
    o.bodyRadius = 6;
    EXPECT_FALSE(IsSpotOccupied(*g, e));  // the other is only placed
    o.state = 2;
    // The distance is 15 and the radii add up to 10 + 6 = 16, so the bodies overlap by one pixel.
    EXPECT_TRUE(IsSpotOccupied(*g, e));
    o.x = 116;  // bodies that only touch leave the spot free
    EXPECT_FALSE(IsSpotOccupied(*g, e));
    // At distance 10 the bodies clearly overlap, so only the solid flag, and then the crush mode,
    // can free the spot.
    o.x = 110;
    o.solid = 0;
    EXPECT_FALSE(IsSpotOccupied(*g, e));
    o.solid = 1;
    o.crushMode = 1;
    EXPECT_FALSE(IsSpotOccupied(*g, e));
    o.crushMode = 0;
    e.bodyRadius = 0;
    EXPECT_FALSE(IsSpotOccupied(*g, e));
    // Lower-layer bodies count as well; upper-layer ones do not.
    e.bodyRadius = 10;
    // Takes the normal-layer neighbour out, so that the results below depend on the other layers
    // alone.
    o.state = 0;
    Enemy& low = *Make(64, 100, 100);
    low.state = 2;
    low.bodyRadius = 5;
    EXPECT_TRUE(IsSpotOccupied(*g, e));
    low.state = 0;
    Enemy& up = *Make(128, 100, 100);
    up.state = 2;
    up.bodyRadius = 5;
    EXPECT_FALSE(IsSpotOccupied(*g, e));
}

// One call of SetEnemyReward: the inputs, then the score and reward it must leave in the record.
struct RewardCase {
    int hitPoints;
    int difficulty;
    bool giveScore, giveReward, triple;
    int score, reward;
};

// The score is the whole part of the square root times 100, at least 100, then scaled by 1 +
// difficulty / 2: 99 hit points on difficulty 2 give 9 x 100 x 2 = 1800. The reward ignores the
// difficulty and is tripled after rounding, 3 x 417 = 1251.
TEST_F(TableTest, RewardFollowsTheSquareRootOfTheHitPoints) {
    const RewardCase cases[] = {
        {2400, 1, true, true, false, 7200, 417},  // 48 x 100, x 1.5
        {2400, 0, true, true, false, 4800, 417},
        {2400, 3, true, true, false, 12000, 417},
        {2400, 1, true, true, true, 7200, 1251},
        {2400, 1, true, false, false, 4800, 0},   // no reward: the score stays unscaled
        {2400, 1, false, true, false, 0, 0},      // no score: nothing changes
        {0, 1, true, false, false, 100, 0},       // at least 100
        {99, 2, true, true, false, 1800, 78},     // sqrt 9.9 -> 9
        {-5, 1, true, false, false, 100, 0},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        Enemy e;
        g->progress.difficulty = int16_t(c.difficulty);
        SetEnemyReward(*g, e, c.hitPoints, c.giveScore, c.giveReward, c.triple);
        EXPECT_EQ(e.score, c.score);
        EXPECT_EQ(e.reward, c.reward);
    }
}

TEST_F(TableTest, SpeedFactor) {
    Enemy e;
    EXPECT_EQ(EnemySpeedFactor(*g, e), 1);
    g->stage.cleared = 1;
    EXPECT_EQ(EnemySpeedFactor(*g, e), 0);
    e.braking = 1;
    // The clear is still set here, so braking takes precedence over the full stop.
    EXPECT_EQ(EnemySpeedFactor(*g, e), 0.5);
}

TEST_F(TableTest, DamageFlashesDestroysAndScores) {
    Enemy& e = *Make(0, 0, 0);
    e.state = 2;
    e.hitPoints = 100;
    e.score = 300;
    DamageEnemy(*g, e, 60);
    EXPECT_EQ(e.hitPoints, 40);
    EXPECT_EQ(e.hitFlash, 128);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(g->progress.score, 0);
    // Brings the hit points to exactly 0, which already destroys the record; the score is paid
    // only now, not on the first hit.
    DamageEnemy(*g, e, 40);
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(g->progress.score, 300);

    Enemy& armour = *Make(0, 0, 0);
    armour.state = 2;
    // Hit points of -1 mark a record that damage can't wear down. Its own score of 300 must not be
    // added, so the total stays at 300.
    armour.hitPoints = -1;
    armour.score = 300;
    DamageEnemy(*g, armour, 1000);
    EXPECT_EQ(armour.hitPoints, -1);
    EXPECT_EQ(armour.state, 2);
    EXPECT_EQ(g->progress.score, 300);
}

}  // namespace
