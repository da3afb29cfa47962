// Stage 16: the floor of the arena's middle cracks and falls away into a pit, and a
// spinning fortress rises out of it. It hovers round the pit's centre leaning toward the
// tank, ringed by gun pods; every so often it spins up, holds its other guns, lets the
// pods rage, and turns the other way. Once its pods are few, or its hit points low, every
// weapon opens up. Destroyed, it sinks back into the pit burning.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_types.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 54000;
constexpr double kSpinStep = 0.005;
constexpr double kSpinRate = 0.2;
constexpr double kRiseStep = 0.5;
constexpr int kRiseAfter = 63;
constexpr int kFastSpinEvery = 1200;
constexpr int kFastSpinAt = 400;
constexpr int kFastSpinFrames = 400;
constexpr int kFloorCode = 25;
constexpr int kShardCode = 64 + 26;  // the lower layer: the shards slide under everything
constexpr double kRotorReach = 111;
constexpr double kPodReach = 100;
constexpr int kBossDeathEffect = 32;
constexpr int kWreckKind = 8;
constexpr int kHard = 2;

bool Hard(const Game& g) { return g.progress.difficulty >= kHard; }

int Brightness(double scale) { return int(std::trunc(scale * 255 / 100)); }

// The body turns on its own, apart from where it drives.
void Spin(Enemy& e) {
    double& angle = e.memX;
    double& rate = e.memY;
    rate = Approach(rate, kSpinStep, e.auxA);
    angle = std::fmod(angle + rate, 1024);
    if (angle < 0) angle += 1024;
    e.drawHeading = int16_t(std::trunc(angle));
}

void InitFortress(Game& g, Enemy& e) {
    const int h = e.drawHeading;
    for (int i = 0; i < 4; ++i)
        AddBossPart(g, e, false, i, 28, i < 2 ? -kRotorReach : kRotorReach,
                    i % 2 ? kRotorReach : -kRotorReach, h);
    // The pods hang on a ring: eight, each with an anchor beside it, or sixteen.
    const int pods = Hard(g) ? 16 : 8;
    for (int k = 0; k < pods; ++k) {
        const int a = NormalizeAngle(Hard(g) ? 64 * k : 256 * k);
        const double forward = kPodReach * g.trig.cos[a], side = kPodReach * g.trig.sin[a];
        if (Hard(g)) {
            AddBossPart(g, e, true, k, 24, forward, side, a);
        } else {
            AddBossPart(g, e, true, 2 * k, 24, forward, side, a);
            AddBossPart(g, e, true, 2 * k + 1, 29, forward, side, a);
        }
    }
    e.timerD = pods;
    e.timerA = e.timerB = e.timerC = 0;
    const int gun = AddBossPart(g, e, true, 16, 25, 0, 0, h);
    if (gun >= 0) {
        AddBossPart(g, e, true, 17, 26, -40, -32, h, gun);  // drone hatches
        AddBossPart(g, e, true, 18, 26, -40, 32, h, gun);
    }
    AddBossPart(g, e, true, 19, 27, 0, 0, h);  // sweeping laser
    InitBossBody(g, e, kHitPoints);
    SetCircles(e, {{80, 0, 0}});
    e.bodyRadius = 80;
    e.viewMargin = 246;
    e.scalePercent = 0;
    e.speed = 0;
    e.frame = 0;
    e.heading = 256;
    e.memX = e.memY = 0;
    e.auxA = -kSpinRate;
    e.fadeOnClear = 0;
    e.shadowOffset = 0;
    ActivateNow(e);
    CreateBossRecord(g, kFloorCode, e.x, e.y, 0);
}

// Rises out of the pit; true while it has not yet fully risen.
bool Rise(Game& g, Enemy& e) {
    if (e.scalePercent >= 100) return false;
    if (e.age > kRiseAfter) e.scalePercent = Approach(e.scalePercent, kRiseStep, 100);
    if (e.scalePercent >= 100) {
        g.camera.mode = kCameraReturn;
        e.age = 0;
    }
    return true;
}

