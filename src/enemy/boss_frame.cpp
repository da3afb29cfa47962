// The frame every boss body shares and the choice of the stage-bound behaviours.
#include "enemy/boss_frame.h"

#include <algorithm>

#include "audio/sound.h"
#include "game/game.h"
#include "core/stage_rows.h"
#include "effects/effects.h"
#include "enemy/boss_stage24_sky.h"
#include "enemy/boss_types.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "enemy/stage_objects.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

using Behaviour = void (*)(Game&, Enemy&);
constexpr int kStageTypes = kEnemyTypes - kFirstStageEnemyType;  // 24..34

// The index into types is the enemy type less kFirstStageEnemyType, so one type number means a
// different behaviour in each stage group: index 0 is the boss tank in stage 4 and the walking
// tank in stage 20. Entries a row does not list are null.
struct StageBehaviours {
    int firstStage, lastStage;
    Behaviour types[kStageTypes];
};

// One row per stage group; a later stage adds its row and nothing else changes.
constexpr StageBehaviours kStageBehaviours[] = {
    {4, 4, {BossTankBehaviour, BossGateBehaviour, FallingTreeBehaviour}},
    {8, 8, {BattleshipBehaviour, LiftBehaviour, LiftBaseBehaviour, HoverCraftBehaviour}},
    {9, 11, {SearchlightPostBehaviour, SearchlightPostBehaviour, StageHatchBehaviour,
             StageHatchBehaviour, SearchlightPostBehaviour, SearchlightPostBehaviour,
             SearchlightPostBehaviour, SearchlightPostBehaviour, SearchlightPostBehaviour,
             SearchlightPostBehaviour}},
    {12, 12, {WallFortressBehaviour, nullptr, StageHatchBehaviour, StageHatchBehaviour}},
    {15, 15, {RiverTileBehaviour, RiverBehaviour}},
    {16, 16, {SpinningFortressBehaviour, CollapsingFloorBehaviour, FloorShardBehaviour}},
    {17, 19, {WalkingBombBehaviour, LauncherTankBehaviour, GunTankBehaviour, LaserTankBehaviour,
              ParkedPlaneBehaviour}},
    {20, 20, {WalkingTankBehaviour}},
    {21, 23, {GearWallBehaviour, FactoryWallBlockBehaviour, FactoryLargeWallBlockBehaviour,
              FlameNozzleBehaviour, EscortTankBehaviour, RisingBunkerBehaviour,
              SearchlightPostBehaviour, SearchlightPostBehaviour, StageHatchBehaviour,
              StageHatchBehaviour}},
    {24, 24, {FortressTankBehaviour, JetFighterBehaviour, DirectorBehaviour,
              FactoryWallBlockBehaviour, FactoryLargeWallBlockBehaviour, FlyingFortressBehaviour,
              GroundStripBehaviour, FlightDoubleBehaviour, Stage24LiftBehaviour,
              Stage24LiftBaseBehaviour, FortressRuinBehaviour}},
};

constexpr int kGaugeFull = 150;
constexpr int kBossDeathEffect = 32;
constexpr int kBossDeathShake = 60;

}  // namespace

// A type below or past the stage-bound range, a stage without a row and a null entry, such as the
// second one of stage 12, all end here without running anything.
void RunStageBoundBehaviour(Game& g, Enemy& e) {
    const int index = e.type - kFirstStageEnemyType;
    if (index < 0 || index >= kStageTypes) return;
    const StageBehaviours* row = StageRowFor(kStageBehaviours, g.progress.stage);
    if (row && row->types[index]) row->types[index](g, e);
}

// The starting hit points are also kept as maxHitPoints, the full value that BossGaugeLength
// divides by, and they set the reward.
void InitBossBody(Game& g, Enemy& e, int hitPoints) {
    e.hitPoints = e.maxHitPoints = hitPoints;
    SetEnemyReward(g, e, hitPoints, true, true, true);
    e.stepX = e.stepY = 0;
}

