// Stage 12: a wall fortress as high as the map rolls in from the left edge and grinds along
// the whole stage. Its front wall shoves the tank ahead and hurts it; when the tank runs
// too far ahead it speeds up to catch it, and near the map's end it stops. Armoured tracks
// shield its flanks, and its guns wake some seconds after it appears. Destroyed, it stays
// where it stopped as a burnt-out ruin.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_types.h"
#include "hostile/parts.h"
#include "player/status.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 132000;
constexpr double kEntrySpeed = 4.8;
constexpr double kAdvanceSpeed = 0.6;
constexpr double kCatchUpFactor = 1.75;  // of the tank's drive speed
constexpr double kSpeedStep = 0.1;
constexpr double kPlacedBehind = 244;  // the body starts this far left of its marker
constexpr double kEnteredX = 64;
constexpr double kCatchUpGap = 480;
constexpr double kCaughtUpGap = 320;
constexpr int kStillFrames = 96;  // the stage's first frames: it waits
constexpr double kPushFactor = 1.25;
constexpr int kWallDamage = 60;
constexpr int kWakeEvery = 1600;
constexpr int kWakeAt = 400;
constexpr int16_t kDestroyedPhase = 1;

enum Movement : int16_t { kAdvancing = 0, kEntering = 1, kCatchingUp = 3, kStopped = 4 };

// Burns from end to end while the camera comes over, then stays as a ruin.
constexpr BossDeath kFortressDeath = {16, 88, 120, 4, true, true, 320, 384, 60};

void InitFortress(Game& g, Enemy& e) {
    constexpr int h = 0;
    const double trackForward[2] = {129, -160};
    const double trackSide[4] = {-126, -51, 51, 126};
    for (int i = 0; i < 8; ++i)
        AddBossPart(g, e, false, i, 24, trackForward[i / 4], trackSide[i % 4], h);
    AddBossPart(g, e, true, 8, 25, -63, 0, h);  // the long laser
    const int upper = AddBossPart(g, e, true, 2, 27, 32, -64, h);  // drone launchers
    const int lower = AddBossPart(g, e, true, 5, 27, 32, 64, h);
    // Each launcher carries its pair of launch rails, listed just before it.
    if (upper >= 0) {
        AddBossPart(g, e, true, 0, kPartLaunchRailOnPart, 0, 15, h, upper);
        AddBossPart(g, e, true, 1, kPartLaunchRailOnPart, 0, -15, h, upper);
    }
    if (lower >= 0) {
        AddBossPart(g, e, true, 3, kPartLaunchRailOnPart, 0, -15, h, lower);
        AddBossPart(g, e, true, 4, kPartLaunchRailOnPart, 0, 15, h, lower);
    }
    AddBossPart(g, e, true, 6, 26, 82, -122, h);  // cannons
    AddBossPart(g, e, true, 7, 26, 82, 122, h);
    InitBossBody(g, e, kHitPoints);
    SetCircles(e, {{128, 0, 0}, {128, -192, 0}, {32, 128, -96}, {32, 128, -64}, {32, 128, 64},
                   {32, 128, 96}});
    e.bodyRadius = 80;
    e.viewMargin = 200;
    e.pushStrength = 0;
    e.contactDamage = -60;
    e.shadowOffset = 12;
    e.speed = kEntrySpeed;
    e.heading = 0;
    e.drawHeading = 0;
    e.frame = 0;
    e.timerA = 0;
    e.moveMode = kEntering;
    e.x -= kPlacedBehind;
    ActivateNow(e);
}

double TargetSpeed(const Game& g, const Enemy& e) {
    switch (e.moveMode) {
    case kEntering: return kEntrySpeed;
    case kAdvancing: return kAdvanceSpeed;
    case kCatchingUp: return g.player.tank.speed * kCatchUpFactor;
    default: return 0;
    }
}

void Roll(Game& g, Enemy& e) {
    if (e.age % kWakeEvery == kWakeAt && e.initMark == 0) e.initMark = 1;  // the guns wake
    const double gap = std::abs(g.player.tank.x - e.x);
    if (e.moveMode == kEntering && e.x >= kEnteredX) e.moveMode = kAdvancing;
    if (e.moveMode == kAdvancing && gap > kCatchUpGap) e.moveMode = kCatchingUp;
    if (e.moveMode == kCatchingUp && gap < kCaughtUpGap) e.moveMode = kAdvancing;
    if (e.x > kWallFortressStopX) e.moveMode = kStopped;
    double target = TargetSpeed(g, e);
    if (g.stage.frameCounter < kStillFrames) e.speed = target = 0;
    e.speed = Approach(e.speed, kSpeedStep, target);
    const int h = NormalizeAngle(int(std::trunc(e.heading)));
    e.x += e.speed * g.trig.cos[h];
    e.y += e.speed * g.trig.sin[h];
}

// The front wall: whatever of the tank is at or behind it is shoved forward, faster than
// either of them drives, and hurt while the fortress still fights.
void PushWithWall(Game& g, const Enemy& e) {
    PlayerTank& t = g.player.tank;
    if (g.enemies.movingWallX < t.x) return;
    t.pushSpeed = std::max(t.speed, e.speed) * kPushFactor;
    t.pushDirection = 0;
    if (e.state == 2) DamagePlayer(g, kWallDamage);
}

}  // namespace

void WallFortressBehaviour(Game& g, Enemy& e) {
    bool ruin = e.timerB == 1;
    if (e.state == 1) {
        InitFortress(g, e);
    } else if (e.state == 2) {
        Roll(g, e);
    } else if (!ruin) {
        if (e.state == 3) g.enemies.bossPhase = kDestroyedPhase;
        if (RunBossDeath(g, e, kFortressDeath)) {
            // The burnt-out hull stays where it stopped and the wall no longer pushes.
            e.state = 4;
            e.frame = 1;
            e.timerB = 1;
            g.enemies.movingWallX = g.enemies.movingWallY = 0;
            ruin = true;
        }
    }
    if (g.enemies.bossPhase <= 0) g.enemies.movingWallX = e.x + kWallFortressFront;
    if (!ruin) PushWithWall(g, e);
    ShowBossGauge(g, e);
}
