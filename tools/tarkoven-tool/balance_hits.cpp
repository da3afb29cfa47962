// What hit the tank, from the stage before and after the frame of the hit.
#include "balance_hits.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "enemy/enemy_state.h"
#include "hostile/bullet_state.h"
#include "hostile/bullets.h"

// Bullet types from 16 on are each boss stage's own.
constexpr int kFirstStageBullet = 16;

std::string BulletKind(int type) {
    switch (type) {
        case kBulletMine: return "bomb";  // glides to a halt and bursts into a ring
        case kBulletBlastSmall: case kBulletBlastLarge: case kBulletBlastMedium: return "blast";
        case kBulletGrenadeBlast: return "grenade";
        case kBulletBeamSegment: case kBulletLaser: return "laser";
        case kBulletDebris: return "debris";
        default: return type >= kFirstStageBullet ? "stage shell" : "shell";
    }
}

namespace {

// A live mine's burst starts where the mine was.
bool NearAny(const std::vector<std::pair<double, double>>& points, double x, double y) {
    for (const auto& [px, py] : points)
        if (std::hypot(px - x, py - y) < 8) return true;
    return false;
}

double SegmentDistance(double ax, double ay, double bx, double by, double px, double py) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(ax + dx * t - px, ay + dy * t - py);
}

}  // namespace

std::string HitWatch::Kind(const Game& g) const {
    const auto& tank = g.player.tank;
    // A spent contact is certain.
    for (const Contact& c : contacts_) {
        const Enemy& e = g.enemies.records[c.slot];
        if (e.contactDamage == -1 && e.state != 2) return c.type == kEnemyMine ? "mine" : "contact";
    }
    // A laser's beam over the tank.
    for (const EnemyBullet& b : g.enemyBullets.slots)
        if (b.state == 2 && b.harmful && b.type == kBulletLaser && b.beamEndX != -9999 &&
            SegmentDistance(b.originX, b.originY, b.beamEndX, b.beamEndY, tank.x, tank.y) < 40)
            return "laser";
    // The bullet that ended its flight on the tank (or a blast that stopped hurting).
    const Shot* best = nullptr;
    double bestMiss = 48;
    for (const Shot& s : shots_) {
        const EnemyBullet& b = g.enemyBullets.slots[s.slot];
        const bool ended = b.state == 0 || b.state == 3 || !b.harmful || b.age < s.age;
        if (!ended) continue;
        const double miss = std::hypot(s.x + s.vx - tank.x, s.y + s.vy - tank.y) - s.radius;
        if (miss < bestMiss) bestMiss = miss, best = &s;
    }
    if (best) return best->fromMine ? "mine" : BulletKind(best->type);
    // A bullet born in the frame of the hit (a blast set off beside the tank) was not
    // there before it: it is the one that has just ended its flight at the tank.
    const EnemyBullet* born = nullptr;
    for (const EnemyBullet& b : g.enemyBullets.slots) {
        if (b.state != 3 || b.age > 2) continue;
        const double miss = std::hypot(b.x - tank.x, b.y - tank.y) - std::max<int>(0, b.circleRadius[0]);
        if (miss < bestMiss) bestMiss = miss, born = &b;
    }
    if (born) return born->type == kBulletBlastSmall && NearAny(mines_, born->x, born->y) ? "mine" : BulletKind(born->type);
    // A moving wall at the tank's back.
    const double wallX = g.enemies.movingWallX, wallY = g.enemies.movingWallY;
    if ((wallX > 0 && std::fabs(tank.x - wallX) < 96) || (wallY > 0 && std::fabs(tank.y - wallY) < 96))
        return "wall line";
    for (const Hazard& h : g.effects.hazards)
        if ((h.state == 1 || h.state == 2) && std::hypot(h.x - tank.x, h.y - tank.y) < 64) return "hazard";
    // Bosses and big bodies that hurt on every frame of contact.
    for (const Enemy& e : g.enemies.records)
        if (e.state == 2 && e.contactRepeat == 1 &&
            std::hypot(e.x - tank.x, e.y - tank.y) < e.bodyRadius + 48)
            return "contact";
    return "other";
}

void HitWatch::Snap(const Game& g) {
    const auto& tank = g.player.tank;
    if (bulletAge_.empty()) bulletAge_.assign(kBulletSlots, -1);
    std::vector<Shot> shots;
    for (int i = 0; i < kBulletSlots; ++i) {
        const EnemyBullet& b = g.enemyBullets.slots[i];
        if (b.state == 0) {
            bulletAge_[i] = -1;
            continue;
        }
        // A bullet new in its slot is a mine's burst when a mine stood there.
        bool fromMine = false;
        const bool fresh = bulletAge_[i] < 0 || b.age < bulletAge_[i];
        if (!fresh)
            for (const Shot& s : shots_)
                if (s.slot == i) fromMine = s.fromMine;
        if (fresh) fromMine = (b.type == kBulletBlastSmall) && NearAny(mines_, b.x, b.y);
        bulletAge_[i] = b.age;
        if (b.state == 2 && b.harmful && std::hypot(b.x - tank.x, b.y - tank.y) < 400)
            shots.push_back({i, b.type, b.x, b.y, b.vx, b.vy, std::max<int>(0, b.circleRadius[0]), b.age, fromMine});
    }
    shots_ = std::move(shots);
    contacts_.clear();
    mines_.clear();
    for (int s = 0; s < kEnemySlots; ++s) {
        const Enemy& e = g.enemies.records[s];
        if (e.type == kEnemyMine && (e.state == 2 || e.state == 3)) mines_.push_back({e.x, e.y});
        if (e.state != 2) continue;
        if (e.contactDamage >= 0 && std::hypot(e.x - tank.x, e.y - tank.y) < 200) contacts_.push_back({s, e.type});
    }
}

void HitWatch::Frame(const Game& g, int frame) {
    const int damage = g.player.status.stageDamage;
    if (seen_ && damage > stageDamage_) {
        ++hits;
        if (firstHit < 0) firstHit = frame - 1;  // taken in the frame played before this one
        ++byKind[Kind(g)];
    }
    seen_ = true;
    stageDamage_ = damage;
    Snap(g);
}
