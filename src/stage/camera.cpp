#include "stage/camera.h"

#include <cmath>

#include "game/game.h"
#include "stage/geometry.h"

bool IsViewFixed(const CameraState& cam) { return cam.fixedViewX >= 0; }

void UpdateCamera(CameraState& cam, double tankX, double tankY, int panStep) {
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
    return static_cast<int>(std::trunc(k * 2.0 * amplitude / 10000 - amplitude)) / 2;
}

}  // namespace

int UpdateScreenShake(Game& g) {
    CameraState& cam = g.camera;
    if (!cam.shakeOn) {
        if (cam.shakeAmplitude > 0) --cam.shakeAmplitude;
        return 0;
    }
    if (cam.shakeAmplitude < 8) cam.shakeAmplitude += 2;
    cam.shakeX = ShakeOffset(g.kit, cam.shakeAmplitude);
    cam.shakeY = ShakeOffset(g.kit, cam.shakeAmplitude);
    ++cam.shakeFrame;
    if (cam.shakeFrame > cam.shakeDuration) {
        cam.shakeOn = false;
        cam.shakeX = cam.shakeY = 0;
    }
    return cam.shakeFrame;
}

namespace {

// Truncates towards zero, staying defined far off the map.
int TruncPixel(double v) {
    if (!(v > -1e9)) return v != v ? 0 : -1000000000;
    if (!(v < 1e9)) return 1000000000;
    return static_cast<int>(v);
}

}  // namespace

int MapToImageX(const CameraState& cam, double x) { return TruncPixel(x - cam.cameraX + 220); }
int MapToImageY(const CameraState& cam, double y) { return TruncPixel(y - cam.cameraY + 140); }

int ViewTurnAngle(const CameraState& cam) {
    return NormalizeAngle(NormalizeAngle(512 - cam.viewRotation) + 256);
}

double ComposeAngleRadians(const CameraState& cam) {
    return IsViewFixed(cam) ? 0.0 : AngleToRadians(ViewTurnAngle(cam));
}

int MapToScreenX(const Game& g, double dx, double dy) {
    int t = ViewTurnAngle(g.camera);
    double u = dx - 240, v = dy - 320;
    return TruncPixel(240 + u * g.trig.cos[t] - v * g.trig.sin[t]) + g.camera.shakeX;
}

int MapToScreenY(const Game& g, double dx, double dy) {
    int t = ViewTurnAngle(g.camera);
    double u = dx - 240, v = dy - 320;
    return TruncPixel(320 + u * g.trig.sin[t] + v * g.trig.cos[t]) + g.camera.shakeY;
}

bool IsOffView(const Game& g, double x, double y, double r) {
    if (r < 0) return false;
    const CameraState& cam = g.camera;
    if (IsViewFixed(cam)) {
        return x < cam.fixedViewX - r || x > cam.fixedViewX + 480 + r || y < cam.fixedViewY - r ||
               y > cam.fixedViewY + 480 + r;
    }
    int sx = MapToScreenX(g, x - cam.cameraX, y - cam.cameraY);
    int sy = MapToScreenY(g, x - cam.cameraX, y - cam.cameraY);
    return sx < -r || sx > 480 + r || sy < -r || sy > 480 + r;
}

bool IsOffImageWindow(double ix, double iy, double r) {
    return ix < 220 - r || ix > 700 + r || iy < 140 - r || iy > 620 + r;
}
