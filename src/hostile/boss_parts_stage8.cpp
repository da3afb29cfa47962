// The parts of the stage-8 bosses: the battleship's heavy cannon, which fires the stage's
// bursting shell straight, to one side, straight and to the other side in turn, the twin
// guns riding on it, the lift's doors and its rising platform, and the hover craft's
// rotors, laser turret and warning lights.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kBulletStage8Shell = 16;
constexpr int16_t kLiftOpenPhase = 1;
constexpr int kLaserCountdown = 110;
constexpr int kLaserBeamAt = 50;
constexpr double kLaserMuzzle = 46;

// The parts of a rising boss wait, at full brightness only once it has risen.
bool HostRising(const Enemy& host) { return host.scalePercent < 100; }

}  // namespace

void RunHeavyCannon(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartBossGun(p, 64)) {
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    p.brightness = host.brightness;
    if (HostRising(host)) {
        p.age = 0;
        return;
    }
    if (host.alertMode == kUnaware) {
        p.angle = TurnToward(host.drawHeading, p.angle, 2.4);
        return;
    }
    int32_t& burst = p.counter[0];
    int32_t& shot = p.counter[1];
    // Straight, a quarter-eighth to one side, straight, the same to the other side.
    static const int kAimOffsets[4] = {0, -128, 0, 128};
    const int target = PartAngleToTank(g, p) + kAimOffsets[shot & 3];
    const int interval = ScaleFireInterval(g, 80);
    if (burst == 0 && interval > 0 && p.age % interval == 0) burst = 1;
    if (burst == 0) {
        p.angle = TurnToward(NormalizeAngle(target), p.angle, 2.4);
        return;
    }
    burst += 1;
    switch (burst) {
    case 15:
        FirePartShell(g, p, kBulletStage8Shell, 2.5, 60, 0);
        p.cell = 1;  // recoil
        break;
    case 26: p.cell = 2; break;
    case 29: p.cell = 3; break;
    case 32:
        p.cell = 0;
        burst = 0;
        shot = (shot + 1) % 4;
        break;
    default: break;
    }
}

void RunRidingTwinGuns(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartBossGun(p, 32)) {
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowParent(g, p);
    p.brightness = host.brightness;
    if (HostRising(host)) return;
    if (host.alertMode == kUnaware) {
        p.angle = TurnToward(host.drawHeading, p.angle, 1.8);
        return;
    }
    RunTwinGunBurst(g, p, 40, true);
}

void RunLiftDoor(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (p.state == 1) {
        p.state = 2;
        p.cell = p.listSlot;
        p.viewMargin = 128;
        p.shadow = 0;
        p.dimsOnClear = 0;
        FollowHost(g, p);
        return;
    }
    if (p.state != 2) return;
    FollowHost(g, p);
    p.angle = host.drawHeading;
    if (g.camera.mode != kCameraHold) return;  // it opens once the camera is on the lift
    if (p.forward == 64) RequestSound(g, kSoundStageHatch);
    p.forward = Approach(p.forward, 1, p.listSlot == 1 ? 192 : -192);
    if (std::abs(p.forward) >= 192) {
        host.state = 3;
        p.state = 0;
    }
}

void RunLiftPlatform(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    RunRisingPlatform(g, p, host, kSoundElevator);
}

void RunRisingPlatform(Game& g, EnemyPart& p, Enemy& host, SoundId elevatorSound) {
    int32_t& locked = p.counter[0];
    if (p.state == 1) {
        p.state = 2;
        p.scale = 50;
        p.viewMargin = 96;
        p.shadow = 0;
        p.dimsOnClear = 0;
        locked = 0;
    }
    if (p.state != 2) return;
    FollowHost(g, p);
    p.brightness = int32_t(std::trunc(p.scale * 255 / 100));
    if (g.enemies.bossPhase != kLiftOpenPhase) return;
    if (p.scale == 50) RequestSound(g, elevatorSound);
    if (p.scale < 100) {
        p.scale = Approach(p.scale, 0.5, 100);
        return;
    }
    locked += 1;
    if (locked >= 5) host.state = 3;  // locked in place: the floor shakes
}

void RunRotor(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (p.state == 1) {
        p.state = 2;
        p.viewMargin = p.type == 31 ? 16 : 12;
        p.dimsOnClear = 0;
        p.shadow = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    p.brightness = host.brightness;
    const bool clockwise = p.type == 31 || p.listSlot == 0;
    p.angle = NormalizeAngleF(p.angle + (clockwise ? 64 : -64));
}

void RunBossLaser(Game& g, EnemyPart& p, int index, Enemy& host) {
    int16_t& countdown = p.trigger;
    int32_t& stop = p.counter[3];
    if (p.state == 1) {
        p.state = 2;
        p.viewMargin = 48;
        countdown = 0;
        stop = 0;
        return;
    }
    if (p.state == 3) {
        if (!IsOffView(g, p.x, p.y, 48)) ExplosionSmall(g, p.x, p.y);
        p.state = 0;
        return;
    }
    if (p.state != 2) return;
    FollowHost(g, p);
    const int target = PartAngleToTank(g, p);
    p.angle = TurnToward(target, p.angle, countdown == 0 ? 4.8 : 0.4);
    const int interval = ScaleFireInterval(g, 160);
    // Only the start looks for a wall in the way: a charging laser fires regardless.
    if (countdown == 0 && interval > 0 && p.age % interval == 0 && PartSightClear(g, p) &&
        !IsOffView(g, p.x, p.y, 128))
        countdown = kLaserCountdown;
    if (countdown == 0) {
        stop = 0;
    } else {
        StepLaserCharge(g, p, index, {kLaserCountdown, kLaserBeamAt, 16, kSoundBeam, kLaserMuzzle},
                        countdown, stop);
        countdown -= 1;
    }
    host.initMark = countdown;  // the craft slows and holds its aim while it fires
}

void RunWarningLight(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    (void)host;
    if (p.state == 1) {
        p.state = 2;
        p.blend = 1;
        p.alpha = 0;
        p.viewMargin = 12;
        p.shadow = 0;
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    p.alpha = p.trigger != 0 ? ApproachShort(8, p.alpha, 255) : ApproachShort(4, p.alpha, 0);
}
