/*
 * Runs each hazard slot through its life: LaunchHazard fills the first free slot in state 1, the
 * first update sets up its kind and moves it to state 2, and state 3 makes the next update blow it
 * up and free the slot. UpdateHazard draws first, then moves, then drops what has left the view or
 * map, and only then tests player shots and air enemies. Walls, shots and enemies do not destroy a
 * hazard directly; they set state 3 and leave the explosion to the kind's own update.
 */
#include "effects/hazards.h"

#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "enemy/enemy_table.h"
#include "hostile/bullets.h"
#include "player/shots.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/hit_tests.h"
#include "stage/terrain.h"

namespace {

constexpr int32_t kScoreCap = 99999999;

// The other fields keep their old values until LaunchHazard clears the slot for reuse.
void Free(Hazard& h) { h.state = 0; }

int AngleToTank(const Game& g, const Hazard& h) {
    return AngleTo(h.x, h.y, g.player.tank.x, g.player.tank.y);
}

// Tests the step from the previous position to the current one, so call it after moving. Any
// result of 0 or more is a hit; the normal is not used.
bool WallOnStep(Game& g, const Hazard& h, double prevX, double prevY) {
    int normal = 0;
    return TerrainHit(g, h.terrainRadius, 2, nullptr, normal, h.x, h.y, prevX, prevY) >= 0;
}

// Shared launch: a hazard launched out of sight is dropped without a sound.
bool LaunchInView(Game& g, Hazard& h) {
    h.viewRadius = 32;
    // The hazard still has state 1 here, so dropping it means no explosion follows either.
    if (IsOffView(g, h.x, h.y, 64)) {
        Free(h);
        return false;
    }
    h.dx = h.dy = 0;
    // Movement starts with the next update, by which time the age is already 1.
    h.state = 2;
    h.hitPoints = 10;
    h.terrainRadius = 8;
    h.contactDamage = 50;
    h.drawAngle = int32_t(h.heading);
    return true;
}

void UpdateHoming(Game& g, Hazard& h) {
    switch (h.state) {
    case 1:
        if (!LaunchInView(g, h)) return;
        h.circleRadius[0] = 8;
        h.speed = 3.2;
        h.frame = 4;
        h.leaveRadius = -1;
        RequestSound(g, kSoundMissile);
        break;
    case 2: {
        // Every third update steps the picture through 4, 5, 6, 7 and back to 4.
        if (h.age % 3 == 0) h.frame = h.frame >= 7 ? 4 : h.frame + 1;
        const double prevX = h.x, prevY = h.y;
        if (h.age < 320) {
            // Homing: turn towards the tank and slow to a cruise.
            h.heading = TurnToward(AngleToTank(g, h), h.heading, 2.8);
            const int a = NormalizeAngle(int(h.heading));
            h.dx = h.speed * g.trig.cos[a];
            h.dy = h.speed * g.trig.sin[a];
            h.x += h.dx;
            h.y += h.dy;
            // The projectile stays in the wall for the rest of this update and explodes on the
            // next one.
            if (WallOnStep(g, h, prevX, prevY)) h.state = 3;
            h.speed = Approach(h.speed, 0.1, 1.6);
        } else {
            // Spent: straight on, speeding up.
            h.x += h.dx;
            // This step still uses the velocity of the previous update; the new speed takes effect
            // one update later. The heading no longer changes, so only the length of the step
            // grows.
            h.y += h.dy;
            h.speed = Approach(h.speed, 0.1, 2.4);
            const int a = NormalizeAngle(int(h.heading));
            h.dx = h.speed * g.trig.cos[a];
            h.dy = h.speed * g.trig.sin[a];
            if (WallOnStep(g, h, prevX, prevY)) h.state = 3;
        }
        h.drawAngle = int32_t(h.heading);
        // The random draw happens only in view, so moving this test would shift every later draw
        // from the shared source.
        if (h.age % 8 == 0 && !IsOffView(g, h.x, h.y, 32)) {
            const int spin = NextRandom(g) % 1024;
            SpawnEffect(g, 26, 0, h.x, h.y, spin, 0, 0);
        }
        break;
    }
    case 3:
        if (!IsOffView(g, h.x, h.y, 32)) ExplosionTiny(g, h.x, h.y);
        RequestSound(g, kSoundDeathSmall);
        Free(h);
        break;
    default: break;
    }
}

void UpdateMine(Game& g, Hazard& h) {
    switch (h.state) {
    case 1:
        if (!LaunchInView(g, h)) return;
        h.circleRadius[0] = 13;
        // Coasting uses one and a half times this, 0.24375 per update, so the launch speed of 5.2
        // is used up in 22 updates.
        h.deceleration = 0.1625;
        h.topSpeed = 2.6;
        h.phase = 0;
        h.frame = 0;
        h.steering = h.heading;
        h.spinCount = 0;
        h.speed = 5.2;
        h.leaveRadius = 320;
        break;
    case 2: {
        if (g.stage.cleared) {
            h.state = 3;
            return;
        }
        // The steering keeps the fraction that the heading drops. With turns of 0.8, a steering of
        // 100, 100.8, 101.6 gives headings 100, 100, 101; storing the truncated value back would
        // lose the small turns.
        h.heading = std::trunc(h.steering);
        if (h.phase == 0) {
            // Thrown out fast, it coasts to a stop...
            h.speed = Approach(h.speed, h.deceleration * 3 / 2, 0);
            if (h.speed == 0) h.phase = 1;
        } else if (h.phase == 1) {
            // ...then wakes and creeps after the tank for a while...
            if (h.age % 3 == 0 && h.frame < 3) h.frame++;
            // The creeping speed is half the top speed, 1.3, reached from rest in 8 updates.
            h.speed = Approach(h.speed, h.deceleration, h.topSpeed / 2);
            h.steering = TurnToward(AngleToTank(g, h), h.steering, 0.8);
            // Phase 2 has no branch above, so speed and steering simply stay as they are.
            if (h.age > 240) h.phase = 2;
        }
        // ...and finally keeps its course.
        const int a = NormalizeAngle(int(h.heading));
        h.dx = h.speed * g.trig.cos[a];
        h.dy = h.speed * g.trig.sin[a];
        // The spin gains one unit every second update up to 32, at which a full turn of 1024 takes
        // 32 updates.
        if (h.age % 2 == 0 && h.spinCount < 32) h.spinCount++;
        h.drawAngle = (h.drawAngle + h.spinCount) % 1024;
        // No wall test follows, so terrain does not stop a mine.
        h.x += h.dx;
        h.y += h.dy;
        break;
    }
    case 3:
        // Clearing the stage also sends mines to state 3, and those must not fire a parting shell.
        if (!g.stage.cleared && !IsOffView(g, h.x, h.y, 32)) {
            // Its last shot: one mine shell at the tank, its speed scaled.
            SpawnEnemyBullet(g, true, kBulletMineShell, false, h.x, h.y, 3.2, AngleToTank(g, h),
                             -1);
        }
        if (!IsOffView(g, h.x, h.y, h.viewRadius)) ExplosionTiny(g, h.x, h.y);
        RequestSound(g, kSoundDeathSmall);
        Free(h);
        break;
    default: break;
    }
}

// Map sizes count cells of 32 units. For a hazard whose leave radius is -1, this is the limit that
// ends a flight missing everything.
bool BeyondMap(const Game& g, const Hazard& h) {
    const double r = h.viewRadius;
    return h.x < -r || h.x > g.map.width * 32 + r || h.y < -r || h.y > g.map.height * 32 + r;
}

// Player shots against an active hazard.
void TakeShots(Game& g, Hazard& h) {
    ForShotsThatMayHit(g, [&](PlayerShot& s) {
        if (h.hittableClass <= 1) return false;
        if (!ShotCanHit(s)) return true;
        const bool hit = ShotTouches(g, s, [&](double r, double cx, double cy) {
            return CircleHitsHazard(g, r, cx, cy, h);
        });
        if (!hit) return true;
        if (s.endsOnHit) {
            s.state = 3;
            // The effect kind is chosen before the damage below, so the shot that destroys the
            // hazard still shows kind 31.
            SpawnEffect(g, h.hitPoints >= 0 ? 31 : 30, 1, s.x, s.y, s.spinAngle, 0, 0);
        }
        // A fatal hit sets state 3, which CircleHitsHazard refuses, so later shots in this pass
        // cannot hit it and score it again.
        if (h.hitPoints >= 0) DamageHazard(g, h, s.damage);
        return true;
    });
}

// The air enemies (the upper layer, as many as were spawned) that can be hit: the first
// one a circle touches takes the blow and is alerted, and the hazard goes off.
void HitAirEnemies(Game& g, Hazard& h) {
    const EnemyState& t = g.enemies;
    // The spawn count is clamped so the loop cannot run past the enemy table.
    const int end = kUpperLayerFirst + std::min<int>(t.upperCount, kEnemySlots - kUpperLayerFirst);
    for (int i = kUpperLayerFirst; i < end; ++i) {
        Enemy& e = g.enemies.records[i];
        if (e.hitLevel <= 1) continue;
        for (int c = 0; c < 4 && h.circleRadius[c] >= 0; ++c) {
            const double cx = OffsetX(g, h.x, h.circleForward[c], h.circleSide[c], h.drawAngle);
            const double cy = OffsetY(g, h.y, h.circleForward[c], h.circleSide[c], h.drawAngle);
            if (!CircleHitsEnemy(g, h.circleRadius[c], cx, cy, e)) continue;
            h.state = 3;
            // Multiplying first keeps precision in whole numbers: 50 * 10 / 16 gives 31, while 50
            // / 16 * 10 would give 30.
            DamageEnemy(g, e, h.contactDamage * 10 / 16);
            AlertEnemy(g, e);
            return;
        }
    }
}

}  // namespace

