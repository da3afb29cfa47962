// Stage 24, on the ground: the fortress tank waits under a lift in the middle of the arena.
// The lift's doors open once the camera holds it, the tank and the lift's platform rise
// together, the floor shakes and the camera goes back to the player. The six-legged tank
// then charges about the arena, its weapons taking turns; at half its hit points it
// changes its order of weapons. When it falls the flying fortress unfolds from its wreck
// and its ruin stays on the ground until the flight begins.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 150000;
constexpr int kLiftCode = 32;
constexpr int kLiftBaseCode = 64 + 33;  // the lower layer, under everything else
constexpr int kFlyingFortressCode = 29;
constexpr int kRuinCode = 64 + 34;
constexpr int kLiftShake = 24;
constexpr double kRiseStep = 0.5;
constexpr double kChargeArrive = 330;
constexpr int kWeaponPeriod = 960;
constexpr int kWeaponTurn = 160;  // each weapon has the floor this long
constexpr int kFacing = 512;

// Part types of the tank.
constexpr int kLegPivot = 24;
constexpr int kTrackWheel = 25;
constexpr int kTurret = 26;
constexpr int kTwinLaser = 27;
constexpr int kCrossGun = 28;
constexpr int kFlameFan = 29;
constexpr int kSwingingGun = 30;
constexpr int kGrenadeLauncher = 31;
constexpr int kTurretSlot = 7;

// The death: large explosions all over the hull, the last one with the shock ring, then
// the flying fortress and the ruin.
constexpr int kDeathLargeAt = 128;
constexpr int kDeathEnd = 160;
constexpr int kWreckKind = 4;
constexpr int kBossDeathEffect = 32;

void AddParts(Game& g, Enemy& e) {
    // Six leg pivots, each carrying a pair of track wheels drawn at full size.
    static constexpr double kLegs[6][2] = {{-96, -160}, {96, -160}, {-96, 0},
                                           {96, 0},     {-96, 160}, {96, 160}};
    int legs[6];
    for (int i = 0; i < 6; ++i)
        legs[i] = AddBossPart(g, e, false, 12 + i, kLegPivot, kLegs[i][0], kLegs[i][1], kFacing);
    for (int i = 0; i < 6; ++i) {
        if (legs[i] < 0) continue;
        for (int k = 0; k < 2; ++k) {
            const int index = AddBossPart(g, e, false, 2 * i + k, kTrackWheel, 0, k ? 42 : -42,
                                          kFacing, legs[i]);
            if (index >= 0) g.enemyParts.slots[index].cell = 100;
        }
    }
    // The turret with everything it carries.
    const int turret = AddBossPart(g, e, true, kTurretSlot, kTurret, 0, 0, kFacing);
    if (turret < 0) return;
    AddBossPart(g, e, true, 6, kTwinLaser, 64, 0, kFacing, turret);
    AddBossPart(g, e, true, 8, kCrossGun, 0, 0, kFacing, turret);
    const int left = AddBossPart(g, e, true, 2, kFlameFan, 0, 0, kFacing, turret);
    const int right = AddBossPart(g, e, true, 3, kFlameFan, 0, 0, kFacing, turret);
    if (left >= 0) AddBossPart(g, e, true, 0, kSwingingGun, 56, -88, kFacing, left);
    if (right >= 0) AddBossPart(g, e, true, 1, kSwingingGun, 56, 88, kFacing, right);
    if (left >= 0) AddBossPart(g, e, true, 4, kGrenadeLauncher, -12, -100, kFacing, left);
    if (right >= 0) AddBossPart(g, e, true, 5, kGrenadeLauncher, -12, 100, kFacing, right);
}

void InitFortressTank(Game& g, Enemy& e) {
    AddParts(g, e);
    InitBossBody(g, e, kHitPoints);
    SetCircles(e, {{120, -8, -56}, {120, -8, 56}, {64, -96, 0}, {64, 96, 0}, {48, -80, -160},
                   {48, -112, -160}, {48, -80, 160}, {48, -112, 160}, {48, 80, -160},
                   {48, 112, -160}, {48, 80, 160}, {48, 112, 160}});
    e.bodyRadius = 200;
    e.viewMargin = 240;
    e.pushStrength = 1.6;
    e.shadowOffset = 12;
    e.drawHeading = kFacing;
    e.scalePercent = 50;
    e.speed = 0;
    e.frame = 0;
    e.timerA = 0;
    e.timerD = 0;
    // Wherever the map put it, it waits under the lift in the middle of the arena.
    e.x = kFortressLiftX;
    e.y = kFortressLiftY;
    CreateBossRecord(g, kLiftCode, kFortressLiftX, kFortressLiftY, 0);
    CreateBossRecord(g, kLiftBaseCode, kFortressLiftX, kFortressLiftY, 0);
    e.fadeOnClear = 0;
    ActivateNow(e);
}

