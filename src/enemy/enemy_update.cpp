// The fixed frame around every enemy type's behaviour: drawing, the hold until seen, the
// alert timer, the behaviour, waking, the fade after the clear, the parts, the counters,
// the player's shots, crushing, the objective bookkeeping and the target markers.
#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "hostile/parts.h"
#include "player/shots.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kAgeWrap = 65535;
constexpr int kWakeRangeFirstFrame = 240;
constexpr int kWakeRange = 320;
constexpr int kAlertWakeAfterFrame = 40;  // records that wake later start alerted
constexpr int kTankTerrainRadius = 19;

// A placed record wakes only out of sight, and only where no body stands.
void Wake(Game& g, Enemy& e) {
    double range = g.stage.frameCounter == 1 ? kWakeRangeFirstFrame : kWakeRange;
    range = std::max(range, e.viewMargin);
    if (IsOffView(g, e.x, e.y, range) && !IsSpotOccupied(g, e)) {
        e.initMark = 0;
        e.state = 2;
        if (g.stage.frameCounter > kAlertWakeAfterFrame) AlertEnemy(g, e);
    }
    if (e.wakeNearView == 1 && e.state == 1 && IsOffView(g, e.x, e.y, e.viewMargin) &&
        !IsSpotOccupied(g, e)) {
        e.initMark = 0;
        e.state = 2;
    }
}

// Every player shot that may hit, in slot order; one shot hits a record once per frame,
// a shot that does not stop on hit can go on to the next record.
void TakeShots(Game& g, Enemy& e) {
    if (e.hitLevel < 2) return;
    ForShotsThatMayHit(g, [&](PlayerShot& s) {
        if (!ShotCanHit(s)) return true;
        const bool hit = ShotTouches(g, s, [&](double r, double cx, double cy) {
            return CircleHitsEnemy(g, r, cx, cy, e);
        });
        if (!hit) return true;
        ShotHitTarget(g, s, e.hitPoints < 0);
        DamageEnemy(g, e, s.damage);
        AlertEnemy(g, e);
        return true;
    });
}

// Mines and similar charges: the tank-near flag, then any ground body touching the
// record's circles sets it off.
void Crush(Game& g, Enemy& e) {
    const PlayerTank& tank = g.player.tank;
    if (e.crushMode == 2) {
        const double reach = e.bodyRadius + kTankTerrainRadius;
        const double dx = e.x - tank.x, dy = e.y - tank.y;
        e.timerA = dx * dx + dy * dy < reach * reach ? 1 : 0;
    }
    const EnemyState& t = g.enemies;
    const int end = std::min(kNormalLayerFirst + t.normalCount, kNormalLayerFirst + kLayerSize);
    for (int i = kNormalLayerFirst; i < end; ++i) {
        const Enemy& o = t.records[i];
        if (&o == &e || o.state != 2 || o.solid != 1 || o.crushMode > 0 || o.hitLevel < 2)
            continue;
        if (EnemyCirclesHitEnemy(g, e, o)) {
            e.state = 3;
            return;
        }
    }
}

void AddTargetMarker(Game& g, const Enemy& e) {
    ObjectiveMarkers& m = g.effects.markers;
    if (m.count < 0 || m.count >= kMarkerEntries) return;
    const PlayerTank& tank = g.player.tank;
    const int d = int(std::trunc(std::hypot(e.x - tank.x, e.y - tank.y)));
    m.arrowDistance[m.count] = int16_t(d - 32);
    m.markDistance[m.count] = int16_t(d - 48);
    m.angle[m.count] = int16_t(NormalizeAngle(AngleTo(tank.x, tank.y, e.x, e.y)));
    ++m.count;
}

}  // namespace

void UpdateEnemyParts(Game& g, Enemy& e) {
    const int countA = std::clamp<int>(e.partCountA, 0, kEnemyPartsA);
    for (int i = 0; i < countA; ++i)
        if (e.partsA[i] >= 0) UpdatePart(g, e.partsA[i]);
    const int countB = std::clamp<int>(e.partCountB, 0, kEnemyPartsB);
    for (int i = 0; i < countB; ++i)
        if (e.partsB[i] >= 0) UpdatePart(g, e.partsB[i]);
}

void UpdateEnemy(Game& g, int slot) {
    Enemy& e = g.enemies.records[slot];
    uint8_t& freeAndFresh = g.enemies.freeAndFresh[slot];
    if (e.state == 0) {
        // Reset once after it was freed: nothing writes it again until it is taken.
        if (!freeAndFresh) ResetEnemy(e);
        freeAndFresh = 1;
        return;
    }
    freeAndFresh = 0;
    DrawEnemy(g, e);
    if (g.player.fuelOutCounter > 0) return;  // everything freezes while the screen fades

    const int16_t savedHeading = e.drawHeading;
    const int16_t entryState = e.state;

    if (e.state == 2 && e.holdUntilSeen == 1 && !IsOffView(g, e.x, e.y, e.viewMargin))
        e.holdUntilSeen = 0;
    if (e.holdUntilSeen != 1 || e.state != 2) {
        if (e.alertTimer > 0) --e.alertTimer;
        if (e.alertTimer == 0 && e.alertMode != kUnaware) {
            e.alertMode = kUnaware;
            e.moveMode = 0;
            e.moveAux = 0;
            e.braking = 0;
        }
        RunEnemyBehaviour(g, e);
    }

    if (e.state == 1) Wake(g, e);

    if (e.state == 2 && g.stage.cleared) {
        e.drawHeading = savedHeading;  // the body stops turning
        if (e.fadeOnClear == 1) e.brightness = ApproachInt(4, e.brightness, 128);
    }

    UpdateEnemyParts(g, e);

    e.age = (e.age + 1) % kAgeWrap;
    e.alertAge = (e.alertAge + 1) % kAgeWrap;
    if (e.alertMode == kUnaware || g.player.tankDestroyedCounter != 0) e.alertAge = 0;
    if (e.turnLock > 0) --e.turnLock;

    if (e.state == 2 && e.scalePercent == 100) TakeShots(g, e);
    if (e.state == 2 && e.crushMode > 0) Crush(g, e);

    if (e.state >= 3) {
        if (e.target == 1) {
            --g.map.targetCounter;
            e.target = 0;
        }
        if (e.countsAsKill == 1 && entryState == 2) ++g.stage.killCount;
    }
    if (e.target == 1 && e.state >= 2) AddTargetMarker(g, e);
}
