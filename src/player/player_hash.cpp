// The player's records in the state fingerprint (images are left out).
#include "core/state_hasher.h"
#include "player/player_state.h"

// Feeds the hasher field by field, in one fixed order, the tank, the crew status with the two end
// counters, the weapons and then the shots. Nothing picks up a new member by itself: one added to
// these structs has to be added here too, or two runs that differ only in it give the same
// fingerprint.
void HashRecord(StateHasher& h, const PlayerState& p) {
    const PlayerTank& t = p.tank;
    h.Add(t.x), h.Add(t.y);
    h.Add(t.viewAngle), h.Add(t.bodyAngle), h.Add(t.moveAngle);
    h.Add(t.speed), h.Add(t.moveDx), h.Add(t.moveDy);
    h.Add(t.pushSpeed), h.Add(t.pushDirection), h.Add(t.bounceX), h.Add(t.bounceY);
    h.Add(t.terrainRadius), h.Add(t.bulletRadius);
    h.Add(t.circleRadius), h.Add(t.circleForward), h.Add(t.circleSide);
    h.Add(t.rough);
    h.Add(t.treadX), h.Add(t.treadY), h.Add(t.treadPhase), h.Add(t.treadPhaseSpeed);
    h.Add(t.flightCounter), h.Add(t.skipMove), h.Add(t.minX), h.Add(t.minY);
    h.Add(t.stageEvent), h.Add(t.touchingEnemy);

    const CrewStatus& s = p.status;
    h.Add(s.incomingSlot), h.Add(s.portraitCounter), h.Add(s.portraitStep);
    h.Add(s.switchDelay), h.Add(s.lastCrewSlot), h.Add(s.weaponCooldown);
    h.Add(s.invulnerability), h.Add(s.stageDamage), h.Add(s.fallenMessageTimer);
    h.Add(s.fallenSlot), h.Add(s.lowFuelMessageTimer), h.Add(s.darkening);
    h.Add(p.tankDestroyedCounter), h.Add(p.fuelOutCounter);

    const WeaponState& w = p.weapons;
    h.Add(w.charge), h.Add(w.chargeShown), h.Add(w.charging);
    h.Add(w.shortMessageTimer), h.Add(w.longMessageTimer), h.Add(w.failedThrows);

    for (const PlayerShot& s : p.shots) {
        // The state goes in before the skip, so a free slot still contributes its 0. The same shot
        // in slot 5 and in slot 6 therefore feeds two different sequences, which matters because
        // slots are updated in order.
        h.Add(s.state);
        if (s.state == 0) continue;  // a free slot's leftovers are not state
        h.Add(s.kind), h.Add(s.x), h.Add(s.y), h.Add(s.moveAngle), h.Add(s.spinAngle);
        h.Add(s.damage), h.Add(s.speed), h.Add(s.dx), h.Add(s.dy);
        h.Add(s.circleRadius), h.Add(s.circleForward), h.Add(s.circleSide);
        h.Add(s.killRadius), h.Add(s.drawRadius), h.Add(s.age), h.Add(s.frame);
        h.Add(s.blendMode), h.Add(s.blendValue), h.Add(s.scale), h.Add(s.tintLevel);
        h.Add(s.aux), h.Add(s.endsOnHit), h.Add(s.canHit);
        h.Add(s.flashForward), h.Add(s.flashSide), h.Add(s.flashAngle), h.Add(s.flashFrame);
        h.Add(s.ending), h.Add(s.overlay);
    }
}
