/*
 * Pays the player for destroyed enemies and keeps their wrecks in the fixed slots of g.effects.
 * LeaveWreck fills a free slot in state 1. The next UpdateWrecks pass sets its radius and angle by
 * kind and moves it to state 2, and later passes draw it and run down its reward timer. Each pass
 * also rebuilds the slot range that DrawRewardNumbers walks.
 */
#include "effects/wrecks.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "core/random.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {
constexpr int64_t kMoneyCap = 99999999;
}

void ClearWrecks(Game& g) {
    for (Wreck& w : g.effects.wrecks) w = Wreck{};
    g.effects.rewardFirst = g.effects.rewardLast = -1;
}

int LeaveWreck(Game& g, int32_t reward, int kind, double x, double y) {
    // The sum is made in 64 bits so that the cap is applied before the value is narrowed again.
    g.progress.money = int32_t(std::min<int64_t>(kMoneyCap, int64_t(g.progress.money) + reward));
    for (int i = 0; i < kWreckSlots; ++i) {
        Wreck& w = g.effects.wrecks[i];
        if (w.state != 0) continue;
        w.x = x;
        w.y = y;
        w.kind = kind;
        w.state = 1;
        w.angle = 0;
        // Only the figure on show is capped: a reward of 250000 is paid in full above but shows as
        // 99990, because DigitCount stops at five digits.
        w.reward = reward >= 100000 ? kWreckRewardCap : reward;
        w.rewardTimer = reward > 0 ? 64 : 0;
        w.viewRadius = 16;
        return i;
    }
    return -1;
}

void UpdateWrecks(Game& g) {
    EffectsState& fx = g.effects;
    fx.rewardFirst = fx.rewardLast = -1;
    const PlayerTank& tank = g.player.tank;
    for (int i = 0; i < kWreckSlots; ++i) {
        Wreck& w = fx.wrecks[i];
        if (w.state == 0) {
            w = Wreck{};
            continue;
        }
        // Drawing comes before the state change, so a wreck still in state 1 is skipped on its
        // first pass and appears on the second, with its radius and angle set.
        DrawWreck(g, i);
        if (w.state == 1) {
            w.state = 2;
            switch (w.kind) {
            case 0: case 6: w.viewRadius = 32; w.angle = int16_t(NextRandom(g) % 1024); break;
            case 1: case 7: w.viewRadius = 64; w.angle = int16_t(NextRandom(g) % 1024); break;
            case 2: w.viewRadius = 96; w.angle = int16_t(NextRandom(g) % 1024); break;
            case 3: w.viewRadius = 128; break;
            case 4: w.viewRadius = 192; break;
            case 5: w.viewRadius = 32; w.angle = tank.bodyAngle; break;
            case 8: w.viewRadius = 0; w.angle = 0; break;
            default: break;
            }
            w.age = 0;
        } else if (w.state == 2) {
            if (w.kind != 5 && w.rewardTimer > 0) {
                // The range may span slots without a reward, and a slot whose timer reaches 0
                // below stays in it for this frame, so DrawRewardNumbers tests each slot again.
                if (fx.rewardFirst < 0) fx.rewardFirst = i;
                fx.rewardLast = i;
                w.tankDirection = int16_t(AngleTo(tank.x, tank.y, w.x, w.y));
                w.tankDistance = int16_t(std::hypot(w.x - tank.x, w.y - tank.y));
                w.rewardTimer--;
            }
            // The flying tank leaves the ground behind.
            if (g.camera.fixedViewX >= 0) w.state = 0;
        }
        w.age = (w.age + 1) % 65535;
    }
}

void DrawWreck(Game& g, int slot) {
    const Wreck& w = g.effects.wrecks[slot];
    if (w.state < 2 || w.kind < 0 || w.kind >= kWreckKinds || g.stage.clearTimer > 160) return;
    if (IsOffView(g, w.x, w.y, w.viewRadius)) return;
    g.kit.DrawImageRotated(MapToImageX(g.camera, w.x), MapToImageY(g.camera, w.y), 1.0, AngleToRadians(w.angle),
                           g.effects.images.wreck[w.kind], true, false);
}
