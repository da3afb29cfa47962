// The behaviour of each enemy type, chosen by its type, and the steps the types share.
#include "enemy/enemy_types.h"

#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "enemy/boss_frame.h"
#include "effects/wrecks.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "persist/collection.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

// Runs the behaviour that belongs to a record's type and holds the small steps those behaviours
// build on: filling hit circles and part lists, firing, dying, and reading or writing terrain
// cells. State lives in the record and in Game, so the helpers keep nothing between calls. For
// four fortress types the stage decides as well: on stages 9..11 and 21..23 they act as pieces of
// a gate. A set-up that activates at once must call InitHitPoints before ActivateNow, since both
// write initMark.
bool IsGateStage(int stage) {
    return (stage >= 9 && stage <= 11) || (stage >= 21 && stage <= 23);
}

}  // namespace

void RunEnemyBehaviour(Game& g, Enemy& e) {
    switch (e.type) {
    case kEnemySoldier: SoldierBehaviour(g, e); break;
    case kEnemyLightTank: LightTankBehaviour(g, e); break;
    case kEnemyMediumTank: MediumTankBehaviour(g, e); break;
    case kEnemyHeavyAxisTank:
    case kEnemyLateHeavyTank:
    case kEnemyHeavyAxisTankSecondGun: AxisTankBehaviour(g, e); break;
    case kEnemyHatchBunker:
    case kEnemyDoubleHatchBunker: HatchBunkerBehaviour(g, e); break;
    case kEnemyInfantryVehicle: InfantryVehicleBehaviour(g, e); break;
    case kEnemyMissileTank: MissileTankBehaviour(g, e); break;
    case kEnemyRisingTurret: RisingTurretBehaviour(g, e); break;
    case kEnemyArmouredCar: ArmouredCarBehaviour(g, e); break;
    case kEnemyScoutCar: ScoutCarBehaviour(g, e); break;
    case kEnemyWallBlock: WallBlockBehaviour(g, e); break;
    case kEnemyBarrel: BarrelBehaviour(g, e); break;
    case kEnemyMine: MineBehaviour(g, e); break;
    case kEnemyFortressBattery:
    case kEnemyFortressBatteryB:
    case kEnemyFortressLaserGun:
    case kEnemyFortressSprayGun:
        // The same four type values serve as guns or as gate pieces, so the type alone cannot
        // settle the choice. The three types below stay guns on gate stages too.
        if (IsGateStage(g.progress.stage)) {
            GateBehaviour(g, e);
        } else {
            FortressGunBehaviour(g, e);
        }
        break;
    case kEnemyFortressMortar:
    case kEnemyFortressLauncher:
    case kEnemyFortressSmallGun: FortressGunBehaviour(g, e); break;
    case kEnemyInert: break;  // never acts
    default: RunStageBoundBehaviour(g, e); break;  // 24..34 by stage
    }
}

void SetCircles(Enemy& e, std::initializer_list<Circle> circles) {
    int i = 0;
    for (const Circle& c : circles) {
        if (i >= kEnemyCircles) break;
        e.circleRadius[i] = int16_t(c.radius);
        e.circleForward[i] = int16_t(c.forward);
        e.circleSide[i] = int16_t(c.side);
        ++i;
    }
    // A radius of -1 ends the list. A list that fills all kEnemyCircles entries gets no end mark,
    // so a reader must also stop at the array's length.
    if (i < kEnemyCircles) e.circleRadius[i] = -1;
}

void SetCircleList(Enemy& e, const CircleList& list) {
    const int n = list.count < kEnemyCircles ? list.count : kEnemyCircles;
    for (int i = 0; i < n; ++i) {
        e.circleRadius[i] = int16_t(list.circles[i].radius);
        e.circleForward[i] = int16_t(list.circles[i].forward);
        e.circleSide[i] = int16_t(list.circles[i].side);
    }
    if (n < kEnemyCircles) e.circleRadius[n] = -1;
}

void InitHitPoints(Game& g, Enemy& e, int hitPoints, bool reward) {
    // Moves the mark off -100, the value the set-ups test for, so a record that stays in state 1
    // is not set up again on its next frame.
    e.initMark = -99;
    e.hitPoints = e.maxHitPoints = hitPoints;
    if (reward) SetEnemyReward(g, e, hitPoints, true, true, false);
    e.stepX = e.stepY = 0;
}

void ActivateNow(Enemy& e) {
    e.initMark = 0;
    e.state = 2;
}

