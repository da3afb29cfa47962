// The parts that do not aim: the rising bunker's hatch cover, track wheels, propellers,
// the fortress's recoiling barrels, the launch rails for flying drones, the missile
// tank's machine gun and the gate covers.
#include <cmath>

#include "game/game.h"
#include "effects/hazards.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "stage/geometry.h"

namespace {

// Types 11 to 14 leave no remains: destroyed, they are freed at once.
bool FreedWhenDestroyed(EnemyPart& p) {
    if (p.state != 3) return false;
    p.state = 0;
    return true;
}

bool GoneWhenDestroyed(EnemyPart& p) {
    if (p.state != 3) return false;
    p.state = 4;
    return true;
}

void FaceHost(Game& g, EnemyPart& p, const Enemy& host) {
    FollowHost(g, p);
    p.angle = NormalizeAngleF(host.drawHeading);
}

}  // namespace

// The cover of the rising bunker opens while its host is opening, then tells it so.
void RunHatchCover(Game& g, EnemyPart& p, Enemy& host) {
    if (p.state == 1) {
        p.state = 2;
        p.shadow = 0;
        p.dimsOnClear = 0;
        p.cell = 0;
        return;
    }
    if (GoneWhenDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    if (host.initMark != 1) return;
    if (p.age % 4 == 0 && p.cell < 3) p.cell += 1;
    if (p.cell >= 3) host.initMark = 2;
}

// A track wheel turns its picture with the distance it moved, backward when it moves
// against its host's facing. A wheel that did not move this frame takes speed 0, so the
// tracks stop when the host stops rather than rolling on at their last speed.
void RunTrackWheel(Game& g, EnemyPart& p, Enemy& host, int factor) {
    int32_t& phase = p.counter[0];
    int32_t& speed = p.counter[1];
    int32_t& baseCell = p.counter[2];
    int32_t& frames = p.counter[3];
    if (p.state == 1) {
        p.state = 2;
        p.scale = 100;
        baseCell = p.cell;
        p.hitPoints = -1;
        p.viewMargin = 64;
        phase = speed = frames = 0;
        return;
    }
    if (GoneWhenDestroyed(p)) return;
    if (p.state == 2) {
        phase += speed;
        if (phase >= 256) phase -= 255;
        if (phase < 0) phase += 255;
    }
    p.cell = phase / 64 + baseCell;
    if (p.state != 2) return;
    const double px = p.x, py = p.y;
    FaceHost(g, p, host);
    if (frames > 0) {
        const double moved = std::hypot(p.x - px, p.y - py);
        const int direction = AngleTo(px, py, p.x, p.y);
        const bool backward = std::abs(AngleDiff(direction, host.drawHeading)) >= 256;
        speed = int32_t(std::trunc(factor * moved * (backward ? -1 : 1)));
    }
    frames += 1;
}

// Propellers spin 64 steps a frame, neighbours in opposite directions, and run down after
// the clear.
void RunPropeller(Game& g, EnemyPart& p, Enemy& host) {
    (void)host;
    int32_t& spin = p.counter[0];
    if (p.state == 1) {
        p.state = 2;
        p.scale = p.cell;
        p.cell = p.listSlot % 2;
        spin = 64;
        p.viewMargin = 10;
        return;
    }
    if (GoneWhenDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    if (g.stage.cleared) spin = ApproachInt(1, spin, 0);
    const int direction = p.listSlot % 2 == 0 ? 1 : -1;
    p.angle = NormalizeAngleF(p.angle + direction * spin);
}

// A fortress barrel kicks back when its host fires it and slides out again.
void RunRecoilBarrel(Game& g, EnemyPart& p, Enemy& host) {
    if (p.state == 1) {
        p.state = 2;
        p.viewMargin = 16;
        p.cell = 0;
        return;
    }
    if (FreedWhenDestroyed(p) || p.state != 2) return;
    if (p.trigger == 1) {
        p.forward = 22;
        p.trigger = 0;
    } else {
        p.forward = Approach(p.forward, 1, 30);
    }
    FaceHost(g, p, host);
}

// A launch rail, when triggered, pushes out, waits, reaches the launch point and sends a
// homing drone off along its angle.
void RunLaunchRail(Game& g, EnemyPart& p, Enemy& host) {
    double& rest = p.offset[0];
    double& out = p.offset[1];
    double& launch = p.offset[2];
    int32_t& phase = p.counter[0];
    int32_t& wait = p.counter[1];
    if (p.state == 1) {
        rest = p.forward;
        out = rest + 16;
        launch = rest + 24;
        p.state = 2;
        p.cell = 0;
        p.trigger = 0;
        p.viewMargin = 16;
        phase = wait = 0;
        return;
    }
    if (FreedWhenDestroyed(p) || p.state != 2) return;
    const bool onPart = p.type == kPartLaunchRailOnPart;
    if (onPart) {
        FollowParent(g, p);
        if (p.parent >= 0) p.angle = g.enemyParts.slots[p.parent].angle;
    } else {
        FaceHost(g, p, host);
    }
    if (p.trigger == 1) {
        if (phase == 0) {
            p.forward = Approach(p.forward, 2, out);
            if (p.forward == out) phase = 1, wait = 0;
        } else if (phase == 1) {
            if (++wait >= 10) phase = 2;
        } else {
            p.forward = Approach(p.forward, 2, launch);
            if (p.forward == launch) p.trigger = 2, phase = 0;
        }
    } else if (p.trigger == 2) {
        const double x = onPart ? p.x : OffsetX(g, p.x, 3, 0, p.angle);
        const double y = onPart ? p.y : OffsetY(g, p.y, 3, 0, p.angle);
        LaunchHazard(g, kHazardHoming, x, y, int(std::trunc(p.angle)));
        p.forward = rest;
        p.trigger = 0;
    }
}

// The missile tank's gun: when its host asks, a volley of 16 fast shells after a short
// wind-up, then a cool-down.
void RunMachineGun(Game& g, EnemyPart& p, Enemy& host) {
    int32_t& coolDown = p.counter[0];
    int32_t& shots = p.counter[1];
    if (p.state == 1) {
        p.state = 2;
        p.viewMargin = 16;
        p.cell = 0;
        coolDown = shots = 0;
        return;
    }
    if (FreedWhenDestroyed(p) || p.state != 2) return;
    FaceHost(g, p, host);
    if ((p.trigger > 0 || coolDown > 0) && p.age % 3 == 0) p.cell = (p.cell + 1) % 4;
    if (coolDown > 0) {
        coolDown -= 1;  // a request made meanwhile waits for it
        return;
    }
    if (p.trigger <= 0) return;
    if (p.trigger >= 16 && p.trigger % 8 == 0) {
        SpawnEnemyBullet(g, true, kBulletAccelerating, false, OffsetX(g, p.x, 14, 0, p.angle),
                         OffsetY(g, p.y, 14, 0, p.angle), 4.8, p.angle, 64);
        shots += 1;
    }
    p.trigger += 1;
    if (shots >= 16) {
        p.trigger = 0;
        shots = 0;
        coolDown = 24;
        host.braking = 0;
    }
}

// A gate cover is laid over its gun once and stays where it was laid.
void RunGateCover(Game& g, EnemyPart& p, Enemy& host) {
    if (p.state == 1) {
        p.state = 2;
        FaceHost(g, p, host);
        if (host.type == kEnemyGateGun) {
            p.cell = 2, p.viewMargin = 44;
        } else if (host.type > kEnemyGateGun) {
            p.cell = 1, p.viewMargin = 72;
        } else {
            p.cell = 0, p.viewMargin = 64;
        }
        p.dimsOnClear = 0;
        return;
    }
    GoneWhenDestroyed(p);
}
