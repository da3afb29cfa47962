// Stage 24: the way into the sky. The tank's double unfolds its hull into the flight
// form, lifts off and flies after the fortress until the screen goes black; the director
// fixes the view, clears the arena's ground, starts the last boss's music and sends 25
// strips of landscape streaming down the view while the screen brightens; the double
// climbs into the view from below and hands the controls back; then the ground shrinks
// away into forest, mountains and clouds.
#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "enemy/boss_stage24_sky.h"
#include "enemy/boss_frame.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kHard = 2;
constexpr int kUnfoldedFrame = 7;  // the flight hull
constexpr double kLiftOffScale = 120;
constexpr int kStripCode = -(64 + kGroundStripType);  // lower layer, even after the clear
constexpr int kStripEvery = 15;
constexpr int16_t kStripLimit = 24;
constexpr int kClearedRows[2] = {13, 50};
constexpr int kClearedColumns[2] = {13, 66};

void InitDouble(Game& g, Enemy& e) {
    AddBossPart(g, e, false, 0, 34, 0, -16, 0);  // treads
    AddBossPart(g, e, false, 1, 34, 0, 16, 0);
    AddBossPart(g, e, false, 2, 35, -25, -25, 0);  // jet flames
    AddBossPart(g, e, false, 3, 35, -25, 25, 0);
    AddBossPart(g, e, true, 0, 36, 0, 0, 0);  // turret
    e.viewMargin = 48;
    e.initMark = 0;
    e.speed = 0;
    e.countsAsKill = 0;
    e.hitLevel = 0;
    e.solid = 0;
    e.timerA = 0;
    e.shadowOffset = 0;
    e.fadeOnClear = 0;
    e.frame = 0;
    e.state = 2;
    g.player.tank.stageEvent = 2;  // the real tank is hidden
    g.camera.mode = kCameraReturn;
}

// Unfolds, lifts off and flies right until the screen has gone black.
void FlyOff(Game& g, Enemy& e) {
    if (g.camera.mode != kCameraFollow) return;
    if (e.frame < kUnfoldedFrame) {
        if (e.age % 4 == 1) e.frame += 1;
    } else if (e.scalePercent < kLiftOffScale) {
        e.scalePercent += 1;
    } else if (e.drawHeading == 0) {
        if (e.speed == 0) RequestSound(g, kSoundJet);
        e.speed += 0.5;
    }
    e.drawHeading = int16_t(std::trunc(TurnToward(0, e.drawHeading, 12)));
    StepAlong(g, e, e.drawHeading);
    if (!IsOffView(g, e.x, e.y, e.viewMargin)) return;
    int16_t& dark = g.player.status.darkening;
    dark = ApproachShort(16, dark, 255);
    if (dark == 255) {
        e.scalePercent = 100;
        g.player.tank.stageEvent = 3;
        e.timerA = 0;
        e.drawHeading = 768;
    }
}

// Once the screen brightens it climbs into the fixed view from below, slows to a stop and
// gives the tank back its controls where it stopped.
void FlyIn(Game& g, Enemy& e) {
    if (g.player.status.darkening < 128 && e.timerA == 0) {
        e.timerA = 1;
        e.x = kDoubleReturnX;
        e.y = kDoubleReturnY;
        e.speed = 6.4;
    }
    // Until then it waits in the dark: a step now would spend its speed off the view.
    if (e.timerA != 1) return;
    StepAlong(g, e, e.drawHeading);
    e.speed = Approach(e.speed, 0.2, 0);
    if (e.speed != 0) return;
    e.state = 0;
    PlayerTank& t = g.player.tank;
    t.x = e.x;
    t.y = e.y;
    t.stageEvent = 0;
    g.stage.objectSplit = 0;
    t.skipMove = 1;
    t.pushSpeed = 0;
    t.viewAngle = t.bodyAngle = 768;
}

// ---- the director

void StartSky(Game& g) {
    StageState& s = g.stage;
    s.layers[0].sizeFactor = 1.0;
    s.layers[0].scrollSpeed = 12;
    s.layers[0].opacity = 255;
    s.layers[1].sizeFactor = 1.2;
    s.layers[1].scrollSpeed = 0.6;
    s.layers[1].opacity = 0;
    g.enemies.bossPhase = 0;
    g.enemies.bossMarkX = 0;
    s.layerSwitchA = 0;
    s.layerSwitchB = kStripLimit;
    g.camera.fixedViewX = kSkyViewX;
    g.camera.fixedViewY = kSkyViewY;
    for (int row = kClearedRows[0]; row <= kClearedRows[1]; ++row)
        for (int column = kClearedColumns[0]; column <= kClearedColumns[1]; ++column)
            SetTerrainCell(g, column, row, 0);
    PlayMusicSlot(g, 1);  // the last boss's piece
}