void ClearHazardSlot(Hazard& h) { h = Hazard{}; }

void ClearHazards(Game& g) {
    for (Hazard& h : g.effects.hazards) ClearHazardSlot(h);
}

void LaunchHazard(Game& g, int kind, double x, double y, int angle) {
    if (g.stage.cleared) return;
    for (Hazard& h : g.effects.hazards) {
        if (h.state != 0) continue;
        // Clearing restores defaults such as the -1 entries that end the circle list; setup fills
        // only the first circle.
        ClearHazardSlot(h);
        h.x = x;
        h.y = y;
        h.state = 1;
        h.kind = kind;
        // The position must already be set, because the aim is measured from it.
        if (angle & 0x8000) {
            h.heading = AngleToTank(g, h);
        } else {
            h.heading = NormalizeAngle(angle);
        }
        h.leaveRadius = -1;
        h.viewRadius = 32;
        return;
    }
}

void DamageHazard(Game& g, Hazard& h, int n) {
    h.hitPoints -= n;
    RequestSound(g, kSoundDeathSmall);
    if (h.hitPoints <= 0) {
        h.state = 3;
        // The sum is made in 64 bits, so it cannot overflow before the cap applies.
        g.progress.score = std::min<int64_t>(kScoreCap, int64_t(g.progress.score) + h.score);
    }
}

