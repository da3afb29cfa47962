// The machine fortress: gear walls that roll along the map and push the tank ahead of
// them, wall blocks that no shot can break, flame nozzles set into the walls, and the
// rising bunkers that fire shells which ricochet off the walls.
#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "enemy/stage_objects.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "player/shots.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

// Gear walls.
constexpr int kPartBar = 24;
constexpr int kPartGear = 25;
constexpr int kWaiting = 0, kMoving = 1, kStopped = 2;
constexpr double kLineAhead = 92;  // the wall's front edge, ahead of its record
constexpr int kWallDamage = 60;
constexpr double kPushFactor = 1.25;

// Wall blocks.
constexpr int kRaisedBlock = 1001;
constexpr int kSingleBlockTile = 1003;
constexpr int kLargeBlockTile = 1013;
constexpr int kTakeOffSplit = 9999;  // the final stage freezes everything for the take-off

// Flame nozzles.
constexpr int kBulletFlame = 17;
constexpr int kWarningCounts = 48;

// Rising bunkers.
constexpr int kPartCover = 29;
constexpr int kBulletRicochet = 16;
constexpr int kRicochetLimit = 8;  // shells in flight at which the bunkers hold their fire
constexpr int kOpen = 3;

bool IsXWall(const Enemy& e) { return e.drawHeading == 0; }

// Part placements of one gear-wall section k: gears on the back rail, a rod between them,
// the front gears on the rod and the far gears behind it.
void BuildGearWall(Game& g, Enemy& e) {
    for (int k = 0; k < 3; ++k) {
        const double c = -80 - 320 * k;
        AddLowerPart(g, e, 3 * k, kPartGear, 32, c, 2);
        AddLowerPart(g, e, 3 * k + 1, kPartGear, 32, c - 160, 2);
        AddLowerPart(g, e, 3 * k + 2, kPartBar, 0, c - 80);
        AddUpperPart(g, e, 4 * k, kPartGear, 0, c + 80, 0);
        AddUpperPart(g, e, 4 * k + 1, kPartGear, 0, c - 80, 0);
        AddUpperPart(g, e, 4 * k + 2, kPartGear, -80, c, 1);
        AddUpperPart(g, e, 4 * k + 3, kPartGear, -80, c - 160, 1);
    }
}

void InitGearWall(Game& g, Enemy& e) {
    e.hitPoints = e.maxHitPoints = -1;  // shots never hurt it
    BuildGearWall(g, e);
    e.stepX = e.stepY = 0;
    e.speed = 0;
    e.frame = 0;
    e.viewMargin = 0;
    e.moveMode = 1;
    e.pushStrength = 0;
    e.timerA = 0;
    e.contactDamage = -60;
    ActivateNow(e);
}

// Whether a waiting wall sets off this frame. The factory's first floor keeps its walls
// still; the second sets off its x-wall once the tank has pulled ahead and its y-wall once
// the tank is down the shaft; the third has only x-walls that roll.
bool StartsNow(Game& g, Enemy& e) {
    const int stage = g.progress.stage;
    const PlayerTank& t = g.player.tank;
    if (stage != 22 && stage != 23) return false;
    if (IsXWall(e)) return std::abs(t.x - e.x) > 320;
    if (stage == 23) return false;
    if (t.y <= 1280) return false;
    e.y = 576;  // it drops in from above the shaft
    return true;
}

void KeepGearLoop(Game& g) {
    if (SoundPlaying(g, kSoundGearStart) || g.stage.clearTimer >= 159 || g.settings.seVolume <= 0)
        return;
    LoopSoundId(g, kSoundGearLoop);
}

void StopGearWall(Game& g, Enemy& e) {
    e.initMark = kStopped;
    if (g.settings.seVolume > 0 && SoundPlaying(g, kSoundGearLoop)) StopSoundId(g, kSoundGearLoop);
    RequestSound(g, kSoundGearStop);
}

void MoveGearWall(Game& g, Enemy& e) {
    KeepGearLoop(g);
    const int stage = g.progress.stage;
    double top = 1.0;
    // Only the second floor's walls halt at the clear; the third's roll on to their end.
    if (stage == 22) top = g.stage.cleared ? 0 : IsXWall(e) ? 1.1 : 1.38;
    e.speed = Approach(e.speed, 0.1, top);
    const bool arrived = stage == 22 ? (IsXWall(e) ? e.x >= 2368 : e.y >= 2436) : e.x >= 3264;
    if (arrived) StopGearWall(g, e);
}

