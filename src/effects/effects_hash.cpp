// Effects, hazards, wrecks and the HUD in the state fingerprint (images are left out).
#include "core/state_hasher.h"
#include "effects/effects_state.h"
#include "effects/hud_state.h"

// Slots go in by table position with the state first. A free slot adds nothing but its 0, so
// whatever its last occupant left in x, age or kind cannot make two equal stages look different.
void HashRecord(StateHasher& h, const EffectsState& fx) {
    for (const Effect& e : fx.effects) {
        h.Add(e.state);
        if (e.state == 0) continue;
        h.Add(e.age), h.Add(e.kind), h.Add(e.frame), h.Add(e.phase), h.Add(e.framePeriod);
        h.Add(e.spin), h.Add(e.moveDir), h.Add(e.x), h.Add(e.y), h.Add(e.speed);
        h.Add(e.dx), h.Add(e.dy), h.Add(e.spinSpeed), h.Add(e.blendMode), h.Add(e.blendValue);
        h.Add(e.scale), h.Add(e.deceleration), h.Add(e.decelerating), h.Add(e.viewRadius);
    }
    for (const Hazard& z : fx.hazards) {
        h.Add(z.state);
        // A hazard is freed by setting its state to 0 and nothing else, so its old position and
        // hit points are still in the slot here.
        if (z.state == 0) continue;
        h.Add(z.x), h.Add(z.y), h.Add(z.dx), h.Add(z.dy);
        h.Add(z.circleRadius), h.Add(z.circleForward), h.Add(z.circleSide);
        h.Add(z.terrainRadius), h.Add(z.age), h.Add(z.hitPoints), h.Add(z.score);
        h.Add(z.kind), h.Add(z.heading), h.Add(z.drawAngle), h.Add(z.frame);
        h.Add(z.brightness), h.Add(z.speed), h.Add(z.deceleration), h.Add(z.topSpeed);
        h.Add(z.phase), h.Add(z.steering), h.Add(z.spinCount), h.Add(z.contactDamage);
        h.Add(z.hittableClass), h.Add(z.leaveRadius), h.Add(z.viewRadius);
    }
    for (const Wreck& w : fx.wrecks) {
        h.Add(w.state);
        if (w.state == 0) continue;
        h.Add(w.x), h.Add(w.y), h.Add(w.age), h.Add(w.kind), h.Add(w.angle);
        h.Add(w.reward), h.Add(w.rewardTimer), h.Add(w.tankDirection), h.Add(w.tankDistance);
        h.Add(w.viewRadius);
    }
    // The count does not limit the marker arrays: they are passed whole, so entries past the count
    // matter too.
    h.Add(fx.activeHazards), h.Add(fx.rewardFirst), h.Add(fx.rewardLast);
    h.Add(fx.markers.count), h.Add(fx.markers.angle), h.Add(fx.markers.arrowDistance);
    h.Add(fx.markers.markDistance), h.Add(fx.markers.flag);
}

// Unlike the table slots, nothing is skipped here when it is switched off: ring and gauge values
// count even while the ring or gauge is not shown.
void HashRecord(StateHasher& h, const HudState& hud) {
    for (const auto& line : hud.stageMessage) h.AddText(line);
    h.Add(hud.stageMessageFace), h.Add(hud.hasStageMessage), h.Add(hud.stageMessageDone);
    for (const auto& line : hud.grenadeMessage) h.AddText(line);
    for (const auto& line : hud.warningMessage) h.AddText(line);
    for (const auto& line : hud.fuelMessage) h.AddText(line);
    h.Add(hud.warningMessageTimer);
    // PulseWarningRing advances the pulse and step during DrawHudAndCompose, so the fingerprint
    // depends on whether that drawing pass has already run for the frame.
    h.Add(hud.ringOn), h.Add(hud.ringX), h.Add(hud.ringY), h.Add(hud.ringPulse);
    h.Add(hud.ringStep);
    h.Add(hud.bossGaugeShown), h.Add(hud.bossGaugeLength);
    h.Add(hud.rating), h.Add(hud.multiplier);
    h.Add(hud.oldHitPoints), h.Add(hud.oldFuel), h.Add(hud.shownHitPoints), h.Add(hud.shownFuel);
}
