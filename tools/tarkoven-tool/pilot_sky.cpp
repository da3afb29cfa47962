// The pilot in the finale's sky. While a stage event holds the tank (or the arena is
// frozen for the take-off) it waits. In the fixed view it keeps low, under the enemy it
// is fighting, firing all the time with the turret up the view; every frame it tries the
// nine ways it can steer for the next half second against where every harmful shell,
// trail, mine and ramming fighter will be, and takes the safest, the nearer its firing
// spot the better.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/game.h"
#include "core/input_state.h"
#include "effects/effects_state.h"
#include "enemy/boss_stage24_sky.h"
#include "enemy/enemy_state.h"
#include "hostile/bullet_state.h"
#include "pilot.h"
#include "stage/geometry.h"

namespace {

constexpr int kLookAhead = 30;      // frames each way of steering is tried for
constexpr double kMargin = 8;       // pixels kept clear of a threat beyond touching it
constexpr double kFightDepth = 400;  // the tank keeps this far below the view's top
constexpr double kFighterRoom = 200;  // kept from a fighter that may ram

struct Threat {
    double x, y, vx, vy, radius;
};

void AddBullets(const Game& g, std::vector<Threat>& out) {
    const int tankRadius = g.player.tank.bulletRadius;
    for (const EnemyBullet& b : g.enemyBullets.slots) {
        if (b.state != 2 || !b.harmful) continue;
        double r = 0;
        for (int i = 0; i < kBulletCircles && b.circleRadius[i] >= 0; ++i)
            r = std::max(r, double(b.circleRadius[i] + std::hypot(b.circleForward[i], b.circleSide[i])));
        out.push_back({b.x, b.y, b.vx, b.vy, r + tankRadius + kMargin});
    }
}

void AddMinesAndFighters(const Game& g, std::vector<Threat>& out) {
    for (const Hazard& h : g.effects.hazards)
        if (h.state == 1 || h.state == 2) out.push_back({h.x, h.y, h.dx, h.dy, 44});
    for (const Enemy& e : g.enemies.records) {
        // The jet fighter rams with its saw; the fortress only shoves.
        if (e.state != 2 || e.type != kJetFighterType) continue;
        const int h = NormalizeAngle(int(std::trunc(e.heading)));
        const double room = e.timerD >= 1 ? kFighterRoom : kFighterRoom * 0.75;
        out.push_back({e.x, e.y, e.speed * g.trig.cos[h], e.speed * g.trig.sin[h], room});
    }
}

// The enemy to fight: the first target in play.
const Enemy* Quarry(const Game& g) {
    for (const Enemy& e : g.enemies.records)
        if (e.state == 2 && e.target == 1) return &e;
    return nullptr;
}

// How bad a way of steering is: every threat met on the way, sooner counting more.
double Danger(const Game& g, const std::vector<Threat>& threats, double vx, double vy) {
    const PlayerTank& t = g.player.tank;
    const double left = g.camera.fixedViewX + 16, right = g.camera.fixedViewX + 464;
    const double top = g.camera.fixedViewY + 16, bottom = g.camera.fixedViewY + 464;
    double danger = 0;
    for (int k = 1; k <= kLookAhead; ++k) {
        const double x = std::clamp(t.x + vx * k, left, right);
        const double y = std::clamp(t.y + vy * k, top, bottom);
        for (const Threat& th : threats) {
            const double d = std::hypot(th.x + th.vx * k - x, th.y + th.vy * k - y);
            if (d < th.radius) danger += (kLookAhead + 1 - k) * (1 + (th.radius - d) / th.radius);
        }
    }
    return danger;
}

}  // namespace

bool InSkyFinale(const Game& g) {
    return g.progress.stage == 24 &&
           (g.camera.fixedViewX >= 0 || g.player.tank.stageEvent != 0 || g.stage.objectSplit == kFrozenSplit);
}

RawInput SkyPilotFrame(const Game& g) {
    RawInput in;
    const PlayerTank& t = g.player.tank;
    if (g.camera.fixedViewX < 0 || t.stageEvent != 0) return in;  // held by the finale
    in.mouseButtons |= 1;
    // The turret straight up the view.
    const int d = AngleDiff(768, t.viewAngle);
    in.mouseDx = (d < 0 ? -1 : 1) * (std::abs(d) >= 16 ? 64 : std::abs(d) >= 4 ? 16 : 0);

    std::vector<Threat> threats;
    AddBullets(g, threats);
    AddMinesAndFighters(g, threats);
    double goalX = t.x, goalY = g.camera.fixedViewY + kFightDepth;
    if (const Enemy* q = Quarry(g)) goalX = q->x;
    goalX = std::clamp(goalX, g.camera.fixedViewX + 40.0, g.camera.fixedViewX + 440.0);

    const double speed = t.speed * 1.5;
    int bestX = 0, bestY = 0;
    double best = 1e18;
    for (int sy = -1; sy <= 1; ++sy) {
        for (int sx = -1; sx <= 1; ++sx) {
            const double n = sx != 0 && sy != 0 ? std::sqrt(0.5) : 1.0;
            const double vx = sx * speed * n, vy = sy * speed * n;
            const double x = t.x + vx * 8, y = t.y + vy * 8;
            const double score = Danger(g, threats, vx, vy) * 1000 + std::hypot(goalX - x, goalY - y);
            if (score < best) best = score, bestX = sx, bestY = sy;
        }
    }
    if (bestX < 0) in.keys[kKeyArrowLeft] = 1;
    if (bestX > 0) in.keys[kKeyArrowRight] = 1;
    if (bestY < 0) in.keys[kKeyArrowUp] = 1;
    if (bestY > 0) in.keys[kKeyArrowDown] = 1;
    return in;
}
