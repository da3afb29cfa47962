#pragma once
// The camera and the rotating view. The world is drawn unturned into the 920 x 920 world
// buffer around the camera point, then turned onto the screen so that the tank's view
// angle points up and the tank sits at screen point (240, 320). The final stage's sky
// phase fixes an unturned view instead.
#include <cstdint>

#include "stage/geometry.h"

struct Game;

enum CameraMode : int16_t {
    kCameraFollow = -2,  // on the tank
    kCameraReturn = -1,  // sliding back to the tank
    kCameraPan = 1,      // sliding to the target
    kCameraHold = 2,     // on the target
};

struct CameraState {
    // The map point drawn at world-buffer point (220, 140); while following, the tank
    // lands on the buffer's centre (460, 460).
    double cameraX = 0;
    double cameraY = 0;
    int16_t mode = kCameraFollow;
    double cameraTargetX = 0;
    double cameraTargetY = 0;
    // A fixed view shows the map rectangle from here, 480 x 480, unturned; -1 = off.
    int16_t fixedViewX = -1;
    int16_t fixedViewY = -1;
    int viewRotation = 768;  // the tank's view angle, taken at the start of each frame

    bool shakeOn = false;
    int shakeAmplitude = 0;  // 0..8
    int shakeFrame = 0;
    int shakeDuration = 0;
    int shakeX = 0;  // screen pixels
    int shakeY = 0;
};

inline bool IsViewFixed(const CameraState& cam) { return cam.fixedViewX >= 0; }

// Follows, returns, pans or holds; the tank position is where the previous frame left it.
// panStep is CameraPanStep's.
void UpdateCamera(CameraState& cam, double tankX, double tankY, int panStep);
// Pans slowly (4) on stages that open with a conversation, except stage 4; else 8.
int CameraPanStep(int stage, bool hasOpeningConversation);
// Shows map point (x, y) at the view centre: the target is the point 80 pixels behind it
// against the view angle, placed where the tank sits. hold jumps there, else it pans.
void CameraLookAt(Game& g, bool hold, double x, double y, int viewAngle);

void StartScreenShake(CameraState& cam, int frames);
// Uses the kit's own generator, not the game's. Returns the frame count while shaking.
int UpdateScreenShake(Game& g);

// Where a map point is drawn in the world buffer.
int MapToImageX(const CameraState& cam, double x);
int MapToImageY(const CameraState& cam, double y);
// The screen position of a map point after the turn, with dx = x - cameraX, dy = y - cameraY.
// (Templates on the game, so that this header needs no Game, and inline: the view test
// below runs for every record, part, bullet and effect every frame.)
template <class G>
int MapToScreenX(const G& g, double dx, double dy);
template <class G>
int MapToScreenY(const G& g, double dx, double dy);
// The turn of the world: ((512 - view rotation) mod 1024 + 256) mod 1024.
inline int ViewTurnAngle(const CameraState& cam) {
    return NormalizeAngle(NormalizeAngle(512 - cam.viewRotation) + 256);
}
// The angle the world buffer is drawn with, in radians; 0 on a fixed view.
double ComposeAngleRadians(const CameraState& cam);

// A circle of radius r at map point (x, y) lies wholly outside the play view. A negative
// radius always counts as in view.
template <class G>
bool IsOffView(const G& g, double x, double y, double r);
// A circle at world-buffer point (ix, iy) lies outside the buffer's central 480 x 480.
bool IsOffImageWindow(double ix, double iy, double r);

// ---- inline bodies

// A pixel coordinate: truncated towards zero, and defined for any double.
inline int TruncPixel(double v) {
    if (!(v > -1e9)) return v != v ? 0 : -1000000000;
    if (!(v < 1e9)) return 1000000000;
    return static_cast<int>(v);
}

template <class G>
inline int MapToScreenX(const G& g, double dx, double dy) {
    const int t = ViewTurnAngle(g.camera);
    const double u = dx - 240, v = dy - 320;
    return TruncPixel(240 + u * g.trig.cos[t] - v * g.trig.sin[t]) + g.camera.shakeX;
}

template <class G>
inline int MapToScreenY(const G& g, double dx, double dy) {
    const int t = ViewTurnAngle(g.camera);
    const double u = dx - 240, v = dy - 320;
    return TruncPixel(320 + u * g.trig.sin[t] + v * g.trig.cos[t]) + g.camera.shakeY;
}

template <class G>
inline bool IsOffView(const G& g, double x, double y, double r) {
    if (r < 0) return false;
    const CameraState& cam = g.camera;
    if (IsViewFixed(cam)) {
        return x < cam.fixedViewX - r || x > cam.fixedViewX + 480 + r || y < cam.fixedViewY - r ||
               y > cam.fixedViewY + 480 + r;
    }
    const int sx = MapToScreenX(g, x - cam.cameraX, y - cam.cameraY);
    const int sy = MapToScreenY(g, x - cam.cameraX, y - cam.cameraY);
    return sx < -r || sx > 480 + r || sy < -r || sy > 480 + r;
}