int AddLowerPart(Game& g, Enemy& e, int listSlot, int type, double forward, double side,
                 int variant, int parent) {
    if (listSlot < 0 || listSlot >= kEnemyPartsA) return -1;
    const int index = AddPart(g, listSlot, type, forward, side, e.drawHeading, e.slot, parent, variant);
    if (index < 0) return -1;
    e.partsA[listSlot] = int16_t(index);
    // The count is the highest filled entry plus one, not the number of parts: filling entry 0 and
    // then entry 3 gives 4, and filling 1 and 2 afterwards leaves it at 4.
    if (e.partCountA < listSlot + 1) e.partCountA = int16_t(listSlot + 1);
    return index;
}

int AddUpperPart(Game& g, Enemy& e, int listSlot, int type, double forward, double side,
                 int variant) {
    return AttachPart(g, e.slot, listSlot, e.drawHeading, type, -1, variant, forward, side);
}

// The pointer leads into the shared part table, so writing through it changes the live part.
// Callers must test for null before using it.
EnemyPart* PartOf(Game& g, const Enemy& e, bool listB, int index) {
    if (index < 0 || index >= (listB ? kEnemyPartsB : kEnemyPartsA)) return nullptr;
    const int part = listB ? e.partsB[index] : e.partsA[index];
    if (part < 0 || part >= kPartSlots) return nullptr;
    return &g.enemyParts.slots[part];
}

// Difficulty 3 gives (39 + 41) / 80 = 1. Each level adds 13 / 80, so level 0 gives 0.5125.
double DifficultyFactor(const Game& g) { return (13 * g.progress.difficulty + 41) / 80.0; }

void ApproachSpeed(Enemy& e, double target, double step) { e.speed = Approach(e.speed, step, target); }

void KeepAlert(Enemy& e) {
    if (e.alertMode != kUnaware) e.alertTimer = 1600;
}

bool InView(const Game& g, const Enemy& e) { return !IsOffView(g, e.x, e.y, e.viewMargin); }

int DirectionToTankOf(const Game& g, const Enemy& e) {
    return AngleTo(e.x, e.y, g.player.tank.x, g.player.tank.y);
}

bool SightClear(const Game& g, const Enemy& e) {
    return !TerrainBlocksSight(g, e.x, e.y, DirectionToTankOf(g, e), g.player.tank.x,
                               g.player.tank.y, 1, false, 0);
}

void FireShot(Game& g, const Enemy& e, int damage, int type, double forward, double side,
              double speed) {
    SpawnEnemyShot(g, damage, type, OffsetX(g, e.x, forward, side, e.drawHeading),
                   OffsetY(g, e.y, forward, side, e.drawHeading), speed, e.drawHeading);
}

void FireShell(Game& g, double x, double y, int type, double speed, double angle) {
    SpawnEnemyBullet(g, true, type, false, x, y, speed, angle, 64);
}

void LeaveBlast(Game& g, const Enemy& e, int type) {
    if (g.stage.cleared) return;
    SpawnEnemyBullet(g, true, type, true, e.x, e.y, 0, 0, -1);
}

void LeaveEnemyWreck(Game& g, Enemy& e, int wreckKind, SoundId sound) {
    RequestSound(g, sound);
    // Reward and position are passed on before the record is freed. A caller that keeps a ruin
    // must write its own state and frame after this call, or the two lines below would overwrite
    // them.
    LeaveWreck(g, e.reward, wreckKind, e.x, e.y);
    e.frame = -1;
    e.state = 0;
}

void FamilyDeath(Game& g, Enemy& e, Explosion explosion, int collectionEntry) {
    if (InView(g, e)) explosion(g, e.x, e.y);
    MarkCollected(g.collection, collectionEntry);
    LeaveEnemyWreck(g, e, 0, kSoundDeath);
}

int TerrainCellAt(const Game& g, int column, int row) {
    const StageMap& m = g.map;
    if (column < 0 || row < 0 || column >= m.width || row >= m.height) return 0;
    // Rows lie kColumns apart whatever the width of the map, so the index must not be built from
    // m.width.
    return m.terrain[row * StageMap::kColumns + column];
}

int BlockTile(const Game& g, const Enemy& e) {
    const bool right = TerrainCellAt(g, e.mapColumn + 1, e.mapRow) != 0;
    const bool below = TerrainCellAt(g, e.mapColumn, e.mapRow + 1) != 0;
    // Terrain on both sides gives 1000, only to the right 1001, only below 1002, on neither side
    // 1003. A neighbour beyond the map edge reads as 0 and counts as no terrain.
    if (right) return below ? 1000 : 1001;
    return below ? 1002 : 1003;
}

void SetTerrainCell(Game& g, int column, int row, int value) {
    StageMap& m = g.map;
    if (column < 0 || row < 0 || column >= m.width || row >= m.height) return;
    m.terrain.Set(row * StageMap::kColumns + column, value);
}
