// Choosing the stage-bound part behaviours by stage, and the steps the boss parts share.
#include "hostile/boss_parts.h"

#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "core/stage_rows.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "hostile/stage24_parts.h"
#include "hostile/stage_parts.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

using PartBehaviour = void (*)(Game&, EnemyPart&, int, Enemy&);
constexpr int kFirstStagePart = 24;
// Also the width of a row in the table below, so raising kPartTypes widens the rows and leaves the
// new columns null.
constexpr int kStageParts = kPartTypes - kFirstStagePart;  // 24..38

// The behaviours for stages firstStage to lastStage, both included. The column is the part type
// minus 24, and columns a row does not fill are null, meaning no behaviour.
struct StageParts {
    int firstStage, lastStage;
    PartBehaviour types[kStageParts];
};

// One row per stage group; a later stage adds its row and nothing else changes.
constexpr StageParts kStagePartRows[] = {
    {4, 4, {RunSideCannon, RunTopTwinGun, RunSmallSideGun, RunBossTrack, RunGateDoor}},
    {8, 8, {RunHeavyCannon, RunRidingTwinGuns, nullptr, RunBossTrack, RunLiftDoor,
            RunLiftPlatform, RunRotor, RunRotor, RunBossLaser, RunWarningLight}},
    {9, 11, {RunSearchlight, RunAlarmPopUpGun, RunAlarmPopUpLauncher}},
    {12, 12, {RunArmouredTrack, RunFortressLongLaser, RunFortressCannon, RunDroneLauncher,
              RunAlarmPopUpGun, RunAlarmPopUpLauncher}},
    {16, 16, {RunGunPod, RunMainGun, RunDroneHatch, RunSweepingLaser, RunPodRotor, RunPodAnchor}},
    {17, 19, {nullptr, RunFourWayLauncher, RunSweepingGun, RunTwinLaser, RunSwingingGun, RunDome}},
    {20, 20, {RunLegPivot, RunLegTrackWheel, RunWalkerTurret, RunWalkerSideGun, RunRingGun,
              RunLaserHalf, RunWalkerSwingingGun}},
    {21, 23, {RunGearWallBar, RunGearWallGear, nullptr, RunTwinLaser, RunSwingingGun,
              RunRisingBunkerCover, RunSearchlight, RunAlarmPopUpGun, RunAlarmPopUpLauncher}},
    {24, 24, {RunStage24Part24, RunTankTrackWheel, RunStage24Part26, RunTankTwinLaser,
              RunStage24Part28, RunTankFlameFan, RunTankSwingingGun, RunStage24Part31,
              RunFortressJet, RunFortressHullGun, RunDoubleTread, RunDoubleJet, RunDoubleTurret,
              RunLiftPiece, RunStage24LiftPlatform}},
};

constexpr int kBurstEnd = 55;

}  // namespace

// On stage 8, type 31 gives column 7, RunRotor. On stage 9, type 27 gives column 3, which that row
// leaves null, so the part's state is set to 0. A type outside the table's range returns before
// that and leaves the part untouched.
void RunStagePart(Game& g, EnemyPart& p, int index, Enemy& host) {
    const int type = p.type - kFirstStagePart;
    if (type < 0 || type >= kStageParts) return;
    const StageParts* row = StageRowFor(kStagePartRows, g.progress.stage);
    if (row && row->types[type]) {
        row->types[type](g, p, index, host);
        return;
    }
    p.state = 0;  // no behaviour on this stage
}

// State 1 is a new part and 2 a live one. Callers return when this is true, so following the host
// and firing begin on the next run.
bool StartBossGun(EnemyPart& p, double viewMargin) {
    if (p.state != 1) return false;
    p.state = 2;
    p.score = 0;
    p.cell = 0;
    p.viewMargin = viewMargin;
    return true;
}

// State 3 moves to 4 and is reported in the same call, so a destroyed gun does not act again.
// Callers then still check for state 2.
bool GoneAfterDestroyed(EnemyPart& p) {
    if (p.state == 3) p.state = 4;
    return p.state == 4;
}

int PartAngleToTank(const Game& g, const EnemyPart& p) {
    return AngleTo(p.x, p.y, g.player.tank.x, g.player.tank.y);
}

bool PartSightClear(const Game& g, const EnemyPart& p) {
    const PlayerTank& t = g.player.tank;
    return !TerrainBlocksSight(g, p.x, p.y, std::trunc(p.angle), t.x, t.y, 1, false, 1);
}

// The muzzle point uses the part's full angle, while the shell's heading drops the fraction.
void FirePartShell(Game& g, const EnemyPart& p, int type, double speed, double forward,
                   double side) {
    SpawnEnemyBullet(g, true, type, false, OffsetX(g, p.x, forward, side, p.angle),
                     OffsetY(g, p.y, forward, side, p.angle), speed, std::trunc(p.angle), 64);
}

void RunTwinGunBurst(Game& g, EnemyPart& p, int lastPair, bool sightClear) {
    int32_t& burst = p.counter[0];
    const int target = PartAngleToTank(g, p);
    // A scaled interval of zero or less starts no burst, and the test below also keeps it out of
    // the modulo. Age must hit a multiple exactly, so a gun not aimed on that frame waits a whole
    // interval more.
    const int interval = ScaleFireInterval(g, 95);
    if (burst == 0 && interval > 0 && p.age % interval == 0 &&
        std::abs(AngleDiff(target, int(std::trunc(p.angle)))) < 64 && sightClear)
        burst = 1;
    if (burst == 0) {
        p.angle = TurnToward(target, p.angle, 3.6);
        return;
    }
    // A burst set to 1 above becomes 2 in the same run. With lastPair 25, pairs leave at counts
    // 15, 20 and 25, and the count then runs on to 55 before the gun can start again.
    burst += 1;
    // After the clear the count still runs but no shells leave; ClearSequence waits until no
    // bullets are live.
    if (burst >= 15 && burst <= lastPair && burst % 5 == 0 && !g.stage.cleared) {
        FirePartShell(g, p, kBulletShell, 2.3, 28, -7);
        FirePartShell(g, p, kBulletShell, 2.3, 28, 7);
    }
    if (burst >= kBurstEnd) burst = 0;
    p.angle = TurnToward(target, p.angle, 0.6);
}

// Only tests the countdown; the caller lowers it by one per run, because both marks are matched
// exactly and a skipped value would lose the line or the beam. With start 160 and beamAt 80, the
// zero-width aiming line appears at 160 and the beam 80 runs later. The caller must also set stop
// back to 0 before the next charge.
void StepLaserCharge(Game& g, EnemyPart& p, int index, const LaserCharge& c, int countdown,
                     int32_t& stop) {
    if (countdown == c.start) {
        RequestSound(g, kSoundBeamCharge);
        SpawnPartLaser(g, p, index, 0, c.muzzle, c.muzzleSide, c.type);
    }
    if (countdown == c.beamAt) {
        stop = 1;
        RequestSound(g, c.beamSound);
        SpawnPartLaser(g, p, index, c.width, c.muzzle, c.muzzleSide, c.type);
    }
}
