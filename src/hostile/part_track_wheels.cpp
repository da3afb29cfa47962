// Track wheels on a leg: placed on the parent part, turned to the parent's angle, and
// rolled by how far they moved, so the tracks run forward or backward with each leg.
#include "hostile/part_track_wheels.h"

#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "hostile/parts.h"
#include "stage/geometry.h"

namespace {

constexpr int kRollFactor = 16;

int32_t& Phase(EnemyPart& p) { return p.counter[0]; }
int32_t& WheelSpeed(EnemyPart& p) { return p.counter[1]; }
int32_t& Steps(EnemyPart& p) { return p.counter[3]; }

// The phase wraps within 0..254 and never goes below 0.
void AdvancePhase(EnemyPart& p) {
    int32_t& phase = Phase(p);
    phase += WheelSpeed(p);
    if (phase >= 256) phase -= 255;
    if (phase < 0) phase += 255;
    if (phase < 0) phase = 0;
}

}  // namespace

void StartParentTrackWheel(EnemyPart& p, double viewMargin) {
    p.state = 2;
    p.scale = p.cell;  // the creator's variant
    p.cell = 0;
    p.hitPoints = -1;
    p.shootable = 0;
    p.viewMargin = viewMargin;
    Phase(p) = WheelSpeed(p) = Steps(p) = 0;
}

void RollParentTrackWheel(Game& g, EnemyPart& p) {
    AdvancePhase(p);
    p.cell = Phase(p) / 64;
    const double oldX = p.x, oldY = p.y;
    FollowParent(g, p);
    if (p.parent >= 0) p.angle = g.enemyParts.slots[p.parent].angle;
    const double moved = std::hypot(p.x - oldX, p.y - oldY);
    int32_t speed = 0;  // standing still stops the track, as on the general track wheel
    if (moved != 0 && Steps(p) > 0) {
        const int direction = AngleTo(oldX, oldY, p.x, p.y);
        const bool backward = std::abs(AngleDiffF(direction, p.angle)) >= 256;
        speed = int32_t(std::trunc(kRollFactor * moved));
        if (backward) speed = -speed;
    }
    WheelSpeed(p) = speed;
    Steps(p) += 1;
}

void RunParentTrackWheel(Game& g, EnemyPart& p, double viewMargin, bool rollsWhenDestroyed) {
    if (p.state == 1) {
        StartParentTrackWheel(p, viewMargin);
        return;
    }
    if (p.state == 2 || (rollsWhenDestroyed && p.state >= 3)) {
        RollParentTrackWheel(g, p);
        return;
    }
    if (p.state == 3) p.state = 4;
    p.cell = Phase(p) / 64;
}
