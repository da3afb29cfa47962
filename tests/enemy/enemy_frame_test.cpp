// The frame every enemy runs through: waking, the hold until seen, shots, contact,
// crushing, the objective bookkeeping and the target markers.
#include <gtest/gtest.h>

#include <cmath>

#include "enemy_fixture.h"
#include "player/shots.h"

namespace {

struct FrameTest : EnemyFixture {
    // An active record of type 23 (no behaviour of its own) with one circle.
    Enemy& Dummy(double x, double y, int hitPoints = 100, int code = 23) {
        Enemy& e = *Make(code, x, y);
        e.state = 2;
        e.initMark = 0;
        e.hitPoints = hitPoints;
        e.circleRadius[0] = 10;
        e.circleRadius[1] = -1;
        return e;
    }
    // A live player shot of `damage` at (x, y) with one circle of radius 4.
    PlayerShot& Shot(int slot, double x, double y, int damage, bool endsOnHit = true) {
        PlayerShot& s = g->player.shots[slot];
        ClearShotSlot(s);
        s.state = 2;
        s.x = x;
        s.y = y;
        s.damage = damage;
        s.circleRadius[0] = 4;
        s.endsOnHit = endsOnHit;
        s.canHit = 1;
        return s;
    }
    void Update(const Enemy& e) { UpdateEnemy(*g, e.slot); }
};

TEST_F(FrameTest, AShotHitsOnlyAtFullScaleAndAlerts) {
    Enemy& e = Dummy(700, 500);
    e.scalePercent = 99;
    Shot(0, 700, 500, 30);
    Update(e);
    EXPECT_EQ(e.hitPoints, 100);
    EXPECT_EQ(e.alertMode, kUnaware);

    e.scalePercent = 100;
    Update(e);
    EXPECT_EQ(e.hitPoints, 70);
    EXPECT_EQ(e.alertMode, kAlerted);
    EXPECT_EQ(e.alertTargetX, g->player.tank.x);
    EXPECT_EQ(g->player.shots[0].state, 3);  // the shot ends on the hit
}

TEST_F(FrameTest, ABlastHitsTwoRecordsInOneFrame) {
    Enemy& a = Dummy(700, 500);
    Enemy& b = Dummy(705, 500);
    Shot(100, 702, 500, 40, false);
    Update(a);
    Update(b);
    EXPECT_EQ(a.hitPoints, 60);
    EXPECT_EQ(b.hitPoints, 60);
    EXPECT_EQ(g->player.shots[100].state, 2);
}

TEST_F(FrameTest, ArmourTakesTheSparkAndNeverDies) {
    Enemy& e = Dummy(700, 500, -1);
    e.score = 500;
    for (int i = 0; i < 5; ++i) {
        Shot(i, 700, 500, 1000);
        Update(e);
    }
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.hitPoints, -1);
    EXPECT_EQ(g->progress.score, 0);
    int sparks = 0;
    for (const Effect& fx : g->effects.effects) sparks += fx.kind == 30;
    EXPECT_GT(sparks, 0);
}

TEST_F(FrameTest, ATargetLowersTheCounterInTheFrameItFallsAndIsCounted) {
    g->map.targetCounter = 2;
    Enemy& e = Dummy(700, 500, 10);
    e.target = 1;
    Update(e);
    ASSERT_EQ(g->effects.markers.count, 1);  // its marker points at it
    EXPECT_EQ(g->effects.markers.angle[0], AngleTo(640, 640, 700, 500));
    const int d = int(std::hypot(60, 140));
    EXPECT_EQ(g->effects.markers.arrowDistance[0], d - 32);
    EXPECT_EQ(g->effects.markers.markDistance[0], d - 48);

    g->effects.markers.count = 0;
    Shot(0, 700, 500, 50);
    Update(e);
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(g->map.targetCounter, 1);
    EXPECT_EQ(g->stage.killCount, 1);
    EXPECT_EQ(g->effects.markers.count, 0);
    // The next frame runs no second count.
    Update(e);
    EXPECT_EQ(g->map.targetCounter, 1);
    EXPECT_EQ(g->stage.killCount, 1);
}

