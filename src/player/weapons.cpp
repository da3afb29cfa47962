#include "player/weapons.h"

#include <algorithm>

#include "audio/sound.h"
#include "game/game.h"
#include "core/input.h"
#include "core/random.h"
#include "player/shots.h"
#include "player/status.h"

namespace {

constexpr int kLowSlots = 24;          // shells and discs
constexpr int kGrenadeSlot = 96;
constexpr int kGrenadeBlastSlot = 97;
// The same slot as the grenade, so neither can start while the other still occupies it.
constexpr int kFlailSlot = 96;
constexpr int kChargeThrow = 160;      // a shorter charge is a fumbled throw
constexpr int kChargeMax = 320;
constexpr int kChargeRest = 128;

// The frame a weapon fires in does not count towards its cooldown: a cooldown of 31 leaves
// 31 whole frames without fire, so a held cannon fires every 32 frames. (Counting the
// firing frame would give 31; the held cannon's every 32 frames is what the game keeps.)
void StartCooldown(int16_t& cooldown, int frames) { cooldown = int16_t(frames + 1); }

int Hold(const Game& g, int slot) { return std::max(0, PadSlotHold(g, slot)); }

bool HandOverRuns(const CrewStatus& s) { return s.portraitCounter != 3 || s.portraitStep != 0; }

int FirstFreeLowSlot(const Game& g) {
    for (int i = 0; i < kLowSlots; ++i) {
        if (g.player.shots[i].state == 0) return i;
    }
    return -1;
}

// The first group of six adjacent free slots (0, 6, 12 or 18), or -1.
int FreeSpreadGroup(const Game& g) {
    for (int j = 0; j < kLowSlots; j += 6) {
        bool free = true;
        for (int k = 0; k < 6; ++k) free = free && g.player.shots[j + k].state == 0;
        if (free) return j;
    }
    return -1;
}

void ClearGrenadeMessages(WeaponState& w) {
    w.shortMessageTimer = 0;
    w.longMessageTimer = 0;
    w.failedThrows = 0;
}

void WeaponChange(Game& g) {
    CrewStatus& s = g.player.status;
    if (Hold(g, g.settings.padBinding[kPadWeaponChange]) != 1) return;
    if (HandOverRuns(s)) {
        s.lastCrewSlot = s.incomingSlot;
        return;
    }
    const int slot = NextLivingCrewSlot(g);
    if (slot < 0) {
        s.lastCrewSlot = g.progress.activeCrew;
        return;
    }
    s.lastCrewSlot = int16_t(slot);
    s.switchDelay = int16_t(SwitchDelayOf(g.progress.crew[slot]));
    s.incomingSlot = int16_t(slot);
    s.portraitStep = 1;
    RequestSound(g, kSoundCrewChange);
    ClearGrenadeMessages(g.player.weapons);
}

// The grenade is charged by holding Shot and thrown on release.
void Grenade(Game& g, int16_t& cooldown) {
    WeaponState& w = g.player.weapons;
    const CrewStatus& s = g.player.status;
    if (cooldown != 0) return;
    const bool held = Hold(g, g.settings.padBinding[kPadShot]) >= 1;
    if (held) {
        if (s.portraitCounter == 3) {
            // The charge grows by 2 a frame: from 156 two held frames reach the 160 needed, from
            // 128 it takes 16.
            w.charge = int16_t(std::min(kChargeMax, w.charge + 2));
            w.charging = 1;
        }
        return;
    }
    if (!w.charging) return;
    w.charging = 0;
    if (w.charge >= kChargeThrow) {
        const bool busy = g.player.shots[kGrenadeSlot].state != 0 ||
                          g.player.shots[kGrenadeBlastSlot].state != 0;
        if (!busy && !HandOverRuns(s)) {
            SpawnShot(g, kGrenadeSlot, 0, kShotGrenade, 23);
            StartCooldown(cooldown, 1);
        }
        return;
    }
    // Too short a charge: the crew member fumbles, and says so.
    if (w.charge > kChargeRest) {
        // Each counted fumble starts the short message; the fifth also starts the long one and
        // clears the count. While the long message runs, fumbles are not counted.
        if (w.failedThrows != 5 && w.longMessageTimer == 0) {
            w.shortMessageTimer = 96;
            w.failedThrows++;
        }
        if (w.failedThrows == 5) {
            w.failedThrows = 0;
            w.longMessageTimer = 300;
        }
    }
    w.charge = kChargeRest;
}

}  // namespace

void FireWeapons(Game& g) {
    if (g.stage.frameCounter < 30) return;
    CrewStatus& s = g.player.status;
    WeaponChange(g);

    const int character = CurrentCharacter(g);
    int16_t& cooldown = s.weaponCooldown[character];
    if (character != 2) {
        // While anyone else is active the charge waits at 156, so character 2 takes over just
        // short of a full throw.
        g.player.weapons.charge = 156;
        g.player.weapons.charging = 0;
    }
    if (character == 2) {
        Grenade(g, cooldown);
        return;
    }
    const bool canFire = cooldown == 0 && Hold(g, g.settings.padBinding[kPadShot]) >= 1 &&
                         s.switchDelay == 0 && s.portraitCounter == 3;
    if (!canFire) return;

    switch (character) {
    case 0: {
        const int slot = FirstFreeLowSlot(g);
        // Leaving before StartCooldown lets a held button try again on the next frame.
        if (slot < 0) return;
        SpawnShot(g, slot, 0, kShotShell, 33);
        StartCooldown(cooldown, 31);
        break;
    }
    case 1: {
        const int j = FreeSpreadGroup(g);
        if (j < 0) return;
        // Six shells fan out 1 to 41 units either side of the turret.
        for (int k = 0; k < 3; ++k) {
            // For k of 0, 1 and 2 this gives -41 to -29, -27 to -15 and -13 to -1; the right side
            // mirrors these bands. Separate statements keep the order of the random draws fixed.
            const int left = NextRandom(g) % 13 + 14 * k - 41;
            SpawnShot(g, j + 2 * k, left, kShotSpread, 25);
            const int right = NextRandom(g) % 13 - 14 * k + 29;
            SpawnShot(g, j + 2 * k + 1, right, kShotSpread, 25);
        }
        StartCooldown(cooldown, 49);
        break;
    }
    case 3: {
        const int slot = FirstFreeLowSlot(g);
        if (slot < 0) return;
        SpawnShot(g, slot, 0, kShotDisc, 32);
        StartCooldown(cooldown, 3);
        break;
    }
    case 4:
        if (g.player.shots[kFlailSlot].state != 0) return;
        SpawnShot(g, kFlailSlot, 0, kShotFlail, 26);
        StartCooldown(cooldown, 1);
        break;
    default: break;
    }
}

void ResetWeaponsForStage(Game& g) {
    WeaponState& w = g.player.weapons;
    w.charge = 156;
    w.chargeShown = 1;
    w.charging = 0;
    w.shortMessageTimer = 0;
    w.longMessageTimer = 0;
}
