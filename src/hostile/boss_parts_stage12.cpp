// The parts of the stage-12 wall fortress: armoured tracks that turn shots away, a long
// laser on its back, two cannons at the front corners that fire the stage's heavy shell,
// and two drone launchers each with a pair of launch rails. The guns wait until the
// fortress has woken them, and all of them hold their fire while the laser runs.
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

constexpr int kBulletStage12Shell = 16;
constexpr int kLaserCountdown = 160;
constexpr int kLaserBeamAt = 80;
constexpr double kLaserMuzzle = 132;
constexpr double kCannonMuzzle = 40;
constexpr int kMaxHazards = 6;

// The fortress wakes its guns with initMark 1 and holds them with the laser's countdown
// in timerA.
bool GunsAwake(const Enemy& host) { return host.initMark == 1; }
bool LaserQuiet(const Enemy& host) { return host.timerA == 0; }

bool AimedAtTank(const Game& g, const EnemyPart& p) {
    return std::abs(AngleDiff(PartAngleToTank(g, p), int(std::trunc(p.angle)))) < 64;
}

// One schedule for the odd list slots and another for the even ones, so a pair of guns
// takes turns.
bool OnSchedule(const Game& g, const EnemyPart& p, int period, int odd, int even) {
    const int n = ScaleFireInterval(g, period);
    return n > 0 && p.age % n == ScaleFireInterval(g, p.listSlot % 2 ? odd : even);
}

}  // namespace

void RunArmouredTrack(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (p.state == 1) {
        for (int i = 0; i < kPartCircles; ++i) p.circleRadius[i] = -1;
        static const int kCircles[5][3] = {{33, 0, 0}, {26, -35, -11}, {26, -35, 11},
                                           {26, 35, -11}, {26, 35, 11}};
        for (int i = 0; i < 5; ++i) {
            p.circleRadius[i] = int16_t(kCircles[i][0]);
            p.circleForward[i] = int16_t(kCircles[i][1]);
            p.circleSide[i] = int16_t(kCircles[i][2]);
        }
        p.shootable = 2;  // hit points stay negative: every shot glances off
        p.score = 0;
        p.dimsOnClear = 0;
    }
    RunTrackWheel(g, p, host, 16);
    p.brightness = host.brightness;
}

void RunFortressLongLaser(Game& g, EnemyPart& p, int index, Enemy& host) {
    int16_t& countdown = p.trigger;
    int32_t& stop = p.counter[3];
    if (StartBossGun(p, 128)) {
        countdown = 0;
        stop = 0;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    const int interval = ScaleFireInterval(g, 400);
    if (interval > 0 && p.age % interval == ScaleFireInterval(g, 40) && GunsAwake(host) &&
        countdown == 0)
        countdown = kLaserCountdown;
    if (countdown == 0) {
        p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 2.8);
        stop = 0;
    } else {
        StepLaserCharge(g, p, index, {kLaserCountdown, kLaserBeamAt, 48, kSoundBeamHeavy, kLaserMuzzle},
                        countdown, stop);
        countdown -= 1;
    }
    host.timerA = countdown;  // the other guns hold their fire meanwhile
}

void RunFortressCannon(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartBossGun(p, 48)) return;
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    int32_t& burst = p.counter[0];
    if (burst == 0 && OnSchedule(g, p, 96, 72, 24) && AimedAtTank(g, p) &&
        PartSightClear(g, p) && LaserQuiet(host) && GunsAwake(host) &&
        !IsOffView(g, OffsetX(g, p.x, kCannonMuzzle, 0, p.angle),
                   OffsetY(g, p.y, kCannonMuzzle, 0, p.angle), 64))
        burst = 1;
    if (burst == 0) {
        p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 0.6);
        return;
    }
    burst += 1;
    if (burst == 23 || burst == 31 || burst == 39)
        FirePartShell(g, p, kBulletStage12Shell, 2.9, kCannonMuzzle, 0);
    if (burst >= 55) burst = 0;
}

void RunDroneLauncher(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    // It keeps the parts' default view margin, which its launch rule reads.
    if (StartBossGun(p, kDefaultPartViewMargin)) return;
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    int32_t& launches = p.counter[0];  // 0: idle; then launches made + 1
    int32_t& nextRail = p.counter[1];
    if (launches == 0 && !IsOffView(g, p.x, p.y, p.viewMargin) &&
        OnSchedule(g, p, 280, 40, 180) && AimedAtTank(g, p) && PartSightClear(g, p) &&
        LaserQuiet(host) && GunsAwake(host) && g.effects.activeHazards < kMaxHazards)
        launches = 1;
    if (launches == 0) {
        p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 4);
        return;
    }
    if (p.age % 24 != 0) return;
    // Its two rails are listed just before it on the host.
    const int listSlot = p.listSlot - 2 + nextRail;
    const int rail = listSlot >= 0 && listSlot < kEnemyPartsB ? host.partsB[listSlot] : -1;
    if (rail >= 0 && g.enemyParts.slots[rail].trigger == 0) g.enemyParts.slots[rail].trigger = 1;
    nextRail = 1 - nextRail;
    launches += 1;
    if (launches > 3) launches = 0;
}