// Hovers round a point just off the pit's centre toward the tank, at most a pixel a frame.
void Drive(Game& g, Enemy& e) {
    const PlayerTank& t = g.player.tank;
    const int toTank = AngleTo(kPitX, kPitY, t.x, t.y);
    const double px = OffsetX(g, kPitX, 16, 0, toTank), py = OffsetY(g, kPitY, 16, 0, toTank);
    const int toPoint = AngleTo(e.x, e.y, px, py);
    e.heading = TurnToward(toPoint, e.heading, 8);
    const int h = NormalizeAngle(int(std::trunc(e.heading)));
    e.speed = Approach(e.speed, 0.005, (512 - std::abs(AngleDiff(h, toPoint))) / 512.0);
    e.x += e.speed * g.trig.cos[h];
    e.y += e.speed * g.trig.sin[h];
}

// Every 1200 frames it spins twice as fast for 400, then turns the other way.
void FastSpin(Enemy& e) {
    if (e.age % kFastSpinEvery == kFastSpinAt && e.initMark == 0) {
        e.initMark = 1;
        e.auxA *= 2;
    } else if (e.initMark == 0) {
        e.auxA = e.auxA < 0 ? -kSpinRate : kSpinRate;
    } else {
        e.initMark += 1;
        if (e.initMark > kFastSpinFrames) {
            e.initMark = 0;
            e.auxA = -e.auxA;
        }
    }
}

// Below a third of its hit points the fortress acts as if most of its pods were gone.
void Rage(const Game& g, Enemy& e) {
    const int few = Hard(g) ? 8 : 4;
    if (e.timerD > few && e.hitPoints < e.maxHitPoints / 3) e.timerD = few;
}

// The effect that bursts at a random point within `spread` of the centre.
void BurnAt(Game& g, const Enemy& e, int kind, int spread) {
    const int rotation = NextRandom(g) % 1024;
    const double y = e.y + NextRandom(g) % spread - spread / 2;
    const double x = e.x + NextRandom(g) % spread - spread / 2;
    SpawnEffect(g, kind, 1, x, y, rotation, 0, 0);
}

void Sink(Game& g, Enemy& e) {
    g.stage.clearTimer = 0;
    e.brightness = Brightness(e.scalePercent);
    if (e.scalePercent > 25) {
        e.scalePercent = Approach(e.scalePercent, kRiseStep, 25);
        if (e.age % 6 != 0) return;
        if (e.scalePercent > 75) BurnAt(g, e, 1, 101);
        else if (e.scalePercent > 50) BurnAt(g, e, 2, 75);
        else if (e.scalePercent > 25) BurnAt(g, e, 3, 51);
        return;
    }
    ExplosionMedium(g, e.x, e.y);
    SpawnEffect(g, kBossDeathEffect, 1, e.x, e.y, 0, 0, 0);
    StartScreenShake(g.camera, 60);
    LeaveEnemyWreck(g, e, kWreckKind, kSoundBossDeath);
}

void StartSinking(Game& g, Enemy& e) {
    if (!IsOffView(g, e.x, e.y, e.viewMargin)) {
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                ExplosionMedium(g, OffsetX(g, e.x, sx * kRotorReach, sy * kRotorReach, e.drawHeading),
                                OffsetY(g, e.y, sx * kRotorReach, sy * kRotorReach, e.drawHeading));
        ExplosionLarge(g, e.x, e.y);
    }
    e.frame = 1;  // the scorched hull
    e.state = 4;
    StopMusic(g);
}

}  // namespace

void SpinningFortressBehaviour(Game& g, Enemy& e) {
    Spin(e);
    if (e.state == 1) {
        InitFortress(g, e);
    } else if (e.state == 2) {
        e.brightness = Brightness(e.scalePercent);
        if (!Rise(g, e)) {
            Drive(g, e);
            FastSpin(e);
            Rage(g, e);
        }
    } else if (e.state == 3) {
        StartSinking(g, e);
    } else if (e.state == 4) {
        Sink(g, e);
    }
    ShowBossGauge(g, e);
}

// ---- the floor over the pit and its shards

