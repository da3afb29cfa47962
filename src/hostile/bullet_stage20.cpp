// The bullets of the stage-20 walking tank: shells that glance off its own laser beams,
// shells that wind outward in spirals, small shells, and its two lasers, whose slots the
// pass keeps so the shells can find the beams.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "hostile/bullet_types.h"
#include "hostile/bullets.h"
#include "stage/geometry.h"
#include "stage/hit_tests.h"

namespace {

constexpr int kSpiralLeft = 19;
constexpr int kBounceAgainAfter = 4;  // frames a shell must fly between two bounces
constexpr int kTrailEffect = 25;

// The laser runs as any laser; while its beam is live its slot is the one to glance off.
void RunTrackedLaser(Game& g, EnemyBullet& b, int16_t& slot) {
    const bool wasLive = b.state == 2;
    RunLaser(g, b);
    if (wasLive && b.state == 2) slot = b.slot;
    else if (slot == b.slot) slot = -1;
}

// Mirrors the shell's heading on the first beam it touches.
bool GlanceOffBeams(Game& g, EnemyBullet& b) {
    const EnemyBulletTable& t = g.enemyBullets;
    for (int16_t slot : {t.bossLaserSlotA, t.bossLaserSlotB}) {
        if (slot < 0 || slot >= kBulletSlots) continue;
        const EnemyBullet& laser = t.slots[slot];
        if (!SegmentNearPoint(laser.originX, laser.originY, laser.beamEndX, laser.beamEndY, b.x,
                              b.y, b.circleRadius[0] + laser.circleRadius[0]))
            continue;
        const int line = AngleTo(laser.originX, laser.originY, laser.beamEndX, laser.beamEndY);
        b.heading = int16_t(ReflectAngle(b.heading, line));
        return true;
    }
    return false;
}

}  // namespace

void RunStage20LaserA(Game& g, EnemyBullet& b) { RunTrackedLaser(g, b, g.enemyBullets.bossLaserSlotA); }
void RunStage20LaserB(Game& g, EnemyBullet& b) { RunTrackedLaser(g, b, g.enemyBullets.bossLaserSlotB); }

void RunBeamGlancingShell(Game& g, EnemyBullet& b) {
    int32_t& sinceBounce = b.counter;
    switch (b.state) {
    case 1:
        RequestSound(g, kSoundLaser);
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.viewMargin = 320;
        b.mapMargin = 32;
        b.blend = 1;
        b.alpha = 255;
        b.damage = 48;
        sinceBounce = kBounceAgainAfter + 1;  // a fresh shell may bounce at once
        b.state = 2;
        break;
    case 2: {
        const int h = NormalizeAngle(b.heading);
        b.vx = b.speed * g.trig.cos[h];
        b.vy = b.speed * g.trig.sin[h];
        b.x += b.vx;
        b.y += b.vy;
        FlightCells(b);
        if (sinceBounce > kBounceAgainAfter && GlanceOffBeams(g, b)) sinceBounce = 0;
        sinceBounce += 1;
        b.facing = b.heading;
        if (b.age % 2 == 0) SpawnEffect(g, kTrailEffect, 1, b.x, b.y, b.heading, b.heading, 0);
        break;
    }
    case 3: DyingCells(b); break;
    default: break;
    }
}

void RunSpiralShell(Game& g, EnemyBullet& b) {
    const int turn = b.type == kSpiralLeft ? -1 : 1;
    double& orbit = b.cruise;   // angle round the point it was fired from
    double& radius = b.growth;  // distance from that point
    if (b.state == 1) {
        RequestSound(g, kSoundShellHeavy);
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.viewMargin = 320;
        b.mapMargin = 32;
        b.damage = 68;
        b.launchX = b.x;
        b.launchY = b.y;
        orbit = b.facing;
        radius = 0;
        b.cell = b.type == kSpiralLeft ? 4 : 5;
        b.speed /= 2;
        b.state = 2;
    }
    if (b.state == 2) {
        b.x = OffsetX(g, b.launchX, radius, 0, orbit);
        b.y = OffsetY(g, b.launchY, radius, 0, orbit);
        orbit = NormalizeAngleF(orbit + 2 * turn);
        radius += b.speed * 2 / 3;
        b.facing = int16_t(NormalizeAngle(b.facing + 64 * turn));
    } else if (b.state == 3) {
        DyingCells(b);
    }
}
