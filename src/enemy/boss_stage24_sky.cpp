// Stage 24: the flying fortress. It unfolds from the fortress tank's wreck while the tank
// stands frozen in the arena, spreads its wings, grows, lights its engines and flies off
// to the right. Once the tank's double has carried the player into the sky it sinks into
// the fixed view from above and bobs there, its parts attacking by the pattern it picks
// every 320 frames. Down to a third of its hit points it loses its wings and outer guns,
// backs off, trails smoke and fires missiles from its launch hatches. Destroyed, it falls
// burning (EASY, NORMAL) or bursts at once and hands over to the jet fighter (HARD, ULTRA).
#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_stage24_sky.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 105000;
constexpr int kHard = 2;
constexpr int kBossDeathEffect = 32;
constexpr int kExhaustKind = 102;  // smoke that slows down
constexpr int kMissileType = 25;
constexpr int kHatchLeft = 9, kHatchRight = 10;  // upper list slots of the launch hatches
constexpr int kHatchOpenCell = 7;
constexpr int kPatternEvery = 320;

bool Hard(const Game& g) { return g.progress.difficulty >= kHard; }

bool SkyPhase(const Game& g) { return g.camera.fixedViewX >= 0; }

void InitFortress(Game& g, Enemy& e) {
    AddBossPart(g, e, false, 0, 24, -99, -79, 256);  // gun pods
    AddBossPart(g, e, false, 1, 24, -99, 79, 256);
    AddBossPart(g, e, false, 2, 24, -32, -108, 768);  // wings
    AddBossPart(g, e, false, 3, 24, -32, 108, 768);
    AddBossPart(g, e, false, 4, 32, -125, -160, 768);  // jets
    AddBossPart(g, e, false, 5, 32, -129, -22, 768);
    AddBossPart(g, e, false, 6, 32, -129, 22, 768);
    AddBossPart(g, e, false, 7, 32, -125, 160, 768);
    AddBossPart(g, e, true, 0, 28, 0, 0, 768);  // cross gun
    static const double kDropGunSides[6] = {-135, -121, -107, 107, 121, 135};
    for (int i = 0; i < 6; ++i) AddBossPart(g, e, true, 1 + i, 33, -84, kDropGunSides[i], 768);
    AddBossPart(g, e, true, 7, 24, -16, -120, 256);  // beam guns
    AddBossPart(g, e, true, 8, 24, -16, 120, 256);
    AddBossPart(g, e, true, kHatchLeft, 33, 40, -118, 768);  // launch hatches
    AddBossPart(g, e, true, kHatchRight, 33, 40, 118, 768);
    InitBossBody(g, e, kHitPoints);
    SetCircles(e, {{112, 0, 0},
                   {32, -80, -80},
                   {32, -80, 80},
                   {64, -48, -144},
                   {64, -48, 144},
                   {32, -80, -208},
                   {32, -80, 208}});
    e.bodyRadius = 112;
    e.viewMargin = 288;
    e.pushStrength = 3.2;
    e.hitLevel = 0;
    e.contactDamage = -60;
    e.target = 1;
    e.countsAsKill = 1;
    g.map.enemyTotal += 1;
    e.speed = 0;
    e.frame = 0;
    e.timerA = e.timerB = 0;
    e.timerC = 2;
    e.timerD = 0;
    e.scalePercent = 100;
    e.drawHeading = 0;
    e.age = 0;
    RequestSound(g, kSoundTransform);
    CameraLookAt(g, false, e.x, e.y, g.camera.viewRotation);
    ActivateNow(e);
}

// Off beyond the right of the map, level with its middle: where it waits for the sky.
void PlaceBeyondMap(const Game& g, Enemy& e) {
    e.x = g.map.width * 32 + 288;
    e.y = g.map.height * 16;
}

// The take-off: the tank stands frozen inside the arena while the fortress grows, spreads
// its wings, lights its engines and flies off to the right.
void TakeOff(Game& g, Enemy& e) {
    g.stage.objectSplit = kFrozenSplit;
    PlayerTank& t = g.player.tank;
    t.x = std::clamp(t.x, kTakeOffBoxLeft, kTakeOffBoxRight);
    t.y = std::clamp(t.y, kTakeOffBoxTop, kTakeOffBoxBottom);
    StepAlong(g, e, e.drawHeading);
    e.scalePercent = Approach(e.scalePercent, 1, 120);
    if (e.initMark == 1) {  // the wings have spread
        if (e.speed == 0) RequestSound(g, kSoundEnemyJet);
        e.speed += 0.5;
    }
    if (IsOffView(g, e.x, e.y, 2 * e.viewMargin) && t.x < e.x) {
        PlaceBeyondMap(g, e);
        e.drawHeading = 768;
        e.timerD = 1;
        e.hitLevel = 2;
        e.initMark = 0;
        e.age = 0;
    }
}

