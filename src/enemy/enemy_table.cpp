// Taking, resetting, creating and moving enemy records; damage, score and reward; the
// hit tests against an enemy's circles.
#include "enemy/enemy_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "audio/sound.h"
#include "game/game.h"
#include "stage/geometry.h"
#include "stage/hit_tests.h"

namespace {


// Variant codes: a block of 16 codes per family, the offset picks the image cell.
struct VariantBlock {
    int first;
    int type;
};
// Code 210 lies in the second block and becomes an infantry vehicle with image cell 2. The
// resulting types are all below 64, so variants land in the normal layer.
constexpr VariantBlock kVariantBlocks[] = {
    {192, kEnemyLightTank}, {208, kEnemyInfantryVehicle}, {224, kEnemyArmouredCar}};

// These limits must match LayerEndSlot and the branches in CreateEnemy, or a record would be
// counted in a layer it does not stand in.
int LayerFirstSlot(int code) {
    if (code < 64) return kNormalLayerFirst;
    if (code < 128) return kLowerLayerFirst;
    return kUpperLayerFirst;
}

int LayerEndSlot(int code) {
    if (code < 64) return kNormalLayerFirst + kLayerSize;
    if (code < 128) return kLowerLayerFirst + kLayerSize;
    // The upper layer is twice as long as the others, so it ends with the table and not after
    // kLayerSize.
    return kEnemySlots;
}

}  // namespace

// Takes the lowest free slot, or returns null when the layer is full. The state stays 0 and old
// values stay in place, so the caller must reset the record and set its state before the next
// call, which would otherwise hand out the same slot.
Enemy* AllocateEnemySlot(Game& g, int code) {
    if (code < 0 || code > 255) return nullptr;
    for (int i = LayerFirstSlot(code); i < LayerEndSlot(code); ++i) {
        Enemy& e = g.enemies.records[i];
        if (e.state == 0) {
            e.slot = int16_t(i);
            g.enemies.freeAndFresh[i] = 0;
            return &e;
        }
    }
    return nullptr;
}

namespace {

const Enemy& FreshEnemy() {
    static const Enemy kFresh{};
    return kFresh;
}

}  // namespace

bool IsFreshEnemy(const Enemy& e) {
    static_assert(std::is_trivially_copyable_v<Enemy> && std::is_standard_layout_v<Enemy>);
    // The bytes first (records keep a fresh one's bytes between fields, see EnemyState),
    // around the slot index.
    const char* bytes = reinterpret_cast<const char*>(&e);
    const char* fresh = reinterpret_cast<const char*>(&FreshEnemy());
    constexpr size_t kSlotStart = offsetof(Enemy, slot), kSlotEnd = kSlotStart + sizeof(Enemy::slot);
    if (std::memcmp(bytes, fresh, kSlotStart) == 0 &&
        std::memcmp(bytes + kSlotEnd, fresh + kSlotEnd, sizeof(Enemy) - kSlotEnd) == 0)
        return true;
    // Differing bytes may lie only between the fields, so the fields decide; the copy takes the
    // default slot because the index does not count.
    Enemy copy = e;
    copy.slot = FreshEnemy().slot;
    return copy == FreshEnemy();
}

void ResetEnemy(Enemy& e) {
    // Free slots are reset every frame; one already at the defaults is only compared, not
    // built and written again.
    const int16_t slot = e.slot;
    // The index is set to the default for the moment so that the whole record can match in one
    // comparison.
    e.slot = FreshEnemy().slot;
    if (std::memcmp(&e, &FreshEnemy(), sizeof e) != 0) e = FreshEnemy();
    e.slot = slot;
}


// The slot names the place and not the contents, so the target keeps its own.
void CopyEnemy(Enemy& dst, const Enemy& src) {
    const int16_t slot = dst.slot;
    dst = src;
    dst.slot = slot;
}

