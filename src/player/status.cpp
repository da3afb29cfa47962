/*
 * Applies damage to the crew member in action, hands the tank on when one falls, burns fuel and
 * counts down to defeat. A hand-over only records incomingSlot; activeCrew follows when
 * UpdatePortrait brings the counter to 15. Losing the last crew member or running dry sets a
 * counter to 1, and UpdateStatusTimers then raises it each frame until the stage ends. Hit points
 * and cooldowns are indexed by character, not by crew slot, so a slot is first translated through
 * progress.crew.
 */
#include "player/rumble.h"
#include "player/status.h"

#include <algorithm>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "effects/wrecks.h"
#include "player/tank.h"
#include "stage/camera.h"

namespace {

constexpr int kWreckTank = 5;

int16_t CountDown(int16_t v) { return v > 0 ? int16_t(v - 1) : 0; }

// At rest the portrait counter is 3 with step 0, which is where UpdatePortrait parks it.
bool HandOverRuns(const CrewStatus& s) { return s.portraitCounter != 3 || s.portraitStep != 0; }

void EndStageInDefeat(Game& g) {
    g.progress.leaveFlag = 1;
    g.progress.stage = 0;
    g.progress.outcome = 1;
}

}  // namespace

int CurrentCharacter(const Game& g) {
    int slot = std::clamp<int>(g.progress.activeCrew, 0, 2);
    return std::clamp<int>(g.progress.crew[slot], 0, kCharacters - 1);
}

// After a fall this stays false until UpdatePortrait makes the incoming member current, which
// holds off driving, firing and further damage.
bool CurrentCrewAlive(const Game& g) { return g.progress.crewHitPoints[CurrentCharacter(g)] > 0; }

int SwitchDelayOf(int character) {
    static const int kDelay[kCharacters] = {31, 49, 1, 3, 1};
    return kDelay[std::clamp(character, 0, kCharacters - 1)];
}

int NextLivingCrewSlot(const Game& g) {
    const int current = g.progress.activeCrew;
    // Looks at the two other slots in wrapping order: from slot 2 it tries 0, then 1.
    for (int k = 1; k <= 2; ++k) {
        const int slot = (current + k) % 3;
        const int c = std::clamp<int>(g.progress.crew[slot], 0, kCharacters - 1);
        if (slot != current && g.progress.crewHitPoints[c] > 0) return slot;
    }
    return -1;
}

bool SwitchToNextCrew(Game& g, bool forced) {
    CrewStatus& s = g.player.status;
    if (!forced && HandOverRuns(s)) return false;
    const int slot = NextLivingCrewSlot(g);
    if (slot < 0) return false;
    // The delay starts with the hand-over, not at its end, so it runs down while the portrait is
    // still moving.
    s.switchDelay = int16_t(SwitchDelayOf(g.progress.crew[slot]));
    RequestSound(g, kSoundCrewChange);
    s.incomingSlot = int16_t(slot);
    if (forced) {
        // The next tank update makes the incoming crew member current at once.
        s.portraitCounter = 15;
        // With step 0 the counter is still 15 at the next UpdatePortrait, which swaps the crew at
        // once instead of after the climb.
        s.portraitStep = 0;
    } else {
        s.portraitStep = 1;
    }
    g.player.weapons.shortMessageTimer = 0;
    g.player.weapons.longMessageTimer = 0;
    return true;
}

void DamagePlayer(Game& g, int n) {
    CrewStatus& s = g.player.status;
    // Integer halving: an n of 1 gives 0, and the check below then ignores the hit.
    const int h = n / 2;
    if (g.camera.mode != -2 || !CurrentCrewAlive(g) || g.player.tankDestroyedCounter > 0 ||
        g.player.fuelOutCounter > 0 || g.progress.fuel <= 0 || h <= 0 || s.invulnerability > 0) {
        return;
    }
    const PlayerTank& t = g.player.tank;
    s.stageDamage += h;
    RequestSound(g, kSoundTankHit);
    StartScreenShake(g.camera, 16);
    ExplosionSmall(g, t.x, t.y);
    // Counted down once per tank update, so unbroken contact hurts once every 16 frames. DrawTank
    // blinks on the same value.
    s.invulnerability = 16;

    const int c = CurrentCharacter(g);
    // An armour of 100000 leaves h as it is; with 200000, an n of 40 gives h = 20 and a loss of
    // 10. Fractions are dropped.
    const int64_t loss = int64_t(h * 100000.0 / g.progress.armour);
    g.progress.crewHitPoints[c] = int32_t(std::max<int64_t>(0, g.progress.crewHitPoints[c] - loss));
    RumbleForHit(g, loss);
    if (g.progress.crewHitPoints[c] > 0) return;

    s.fallenMessageTimer = 100;
    // Kept separately because activeCrew moves on at the next portrait update.
    s.fallenSlot = g.progress.activeCrew;
    // Forced, so a fall in the middle of a hand-over replaces it with a new one.
    if (SwitchToNextCrew(g, true)) {
        s.lastCrewSlot = s.incomingSlot;
        return;
    }
    // Nobody is left: the tank is lost.
    StopEngineSounds(g);
    RumbleForLoss(g);
    g.player.tankDestroyedCounter = 1;
    ExplosionTank(g, t.x, t.y);
    LeaveWreck(g, 0, kWreckTank, t.x, t.y);
}

