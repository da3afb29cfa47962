// The enemy table in the state fingerprint (images are left out).
#include "core/state_hasher.h"
#include "enemy/enemy_state.h"

// Feeds the enemy table to the hasher in a fixed order: the layer counts, the moving walls and
// boss progress, then the records by slot. The table is only read, and what it adds up to is kept
// in the hasher passed in. The field list is written by hand, so a field newly added to Enemy
// enters the fingerprint only once it is also added here.
void HashRecord(StateHasher& h, const EnemyState& t) {
    h.Add(t.lowerCount), h.Add(t.normalCount), h.Add(t.upperCount);
    h.Add(t.movingWallX), h.Add(t.movingWallY), h.Add(t.bossPhase), h.Add(t.bossMarkX);
    for (const Enemy& e : t.records) {
        // Added before the skip, so a free slot still gives one value and a record moved to
        // another slot changes the sequence.
        h.Add(e.state);
        if (e.state == 0) continue;  // a free slot holds the defaults
        h.Add(e.x), h.Add(e.y), h.Add(e.stepX), h.Add(e.stepY);
        h.Add(e.circleRadius), h.Add(e.circleForward), h.Add(e.circleSide);
        h.Add(e.bodyRadius), h.Add(e.crushMode), h.Add(e.age), h.Add(e.alertAge);
        h.Add(e.hitPoints), h.Add(e.maxHitPoints), h.Add(e.mapColumn), h.Add(e.mapRow);
        h.Add(e.spare1), h.Add(e.spare2), h.Add(e.score), h.Add(e.type);
        h.Add(e.heading), h.Add(e.drawHeading), h.Add(e.turnGoal), h.Add(e.turnRate);
        h.Add(e.frame), h.Add(e.shadowOffset), h.Add(e.brightness), h.Add(e.solid);
        h.Add(e.speed), h.Add(e.braking), h.Add(e.bumped), h.Add(e.bumpSlows);
        h.Add(e.initMark), h.Add(e.turning), h.Add(e.turnTarget), h.Add(e.turnLock);
        h.Add(e.sliding), h.Add(e.slideHeading), h.Add(e.tankBlocked);
        h.Add(e.moveMode), h.Add(e.moveAux);
        h.Add(e.timerA), h.Add(e.timerB), h.Add(e.timerC), h.Add(e.timerD);
        h.Add(e.memX), h.Add(e.memY), h.Add(e.auxA), h.Add(e.auxB);
        h.Add(e.hitLevel), h.Add(e.contactDamage), h.Add(e.contactRepeat);
        h.Add(e.viewMargin), h.Add(e.hitFlash), h.Add(e.scalePercent);
        h.Add(e.alertTargetX), h.Add(e.alertTargetY), h.Add(e.alertOriginX);
        h.Add(e.alertOriginY), h.Add(e.alertDistance), h.Add(e.alertMode), h.Add(e.alertTimer);
        h.Add(e.target), h.Add(e.pushStrength), h.Add(e.countsAsKill);
        h.Add(e.holdUntilSeen), h.Add(e.wakeNearView), h.Add(e.reward), h.Add(e.fadeOnClear);
        h.Add(e.partCountA), h.Add(e.partCountB), h.Add(e.partsA), h.Add(e.partsB);
        // ResetEnemy keeps the slot index, so free slots differ here; the skip above leaves that
        // out.
        h.Add(e.slot);
    }
}