// Turns a map or program code into a placed record, or returns null when there is no room. A
// negative code means the same type but is also accepted after the stage is cleared: -5 still
// creates type 5, while 5 does not.
Enemy* CreateEnemy(Game& g, int code, int heading, int column, int row, bool target,
                   bool holdUntilSeen, bool wakeNearView, double x, double y) {
    if (g.stage.cleared && code >= 0) return nullptr;
    int c = std::abs(code);
    int frame = 0;
    for (const VariantBlock& v : kVariantBlocks) {
        if (c >= v.first && c < v.first + 16) {
            frame = c - v.first;
            c = v.type;
        }
    }
    // Codes above 255 have no layer: a damaged map cannot reach past the table.
    Enemy* found = AllocateEnemySlot(g, c);
    if (!found) return nullptr;
    Enemy& e = *found;
    // The reset clears the state, so the state is set after it; the slot index written by the
    // allocation survives.
    ResetEnemy(e);
    e.state = 1;

    EnemyState& t = g.enemies;
    // The counts rise on reused slots too and can pass the layer size, so scans must clamp them.
    // As the lowest free slot is taken, a count still covers the slots used in its layer.
    if (c >= 128) {
        ++t.upperCount;
        e.countsAsKill = 0;
        e.type = c - 128;
    } else if (c >= 64) {
        ++t.lowerCount;
        e.type = c - 64;
    } else {
        ++t.normalCount;
        e.type = c;
    }

    e.x = x;
    e.y = y;
    // A negative heading means facing the tank from the new position.
    if (heading < 0) heading = AngleTo(x, y, g.player.tank.x, g.player.tank.y);
    const int h = NormalizeAngle(heading);
    e.heading = h;
    e.drawHeading = int16_t(h);
    // Goal and heading start equal, so the first SmoothTurn starts from a turn rate of 0.
    e.turnGoal = h;

    e.mapColumn = column;
    e.mapRow = row;
    e.viewMargin = 32;
    e.target = target;
    e.holdUntilSeen = holdUntilSeen;
    e.wakeNearView = wakeNearView;
    e.frame = frame;
    return &e;
}

// Moves a record to the first free normal slot. Afterwards e is a free slot, so callers must not
// go on using it as the enemy; with no room it is marked destroyed instead.
void PromoteToNormalLayer(Game& g, Enemy& e) {
    Enemy* to = nullptr;
    for (int i = kNormalLayerFirst; i < kNormalLayerFirst + kLayerSize && !to; ++i) {
        if (g.enemies.records[i].state == 0) to = &g.enemies.records[i];
    }
    if (!to) {
        e.state = 3;
        return;
    }
    const int slot = int(to - g.enemies.records);
    // Written before the copy, because CopyEnemy keeps the index of its target.
    to->slot = int16_t(slot);
    g.enemies.freeAndFresh[slot] = 0;
    CopyEnemy(*to, e);
    EnemyState& t = g.enemies;
    const int used = slot - kNormalLayerFirst + 1;
    // The scan bound must reach the new slot: slot 140 needs a count of at least 13.
    t.normalCount = std::max(t.normalCount + 1, used);
    // Only the state is cleared; the slot's fresh mark is still 0 from when it was taken, so the
    // old values remain due for a reset.
    e.state = 0;
}

bool IsSpotOccupied(const Game& g, const Enemy& e) {
    if (e.bodyRadius <= 0) return false;
    const EnemyState& t = g.enemies;
    for (int i = 0; i < t.normalCount + kNormalLayerFirst; ++i) {
        // Jumps over the unused end of the lower layer: with 5 lower records, index 5 becomes 128.
        if (i < kNormalLayerFirst && i >= t.lowerCount) i = kNormalLayerFirst;
        if (i >= kEnemySlots) break;
        const Enemy& o = t.records[i];
        // Placed records that are not yet active do not occupy a spot, nor do destroyed ones or
        // those crushed on contact.
        if (&o == &e || o.state <= 1 || o.solid == 0) continue;
        if (o.crushMode > 0 || o.state != 2 || o.bodyRadius <= 0) continue;
        const double reach = e.bodyRadius + o.bodyRadius;
        const double dx = e.x - o.x, dy = e.y - o.y;
        // Squares avoid a root. Bodies that just touch are not overlapping: radii 20 and 20 at
        // distance 40 leave the spot free.
        if (reach * reach > dx * dx + dy * dy) return true;
    }
    return false;
}

