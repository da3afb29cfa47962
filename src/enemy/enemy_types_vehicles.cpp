// The wheeled and tracked gun carriers: the infantry-vehicle family, the armoured-car
// family and the fast scout car.
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "effects/effects.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/bullets.h"
#include "hostile/part_state.h"
#include "persist/collection.h"
#include "stage/geometry.h"

namespace {

constexpr double kFarRange = 480;
// Out of 1024 units to a turn, so just under 34 degrees to either side of the hull.
constexpr int kVolleyAim = 96;
constexpr int kFullScalePropeller = 100;  // the variant of a propeller is its scale in percent

// ---- type 6, infantry-vehicle family

struct InfantryVehicle {
    int hitPoints;
    CircleList circles;
    int bodyRadius;
    double viewMargin;
    int muzzle;
    int damage;
    // Frames between volleys as handed to FiringGate; a running volley blocks the next one even
    // when this is shorter, as with the 17 in row 4.
    int interval;
    double shotSpeed;
    double speed;
    int turn;
    int detect;
};

// Rows are indexed by frame and also numbered into the collection from
// kCollectionInfantryVehicles, so their order matters beyond this table.
const InfantryVehicle kInfantryVehicles[6] = {
    {1210, {5, {{9, -14, -3}, {9, -14, 3}, {9, 15, -3}, {9, 15, 3}, {13, 0, 0}}}, 24, 32, 24, 70, 177, 2.0, 1.2, 4, 96},
    {610, {5, {{12, -11, -3}, {12, -11, 3}, {12, 15, -3}, {12, 15, 3}, {16, 0, 0}}}, 25, 32, 27, 75, 148, 2.0, 1.3, 6, 96},
    {1201, {5, {{12, -11, -3}, {12, -11, 3}, {12, 13, -3}, {12, 13, 3}, {16, 0, 0}}}, 26, 48, 38, 76, 148, 2.8, 1.3, 6, 96},
    {13200, {5, {{13, -34, -6}, {13, -34, 6}, {13, 13, -6}, {13, 13, 6}, {19, -14, 0}}}, 48, 52, 49, 256, 280, 4.2, 1.0, 2, 96},
    {400, {3, {{17, -19, 0}, {17, 0, 0}, {19, 19, 0}}}, 30, 48, 47, 11, 17, 2.0, 0.3, 1, 128},
    {100, {3, {{7, -7, 0}, {7, 0, 0}, {7, 7, 0}}}, 16, 18, 11, 5, 75, 2.8, 1.4, 8, 128},
};

// ---- type 11, armoured-car family

struct ArmouredCar {
    int hitPoints;
    CircleList circles;
    int bodyRadius;
    double viewMargin;
    int muzzleForward, muzzleSide;
    int damage;
    int interval;
    double shotSpeed;
    double speed;
    int turn;
    int detect;
};

// Row 3 has zeros for its weapon because the hull of that variant does not fire;
// ArmouredCarBehaviour keeps it out of the volley code.
const ArmouredCar kArmouredCars[4] = {
    {1201, {5, {{9, -21, -4}, {9, -21, 4}, {9, 21, -4}, {9, 21, 4}, {13, 0, 0}}}, 28, 34, 34, 5, 60, 72, 2.0, 1.0, 1, 64},
    {1270, {5, {{9, -15, -3}, {9, -15, 3}, {9, 19, -3}, {9, 19, 3}, {13, 4, 0}}}, 25, 34, 34, 9, 83, 118, 2.0, 1.2, 6, 128},
    {26000, {5, {{16, -28, -3}, {16, -28, 3}, {16, 28, -3}, {16, 28, 3}, {20, 0, 0}}}, 42, 52, 37, 4, 76, 63, 3.6, 0.7, 1, 128},
    {400, {5, {{12, 22, -8}, {12, 22, 8}, {10, 26, -7}, {10, 26, 7}, {22, 4, 0}}}, 30, 32, 0, 0, 0, 0, 0, 0.3, 1, 128},
};

// The speed a band chase asks for: forward while closing in, backing off at half speed,
// standing in the band.
void BandSpeed(const Game& g, Enemy& e, double speed) {
    // For a speed of 1.2 and a factor of 1, the targets are 1.2 in modes 0 and 1, -0.6 in mode 2
    // and 0 in mode 3. Other modes carry on from the current speed.
    const double f = EnemySpeedFactor(g, e);
    double target = e.speed * f;
    if (e.moveMode == 0 || e.moveMode == 1) target = speed * f;
    if (e.moveMode == 2) target = -0.5 * speed * f;
    if (e.moveMode == 3) target = 0;
    ApproachSpeed(e, target, 0.05);
}

// A volley may start when the body looks at the tank with a clear line.
bool VolleyMayStart(Game& g, Enemy& e, int interval) {
    // The cheap angle test comes first, and FiringGate is asked only when the rest holds. A timerA
    // other than 0 means a volley is still running and must not be restarted.
    const int aim = std::abs(AngleDiff(DirectionToTankOf(g, e), e.drawHeading));
    return aim < kVolleyAim && e.alertMode == kAlerted && SightCheck(g, e, -1) && e.timerA == 0 &&
           FiringGate(g, e, interval);
}

void EndVolley(Enemy& e) {
    e.timerA = 0;
    e.braking = 0;
}

// timerA is both the flag and the frame counter of a volley: 0 is idle, 1 is the starting frame.
// It is set and cleared together with braking.
void StartVolley(Enemy& e) {
    e.timerA = 1;
    e.braking = 1;
}

int VariantOf(const Enemy& e, int count) { return e.frame >= 0 && e.frame < count ? e.frame : 0; }

}  // namespace

