// The hover craft of stage 8, the battleship's second form. It patrols a band across the
// arena, drifting to one end or the other every 800 frames, keeps 160 to 192 pixels above
// or below the tank when it is level with it, turns its nose to the tank, fires volleys
// from one of two gun pairs after their warning lights have burned for 88 frames, fires a
// laser from its tail turret, and crushes the allied units it flies over.
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

constexpr int kHitPoints = 29000;
constexpr int kVolleyWarnAt = 2;
constexpr int kVolleyFirstShot = 90;
constexpr int kVolleyLastShot = 105;
constexpr int kVolleyEnd = 108;
constexpr double kShellSpeed = 2.9;

// The two gun pairs, each with its warning lights (upper list slots) and muzzles.
struct GunPair {
    int lights[2];
    double forward, side;  // muzzles at (forward, -side) and (forward, side)
};
constexpr GunPair kGunPairs[2] = {{{1, 2}, 17, 44}, {{3, 4}, 30, 9}};

void InitHoverCraft(Game& g, Enemy& e) {
    AddBossPart(g, e, false, 0, 30, -30, -23, 512);  // rotors
    AddBossPart(g, e, false, 1, 31, 32, 0, 512);
    AddBossPart(g, e, false, 2, 30, -30, 23, 512);
    AddBossPart(g, e, true, 0, 32, -32, 0, 512);  // the laser turret
    AddBossPart(g, e, true, 1, 33, 17, -44, 512);  // warning lights
    AddBossPart(g, e, true, 2, 33, 17, 44, 512);
    AddBossPart(g, e, true, 3, 33, 30, -9, 512);
    AddBossPart(g, e, true, 4, 33, 30, 9, 512);
    InitBossBody(g, e, kHitPoints);
    SetCircles(e, {{43, 12, 0}, {23, -30, -22}, {23, -30, 22}});
    e.bodyRadius = 52;
    e.viewMargin = 64;
    e.pushStrength = 3.2;
    e.contactDamage = -60;
    e.target = 1;
    e.auxB = 6;  // turn rate
    g.map.enemyTotal += 1;
    e.timerA = e.timerB = e.timerD = 0;
    ActivateNow(e);
}

// Below, above or level: move toward the tank, away from it, or hold.
int VerticalMode(const Enemy& e, double tankX, double tankY) {
    if (std::abs(tankX - e.x) >= 80) {
        if (tankY < e.y - 32) return 2;
        if (tankY > e.y + 32) return 1;
        return 0;
    }
    // Level with the tank: keep 160 to 192 pixels away from it.
    if (e.y > tankY) {
        if (tankY > e.y - 160) return 1;
        if (tankY < e.y - 192) return 2;
        return 0;
    }
    if (tankY < e.y + 160) return 2;
    if (tankY > e.y + 192) return 1;
    return 0;
}

// The heading slides the craft toward one end of its band: down-left or down-right moved
// forward or backward, straight down at the end.
int SidewaysGoal(const Enemy& e, double tankX) {
    const bool towardLeft = (tankX < kArenaCentreX) != (e.age % 1600 < 800);
    if (towardLeft) {
        if (e.x <= kHoverBandLeft) return 256;
        return e.speed < 0 ? 128 : 384;
    }
    if (e.x >= kHoverBandRight) return 256;
    return e.speed > 0 ? 128 : 384;
}

void Move(Game& g, Enemy& e, int a) {
    const PlayerTank& tank = g.player.tank;
    MoveStep(g, e, 0);
    e.moveMode = int16_t(VerticalMode(e, tank.x, tank.y));
    e.heading = TurnToward(SidewaysGoal(e, tank.x), e.heading, 8);
    if (e.initMark < 1) {
        e.auxB = Approach(e.auxB, 0.1, e.timerA < 1 ? 6 : 0.4);
        const double f = EnemySpeedFactor(g, e);
        const double speeds[3] = {0.3, 1.6, -1.6 * f};
        e.speed = Approach(e.speed, 0.02, speeds[e.moveMode]);
    } else {  // the laser runs: slow down and hold the aim
        e.speed = Approach(e.speed, 0.05, 0.6);
        e.auxB = Approach(e.auxB, 0.1, 0.4);
    }
    e.drawHeading = int16_t(std::trunc(TurnToward(a, e.drawHeading, e.auxB)));
}

void SetLight(Game& g, const Enemy& e, int listSlot, bool on) {
    const int part = e.partsB[listSlot];
    if (part >= 0) g.enemyParts.slots[part].trigger = on ? 1 : 0;
}

void SetLights(Game& g, const Enemy& e, int pair) {
    for (int p = 0; p < 2; ++p)
        for (int slot : kGunPairs[p].lights) SetLight(g, e, slot, p == pair);
}

void Guns(Game& g, Enemy& e, int a) {
    const PlayerTank& tank = g.player.tank;
    const int interval = ScaleFireInterval(g, 96);
    if (e.initMark == 0 && interval > 0 && e.age % interval == 0 &&
        std::abs(AngleDiff(a, e.drawHeading)) < 64 &&
        !TerrainBlocksSight(g, e.x, e.y, e.drawHeading, tank.x, tank.y, 1, false, 0)) {
        e.timerA = 1;
        e.timerB = (e.timerB + 1) % 2;
    }
    if (e.timerA < 1) {
        SetLights(g, e, -1);
        return;
    }
    e.timerA += 1;
    const GunPair& pair = kGunPairs[e.timerB];
    if (e.timerA == kVolleyWarnAt) SetLights(g, e, e.timerB);
    if (e.timerA >= kVolleyFirstShot) {
        SetLights(g, e, -1);
        if (e.timerA <= kVolleyLastShot && e.timerA % 3 == 0) {
            for (double side : {-pair.side, pair.side}) {
                FireShell(g, OffsetX(g, e.x, pair.forward, side, e.drawHeading),
                          OffsetY(g, e.y, pair.forward, side, e.drawHeading), kBulletShell,
                          kShellSpeed, e.drawHeading);
            }
        }
    }
    if (e.timerA >= kVolleyEnd) e.timerA = 0;
}

// Allied units under the craft are crushed.
void Crush(Game& g, Enemy& e) {
    EnemyState& t = g.enemies;
    const int end = std::min(kUpperLayerFirst + t.upperCount, kEnemySlots);
    for (int i = kUpperLayerFirst; i < end; ++i) {
        Enemy& o = t.records[i];
        if (&o == &e || o.state != 2 || o.solid != 1 || o.crushMode > 0 || o.hitLevel < 2)
            continue;
        if (EnemyCirclesHitEnemy(g, e, o)) o.state = 3;
    }
}

}  // namespace

void HoverCraftBehaviour(Game& g, Enemy& e) {
    // Made in the battleship's last frame, perhaps in its very slot and woken before it
    // could set itself up: it sets itself up whenever it has no hit points yet.
    if (e.state == 1 || (e.state == 2 && e.maxHitPoints == 0)) {
        InitHoverCraft(g, e);
    } else if (e.state == 2) {
        const int a = AngleTo(e.x, e.y, g.player.tank.x, g.player.tank.y);
        Move(g, e, a);
        Guns(g, e, a);
        Crush(g, e);
    } else {
        RunBossDeath(g, e, kBossDeathStandard);
    }
    ShowBossGauge(g, e);
}
