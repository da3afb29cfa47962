// Stage 4: a heavy tank waits behind a gate at the far end of a forest road. The gate's
// doors open, it drives in with the camera on it, knocking down the trees along the road,
// and stops; then the camera goes back to the player and the fight begins.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 36000;
constexpr int kGateCode = 25;
constexpr double kEntranceSpeed = 4.8;
constexpr int kDustEffect = 19;  // exhaust smoke and flying leaves
constexpr int kFrontOffset = 76;  // from the centre to the front and to the exhausts

void InitBossTank(Game& g, Enemy& e) {
    const int h = e.drawHeading;
    AddBossPart(g, e, false, 0, 27, -40, -52, h);
    AddBossPart(g, e, false, 1, 27, -40, 52, h);
    AddBossPart(g, e, false, 2, 27, 40, -52, h);
    AddBossPart(g, e, false, 3, 27, 40, 52, h);
    AddBossPart(g, e, true, 0, 24, 48, 19, h + 64);  // side cannons
    AddBossPart(g, e, true, 1, 24, 48, -19, h - 64);
    AddBossPart(g, e, true, 2, 26, -39, 50, h);  // small side guns
    AddBossPart(g, e, true, 3, 26, -39, -50, h);
    AddBossPart(g, e, true, 4, 26, 39, 50, h);
    AddBossPart(g, e, true, 5, 26, 39, -50, h);
    AddBossPart(g, e, true, 6, 25, -23, 0, h);  // top twin gun
    InitBossBody(g, e, kHitPoints);
    SetBossHullCircles(e);
    e.bodyRadius = 88;
    e.viewMargin = 96;
    e.speed = kEntranceSpeed;
    e.shadowOffset = 8;
    e.timerA = 0;
    // The gate stands where the marker is, a little ahead; the tank waits behind it.
    e.x -= 64;
    CreateBossRecord(g, kGateCode, e.x, e.y, 0);
    e.x = kBossTankWaitX;
    ActivateNow(e);
}

void DriveIn(Game& g, Enemy& e) {
    if (e.x == kBossTankWaitX) RequestSound(g, kSoundBossEnter);
    const int h = NormalizeAngle(int(std::trunc(e.heading)));
    e.x += e.speed * g.trig.cos[h];
    e.y += e.speed * g.trig.sin[h];
    if (e.x < kBossTankCameraX) CameraLookAt(g, true, e.x, e.y, g.camera.viewRotation);
    if (e.x < kBossTankBrakeX) e.speed = Approach(e.speed, 0.8, 0);
    if (e.speed <= 0) g.enemies.bossPhase = kStoppedIn;
    if (e.age % 6 == 0)
        SpawnEffect(g, kDustEffect, 1, e.x + kFrontOffset, e.y - 48, NextRandom(g) % 1024, 0, 0);
    if (e.age % 6 == 3)
        SpawnEffect(g, kDustEffect, 1, e.x + kFrontOffset, e.y + 48, NextRandom(g) % 1024, 0, 0);
    g.enemies.bossMarkX = int16_t(std::trunc(e.x) - kFrontOffset);
}

// Forward and reduced speeds of the chase's movement modes; a mode without a row leaves
// the speed alone.
struct ChaseSpeeds {
    bool known;
    double forward, reduced;
};

ChaseSpeeds SpeedsFor(bool keepingDistance, int moveMode) {
    if (keepingDistance) {
        switch (moveMode) {
        case 0: return {true, 1.5, 0.5};
        case 1: return {true, 2.1, 0.7};
        case 2: return {true, -1.5, -0.5};
        default: return {false, 0, 0};
        }
    }
    switch (moveMode) {
    case 0:
    case 2: return {true, 1.5, 0.5};
    case 1: return {true, 2.1, 0.7};
    default: return {false, 0, 0};
    }
}

void Fight(Game& g, Enemy& e) {
    if (g.camera.mode >= 0) {
        e.age = 0;
        g.camera.mode = kCameraReturn;
        g.enemies.bossPhase = kFighting;
    }
    for (int i = 0; i <= 6; ++i) DetectTankFromPart(g, e, true, 128, -1, 480, i);
    const double f = EnemySpeedFactor(g, e);
    if (e.alertMode == kUnaware) {
        Patrol(g, e, 1.2 * f, 2.1);
    } else {
        // Two periods of circling, then one of keeping its distance.
        const bool keepingDistance = e.timerA == 2;
        if (keepingDistance) {
            ChaseBands(g, e, 280, 320, 360, false, 2.1);
        } else {
            ChaseCircle(g, e, false, 2.1);
        }
        if (keepingDistance && e.moveMode == 3) {
            e.speed = Approach(e.speed, 0.05, 0);
        } else {
            const ChaseSpeeds s = SpeedsFor(keepingDistance, e.moveMode);
            if (s.known) {
                const bool turning = std::abs(AngleDiffF(e.heading, e.turnGoal)) > 32;
                const double stop = (e.braking || g.stage.cleared) ? 0 : 1;
                e.speed = Approach(e.speed, 0.05, (turning ? s.reduced : s.forward) * stop);
            }
        }
    }
    if (e.age % 500 == 0) e.timerA = (e.timerA + 1) % 3;
    e.drawHeading = int16_t(std::trunc(e.heading));
}

}  // namespace

void BossTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        InitBossTank(g, e);
    } else if (e.state == 2) {
        switch (g.enemies.bossPhase) {
        case kGateClosed: break;  // it waits, whatever the player does
        case kDrivingIn: DriveIn(g, e); break;
        default: Fight(g, e); break;
        }
    } else {
        RunBossDeath(g, e, kBossDeathStandard);
    }
    ShowBossGauge(g, e);
}

void BossGateBehaviour(Game& g, Enemy& e) {
    if (e.state != 1) return;
    AddBossPart(g, e, false, 0, 28, 0, -40, e.drawHeading);  // the doors
    AddBossPart(g, e, false, 1, 28, 0, 40, e.drawHeading);
    e.viewMargin = 176;
    e.countsAsKill = 0;
    e.hitLevel = 0;
    e.bodyRadius = 32;
    e.fadeOnClear = 0;
    e.shadowOffset = 0;
    e.state = 2;
    // The view swings over to the boss behind the gate as the stage opens.
    CameraLookAt(g, false, e.x + 672, e.y, g.camera.viewRotation);
}

void FallingTreeBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        e.viewMargin = 160;
        e.countsAsKill = 0;
        e.hitLevel = 0;
        e.shadowOffset = 8;
        e.fadeOnClear = 0;
        e.frame = 0;
        ActivateNow(e);
        return;
    }
    if (e.state != 2) return;
    const int16_t front = g.enemies.bossMarkX;
    if (front > 0 && front <= e.x && e.initMark == 0) {
        e.initMark = 1;
        RequestSound(g, kSoundWood);
        StartScreenShake(g.camera, 8);
    }
    if (e.initMark <= 0 || e.frame > 5) return;
    e.initMark += 1;
    if (e.initMark % 7 != 0) return;
    e.frame += 1;
    if (e.frame != 6) return;
    // The crown hits the ground: leaves fly.
    static const int kLeaves[5][2] = {{59, -51}, {106, -38}, {156, 0}, {104, 37}, {44, 64}};
    for (const auto& leaf : kLeaves) {
        SpawnEffect(g, kDustEffect, 1, OffsetX(g, e.x, leaf[0], leaf[1], e.drawHeading),
                    OffsetY(g, e.y, leaf[0], leaf[1], e.drawHeading), NextRandom(g) % 1024, 0,
                    0);
    }
}
