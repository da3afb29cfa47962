// Stage 8: a battleship waits under a lift in the floor. When the camera has come to the
// lift its doors slide open, the battleship and the lift's platform rise together, the
// floor shakes as the platform locks and the camera goes back to the player. When the
// battleship falls, a hover craft rises from its wreck: both must be destroyed.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "enemy/boss_frame.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHitPoints = 42000;
constexpr int kLiftCode = 25;
constexpr int kLiftBaseCode = 64 + 26;  // the lower layer, under everything else
constexpr int kHoverCraftCode = 27;
constexpr double kRiseStep = 0.5;

// Its end makes way for the hover craft: the music plays on and the stage goes on.
constexpr BossDeath kBattleshipDeath = {8, 48, 80, 2, false, false};

void InitBattleship(Game& g, Enemy& e) {
    const int h = e.drawHeading;
    AddBossPart(g, e, false, 0, 27, -40, -52, h);  // tracks
    AddBossPart(g, e, false, 1, 27, -40, 52, h);
    AddBossPart(g, e, false, 2, 27, 40, -52, h);
    AddBossPart(g, e, false, 3, 27, 40, 52, h);
    const int cannon = AddBossPart(g, e, true, 0, 24, -32, 0, h);
    if (cannon >= 0) AddBossPart(g, e, true, 1, 25, -32, 0, h, cannon);  // twin guns on it
    InitBossBody(g, e, kHitPoints);
    SetBossHullCircles(e);
    e.bodyRadius = 80;
    e.viewMargin = 96;
    e.shadowOffset = 8;
    e.speed = 0;
    e.drawHeading = int16_t(std::trunc(e.heading));
    // It only drives along its own axis, forward or back.
    if (e.heading == 512) e.heading = 0;
    if (e.heading == 768) e.heading = 256;
    e.y += 16;
    CreateBossRecord(g, kLiftCode, e.x, e.y, 0);
    CreateBossRecord(g, kLiftBaseCode, e.x, e.y, 0);
    e.scalePercent = 50;
    e.fadeOnClear = 0;
    g.map.targetCounter = 2;  // the battleship and the hover craft after it
    ActivateNow(e);
}

void FightBattleship(Game& g, Enemy& e) {
    e.brightness = int32_t(std::trunc(e.scalePercent * 255 / 100));
    if (e.scalePercent < 100) {
        if (g.enemies.bossPhase == kLiftOpen) e.scalePercent = Approach(e.scalePercent, kRiseStep, 100);
        return;
    }
    if (g.camera.mode >= 0) e.age = 0;  // the camera is still on the lift
    DetectTankFromPart(g, e, true, 512, -1, 9600, 0);
    DetectTankFromPart(g, e, true, 128, -1, 480, 1);
    if (e.alertMode == kUnaware) {
        Shuttle(g, e, 1.2);
        return;
    }
    AxisApproach(g, e, 120);
    const double f = EnemySpeedFactor(g, e);
    switch (e.moveMode) {
    case 0: e.speed = Approach(e.speed, 0.02, 0); break;
    case 1: e.speed = Approach(e.speed, 0.02, 1.2); break;
    case 2: e.speed = Approach(e.speed, 0.02, -1.2 * f); break;
    default: break;
    }
}

}  // namespace

void BattleshipBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        InitBattleship(g, e);
    } else if (e.state == 2) {
        FightBattleship(g, e);
    } else {
        const double x = e.x, y = e.y;
        const int heading = e.drawHeading;
        if (RunBossDeath(g, e, kBattleshipDeath)) {
            // The hover craft may well take the battleship's own slot this very frame,
            // with lists of its own: the battleship's parts go now rather than with the
            // part frame that follows.
            ReleaseParts(g, e);
            CreateBossRecord(g, kHoverCraftCode, x, y, heading);
        }
    }
    ShowBossGauge(g, e);
}

void LiftBehaviour(Game& g, Enemy& e) {
    static constexpr LiftPiece kDoors[] = {{0, -64, 0}, {1, 64, 0}};
    RunLift(g, e, 28, kDoors);
}

void LiftBaseBehaviour(Game& g, Enemy& e) { RunLiftBase(g, e, 29, 16, kSoundQuakeLoop); }
