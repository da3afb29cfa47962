// The units of stages 17 to 19: walking bombs that wait in floor domes, climb out when the
// tank comes near and run into it; launcher tanks whose roof opens for four-way missile
// volleys; gun tanks with a sweeping machine gun; and parked planes that burn where they
// stand.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "enemy/boss_frame.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "enemy/stage_objects.h"
#include "hostile/bullets.h"
#include "hostile/part_state.h"
#include "hostile/parts.h"
#include "hostile/stage_parts.h"
#include "player/shots.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

constexpr int kPartLauncher = 25;
constexpr int kPartSweepingGun = 26;
constexpr int kPartDome = 29;
constexpr int kDomeRing = 7;  // the variant of the dome's lower copy
constexpr double kFarRange = 480;
constexpr double kDomeWakeRange = 180;
constexpr int kRoofOpen = 3;  // the launcher's last roof cell
constexpr int kPlaneBurnt = 4;

// A bomb waits in its dome, climbs out, then runs.
enum BombStage { kInDome = 0, kClimbing = 1, kRunning = 2 };

double DistanceToTank(const Game& g, const Enemy& e) {
    return std::hypot(g.player.tank.x - e.x, g.player.tank.y - e.y);
}

void ChaseSpeed(const Game& g, Enemy& e, double near, double away) {
    const double f = EnemySpeedFactor(g, e);
    double target = e.speed * f;
    if (e.moveMode == 0 || e.moveMode == 1) target = near * f;
    if (e.moveMode == 2) target = away * f;
    ApproachSpeed(e, target, 0.05);
}

// ---- walking bomb

void InitWalkingBomb(Game& g, Enemy& e) {
    InitHitPoints(g, e, 960, true);
    AddLowerPart(g, e, 0, kPartDome, 0, 0, kDomeRing);
    AddUpperPart(g, e, 0, kPartDome, 0, 0);
    SetCircles(e, {{12, -5, -3}, {12, -5, 3}, {12, 5, -3}, {12, 5, 3}});
    e.speed = 0;
    e.viewMargin = 44;
    e.solid = 0;
    e.hitLevel = 0;
    e.contactDamage = 56;
    e.bodyRadius = 21;
    e.frame = 0;
    e.brightness = 128;
}

// Facing the tank inside its dome until the tank comes close and into sight; then the
// dome opens, and once it is open the bomb climbs out.
void WaitInDome(Game& g, Enemy& e) {
    const int toTank = DirectionToTankOf(g, e);
    e.heading = toTank;
    e.drawHeading = int16_t(toTank);
    EnemyPart* dome = PartOf(g, e, true, 0);
    if (!dome) {  // no dome could be made: the bomb is out at once
        e.initMark = kClimbing;
        return;
    }
    if (dome->trigger == 0) {
        const PlayerTank& t = g.player.tank;
        if (g.stage.cleared) {
            e.fadeOnClear = 0;
        } else if (!IsSpotOccupied(g, e) && TankHitsEnemy(g, e, t.x, t.y) == 0 &&
                   !IsOutsideInnerView(g, e.x, e.y, 48) && DistanceToTank(g, e) < kDomeWakeRange &&
                   SightClear(g, e)) {
            dome->trigger = 1;
            RequestSound(g, kSoundStageHatch);
            e.solid = 1;
            if (e.hitLevel == 0) e.hitLevel = 1;
        }
    }
    if (dome->cell == kDomeOpen) e.initMark = kClimbing;
}

// The bomb brightens as it climbs out while the domes fade; once in full light it stands
// on the floor among the other enemies, over the tank.
void ClimbOut(Game& g, Enemy& e) {
    EnemyPart* ring = PartOf(g, e, false, 0);
    EnemyPart* dome = PartOf(g, e, true, 0);
    e.brightness = ApproachInt(8, e.brightness, 255);
    if (ring) ring->brightness = ApproachInt(8, ring->brightness, 255);
    if (e.brightness > 128) {
        if (ring) ring->counter[3] = 1;
        if (dome) dome->counter[3] = 1;
    }
    if (e.brightness < 255) return;
    e.initMark = kRunning;
    ReleaseParts(g, e);
    e.hitLevel = std::max<int16_t>(e.hitLevel, 2);
    if (e.slot < kNormalLayerFirst) PromoteToNormalLayer(g, e);
}

