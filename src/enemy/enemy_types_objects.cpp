// The things placed on the map that never move: wall blocks, explosive barrels and mines.
// Blocks and barrels stand in the terrain as obstacles while they last.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "player/shots.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kBlockTerrain = 9005;     // a remains block in the terrain
constexpr int kObstacleTerrain = 1005;  // a low obstacle placed during play
constexpr int kSingleBlockTile = 1003;
constexpr int kShotsOnly = 3;

bool CrushingStage(int stage) { return stage == 4 || stage == 20 || stage == 24; }

// The 3 x 3 cells around a large barrel, or its own cell for the others.
void FillCells(Game& g, const Enemy& e, int radius, int value) {
    for (int r = -radius; r <= radius; ++r)
        for (int c = -radius; c <= radius; ++c) SetTerrainCell(g, e.mapColumn + c, e.mapRow + r, value);
}

bool LargeBarrel(const Enemy& e) { return e.frame == 0; }

}  // namespace

void WallBlockBehaviour(Game& g, Enemy& e) {
    if (e.state == 1 && e.initMark == -100) {
        InitHitPoints(g, e, 480, false);
        ActivateNow(e);
        SetCircles(e, {{8, -8, -8}, {8, -8, 8}, {8, 8, -8}, {8, 8, 8}, {16, 0, 0}});
        e.hitLevel = kShotsOnly;
        e.contactDamage = -20;
        e.viewMargin = 32;
        e.drawHeading = 0;
        e.frame = 0;
        e.fadeOnClear = 0;
        SetTerrainCell(g, e.mapColumn, e.mapRow, kBlockTerrain);
        if (CrushingStage(g.progress.stage)) e.crushMode = 1;
        e.shadowOffset = kSingleBlockTile;
        return;
    }
    if (e.state == 2) {
        SqueezeCheck(g, e);
        e.shadowOffset = int16_t(BlockTile(g, e));
        return;
    }
    if (e.state == 3) {
        if (InView(g, e)) SpawnEffect(g, 12, 1, e.x, e.y, 0, 0, 0);
        const int column = e.mapColumn, row = e.mapRow;
        LeaveEnemyWreck(g, e, 6, kSoundWallBreak);
        SetTerrainCell(g, column, row, 0);
    }
}

void BarrelBehaviour(Game& g, Enemy& e) {
    if (e.state == 1 && e.initMark == -100) {
        const int h = e.drawHeading;
        e.frame = h == 0 ? 0 : h < 256 ? 1 : h < 512 ? 2 : h < 768 ? 3 : 4;
        e.speed = 2;
        e.hitLevel = kShotsOnly;
        e.contactDamage = -20;
        if (LargeBarrel(e)) {
            InitHitPoints(g, e, 960, false);
            ActivateNow(e);
            SetCircles(e, {{52, 0, 0}});
            e.viewMargin = 80;
            FillCells(g, e, 1, kObstacleTerrain);
        } else {
            InitHitPoints(g, e, 480, false);
            ActivateNow(e);
            SetCircles(e, {{8, -8, -8}, {8, -8, 8}, {8, 8, -8}, {8, 8, 8}, {16, 0, 0}});
            e.viewMargin = 32;
            FillCells(g, e, 0, kObstacleTerrain);
            e.shadowOffset = kSingleBlockTile;
        }
        return;
    }
    if (e.state == 2) {
        SqueezeCheck(g, e);
        if (!LargeBarrel(e)) e.shadowOffset = int16_t(BlockTile(g, e));
        return;
    }
    if (e.state != 3) return;
    // The blast on the player's side sets off every barrel and soldier it reaches.
    const bool large = LargeBarrel(e);
    const int column = e.mapColumn, row = e.mapRow;
    StartScreenShake(g.camera, large ? 32 : 8);
    LeaveBlast(g, e, large ? 7 : 14);
    SpawnFreeShot(g, large ? kShotBigBlast : kShotBlast, e.x, e.y, 0);
    if (InView(g, e)) {
        if (large) {
            ExplosionLarge(g, e.x, e.y);
        } else {
            ExplosionSmall(g, e.x, e.y);
        }
    }
    LeaveEnemyWreck(g, e, large ? 2 : 0, kSoundDeath);
    Enemy cell;
    cell.mapColumn = column;
    cell.mapRow = row;
    FillCells(g, cell, large ? 1 : 0, 0);
}

void MineBehaviour(Game& g, Enemy& e) {
    if (e.state == 1 && e.initMark == -100) {
        --g.map.enemyTotal;
        e.countsAsKill = 0;
        // Marker directions 17..25 pick one of nine points 12 pixels apart in the cell.
        const int spot = e.drawHeading;
        if (spot >= 17 && spot <= 25) {
            e.x += ((spot - 17) % 3 - 1) * 12;
            e.y += ((spot - 17) / 3 - 1) * 12;
        }
        InitHitPoints(g, e, 360, false);
        ActivateNow(e);
        SetCircles(e, {{10, 0, 0}});
        e.viewMargin = 24;
        e.hitLevel = 1;
        e.heading = 0;  // only the heading: it is drawn at the marker's angle as placed
        e.scalePercent = 0;  // hidden
        e.bodyRadius = 96;
        e.crushMode = 2;
        e.contactDamage = 0;
        e.fadeOnClear = 0;
        return;
    }
    if (e.state == 2) {
        e.frame = (e.age / 4) % 4;
        // It surfaces while the tank is near and hides again.
        e.scalePercent = Approach(e.scalePercent, 10, e.timerA == 1 ? 100 : 0);
        return;
    }
    if (e.state != 3) return;
    StartScreenShake(g.camera, 8);
    LeaveBlast(g, e, 6);
    SpawnFreeShot(g, kShotSizedBlast, e.x, e.y, 100);
    if (InView(g, e)) ExplosionSmall(g, e.x, e.y);
    RequestSound(g, kSoundDeathSmall);
    e.state = 0;  // no wreck
}
