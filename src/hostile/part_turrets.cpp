// The turrets and guns that aim at the tank and fire. They share one shape: they only
// count toward a shot while their host knows the tank and nothing walls it off, pause
// their host while they aim, fire, and hold their aim a moment before tracking again.
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "core/random.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

struct GunRow {
    int muzzle;
    int damage;
    int interval;  // before the difficulty's scaling
    double shotSpeed;
    double turn;
    int viewMargin;
};

// The turret variants of type 0; variant 7 is a mortar.
constexpr GunRow kTurretRows[16] = {
    {24, 50, 55, 2.8, 3.6, 48},  {50, 97, 118, 3.6, 2.4, 48}, {50, 116, 161, 3.6, 2.4, 48},
    {61, 148, 165, 4.2, 2.0, 64}, {26, 40, 63, 2.0, 2.4, 48},  {26, 76, 152, 2.8, 2.4, 48},
    {41, 112, 152, 3.6, 2.4, 48}, {37, 71, 192, 3.6, 1.2, 48}, {25, 29, 63, 2.8, 3.6, 48},
    {31, 69, 68, 2.8, 3.6, 48},  {26, 29, 42, 2.8, 2.4, 48},  {30, 80, 105, 3.6, 3.6, 48},
    {21, 47, 63, 2.8, 3.6, 48},  {12, 20, 106, 2.0, 2.4, 48}, {24, 50, 59, 2.8, 2.4, 48},
    {18, 30, 59, 2.0, 2.4, 48},
};

// The guns of type 6; variant 3 is a pair of side turrets.
constexpr GunRow kRealGunRows[4] = {
    {17, 36, 63, 3.6, 2.4, 24},
    {19, 47, 63, 3.6, 3.6, 24},
    {69, 294, 238, 4.2, 1.2, 80},
    {20, 11, 17, 2.4, 2.4, 24},
};

constexpr int kMortarVariant = 7;
constexpr int kSideTurretVariant = 3;
constexpr int kMaxGrenades = 4;

const GunRow& RowOf(const EnemyPart& p) {
    const int v = p.cell;
    if (p.type == kPartRealGun) return kRealGunRows[v >= 1 && v <= 3 ? v : 0];
    return kTurretRows[v >= 0 && v <= 15 ? v : 0];
}

int AimError(int target, const EnemyPart& p) {
    return std::abs(AngleDiff(target, int(std::trunc(p.angle))));
}

int AngleToTank(const Game& g, const EnemyPart& p) {
    return AngleTo(p.x, p.y, g.player.tank.x, g.player.tank.y);
}

double MuzzleX(const Game& g, const EnemyPart& p, double forward, double side, double angle) {
    return OffsetX(g, p.x, forward, side, angle);
}
double MuzzleY(const Game& g, const EnemyPart& p, double forward, double side, double angle) {
    return OffsetY(g, p.y, forward, side, angle);
}

// A scaled shell from a muzzle offset of the part, turned by `turn` from its angle.
void FireShell(Game& g, const EnemyPart& p, int type, double forward, double side, double speed,
               int turn) {
    const double a = std::trunc(p.angle) + turn;
    SpawnEnemyBullet(g, true, type, false, MuzzleX(g, p, forward, side, p.angle),
                     MuzzleY(g, p, forward, side, p.angle), speed, a, 64);
}

// A grenade lobbed from the muzzle; the speed value is the blast's size.
void LobGrenade(Game& g, const EnemyPart& p, double forward, double size) {
    SpawnEnemyBullet(g, false, kBulletGrenade, true, MuzzleX(g, p, forward, 0, p.angle),
                     MuzzleY(g, p, forward, 0, p.angle), size, std::trunc(p.angle), 64);
}

// The burst of the common shape: the host brakes while it runs, and after the clear it
// stops advancing. Returns the count reached this frame, 0 while no burst runs.
int AdvanceBurst(Game& g, EnemyPart& p, Enemy& host, int length) {
    if (p.counter[0] == 0) return 0;
    host.braking = 1;
    if (g.stage.cleared) return 0;
    const int count = ++p.counter[0];
    if (count >= length) {
        p.counter[0] = 0;
        host.braking = 0;
    }
    return count;
}