// Runs at the tank, fastest when it points straight at it and turning the more slowly the
// faster it goes; running into the tank sets it off.
void RunAtTank(Game& g, Enemy& e) {
    const double f = EnemySpeedFactor(g, e);
    DetectTank(g, e, 128, -1, kFarRange);
    if (e.alertMode == kUnaware) {
        Patrol(g, e, 0.8 * f, 8);
    } else {
        const int r = ChaseDirect(g, e, std::max(0.0, (4 - e.speed) * 1.6));
        const PlayerTank& t = g.player.tank;
        if (!TerrainBlocksSight(g, e.x, e.y, r, t.x, t.y, 1, false, 0)) AlertEnemy(g, e);
        const int a = std::abs(AngleDiff(r, e.drawHeading));
        const double lean = ((512 - a) / 512.0 - 0.75) * 4;  // 1 straight at it, 0 at 128 off
        if (e.moveMode == 0) {
            ApproachSpeed(e, 0.8, 0.05);
        } else if (e.moveMode == 2) {
            ApproachSpeed(e, std::clamp(lean, 0.9, 1.8), 0.1);
        } else {
            const double sprint = std::max(0.0, lean) * 4 + 0.8;
            if (e.turning || e.sliding) ApproachSpeed(e, 0.8 * f, 0.05);
            else if (sprint <= e.speed && a < 256) ApproachSpeed(e, sprint * f, 0.001);
            else ApproachSpeed(e, sprint * f, 0.05);
        }
        KeepAlert(e);
    }
    e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
    e.frame = (e.age / 4) % 6;  // the walk cycle
    if (e.tankBlocked == 1) {
        DamagePlayer(g, e.contactDamage);
        e.contactDamage = -1;  // spent on the tank: no blast bullet
        e.state = 3;
    }
}

void BombGoesOff(Game& g, Enemy& e) {
    StartScreenShake(g.camera, 4);
    if (e.contactDamage >= 0) LeaveBlast(g, e, kBulletBlastMedium);
    SpawnFreeShot(g, kShotBlast, e.x, e.y, 0);
    if (InView(g, e)) ExplosionSmall(g, e.x, e.y);
    LeaveEnemyWreck(g, e, 0, kSoundDeathSmall);
}

// ---- the launcher and gun tanks: they keep their distance from the tank

struct DistanceKeeper {
    int hitPoints;
    int circleRadius, circleForward;  // four circles at (+-forward, +-7)
    double patrolSpeed, turn;
    double chaseSpeed, retreatSpeed;
};
constexpr DistanceKeeper kLauncherTank = {4201, 16, 10, 1, 6, 1.36, 1.6};
constexpr DistanceKeeper kGunTank = {4801, 15, 12, 0.8, 4, 0.68, 0.8};

// The values both share; true when the record was fresh (the caller adds its parts).
bool InitKeeper(Game& g, Enemy& e, const DistanceKeeper& k) {
    if (e.initMark != -100) return false;
    InitHitPoints(g, e, k.hitPoints, true);
    const int r = k.circleRadius, f = k.circleForward;
    SetCircles(e, {{r, -f, -7}, {r, -f, 7}, {r, f, -7}, {r, f, 7}});
    e.speed = 0;
    e.bodyRadius = 30;
    e.frame = 0;
    e.viewMargin = 44;
    return true;
}

void KeeperDown(Game& g, Enemy& e) {
    if (InView(g, e)) ExplosionHeavy(g, e.x, e.y);
    LeaveEnemyWreck(g, e, 0, kSoundDeath);
}