void UpdateHazard(Game& g, int slot) {
    Hazard& h = g.effects.hazards[slot];
    if (h.state == 0) return;
    // Drawing before the fuel check keeps hazards visible while they stand still.
    DrawHazard(g, slot);
    if (g.player.fuelOutCounter > 0) return;  // the world stands still

    if (h.kind == kHazardHoming) {
        UpdateHoming(g, h);
    } else {
        UpdateMine(g, h);
    }
    h.age = (h.age + 1) % 65535;
    // A hazard freed by its own update just above is still counted for this frame.
    g.effects.activeHazards++;
    if (h.state == 0) return;

    if (IsOffView(g, h.x, h.y, h.leaveRadius) || BeyondMap(g, h)) {
        Free(h);
        return;
    }
    if (h.state == 2) TakeShots(g, h);
    // The state is read again because a shot may just have destroyed the hazard.
    if (h.state == 2) HitAirEnemies(g, h);
    if (h.state == 4) h.frame = -1;
}

void DrawHazard(Game& g, int slot) {
    const Hazard& h = g.effects.hazards[slot];
    if (h.state < 2 || g.stage.clearTimer > 160) return;
    if (h.frame == -1 || IsOffView(g, h.x, h.y, h.viewRadius)) return;
    // Both indices are checked because they address one flat table: kind 1, frame 3 is entry 19.
    if (h.kind < 0 || h.kind > 1 || h.frame < 0 || h.frame >= kHazardImagesPerKind) return;
    const int image = g.effects.images.hazard[h.kind * kHazardImagesPerKind + h.frame];
    g.kit.SetDrawBrightness(h.brightness, h.brightness, h.brightness);
    g.kit.DrawImageRotated(MapToImageX(g.camera, h.x), MapToImageY(g.camera, h.y), 1.0,
                           AngleToRadians(h.drawAngle), image, true, false);
    // Brightness is a setting of the kit, so it is put back for whatever is drawn next.
    g.kit.SetDrawBrightness(255, 255, 255);
}

bool CircleHitsHazard(Game& g, double r, double x, double y, const Hazard& h) {
    if (h.state != 1 && h.state != 2) return false;
    return CircleHitsCircleList(g.trig, r, x, y, h.circleRadius, h.circleForward, h.circleSide, 4,
                                h.x, h.y, h.drawAngle);
}

// The circles turn with the body, not the view, and the first one that touches decides.
bool TankHitsHazard(Game& g, const Hazard& h) {
    const PlayerTank& t = g.player.tank;
    for (int c = 0; c < kTankCircles; ++c) {
        const double cx = OffsetX(g, t.x, t.circleForward[c], t.circleSide[c], t.bodyAngle);
        const double cy = OffsetY(g, t.y, t.circleForward[c], t.circleSide[c], t.bodyAngle);
        if (CircleHitsHazard(g, t.circleRadius[c], cx, cy, h)) return true;
    }
    return false;
}