// Apart from the single circle at 0, 0, the entries are pairs that differ only in the sign of the
// third number. Change both of a pair to keep the hull symmetrical.
void SetBossHullCircles(Enemy& e) {
    SetCircles(e, {{40, -40, -19}, {40, -40, 19}, {40, 33, -19}, {40, 33, 19}, {61, 0, 0},
                   {10, 66, 48}, {10, 66, -48}, {10, -66, 48}, {10, -66, -48}});
}

// Scales the hit points to 0..150 in whole numbers: 3000 of 8000 gives 56. A boss with 20 of 8000
// left would come to 0, so it is raised to 1 and the bar stays visible until the hit points are
// gone. A maximum of 0 or less is replaced by 10 to avoid dividing by zero.
int BossGaugeLength(int hitPoints, int maxHitPoints) {
    const int m = maxHitPoints > 0 ? maxHitPoints : 10;
    int length = int(int64_t(hitPoints) * kGaugeFull / m);
    if (length < 1 && hitPoints > 0) length = 1;
    // A boss that took more than its last hit points would draw the bar backwards over
    // the gauge frame.
    return std::clamp(length, 0, kGaugeFull);
}

// The length is stored, not worked out when drawn, so this has to be called again after the hit
// points change.
void ShowBossGauge(Game& g, const Enemy& e) {
    g.hud.bossGaugeShown = 1;
    g.hud.bossGaugeLength = int16_t(BossGaugeLength(e.hitPoints, e.maxHitPoints));
}

// Plays a boss's death over many calls. State 3 starts it and moves on to state 4, which runs
// explosions by age until d.end. Only the call that leaves the wreck returns true. Nothing here
// advances e.age, so that has to happen between calls.
bool RunBossDeath(Game& g, Enemy& e, const BossDeath& d) {
    if (e.state == 3) {
        e.state = 4;
        e.age = 1;
        if (d.largeOpening) ExplosionLarge(g, e.x, e.y);
        else ExplosionMedium(g, e.x, e.y);
        if (d.holdsClear) g.stage.clearTimer = 0;
        return false;
    }
    if (e.state != 4) return false;
    // Set back to 0 on every call, the timer cannot climb to the result screen, which needs more
    // than 160, while the boss is still blowing up.
    if (d.holdsClear) g.stage.clearTimer = 0;
    // The end is tested before the explosions, so lookAtAge and largeAt take effect only when they
    // lie below d.end.
    if (e.age >= d.end) {
        LeaveEnemyWreck(g, e, d.wreckKind, kSoundBossDeath);
        StartScreenShake(g.camera, kBossDeathShake);
        if (d.stopsMusic) StopMusic(g);
        return true;
    }
    const bool spread = d.spreadH > 0;
    // Two explosions alternate in each period, the second one size smaller and half a period off.
    // With every = 8 the larger come at ages 8, 16 and 24, the smaller at 4, 12 and 20. Without a
    // spread, small ones within 96 by 96 and tiny ones are used.
    if (e.age % d.every == 0) {
        if (spread && d.lighterSpread) ExplosionMediumNear(g, e.x, e.y, d.spreadH, d.spreadW);
        else if (spread) ExplosionLargeNear(g, e.x, e.y, d.spreadH, d.spreadW);
        else ExplosionSmallNear(g, e.x, e.y, 96, 96);
    } else if (e.age % d.every == d.every / 2) {
        if (spread && d.lighterSpread) ExplosionSmallNear(g, e.x, e.y, d.spreadH, d.spreadW);
        else if (spread) ExplosionMediumNear(g, e.x, e.y, d.spreadH, d.spreadW);
        else ExplosionTinyNear(g, e.x, e.y);
    }
    // This and the large blast below test for an exact age, so each happens once, and a value the
    // age never takes leaves it out.
    if (e.age == d.lookAtAge) CameraLookAt(g, false, e.x, e.y, g.camera.viewRotation);
    if (e.age == d.largeAt) {
        ExplosionLarge(g, e.x, e.y);
        SpawnEffect(g, kBossDeathEffect, 1, e.x, e.y, 0, 0, 0);
    }
    return false;
}