// A gun's first run brings it to life (it pays nothing when shot); a destroyed gun is
// gone on its next run. True on its live runs, once it sits on its host.
bool LiveGun(Game& g, EnemyPart& p, double viewMargin) {
    if (p.state == 1) {
        p.state = 2;
        p.viewMargin = viewMargin;
        p.score = 0;
        p.age = 0;
        return false;
    }
    if (p.state == 3) p.state = 4;
    if (p.state != 2) return false;
    FollowHost(g, p);
    return true;
}

void FireTurret(Game& g, const EnemyPart& p) {
    const GunRow& row = RowOf(p);
    if (p.type == kPartVariantTurret && p.cell == kMortarVariant) {
        LobGrenade(g, p, row.muzzle, 66);
        return;
    }
    SpawnEnemyShot(g, row.damage, kBulletShellReal, MuzzleX(g, p, row.muzzle, 0, p.angle),
                   MuzzleY(g, p, row.muzzle, 0, p.angle), row.shotSpeed, p.angle);
}

// The paired side turrets each keep to their own side of the host and turn at a fixed
// rate, whatever the difficulty.
void SideTurretAim(EnemyPart& p, const Enemy& host, int target) {
    const int facing = host.drawHeading;
    const bool left = p.listSlot == 0;
    const int resultLo = left ? 576 : 64, resultHi = left ? 960 : 448;
    if (host.alertMode == kUnaware) {
        const double goal = NormalizeAngle(facing + (left ? -256 : 256));
        p.angle = TurnToward(goal, p.angle, 2.4);
    } else {
        const int aim = left ? ClampToArc(1024, target, facing, 832)
                             : ClampToArc(192, target, facing, 0);
        p.angle = TurnToward(aim, p.angle, 2.4);
    }
    p.angle = NormalizeAngleF(ClampToArc(resultHi, int(std::trunc(p.angle)), facing, resultLo));
}

}  // namespace

double ScaledTurn(const Game& g, double turn) {
    return turn * (13 * g.progress.difficulty + 41) / 80;
}

bool RestsWithHost(EnemyPart& p, const Enemy& host) {
    if (host.alertMode != kUnaware) return false;
    p.angle = TurnToward(host.drawHeading, p.angle, 4.8);
    return true;
}

bool IntervalDue(int counter, int interval) {
    return interval > 0 && counter >= interval && counter % interval == 0;
}

void RunVariantTurret(Game& g, EnemyPart& p, Enemy& host) {
    if (!LiveGun(g, p, RowOf(p).viewMargin)) return;
    const bool sidePair = p.type == kPartRealGun && p.cell == kSideTurretVariant;
    if (!sidePair && RestsWithHost(p, host)) return;
    const GunRow& row = RowOf(p);
    const int target = AngleToTank(g, p);
    const bool mortar = p.type == kPartVariantTurret && p.cell == kMortarVariant;
    if (sidePair && host.alertMode == kUnaware) {
        SideTurretAim(p, host, target);
        return;
    }
    if (!mortar) CheckLineOfFire(g, p, target);
    if (p.counter[0] == 0 && IntervalDue(p.fireTimer, ScaleFireInterval(g, row.interval)) &&
        AimError(target, p) < 64 && (!mortar || g.stage.grenadesInFlight < kMaxGrenades))
        p.counter[0] = 1;
    if (p.counter[0] > 0) {
        if (AdvanceBurst(g, p, host, 32) == 16) FireTurret(g, p);
    } else if (sidePair) {
        SideTurretAim(p, host, target);
    } else {
        p.angle = TurnToward(target, p.angle, ScaledTurn(g, row.turn));
    }
}

