/*
 * Drives the stage camera through its follow, return, pan, hold and fixed-view states and checks
 * the map-to-screen mapping, the off-view tests and the screen shake built on it. Angles run 1024
 * to the turn, with 768 pointing up the map. UpdateCamera places the view's corner, the mapping
 * functions and IsOffView read it, and UpdateScreenShake sets the offsets that the mapping adds.
 * State left by one check carries into the next within a test, so the order of statements matters.
 */
#include "stage/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"

namespace {

class CameraTest : public ::testing::Test {
protected:
    // Declared before g, which is built from it, and cam after g, which it points into; members
    // initialise in this order.
    NullKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);
    CameraState& cam = g->camera;
};

TEST_F(CameraTest, ComposingAngleTurnsTheViewAngleUp) {
    cam.viewRotation = 768;  // facing up the map: drawn unturned
    EXPECT_EQ(ViewTurnAngle(cam), 0);
    EXPECT_EQ(ComposeAngleRadians(cam), 0.0);
    cam.viewRotation = 0;  // facing right: the map's +x must point up
    EXPECT_EQ(ViewTurnAngle(cam), 768);
    EXPECT_DOUBLE_EQ(ComposeAngleRadians(cam), 768 * 0.006135);
    // Zero already counts as a fixed view, which is drawn unturned whatever viewRotation says.
    cam.fixedViewX = 0;
    EXPECT_EQ(ComposeAngleRadians(cam), 0.0);
}

TEST_F(CameraTest, MapToScreenPutsTheTankBelowTheCentreAndTheViewAngleUp) {
    const double tankX = 1000, tankY = 2000;
    // The corner lands at (1000 - 240, 2000 - 320) = (760, 1680); image coordinates add a further
    // (220, 140), giving 460 both ways.
    UpdateCamera(cam, tankX, tankY, 8);
    EXPECT_EQ(MapToImageX(cam, tankX), 460);
    EXPECT_EQ(MapToImageY(cam, tankY), 460);
    for (int rotation : {768, 0, 256, 512, 100}) {
        cam.viewRotation = rotation;
        double dx = tankX - cam.cameraX, dy = tankY - cam.cameraY;
        EXPECT_EQ(MapToScreenX(*g, dx, dy), 240) << rotation;
        EXPECT_EQ(MapToScreenY(*g, dx, dy), 320) << rotation;
        // A point 100 pixels ahead along the view angle shows straight above the tank.
        double ax = tankX + 100 * g->trig.cos[rotation], ay = tankY + 100 * g->trig.sin[rotation];
        // 100 pixels ahead is 320 - 100 = 220 on screen; one pixel of slack absorbs rounding.
        EXPECT_NEAR(MapToScreenX(*g, ax - cam.cameraX, ay - cam.cameraY), 240, 1) << rotation;
        EXPECT_NEAR(MapToScreenY(*g, ax - cam.cameraX, ay - cam.cameraY), 220, 1) << rotation;
    }
    // The tank's point is the pivot of the turn, so with rotation still 100 only the shake moves
    // it.
    cam.shakeX = 3;
    cam.shakeY = -2;
    EXPECT_EQ(MapToScreenX(*g, 240, 320), 243);
    EXPECT_EQ(MapToScreenY(*g, 240, 320), 318);
}

TEST_F(CameraTest, ReturnTakesThreeFramesFromFortyPixels) {
    const double tankX = 500, tankY = 500;
    cam.cameraX = tankX - 240 - 40;
    cam.cameraY = tankY - 320;
    cam.mode = kCameraReturn;
    // The gap closes 40, 24, 8, 0: two steps of 16, then a last one cut to 8, which also switches
    // the mode to follow.
    const double expected[] = {tankX - 240 - 24, tankX - 240 - 8, tankX - 240};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(cam.mode, kCameraReturn);
        UpdateCamera(cam, tankX, tankY, 8);
        EXPECT_EQ(cam.cameraX, expected[frame]);
        EXPECT_EQ(cam.cameraY, tankY - 320);
    }
    EXPECT_EQ(cam.mode, kCameraFollow);
}

TEST_F(CameraTest, PanReachesItsTargetAndHolds) {
    cam.cameraX = 0;
    cam.cameraY = 0;
    cam.cameraTargetX = 100;
    cam.cameraTargetY = -100;
    cam.mode = kCameraPan;
    int frames = 0;
    // At 8 a frame, 12 frames cover 96 and the 13th is cut to the last 4. The cap of 100 ends the
    // loop if the pan never arrives.
    while (cam.mode == kCameraPan && frames < 100) {
        UpdateCamera(cam, 0, 0, 8);
        ++frames;
    }
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(cam.mode, kCameraHold);
    EXPECT_EQ(cam.cameraX, 100);
    EXPECT_EQ(cam.cameraY, -100);
    // Held while the tank moves on.
    UpdateCamera(cam, 900, 900, 8);
    EXPECT_EQ(cam.cameraX, 100);

    EXPECT_EQ(CameraPanStep(3, true), 4);
    EXPECT_EQ(CameraPanStep(4, true), 8);
    EXPECT_EQ(CameraPanStep(3, false), 8);
}