TEST_F(FrameTest, UpperLayerRecordsAreNeverKills) {
    Enemy& e = Dummy(700, 500, 10, 128 + 23);
    Shot(0, 700, 500, 50);
    Update(e);
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(g->stage.killCount, 0);
}

TEST_F(FrameTest, APlacedRecordWakesOnlyOutOfSight) {
    // In the starting view it waits.
    Enemy& near = *Make(23, 640, 500);
    g->stage.frameCounter = 1;
    Update(near);
    EXPECT_EQ(near.state, 1);
    // Far from the view it wakes on the first frame, unaware.
    Enemy& far = *Make(23, 640, 40);
    g->player.tank.y = 1200;
    Follow();
    Update(far);
    EXPECT_EQ(far.state, 2);
    EXPECT_EQ(far.alertMode, kUnaware);
    // After frame 40 the view leaving it wakes it alerted, heading for the tank.
    g->stage.frameCounter = 41;
    Update(near);
    EXPECT_EQ(near.state, 2);
    EXPECT_EQ(near.alertMode, kAlerted);
    EXPECT_EQ(near.alertTargetY, 1200);
}

TEST_F(FrameTest, ABodyOnTheSpotKeepsAPlacedRecordWaiting) {
    g->player.tank.y = 1200;
    Follow();
    Enemy& blocker = Dummy(640, 100);
    blocker.bodyRadius = 20;
    Enemy& e = *Make(23, 650, 100);
    e.bodyRadius = 20;
    Update(e);
    EXPECT_EQ(e.state, 1);
    blocker.state = 0;
    Update(e);
    EXPECT_EQ(e.state, 2);
}

TEST_F(FrameTest, HoldUntilSeenSkipsTheAlertTimerUntilInView) {
    Enemy& e = Dummy(640, 100);
    g->player.tank.y = 1200;
    Follow();
    e.holdUntilSeen = 1;
    e.alertMode = kAlerted;
    e.alertTimer = 5;
    Update(e);
    EXPECT_EQ(e.alertTimer, 5);
    g->player.tank.y = 300;
    Follow();
    Update(e);
    EXPECT_EQ(e.holdUntilSeen, 0);
    EXPECT_EQ(e.alertTimer, 4);
}

TEST_F(FrameTest, AnExpiredAlertForgetsTheTank) {
    Enemy& e = Dummy(700, 500);
    e.alertMode = kSearching;
    e.alertTimer = 1;
    e.moveMode = 3;
    e.braking = 1;
    Update(e);
    EXPECT_EQ(e.alertMode, kUnaware);
    EXPECT_EQ(e.moveMode, 0);
    EXPECT_EQ(e.braking, 0);
    EXPECT_EQ(e.alertAge, 0);
}

TEST_F(FrameTest, AChargeGoesOffUnderAGroundBodyOnly) {
    Enemy& charge = Dummy(700, 500);
    charge.crushMode = 1;
    Enemy& passer = Dummy(715, 500);  // within the two radii
    passer.hitLevel = 1;              // touches the tank only: does not set it off
    Update(charge);
    EXPECT_EQ(charge.state, 2);
    passer.hitLevel = 2;
    Update(charge);
    EXPECT_EQ(charge.state, 3);
}

TEST_F(FrameTest, NothingMovesWhileTheFuelOutFadeRuns) {
    Enemy& e = Dummy(700, 500);
    g->player.fuelOutCounter = 3;
    Shot(0, 700, 500, 50);
    Update(e);
    EXPECT_EQ(e.hitPoints, 100);
    EXPECT_EQ(e.age, 0);
}

TEST_F(FrameTest, AfterTheClearTheBodyStopsTurningAndFades) {
    Enemy& e = *Make(1, 640, 100);  // a light tank
    g->player.tank.y = 1200;
    Follow();
    Update(e);
    Update(e);
    ASSERT_EQ(e.state, 2);
    g->stage.cleared = 1;
    const int16_t heading = e.drawHeading;
    e.heading = NormalizeAngle(heading + 100);
    Update(e);
    EXPECT_EQ(e.drawHeading, heading);
    EXPECT_EQ(e.brightness, 251);
}

}  // namespace
