// Stage 24 on HARD and ULTRA: the jet fighter that comes out of the flying fortress's
// smoke. It hunts along the top of the fixed view, circling the tank, and every 960 frames
// brakes, lines up and rams with the saw spinning under its belly; its mine launchers and
// cross gun keep firing between the runs. Destroyed, it drops out of the sky.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_stage24_sky.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 60000;
constexpr int kRamEvery = 960;
constexpr int kRamAt = 640;
constexpr int kBossDeathEffect = 32;

void InitJetFighter(Game& g, Enemy& e) {
    AddBossPart(g, e, false, 0, 24, 0, 0, 512);  // the saw
    const int base = AddBossPart(g, e, true, 0, 26, 0, 0, 512);
    AddBossPart(g, e, true, 1, 31, 0, -96, 512);  // mine launchers
    AddBossPart(g, e, true, 2, 31, 0, 96, 512);
    AddBossPart(g, e, true, 3, 31, 64, -64, 512);
    AddBossPart(g, e, true, 4, 31, 64, 64, 512);
    if (base >= 0) AddBossPart(g, e, true, 5, 28, 0, 0, 512, base);  // cross gun
    InitBossBody(g, e, kHitPoints);
    SetCircles(e, {{120, 0, 0}});
    e.bodyRadius = 112;
    e.viewMargin = 144;
    e.pushStrength = 3.2;
    e.contactDamage = -60;
    e.target = 1;
    g.map.enemyTotal += 1;
    e.speed = 0;
    e.frame = 0;
    e.timerA = e.timerD = 0;
    e.auxB = 0;  // turn rate while ramming
    ActivateNow(e);
}

// Braking or after the clear it coasts to a stop.
double Throttle(const Game& g, const Enemy& e, double target) {
    return EnemySpeedFactor(g, e) == 1 ? target : 0;
}

void Hunt(Game& g, Enemy& e) {
    const int toTank = ChaseFlank(g, e, 9600, true, false, 5);
    if (e.timerD == 1) {
        // Brakes before a ram.
        e.moveMode = 0;
        e.speed = Approach(e.speed, 0.05, 0);
        if (e.speed == 0) {
            e.auxB = 0;
            e.timerD = 2;
        }
    } else {
        switch (e.moveMode) {
        case 0: e.speed = Approach(e.speed, 0.05, Throttle(g, e, 0.85)); break;
        case 1: e.speed = Approach(e.speed, 0.05, Throttle(g, e, 3.2)); break;
        case 2: e.speed = Approach(e.speed, 0.1, Throttle(g, e, 3.2)); break;
        case 3: e.speed = Approach(e.speed, 0.05, Throttle(g, e, 0.9)); break;
        default:
            e.speed = Approach(e.speed, 0.05, 0);
            if (e.speed == 0) e.moveMode = 0;
            break;
        }
    }
    e.timerA = 0;
    if (e.age % kRamEvery == kRamAt) e.timerD = 1;
    e.drawHeading = int16_t(std::trunc(TurnToward(toTank, e.drawHeading, 6)));
}

// The nose swings round faster the further it is off the line of the run.
double RamTurnRate(const Enemy& e) {
    const int d = std::abs(AngleDiff(int(std::trunc(e.heading)), e.drawHeading));
    if (d > 95) return 6;
    if (d > 63) return 4.8;
    if (d > 31) return 3.6;
    if (d > 15) return 2.4;
    if (d > 7) return 1.2;
    return 0.6;
}

void RamRun(Game& g, Enemy& e) {
    Ram(g, e);
    switch (e.moveMode) {
    case 1: e.speed = Approach(e.speed, 0.4, Throttle(g, e, 9.6)); break;
    case 2:
        e.speed = Approach(e.speed, 0.1, 0);
        if (e.speed == 0) e.timerD = 0;
        break;
    case 4:  // bounced off the tank
        e.speed = Approach(e.speed, 0.05, 0);
        if (e.speed == 0) {
            e.moveMode = 0;
            e.timerD = 0;
        }
        break;
    default: break;
    }
    e.auxB = Approach(e.auxB, 0.4, RamTurnRate(e));
    const PlayerTank& t = g.player.tank;
    const double goal = e.moveMode <= 3 ? e.heading : AngleTo(e.x, e.y, t.x, t.y);
    e.drawHeading = int16_t(std::trunc(TurnToward(goal, e.drawHeading, e.auxB)));
}

// It drops out of the sky, burning, and is gone after 160 frames. No wreck.
void Fall(Game& g, Enemy& e) {
    if (e.state == 3) {
        e.state = 4;
        ExplosionLarge(g, e.x, e.y);
        e.speed = 0;
        e.age = 1;
        return;
    }
    g.stage.clearTimer = 0;
    FallBurning(g, e, 144, 144);
    if (e.age == 128) {
        ExplosionLarge(g, e.x, e.y);
        SpawnEffect(g, kBossDeathEffect, 1, e.x, e.y, 0, 0, 0);
    }
    if (e.age >= 160) {
        e.state = 0;
        RequestSound(g, kSoundBossDeath);
        StartScreenShake(g.camera, 60);
        StopMusic(g);
    }
}

}  // namespace

void JetFighterBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        InitJetFighter(g, e);
    } else if (e.state == 2) {
        e.contactRepeat = 0;  // its saw sets it again while it rams
        if (e.timerD <= 1) Hunt(g, e);
        else RamRun(g, e);
    } else if (e.state >= 3) {
        Fall(g, e);
    }
    ShowBossGauge(g, e);
}