// Types 1, 2, 5 and 10: guns with one picture and fixed numbers.
void RunFixedGun(Game& g, EnemyPart& p, Enemy& host) {
    if (p.state == 1) p.cell = 0;  // one picture
    if (!LiveGun(g, p, p.type == kPartTwinGun ? 34 : 64)) return;
    if (RestsWithHost(p, host)) return;
    const int target = AngleToTank(g, p);
    switch (p.type) {
    case kPartTwinGun: {
        CheckLineOfFire(g, p, target);
        if (p.counter[0] == 0 && IntervalDue(p.fireTimer, ScaleFireInterval(g, 60)) &&
            AimError(target, p) < 64)
            p.counter[0] = 1;
        if (p.counter[0] == 0) {
            p.angle = TurnToward(target, p.angle, 4.8);
            break;
        }
        const int count = AdvanceBurst(g, p, host, 35);
        if (count == 15 || count == 20 || count == 25 || count == 30) {
            FireShell(g, p, kBulletShell, 19, -13, 2.5, 0);
            FireShell(g, p, kBulletShell, 19, 13, 2.5, 0);
        }
        break;
    }
    case kPartSpreadGun:
        CheckLineOfFire(g, p, target);
        if (IntervalDue(p.fireTimer, ScaleFireInterval(g, 32)) && !g.stage.cleared) {
            FireShell(g, p, kBulletShell, 27, -15, 1.7, -48);
            FireShell(g, p, kBulletShell, 27, 15, 1.7, 48);
            FireShell(g, p, kBulletShell, 31, 0, 1.7, 0);
        }
        p.angle = TurnToward(target, p.angle, 2.8);
        break;
    case kPartMortar:
        if (p.age % ScaleFireInterval(g, 180) == ScaleFireInterval(g, 30) &&
            g.stage.grenadesInFlight < kMaxGrenades && !g.stage.cleared)
            LobGrenade(g, p, 54, 100);
        p.angle = TurnToward(target, p.angle, 3.0);
        break;
    default:  // the mine layer
        CheckLineOfFire(g, p, target);
        if (IntervalDue(p.fireTimer, ScaleFireInterval(g, 80)) && !g.stage.cleared)
            FireShell(g, p, kBulletMine, 61, 0, 2.2, 0);
        p.angle = TurnToward(target, p.angle, 2.8);
        break;
    }
}

// Pop-up guns (type 3) and launchers (type 4) sit dark in a hatch until their host opens
// it; then they brighten, make the host shootable, and only the fully bright ones in list
// slots other than 0 aim and fire on their own frame counter.
void RunPopUp(Game& g, EnemyPart& p, Enemy& host) {
    const bool launcher = p.type == kPartPopUpLauncher;
    if (p.state == 1) {
        p.state = 2;
        p.score = 0;
        p.cell = launcher ? p.listSlot / 3 : p.listSlot;
        p.shadow = 0;
        p.brightness = 64;
        p.counter[1] = 0;
        if (launcher) p.work = NextRandom(g) % 2 == 1 ? 1 : 2;  // the rail to use first
        return;
    }
    if (p.state == 3) {
        p.state = 4;
        return;
    }
    if (p.state != 2) return;
    FollowHost(g, p);
    if (host.initMark == 3) {
        if (!g.stage.cleared) p.brightness = ApproachInt(8, p.brightness, 255);
        if (p.brightness == 255) {
            if (p.listSlot == (launcher ? 3 : 1)) p.shadow = 3;
            host.hitLevel = 2;
        }
    }
    if (p.listSlot == 0 || p.brightness != 255) return;
    if (RestsWithHost(p, host)) return;
    const int target = AngleToTank(g, p);
    // It looks for the tank along its own barrel, as far as the tank: a wall on that
    // line keeps it from turning and firing.
    const bool clear = PartSightClear(g, p);
    p.counter[1] += 1;
    if (!launcher) {
        if (clear) p.angle = TurnToward(target, p.angle, 4);
        if (p.counter[0] == 0 &&
            p.counter[1] % ScaleFireInterval(g, 56) == ScaleFireInterval(g, 28) && clear &&
            AimError(target, p) < 64)
            p.counter[0] = 1;
        if (p.counter[0] > 0) {
            if ((p.counter[0] - 1) % 4 == 0) FireShell(g, p, kBulletShell, 23, 0, 2.5, 0);
            if (++p.counter[0] > 29) p.counter[0] = 0;  // eight shells
        }
        return;
    }
    p.angle = TurnToward(target, p.angle, 4);
    if (p.counter[0] == 0 &&
        p.counter[1] % ScaleFireInterval(g, 64) == ScaleFireInterval(g, 32) &&
        !IsOffView(g, p.x, p.y, p.viewMargin) && clear && AimError(target, p) < 64 &&
        g.effects.activeHazards < 6)
        p.counter[0] = 1;
    if (p.counter[0] > 0) {
        if ((p.counter[0] - 1) % 24 == 0) {
            const int rail = host.partsA[int(p.work)];
            if (rail >= 0 && g.enemyParts.slots[rail].trigger == 0)
                g.enemyParts.slots[rail].trigger = 1;
            p.work = 3 - p.work;  // the other rail next
        }
        if (++p.counter[0] > 49) p.counter[0] = 0;  // three launches
    }
}
