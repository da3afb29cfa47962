/*
 * Checks one frame of the tank update at a time: steering, turret turning, hull and tread motion,
 * shoves, flight on a fixed view, terrain, hazards and drawing. A test writes hold counts, mouse
 * or stick state into the game, calls UpdateTank and compares the tank's fields with worked-out
 * numbers. Angles run 1024 to a full turn with y pointing down, so 0 is right, 256 down and 768 up
 * the screen. The expectations build on a tank at (480, 480) whose view and hull both start at
 * 768. Table tests call Fresh before a row so that nothing carries over from the row before.
 */
#include <cmath>

#include "core/scripted_input.h"
#include "effects/hazards.h"
#include "player/player_fixture.h"
#include "stage/geometry.h"

namespace {

using TankTest = PlayerFixture;

// Direction of a small step in angle units (AngleTo treats a zero dx as 1).
double StepAngle(double dx, double dy) {
    // atan2 gives -pi to pi, which scales to -512..512; negative results are lifted by a full
    // turn. A step of (0, -2) gives -256 and so 768.
    double a = std::atan2(dy, dx) * 512 / M_PI;
    return a < 0 ? a + 1024 : a;
}

// Holds the directions for one frame of the tank update (hold count 1 or more).
void HoldDirections(Game& g, bool up, bool down, bool left, bool right) {
    // The count grows by one per call and drops to 0 on release, so a held button needs this call
    // before every UpdateTank. A test that skips the call leaves the last directions held.
    g.input.padHold[3] = up ? g.input.padHold[3] + 1 : 0;
    g.input.padHold[0] = down ? g.input.padHold[0] + 1 : 0;
    g.input.padHold[1] = left ? g.input.padHold[1] + 1 : 0;
    g.input.padHold[2] = right ? g.input.padHold[2] + 1 : 0;
}

TEST_F(TankTest, TheButtonsDriveRelativeToTheView) {
    constexpr int kStill = 9999;
    struct Case {
        bool up, down, left, right;
        int offset;  // from the view angle; kStill stands still
    };
    // Opposite buttons cancel before the angle is chosen: up and down with left gives plain left,
    // -256, while all four together give no move at all. A diagonal lies halfway between its two
    // directions, so up and left is -128.
    const Case cases[] = {
        {true, false, false, false, 0},    {false, true, false, false, 512},
        {false, false, true, false, -256}, {false, false, false, true, 256},
        {true, false, true, false, -128},  {true, false, false, true, 128},
        {false, true, true, false, -384},  {false, true, false, true, 384},
        {true, true, false, false, kStill},    {false, false, true, true, kStill},
        {true, true, true, true, kStill},      {true, true, true, false, -256},
    };
    // The second view is not a multiple of 256, which catches code that steers by screen axes. It
    // also takes the sum below zero: 100 - 256 = -156 must become 868.
    for (int view : {768, 100}) {
        for (const Case& c : cases) {
            Fresh();
            PlaceTankAtStart(*g, 480, 480, view);
            HoldDirections(*g, c.up, c.down, c.left, c.right);
            UpdateTank(*g);
            const PlayerTank& t = g->player.tank;
            const double moved = std::hypot(t.x - 480, t.y - 480);
            if (c.offset == kStill) {
                EXPECT_EQ(moved, 0) << view << " " << c.up << c.down << c.left << c.right;
                continue;
            }
            // Diagonals cover the same 2 pixels as straight moves; adding two full steps would
            // give about 2.83.
            EXPECT_NEAR(moved, 2.0, 1e-9);
            const int expected = NormalizeAngle(view + c.offset);
            // View 768 driving right expects 0, yet rounding can put the measured angle just below
            // 1024. Subtracting the two directly would then report nearly a full turn of error.
            EXPECT_LE(std::abs(AngleDiffF(StepAngle(t.x - 480, t.y - 480), expected)), 0.01)
                << view << " " << c.up << c.down << c.left << c.right;
        }
    }
}

TEST_F(TankTest, TheMouseTurnsTheViewAtMostSixteenUnits) {
    struct Case {
        int mouseX, sensitivity, turn;
    };
    // The rows fit (mouseX - 240) * sensitivity / 20, cut towards zero and held to 16 either way.
    // So 260 at 5 gives 5, 237 gives -0.75 and thus 0, 340 gives 25 and is held to 16, and 250 at
    // 10 gives 5.
    const Case cases[] = {{340, 5, 16}, {260, 5, 5}, {243, 5, 0}, {237, 5, 0},
                          {228, 5, -3}, {140, 5, -16}, {250, 10, 5}};
    for (const Case& c : cases) {
        Fresh();
        g->settings.mouseSensitivity = c.sensitivity;
        kit.SetMousePosition(c.mouseX, 240);
        UpdateTank(*g);
        EXPECT_EQ(g->player.tank.viewAngle, NormalizeAngle(768 + c.turn)) << c.mouseX;
        int x = 0, y = 0;
        kit.GetMousePosition(&x, &y);
        EXPECT_EQ(x, 240);  // put back to the centre
    }
}

// Depends on the update putting the mouse back to the centre. If the offset of 100 stayed, the
// five further updates would add 16 apiece and end at 864.
TEST_F(TankTest, AMouseAtRestStopsTurningTheTurret) {
    kit.SetMousePosition(340, 240);
    UpdateTank(*g);
    EXPECT_EQ(g->player.tank.viewAngle, 768 + 16);
    for (int i = 0; i < 5; ++i) UpdateTank(*g);  // the mouse stays put
    EXPECT_EQ(g->player.tank.viewAngle, 768 + 16);
}

TEST_F(TankTest, TheRightStickTurnsInProportionUpToTheMousesFastest) {
    struct Case {
        const char* what;
        int stickX, mouseX;
        int turnButtonSlot;  // -1: none held
        int turn;
    };
    // Stick travel of 1000 is worth 16, so 62 gives 0.99 and is cut to 0. Mouse and stick add up,
    // and the mouse is limited before the sum: 340 gives 16, and 16 - 8 = 8, where an unlimited 25
    // - 8 would have ended at 16. The sum is limited again, so 16 + 16 stays 16. A moved stick
    // replaces the trigger's 4 instead of adding to it.
    const Case cases[] = {
        {"full right", 1000, 240, -1, 16},
        {"full left", -1000, 240, -1, -16},
        {"half way", 500, 240, -1, 8},
        {"a quarter left", -250, 240, -1, -4},
        {"barely pushed", 62, 240, -1, 0},
        {"with the mouse, still at most the mouse's fastest", 1000, 340, -1, 16},
        {"the stick against the mouse", -500, 340, -1, 8},
        {"stick at rest: the trigger turns", 0, 240, kPadTurnRight, 4},
        {"the stick wins over the trigger", 1000, 240, kPadTurnLeft, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        ScriptedInput script;
        script.HoldRightStick(0, 1, c.stickX, 0);
        kit.SetInputSource(&script);
        // The stick value is taken in here and stays in force after the source is removed. The
        // script is a local of this loop pass, so the kit must let go of it before the pass ends.
        kit.PumpMessages();
        kit.SetInputSource(nullptr);
        kit.SetMousePosition(c.mouseX, 240);
        if (c.turnButtonSlot >= 0) Pad(g->settings.padBinding[c.turnButtonSlot], 1);
        UpdateTank(*g);
        EXPECT_EQ(g->player.tank.viewAngle, NormalizeAngle(768 + c.turn));
    }
}

TEST_F(TankTest, TheTurnButtonsTurnByFourAndRightWins) {
    Pad(g->settings.padBinding[2], 1);
    UpdateTank(*g);
    EXPECT_EQ(g->player.tank.viewAngle, 764);
    // Left is still held from the first half, so this frame has both buttons down. Right winning
    // takes 764 back to 768; cancelling out would have left 764.
    Pad(g->settings.padBinding[3], 1);
    UpdateTank(*g);
    EXPECT_EQ(g->player.tank.viewAngle, 768);
}

TEST_F(TankTest, BackingUpKeepsTheHullsHeading) {
    HoldDirections(*g, true, false, false, false);
    UpdateTank(*g);
    UpdateTank(*g);  // the treads roll by last frame's travel
    EXPECT_GT(g->player.tank.treadPhaseSpeed[0], 0);
    for (int i = 0; i < 20; ++i) {
        HoldDirections(*g, false, true, false, false);
        UpdateTank(*g);
    }
    EXPECT_EQ(g->player.tank.bodyAngle, 768);
    // Two frames forward took y from 480 to 476, then 20 frames back at 2 pixels add 40. The hull
    // stays at 768 meanwhile, since reversing must not swing it round to 256.
    EXPECT_NEAR(g->player.tank.y, 476 + 40, 1e-9);
    EXPECT_LT(g->player.tank.treadPhaseSpeed[0], 0);  // the treads run backwards

    // Driving right turns the hull towards it by 12 a frame (a tie keeps the move angle).
    HoldDirections(*g, false, false, false, true);
    UpdateTank(*g);
    EXPECT_EQ(g->player.tank.bodyAngle, 780);
}

TEST_F(TankTest, ATreadJumpTooLongForItsSpeedFieldWraps) {
    UpdateTank(*g);  // the tread points settle beside the hull
    PlayerTank& t = g->player.tank;
    // 2500 pixels behind, to the left: 16 x 2500 = 40000 wraps to -25536 in 16 bits, and
    // a tread that travelled across the hull's heading counts as running backwards.
    t.treadX[0] -= 2500;
    UpdateTank(*g);
    // The wrapped -25536 is negated because the tread counts as running backwards, which makes the
    // result positive. The other tread did not move and stays at 0.
    EXPECT_EQ(t.treadPhaseSpeed[0], 25536);
    EXPECT_EQ(t.treadPhaseSpeed[1], 0);
}

TEST_F(TankTest, TheHullDoesNotTurnWhileStanding) {
    g->player.tank.viewAngle = 0;
    UpdateTank(*g);
    EXPECT_EQ(g->player.tank.bodyAngle, 768);
}

TEST_F(TankTest, TheMapEdgeKeepsTheCentreSixteenPixelsIn) {
    PlaceTankAtStart(*g, 20, 30, 768);
    // Ten frames are just enough. A diagonal step moves about 1.41 on each axis, so without the
    // limit y would go from 30 to 15.86, barely past 16.
    for (int i = 0; i < 10; ++i) {
        HoldDirections(*g, true, false, true, false);
        UpdateTank(*g);
    }
    EXPECT_DOUBLE_EQ(g->player.tank.x, 16);
    EXPECT_DOUBLE_EQ(g->player.tank.y, 16);
    // The map is 30 cells of 32 pixels, 960 in all, so the far limit is 944 and the tank starts
    // one pixel short of it.
    PlaceTankAtStart(*g, 30 * 32 - 17, 30 * 32 - 17, 768);
    for (int i = 0; i < 10; ++i) {
        HoldDirections(*g, false, true, false, true);
        UpdateTank(*g);
    }
    EXPECT_DOUBLE_EQ(g->player.tank.x, 30 * 32 - 16);
    EXPECT_DOUBLE_EQ(g->player.tank.y, 30 * 32 - 16);
}

TEST_F(TankTest, NoDrivingWithoutFuelACrewOrEarlyInTheStage) {
    struct Case {
        const char* why;
        void (*prepare)(Game&);
    };
    // Each row sets up a single obstacle on a fresh game, so a failure names its cause. A frame
    // counter of 29 is still too early. Without the obstacle the held up button would take y to
    // 478.
    const Case cases[] = {
        {"no fuel", [](Game& g) { g.progress.fuel = 0; }},
        {"current crew member fallen", [](Game& g) { g.progress.crewHitPoints[0] = 0; }},
        {"first 30 frames", [](Game& g) { g.stage.frameCounter = 29; }},
        {"stage event", [](Game& g) { g.player.tank.stageEvent = 1; }},
        {"camera elsewhere", [](Game& g) { g.camera.mode = 2; }},
        {"frozen by the final stage", [](Game& g) { g.stage.objectSplit = 9999; }},
    };
    for (const Case& c : cases) {
        Fresh();
        c.prepare(*g);
        HoldDirections(*g, true, false, false, false);
        UpdateTank(*g);
        EXPECT_DOUBLE_EQ(g->player.tank.y, 480) << c.why;
    }
}

TEST_F(TankTest, APushShovesTheTankAndFades) {
    PlayerTank& t = g->player.tank;
    t.pushSpeed = 0.8;
    t.pushDirection = 0;
    HoldDirections(*g, true, false, false, false);
    UpdateTank(*g);
    EXPECT_DOUBLE_EQ(t.x, 480.8);
    EXPECT_DOUBLE_EQ(t.y, 478);  // driving on while shoved
    EXPECT_DOUBLE_EQ(t.pushSpeed, 0.75);
    // The first frame took off 0.05; at that rate 0.75 is gone in 15 frames and the rest check
    // that the speed stays at 0 and does not turn negative.
    for (int i = 0; i < 20; ++i) UpdateTank(*g);
    EXPECT_DOUBLE_EQ(t.pushSpeed, 0);
}

// Nonzero fixedViewX and fixedViewY put the tank in flight. Unlike on the ground, where driving
// and the shove add up, y must stay at 480 here although up is held.
TEST_F(TankTest, InFlightAShoveTakesTheControls) {
    g->camera.fixedViewX = 240;
    g->camera.fixedViewY = 240;
    PlayerTank& t = g->player.tank;
    t.pushSpeed = 0.8;
    t.pushDirection = 0;
    HoldDirections(*g, true, false, false, false);
    UpdateTank(*g);
    EXPECT_DOUBLE_EQ(t.x, 480.8);
    EXPECT_DOUBLE_EQ(t.y, 480);
}

TEST_F(TankTest, MinimumPositionAndSkippedMove) {
    PlayerTank& t = g->player.tank;
    // The flag lasts for one update: it suppresses that move and is cleared by it, so the loop
    // below drives normally.
    t.skipMove = 1;
    HoldDirections(*g, true, false, false, false);
    UpdateTank(*g);
    EXPECT_DOUBLE_EQ(t.y, 480);
    EXPECT_EQ(t.skipMove, 0);
    // One step from 480 would reach 478, so the limit already applies in the first frame, and the
    // later frames must not creep past it.
    t.minY = 479;
    for (int i = 0; i < 3; ++i) {
        HoldDirections(*g, true, false, false, false);
        UpdateTank(*g);
    }
    EXPECT_DOUBLE_EQ(t.y, 479);
}

TEST_F(TankTest, OnAFixedViewTheTankFliesInScreenDirections) {
    g->camera.fixedViewX = 240;
    g->camera.fixedViewY = 240;
    PlayerTank& t = g->player.tank;
    t.viewAngle = 900;  // more than 64 from the hull: held to the arc
    HoldDirections(*g, true, false, false, true);
    UpdateTank(*g);
    EXPECT_EQ(t.viewAngle, 768 + 64);
    // Up and right is 768 + 128 = 896 whatever the turret's angle, and the flying step is 3 pixels
    // instead of 2. That is about 2.12 right and 2.12 up.
    EXPECT_NEAR(t.x - 480, 3.0 * std::cos(896 * M_PI / 512), 1e-9);
    EXPECT_NEAR(t.y - 480, 3.0 * std::sin(896 * M_PI / 512), 1e-9);
    EXPECT_EQ(t.bodyAngle, 772);  // leaning right
    // The flight counter cycles 12..17.
    for (int i = 0; i < 20; ++i) UpdateTank(*g);
    EXPECT_GE(t.flightCounter, 12);
    EXPECT_LE(t.flightCounter, 17);
    // Kept inside the fixed view.
    for (int i = 0; i < 200; ++i) {
        HoldDirections(*g, true, false, true, false);
        UpdateTank(*g);
    }
    EXPECT_DOUBLE_EQ(t.x, 256);
    EXPECT_DOUBLE_EQ(t.y, 256);
}

// In the sky the treads ride under the flying hull, not where the tank stood when the
// view was fixed: every tread drawn lies beside the hull, 14 pixels to either side.
TEST_F(TankTest, OnAFixedViewTheTreadsAreDrawnAtTheFlyingTank) {
    LoadPlayerImages(*g);
    UpdateTank(*g);  // the treads' last points in the turning view
    g->camera.fixedViewX = 240;
    g->camera.fixedViewY = 240;
    // Sixty flying steps of 3 pixels take the hull about 180 pixels away, so treads left at their
    // old points would miss the 14 pixel check by far.
    for (int i = 0; i < 60; ++i) {
        HoldDirections(*g, true, false, true, false);
        UpdateTank(*g);
    }
    kit.draws.clear();
    UpdateTank(*g);
    // Points into kit.draws, so nothing may be drawn or cleared until the loops below are done
    // with it.
    const RecordingKit::Draw* hull = nullptr;
    int treads = 0;
    for (const RecordingKit::Draw& d : kit.draws)
        if (kit.What(d.handle) == "data/jiki/jiki.bmp#7") hull = &d;
    ASSERT_NE(hull, nullptr);
    for (const RecordingKit::Draw& d : kit.draws) {
        // rfind with start 0 can match only at the front, which makes this a test for the prefix;
        // any tread image number is accepted.
        if (kit.What(d.handle).rfind("data/jiki/jiki_cata.bmp#", 0) != 0) continue;
        ++treads;
        EXPECT_NEAR(std::hypot(d.x - hull->x, d.y - hull->y), 14, 1);  // whole image pixels
    }
    EXPECT_EQ(treads, 2);  // no shadows in the sky
}

// Adds terrain to the tank tests. Cells are 32 pixels wide and stored row by row; in these tests
// value 1 blocks the tank and 9 is rough ground.
struct TankTerrainTest : TankTest {
    void Cell(int column, int row, int value) {
        g->map.terrain.Set(row * StageMap::kColumns + column, value);
    }
    void WallColumn(int column) {
        for (int row = 0; row < 30; ++row) Cell(column, row, 1);
    }
    void DriveForward(int frames) {
        for (int i = 0; i < frames; ++i) {
            HoldDirections(*g, true, false, false, false);
            UpdateTank(*g);
        }
    }
};

TEST_F(TankTerrainTest, HeadOnIntoAWallTheTankStopsWithoutSliding) {
    WallColumn(20);  // x 640..672
    PlaceTankAtStart(*g, 600, 480, 0);
    DriveForward(30);
    const PlayerTank& t = g->player.tank;
    // The tank's front reaches 19 pixels ahead of its centre, so the centre may not pass 621.
    // Steps of 2 from 600 stop at 620, and the lower bound allows for one step that was refused.
    EXPECT_LT(t.x, 640 - 19 + 0.001);
    EXPECT_GT(t.x, 640 - 19 - 2.001);
    EXPECT_DOUBLE_EQ(t.y, 480);
}

TEST_F(TankTerrainTest, AtASlantTheTankSlidesAlongTheWall) {
    WallColumn(20);
    PlaceTankAtStart(*g, 600, 480, 64);  // heading right and a little down
    DriveForward(40);
    const PlayerTank& t = g->player.tank;
    EXPECT_LT(t.x, 640 - 19 + 0.001);
    // A slant of 64 is 22.5 degrees, whose downward share over 40 frames is only about 31 pixels.
    // Passing 40 shows that the move is turned along the wall, not merely stripped of its sideways
    // part.
    EXPECT_GT(t.y, 480 + 40);  // slid down along the face
    EXPECT_EQ(t.moveAngle, 256);

    // The other way round it slides up.
    PlaceTankAtStart(*g, 600, 480, 1024 - 64);
    DriveForward(40);
    EXPECT_LT(t.y, 480 - 40);
}

TEST_F(TankTerrainTest, RoughGroundSlowsTheTank) {
    for (int c = 10; c < 20; ++c)
        for (int r = 10; r < 20; ++r) Cell(c, r, 9);
    // The flag found in one frame slows the next, so the speed is measured from the second frame
    // on: 2 * 0.66 = 1.32 pixels.
    DriveForward(1);  // the first frame finds the rough ground under the tank
    EXPECT_EQ(g->player.tank.rough, 1);
    const double y = g->player.tank.y;
    DriveForward(1);
    EXPECT_NEAR(y - g->player.tank.y, 2.0 * 0.66, 1e-9);
    EXPECT_TRUE(g->camera.shakeOn);  // bumping along
    EXPECT_EQ(g->camera.shakeDuration, 2);
}

TEST_F(TankTest, AHazardTouchingTheTankHurtsItAndIsSpent) {
    LaunchHazard(*g, kHazardHoming, 480, 440, 0);
    UpdateTank(*g);  // launched
    Hazard& h = g->effects.hazards[0];
    ASSERT_EQ(h.state, 2);
    // Moved by hand to 10 pixels above the tank's centre, so that the hit does not depend on the
    // hazard's flight.
    h.x = 480;
    h.y = 470;
    UpdateTank(*g);
    EXPECT_EQ(g->progress.crewHitPoints[0], 10000 - 2500);
    EXPECT_EQ(h.state, 0);  // blew up in its own update
    // The count still reads 1 in the frame of the hit although the slot is already free.
    EXPECT_EQ(g->effects.activeHazards, 1);
}

TEST_F(TankTest, TheTankIsDrawnWithShadowsAndBlinksAfterAHit) {
    LoadPlayerImages(*g);
    UpdateTank(*g);
    ASSERT_EQ(kit.draws.size(), 8u);  // shadows of treads, hull, turret; treads, hull, turret
    // Two tread shadows come first, so index 2 is the hull's shadow, drawn 3 pixels to the right.
    EXPECT_EQ(kit.What(kit.draws[2].handle), "data/jiki/jiki.bmp#0");
    EXPECT_EQ(kit.draws[2].x, 460 + 3);  // the tank sits at the world image's centre
    EXPECT_EQ(kit.What(kit.draws.back().handle), "data/jiki/jikihou1.bmp#0");

    Crew(3, 1, 2);
    g->player.status.invulnerability = 6;  // counts down to 5 before the drawing: hidden
    kit.draws.clear();
    UpdateTank(*g);
    EXPECT_TRUE(kit.draws.empty());
    // The counter goes from 5 to 4 here and the tank shows again, which is the other half of the
    // blink.
    UpdateTank(*g);
    ASSERT_EQ(kit.draws.size(), 8u);
    EXPECT_EQ(kit.What(kit.draws.back().handle), "data/jiki/jikihou4.bmp#0");
}

}  // namespace