// The weapon that has the floor: six turns of 160 frames; from half hit points on the
// order starts from the fourth.
void SelectWeapon(Enemy& e) {
    const int m = e.age % kWeaponPeriod;
    if (m % kWeaponTurn != 0) return;
    const int turn = m / kWeaponTurn;
    e.timerD = e.initMark == 1 ? (turn + 3) % 6 : turn;
}

void FightFortressTank(Game& g, Enemy& e) {
    e.brightness = int32_t(std::trunc(e.scalePercent * 255 / 100));
    if (e.scalePercent < 100) {
        e.x = kFortressLiftX;
        e.y = kFortressLiftY;
        if (g.enemies.bossPhase == kLiftOpen) e.scalePercent = Approach(e.scalePercent, kRiseStep, 100);
        return;
    }
    if (g.camera.mode >= kCameraReturn) {  // the camera has not come back to the tank yet
        e.age = 0;
        return;
    }
    Charge(g, e, kChargeArrive);
    // It stands while braking, after the clear and while its flame fans spray.
    const double f = e.braking || g.stage.cleared || e.timerA != 0 ? 0 : 1;
    switch (e.moveMode) {
    case 1: e.speed = Approach(e.speed, 0.05, 4 * f); break;
    case 2: e.speed = Approach(e.speed, 0.05, e.moveAux > 63 ? -0.7 * f : 0); break;
    case 3: e.speed = Approach(e.speed, 0.05, 2 * f); break;
    default: break;
    }
    SelectWeapon(e);
    if (e.initMark == 0 && e.hitPoints <= e.maxHitPoints / 2) {
        e.initMark = 1;
        e.age = 0;
        e.timerD = 3;
    }
    e.drawHeading = kFacing;
}

// The angle of the turret, where the flying fortress will face; toward the tank when the
// turret is missing.
int TurretAngle(const Game& g, const Enemy& e) {
    const int turret = e.partsB[kTurretSlot];
    if (turret < 0) return -1;
    return int(std::trunc(g.enemyParts.slots[turret].angle));
}

void DieFortressTank(Game& g, Enemy& e) {
    if (e.state == 3) {
        e.state = 4;
        ExplosionLarge(g, e.x, e.y);
        e.age = 1;
        g.stage.clearTimer = 0;
        return;
    }
    if (e.state != 4) return;
    g.stage.clearTimer = 0;
    if (e.age == kDeathLargeAt) {
        ExplosionLarge(g, e.x, e.y);
        SpawnEffect(g, kBossDeathEffect, 1, e.x, e.y, 0, 0, 0);
    }
    if (e.age < kDeathEnd) {
        if (e.age % 16 == 0) ExplosionLargeNear(g, e.x, e.y, 240, 180);
        else if (e.age % 16 == 8) ExplosionMediumNear(g, e.x, e.y, 240, 180);
        return;
    }
    const double x = e.x, y = e.y;
    CreateBossRecord(g, kFlyingFortressCode, x, y, TurretAngle(g, e));
    LeaveEnemyWreck(g, e, kWreckKind, kSoundBossDeath);
    CreateBossRecord(g, kRuinCode, x, y, kFacing);
    StartScreenShake(g.camera, 60);
    StopMusic(g);
}

}  // namespace

void FortressTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) InitFortressTank(g, e);
    else if (e.state == 2) FightFortressTank(g, e);
    else DieFortressTank(g, e);
    ShowBossGauge(g, e);
}

void Stage24LiftBehaviour(Game& g, Enemy& e) {
    // Doors above and below that slide apart, then the side frames, and the centre piece.
    static constexpr LiftPiece kPieces[] = {
        {0, -68, 0}, {1, 68, 0}, {2, 0, 0}, {3, 0, -136}, {4, 0, 136}};
    RunLift(g, e, 37, kPieces);
}

void Stage24LiftBaseBehaviour(Game& g, Enemy& e) {
    RunLiftBase(g, e, 38, kLiftShake, kSoundFinaleQuake);
}

void FortressRuinBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        e.hitLevel = 0;
        e.viewMargin = 240;
        e.bodyRadius = 32;
        e.shadowOffset = 0;
        e.countsAsKill = 0;
        e.solid = 0;
        e.frame = 0;
        e.fadeOnClear = 0;
        e.drawHeading = kFacing;
        e.state = 2;
    }
    // Once the flight has begun the ground is far below.
    if (g.camera.fixedViewX >= 0) e.state = 0;
}