void InfantryVehicleBehaviour(Game& g, Enemy& e) {
    const int variant = VariantOf(e, 6);
    const InfantryVehicle& t = kInfantryVehicles[variant];
    const double k = DifficultyFactor(g);
    if (e.state == 1) {
        if (e.initMark != -100) return;
        if (g.progress.difficulty == 0 && e.frame == 2) e.frame = 1;
        // Looked up again because the lowest difficulty may just have swapped row 2 for row 1,
        // which t does not follow.
        const InfantryVehicle& v = kInfantryVehicles[VariantOf(e, 6)];
        InitHitPoints(g, e, v.hitPoints, true);
        SetCircleList(e, v.circles);
        e.bodyRadius = int16_t(v.bodyRadius);
        e.viewMargin = v.viewMargin;
        return;
    }
    if (e.state == 2) {
        const double f = EnemySpeedFactor(g, e);
        DetectTank(g, e, DetectionTolerance(g, t.detect), -1, kFarRange);
        if (e.alertMode == kUnaware) {
            // On patrol the turn rate is half as high again as in the chase: row 0 turns by 4 *
            // 1.5 = 6, times the difficulty factor.
            Patrol(g, e, t.speed * f, 1.5 * t.turn * k);
        } else {
            ChaseBands(g, e, 160, 180, 360, e.timerA == 0, t.turn * k);
            BandSpeed(g, e, t.speed);
            KeepAlert(e);
        }
        // This stands outside the alert branches, so a volley once begun runs to its end even if
        // the vehicle loses the tank. Variant 5 fires four shots, at counts 24, 28, 32 and 36, and
        // ends at 44; the others fire one at 24 and end at 32.
        if (e.timerA > 0) {
            ++e.timerA;
            const bool burst = variant == 5;
            const bool fires = burst ? e.timerA >= 24 && e.timerA <= 36 && e.timerA % 4 == 0
                                     : e.timerA == 24;
            if (fires) FireShot(g, e, t.damage, burst ? 5 : 12, t.muzzle, 0, t.shotSpeed);
            if (e.timerA >= (burst ? 44 : 32)) EndVolley(e);
        }
        // Tested after the counter has stepped, so a new volley keeps count 1 until the next
        // frame, and one that has just ended may be followed at once.
        if (VolleyMayStart(g, e, t.interval)) StartVolley(e);
        e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
        SqueezeCheck(g, e);
        return;
    }
    if (e.state == 3) {
        const Explosion explosion = variant <= 2 ? ExplosionSmall : variant <= 4 ? ExplosionHeavy : ExplosionTiny;
        FamilyDeath(g, e, explosion, kCollectionInfantryVehicles + variant);
    }
}