// The tank transforms once the crew hand-over display is at rest, unless it is lost.
void HandOverToDouble(Game& g, Enemy& e) {
    PlayerTank& t = g.player.tank;
    if (g.player.status.portraitCounter > 3 || g.progress.fuel <= 0 ||
        g.player.tankDestroyedCounter != 0)
        return;
    t.stageEvent = 1;
    CreateEnemy(g, kFlightDoubleType, t.bodyAngle, -1, -1, false, false, false, t.x, t.y);
    PlaceBeyondMap(g, e);
    e.timerD = 2;
    e.scalePercent = 100;
}

// Every 320 frames the parts' attack pattern changes: 0-2 and 3-5 alternately.
void PickPattern(Game& g, Enemy& e) {
    if (e.age % kPatternEvery != 0) return;
    e.timerB = (e.timerB + 1) % 2;
    e.timerC = NextRandom(g) % 3 + 3 * e.timerB;
}

// It sinks into the view from above and bobs 32 to 110 pixels below its top.
void FirstForm(Game& g, Enemy& e) {
    const CameraState& cam = g.camera;
    if (g.player.tank.stageEvent != 0) {
        e.timerD = 0;
        e.moveMode = 0;
        e.x = cam.fixedViewX + 240;
        e.y = cam.fixedViewY - 320;
        e.age = 0;
        e.speed = 2.4;
        e.heading = 256;
        return;
    }
    StepAlong(g, e, e.heading);
    switch (e.moveMode) {
    case 0:
        e.speed = Approach(e.speed, 0.05, 0.8);
        if (e.y < cam.fixedViewY - 180) g.player.tank.pushSpeed = 0;
        if (e.y >= cam.fixedViewY + 110) e.moveMode = 1;
        break;
    case 1:
        e.speed = Approach(e.speed, 0.05, 0);
        if (e.speed == 0) e.moveMode = 2;
        break;
    case 2:
        e.speed = Approach(e.speed, 0.05, -0.4);
        if (e.y <= cam.fixedViewY + 32) e.moveMode = 3;
        break;
    default:
        e.speed = Approach(e.speed, 0.05, 0);
        if (e.speed == 0) e.moveMode = 0;
        break;
    }
    PickPattern(g, e);
}

void EnterSecondForm(Enemy& e) {
    e.heading = 256;
    e.speed = -1.6;
    e.frame = 1;           // the damaged hull
    e.circleRadius[3] = -1;  // the outer hull has burnt away
    e.timerB = e.timerC = e.timerD = 0;
    e.moveMode = 0;
    e.age = 0;
}

void Exhaust(Game& g, const Enemy& e) {
    for (int side : {-115, 115}) {
        const double x = OffsetX(g, e.x, -80, side, e.drawHeading);
        const double y = OffsetY(g, e.y, -80, side, e.drawHeading);
        const double v = (NextRandom(g) % 24 + 48) / 10.0;
        const int direction = NextRandom(g) % 65 + 224;
        const int rotation = NextRandom(g) % 1024;
        SpawnEffect(g, kExhaustKind, 1, x, y, rotation, direction, v);
    }
}

EnemyPart* Hatch(Game& g, const Enemy& e, int slot) {
    const int index = e.partsB[slot];
    return index >= 0 ? &g.enemyParts.slots[index] : nullptr;
}

void SetHatchTriggers(Game& g, const Enemy& e, int16_t value) {
    for (int slot : {kHatchLeft, kHatchRight})
        if (EnemyPart* p = Hatch(g, e, slot)) p->trigger = value;
}

