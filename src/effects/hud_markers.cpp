// What the play view points at around the tank: the money a destroyed enemy paid, shown
// next to its wreck, and the arrows toward the stage's objectives.
#include <algorithm>

#include "game/game.h"
#include "effects/hud_parts.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"

ViewPoint PullOntoPlayView(double x, double y) {
    const double dx = x - 240, dy = y - 320;
    double t = 1;
    if (x < 0) t = std::min(t, -240 / dx);
    if (x > 480) t = std::min(t, 240 / dx);
    if (y < 0) t = std::min(t, -320 / dy);
    if (y > 480) t = std::min(t, 160 / dy);
    return {240 + t * dx, 320 + t * dy, t < 1};
}

namespace {

// The screen direction of a map direction seen from the tank.
int ScreenHeading(const Game& g, int mapAngle) {
    return NormalizeAngle(512 - g.camera.viewRotation) + 256 + mapAngle;
}

int DigitCount(int32_t n) {
    int d = 1;
    while (n >= 10 && d < 5) {
        n /= 10;
        ++d;
    }
    return d;
}

// The set of digit pictures by the frames left: a bright pop that settles into the
// steady number; nothing in the last 16 frames.
int RewardDigitSet(int timer) {
    const int q = timer / 4;
    if (q >= 15) return 0;
    if (q == 14) return 1;
    if (q == 13) return 2;
    if (q >= 4) return 3;
    return -1;
}

void DrawReward(Game& g, const Wreck& w) {
    const int set = RewardDigitSet(w.rewardTimer);
    if (set < 0) return;
    const int h = ScreenHeading(g, w.tankDirection);
    ViewPoint p = PullOntoPlayView(OffsetX(g, 240, w.tankDistance, 0, h),
                                   OffsetY(g, 320, w.tankDistance, 0, h));
    const int n = DigitCount(w.reward);
    const int x = std::clamp(int(p.x) - (5 * n + 15), 0, 480 - (10 * n + 30));
    const int y = std::clamp(int(p.y) - 14, 0, 452);
    const int* digits = g.hud.images.rewardDigits + set * 11;
    g.kit.DrawImage(x, y, digits[10], true);  // "$"
    int32_t value = w.reward;
    for (int k = n; k >= 1; --k) {
        g.kit.DrawImage(x + 10 * k, y, digits[value % 10], true);
        value /= 10;
    }
}

}  // namespace

void DrawRewardNumbers(Game& g) {
    const EffectsState& fx = g.effects;
    if (fx.rewardFirst < 0) return;
    for (int i = fx.rewardFirst; i <= fx.rewardLast && i < kWreckSlots; ++i) {
        const Wreck& w = fx.wrecks[i];
        if (w.state == 2 && w.kind != 5 && w.rewardTimer > 0) DrawReward(g, w);
    }
}

void DrawObjectiveArrows(Game& g) {
    if (IsViewFixed(g.camera) || g.player.tank.stageEvent != 0 || g.camera.mode != kCameraFollow)
        return;
    ObjectiveMarkers& m = g.effects.markers;
    const int frame = (g.stage.frameCounter / 8) % 4;
    const int count = std::clamp(m.count, 0, kMarkerEntries);
    for (int i = 0; i < count; ++i) {
        const int h = ScreenHeading(g, m.angle[i]);
        ViewPoint p = PullOntoPlayView(OffsetX(g, 240, m.arrowDistance[i], 0, h),
                                       OffsetY(g, 320, m.arrowDistance[i], 0, h));
        if (m.flag[i] == 0) m.flag[i] = 1;
        if (p.outside && m.flag[i] == 1) m.flag[i] = 0;
        g.kit.DrawImageRotated(p.x, p.y, 1.0, AngleToRadians(h), g.hud.images.arrows[frame], true,
                               false);
        if (m.flag[i] >= 1 && m.flag[i] <= 127) {
            g.kit.DrawImageRotated(OffsetX(g, 240, m.markDistance[i], 0, h),
                                   OffsetY(g, 320, m.markDistance[i], 0, h), 1.0, 0.0,
                                   g.hud.images.targetTags[frame], true, false);
        }
    }
}
