// The soldier and the tanks: the light tank family, the medium tank, the heavy tanks
// that keep to one axis, and the missile tank.
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "effects/effects.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/part_state.h"
#include "hostile/parts.h"
#include "persist/collection.h"
#include "player/shots.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

// Passed to detection by the soldier and the light, medium and missile tanks; the axis tanks pass
// 640 instead.
constexpr double kFarRange = 480;

// ---- type 0, soldier

void InitSoldier(Game& g, Enemy& e) {
    InitHitPoints(g, e, 12, true);
    SetCircles(e, {{5, -2, -2}, {5, -2, 2}, {5, 2, -2}, {5, 2, 2}});
    e.bodyRadius = 8;
    e.contactDamage = 56;
}

// ---- type 1, light tank family

struct LightTank {
    int hitPoints;
    CircleList circles;
    int bodyRadius;
    int detect;
    int turn;
    double speed;
};

// The row number is the variant kept in the record's frame. The same number picks the explosion in
// HeavyExplosion, goes to the turret part and is added to kCollectionLightTanks at death, so
// moving or inserting a row changes those as well. The first number of each circle list is its
// count and must match the circles that follow.
const LightTank kLightTanks[16] = {
    {605, {4, {{15, -11, -1}, {15, -11, 1}, {15, 8, -1}, {15, 8, 1}}}, 26, 128, 6, 1.3},
    {5280, {3, {{15, -17, 0}, {15, 3, 0}, {15, 18, 0}}}, 32, 128, 4, 1.5},
    {9240, {5, {{16, -17, -3}, {16, -17, 3}, {16, 15, -3}, {16, 15, 3}, {19, 0, 0}}}, 32, 128, 4, 1.2},
    {10560, {5, {{16, -22, -3}, {16, -22, 3}, {16, 21, -3}, {16, 21, 3}, {19, 0, 0}}}, 39, 128, 3, 1.1},
    {601, {3, {{12, -19, 0}, {12, -5, 0}, {12, 11, 0}}}, 27, 64, 6, 2.3},
    {2401, {3, {{16, -17, 0}, {16, 3, 0}, {16, 18, 0}}}, 32, 96, 4, 1.7},
    {2640, {3, {{16, -17, 0}, {16, 3, 0}, {16, 18, 0}}}, 32, 96, 4, 1.7},
    {2640, {5, {{13, -23, -3}, {13, -23, 3}, {13, 19, -3}, {13, 19, 3}, {17, -1, 0}}}, 33, 128, 3, 0.8},
    {2401, {3, {{13, -19, 0}, {13, -5, 0}, {13, 11, 0}}}, 27, 64, 3, 0.8},
    {2540, {3, {{16, -19, 0}, {16, 0, 0}, {16, 16, 0}}}, 32, 64, 4, 0.9},
    {604, {3, {{13, -14, 0}, {13, 0, 0}, {13, 17, 0}}}, 27, 96, 6, 1.4},
    {1320, {3, {{13, -19, 0}, {13, -5, 0}, {13, 11, 0}}}, 27, 128, 6, 1.2},
    {615, {3, {{11, -12, 0}, {11, 0, 0}, {11, 10, 0}}}, 22, 128, 6, 1.6},
    {559, {3, {{12, -17, 0}, {13, 0, 0}, {13, 11, 0}}}, 30, 96, 6, 1.2},
    {559, {3, {{12, -17, 0}, {13, 0, 0}, {13, 11, 0}}}, 30, 96, 6, 1.2},
    {601, {3, {{9, -14, 0}, {11, 0, 0}, {11, 10, 0}}}, 22, 96, 5, 1.0},
};

// The easier difficulties meet easier members of the family.
int LightTankVariant(const Game& g, int variant) {
    // Above difficulty 1 the placed variant stands. At 1 or below, variant 1 with 5280 hit points
    // becomes 8 with 2401, or 11 with 1320 on stage 22. No result is itself replaced again, so
    // applying the mapping twice changes nothing more.
    if (g.progress.difficulty > 1) return variant;
    if (variant == 1) return g.progress.stage == 22 ? 11 : 8;
    if (variant == 6) return 5;
    if (variant == 14) return 13;
    return variant;
}