namespace {

constexpr int kFloorPanAge = 32;
constexpr int kFloorCrackAge = 160;
constexpr int kFloorLastCell = 5;

struct Offset {
    int forward, side;
};

void SpawnAround(Game& g, const Enemy& e, int kind, Offset at, int rotation) {
    SpawnEffect(g, kind, 1, e.x + at.forward, e.y + at.side, rotation, 0, 0);
}

// Three rings of flying rubble, each piece a cloud of three sizes of dust.
void ThrowRubble(Game& g, const Enemy& e) {
    struct Ring {
        int base, spread;
        double speedFactor;
    };
    static const Ring kRings[3] = {{24, 12, 0.25}, {48, 48, 0.5}, {96, 64, 1}};
    for (const Ring& ring : kRings) {
        for (int i = 0; i < 8; ++i) {
            const int a = NextRandom(g) % 1024;
            const int r = NextRandom(g) % ring.spread + ring.base;
            const double x = OffsetX(g, e.x, r, 0, a), y = OffsetY(g, e.y, r, 0, a);
            for (int kind : {13, 14, 15}) {
                const int s = NextRandom(g);
                const double speed = ((s % 32) / 16.0 + 6.4) * ring.speedFactor;
                SpawnEffect(g, kind, 1, x, y, (a + 256) % 1024, a, speed);
            }
        }
    }
}

void BreakFloor(Game& g, Enemy& e) {
    e.state = 0;
    static const Offset kBursts[5] = {{0, 0}, {-120, -120}, {-120, 120}, {120, -120}, {120, 120}};
    static const Offset kClouds[4] = {{-150, 0}, {150, 0}, {0, -150}, {0, 150}};
    for (const Offset& o : kBursts) SpawnAround(g, e, 10, o, 0);
    for (const Offset& o : kClouds) SpawnAround(g, e, 11, o, 0);
    static const Offset kShards[8] = {{-108, -52}, {-72, -144}, {15, -107}, {126, -53},
                                      {108, 72},   {24, 129},   {-65, 150}, {-117, 75}};
    for (int i = 0; i < 8; ++i) {
        CreateBossRecord(g, kShardCode, e.x + kShards[i].forward, e.y + kShards[i].side, i);
    }
    ThrowRubble(g, e);
    RequestSound(g, kSoundWallBreak);
}

}  // namespace

void CollapsingFloorBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        e.viewMargin = 48;
        e.countsAsKill = 0;
        e.hitLevel = 0;
        e.bodyRadius = 32;
        e.frame = 0;
        e.fadeOnClear = 0;
        e.shadowOffset = 0;
        e.state = 2;
        return;
    }
    if (e.state != 2) return;
    if (e.age == kFloorPanAge) CameraLookAt(g, false, e.x, e.y, g.camera.viewRotation);
    if (e.age < kFloorCrackAge || e.age % 4 != 0) return;
    e.frame += 1;
    if (e.frame == 1) {
        static const Offset kCracks[5] = {{0, 0}, {-65, -65}, {-70, 60}, {70, -65}, {65, 70}};
        for (const Offset& o : kCracks) SpawnAround(g, e, 12, o, NextRandom(g) % 1024);
        StartScreenShake(g.camera, 128);
        RequestSound(g, kSoundCrack);
    }
    if (e.frame > kFloorLastCell) BreakFloor(g, e);
}

void FloorShardBehaviour(Game& g, Enemy& e) {
    static const int kDelays[8] = {8, 48, 16, 32, 8, 40, 24, 16};
    if (e.state == 1) {
        e.viewMargin = 48;
        e.hitLevel = 0;
        e.countsAsKill = 0;
        e.bodyRadius = 32;
        e.frame = e.drawHeading & 7;  // which piece of the floor it is
        e.drawHeading = 0;
        e.heading = AngleTo(e.x, e.y, kPitX, kPitY);
        e.fadeOnClear = 0;
        e.shadowOffset = 0;
        e.speed = 1.2;
        e.timerA = kDelays[e.frame];
        e.state = 2;
        return;
    }
    if (e.state != 2 || e.age < e.timerA) return;
    // It slides into the pit, shrinking and darkening as it falls.
    e.speed -= 0.02;
    const int h = NormalizeAngle(int(std::trunc(e.heading)));
    e.x += e.speed * g.trig.cos[h];
    e.y += e.speed * g.trig.sin[h];
    e.scalePercent -= 1;
    e.brightness = Brightness(e.scalePercent);
    if (e.scalePercent < 25) e.state = 0;
}