TEST_F(CameraTest, LookAtAimsBehindThePointAndFixedViewOverridesModes) {
    // Facing up: the point 80 behind (300, 400) is (300, 480); placed where the tank sits.
    CameraLookAt(*g, true, 300, 400, 768);
    EXPECT_EQ(cam.mode, kCameraHold);
    EXPECT_DOUBLE_EQ(cam.cameraTargetX, 300 - 240);
    EXPECT_DOUBLE_EQ(cam.cameraTargetY, 480 - 320);
    // Facing right, the point behind is (220, 400). False leaves the camera to pan there, where
    // true gave hold at once.
    CameraLookAt(*g, false, 300, 400, 0);
    EXPECT_EQ(cam.mode, kCameraPan);
    EXPECT_DOUBLE_EQ(cam.cameraTargetX, 220 - 240);

    cam.fixedViewX = 64;
    cam.fixedViewY = 32;
    // The fixed view sets the corner directly and the pending pan does not advance, so the mode
    // stays as it was.
    UpdateCamera(cam, 1000, 1000, 8);
    EXPECT_EQ(cam.cameraX, 64);
    EXPECT_EQ(cam.cameraY, 32);
    EXPECT_EQ(cam.mode, kCameraPan);
}

TEST_F(CameraTest, OffViewTests) {
    UpdateCamera(cam, 1000, 1000, 8);  // view facing up: map x 760..1240, y 680..1160
    // An object is off only when its whole radius clears the edge: 750 + 16 reaches 760 and is in,
    // 670 + 5 falls short of 680. A negative radius is never off.
    struct Case {
        double x, y, r;
        bool off;
    } cases[] = {
        {1000, 1000, 0, false}, {750, 1000, 0, true},  {750, 1000, 16, false},
        {1000, 670, 5, true},   {1000, 1170, 11, false}, {5000, 5000, -1, false},
    };
    for (const Case& k : cases) EXPECT_EQ(IsOffView(*g, k.x, k.y, k.r), k.off) << k.x << "," << k.y;
    cam.fixedViewX = 100;
    cam.fixedViewY = 200;
    EXPECT_FALSE(IsOffView(*g, 100, 200, 0));
    EXPECT_TRUE(IsOffView(*g, 90, 200, 5));
    // The view is 480 wide and its edge counts as inside: 590 - 10 = 580 = 100 + 480, while 591 is
    // one past it.
    EXPECT_FALSE(IsOffView(*g, 590, 690, 10));
    EXPECT_TRUE(IsOffView(*g, 591, 690, 10));
    EXPECT_FALSE(IsOffView(*g, -1e6, 0, -3));

    // The same rule in image coordinates, where the window spans 220..700 by 140..620.
    EXPECT_FALSE(IsOffImageWindow(220, 140, 0));
    EXPECT_TRUE(IsOffImageWindow(219, 140, 0));
    EXPECT_FALSE(IsOffImageWindow(710, 630, 10));
    EXPECT_TRUE(IsOffImageWindow(711, 300, 10));
}

TEST_F(CameraTest, ShakeRunsItsDurationPlusOneFrameThenFades) {
    StartScreenShake(cam, 2);
    EXPECT_EQ(UpdateScreenShake(*g), 1);
    EXPECT_TRUE(cam.shakeOn);
    EXPECT_EQ(cam.shakeAmplitude, 2);
    EXPECT_EQ(UpdateScreenShake(*g), 2);
    EXPECT_TRUE(cam.shakeOn);
    EXPECT_EQ(UpdateScreenShake(*g), 3);
    EXPECT_FALSE(cam.shakeOn);
    EXPECT_EQ(cam.shakeX, 0);
    EXPECT_EQ(cam.shakeY, 0);
    // Three calls raised it by 2 each; once the shake is over, each call takes 1 off.
    EXPECT_EQ(cam.shakeAmplitude, 6);
    EXPECT_EQ(UpdateScreenShake(*g), 0);
    EXPECT_EQ(cam.shakeAmplitude, 5);

    // Offsets stay within half the amplitude, and the game's own generator is not drawn.
    uint32_t before = g->rng.state;
    StartScreenShake(cam, 200);
    // A duration of 200 ends on call 201, so the shake is still on here and no fading has begun.
    for (int i = 0; i < 200; ++i) {
        UpdateScreenShake(*g);
        // Half of the peak amplitude 9, in whole pixels, is 4.
        EXPECT_LE(std::abs(cam.shakeX), 4);
        EXPECT_LE(std::abs(cam.shakeY), 4);
    }
    // Raised by 2 while below 8: from the faded 5 it ends at 9.
    EXPECT_EQ(cam.shakeAmplitude, 9);
    EXPECT_EQ(g->rng.state, before);
}

}  // namespace
