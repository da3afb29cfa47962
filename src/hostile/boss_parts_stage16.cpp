// The parts of the stage-16 spinning fortress: the gun pods that swing back and forth
// through the body and can be shot off one by one, the main gun with its two bursts, the
// drone hatches riding on it, the sweeping laser, the rotors and the invisible anchors.
// They all rise with the body and wait until it has; the main gun's second burst, the
// hatches and the laser only open up once few pods are left.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "effects/hazards.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHard = 2;
constexpr int kPodHitPoints = 8400;
constexpr double kPodReach = 100;
constexpr int kRagingAfter = 32;  // of the body's fast spin: the pods fire fast
constexpr int kMaxHazards = 6;
constexpr int kLaserCountdown = 300;
constexpr int kLaserBeamAt = 200;
constexpr int kLaserSweepAt = 64;
constexpr double kLaserMuzzle = 28;

bool Hard(const Game& g) { return g.progress.difficulty >= kHard; }

// The body's pod count at which the heavier weapons open up.
bool FewPodsLeft(const Game& g, const Enemy& host) { return host.timerD <= (Hard(g) ? 8 : 4); }

// The body spins calm (initMark 0) between its fast spins.
bool HostCalm(const Enemy& host) { return host.initMark == 0; }

// Every part shines as the body does, starts its clock with the body's fight and waits
// while the body is still rising. True while it waits.
bool WaitsForHost(Game& g, EnemyPart& p, const Enemy& host) {
    p.brightness = host.brightness;
    if (host.age == 0) p.age = 1;
    if (p.parent >= 0) FollowParent(g, p);
    else FollowHost(g, p);
    return host.scalePercent < 100;
}

bool EveryFrames(const EnemyPart& p, int n) { return n > 0 && p.age % n == 0; }

// A shell from a point on the part, refused after the clear.
void Fire(Game& g, const EnemyPart& p, int type, double speed, double forward, double side) {
    if (!g.stage.cleared) FirePartShell(g, p, type, speed, forward, side);
}

}  // namespace

void RunGunPod(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    double& orbit = p.work;
    if (p.state == 1) {
        p.state = 2;
        p.circleRadius[0] = 20;
        p.circleForward[0] = p.circleSide[0] = 0;
        p.hitPoints = kPodHitPoints;
        p.shootable = 2;
        p.score = 0;
        p.viewMargin = 24;
        p.shadow = 0;
        p.dimsOnClear = 0;
        p.cell = 0;
        orbit = p.listSlot * 64;
        return;
    }
    if (p.state == 3) {
        // Shot off while the body fights: one pod fewer. Its wreck stays on the ring.
        if (host.state == 2) {
            host.timerD -= 1;
            ExplosionSmall(g, p.x, p.y);
        }
        p.state = 4;
    }
    // Swings back and forth through the body with its spin, facing outward.
    orbit = NormalizeAngleF(orbit + 2 * host.memY);
    p.forward = kPodReach * g.trig.cos[NormalizeAngle(int(std::trunc(orbit)))];
    const bool waits = WaitsForHost(g, p, host);
    p.angle = AngleTo(host.x, host.y, p.x, p.y);
    if (p.state == 4) {
        p.cell = 1;
        return;
    }
    if (waits || p.state != 2) return;
    int interval = 0;
    if (host.initMark > kRagingAfter) interval = Hard(g) ? 12 : ScaleFireInterval(g, 10);
    else interval = ScaleFireInterval(g, Hard(g) ? 100 : 48);
    if (EveryFrames(p, interval)) Fire(g, p, kBulletShellBig, 2.5, 16, 0);
}

void RunMainGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int32_t& burstA = p.counter[0];
    int32_t& burstB = p.counter[1];
    if (StartBossGun(p, 64)) {
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    if (WaitsForHost(g, p, host)) return;
    // Four light shells in five waves from the front of the gun.
    if (burstA == 0 && EveryFrames(p, ScaleFireInterval(g, 120)) && HostCalm(host)) burstA = 1;
    if (burstA > 0) {
        burstA += 1;
        if (burstA >= 45 && burstA <= 65 && burstA % 5 == 0) {
            Fire(g, p, kBulletShell, 1.6, 70, -19);
            Fire(g, p, kBulletShell, 1.6, 72, -8);
            Fire(g, p, kBulletShell, 1.6, 72, 8);
            Fire(g, p, kBulletShell, 1.6, 70, 19);
        }
        if (burstA >= 71) burstA = 0;
    }
    // Heavy pairs from the gun's shoulders, once few pods are left.
    if (burstB == 0 && EveryFrames(p, ScaleFireInterval(g, 80)) && HostCalm(host) &&
        FewPodsLeft(g, host))
        burstB = 1;
    if (burstB > 0) {
        burstB += 1;
        if (burstB == 45 || burstB == 50 || burstB == 55) {
            Fire(g, p, kBulletShellBig, 3.2, 48, -54);
            Fire(g, p, kBulletShellBig, 3.2, 48, 54);
        }
        if (burstB >= 56) burstB = 0;
    }
    if (burstA == 0 && burstB == 0) p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 3.6);
}

