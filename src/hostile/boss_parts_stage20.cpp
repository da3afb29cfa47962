// The parts of the stage-20 walking tank. Under the body four leg pivots turn to where it
// walks, each rolling a pair of track wheels. On top a turret carries two side guns, a
// ring gun and the two laser halves, each half with a swinging gun. While calm the halves
// part and fire twin beams straight ahead, the side guns throw shells across the beams to
// glance off them, and the swinging guns rake forward between the laser runs. Enraged,
// the halves burst off, the side guns aim bursts at the tank, the ring gun opens and
// winds out spirals of shells, and the turret never stops tracking.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/part_track_wheels.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kRicochetShell = 16;
constexpr int kLaserA = 17;
constexpr int kLaserB = 18;
constexpr int kSpiralLeft = 19;
constexpr int kSpiralRight = 20;
constexpr int kSmallShell = 22;


constexpr int kLaserCycle = 960;
constexpr int kLaserStartAge = 320;
constexpr int kLaserCountdown = 480;
constexpr int kLaserAimAt = 440;
constexpr int kLaserBeamAt = 400;
constexpr int kLaserWidth = 32;
constexpr double kLaserMuzzle = 106;
constexpr double kLaserMuzzleSide = 64;
constexpr double kHalfParted = 32;

constexpr double kSwingRest = 256;

// The body turns enraged once, at a third of its hit points.
bool Enraged(const Enemy& host) { return host.initMark != 0; }

EnemyPart& ParentOf(Game& g, const EnemyPart& p) { return g.enemyParts.slots[p.parent]; }

bool Odd(const EnemyPart& p) { return p.listSlot % 2 != 0; }

bool Every(const EnemyPart& p, int frames) { return frames > 0 && p.age % frames == 0; }

// A shell from a point ahead of the part along `angle`, refused beyond `margin` outside
// the view.
void Shoot(Game& g, const EnemyPart& p, int type, double speed, double ahead, double angle,
           double margin) {
    SpawnEnemyBullet(g, true, type, false, OffsetX(g, p.x, ahead, 0, p.angle),
                     OffsetY(g, p.y, ahead, 0, p.angle), speed, angle, margin);
}

void Ricochet(Game& g, const EnemyPart& p) { Shoot(g, p, kRicochetShell, 3.0, 14, p.angle, 320); }

// A destroyed half or swinging gun bursts where it is seen (within `margin` of the view).
void BurstOff(Game& g, EnemyPart& p, double margin) {
    if (p.state != 3) return;
    if (!IsOffView(g, p.x, p.y, margin)) ExplosionLarge(g, p.x, p.y);
    p.state = 4;
}

// The ring gun's spiral volleys: a cross of each kind, or an eight-way star of one kind.
void CrossVolley(Game& g, const EnemyPart& p) {
    for (int type : {kSpiralLeft, kSpiralRight}) {
        for (int d = 0; d < 1024; d += 256) {
            SpawnEnemyBullet(g, true, type, false, OffsetX(g, p.x, 16, 0, d),
                             OffsetY(g, p.y, 16, 0, d), 2.8, d, 240);
        }
    }
}

void StarVolley(Game& g, EnemyPart& p) {
    int32_t& toggle = p.counter[0];
    const int type = toggle ? kSpiralRight : kSpiralLeft;
    for (int k = 0; k < 8; ++k) {
        const int from = 256 * (k % 4);
        SpawnEnemyBullet(g, true, type, false, OffsetX(g, p.x, 16, 0, from),
                         OffsetY(g, p.y, 16, 0, from), 2.8, 128 * k, 240);
    }
    toggle = !toggle;
}

}  // namespace

void RunLegPivot(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartBossGun(p, 60)) return;
    if (p.state != 2) return;  // a broken leg stays where it fell
    FollowHost(g, p);
    p.angle = TurnToward(host.heading, p.angle, 6.4);
}

void RunLegTrackWheel(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    (void)host;
    RunParentTrackWheel(g, p, 64, false);
}

void RunWalkerTurret(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int16_t& holdCountdown = p.trigger;  // the laser halves' countdown
    int32_t& holdFlag = p.counter[2];    // a swinging gun is swinging
    if (StartBossGun(p, 80)) return;
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    const bool enraged = Enraged(host);
    if (enraged) holdCountdown = 0;
    FollowHost(g, p);
    // It tracks while the lasers charge and stands still while they fire and while the
    // swinging guns rake.
    const bool free = holdFlag == 0 && (holdCountdown == 0 || holdCountdown > kLaserBeamAt);
    if (enraged || free) p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 4.8);
}

void RunWalkerSideGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int16_t& holdCountdown = p.trigger;
    int32_t& burst = p.counter[0];
    int32_t& cycle = p.counter[1];
    if (StartBossGun(p, 16)) return;
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowParent(g, p);
    const EnemyPart& turret = ParentOf(g, p);
    if (!Enraged(host)) {
        // Splayed outward, throwing shells across the beams while they shine.
        p.angle = NormalizeAngleF(turret.angle + (Odd(p) ? -128 : 128));
        holdCountdown = turret.trigger;
        if (holdCountdown >= 80 && holdCountdown <= 330 && p.age % 20 == 0) Ricochet(g, p);
        return;
    }
    // Three bursts of two in every six periods, aimed within reach of the turret's facing.
    if (Every(p, ScaleFireInterval(g, 36))) {
        if (burst == 0 && cycle <= 2) burst = 1;
        cycle += 1;
        if (cycle > 5) cycle = 0;
    }
    if (burst > 0) {
        burst += 1;
        if (burst == 8 || burst == 16) Ricochet(g, p);
        if (burst >= 21) burst = 0;
    }
    const int facing = int(std::trunc(turret.angle));
    const int target = ClampToArc(128, PartAngleToTank(g, p), facing, -128);
    p.angle = TurnToward(target, p.angle, 2.4);
    p.angle = NormalizeAngleF(ClampToArc(128, int(std::trunc(p.angle)), facing, -128));
}

void RunRingGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int16_t& program = p.trigger;
    int32_t& opening = p.counter[1];
    constexpr int kOpen = 3;
    if (StartBossGun(p, 32)) return;
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowParent(g, p);
    if (Enraged(host) && p.cell < kOpen && p.age % 4 == 0) {
        opening += 1;
        if (opening > 24) p.cell += 1;
        if (p.cell == kOpen) {
            p.age = 0;
            program = 1;
        }
    }
    if (p.cell == kOpen) {
        // A cycle of 1360 frames: crosses, a pause, stars, a pause.
        switch (p.age) {
        case 40: program = 0; break;
        case 740: program = 1; break;
        case 960: program = 2; break;
        case 1260: program = 3; break;
        case 1360:
            program = 0;
            p.age = 0;
            break;
        default: break;
        }
        if (program == 0 && Every(p, ScaleFireInterval(g, 52))) CrossVolley(g, p);
        if (program == 2 && Every(p, ScaleFireInterval(g, 44))) StarVolley(g, p);
    }
    p.angle = ParentOf(g, p).angle;
}

void RunLaserHalf(Game& g, EnemyPart& p, int index, Enemy& host) {
    int16_t& countdown = p.trigger;  // also the beam's strength
    int32_t& burst = p.counter[1];
    int32_t& holdFlag = p.counter[2];  // set by its swinging gun
    int32_t& stop = p.counter[3];
    const bool odd = Odd(p);
    if (StartBossGun(p, 128)) {
        p.cell = odd ? 1 : 0;  // the two halves of one picture
        return;
    }
    if (p.state == 2 && Enraged(host)) {
        p.state = 3;
        host.timerA = 0;  // no laser runs any more; the body must not keep backing off
    }
    if (p.state == 3 || p.state == 4) {
        BurstOff(g, p, 128);
        g.enemyBullets.bossLaserSlotA = g.enemyBullets.bossLaserSlotB = -1;
        return;
    }
    if (p.state != 2) return;
    EnemyPart& turret = ParentOf(g, p);
    FollowParent(g, p);
    const double parted = odd ? kHalfParted : -kHalfParted;
    p.side = Approach(p.side, 4, countdown != 0 ? parted : 0);
    p.angle = turret.angle;
    if (p.age % kLaserCycle == kLaserStartAge && countdown == 0 && !IsOffView(g, p.x, p.y, 128)) {
        countdown = kLaserCountdown;
        RequestSound(g, kSoundDoorOpen);
    }
    if (countdown == 0) {
        if (burst == 0 && Every(p, ScaleFireInterval(g, 90))) burst = 1;
        stop = 0;
    } else {
        const LaserCharge charge = {kLaserAimAt, kLaserBeamAt, kLaserWidth, kSoundBeamHeavy,
                                    kLaserMuzzle, odd ? kLaserB : kLaserA,
                                    odd ? kLaserMuzzleSide : -kLaserMuzzleSide};
        StepLaserCharge(g, p, index, charge, countdown, stop);
        countdown -= 1;
        if (countdown == 0) RequestSound(g, kSoundDoorClose);
    }
    if (burst > 0) {
        burst += 1;
        if (burst % 5 == 0 && burst <= 20) {
            const double s = odd ? 1 : -1;
            FirePartShell(g, p, kSmallShell, 1.8, 80, 24 * s);
            FirePartShell(g, p, kSmallShell, 1.8, 86, 8 * s);
        }
        if (burst >= 21) burst = 0;
    }
    host.timerA = countdown;
    turret.trigger = countdown;
    turret.counter[2] = holdFlag;
}

void RunWalkerSwingingGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    (void)host;
    int16_t& swinging = p.trigger;
    double& offset = p.work;
    const double rest = Odd(p) ? kSwingRest : -kSwingRest;
    if (StartBossGun(p, 16)) {
        offset = rest;
        return;
    }
    if (p.state == 3) {
        BurstOff(g, p, 16);
        return;
    }
    if (p.state != 2) return;
    FollowParent(g, p);
    EnemyPart& half = ParentOf(g, p);
    const int m = p.age % kLaserCycle;
    if ((m == 0 || m == 160 || m == 640 || m == 800) && half.trigger == 0 && swinging == 0)
        swinging = 1;
    if (swinging) {
        // Swings forward from its side, spraying threes of small shells.
        offset = Approach(offset, 2, 0);
        if (Every(p, ScaleFireInterval(g, 10)) && !g.stage.cleared) {
            for (double turn : {-80.0, 80.0, 0.0})
                Shoot(g, p, kSmallShell, 1.8, 26, NormalizeAngleF(p.angle + turn), 64);
        }
        if (offset == 0) swinging = 0;
        half.counter[2] = 1;
    } else {
        offset = Approach(offset, 6.4, rest);
        half.counter[2] = 0;
    }
    p.angle = NormalizeAngleF(half.angle + offset);
}