// LightTankBehaviour passes the variant read from the frame at death, which is the one left after
// LightTankVariant has replaced it.
bool HeavyExplosion(int variant) {
    switch (variant) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 9: case 11: return true;
    default: return false;
    }
}

// ---- type 3, 7, 10: the heavy tanks that keep to one axis

int AxisTurretPart(int type) {
    if (type == 7) return 10;
    if (type == 10) return 5;
    return 2;
}

void InitAxisTank(Game& g, Enemy& e) {
    InitHitPoints(g, e, 16000, true);
    SetCircles(e, {{30, -29, -15}, {30, -29, 15}, {30, 29, -15}, {30, 29, 15}});
    e.bodyRadius = 63;
    e.viewMargin = 88;
    // The body keeps the marker direction; the drive runs along the axis.
    if (e.heading == 512) e.heading = 0;
    // A full turn is 1024 units, so 768 is the exact opposite of 256. Folding it leaves one
    // heading per axis, and driving the other way becomes a negative speed. Only heading changes
    // here; drawHeading is left as placed.
    if (e.heading == 768) e.heading = 256;
    AddUpperPart(g, e, 0, AxisTurretPart(e.type), 0, 0);
    if (e.type == kEnemyLateHeavyTank) e.timerD = 0;
}

}  // namespace

void AxisTankDown(Game& g, Enemy& e, int wreckKind) {
    // Out of view the effects are skipped, and with them the random draw for the angle, so the
    // random sequence advances only when the death is in view. The wreck is left either way.
    if (InView(g, e)) {
        ExplosionMedium(g, e.x, e.y);
        SpawnEffect(g, 0, 1, e.x, e.y, NextRandom(g) % 1024, 0, 0);
    }
    LeaveEnemyWreck(g, e, wreckKind, kSoundDeathHeavy);
}

// Turns moveMode into a target speed along the fixed heading, and is called right after AxisStrafe
// or AxisApproach. Mode 0 brakes to a stop; modes 1 to 3 take the three given speeds times the
// speed factor. A negative value drives the tank backward without turning it.
void AxisDriveSpeed(const Game& g, Enemy& e, double forward, double backward, double across) {
    const double f = EnemySpeedFactor(g, e);
    switch (e.moveMode) {
    case 0: ApproachSpeed(e, 0, 0.02); break;
    case 1: ApproachSpeed(e, forward * f, 0.02); break;
    case 2: ApproachSpeed(e, backward * f, 0.02); break;
    case 3: ApproachSpeed(e, across * f, 0.02); break;
    // The target comes from the current speed, so a factor of 1 holds the speed, while a smaller
    // one lowers it a little on each call.
    default: ApproachSpeed(e, e.speed * f, 0.05); break;
    }
}

void SoldierBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        // A record in state 1 gets nothing but this setup; UpdateEnemy later wakes it into state
        // 2.
        if (e.initMark == -100) InitSoldier(g, e);
        return;
    }
    if (e.state == 2) {
        const double f = EnemySpeedFactor(g, e);
        DetectTank(g, e, 128, -1, kFarRange);
        if (e.alertMode == kUnaware) {
            Patrol(g, e, 0.8 * f, 12);
        } else {
            ChaseDirect(g, e, 12);
            // With a factor of 1 the soldier walks at 0.8 in mode 0, runs at 2 in mode 2 and at
            // 2.4 in the other modes.
            const double target = e.moveMode == 0 ? 0.8 * f : e.moveMode == 2 ? 2 * f : 2.4 * f;
            ApproachSpeed(e, target, 0.05);
            KeepAlert(e);
        }
        // Each of the six walking pictures stays for 4 frames, so the cycle takes 24: age 23 shows
        // picture 5 and age 24 shows picture 0 again.
        e.frame = (e.age / 4) % 6;
        e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
        if (e.tankBlocked == 1) {
            // It throws itself at the tank.
            DamagePlayer(g, 56);
            // A negative value marks the death as a ram. State 3, reached on the next frame's
            // call, then skips LeaveBlast.
            e.contactDamage = -1;
            e.state = 3;
        }
        return;
    }
    if (e.state == 3) {
        StartScreenShake(g.camera, 4);
        if (e.contactDamage >= 0) LeaveBlast(g, e, 6);
        SpawnFreeShot(g, kShotSizedBlast, e.x, e.y, 100);
        if (InView(g, e)) ExplosionSmall(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 0, kSoundDeathSmall);
    }
}