void RunDroneHatch(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int32_t& burst = p.counter[0];
    const bool first = p.listSlot == 17;
    const int base = first ? 0 : 8;  // cells: 0 closed, 3 open, on to 7, then shut
    if (StartBossGun(p, 32)) {
        p.cell = base;
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    const bool waits = WaitsForHost(g, p, host);
    if (p.parent >= 0) p.angle = g.enemyParts.slots[p.parent].angle;
    if (waits) return;
    int open = p.cell - base;
    const int period = ScaleFireInterval(g, 160);
    const int phase = period > 0 ? p.age % period : -1;
    if (burst == 0 && open == 0 &&
        (phase == ScaleFireInterval(g, 40) || phase == ScaleFireInterval(g, 80) ||
         phase == ScaleFireInterval(g, 120)) &&
        FewPodsLeft(g, host) && HostCalm(host) && g.effects.activeHazards < kMaxHazards)
        burst = 1;
    if (burst > 0) {
        burst += 1;
        if (burst % 3 == 0 && open < 3) open += 1;
        if (burst == 14) {
            const int angle = NormalizeAngle(int(std::trunc(p.angle)) + (first ? 640 : 384));
            LaunchHazard(g, kHazardHoming, OffsetX(g, p.x, -5, 0, p.angle),
                         OffsetY(g, p.y, -5, 0, p.angle), angle);
        }
        if (burst >= 17) burst = 0;
    } else if (p.age % 3 == 0 && open != 0) {
        open = open >= 7 ? 0 : open + 1;
    }
    p.cell = base + open;
}

void RunSweepingLaser(Game& g, EnemyPart& p, int index, Enemy& host) {
    int16_t& countdown = p.trigger;
    int32_t& stop = p.counter[3];
    double& sweepTarget = p.work;
    if (StartBossGun(p, 128)) {
        p.dimsOnClear = 0;
        countdown = 0;
        stop = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    if (WaitsForHost(g, p, host)) return;
    // The gun comes out of the body once few pods are left.
    if (p.age % 3 == 0 && FewPodsLeft(g, host) && p.cell < 3) p.cell += 1;
    const int period = ScaleFireInterval(g, 560);
    if (countdown == 0 && period > 0 && p.age % period == ScaleFireInterval(g, 80) &&
        p.cell == 3 && HostCalm(host) && !IsOffView(g, p.x, p.y, 128))
        countdown = kLaserCountdown;
    if (countdown == 0) {
        stop = 0;
        p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 4);
        return;
    }
    StepLaserCharge(g, p, index, {kLaserCountdown, kLaserBeamAt, 24, kSoundBeamHeavy, kLaserMuzzle},
                    countdown, stop);
    if (countdown == kLaserCountdown) sweepTarget = PartAngleToTank(g, p);
    if (countdown == kLaserSweepAt) {
        // The beam swings over to the side the tank has moved to.
        const int side = AngleDiff(PartAngleToTank(g, p), int(std::trunc(sweepTarget))) < 0 ? -1 : 1;
        sweepTarget = NormalizeAngleF(sweepTarget + side * (Hard(g) ? 384 : 288));
    }
    p.angle = TurnToward(sweepTarget, p.angle, Hard(g) ? 4 : 3);
    countdown -= 1;
}

void RunPodRotor(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (p.state == 1) {
        p.state = 2;
        p.shadow = 0;
        p.viewMargin = 32;
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    if (WaitsForHost(g, p, host)) return;
    p.angle = NormalizeAngleF(p.angle + 64);
}

void RunPodAnchor(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    (void)host;
    if (p.state == 1) {
        p.state = 2;
        p.cell = -1;
        p.shadow = 0;
        p.dimsOnClear = 0;
    }
    if (p.state == 3) {
        p.state = 0;
        return;
    }
    if (p.state == 2) FollowHost(g, p);
}