void ArmouredCarBehaviour(Game& g, Enemy& e) {
    const int variant = VariantOf(e, 4);
    const ArmouredCar& t = kArmouredCars[variant];
    const double k = DifficultyFactor(g);
    if (e.state == 1) {
        if (e.initMark != -100) return;
        if (g.progress.difficulty < 3 && e.frame == 2) e.frame = 1;
        // Read after the swap of variant 2 below difficulty 3, so that hit points, circles and
        // parts come from the same row.
        const int v = VariantOf(e, 4);
        const ArmouredCar& c = kArmouredCars[v];
        InitHitPoints(g, e, c.hitPoints, true);
        SetCircleList(e, c.circles);
        e.bodyRadius = int16_t(c.bodyRadius);
        e.viewMargin = c.viewMargin;
        switch (v) {
        case 0:
            AddLowerPart(g, e, 0, 8, 0, -10);
            AddLowerPart(g, e, 1, 8, 0, 10);
            AddUpperPart(g, e, 0, 6, 12, 0, v);
            break;
        case 1: AddUpperPart(g, e, 0, 6, 0, 0, v); break;
        case 2: AddUpperPart(g, e, 0, 6, -10, 0, v); break;
        // Only variant 3 gets here, as VariantOf limits v to 0 to 3. Its two type 6 parts sit in
        // lower slots 0 and 1, and detection below relies on those slots.
        default:
            AddLowerPart(g, e, 0, 6, 0, -20, v);
            AddLowerPart(g, e, 1, 6, 0, 20, v);
            AddLowerPart(g, e, 2, 8, 0, -10);
            AddLowerPart(g, e, 3, 8, 0, 10);
            break;
        }
        return;
    }
    if (e.state == 2) {
        const double f = EnemySpeedFactor(g, e);
        const int tolerance = DetectionTolerance(g, t.detect);
        // Variants 0 to 2 look twice, from the upper part and from the hull. Variant 3 has no
        // upper part and looks from its two lower ones, with a fixed tolerance of 128.
        if (variant < 3) {
            DetectTankFromPart(g, e, true, tolerance, -1, kFarRange, 0);
            DetectTank(g, e, tolerance, -1, kFarRange);
        } else {
            DetectTankFromPart(g, e, false, 128, -1, kFarRange, 1);
            DetectTankFromPart(g, e, false, 128, -1, kFarRange, 0);
        }
        if (e.alertMode == kUnaware) {
            Patrol(g, e, t.speed * f, 1.5 * t.turn * k);
        } else if (variant < 3) {
            ChaseBands(g, e, 160, 180, 360, e.timerA == 0, t.turn * k);
            BandSpeed(g, e, t.speed);
            KeepAlert(e);
        } else {
            ChaseCircle(g, e, true, t.turn * k);
            double target = e.speed * f;
            // The 0.3 repeats the speed of row 3 in the table, so a change there has to be made
            // here too. Modes 0 and 1 give 0.255 before the factor.
            if (e.moveMode == 0 || e.moveMode == 1) target = 0.85 * 0.3 * f;
            if (e.moveMode == 2) target = 0.3 * f;
            ApproachSpeed(e, target, 0.05);
            KeepAlert(e);
        }
        // Variant 3 must stay out: its interval and shot values are zero.
        if (variant < 3) {
            if (e.timerA > 0) {
                ++e.timerA;
                if (e.timerA == 24) {
                    // If variant 2 has lost its gun, neither branch below fires, yet the volley
                    // still counts on to 32.
                    const EnemyPart* gun = variant == 2 ? PartOf(g, e, true, 0) : nullptr;
                    if (gun) {
                        // The heavy car fires from its gun.
                        const double a = gun->angle;
                        // The offsets 37 and 4 are the muzzle values of row 2, applied from the
                        // gun's position and angle. The start of the volley is still judged by the
                        // hull's direction.
                        SpawnEnemyShot(g, t.damage, 12, OffsetX(g, gun->x, 37, 4, a),
                                       OffsetY(g, gun->y, 37, 4, a), t.shotSpeed, a);
                    } else if (variant != 2) {
                        FireShot(g, e, t.damage, 12, t.muzzleForward, t.muzzleSide, t.shotSpeed);
                    }
                }
                if (e.timerA >= 32) EndVolley(e);
            }
            if (VolleyMayStart(g, e, t.interval)) StartVolley(e);
        }
        e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
        return;
    }
    if (e.state == 3)
        FamilyDeath(g, e, variant >= 2 ? ExplosionHeavy : ExplosionSmall, kCollectionArmouredCars + variant);
}

void ScoutCarBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark != -100) return;
        InitHitPoints(g, e, 540, true);
        SetCircles(e, {{10, 5, -9}, {10, 5, 9}, {6, -9, 0}});
        e.bodyRadius = 16;
        e.viewMargin = 31;
        e.bumpSlows = 0;
        // A propeller takes its scale from the variant: without one it would draw at
        // scale 0 and leave two empty ducts on the hull.
        AddLowerPart(g, e, 0, 9, 4, -12, kFullScalePropeller);
        AddLowerPart(g, e, 1, 9, 4, 12, kFullScalePropeller);
        return;
    }
    if (e.state == 3) {
        if (InView(g, e)) ExplosionSmall(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 0, kSoundDeathSmall);
        return;
    }
    if (e.state != 2) return;
    const double f = EnemySpeedFactor(g, e);
    DetectTank(g, e, 128, -1, kFarRange);
    if (e.braking == 1) {
        // A burst runs: the car coasts to a stop.
        ApproachSpeed(e, 0, 0.05);
    } else if (e.alertMode == kUnaware) {
        Patrol(g, e, 1.4 * f, 5);
        // The drawn hull follows the driving direction by at most 6 units a frame, so it lags
        // behind in sharp turns.
        e.drawHeading = int16_t(TurnToward(e.heading, e.drawHeading, 6));
    } else {
        // The returned direction is what the hull turns to face below, apart from e.heading, so
        // the car can drive one way and point another.
        const int r = ChaseFlank(g, e, 490, false, true, 5);
        const bool still = g.stage.cleared;
        double target = e.speed * f;
        double step = 0.05;
        switch (e.moveMode) {
        case 0: target = still ? 0 : 1.4; break;
        case 1: target = still ? 0 : 2.2; break;
        case 2:
            target = still ? 0 : 4.0;
            // The dash has twice the usual step: reaching 4.0 from rest takes about 40 frames and
            // not 80.
            step = 0.1;
            break;
        case 3: target = still ? 0 : 0.4; break;
        default: break;
        }
        ApproachSpeed(e, target, step);
        KeepAlert(e);
        e.drawHeading = int16_t(TurnToward(r, e.drawHeading, 6));
        const int aim = std::abs(AngleDiff(DirectionToTankOf(g, e), e.drawHeading));
        // Stricter than the other vehicles: 64 units is 22.5 degrees to either side.
        if (aim < 64 && SightCheck(g, e, -1) && e.timerA == 0 && FiringGate(g, e, 96)) {
            StartVolley(e);
        }
    }
    // Runs after the start, so a new burst goes from 1 to 2 in the same frame. Pairs of shells
    // leave at counts 4, 8, 12 and 16, eight in total, and the burst ends at 18.
    if (e.timerA > 0) {
        ++e.timerA;
        if (e.timerA % 4 == 0) {
            for (int side : {-5, 5}) {
                FireShell(g, OffsetX(g, e.x, 17, side, e.drawHeading),
                          OffsetY(g, e.y, 17, side, e.drawHeading), 1, 2.3, e.drawHeading);
            }
        }
        if (e.timerA >= 18) EndVolley(e);
    }
}
