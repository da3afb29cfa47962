// The parts the units of stages 17 to 19 carry: the launcher tank's four-way missile rack,
// the gun tank's sweeping machine gun, the laser tank's twin-laser turret with a swinging
// gun on each side of it, and the domes the walking bombs wait in. The twin laser and the
// swinging guns return on the escort tanks of the factory stages.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "hostile/stage_parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

constexpr int kMissileType = 16;
constexpr double kMissileSpeed = 2.1;
constexpr double kRackReach = 13;  // the missiles leave this far out from the rack
constexpr int kSweepHalf = 160;
constexpr int kLaserCountdown = 110;
constexpr int kLaserBeamAt = 50;
constexpr int kLaserWidth = 16;
constexpr double kLaserMuzzle = 48;
constexpr double kLaserMuzzleSide = 10;
constexpr int kSwingRest = 256;
constexpr int kDomeShutCell = 7;  // the lower copy: the ring round the hole, never opening
constexpr int kDomeDust = 20;     // effect kind thrown up round a dome as it starts to open

bool HostUnaware(const Enemy& host) { return host.alertMode == kUnaware; }

bool EveryFrames(const EnemyPart& p, int n) { return n > 0 && p.age % n == 0; }

// No wall on the line from the part toward the tank.
bool ClearLineToTank(const Game& g, const EnemyPart& p) {
    const PlayerTank& t = g.player.tank;
    return !TerrainBlocksSight(g, p.x, p.y, PartAngleToTank(g, p), t.x, t.y, 1, false, 1);
}

// The sweep: first a quick swing 160 steps to one side, then a slow rake across to 160
// steps past the other side with a stream of shells; the next sweep starts to the other
// side.
void StepSweep(Game& g, EnemyPart& p) {
    int16_t& mode = p.trigger;
    int32_t& side = p.counter[0];
    double& sweep = p.offset[0];
    double& start = p.offset[1];
    double& end = p.offset[2];
    switch (mode) {
    case 1:
        sweep = p.angle;
        start = NormalizeAngleF(p.angle - kSweepHalf * side);
        end = NormalizeAngleF(p.angle + kSweepHalf * side);
        side = -side;
        mode = 2;
        break;
    case 2:
        sweep = TurnToward(start, sweep, 6.4);
        if (sweep == start) mode = 3;
        break;
    case 3:
        sweep = TurnToward(end, sweep, g.progress.difficulty / 2 + 4);
        if (EveryFrames(p, ScaleFireInterval(g, 6))) FirePartShell(g, p, kBulletShell, 2.1, 26, 0);
        if (sweep == end) mode = 0;
        break;
    default: break;
    }
}

void SpawnTwinLasers(Game& g, const EnemyPart& p, int index, int width) {
    SpawnPartLaser(g, p, index, width, kLaserMuzzle, -kLaserMuzzleSide);
    SpawnPartLaser(g, p, index, width, kLaserMuzzle, kLaserMuzzleSide);
}

// Sixteen puffs on the square ring round the dome: five down each side, three along the
// top and the bottom.
void ThrowDomeDust(Game& g, const EnemyPart& p) {
    for (int dy = -40; dy <= 40; dy += 20)
        for (int sx : {-40, 40})
            SpawnEffect(g, kDomeDust, 1, p.x + sx, p.y + dy, NextRandom(g) % 1024, 0, 0);
    for (int dx = -20; dx <= 20; dx += 20)
        for (int sy : {-40, 40})
            SpawnEffect(g, kDomeDust, 1, p.x + dx, p.y + sy, NextRandom(g) % 1024, 0, 0);
}

}  // namespace

void RunFourWayLauncher(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    (void)host;
    int32_t& request = p.counter[0];
    if (StartBossGun(p, 16)) return;
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    p.angle = 0;  // the rack never turns: its tubes point along the map's axes
    if (request <= 0) return;
    for (int d = 0; d < 1024; d += 256)
        SpawnEnemyBullet(g, true, kMissileType, false, OffsetX(g, p.x, kRackReach, 0, d),
                         OffsetY(g, p.y, kRackReach, 0, d), kMissileSpeed, d, 64);
    request = 0;
}

void RunSweepingGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int16_t& mode = p.trigger;
    if (StartBossGun(p, p.viewMargin)) {
        p.offset[0] = p.offset[1] = p.offset[2] = 0;
        p.counter[0] = 1;  // the first sweep swings out to the left
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    FollowHost(g, p);
    if (HostUnaware(host)) {
        p.angle = TurnToward(host.drawHeading, p.angle, 4.8);
        return;
    }
    StepSweep(g, p);
    if (mode == 0) {
        p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 4.8);
    } else {
        p.angle = std::trunc(p.offset[0]);
    }
}

void RunTwinLaser(Game& g, EnemyPart& p, int index, Enemy& host) {
    int16_t& countdown = p.trigger;
    int32_t& stop = p.counter[3];
    if (StartBossGun(p, 50)) return;
    if (GoneAfterDestroyed(p) || p.state != 2) return;
    const int t = PartAngleToTank(g, p);
    FollowHost(g, p);
    if (HostUnaware(host)) {
        p.angle = TurnToward(host.drawHeading, p.angle, 4.8);
        return;
    }
    if (countdown == 0 && !g.stage.cleared) p.angle = TurnToward(t, p.angle, 2);
    if (countdown == 0 && EveryFrames(p, ScaleFireInterval(g, 180)) &&
        !IsOffView(g, p.x, p.y, 128) && std::abs(AngleDiffF(t, p.angle)) < 144 &&
        ClearLineToTank(g, p))
        countdown = kLaserCountdown;
    if (countdown == 0) {
        stop = 0;
        return;
    }
    // Both lines and both beams last the whole countdown; the beams fade out with it.
    if (countdown == kLaserCountdown) {
        RequestSound(g, kSoundBeamCharge);
        if (!g.stage.cleared) SpawnTwinLasers(g, p, index, 0);
    }
    if (countdown == kLaserBeamAt) {
        RequestSound(g, kSoundBeam);
        SpawnTwinLasers(g, p, index, kLaserWidth);
    }
    countdown -= 1;
}

void RunSwingingGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    (void)host;
    int16_t& swinging = p.trigger;
    double& offset = p.work;
    const double rest = p.listSlot == 0 ? -kSwingRest : kSwingRest;
    if (StartBossGun(p, p.viewMargin)) {
        offset = rest;
        return;
    }
    if (GoneAfterDestroyed(p) || p.state != 2 || p.parent < 0) return;
    const EnemyPart& turret = g.enemyParts.slots[p.parent];
    FollowParent(g, p);
    if (EveryFrames(p, ScaleFireInterval(g, 180)) && !g.stage.cleared && swinging == 0 &&
        PartSightClear(g, turret))
        swinging = 1;
    if (swinging == 1) {
        offset = Approach(offset, 2, 0);
        if (EveryFrames(p, ScaleFireInterval(g, 9))) FirePartShell(g, p, kBulletShell, 1.9, 34, 0);
        if (offset == 0) swinging = 0;
    } else {
        offset = Approach(offset, 6.4, rest);
    }
    p.angle = NormalizeAngleF(turret.angle + offset);
}

void RunDome(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    (void)host;
    int16_t& trigger = p.trigger;
    int32_t& count = p.counter[1];
    int32_t& fading = p.counter[3];
    if (p.state == 1) {
        const bool ring = p.cell == kDomeShutCell;
        p.state = 2;
        p.score = 0;
        p.angle = 0;
        p.viewMargin = 66;
        p.shadow = 0;
        p.blend = 2;
        p.alpha = 255;
        p.dimsOnClear = 0;
        p.cell = ring ? kDomeShutCell : 0;
        if (ring) p.brightness = 128;
        FollowHost(g, p);  // placed once: the dome stays where the bomb started
        return;
    }
    if (p.state != 2) return;  // a destroyed dome stays as it is
    if (fading == 1) {
        p.alpha = int16_t(p.alpha - 16);
        if (p.alpha <= 0) {
            p.state = 0;
            return;
        }
    }
    if (p.cell == kDomeShutCell || trigger != 1) return;
    if (++count % 3 != 0) return;
    if (p.cell == 0) ThrowDomeDust(g, p);
    p.cell += 1;
    if (p.cell > kDomeOpen) {
        p.cell = kDomeOpen;
        count = 0;
    }
}