// Each call takes a new snapshot of both positions. The origin and distance are those of the body,
// even when one of its parts saw the tank.
void AlertEnemy(Game& g, Enemy& e) {
    const PlayerTank& tank = g.player.tank;
    e.alertMode = kAlerted;
    e.alertTimer = 1600;
    e.alertTargetX = tank.x;
    e.alertTargetY = tank.y;
    e.alertOriginX = e.x;
    e.alertOriginY = e.y;
    e.alertDistance = std::hypot(tank.x - e.x, tank.y - e.y);
}

// 50 hit points give a root of 7, p = 70 and a score of 700; the minimum is 100. Without
// giveReward the score stays at that value, unscaled by difficulty.
void SetEnemyReward(Game& g, Enemy& e, int hitPoints, bool giveScore, bool giveReward,
                    bool triple) {
    if (!giveScore) return;
    // Hit points below 0 (never damaged) weigh as 0.
    int p = int(std::trunc(std::sqrt(double(std::max(hitPoints, 0))))) * 10;
    if (p < 10) p = 10;
    e.score = (p / 10) * 100;
    if (!giveReward) return;
    // Worked out before the difficulty changes the score, so the money does not depend on it here.
    // The 64-bit product keeps a large rate from overflowing.
    e.reward = int32_t(int64_t(e.score) * g.balance.rewardRate / 10000);
    if (triple) e.reward *= 3;
    // Difficulty 0 keeps 700, difficulty 2 doubles it to 1400.
    e.score = (g.progress.difficulty + 2) * e.score * 100 / 200;
}

double EnemySpeedFactor(const Game& g, const Enemy& e) {
    // Tested first, so a braking record keeps half speed even after the stage is cleared.
    if (e.braking == 1) return 0.5;
    if (g.stage.cleared) return 0;
    return 1;
}

void DamageEnemy(Game& g, Enemy& e, int n) {
    // Records that cannot be damaged return before the hit sound.
    if (e.hitPoints < 0) return;
    e.hitPoints -= n;
    RequestSound(g, kSoundHit);
    // Exactly 0 counts as destroyed: 3 damage on 3 hit points ends the record and pays its score.
    if (e.hitPoints > 0) {
        e.hitFlash = 128;
    } else {
        e.state = 3;
        AddScore(g.progress, e.score);
    }
}

// Accepts active records only, while CircleHitsEnemyAt also takes destroyed ones and a type's own
// states.
bool CircleHitsEnemy(const Game& g, double r, double x, double y, const Enemy& e) {
    if (e.state != 2) return false;
    return CircleHitsCircleList(g.trig, r, x, y, e.circleRadius, e.circleForward, e.circleSide,
                                kEnemyCircles, e.x, e.y, e.drawHeading);
}

bool EnemyCirclesHitEnemy(const Game& g, const Enemy& e, const Enemy& o) {
    // Two records too far apart for any pair of their circles to meet are passed over
    // before the circles are turned (the margin covers the rounding of the angle tables).
    const int ownReach = CircleListReach(e.circleRadius, e.circleForward, e.circleSide, kEnemyCircles);
    const int otherReach = CircleListReach(o.circleRadius, o.circleForward, o.circleSide, kEnemyCircles);
    if (ownReach < 0 || otherReach < 0) return false;
    const double dx = e.x - o.x, dy = e.y - o.y, far = ownReach + otherReach + 2.0;
    // Reaches of 30 and 20 give a limit of 52, compared as squares.
    if (dx * dx + dy * dy > far * far) return false;
    for (int c = 0; c < kEnemyCircles && e.circleRadius[c] >= 0; ++c) {
        if (e.circleRadius[c] == 0) continue;  // a radius of 0 never hits
        const double cx = OffsetX(g, e.x, e.circleForward[c], e.circleSide[c], e.drawHeading);
        const double cy = OffsetY(g, e.y, e.circleForward[c], e.circleSide[c], e.drawHeading);
        // Only the state of o is tested; the state of e is left to the caller.
        if (CircleHitsEnemy(g, e.circleRadius[c], cx, cy, o)) return true;
    }
    return false;
}