void LightTankBehaviour(Game& g, Enemy& e) {
    // A frame outside 0 to 15 falls back to row 0, so the table is never read out of bounds.
    const int variant = e.frame >= 0 && e.frame < 16 ? e.frame : 0;
    const LightTank& t = kLightTanks[variant];
    if (e.state == 1) {
        if (e.initMark != -100) return;
        e.frame = LightTankVariant(g, variant);
        // The variant may just have been replaced, so setup reads this new row; t still points at
        // the row of the placed variant.
        const LightTank& v = kLightTanks[e.frame];
        InitHitPoints(g, e, v.hitPoints, true);
        SetCircleList(e, v.circles);
        e.bodyRadius = int16_t(v.bodyRadius);
        e.viewMargin = 48;
        const int forward = e.frame == 5 || e.frame == 6 ? 11 : 0;
        AddUpperPart(g, e, 0, 0, forward, 0, e.frame);
        if (e.frame == 15) {
            AddLowerPart(g, e, 0, 8, 0, -9);
            AddLowerPart(g, e, 1, 8, 0, 9);
        }
        return;
    }
    if (e.state == 2) {
        const double f = EnemySpeedFactor(g, e);
        // True and 0 name upper slot 0, the turret added at setup, so detection works from the
        // turret and not from the hull.
        DetectTankFromPart(g, e, true, DetectionTolerance(g, t.detect), -1, kFarRange, 0);
        if (e.alertMode == kUnaware) {
            Patrol(g, e, t.speed * f, t.turn);
        } else {
            ChaseCircle(g, e, true, t.turn);
            const bool still = e.braking == 1 || g.stage.cleared;
            // Modes above 2 keep this target. For row 0, modes 0 and 1 ask for 1.3 * 0.85 = 1.105
            // and mode 2 for 1.3, or for 0 while the tank brakes or the stage is cleared.
            double target = e.speed * f;
            if (e.moveMode == 0 || e.moveMode == 1) target = still ? 0 : t.speed * 0.85;
            if (e.moveMode == 2) target = still ? 0 : t.speed;
            ApproachSpeed(e, target, 0.05);
            KeepAlert(e);
        }
        e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
        SqueezeCheck(g, e);
        return;
    }
    if (e.state == 3)
        FamilyDeath(g, e, HeavyExplosion(variant) ? ExplosionHeavy : ExplosionSmall,
                    kCollectionLightTanks + variant);
}

void MediumTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark != -100) return;
        InitHitPoints(g, e, 2400, true);
        SetCircles(e, {{15, -12, -7}, {15, -12, 7}, {15, 12, -7}, {15, 12, 7}});
        e.bodyRadius = 30;
        e.viewMargin = 44;
        AddUpperPart(g, e, 0, 1, 0, 0);
        return;
    }
    if (e.state == 2) {
        const double f = EnemySpeedFactor(g, e);
        DetectTankFromPart(g, e, true, 128, -1, kFarRange, 0);
        if (e.alertMode == kUnaware) {
            Patrol(g, e, 1.2 * f, 5);
        } else {
            ChaseCircle(g, e, true, 5);
            const bool still = e.braking == 1 || g.stage.cleared;
            // Same scheme as the light tank with fixed speeds: 0.9 in modes 0 and 1, 1.1 in mode
            // 2, and 0 while standing still.
            double target = e.speed * f;
            if (e.moveMode == 0 || e.moveMode == 1) target = still ? 0 : 0.9;
            if (e.moveMode == 2) target = still ? 0 : 1.1;
            ApproachSpeed(e, target, 0.05);
            KeepAlert(e);
        }
        e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
        return;
    }
    if (e.state == 3) {
        if (InView(g, e)) ExplosionSmall(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 0, kSoundDeath);
    }
}

void AxisTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitAxisTank(g, e);
        return;
    }
    if (e.state == 3) {
        AxisTankDown(g, e, 0);
        return;
    }
    if (e.state != 2) return;
    const double f = EnemySpeedFactor(g, e);
    // Up to stage 20 the late heavy tank falls through to the shuttle and approach code shared
    // with the other axis tanks.
    if (e.type == kEnemyLateHeavyTank && g.progress.stage > 20) {
        // The late heavy tank strafes along the moving wall and sees all round.
        if (e.alertMode == kUnaware && SightClear(g, e)) AlertEnemy(g, e);
        AxisStrafe(g, e);
        AxisDriveSpeed(g, e, 1, -0.6, 0.6);
        KeepAlert(e);
        SqueezeCheck(g, e);
        return;
    }
    DetectTankFromPart(g, e, true, 512, -1, 640, 0);
    if (e.alertMode == kUnaware) {
        Shuttle(g, e, 1.2 * f);
    } else {
        AxisApproach(g, e, 240);
        // The last argument is 0, so in mode 3 these tanks slow to a stop, while the strafing
        // branch above moves at 0.6.
        AxisDriveSpeed(g, e, 1.2, -1.2, 0);
        KeepAlert(e);
    }
}

void MissileTankBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark != -100) return;
        InitHitPoints(g, e, 5401, true);
        SetCircles(e, {{15, -12, -7}, {15, -12, 7}, {15, 12, -7}, {15, 12, 7}});
        e.bodyRadius = 30;
        e.viewMargin = 44;
        AddUpperPart(g, e, 0, 14, 16, 0);
        return;
    }
    if (e.state == 2) {
        const double f = EnemySpeedFactor(g, e);
        DetectTank(g, e, 128, -1, kFarRange);
        if (e.alertMode == kUnaware) {
            Patrol(g, e, 0.8 * f, 6);
        } else {
            ChaseBands(g, e, 160, 180, 240, e.braking == 0, 6);
            double target = e.speed * f;
            if (e.moveMode == 0 || e.moveMode == 1) target = 0.8 * f;
            if (e.moveMode == 2) target = -0.8 * f;
            if (e.moveMode == 3) target = 0;
            ApproachSpeed(e, target, 0.05);
            KeepAlert(e);
            EnemyPart* launcher = PartOf(g, e, true, 0);
            // The difference is measured from the drawn hull, and 128 of 1024 units allows 45
            // degrees to either side.
            const int aim = std::abs(AngleDiff(DirectionToTankOf(g, e), e.drawHeading));
            if (aim < 128 && e.alertMode == kAlerted && SightCheck(g, e, -1) && launcher &&
                launcher->trigger == 0) {
                // With an interval of 96 the launch can come at alert ages 96, 192 and so on. The
                // test i > 0 prevents a division by zero, and i <= alertAge rules out age 0, which
                // the remainder alone would accept. If aim or sight fails on that exact frame, the
                // chance waits for the next multiple.
                const int i = ScaleFireInterval(g, 96);
                if (i > 0 && i <= e.alertAge && e.alertAge % i == 0) {
                    // The order is set before UpdateEnemyParts runs in the same frame. While
                    // trigger is not 0, no further order is given.
                    launcher->trigger = 1;
                    e.braking = 1;
                }
            }
        }
        e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
        SqueezeCheck(g, e);
        return;
    }
    if (e.state == 3) {
        if (InView(g, e)) ExplosionHeavy(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 0, kSoundDeath);
    }
}