// 25 strips of landscape, one every 15 frames; the last two close it off into the forest.
// Meanwhile the screen brightens again.
void SendStrips(Game& g, Enemy& e) {
    StageState& s = g.stage;
    if (e.age % kStripEvery == 0) {
        int cell = 2;
        if (s.layerSwitchA == s.layerSwitchB - 1) cell = 1;
        else if (s.layerSwitchA == s.layerSwitchB) cell = 0;
        CreateEnemy(g, kStripCode, cell, 0, 0, false, false, false, 0, 0);
        s.layerSwitchA += 1;
        if (s.layerSwitchA > s.layerSwitchB) e.timerA = 3;
    }
    if (s.layerSwitchA > 3) {
        int16_t& dark = g.player.status.darkening;
        dark = ApproachShort(16, dark, 0);
    }
}

// The climb: the forest shrinks away, the mountains fade in over it, then the clouds, and
// everything races past faster the higher it goes.
void Climb(Game& g, Enemy& e) {
    StageState& s = g.stage;
    BackgroundLayer* layer = s.layers;
    e.timerB += 1;
    double& f0 = layer[0].sizeFactor;
    f0 = Approach(f0, f0 * 0.001, 0.25);
    double speed = (f0 - 0.25) / 0.75 * 11.4 + 0.6;
    if (speed <= 0.6) speed = Approach(speed, 0.0002, 0.5);
    layer[0].scrollSpeed = speed;
    const bool third = s.frameCounter % 3 == 0, even = s.frameCounter % 2 == 0;
    if (f0 < 0.6) {
        if (third) layer[1].opacity = std::min<int16_t>(int16_t(layer[1].opacity + 1), 255);
        if (layer[1].opacity == 255) layer[0].opacity = 0;
    }
    if (f0 < 0.75 && even) layer[2].opacity = std::min<int16_t>(int16_t(layer[2].opacity + 1), 192);
    if (f0 < 0.4 && even) layer[3].opacity = std::min<int16_t>(int16_t(layer[3].opacity + 1), 192);
    for (int k = 1; k <= 3; ++k)
        if (layer[k].opacity > 0) layer[k].sizeFactor = 4 * f0;
    layer[1].scrollSpeed = speed;
    layer[2].scrollSpeed = 2 * speed;
    layer[3].scrollSpeed = 16 * speed;
}

}  // namespace

void FlightDoubleBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        InitDouble(g, e);
        return;
    }
    if (e.state != 2) return;
    const int16_t event = g.player.tank.stageEvent;
    if (event == 2) FlyOff(g, e);
    else if (event == 3) FlyIn(g, e);
}

void DirectorBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        g.map.enemyTotal -= 1;
        e.viewMargin = 0;
        e.hitLevel = 0;
        e.countsAsKill = 0;
        e.initMark = 0;
        e.solid = 0;
        e.frame = -1;
        e.timerA = e.timerB = 0;
        e.shadowOffset = 0;
        e.fadeOnClear = 0;
        e.state = 2;
        return;
    }
    if (e.state != 2) return;
    if (e.timerA == 0) {
        if (e.age > 4) {
            e.timerA = 100;
            g.map.targetCounter = g.progress.difficulty >= kHard ? 3 : 2;
        }
    } else if (e.timerA == 100) {
        if (g.player.tank.stageEvent > 2) e.timerA = 1;  // the double has flown off
    } else if (e.timerA == 1) {
        StartSky(g);
        e.timerA = 2;
    } else if (e.timerA == 2) {
        SendStrips(g, e);
    } else if (e.timerA == 3) {
        Climb(g, e);
    }
}

void GroundStripBehaviour(Game& g, Enemy& e) {
    const CameraState& cam = g.camera;
    if (e.state == 1) {
        e.viewMargin = 120;
        e.countsAsKill = 0;
        e.solid = 0;
        e.scalePercent = 100;
        e.timerA = 0;
        e.fadeOnClear = 0;
        e.hitLevel = 0;
        e.initMark = 0;
        e.frame = e.drawHeading;  // which piece of the landscape it is
        e.drawHeading = 0;
        e.shadowOffset = 0;
        e.x = cam.fixedViewX + 240;
        e.y = cam.fixedViewY - 120;
        e.state = 2;
        return;
    }
    if (e.state != 2) return;
    e.y += 16;
    if (e.y >= cam.fixedViewY + 600) e.state = 0;
}
