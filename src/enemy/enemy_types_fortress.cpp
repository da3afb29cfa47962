// The fortress guns (types 16..22): emplacements that never move and turn their body to
// the tank between volleys; and on the gate stages the gate itself, a core and its guns
// sitting on cell edges, each firing within its own arc.
#include <cmath>

#include "game/game.h"
#include "effects/effects.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/bullets.h"
#include "hostile/part_state.h"
#include "stage/geometry.h"

namespace {

// Drives the fixed fortress guns and, on the gate stages, the pieces of the gate. Both behaviours
// set a record up once in state 1, wait there until it is made active, then detect, aim and fire
// in state 2 and die in state 3. For the types that fire volleys, timerC is the volley clock: 0
// means idle, and while it runs the body does not turn, so aiming has to come before firing in
// each frame. A dead gun's record is freed, but a gate piece normally remains as a ruin in state
// 4.
constexpr double kFarRange = 480;
constexpr int kShellEvery = 10;  // frames between the shells of a volley
constexpr int kShellsPerVolley = 8;
// This limit and the next are compared with counts kept for the whole game, not per gun, so
// several guns share them.
constexpr int kMaxGrenades = 4;
constexpr int kMaxHomings = 6;
constexpr int kGateArc = 192;    // guns of the gate swing this far either side

// Shell sides of the four-gun volley, right to left and again; mirrored every volley.
constexpr int kVolleySides[kShellsPerVolley] = {29, 8, -8, -29, 29, 8, -8, -29};
// Index i is also the barrel's entry in the upper part list. The values must match those in
// kVolleySides, since the recoiling barrel is found by equal side; both sets are symmetric, so a
// mirrored side still finds one.
constexpr int kBarrelSides[4] = {-29, -8, 8, 29};

void SetTwinGunCircles(Enemy& e) {
    SetCircles(e, {{30, 6, -12}, {30, 6, 12}, {5, 40, -30}, {5, 40, -10}, {5, 40, 10}, {5, 40, 30}});
}

void InitFortressGun(Game& g, Enemy& e) {
    const int type = e.type;
    // Type 22 gets 2401, types 16..18 get 4801 and types 19..21 get 3601.
    InitHitPoints(g, e, type == 22 ? 2401 : type <= 18 ? 4801 : 3601, true);
    e.viewMargin = 64;
    e.speed = 0.8;  // never used for steps
    e.bodyRadius = type == 19 ? 0 : 20;
    if (type <= 18) {
        SetTwinGunCircles(e);
    } else if (type == 22) {
        SetCircles(e, {{16, 0, 0}});
    } else {
        SetCircles(e, {{32, 0, 0}});
    }
    if (type == 16 || type == 17) {
        for (int i = 0; i < 4; ++i) AddUpperPart(g, e, i, 11, 30, kBarrelSides[i]);
    }
    if (type == 18) AddUpperPart(g, e, 0, 18, 0, 0);
    if (type == 21) AddLowerPart(g, e, 0, 12, 12, 0);
}

// A volley may start when alertAge comes round to the type's own phase of the interval.
bool VolleyDue(Game& g, const Enemy& e) {
    // With an interval of 192 and a phase of 16, volleys start at alertAge 208, 400 and so on; at
    // 192 itself the remainder is 0 and nothing starts. The phase keeps neighbouring guns of
    // different types from firing together, and i > 0 guards the remainder against division by
    // zero.
    const int i = ScaleFireInterval(g, 192);
    return i > 0 && i <= e.alertAge && e.timerC == 0 &&
           e.alertAge % i == ScaleFireInterval(g, e.type);
}

// One step of a running volley of shells: true when a shell leaves this frame, with its
// number in `shell`.
bool VolleyStep(Enemy& e, int& shell) {
    // The caller starts the clock at 1, and shells leave when it reaches 10, 20 and so on to 80,
    // numbered 0..7. The clock is reset before the last shell is reported, so the caller already
    // sees timerC at 0 while firing it.
    ++e.timerC;
    if (e.timerC % kShellEvery != 0) return false;
    shell = e.timerC / kShellEvery - 1;
    if (shell + 1 >= kShellsPerVolley) e.timerC = 0;
    return true;
}

void TwinGunShell(Game& g, Enemy& e, int shell) {
    // timerA is the mirror flag. Shell 1 leaves from side 8, barrel 2, or when mirrored from side
    // -8, barrel 1.
    const int side = e.timerA == 1 ? -kVolleySides[shell] : kVolleySides[shell];
    FireShell(g, OffsetX(g, e.x, 47, side, e.drawHeading), OffsetY(g, e.y, 47, side, e.drawHeading),
              2, shell < 4 ? 3.2 : 2.0, e.drawHeading);
    for (int i = 0; i < 4; ++i) {
        if (kBarrelSides[i] != side) continue;
        if (EnemyPart* barrel = PartOf(g, e, true, i)) barrel->trigger = 1;  // it recoils
    }
    // timerC is 0 here only on the volley's last shell, so the flag flips once per volley.
    if (e.timerC == 0) e.timerA = e.timerA == 1 ? 0 : 1;
}

void ScatterShell(Game& g, Enemy& e, double speed) {
    // For a non-negative random number the offset is -32..32, about 11 degrees either way. Only
    // the flight angle is scattered; the shell still starts at the muzzle on the body's heading.
    const int a = NormalizeAngle(e.drawHeading + NextRandom(g) % 65 - 32);
    FireShell(g, OffsetX(g, e.x, 31, 0, e.drawHeading), OffsetY(g, e.y, 31, 0, e.drawHeading), 1,
              speed, a);
}

void FortressFire(Game& g, Enemy& e) {
    switch (e.type) {
    case kEnemyFortressBattery:
    case kEnemyFortressBatteryB:
    case kEnemyFortressSprayGun: {
        if (e.timerC == 0 && e.alertMode == kAlerted && VolleyDue(g, e)) e.timerC = 1;
        int shell = 0;
        if (e.timerC > 0 && VolleyStep(e, shell)) {
            if (e.type == kEnemyFortressSprayGun) {
                ScatterShell(g, e, 1.2);
            } else {
                TwinGunShell(g, e, shell);
            }
        }
        break;
    }
    case kEnemyFortressMortar:
        // Grenades fly over walls: the gun lobs them on its beat whether or not it has
        // noticed the tank.
        if (g.stage.grenadesInFlight < kMaxGrenades) {
            const int i = ScaleFireInterval(g, 120);
            if (i > 0 && e.age % i == 0) {
                SpawnEnemyBullet(g, false, 10, true, OffsetX(g, e.x, 28, 0, e.drawHeading),
                                 OffsetY(g, e.y, 28, 0, e.drawHeading), 75, e.drawHeading, 64);
            }
        }
        break;
    case kEnemyFortressLauncher:
        if (FiringGate(g, e, 96) && g.effects.activeHazards < kMaxHomings) {
            // No missile is spawned here: the trigger is passed to the part in lower entry 0.
            // Without that part nothing happens.
            if (EnemyPart* rail = PartOf(g, e, false, 0)) rail->trigger = 1;
        }
        break;
    case kEnemyFortressSmallGun:
        if (FiringGate(g, e, 24)) {
            FireShell(g, OffsetX(g, e.x, 16, 0, e.drawHeading), OffsetY(g, e.y, 16, 0, e.drawHeading),
                      1, 1.6, e.drawHeading);
        }
        break;
    default: break;
    }
}

void FortressDeath(Game& g, Enemy& e) {
    const bool inView = InView(g, e);
    // The groups are told apart by the order of the type values, so a renumbered type would change
    // its explosion and wreck. Being out of view drops the explosion but not the sound or the
    // wreck.
    if (e.type <= kEnemyFortressLaserGun) {
        if (inView) {
            ExplosionMedium(g, e.x, e.y);
            SpawnEffect(g, 0, 1, e.x, e.y, NextRandom(g) % 1024, 0, 0);
        }
        LeaveEnemyWreck(g, e, e.type == kEnemyFortressLaserGun ? 2 : 0, kSoundDeathHeavy);
    } else if (e.type <= kEnemyFortressLauncher) {
        if (inView) ExplosionHeavy(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 1, kSoundDeathHeavy);
    } else {
        if (inView) ExplosionSmall(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 0, kSoundDeath);
    }
}

// ---- the gate

int GateCoverForward(int type) {
    if (type == 16) return -63;
    if (type == 17) return -8;
    return -16;
}

void InitGate(Game& g, Enemy& e) {
    const int type = e.type;
    InitHitPoints(g, e, type == 16 ? 4801 : type == 17 ? 2401 : 3601, true);
    e.viewMargin = type == 17 ? 16 : 32;
    if (type == 16) {
        SetCircles(e, {{19, -4, 0}, {12, 4, -15}, {12, 4, 15}});
    } else {
        SetCircles(e, {{12, 0, 0}});
    }
    // It sits on the edge of its cell the marker points to.
    const int h = e.drawHeading;
    const int shift = type == 16 ? 16 : 8;
    // Only the four right-angle headings move the piece, by 16 for type 16 and 8 for the others;
    // with any other heading it stays where it was placed.
    if (h == 0 || h == 256 || h == 512 || h == 768) {
        e.x = OffsetX(g, e.x, shift, 0, h);
        e.y = OffsetY(g, e.y, shift, 0, h);
    }
    // Kept apart because GateAim later changes drawHeading, while the arc must stay centred on the
    // heading the piece was placed with.
    e.auxA = h;  // centre of its firing arc
    e.frame = 8;
    AddUpperPart(g, e, 0, 19, GateCoverForward(type), 0);
    if (type == 18) AddLowerPart(g, e, 0, 12, 15, 0);
}

void GateAim(Game& g, Enemy& e) {
    // With a centre of 256 the aim stays within 64..448, so a tank outside the arc leaves the gun
    // turned to the nearer limit.
    const int a = ClampToArc(kGateArc, DirectionToTankOf(g, e), int(e.auxA), -kGateArc);
    SmoothTurn(e, a, 2);
    e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
}

void GateFire(Game& g, Enemy& e) {
    switch (e.type) {
    case kEnemyGateGun:
        if (FiringGate(g, e, 24)) {
            FireShell(g, OffsetX(g, e.x, 16, 0, e.drawHeading), OffsetY(g, e.y, 16, 0, e.drawHeading),
                      1, 1.6, e.drawHeading);
        }
        break;
    case kEnemyGateLauncher:
        if (FiringGate(g, e, 96) && g.effects.activeHazards < kMaxHomings) {
            if (EnemyPart* rail = PartOf(g, e, false, 0)) rail->trigger = 1;
        }
        break;
    case kEnemyGateSprayGun: {
        // The timerC test comes first, so the firing check is not made while a volley is running.
        if (e.timerC == 0 && FiringGate(g, e, 80)) e.timerC = 1;
        int shell = 0;
        if (e.timerC > 0 && VolleyStep(e, shell)) ScatterShell(g, e, 1.6);
        break;
    }
    default: break;
    }
}

void GateDeath(Game& g, Enemy& e) {
    // The cover's position is used for the explosion and the ruin; without a cover the record's
    // own position stands in.
    double x = e.x, y = e.y;
    if (const EnemyPart* cover = PartOf(g, e, true, 0)) {
        x = cover->x;
        y = cover->y;
    }
    if (InView(g, e)) {
        if (e.type == kEnemyGateCore) {
            ExplosionHeavy(g, x, y);
        } else {
            ExplosionMedium(g, x, y);
        }
    }
    // Worked out before e.x is overwritten below. On stage 23 a core left of x 5120 leaves no
    // ruin, and its record stays freed.
    const bool freed = g.progress.stage == 23 && e.type == kEnemyGateCore && e.x < 5120;
    LeaveEnemyWreck(g, e, 0, kSoundDeathHeavy);
    if (freed) return;
    // The ruin stays where the cover was.
    e.state = 4;
    e.x = x;
    e.y = y;
    e.frame = 12;
    e.hitLevel = 0;
}

}  // namespace

void FortressGunBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitFortressGun(g, e);
        return;
    }
    if (e.state == 3) {
        FortressDeath(g, e);
        return;
    }
    if (e.state != 2) return;
    DetectTank(g, e, 128, -1, kFarRange);
    if (e.alertMode != kUnaware) {
        e.alertTimer = 1600;
        SightCheck(g, e, -1);
    }
    // Turning stops while a volley runs, so its shells share one body heading. Types that never
    // start timerC turn on every active frame.
    if (e.timerC == 0) SmoothTurn(e, DirectionToTankOf(g, e), 2);
    e.drawHeading = int16_t(NormalizeAngle(int(std::trunc(e.heading))));
    FortressFire(g, e);
}

void GateBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitGate(g, e);
        return;
    }
    if (e.state == 3) {
        GateDeath(g, e);
        return;
    }
    if (e.state == 4) {
        e.hitLevel = 0;
        return;
    }
    if (e.state != 2) return;
    if (e.type == kEnemyGateCore) {
        // The core neither aims nor fires; it only cycles through frames 8..11, three frames of
        // age each, repeating every 12.
        if (e.age % 3 == 0) e.frame = e.frame >= 11 ? 8 : e.frame + 1;
        return;
    }
    DetectTank(g, e, 128, -1, kFarRange);
    if (e.alertMode != kUnaware) {
        e.alertTimer = 1600;
        SightCheck(g, e, -1);
    }
    if (e.timerC == 0) GateAim(g, e);
    GateFire(g, e);
}