// Returns null when CreateEnemy gives no record, so callers must check before using it.
Enemy* CreateBossRecord(Game& g, int code, double x, double y, int heading) {
    Enemy* e = CreateEnemy(g, code, NormalizeAngle(heading), 0, 0, false, false, false, x, y);
    if (e) e->viewMargin = 32;
    return e;
}

// Upper parts go through AttachPart; the others are entered in partsA here. Returns the part's
// index, or -1 for a list slot out of range or when no part could be added.
int AddBossPart(Game& g, Enemy& e, bool upper, int listSlot, int type, double forward,
                double side, int angle, int parent) {
    if (upper) return AttachPart(g, e.slot, listSlot, angle, type, parent, 0, forward, side);
    if (listSlot < 0 || listSlot >= kEnemyPartsA) return -1;
    const int index =
        AddPart(g, listSlot, type, forward, side, NormalizeAngle(angle), e.slot, parent, 0);
    if (index < 0) return -1;
    e.partsA[listSlot] = int16_t(index);
    // The count is the highest filled list slot plus one, not the number of parts: filling slot 5
    // first makes it 6, so the entries below it may still be empty.
    e.partCountA = int16_t(std::max<int>(e.partCountA, listSlot + 1));
    return index;
}

// Walks both lists in full instead of trusting the counts, which covers gaps. Each entry is set to
// -1 after its part is cleared, so a second call cannot clear a slot that has since gone to
// another owner.
void ReleaseParts(Game& g, Enemy& e) {
    for (int16_t& p : e.partsA) {
        if (p >= 0 && p < kPartSlots) ClearPart(g.enemyParts.slots[p]);
        p = -1;
    }
    for (int16_t& p : e.partsB) {
        if (p >= 0 && p < kPartSlots) ClearPart(g.enemyParts.slots[p]);
        p = -1;
    }
    e.partCountA = e.partCountB = 0;
}

// State 1 builds the lift and turns the camera to it, state 2 waits, and state 3, set from outside
// this function, reports the open lift through the shared bossPhase.
void RunLift(Game& g, Enemy& e, int pieceType, std::span<const LiftPiece> pieces) {
    if (e.state == 1) {
        for (const LiftPiece& piece : pieces)
            AddBossPart(g, e, false, piece.listSlot, pieceType, piece.forward, piece.side,
                        e.drawHeading);
        e.viewMargin = 192;
        e.countsAsKill = 0;
        e.hitLevel = 0;
        e.bodyRadius = 32;
        e.shadowOffset = 0;
        e.fadeOnClear = 0;
        e.state = 2;
        CameraLookAt(g, false, e.x, e.y, g.camera.viewRotation);
        return;
    }
    if (e.state == 3) {  // its doors have opened all the way
        g.enemies.bossPhase = kLiftOpen;
        e.state = 0;
    }
}

// State 1 attaches the platform as upper part 0, state 2 waits, and state 3, set from outside this
// function, runs the closing shake.
void RunLiftBase(Game& g, Enemy& e, int platformType, int shakeFrames, SoundId quakeSound) {
    if (e.state == 1) {
        AddBossPart(g, e, true, 0, platformType, 0, 0, e.drawHeading);
        e.viewMargin = 192;
        e.countsAsKill = 0;
        e.hitLevel = 0;
        e.bodyRadius = 32;
        e.timerA = 0;
        e.state = 2;
        return;
    }
    if (e.state != 3) return;
    // The platform has locked in place: the floor shakes, then the player has the camera.
    e.frame = -1;
    // timerA is 0 only on the first pass in state 3, so the shake and its sound start once. Later
    // passes wait for the camera to clear shakeOn before giving the view back.
    if (e.timerA == 0) {
        StartScreenShake(g.camera, shakeFrames);
        RequestSound(g, quakeSound);
    } else if (!g.camera.shakeOn) {
        e.state = 0;
        g.camera.mode = kCameraReturn;
        // The entry is negative when no platform part could be attached, and must not be used as
        // an index then.
        if (e.partsB[0] >= 0) g.enemyParts.slots[e.partsB[0]].state = 0;
    }
    e.timerA += 1;
}
