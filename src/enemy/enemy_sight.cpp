// Noticing the tank, the line of sight, the firing gate, the inner view and the squeeze of
// the moving walls.
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "hostile/part_state.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

// The eye of the detection: the body itself or one of its parts.
struct Eye {
    double x, y;
    int angle;
};

// A record that already noticed the tank needs only a clear line; an unaware one must pass range,
// angle and sight in turn.
void Detect(Game& g, Enemy& e, const Eye& eye, int tolerance, double nearRange,
            double farRange) {
    const PlayerTank& tank = g.player.tank;
    const int d = AngleTo(eye.x, eye.y, tank.x, tank.y);
    // Targets look past the blocks raised during play; the others do not.
    const auto clear = [&] {
        return !TerrainBlocksSight(g, eye.x, eye.y, d, tank.x, tank.y, 1, false, e.target);
    };
    if (e.alertMode < kUnaware) {
        if (e.target == 1) {
            AlertEnemy(g, e);
            return;
        }
        // Lowered first and raised again only on a clear line, so a blocked view leaves
        // alertTargetX and alertTargetY at the last sighting.
        e.alertMode = kSearching;
        if (clear()) AlertEnemy(g, e);
        return;
    }
    const double distance = std::hypot(tank.x - eye.x, tank.y - eye.y);
    // A range of 0 or less switches its test off. With near 100 and far 400, a tank at 90 is
    // noticed even from behind or through a wall, one at 250 needs angle and sight, one at 450 is
    // ignored.
    if (farRange > 0 && distance > farRange) return;
    if (nearRange > 0 && distance <= nearRange) {
        AlertEnemy(g, e);
        return;
    }
    if (std::abs(AngleDiff(d, eye.angle)) > tolerance) return;
    if (clear()) AlertEnemy(g, e);
}

}  // namespace

// Difficulty 3 leaves t as it is (80 / 80); difficulty 0 turns 64 into 64 * 41 / 80 = 32, rounded
// down.
int DetectionTolerance(const Game& g, int t) {
    return t * (13 * g.progress.difficulty + 41) / 80;
}

void DetectTank(Game& g, Enemy& e, int tolerance, double nearRange, double farRange) {
    Detect(g, e, {e.x, e.y, e.drawHeading}, tolerance, nearRange, farRange);
}

void DetectTankFromPart(Game& g, Enemy& e, bool listB, int tolerance, double nearRange,
                        double farRange, int index) {
    const int limit = listB ? kEnemyPartsB : kEnemyPartsA;
    if (index < 0 || index >= limit) return;
    const int part = listB ? e.partsB[index] : e.partsA[index];
    if (part < 0 || part >= kPartSlots) return;  // the part could not be made
    const EnemyPart& p = g.enemyParts.slots[part];
    Detect(g, e, {p.x, p.y, int(std::trunc(p.angle))}, tolerance, nearRange, farRange);
}

// A blocked line also restarts alertAge, so the firing interval counts from zero once the view
// opens.
bool SightCheck(Game& g, Enemy& e, int angle) {
    if (angle == -1) angle = e.drawHeading;
    const PlayerTank& tank = g.player.tank;
    if (TerrainBlocksSight(g, e.x, e.y, angle, tank.x, tank.y, 1, false, 0)) {
        e.alertAge = 0;
        return false;
    }
    return true;
}

bool FiringGate(Game& g, Enemy& e, int n) {
    if (e.alertMode != kAlerted) return false;
    if (!SightCheck(g, e, -1)) return false;
    const int interval = ScaleFireInterval(g, n);
    // With an interval of 40 the gate opens at ages 40, 80 and so on. Age 0 would pass the modulo,
    // so the second test shuts it out; the first prevents a division by zero.
    return interval > 0 && interval <= e.alertAge && e.alertAge % interval == 0;
}

bool IsOutsideInnerView(const Game& g, double x, double y, double inset) {
    const CameraState& cam = g.camera;
    if (IsViewFixed(cam)) {
        // A fixed view is compared in map pixels: an inset of 32 leaves 32..448 from its corner as
        // inside.
        return x < cam.fixedViewX + inset || x > cam.fixedViewX + 480 - inset ||
               y < cam.fixedViewY + inset || y > cam.fixedViewY + 480 - inset;
    }
    const int sx = MapToScreenX(g, x - cam.cameraX, y - cam.cameraY);
    const int sy = MapToScreenY(g, x - cam.cameraX, y - cam.cameraY);
    return sx < inset || sx > 480 - inset || sy < inset || sy > 480 - inset;
}

void SqueezeCheck(Game& g, Enemy& e) {
    PlayerTank& tank = g.player.tank;
    const double walls[2] = {g.enemies.movingWallX, g.enemies.movingWallY};
    for (int axis = 0; axis < 2; ++axis) {
        const double line = walls[axis];
        if (line <= 0) continue;
        const double own = axis == 0 ? e.x : e.y;
        const double tankAt = axis == 0 ? tank.x : tank.y;
        // The wall has reached the body's centre: it is destroyed without reward.
        if (line >= own) {
            e.state = 3;
            e.reward = 0;
        }
        // This also sets the tank's push, and it still reports a hit on a record just set to state
        // 3 above.
        if (TankHitsEnemy(g, e, tank.x, tank.y) != 0) {
            // With the wall at 100, a tank at 102 is squeezed; at 103 only the push from the hit
            // test is cancelled.
            if (line + 2 >= tankAt) {
                e.state = 3;
                e.reward = 0;
                // contactDamage is -1 by default, which still costs 1 here.
                DamagePlayer(g, std::abs(e.contactDamage));
            } else {
                tank.pushSpeed = 0;
            }
        }
    }
}
