// The heavy laser tank of stages 17 to 19 and its factory variant, the escort tank of
// stages 21 to 23: a long hull that drives along one map axis with a twin-laser turret
// and a swinging gun either side of it. The laser tank finds the tank from its turret,
// which looks all round; the escort tank keeps its distance ahead of the moving gear wall.
#include <cmath>

#include "game/game.h"
#include "enemy/boss_frame.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "enemy/stage_objects.h"

namespace {

constexpr int kPartTwinLaser = 27;
constexpr int kPartSwingingGun = 28;
constexpr int kTurretEntry = 2;

void InitLaserTank(Game& g, Enemy& e, bool escort) {
    const int turret = AddBossPart(g, e, true, kTurretEntry, kPartTwinLaser, -11, 0, e.drawHeading);
    AddBossPart(g, e, true, 0, kPartSwingingGun, 0, -20, e.drawHeading - 256, turret);
    AddBossPart(g, e, true, 1, kPartSwingingGun, 0, 20, e.drawHeading + 256, turret);
    InitHitPoints(g, e, 16000, true);
    SetCircles(e, {{30, -29, -15}, {30, -29, 15}, {30, 29, -15}, {30, 29, 15}});
    e.speed = 0;
    e.viewMargin = 88;
    e.bodyRadius = 63;
    e.frame = 0;
    if (escort) e.timerD = 0;
    // The hull keeps the marker's direction; the drive runs along its axis.
    e.drawHeading = int16_t(std::trunc(e.heading));
    if (e.heading == 512) e.heading = 0;
    if (e.heading == 768) e.heading = 256;
}

// The common run of both; false when the record is not active (placed, or just died).
bool LaserTankFrame(Game& g, Enemy& e, bool escort) {
    if (e.state == 1) {
        if (e.initMark == -100) InitLaserTank(g, e, escort);
        return false;
    }
    if (e.state == 3) {
        AxisTankDown(g, e, 1);
        return false;
    }
    return e.state == 2;
}

}  // namespace

void LaserTankBehaviour(Game& g, Enemy& e) {
    if (!LaserTankFrame(g, e, false)) return;
    DetectTankFromPart(g, e, true, 512, -1, 640, kTurretEntry);
    if (e.alertMode == kUnaware) {
        Shuttle(g, e, EnemySpeedFactor(g, e));
        return;
    }
    AxisApproach(g, e, 240);
    AxisDriveSpeed(g, e, 1, -1.2, 0);
    KeepAlert(e);
}

void EscortTankBehaviour(Game& g, Enemy& e) {
    if (!LaserTankFrame(g, e, true)) return;
    AxisStrafe(g, e);
    AxisDriveSpeed(g, e, 0.9, -0.6, 0.6);
    KeepAlert(e);
    SqueezeCheck(g, e);
}
