// Track wheels riding on a leg pivot: they keep their place on the pivot and its angle
// exactly while it turns and walks, roll forward or backward with the distance moved, and
// a destroyed wheel keeps the cell of its last phase.
#include <cmath>

#include "hostile/hostile_fixture.h"
#include "hostile/part_track_wheels.h"
#include "stage/geometry.h"

namespace {

// Puts two wheels on one pivot, 31 pixels to either side, and moves the pivot by hand between runs
// of the wheel code. A run takes the wheel's place and angle from the pivot and turns the distance
// moved into a signed speed in counter[1]. RollParentTrackWheel adds that speed to the phase in
// counter[0], which picks the cell. The first run sets a new wheel up, so the tests make one
// before they judge motion or wreck a wheel.
struct ParentTrackWheelTest : HostileFixture {
    int pivot = -1, wheelA = -1, wheelB = -1;

    void SetUp() override {
        HostileFixture::SetUp();
        Enemy& host = g->enemies.records[300];
        host.state = 2;
        host.scalePercent = 100;
        pivot = AddPart(*g, 8, 0, -80, -80, 512, 300, -1, 0);
        wheelA = AddPart(*g, 0, 0, 0, -31, 512, 300, pivot, 100);
        wheelB = AddPart(*g, 1, 0, 0, 31, 512, 300, pivot, 100);
        Pivot().state = 2;
        Pivot().x = 500;
        Pivot().y = 400;
    }
    EnemyPart& Pivot() { return g->enemyParts.slots[pivot]; }
    EnemyPart& Wheel(int i) { return g->enemyParts.slots[i]; }
    void Roll() {
        RunParentTrackWheel(*g, Wheel(wheelA), 64, false);
        RunParentTrackWheel(*g, Wheel(wheelB), 64, false);
    }
};

TEST_F(ParentTrackWheelTest, StartsUnhurtAtTheVariantsScale) {
    Roll();
    const EnemyPart& w = Wheel(wheelA);
    EXPECT_EQ(w.state, 2);
    EXPECT_EQ(w.scale, 100);
    EXPECT_EQ(w.cell, 0);
    EXPECT_EQ(w.hitPoints, -1);
    EXPECT_EQ(w.shootable, 0);
    EXPECT_EQ(w.viewMargin, 64);
}

TEST_F(ParentTrackWheelTest, FollowsATurningWalkingPivotExactly) {
    Roll();
    double angle = 512;
    for (int f = 0; f < 200; ++f) {
        // 200 steps of 6.4 make 1280 units, a turn and a quarter, so the angle crosses the wrap at
        // 1024 on the way.
        angle = NormalizeAngleF(angle + 6.4);  // the pivot turns while it walks
        Pivot().angle = angle;
        Pivot().x += 1.5;
        Pivot().y -= 0.7;
        Roll();
        for (int w : {wheelA, wheelB}) {
            const EnemyPart& p = Wheel(w);
            EXPECT_EQ(p.angle, angle);
            // Compared for equality, not nearness: the place must come afresh from the pivot
            // through these same calls, since adding up steps would drift by rounding.
            EXPECT_EQ(p.x, OffsetX(*g, Pivot().x, 0, p.side, angle));
            EXPECT_EQ(p.y, OffsetY(*g, Pivot().y, 0, p.side, angle));
        }
    }
}

TEST_F(ParentTrackWheelTest, RollsByTheDistanceMovedAndItsDirection) {
    // The speed is 16 per pixel of the whole distance, cut to an integer: the slant covers 2.12
    // pixels, and 33.9 becomes 33. Its sign tells whether the move goes with the angle, so 3
    // pixels down while facing up (768) give -48.
    struct Case {
        const char* name;
        double dx, dy;
        int angle;
        int speed;
    } cases[] = {
        {"standing", 0, 0, 0, 0},
        {"forward along the pivot", 2, 0, 0, 32},
        {"backward against it", -2, 0, 0, -32},
        {"slanting forward", 1.5, -1.5, 0, 33},
        {"down the map, facing up", 0, 3, 768, -48},
    };
    for (const Case& c : cases) {
        // The Game stays the same, so this adds three more parts and points the indices at them;
        // Roll then leaves the earlier wheels alone.
        SetUp();
        Pivot().angle = c.angle;
        Roll();  // placed
        Roll();  // a still step
        Pivot().x += c.dx;
        Pivot().y += c.dy;
        Roll();
        EXPECT_EQ(Wheel(wheelA).counter[1], c.speed) << c.name;
    }
}

TEST_F(ParentTrackWheelTest, TheFirstPlacementIsNotARoll) {
    Pivot().x = 3000;  // far from where the wheel was made
    Roll();
    Roll();
    EXPECT_EQ(Wheel(wheelA).counter[1], 0);
}

TEST_F(ParentTrackWheelTest, ThePhaseWrapsAndPicksTheCell) {
    Roll();
    Roll();
    EnemyPart& w = Wheel(wheelA);
    // The phase wraps at 255, not 256: 250 + 20 = 270 leaves 15, and 10 - 32 = -22 comes back as
    // 233. A cell spans 64 phases, so 233 gives cell 3.
    struct Case {
        int phase, speed, after;
    } cases[] = {{200, 48, 248}, {250, 20, 15}, {10, -32, 233}, {0, -255, 0}};
    for (const Case& c : cases) {
        w.counter[0] = c.phase;
        w.counter[1] = c.speed;
        RollParentTrackWheel(*g, w);
        EXPECT_EQ(w.counter[0], c.after) << c.phase << " + " << c.speed;
        EXPECT_EQ(w.cell, c.after / 64);
    }
}

TEST_F(ParentTrackWheelTest, ADestroyedWheelKeepsTheCellOfItsPhase) {
    Roll();
    EnemyPart& w = Wheel(wheelA);
    w.counter[0] = 130;
    w.counter[1] = 40;
    w.state = 3;
    // The run that finds state 3 moves the wheel on to 4, and the phase stays at 130 although a
    // speed of 40 is set.
    Roll();
    EXPECT_EQ(w.state, 4);
    w.cell = -1;  // the part frame blanks a gone part before its run
    Roll();
    // Worked out again from the kept phase: 130 / 64 = 2.
    EXPECT_EQ(w.cell, 2);
    EXPECT_EQ(w.counter[0], 130);
}

TEST_F(ParentTrackWheelTest, AWreckCanKeepRolling) {
    Roll();
    EnemyPart& w = Wheel(wheelA);
    w.state = 3;
    Pivot().x += 2;
    // With true as the last argument the wheel stays in state 3 and still follows the pivot; the
    // false that Roll passes would take it to 4.
    RunParentTrackWheel(*g, w, 80, true);
    EXPECT_EQ(w.state, 3);
    EXPECT_EQ(w.x, Pivot().x);
}

}  // namespace