// The wall moves its own front line; then each wall tests both lines, so a tank caught
// behind either is pushed ahead of it and hurt.
void PushAhead(Game& g, const Enemy& e) {
    PlayerTank& t = g.player.tank;
    EnemyState& walls = g.enemies;
    if (IsXWall(e)) {
        walls.movingWallX = e.x + kLineAhead;
    } else {
        walls.movingWallY = e.y + kLineAhead;
    }
    const double push = std::max(t.speed, e.speed) * kPushFactor;
    if (walls.movingWallX >= t.x) {
        t.pushDirection = 0;
        t.pushSpeed = push;
        if (!g.stage.cleared) DamagePlayer(g, kWallDamage);
    }
    if (walls.movingWallY >= t.y) {
        t.pushDirection = 256;
        t.pushSpeed = push;
        if (!g.stage.cleared) DamagePlayer(g, kWallDamage);
    }
}

// The tile drawn under a large block from the four cells right of and below its 2 x 2.
int LargeBlockTileAt(const Game& g, int c, int r) {
    const bool e = TerrainCellAt(g, c + 2, r) != 0, f = TerrainCellAt(g, c + 2, r + 1) != 0;
    const bool gg = TerrainCellAt(g, c + 1, r + 2) != 0, h = TerrainCellAt(g, c, r + 2) != 0;
    if (e && f && gg && h) return 1004;
    if (f && gg) return 1005;
    if (f && h) return 1006;
    if (e && !f && gg) return 1007;
    if (e && !f && h) return 1008;
    if (f) return 1010;
    if (e && !gg && !h) return 1012;
    if (gg) return 1009;
    if (h) return 1011;
    return kLargeBlockTile;
}

// A large block stands on its cell and the three right of and below it.
void FillBlockCells(Game& g, int column, int row, bool large, int value) {
    const int size = large ? 2 : 1;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) SetTerrainCell(g, column + c, row + r, value);
}

void InitBlock(Game& g, Enemy& e, bool large) {
    e.hitPoints = e.maxHitPoints = -1;
    e.turning = 0;
    e.stepX = e.stepY = 0;
    e.hitLevel = 0;
    if (large) {
        e.x += 16;  // the centre of its four cells
        e.y += 16;
        SetCircles(e, {{16, -16, -16}, {16, -16, 16}, {16, 16, -16}, {16, 16, 16}, {32, 0, 0}});
    } else {
        SetCircles(e, {{8, -8, -8}, {8, -8, 8}, {8, 8, -8}, {8, 8, 8}, {16, 0, 0}});
    }
    e.speed = 2;
    e.contactDamage = -20;
    e.heading = 0;
    e.viewMargin = large ? 56 : 32;
    e.frame = 0;
    e.age = 0;
    e.drawHeading = 0;
    FillBlockCells(g, e.mapColumn, e.mapRow, large, kRaisedBlock);
    const int stage = g.progress.stage;
    if (stage == 4 || stage == 20 || stage == 24) e.crushMode = 1;
    e.fadeOnClear = 0;
    e.shadowOffset = int16_t(large ? kLargeBlockTile : kSingleBlockTile);
    ActivateNow(e);
}

void RunBlock(Game& g, Enemy& e, bool large) {
    if (e.state == 1) {
        if (e.initMark == -100) InitBlock(g, e, large);
        return;
    }
    if (e.state == 2) {
        if (g.stage.objectSplit == kTakeOffSplit) {
            e.state = 3;  // every wall breaks as the take-off begins
            return;
        }
        SqueezeCheck(g, e);
        e.shadowOffset =
            int16_t(large ? LargeBlockTileAt(g, e.mapColumn, e.mapRow) : BlockTile(g, e));
        return;
    }
    if (e.state != 3) return;
    if (InView(g, e)) SpawnEffect(g, large ? 11 : 12, 1, e.x, e.y, 0, 0, 0);
    const int column = e.mapColumn, row = e.mapRow;
    LeaveEnemyWreck(g, e, large ? 7 : 6, kSoundWallBreak);
    FillBlockCells(g, column, row, large, 0);
}

void InitNozzle(Enemy& e) {
    e.stepX = e.stepY = 0;
    e.initMark = 0;
    e.speed = 0;
    e.turning = 0;
    e.viewMargin = 32;
    e.fadeOnClear = 0;
    e.hitPoints = e.maxHitPoints = -1;
    e.frame = 0;
    e.age = 0;
    e.hitLevel = 0;
    e.contactDamage = -20;
    e.timerA = (e.drawHeading / 64) % 4;  // which quarter of the 200-frame cycle it burns in
    e.drawHeading = int16_t((e.drawHeading / 256) * 256);
    // Set back into its wall.
    switch (e.drawHeading) {
    case 0: e.x -= 16; break;
    case 256: e.y -= 16; break;
    case 512: e.x += 16; break;
    default: e.y += 16; break;
    }
    e.shadowOffset = 0;
    e.state = 2;
}

