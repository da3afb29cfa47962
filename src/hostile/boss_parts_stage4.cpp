// The parts of the stage-4 boss tank and its gate: two side cannons that each cover a
// quarter turn on their own side, a twin gun on top, four small guns that open their
// barrels and fire straight out of the tank's sides, the four tracks, and the gate's two
// doors. The guns keep still until the fight starts.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int16_t kFightPhase = 3;
constexpr int16_t kGateOpenPhase = 1;

// A stage-4 gun follows its host always but acts only while the fight runs; its schedule
// starts with the fight.
bool GunWaits(Game& g, EnemyPart& p) {
    FollowHost(g, p);
    if (g.enemies.bossPhase == kFightPhase) return false;
    p.age = 0;
    return true;
}

}  // namespace

void RunSideCannon(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartBossGun(p, 18) || GoneAfterDestroyed(p) || p.state != 2) return;
    if (GunWaits(g, p)) return;
    int32_t& burst = p.counter[0];
    // Slot 0 covers the quarter turn on the tank's right, slot 1 on its left.
    const int sign = p.listSlot == 0 ? 1 : -1;
    const int facing = host.drawHeading;
    const auto arc = [&](int angle, int reach) {
        return sign > 0 ? ClampToArc(reach, angle, facing, 0) : ClampToArc(0, angle, facing, -reach);
    };
    if (host.alertMode == kUnaware) {
        p.angle = TurnToward(NormalizeAngle(facing + 64 * sign), p.angle, 2.4);
        p.angle = arc(int(std::trunc(p.angle)), 256);
        return;
    }
    const int target = PartAngleToTank(g, p);
    const int interval = ScaleFireInterval(g, 36);
    if (burst == 0 && interval > 0 && p.age % interval == 0 &&
        std::abs(AngleDiff(target, int(std::trunc(p.angle)))) < 64 && PartSightClear(g, p))
        burst = 1;
    if (burst > 0) {  // one shell, then three frames without turning
        if (burst == 1) FirePartShell(g, p, kBulletShell, 2.4, 16, 0);
        burst = burst >= 4 ? 0 : burst + 1;
        return;
    }
    p.angle = TurnToward(arc(target, 128), p.angle, 2.4);
    p.angle = arc(int(std::trunc(p.angle)), 256);
}

void RunTopTwinGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartBossGun(p, 32) || GoneAfterDestroyed(p) || p.state != 2) return;
    if (GunWaits(g, p)) return;
    if (host.alertMode == kUnaware) {
        p.angle = TurnToward(host.drawHeading, p.angle, 1.8);
        return;
    }
    RunTwinGunBurst(g, p, 50, PartSightClear(g, p));
}

void RunSmallSideGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartBossGun(p, 18) || GoneAfterDestroyed(p) || p.state != 2) return;
    // Each points straight out of its side of the tank.
    p.angle = NormalizeAngle(host.drawHeading + (p.listSlot % 2 == 0 ? 256 : -256));
    if (GunWaits(g, p)) return;
    int32_t& burst = p.counter[0];
    const int interval = ScaleFireInterval(g, 40);
    const int phase = p.listSlot < 4 ? ScaleFireInterval(g, 16) : 0;
    const int toTank = PartAngleToTank(g, p);
    if (burst == 0 && interval > 0 && p.age % interval == phase &&
        std::abs(AngleDiff(toTank, int(p.angle))) < 96 && PartSightClear(g, p))
        burst = 1;
    if (burst == 0) return;
    burst += 1;
    if (burst < 80) {
        // The barrel opens, then three shells on counts 4, 6 and 8.
        if (p.cell < 3) p.cell += 1;
        if (p.cell == 3 && burst % 2 == 0) {
            FirePartShell(g, p, kBulletShell, 1.9, 16, 0);
            if (burst >= 8) burst = 80;
        }
        return;
    }
    // The barrel closes over 12 frames.
    if (burst % 4 == 0 && p.cell > 0) p.cell -= 1;
    if (p.cell == 0) burst = 0;
}

void RunBossTrack(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    const bool first = p.state == 1;
    RunTrackWheel(g, p, host, 16);
    if (first) {
        p.viewMargin = 40;
        p.shadow = 5;
        p.dimsOnClear = 0;
    }
    p.brightness = host.brightness;
}

void RunGateDoor(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int32_t& opened = p.counter[0];
    int32_t& sinceOpen = p.counter[1];
    if (p.state == 1) {
        p.state = 2;
        p.cell = p.listSlot;
        p.viewMargin = 40;
        p.dimsOnClear = 0;
        g.enemies.bossPhase = 0;
        FollowHost(g, p);
        return;
    }
    if (p.state != 2) return;
    const double open = p.listSlot == 1 ? 120 : -120;
    const double shut = p.listSlot == 1 ? 40 : -40;
    if (!opened) {
        if (!IsOffView(g, host.x, host.y, 0)) {
            if (p.side == -40) RequestSound(g, kSoundStageHatch);
            p.side = Approach(p.side, 2, open);
            if (p.side == open) {
                opened = 1;
                g.enemies.bossPhase = kGateOpenPhase;
            }
        }
    } else {
        sinceOpen += 1;
        if (sinceOpen > 80 && p.age > 380) p.side = Approach(p.side, 2, shut);
    }
    FollowHost(g, p);
    p.angle = host.drawHeading;
}