// The launch hatches open and a pair of missiles leaves every few frames, 18 pairs a salvo.
void Missiles(Game& g, Enemy& e) {
    const int every = ScaleFireInterval(g, 96);
    if (e.age > 240 && every > 0 && e.age % every == 0 && e.timerB == 0) {
        e.timerD = 0;
        e.timerB = 1;
        SetHatchTriggers(g, e, 1);
    }
    if (e.timerB <= 0) return;
    e.timerB += 1;
    const EnemyPart* left = Hatch(g, e, kHatchLeft);
    const int pairEvery = ScaleFireInterval(g, 8);
    if (left && left->cell == kHatchOpenCell && pairEvery > 0 && e.timerB % pairEvery == 0) {
        if (!g.stage.cleared) {
            for (int side : {-117, 117}) {
                const double x = OffsetX(g, e.x, 40, side, e.drawHeading);
                const double y = OffsetY(g, e.y, 40, side, e.drawHeading);
                SpawnEnemyBullet(g, true, kMissileType, true, x, y, 4.8,
                                 704 + NextRandom(g) % 129, 64);
            }
        }
        e.timerD += 1;
    }
    if (e.timerD > 17) {
        e.timerB = 0;
        SetHatchTriggers(g, e, 0);
    }
}

// It backs off, then bobs 160 to 192 pixels below the view's top.
void SecondForm(Game& g, Enemy& e) {
    const CameraState& cam = g.camera;
    if (e.age % 3 == 0) Exhaust(g, e);
    StepAlong(g, e, e.heading);
    switch (e.moveMode) {
    case 1:
        e.speed = Approach(e.speed, 0.05, 0.4);
        if (e.y >= cam.fixedViewY + 192) e.moveMode = 2;
        break;
    case 2:
        e.speed = Approach(e.speed, 0.05, 0);
        if (e.speed == 0) e.moveMode = 3;
        break;
    case 3:
        e.speed = Approach(e.speed, 0.05, -0.2);
        if (e.y <= cam.fixedViewY + 160) e.moveMode = 4;
        break;
    default:
        e.speed = Approach(e.speed, 0.05, 0);
        if (e.speed == 0) e.moveMode = 1;
        break;
    }
    Missiles(g, e);
}

void Fight(Game& g, Enemy& e) {
    if (!SkyPhase(g)) {
        if (e.age < 64) return;
        if (e.timerD == 0) TakeOff(g, e);
        else if (e.timerD == 1) HandOverToDouble(g, e);
        return;
    }
    if (e.frame == 0) {
        FirstForm(g, e);
        if (e.hitPoints <= e.maxHitPoints / 3) EnterSecondForm(e);
    } else {
        SecondForm(g, e);
    }
}

// On EASY and NORMAL it falls burning for 240 frames; on HARD and ULTRA it bursts after 80
// and the jet fighter comes out of the smoke. It leaves no wreck.
void Die(Game& g, Enemy& e) {
    if (e.state == 3) {
        e.state = 4;
        ExplosionLarge(g, e.x, e.y);
        e.speed = 0;
        e.age = 1;
        return;
    }
    g.stage.clearTimer = 0;
    const bool hard = Hard(g);
    if (e.age == (hard ? 48 : 208)) {
        ExplosionLarge(g, e.x, e.y);
        SpawnEffect(g, kBossDeathEffect, 1, e.x, e.y, 0, 0, 0);
    }
    if (e.age >= (hard ? 80 : 240)) {
        if (hard) {
            CreateEnemy(g, kJetFighterType, e.drawHeading, -1, -1, false, false, false, e.x, e.y);
        } else {
            StopMusic(g);
        }
        e.state = 0;  // its parts go with it
        RequestSound(g, kSoundBossDeath);
        StartScreenShake(g.camera, 60);
        return;
    }
    if (!hard) FallBurning(g, e, 208, 160);
}

}  // namespace

void StepAlong(Game& g, Enemy& e, double angle) {
    const int a = NormalizeAngle(int(std::trunc(angle)));
    e.x += e.speed * g.trig.cos[a];
    e.y += e.speed * g.trig.sin[a];
}

void FallBurning(Game& g, Enemy& e, int h, int w) {
    e.hitLevel = 0;
    e.y += e.speed;
    e.speed = Approach(e.speed, 0.02, 6.4);
    if (e.age % 16 == 0) ExplosionLargeNear(g, e.x, e.y, h, w);
    else if (e.age % 16 == 8) ExplosionMediumNear(g, e.x, e.y, h, w);
}

void FlyingFortressBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        InitFortress(g, e);
    } else if (e.state == 2) {
        Fight(g, e);
    } else if (e.state >= 3) {
        Die(g, e);
    }
    ShowBossGauge(g, e);
}