// Patrols until it notices the tank, then closes in to firing range and backs off when
// the tank comes too near; a blocked line of fire puts its volleys back.
void DriveKeepingOff(Game& g, Enemy& e, const DistanceKeeper& k) {
    DetectTank(g, e, 128, -1, kFarRange);
    if (e.alertMode == kUnaware) {
        Patrol(g, e, k.patrolSpeed * EnemySpeedFactor(g, e), k.turn);
        return;
    }
    const int r = ChaseKeepOff(g, e, k.turn);
    ChaseSpeed(g, e, k.chaseSpeed, k.retreatSpeed);
    SightCheck(g, e, r);
    KeepAlert(e);
}

// ---- launcher tank

// A volley: the roof opens a cell every fourth count, and once it is open the launcher
// fires; two counts later the volley is over and the roof closes again a cell every
// fourth frame. The tank drives at half speed while a volley runs.
void StepVolley(Game& g, Enemy& e) {
    const int i = ScaleFireInterval(g, 90);
    if (!IsOffView(g, e.x, e.y, 0) && i > 0 && e.alertAge >= i && e.alertAge % i == 0 &&
        !g.stage.cleared && e.timerA == 0) {
        e.timerA = 1;
        e.timerB = 0;
        e.braking = 1;
    }
    if (e.timerA == 0) {
        e.braking = 0;
        if (e.age % 4 == 0 && e.frame > 0) --e.frame;
        return;
    }
    if (e.timerA % 4 == 0 && e.frame < kRoofOpen) ++e.frame;
    ++e.timerA;
    if (e.frame != kRoofOpen) return;
    ++e.timerB;
    if (e.timerB == 1) {
        if (EnemyPart* launcher = PartOf(g, e, false, 2)) launcher->counter[0] = 1;
    }
    if (e.timerB == 3) e.timerA = 0;
}

}  // namespace

void WalkingBombBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitWalkingBomb(g, e);
        return;
    }
    if (e.state == 3) {
        BombGoesOff(g, e);
        return;
    }
    if (e.state != 2) return;
    switch (e.initMark) {
    case kInDome: WaitInDome(g, e); break;
    case kClimbing: ClimbOut(g, e); break;
    case kRunning: RunAtTank(g, e); break;
    default: break;
    }
}

void LauncherTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (!InitKeeper(g, e, kLauncherTank)) return;
        AddLowerPart(g, e, 0, kPartTrack, 0, -20, 100);
        AddLowerPart(g, e, 1, kPartTrack, 0, 20, 100);
        AddLowerPart(g, e, 2, kPartLauncher, 0, 0);
        e.timerA = 0;
        return;
    }
    if (e.state == 3) KeeperDown(g, e);
    if (e.state != 2) return;
    DriveKeepingOff(g, e, kLauncherTank);
    StepVolley(g, e);
    e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
}

void GunTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (InitKeeper(g, e, kGunTank)) AddUpperPart(g, e, 0, kPartSweepingGun, -15, 0);
        return;
    }
    if (e.state == 3) KeeperDown(g, e);
    if (e.state != 2) return;
    DriveKeepingOff(g, e, kGunTank);
    const int i = ScaleFireInterval(g, 120);
    EnemyPart* gun = PartOf(g, e, true, 0);
    if (e.alertMode != kUnaware && gun && i > 0 && e.alertAge >= i && e.alertAge % i == 0 &&
        gun->trigger == 0)
        gun->trigger = 1;  // a sweep
    e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
}

void ParkedPlaneBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        e.initMark = 0;
        e.hitPoints = e.maxHitPoints = 18;  // no score, no reward
        e.stepX = e.stepY = 0;
        e.turning = 0;
        e.frame = 0;
        e.age = 0;
        e.speed = 2;
        e.hitLevel = 3;
        e.contactDamage = -20;
        e.fadeOnClear = 0;
        e.viewMargin = 110;
        e.shadowOffset = 4;
        SetCircles(e, {{9, 43, 0}, {20, 0, 0}, {20, -33, 13}, {20, -33, -13}});
        e.state = 2;
        return;
    }
    if (e.state == 3) {
        // The burnt plane stays where it stood; it leaves no wreck and pays nothing.
        if (InView(g, e)) ExplosionMedium(g, e.x, e.y);
        e.state = kPlaneBurnt;
        e.frame = 1;
        RequestSound(g, kSoundWallBreak);
    }
}