bool CircleHitsEnemyAt(const Game& g, double r, double x, double y, const Enemy& e,
                       double* hitX, double* hitY) {
    if (e.state <= 1) return false;
    return CircleHitsCircleList(g.trig, r, x, y, e.circleRadius, e.circleForward, e.circleSide,
                                kEnemyCircles, e.x, e.y, e.drawHeading, hitX, hitY);
}

bool TankOutOfReach(const Game& g, const Enemy& e, double x, double y) {
    if (e.state <= 1) return true;
    const int enemyReach = CircleListReach(e.circleRadius, e.circleForward, e.circleSide, kEnemyCircles);
    if (enemyReach < 0) return true;
    const PlayerTank& t = g.player.tank;
    int tankReach = 0;
    // Adding the amounts overstates the reach but never understates it: 30 forward, 40 aside and
    // radius 10 give 80, while the true reach is 60. So no real hit is dropped.
    for (int c = 0; c < kTankCircles; ++c)
        tankReach = std::max(tankReach, std::abs(t.circleForward[c]) + std::abs(t.circleSide[c]) +
                                            std::abs(t.circleRadius[c]));
    const double dx = x - e.x, dy = y - e.y, far = tankReach + enemyReach + 2.0;
    return dx * dx + dy * dy > far * far;
}

// Tests the tank as if it stood at x, y, and on the first circle that hits also sets its push. Use
// TankTouchesEnemy where the tank must stay unchanged.
int TankHitsEnemy(Game& g, const Enemy& e, double x, double y, double* hitX, double* hitY) {
    PlayerTank& t = g.player.tank;
    if (TankOutOfReach(g, e, x, y)) return 0;
    for (int c = 0; c < kTankCircles; ++c) {
        const double cx = OffsetX(g, x, t.circleForward[c], t.circleSide[c], t.bodyAngle);
        const double cy = OffsetY(g, y, t.circleForward[c], t.circleSide[c], t.bodyAngle);
        double hx, hy;
        if (!CircleHitsEnemyAt(g, t.circleRadius[c], cx, cy, e, &hx, &hy)) continue;
        t.pushSpeed = e.pushStrength;
        // The push points from the contact to where the tank really stands. Without strength the
        // old direction is kept.
        if (e.pushStrength > 0) t.pushDirection = int16_t(AngleTo(hx, hy, t.x, t.y));
        if (hitX) *hitX = hx;
        if (hitY) *hitY = hy;
        const double now = std::hypot(t.x - hx, t.y - hy);
        const double tested = std::hypot(x - hx, y - hy);
        // 3 means the tested position is farther from the contact than the present one, so the
        // move leads away: 20 now and 22 tested gives 3. Equal distances give 1.
        return now < tested ? 3 : 1;
    }
    return 0;
}

void ClearEnemies(Game& g) {
    EnemyState& t = g.enemies;
    for (int i = 0; i < kEnemySlots; ++i) {
        // Copied as bytes, so the gaps between fields also match a fresh record, as the byte
        // comparisons expect. The copy overwrites the index, so that is written after it.
        std::memcpy(static_cast<void*>(&t.records[i]), &FreshEnemy(), sizeof(Enemy));
        t.records[i].slot = int16_t(i);
        t.freeAndFresh[i] = 1;
    }
    t.lowerCount = t.normalCount = t.upperCount = 0;
    t.movingWallX = t.movingWallY = 0;
    t.bossPhase = t.bossMarkX = -1;
}
