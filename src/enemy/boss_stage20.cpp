// Stage 20: the walking tank. It always faces up the arena (drawHeading 512) while its four
// legs turn to where it walks: it charges at the spot where it last saw the tank, backs off,
// and charges again. While its lasers fire it creeps backward. Down to a third of its hit
// points it enrages: its laser halves burst off and every other weapon opens up.
#include "game/game.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 64000;
constexpr int kFacing = 512;  // the body never turns; its legs do
constexpr double kArrive = 290;
constexpr int kWheelVariant = 100;  // the scale the track wheels are drawn at

enum PartType : int { kLegPivot = 24, kTrackWheel = 25, kTurret = 26, kSideGun = 27,
                      kRingGun = 28, kLaserHalf = 29, kSwingingGun = 30 };

// Opens with a large blast, then medium and small ones all over the hull.
constexpr BossDeath kWalkingTankDeath = {16, 88, 120, 3, true, true, 240, 240, -1, true, true};

void InitWalkingTank(Game& g, Enemy& e) {
    e.drawHeading = kFacing;
    // Four legs at the corners, each with a track wheel on either side.
    const int legForward[4] = {-80, -80, 80, 80};
    const int legSide[4] = {-80, 80, -80, 80};
    for (int i = 0; i < 4; ++i) {
        const int leg = AddBossPart(g, e, false, 8 + i, kLegPivot, legForward[i], legSide[i], kFacing);
        if (leg < 0) continue;
        AddLowerPart(g, e, 2 * i, kTrackWheel, 0, -31, kWheelVariant, leg);
        AddLowerPart(g, e, 2 * i + 1, kTrackWheel, 0, 31, kWheelVariant, leg);
    }
    const int turret = AddBossPart(g, e, true, 0, kTurret, 0, 0, kFacing);
    if (turret >= 0) {
        AddBossPart(g, e, true, 1, kSideGun, 60, -16, kFacing, turret);
        AddBossPart(g, e, true, 2, kSideGun, 60, 16, kFacing, turret);
        AddBossPart(g, e, true, 3, kRingGun, 0, 0, kFacing, turret);
        const int halfA = AddBossPart(g, e, true, 4, kLaserHalf, 0, 0, kFacing, turret);
        const int halfB = AddBossPart(g, e, true, 5, kLaserHalf, 0, 0, kFacing, turret);
        if (halfA >= 0) AddBossPart(g, e, true, 6, kSwingingGun, -14, -63, kFacing, halfA);
        if (halfB >= 0) AddBossPart(g, e, true, 7, kSwingingGun, -14, 63, kFacing, halfB);
    }
    InitBossBody(g, e, kHitPoints);
    SetCircles(e, {{64, 0, 0}, {48, -80, -80}, {48, 80, -80}, {48, -80, 80}, {48, 80, 80},
                   {32, 0, -64}, {40, 72, -24}, {40, 72, 24}});
    e.bodyRadius = 128;
    e.viewMargin = 170;
    e.pushStrength = 1.6;
    e.shadowOffset = 12;
    e.speed = 0;
    e.frame = 0;
    e.timerA = 0;
    ActivateNow(e);
}

// Charging, backing off after a charge, or sliding along a wall; a fifth of it, backward,
// while a laser runs.
double TargetSpeed(const Game& g, const Enemy& e) {
    const double f = EnemySpeedFactor(g, e);
    double target = 0;
    switch (e.moveMode) {
    case 1: target = 2.8 * f; break;
    case 2: target = e.moveAux >= 64 ? -0.8 * f : 0; break;
    case 3: target = 2 * f; break;
    default: break;
    }
    if (e.timerA != 0) target *= -0.2;
    return target;
}

void Walk(Game& g, Enemy& e) {
    Charge(g, e, kArrive);
    if (e.moveMode != 0) e.speed = Approach(e.speed, 0.05, TargetSpeed(g, e));
    if (e.initMark == 0 && e.hitPoints <= e.maxHitPoints / 3) e.initMark = 1;  // enraged
}

}  // namespace

void WalkingTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) InitWalkingTank(g, e);
    else if (e.state == 2) Walk(g, e);
    else RunBossDeath(g, e, kWalkingTankDeath);
    e.drawHeading = kFacing;
    ShowBossGauge(g, e);
}
