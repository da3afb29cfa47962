/*
 * Moves the camera point over the map, aims it at chosen points and shakes the screen, with all
 * state kept in CameraState. CameraLookAt only stores a target and a mode; UpdateCamera then does
 * the moving, one step per call, and switches the mode itself when a slide arrives.
 * StartScreenShake likewise only arms a shake, which UpdateScreenShake plays out call by call.
 */
#include "stage/camera.h"

#include <cmath>

#include "game/game.h"
#include "stage/geometry.h"

void UpdateCamera(CameraState& cam, double tankX, double tankY, int panStep) {
    // A fixed view overrides the mode without changing it, so the earlier movement resumes once
    // the view is released.
    if (IsViewFixed(cam)) {
        cam.cameraX = cam.fixedViewX;
        cam.cameraY = cam.fixedViewY;
        return;
    }
    double fx = tankX - 240, fy = tankY - 320;
    switch (cam.mode) {
        case kCameraFollow:
            cam.cameraX = fx;
            cam.cameraY = fy;
            break;
        case kCameraReturn:
            cam.cameraX = Approach(cam.cameraX, 16, fx);
            cam.cameraY = Approach(cam.cameraY, 16, fy);
            // Exact comparison works because Approach returns the target itself instead of passing
            // it.
            if (cam.cameraX == fx && cam.cameraY == fy) cam.mode = kCameraFollow;
            break;
        case kCameraPan:
            cam.cameraX = Approach(cam.cameraX, panStep, cam.cameraTargetX);
            cam.cameraY = Approach(cam.cameraY, panStep, cam.cameraTargetY);
            if (cam.cameraX == cam.cameraTargetX && cam.cameraY == cam.cameraTargetY) cam.mode = kCameraHold;
            break;
        case kCameraHold:
            cam.cameraX = cam.cameraTargetX;
            cam.cameraY = cam.cameraTargetY;
            break;
        default:
            break;
    }
}

int CameraPanStep(int stage, bool hasOpeningConversation) {
    return hasOpeningConversation && stage != 4 ? 4 : 8;
}

void CameraLookAt(Game& g, bool hold, double x, double y, int viewAngle) {
    CameraState& cam = g.camera;
    // At viewAngle 768 the offset points 80 down the map, so the target is about (x - 240, y -
    // 240), which centres the point in the 480 x 480 view.
    cam.cameraTargetX = OffsetX(g, x, 80, 0, viewAngle + 512) - 240;
    cam.cameraTargetY = OffsetY(g, y, 80, 0, viewAngle + 512) - 320;
    cam.mode = hold ? kCameraHold : kCameraPan;
}

void StartScreenShake(CameraState& cam, int frames) {
    cam.shakeOn = true;
    cam.shakeFrame = 0;
    cam.shakeDuration = frames;
}

namespace {

int ShakeOffset(Kit& kit, int amplitude) {
    int k = kit.RandomInt(10000);
    // At amplitude 8, k = 0 gives -4, while k = 9999 gives 7.9984, cut to 7 and halved to 3.
    return static_cast<int>(std::trunc(k * 2.0 * amplitude / 10000 - amplitude)) / 2;
}

}  // namespace

int UpdateScreenShake(Game& g) {
    CameraState& cam = g.camera;
    if (!cam.shakeOn) {
        // The strength fades by one per call, so a shake started soon afterwards builds on what is
        // left.
        if (cam.shakeAmplitude > 0) --cam.shakeAmplitude;
        return 0;
    }
    if (cam.shakeAmplitude < 8) cam.shakeAmplitude += 2;
    cam.shakeX = ShakeOffset(g.kit, cam.shakeAmplitude);
    cam.shakeY = ShakeOffset(g.kit, cam.shakeAmplitude);
    ++cam.shakeFrame;
    // With a duration of 30, the 31st call clears the offsets but still returns 31.
    if (cam.shakeFrame > cam.shakeDuration) {
        cam.shakeOn = false;
        cam.shakeX = cam.shakeY = 0;
    }
    return cam.shakeFrame;
}

int MapToImageX(const CameraState& cam, double x) { return TruncPixel(x - cam.cameraX + 220); }
int MapToImageY(const CameraState& cam, double y) { return TruncPixel(y - cam.cameraY + 140); }

double ComposeAngleRadians(const CameraState& cam) {
    return IsViewFixed(cam) ? 0.0 : AngleToRadians(ViewTurnAngle(cam));
}

bool IsOffImageWindow(double ix, double iy, double r) {
    return ix < 220 - r || ix > 700 + r || iy < 140 - r || iy > 620 + r;
}