void UpdatePortrait(Game& g) {
    CrewStatus& s = g.player.status;
    // An unforced hand-over climbs from 3 to 15 in 12 updates, swaps the crew there and takes 12
    // more to fall back.
    s.portraitCounter = int16_t(s.portraitCounter + s.portraitStep);
    if (s.portraitCounter >= 15) {
        s.portraitCounter = 15;
        g.progress.activeCrew = s.incomingSlot;
        s.portraitStep = -1;
    }
    if (s.portraitCounter <= 3) {
        s.portraitCounter = 3;
        s.portraitStep = 0;
    }
}

void UpdateStatusTimers(Game& g) {
    CrewStatus& s = g.player.status;
    for (int slot = 0; slot < 3; ++slot) {
        const int c = std::clamp<int>(g.progress.crew[slot], 0, kCharacters - 1);
        s.weaponCooldown[c] = CountDown(s.weaponCooldown[c]);
    }
    s.invulnerability = CountDown(s.invulnerability);
    s.switchDelay = CountDown(s.switchDelay);
    if (g.player.tankDestroyedCounter > 0) {
        g.player.tankDestroyedCounter++;
        StopEngineSounds(g);
    } else if (g.player.fuelOutCounter > 0) {
        g.player.fuelOutCounter++;
        StopEngineSounds(g);
        // Reaches the cap of 255 at counter 128, one frame before the stage ends.
        s.darkening = int16_t(std::min(255, 2 * g.player.fuelOutCounter));
    }
    if (g.player.tankDestroyedCounter > 128 || g.player.fuelOutCounter > 128) EndStageInDefeat(g);
}

void UseFuel(Game& g) {
    if (g.stage.clearTimer != 0) return;
    CrewStatus& s = g.player.status;
    if (g.progress.fuel > 0 && g.player.tank.stageEvent == 0 && g.camera.mode == -2) {
        g.progress.fuel--;
        // Tested only right after burning a unit, so the message starts once on the way down.
        if (g.progress.fuel == 4000) s.lowFuelMessageTimer = 300;
    }
    if (g.progress.fuel == 0 && g.player.tankDestroyedCounter == 0 && g.player.fuelOutCounter == 0) {
        g.player.fuelOutCounter = 1;
        StopEngineSounds(g);
        RumbleForLoss(g);
    }
}

RestoredFigures RestoreAfterStage(Game& g) {
    RestoredFigures old;
    GameProgress& p = g.progress;
    old.oldFuel = p.fuel;
    // Two thirds of the rest plus 10000: 9000 becomes 16000, while 15000 or more fills up to
    // 20000.
    p.fuel = int16_t(std::min(20000, 2 * p.fuel / 3 + 10000));
    for (int slot = 0; slot < 3; ++slot) {
        const int c = std::clamp<int>(p.crew[slot], 0, kCharacters - 1);
        old.oldHitPoints[slot] = p.crewHitPoints[c];
        const int32_t max = p.crewHitPointsMax[c];
        // A fallen member returns with half the maximum. With a maximum of 300, 90 becomes 210 and
        // 300 stays 300.
        p.crewHitPoints[c] = std::min<int32_t>(max, 2 * p.crewHitPoints[c] / 3 + max / 2);
    }
    // Completes a hand-over that the end of the stage cut short.
    p.activeCrew = g.player.status.incomingSlot;
    return old;
}

// Cooldowns, switch delay and portrait are left alone, so a hand-over under way carries on into
// the next stage.
void ResetStatusForStage(Game& g) {
    CrewStatus& s = g.player.status;
    s.invulnerability = 0;
    s.stageDamage = 0;
    s.fallenMessageTimer = 0;
    s.lowFuelMessageTimer = 0;
    g.player.tankDestroyedCounter = 0;
    g.player.fuelOutCounter = 0;
    s.darkening = 0;
}

// The progress state must be filled in before this call: activeCrew is copied from it here, and
// the tank reset takes its speed from it.
void ResetPlayerForNewGame(Game& g) {
    g.player.status = CrewStatus{};
    // A loaded game starts with the crew member it was saved with.
    g.player.status.incomingSlot = g.player.status.lastCrewSlot = g.progress.activeCrew;
    g.player.weapons = WeaponState{};
    g.player.tankDestroyedCounter = 0;
    g.player.fuelOutCounter = 0;
    ResetTankForNewGame(g);
}
