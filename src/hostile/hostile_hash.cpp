/*
 * Feeds the enemy bullet and part tables into a state hasher that the caller owns. HashHostile
 * walks each table in slot order and adds a slot's state first, then the other listed fields only
 * when that state is not 0, so leftovers in a freed slot do not change the result. The bullet
 * table's alarm and boss laser values go in between the two walks.
 */
#include "hostile/hostile_hash.h"

#include "game/game.h"
#include "core/state_hasher.h"

namespace {

// The slot's state is not repeated here because HashHostile has already added it. The comma
// operator runs the Adds from left to right.
void HashBullet(StateHasher& h, const EnemyBullet& b) {
    h.Add(b.hostPart), h.Add(b.parentBullet), h.Add(b.x), h.Add(b.y), h.Add(b.vx), h.Add(b.vy);
    h.Add(b.circleRadius), h.Add(b.circleForward), h.Add(b.circleSide);
    h.Add(b.age), h.Add(b.type), h.Add(b.heading), h.Add(b.facing), h.Add(b.cell);
    h.Add(b.speed), h.Add(b.baseSpeed), h.Add(b.counter), h.Add(b.secondCounter);
    h.Add(b.acceleration), h.Add(b.cruise), h.Add(b.growth), h.Add(b.blend), h.Add(b.alpha);
    h.Add(b.scale), h.Add(b.damage), h.Add(b.terrainMode), h.Add(b.harmful);
    h.Add(b.viewMargin), h.Add(b.mapMargin), h.Add(b.tiedToHost), h.Add(b.beamLength);
    h.Add(b.launchX), h.Add(b.launchY), h.Add(b.muzzleForward), h.Add(b.muzzleSide);
    h.Add(b.beamEndX), h.Add(b.beamEndY), h.Add(b.beamImage), h.Add(b.beamWidth);
    h.Add(b.markX), h.Add(b.markY), h.Add(b.originX), h.Add(b.originY), h.Add(b.originAngle);
    h.Add(b.tick);
}

void HashPart(StateHasher& h, const EnemyPart& p) {
    h.Add(p.host), h.Add(p.parent), h.Add(p.x), h.Add(p.y), h.Add(p.forward), h.Add(p.side);
    h.Add(p.circleRadius), h.Add(p.circleForward), h.Add(p.circleSide);
    h.Add(p.listSlot), h.Add(p.age), h.Add(p.fireTimer), h.Add(p.hitPoints), h.Add(p.score);
    h.Add(p.type), h.Add(p.angle), h.Add(p.blend), h.Add(p.alpha), h.Add(p.scale), h.Add(p.cell);
    h.Add(p.shadow), h.Add(p.brightness), h.Add(p.work), h.Add(p.trigger), h.Add(p.counter);
    h.Add(p.offset), h.Add(p.shootable), h.Add(p.viewMargin), h.Add(p.flash);
    h.Add(p.dimsOnClear);
}

}  // namespace

void HashHostile(StateHasher& h, const Game& g) {
    const EnemyBulletTable& bullets = g.enemyBullets;
    for (const EnemyBullet& b : bullets.slots) {
        h.Add(b.state);
        if (b.state != 0) HashBullet(h, b);
    }
    h.Add(bullets.alarmX), h.Add(bullets.alarmY), h.Add(bullets.alarmFrames);
    h.Add(bullets.bossLaserSlotA), h.Add(bullets.bossLaserSlotB);
    for (const EnemyPart& p : g.enemyParts.slots) {
        h.Add(p.state);
        // States 1 to 4 all pass, so a destroyed part counts until its slot is free.
        if (p.state != 0) HashPart(h, p);
    }
}
