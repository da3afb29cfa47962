// The part table and the frame around every part behaviour: placement on the host, fire
// timers that only run while the host knows the tank, dimming after the clear, hits by
// the player's shots, and death with the host or the parent part.
#include "hostile/parts.h"

#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "hostile/part_types.h"
#include "player/shots.h"
#include "stage/geometry.h"
#include "stage/hit_tests.h"
#include "stage/terrain.h"

namespace {

// Moves parts through numbered states and lets the type routine act inside that frame. AddPart
// claims a slot in state 0 and sets 1, routines such as RunSearchlight turn 1 into 2, and lost hit
// points or a dying host or parent give 3. UpdatePart runs the routine first, then the timers,
// then the player's shots, so hits are tested where the part now stands.
constexpr int32_t kScoreCap = 99999999;

void TakeShots(Game& g, int index) {
    EnemyPart& p = g.enemyParts.slots[index];
    ForShotsThatMayHit(g, [&](PlayerShot& s) {
        if (p.state != 2 || p.shootable < 2) return false;  // destroyed by an earlier shot
        if (!ShotCanHit(s)) return true;
        const bool hit = ShotTouches(g, s, [&](double r, double cx, double cy) {
            return PartHitByCircle(g, index, r, cx, cy);
        });
        if (!hit) return true;
        // A part with negative hit points can still be hit, but the shot takes nothing from it.
        ShotHitTarget(g, s, p.hitPoints < 0);
        if (p.hitPoints >= 0) DamagePart(g, index, s.damage);
        return true;
    });
}

}  // namespace

void ClearPart(EnemyPart& p) { p = EnemyPart{}; }

void ClearAllParts(Game& g) {
    for (EnemyPart& p : g.enemyParts.slots) ClearPart(p);
}

int AddPart(Game& g, int listSlot, int type, double forward, double side, int angle, int host,
            int parent, int variant) {
    for (int i = 0; i < kPartSlots; ++i) {
        EnemyPart& p = g.enemyParts.slots[i];
        if (p.state != 0) continue;
        ClearPart(p);
        p.forward = forward;
        p.side = side;
        p.state = 1;
        p.host = int16_t(host);
        p.angle = angle;
        p.viewMargin = kDefaultPartViewMargin;
        p.type = type;
        p.listSlot = int16_t(listSlot);
        p.parent = int16_t(parent);
        p.cell = variant;
        return i;
    }
    return -1;
}

int AttachPart(Game& g, int host, int listSlot, int angle, int type, int parent, int variant,
               double forward, double side) {
    // Checked before AddPart, so a refused list slot or host leaves no part claimed in the table.
    if (listSlot < 0 || listSlot >= kEnemyPartsB || host < 0 || host >= kEnemySlots) return -1;
    const int index = AddPart(g, listSlot, type, forward, side, NormalizeAngle(angle), host,
                              parent, variant);
    if (index < 0) return -1;
    Enemy& e = g.enemies.records[host];
    e.partsB[listSlot] = int16_t(index);
    // The count is the highest list slot used plus one, so filling slot 5 of an empty list gives
    // 6, gaps included.
    e.partCountB = int16_t(std::max<int>(e.partCountB, listSlot + 1));
    return index;
}

void UpdatePart(Game& g, int index) {
    EnemyPart& p = g.enemyParts.slots[index];
    if (p.state == 0) {
        ClearPart(p);
        return;
    }
    if (g.player.fuelOutCounter > 0) return;
    if (p.state == 4) p.cell = -1;
    const Enemy* host = p.host >= 0 ? &g.enemies.records[p.host] : nullptr;
    // A part in state 1 goes on, so its routine can set it up while the body appears.
    if (host && host->state == 1 && p.state == 2) return;  // the body is still appearing

    // The routine still runs after the stage is cleared; the old angle is kept to undo its turning
    // for parts that dim.
    const double savedAngle = p.angle;
    RunPartType(g, p, index);
    p.age = (p.age + 1) % 65535;
    p.fireTimer = (p.fireTimer + 1) % 65535;
    // Placed after the increment, so the timer is 0 when the routine next runs.
    if ((host && host->alertMode == kUnaware) || g.player.tankDestroyedCounter != 0)
        p.fireTimer = 0;
    if (p.state == 2 && g.stage.cleared && p.dimsOnClear) {
        p.angle = savedAngle;
        p.brightness = ApproachInt(4, p.brightness, 128);
    }
    if (p.state == 2 && host && host->scalePercent == 100) TakeShots(g, index);

    const EnemyPart* parent = p.parent >= 0 ? &g.enemyParts.slots[p.parent] : nullptr;
    if (p.state != 0 && ((host && host->state == 0) || (parent && parent->state == 0)))
        p.state = 0;
    // Limited to states 1 and 2, so a part already in state 4 is not put back to 3.
    if ((p.state == 1 || p.state == 2) &&
        ((host && host->state >= 3) || (parent && parent->state >= 3)))
        p.state = 3;
}

void DamagePart(Game& g, int index, int amount) {
    EnemyPart& p = g.enemyParts.slots[index];
    p.hitPoints -= amount;
    RequestSound(g, kSoundHit);
    // Reaching exactly 0 destroys the part: 3 hit points less 3 damage skips the flash and goes on
    // to state 3 and the score.
    if (p.hitPoints > 0) {
        p.flash = 128;
        return;
    }
    p.state = 3;
    g.progress.score = std::min<int64_t>(int64_t(g.progress.score) + p.score, kScoreCap);
}

bool PartHitByCircle(const Game& g, int index, double r, double x, double y) {
    const EnemyPart& p = g.enemyParts.slots[index];
    if (p.state != 1 && p.state != 2) return false;
    return CircleHitsCircleList(g.trig, r, x, y, p.circleRadius, p.circleForward, p.circleSide,
                                kPartCircles, p.x, p.y, std::trunc(p.angle));
}

void FollowHost(Game& g, EnemyPart& p) {
    if (p.host < 0) return;
    const Enemy& e = g.enemies.records[p.host];
    const double k = e.scalePercent / 100;
    p.x = OffsetX(g, e.x, k * p.forward, k * p.side, e.drawHeading);
    p.y = OffsetY(g, e.y, k * p.forward, k * p.side, e.drawHeading);
}

// Position and rotation come from the parent part, but the scale is still the host's.
void FollowParent(Game& g, EnemyPart& p) {
    if (p.parent < 0 || p.host < 0) return;
    const EnemyPart& q = g.enemyParts.slots[p.parent];
    const double k = g.enemies.records[p.host].scalePercent / 100;
    p.x = OffsetX(g, q.x, k * p.forward, k * p.side, q.angle);
    p.y = OffsetY(g, q.y, k * p.forward, k * p.side, q.angle);
}

void CheckLineOfFire(Game& g, EnemyPart& p, int angle) {
    const double a = angle == -1 ? std::trunc(p.angle) : angle;
    const PlayerTank& t = g.player.tank;
    if (TerrainBlocksSight(g, p.x, p.y, a, t.x, t.y, 1, false, 1)) p.fireTimer = 0;
}
