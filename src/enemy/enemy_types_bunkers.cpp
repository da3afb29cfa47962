// The bunkers that open out of the ground: the hatch bunkers (single and double) and the
// rising turret bunker. Closed, they can be neither shot nor touched.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "enemy/enemy_types.h"
#include "hostile/part_state.h"
#include "stage/geometry.h"

namespace {

// Takes a bunker from closed, through opening, to fighting and death. Both kinds are activated by
// their own set-up and then watch for the tank; once alerted, their alert timer is refilled each
// active frame. While state is 2, initMark holds the progress of the opening up to kOpen, and
// hitLevel rises with it to make the bunker vulnerable. A dead hatch bunker stays as a ruin, while
// a rising turret's record is freed.
constexpr int kHitLevelNone = 0;
constexpr int kHitLevelTankOnly = 1;
constexpr int kOpen = 3;
constexpr int kRuin = 4;

// A closed bunker notices the tank only when it could open: its spot free, the tank off
// it, well inside the view and in sight.
void WatchWhileClosed(Game& g, Enemy& e) {
    if (e.alertMode != kUnaware) return;
    if (IsSpotOccupied(g, e)) return;
    if (TankHitsEnemy(g, e, g.player.tank.x, g.player.tank.y) != 0) return;
    if (IsOutsideInnerView(g, e.x, e.y, 48)) return;
    if (SightClear(g, e)) AlertEnemy(g, e);
}

void InitBunker(Game& g, Enemy& e, int hitPoints) {
    // Must come before ActivateNow: it leaves initMark at -99, and the opening steps count up from
    // the 0 that ActivateNow writes.
    InitHitPoints(g, e, hitPoints, true);
    ActivateNow(e);
    e.bodyRadius = 32;
    e.hitLevel = kHitLevelNone;
    e.contactDamage = -20;
    e.alertMode = kUnaware;
}

}  // namespace

void HatchBunkerBehaviour(Game& g, Enemy& e) {
    const bool twin = e.type == kEnemyDoubleHatchBunker;
    const int gunEntry = twin ? 3 : 1;
    if (e.state == 1 && e.initMark == -100) {
        InitBunker(g, e, 1801);
        SetCircles(e, {{20, 0, 0}});
        e.viewMargin = 48;
        e.solid = 0;
        e.shadowOffset = 0;
        e.fadeOnClear = 0;
        if (twin) {
            const int launcher = AddLowerPart(g, e, 0, 4, 0, 0);
            // Made before entries 1 and 2 because its part index is their parent. If it fails, the
            // -1 it returns means no parent.
            const int gun = AddLowerPart(g, e, 3, 4, 0, 0);
            (void)launcher;
            AddLowerPart(g, e, 1, 13, 0, -15, 0, gun);
            AddLowerPart(g, e, 2, 13, 0, 15, 0, gun);
        } else {
            AddLowerPart(g, e, 0, 3, 0, 0);
            AddLowerPart(g, e, 1, 3, 0, 0);
        }
        return;
    }
    if (e.state == 2) {
        WatchWhileClosed(g, e);
        if (e.alertMode != kUnaware) {
            e.solid = 1;
            // Raised only from none, so a higher level that is already set is not lowered again.
            if (e.hitLevel == kHitLevelNone) e.hitLevel = kHitLevelTankOnly;
            if (e.initMark < 2) {
                e.initMark = 2;
                if (EnemyPart* gun = PartOf(g, e, false, gunEntry)) gun->angle = DirectionToTankOf(g, e);
                RequestSound(g, kSoundHatch);
            } else if (e.initMark == 2 && e.age % 3 == 0) {
                ++e.frame;
                if (e.frame >= 4) e.initMark = kOpen;
            }
            e.alertTimer = 1600;  // it never calms down
        }
        if (e.initMark == kOpen) {
            const EnemyPart* gun = PartOf(g, e, false, gunEntry);
            if (gun && gun->brightness == 255) e.frame = 6;  // the open gun shows instead
        }
        SqueezeCheck(g, e);
        return;
    }
    if (e.state == 3) {
        if (InView(g, e)) ExplosionSmall(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 0, kSoundDeath);
        // Has to follow LeaveEnemyWreck, which sets state 0 and frame -1.
        e.state = kRuin;  // the ruin stays drawn
        e.frame = 5;
        return;
    }
    if (e.state == kRuin) e.hitLevel = kHitLevelNone;
}

void RisingTurretBehaviour(Game& g, Enemy& e) {
    if (e.state == 1 && e.initMark == -100) {
        InitBunker(g, e, 1201);
        SetCircles(e, {{17, 0, 0}});
        e.brightness = 64;  // dark, under the ground
        e.timerA = e.drawHeading;  // the facing it turns to
        AddUpperPart(g, e, 0, 7, 0, 0);
        return;
    }
    if (e.state == 3) {
        if (InView(g, e)) ExplosionHeavy(g, e.x, e.y);
        LeaveEnemyWreck(g, e, 1, kSoundDeath);
        return;
    }
    if (e.state != 2) return;
    WatchWhileClosed(g, e);
    if (e.alertMode != kUnaware) {
        if (e.initMark == 0) {
            e.initMark = 1;  // the cover opens
            RequestSound(g, kSoundHatch);
        } else if (e.initMark == 2) {
            // From 64 in steps of 8, the 24th step reaches 255, cut short from 8 to 7. The bunker
            // can be fully hit only from then on.
            e.brightness = ApproachShort(8, int16_t(e.brightness), 255);
            if (e.brightness == 255) {
                e.hitLevel = 2;
                e.initMark = kOpen;
            }
        }
        e.alertTimer = 1600;
    }
    if (e.initMark == kOpen) {
        // timerB keeps counting during a volley, so the interval runs from start to start. The
        // timerC test keeps a running volley from being restarted.
        if (++e.timerB == ScaleFireInterval(g, 80)) {
            e.timerB = 0;
            if (e.timerC == 0) e.timerC = 1;
        }
        if (e.timerC == 0) {
            e.drawHeading = int16_t(TurnToward(e.timerA, e.drawHeading, 8));
        } else {
            // timerC is set to 1 and raised to 2 in the same frame, then fires at 3, 6 and 9 and
            // ends at 11: three rings of four shells a quarter turn apart. The next facing is 128
            // further on, which takes 16 frames at 8 a frame.
            ++e.timerC;
            if (e.timerC % 3 == 0) {
                for (int k = 0; k < 4; ++k) {
                    const int a = NormalizeAngle(e.drawHeading + 256 * k);
                    FireShell(g, OffsetX(g, e.x, 16, 0, a), OffsetY(g, e.y, 16, 0, a), 1, 2.3, a);
                }
            }
            if (e.timerC > 10) {
                e.timerC = 0;
                e.timerA = NormalizeAngle(e.drawHeading + 128);
            }
        }
    }
    SqueezeCheck(g, e);
}
