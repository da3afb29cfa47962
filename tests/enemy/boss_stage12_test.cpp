// The stage-12 wall fortress on its own map: it waits out the stage's first frames, rolls
// in and on, shoves and hurts a tank caught behind its front wall, stops short of the
// map's end; its tracks turn shots away, its laser reaches far while the cannons hold
// their fire, and it dies through its long burning before the stage may end, leaving a
// ruin that no longer pushes.
#include <cmath>

#include "enemy/boss_stage_fixture.h"
#include "enemy/boss_types.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

namespace {

struct BossStage12Test : BossStageFixture {
    Enemy* Fortress() {
        Load(12);
        Frame();
        return Find(24);
    }
    PlayerTank& Tank() { return g->player.tank; }
    // The part of the body's upper list at the slot.
    EnemyPart& PartB(const Enemy& e, int slot) { return g->enemyParts.slots[e.partsB[slot]]; }
    // Damage the tank has taken this stage.
    int Damage() const { return g->player.status.stageDamage; }
};

TEST_F(BossStage12Test, WaitsThenRollsInAndOnWithItsWallAhead) {
    Enemy* f = Fortress();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->hitPoints, 132000);
    EXPECT_DOUBLE_EQ(g->enemies.movingWallX, f->x + kWallFortressFront);
    const double startX = f->x;
    RunUntil([&] { return g->stage.frameCounter >= 95; }, 200);
    EXPECT_EQ(f->x, startX);
    RunUntil([&] { return f->moveMode == 0; }, 400);  // entered at speed, then advancing
    EXPECT_GE(f->x, 64);
    RunUntil([] { return false; }, 120);
    EXPECT_NEAR(f->speed, 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(g->enemies.movingWallX, f->x + kWallFortressFront);
}

TEST_F(BossStage12Test, TheWallShovesAndHurtsOnlyWhatIsBehindIt) {
    Enemy* f = Fortress();
    ASSERT_NE(f, nullptr);
    RunUntil([&] { return f->moveMode == 0; }, 400);
    const double wall = g->enemies.movingWallX;
    struct Case {
        double offset;  // tank x from the wall line
        bool pushed;
    };
    for (const Case c : {Case{-20, true}, Case{0, true}, Case{20, false}}) {
        SCOPED_TRACE(c.offset);
        Tank().x = g->enemies.movingWallX + c.offset;
        Tank().y = f->y - 300;  // clear of the body's circles
        Tank().pushSpeed = 0;
        g->player.status.invulnerability = 0;
        const int before = Damage();
        RunStageFrame(*g);
        if (c.pushed) {
            EXPECT_DOUBLE_EQ(Tank().pushSpeed, std::max(Tank().speed, f->speed) * 1.25);
            EXPECT_EQ(Tank().pushDirection, 0);
            EXPECT_EQ(Damage(), before + 30);
        } else {
            EXPECT_EQ(Tank().pushSpeed, 0);
            EXPECT_EQ(Damage(), before);
        }
        Frame();  // healed
    }
    EXPECT_GT(g->enemies.movingWallX, wall);
}

TEST_F(BossStage12Test, StopsPastTheStopLine) {
    Enemy* f = Fortress();
    ASSERT_NE(f, nullptr);
    RunUntil([&] { return f->moveMode == 0 && f->speed == 0.6; }, 600);
    f->x = kWallFortressStopX - 20;
    Tank().x = f->x + 400;
    RunUntil([&] { return f->moveMode == 4; }, 200);
    EXPECT_EQ(f->moveMode, 4);
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(f->speed, 0);
    EXPECT_LT(f->x, kWallFortressStopX + 3);  // it brakes from its crawl
}

TEST_F(BossStage12Test, TheTracksTurnShotsAwayAndTheBodyTakesThem) {
    Enemy* f = Fortress();
    ASSERT_NE(f, nullptr);
    RunUntil([&] { return f->moveMode == 0; }, 400);
    const int full = f->hitPoints;
    // A rear track overlaps the body's rear circle: the track takes the shot first.
    const EnemyPart& track = g->enemyParts.slots[f->partsA[7]];
    ShellAt(track.x, track.y, 400);
    Frame();
    EXPECT_NE(g->player.shots[0].state, 2);
    EXPECT_EQ(f->hitPoints, full);
    ShellAt(f->x, f->y, 400);
    Frame();
    EXPECT_EQ(f->hitPoints, full - 400);
}

TEST_F(BossStage12Test, TheLaserReachesFarAndTheCannonsWaitForIt) {
    Enemy* f = Fortress();
    ASSERT_NE(f, nullptr);
    // The guns wake 400 frames in; the laser's first countdown follows.
    RunUntil([&] { return f->timerA != 0; }, 1200);
    ASSERT_NE(f->timerA, 0);
    EXPECT_EQ(f->initMark, 1);
    EnemyPart& laser = PartB(*f, 8);
    bool cannonStarted = false;
    bool reached = false;
    while (f->timerA != 0) {
        // The tank stands far ahead of the laser, in its line, clear of the wall.
        Tank().x = laser.x + 560;
        Tank().y = laser.y;
        const int cannonsBefore = PartB(*f, 6).counter[0] + PartB(*f, 7).counter[0];
        g->player.status.invulnerability = 0;
        const int before = Damage();
        Frame();
        const bool idleBefore = cannonsBefore == 0;
        if (idleBefore && PartB(*f, 6).counter[0] + PartB(*f, 7).counter[0] != 0)
            cannonStarted = true;
        reached = reached || Damage() > before;
    }
    EXPECT_FALSE(cannonStarted);
    EXPECT_TRUE(reached);
}

TEST_F(BossStage12Test, DiesBurningBeforeTheClearAndStaysAsARuin) {
    Enemy* f = Fortress();
    ASSERT_NE(f, nullptr);
    RunUntil([&] { return f->moveMode == 0; }, 400);
    DamageEnemy(*g, *f, f->hitPoints);
    Frame();
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(f->state, 4);
    EXPECT_EQ(g->stage.cleared, 1);
    const double wall = g->enemies.movingWallX;
    int held = 0;
    while (f->age < 119) {
        Frame();
        EXPECT_LE(g->stage.clearTimer, 1);  // held every frame
        EXPECT_DOUBLE_EQ(g->enemies.movingWallX, wall);  // the wall stays while it burns
        ++held;
    }
    EXPECT_GE(held, 117);
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(f->state, 4);
    EXPECT_EQ(f->frame, 1);
    EXPECT_EQ(g->enemies.movingWallX, 0);
    for (int16_t p : f->partsA) {
        if (p >= 0) {
            EXPECT_NE(g->enemyParts.slots[p].state, 2);
        }
    }
    RunUntil([] { return false; }, 20);
    EXPECT_GT(g->stage.clearTimer, 0);
    EXPECT_EQ(Tank().pushSpeed, 0);
}

}  // namespace
