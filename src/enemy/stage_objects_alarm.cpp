// The searchlight stages: posts whose searchlights sweep the ground, and hatches in the
// floor whose guns wake when the alarm sounds. A post that spots the tank (through its
// searchlight's beam) or is shot raises the alarm; the posts then draw back out of reach,
// the hatches near where the tank was spotted open and fire, and everything settles again
// once the tank has got far enough away. The same posts and hatches return on the
// wall-fortress stage and in the factory.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "enemy/stage_objects.h"
#include "hostile/part_state.h"
#include "stage/geometry.h"

namespace {

constexpr int kPostHitPoints = 100;
constexpr int kHatchHitPoints = 10000;
constexpr int kDamagePerOpening = 601;  // a hatch shuts once it has taken this much
constexpr int kHatchCooldown = 128;
constexpr int kOpening = 2;
constexpr int kOpen = 3;
constexpr int kClosedForGood = 4;
constexpr int kLastCell = 5;  // the hatch fully open; cell 6 is empty and the gun shows
constexpr int kShotsOnly = 3;

bool IsAlarmStage(int stage) { return (stage >= 9 && stage <= 11) || (stage >= 21 && stage <= 23); }
bool IsFortressStage(int stage) { return stage == 12; }

// The searchlight head is part type 24 up to stage 20 and 30 in the factory.
int SearchlightPartType(int stage) { return stage > 20 ? 30 : 24; }

// Posts set back into their wall: types 28, 29 and 31 on the searchlight stages, and every
// post in the factory.
bool PostSetBack(int stage, int type) {
    if (stage > 20) return true;
    return type == 28 || type == 29 || type == 31;
}

struct HatchParts {
    int gun, launcher;
};
HatchParts HatchPartTypes(int stage) {
    if (stage == 12) return {28, 29};
    if (stage > 20) return {31, 32};
    return {25, 26};
}

bool DoubleHatch(const Enemy& e) { return e.type % 2 == 1; }
int GunEntry(const Enemy& e) { return DoubleHatch(e) ? 3 : 1; }

void StepToward(Enemy& e, double x, double y) {
    e.x = Approach(e.x, 1, x);
    e.y = Approach(e.y, 1, y);
}

void InitPost(Game& g, Enemy& e) {
    InitHitPoints(g, e, kPostHitPoints, false);
    AddUpperPart(g, e, 0, SearchlightPartType(g.progress.stage), 0, 0);
    SetCircles(e, {{8, 0, 0}});
    e.speed = 0;
    e.viewMargin = 16;
    e.bodyRadius = 16;
    e.frame = 0;
    const double along = PostSetBack(g.progress.stage, e.type) ? -8 : 8;
    e.x = OffsetX(g, e.x, along, 0, e.drawHeading);
    e.y = OffsetY(g, e.y, along, 0, e.drawHeading);
    --g.map.enemyTotal;
    e.hitLevel = kShotsOnly;
    e.countsAsKill = 0;
    e.fadeOnClear = 0;
    // Where it hides during an alarm, and where it stands otherwise; both behind it.
    const int back = e.drawHeading + 512;
    e.memX = OffsetX(g, e.x, 24, 0, back);
    e.memY = OffsetY(g, e.y, 24, 0, back);
    e.auxA = OffsetX(g, e.x, 4, 0, back);
    e.auxB = OffsetY(g, e.y, 4, 0, back);
}

void InitHatch(Game& g, Enemy& e) {
    --g.map.enemyTotal;
    e.countsAsKill = 0;
    const HatchParts types = HatchPartTypes(g.progress.stage);
    if (DoubleHatch(e)) {
        AddLowerPart(g, e, 0, types.launcher, 0, 0);
        const int launcher = AddLowerPart(g, e, 3, types.launcher, 0, 0);
        AddLowerPart(g, e, 1, 13, 0, -15, 0, launcher);
        AddLowerPart(g, e, 2, 13, 0, 15, 0, launcher);
    } else {
        AddLowerPart(g, e, 0, types.gun, 0, 0);
        AddLowerPart(g, e, 1, types.gun, 0, 0);
    }
    InitHitPoints(g, e, kHatchHitPoints, false);
    SetEnemyReward(g, e, kHatchHitPoints, true, true, false);
    e.reward = 0;  // score only
    SetCircles(e, {{20, 0, 0}});
    e.speed = 0;
    e.viewMargin = 48;
    e.hitLevel = 0;
    e.solid = 0;
    e.bodyRadius = 32;
    e.frame = 0;
    e.shadowOffset = 0;
    e.timerA = 0;  // asked to open
    e.timerB = 0;  // the wait after shutting
    e.fadeOnClear = 0;
    e.drawHeading = 0;
    ActivateNow(e);  // initMark 0: shut
}

// Whether a closed hatch is asked to open this frame.
bool WantsToOpen(Game& g, Enemy& e) {
    if (e.timerB != 0 || IsSpotOccupied(g, e)) return false;
    const PlayerTank& t = g.player.tank;
    if (TankHitsEnemy(g, e, t.x, t.y) != 0) return false;
    const int stage = g.progress.stage;
    if (IsAlarmStage(stage)) {
        const EnemyBulletTable& b = g.enemyBullets;
        if (g.stage.alertFlag <= 0 || b.alarmFrames <= 0) return false;
        const double reach = g.progress.difficulty <= 1 ? 384 : 512;
        const double dx = e.x - b.alarmX, dy = e.y - b.alarmY;
        return dx * dx + dy * dy <= reach * reach;
    }
    if (IsFortressStage(stage)) return !IsOutsideInnerView(g, e.x, e.y, 48) && SightClear(g, e);
    return false;
}

void OpenHatch(Game& g, Enemy& e) {
    e.solid = 1;
    if (e.hitLevel == 0) e.hitLevel = 1;
    if (e.initMark < kOpening) {
        e.initMark = kOpening;
        if (EnemyPart* gun = PartOf(g, e, false, GunEntry(e))) gun->angle = DirectionToTankOf(g, e);
        RequestSound(g, kSoundHatch);
    } else if (e.initMark == kOpening && e.age % 3 == 0) {
        ++e.frame;
        if (e.frame >= kLastCell) e.initMark = kOpen;
    }
    const bool spent = e.hitLevel == 2 && e.hitPoints <= e.maxHitPoints - kDamagePerOpening;
    if (spent || (IsAlarmStage(g.progress.stage) && g.stage.alertFlag == 0)) {
        e.timerA = 0;
        e.timerB = 1;
    }
    if (e.initMark == kOpen) {
        const EnemyPart* gun = PartOf(g, e, false, GunEntry(e));
        if (gun && gun->brightness == 255) e.frame = 6;  // the risen gun stands in for the body
    }
}

// A shut hatch heals completely, so each opening can only take so much.
void CloseHatch(Game& g, Enemy& e) {
    (void)g;
    e.hitPoints = e.maxHitPoints;
    e.initMark = 0;
    if (e.hitLevel > 1) e.hitLevel = 1;
    if (e.age % 3 == 0 && e.frame > 0) --e.frame;
    if (e.frame == 0) {
        e.hitLevel = 0;
        e.solid = 0;
    }
}

// Destroyed while open (or its fortress fell): it shuts for good and its guns are gone.
void HatchDestroyed(Game& g, Enemy& e) {
    if (e.hitLevel > 1) e.hitLevel = 1;
    if (e.frame > kLastCell) e.frame = kLastCell;
    if (e.age % 3 == 0 && e.frame > 0) --e.frame;
    if (e.frame > 0) return;
    if (IsFortressStage(g.progress.stage)) {
        e.state = 0;
        return;
    }
    e.state = kClosedForGood;
    e.hitLevel = 0;
    e.solid = 0;
}

}  // namespace

void SearchlightPostBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitPost(g, e);
        return;
    }
    if (e.state == 3) {
        if (!g.stage.cleared) g.stage.alertFlag = 1;  // a post shot down raises the alarm
        if (InView(g, e)) ExplosionSmall(g, e.x, e.y);
        RequestSound(g, kSoundDeathSmall);
        e.state = 0;
        return;
    }
    if (e.state != 2) return;
    if (g.stage.alertFlag != 0) {
        StepToward(e, e.memX, e.memY);
        if (e.x == e.memX && e.y == e.memY) e.hitLevel = 0;  // out of reach
    } else {
        e.hitLevel = kShotsOnly;
        StepToward(e, e.auxA, e.auxB);
    }
}

void StageHatchBehaviour(Game& g, Enemy& e) {
    if (e.state == 1) {
        if (e.initMark == -100) InitHatch(g, e);
        return;
    }
    if (e.state == 3) {
        HatchDestroyed(g, e);
        return;
    }
    if (e.state == kClosedForGood) {
        e.hitLevel = 0;
        return;
    }
    if (e.state != 2) return;
    if (IsFortressStage(g.progress.stage) && g.enemies.bossPhase > 0) {
        e.state = 3;  // the fortress has fallen
        return;
    }
    if (e.timerB > 0 && ++e.timerB > kHatchCooldown) e.timerB = 0;
    if (g.stage.cleared || (IsAlarmStage(g.progress.stage) && g.stage.alertFlag == 0 &&
                            e.hitLevel == 0)) {
        e.timerA = e.timerB = 0;
        e.hitLevel = 0;
    }
    if (e.timerA == 0 && !g.stage.cleared && WantsToOpen(g, e)) e.timerA = 1;
    if (e.timerA == 1) {
        OpenHatch(g, e);
    } else {
        CloseHatch(g, e);
    }
}