// A burst: 48 frames of warning sparks, then flames until the count runs out.
void RunNozzle(Game& g, Enemy& e) {
    if (e.initMark == 0) {
        const bool near = !IsOffView(g, e.x, e.y, 4 * e.viewMargin);
        if (near && !g.stage.cleared && e.age % 200 == 50 * e.timerA) e.initMark = 1;
        return;
    }
    const int count = ++e.initMark;
    const int h = e.drawHeading;
    if (count < kWarningCounts) {
        if (count % 8 == 0) {
            const int dir = NextRandom(g) % 1024;
            SpawnEffect(g, 27, 1, OffsetX(g, e.x, 10, 0, h), OffsetY(g, e.y, 10, 0, h), h, dir, 0);
        }
    } else {
        if (count == kWarningCounts) RequestSound(g, kSoundFire);
        const double mx = OffsetX(g, e.x, 16, 0, h), my = OffsetY(g, e.y, 16, 0, h);
        if (count % 3 == 0 && !g.stage.cleared)
            SpawnEnemyBullet(g, true, kBulletFlame, true, mx, my, 0, h, -1);
        // The flame burns the other enemies in its way too.
        if (count % 4 == 0) SpawnFreeShot(g, kShotDebris, mx, my, h);
    }
    if (count > 63 + 15 * g.progress.difficulty) e.initMark = 0;
}

void InitBunker(Game& g, Enemy& e) {
    AttachPart(g, e.slot, 0, 0, kPartCover, -1, 0, 0, 0);
    e.initMark = 0;
    e.hitPoints = e.maxHitPoints = 1201;
    SetEnemyReward(g, e, 1201, true, true, false);
    e.stepX = e.stepY = 0;
    SetCircles(e, {{17, 0, 0}});
    e.speed = 0;
    e.viewMargin = 34;
    e.bodyRadius = 32;
    e.frame = 0;
    e.hitLevel = 0;
    e.contactDamage = -20;
    e.brightness = 64;  // dark, under its cover
    e.timerA = e.drawHeading;
    e.timerB = 0;
    e.alertMode = kUnaware;
    e.state = 2;
}

// Opens when it first sees the tank from well inside the view, then fires a shell that
// ricochets off the walls every so often, while the factory is not already full of them.
void RunBunker(Game& g, Enemy& e) {
    const int d = DirectionToTankOf(g, e);
    const bool clear = SightClear(g, e);
    const PlayerTank& t = g.player.tank;
    if (!IsSpotOccupied(g, e) && TankHitsEnemy(g, e, t.x, t.y) == 0 &&
        !IsOutsideInnerView(g, e.x, e.y, 48) && e.alertMode == kUnaware && clear) {
        AlertEnemy(g, e);
        e.drawHeading = int16_t(d);
    }
    if (e.alertMode != kUnaware) {
        e.alertTimer = 1600;
        if (e.initMark == 0) {
            e.initMark = 1;
            RequestSound(g, kSoundHatch);
        } else if (e.initMark == 2) {
            e.brightness = ApproachShort(8, int16_t(e.brightness), 255);
            if (e.brightness == 255) {
                e.hitLevel = 2;
                e.initMark = kOpen;
            }
        }
    }
    if (e.initMark == kOpen) {
        if (++e.timerB == ScaleFireInterval(g, 72)) {
            e.timerB = 0;
            if (e.timerC == 0 && g.stage.bouncingShellCount < kRicochetLimit) e.timerC = 1;
        }
        if (e.timerC > 0) {
            if (e.timerC++ == 2)
                FireShell(g, OffsetX(g, e.x, 10, 0, e.drawHeading),
                          OffsetY(g, e.y, 10, 0, e.drawHeading), kBulletRicochet, 1.5,
                          e.drawHeading);
            if (e.timerC > 5) e.timerC = 0;
        } else if (clear) {
            e.drawHeading = int16_t(std::trunc(TurnToward(d, e.drawHeading, 3.2)));
        }
    }
    SqueezeCheck(g, e);
}

}  // namespace

void GearWallBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitGearWall(g, e);
        return;
    }
    if (e.state == 2) {
        if (e.initMark == kWaiting && StartsNow(g, e)) {
            e.initMark = kMoving;
            RequestSound(g, kSoundGearStart);
        }
        if (e.initMark == kMoving) MoveGearWall(g, e);
        if (e.initMark == kStopped) e.speed = 0;
        const int h = NormalizeAngle(int(e.heading));
        e.x += g.trig.cos[h] * e.speed;
        e.y += g.trig.sin[h] * e.speed;
    }
    PushAhead(g, e);
}

void FactoryWallBlockBehaviour(Game& g, Enemy& e) { RunBlock(g, e, false); }
void FactoryLargeWallBlockBehaviour(Game& g, Enemy& e) { RunBlock(g, e, true); }

void FlameNozzleBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitNozzle(e);
        return;
    }
    if (e.state == 2) RunNozzle(g, e);
}

void RisingBunkerBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitBunker(g, e);
        return;
    }
    if (e.state == 3) {
        if (InView(g, e)) ExplosionHeavy(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 1, kSoundDeath);
        return;
    }
    if (e.state == 2) RunBunker(g, e);
}
