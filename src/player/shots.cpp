/*
 * Runs the player's shot slots through a small life cycle kept in each slot's state. A spawn fills
 * in little more than place, angle and kind and leaves state 1; the first update copies the kind's
 * table row, lets its shape function set the rest and moves on to state 2. Later updates go
 * through a switch on the kind, until a hit, terrain or the edge of the view asks for state 3, or
 * the slot is freed with 0. The meaning of aux changes with the kind, so a slot is cleared before
 * it is reused.
 */
#include "player/shots.h"

#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/input.h"
#include "core/random.h"
#include "effects/effects.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

// The search for a free slot starts past the grenade in 96 and its blast in 97, so an enemy blast
// cannot take either.
constexpr int kFirstFreeShot = 98;
constexpr int kNoFlash = 4;  // flash frames 0..3 are drawn

// The level of the character who powers a kind: 1 for the kinds of no crew member.
int LevelOf(const Game& g, int owner) {
    if (owner < 0) return 1;
    // The clamp keeps the level usable as an index: ByLevel reads entry level - 1, so 1 gives
    // entry 0 and 8 gives entry 7.
    return std::clamp<int>(g.progress.weaponLevel[owner], 1, 8);
}

int ByLevel(const int (&table)[8], int level) { return table[level - 1]; }

// The level that powers a kind (its owner in the kind table below).
int Level(const Game& g, int kind);

void Advance(Game& g, PlayerShot& s) {
    // Only the table index is normalized; moveAngle keeps its raw value, which a sized blast needs
    // as its size.
    const int a = NormalizeAngle(s.moveAngle);
    s.dx = s.speed * g.trig.cos[a];
    s.dy = s.speed * g.trig.sin[a];
    s.x += s.dx;
    s.y += s.dy;
}

// Two circles of radius 4 lie on the shot's axis, level pixels behind and ahead of its centre. At
// level 8 they sit at -8 and 8 and cover 24 pixels of length.
void SetShellCircles(PlayerShot& s, int level) {
    for (int c = 0; c < 2; ++c) {
        s.circleRadius[c] = 4;
        s.circleSide[c] = 0;
    }
    s.circleForward[0] = int16_t(-level);
    s.circleForward[1] = int16_t(level);
}

void SetCentreCircle(PlayerShot& s, int radius) {
    s.circleRadius[0] = int16_t(radius);
    s.circleForward[0] = s.circleSide[0] = 0;
    // ShotTouches skips a circle of radius 0, so only the centre one counts.
    s.circleRadius[1] = 0;
}

// ---- expanding blasts (kinds 3, 7, 8): aux 0 the radius, aux 1 the end radius

void ShapeExpandingBlast(PlayerShot& s) {
    const double R = s.aux[1];
    const int r = int(s.aux[0]);
    // Damage falls as the blast widens. With R = 300 it is (375 - 30) * 450 / 300 = 517 at radius
    // 30 and 112 at the full 300. R divides here, so it must not be 0.
    s.damage = int32_t((R * 1.25 - s.aux[0]) * 450 / R);
    SetCentreCircle(s, r * 61 / 100);
    s.drawRadius = r * 96 / 100;
}

void SetUpExpandingBlast(PlayerShot& s, double r0, double R) {
    s.aux[0] = r0;
    s.aux[1] = R;
    s.frame = 0;
    if (R <= 0) {
        s.state = 0;  // a blast of no size has nothing to hurt with
        return;
    }
    ShapeExpandingBlast(s);
}

void UpdateExpandingBlast(PlayerShot& s) {
    const double R = s.aux[1];
    s.damage = int32_t((R * 1.25 - s.aux[0]) * 450 / R);
    s.aux[0] = Approach(s.aux[0], R / 20, R);
    ShapeExpandingBlast(s);
    // The frame steps at ages 8, 16, 24 and 32, and the last step frees the slot. Growing by R /
    // 20 from R / 10, the blast is at full size by about age 18 and holds it until then.
    if (s.age % 8 == 0) s.frame++;
    if (s.frame > 3) s.state = 0;
}

// ---- grenade blast (kind 2): aux 0 radius, aux 1 growth, aux 2 largest radius

void UpdateGrenadeBlast(Game& g, PlayerShot& s) {
    static const int kEnergy[8] = {450, 454, 461, 476, 506, 566, 697, 989};
    // Hits count on even ages only, so a target inside the blast is struck on every second update
    // at most.
    s.canHit = s.age % 2 == 0;
    if (s.age > 15) s.frame = 1;
    if (s.age > 20) s.frame = 2;
    if (s.age >= 26) s.frame = 3;
    const double max = s.aux[2];
    const int e = ByLevel(kEnergy, Level(g, kShotGrenadeBlast));
    // Uses the radius before this update's growth, while the circle below uses the grown one. At
    // level 1 the first result is (101.25 - 25) * 450 / 81, cut to 423, and three quarters of that
    // gives 317.
    const double inner = std::trunc((max * 1.25 - std::trunc(s.aux[0])) * e / max);
    int damage = int(inner * 0.75);
    if (damage < 0) damage = 1;
    s.damage = damage;
    s.aux[0] = Approach(s.aux[0], s.aux[1], max);
    const int r = int(s.aux[0]);
    SetCentreCircle(s, r * 70 / 100);
    s.drawRadius = r * 96 / 100;
    if (s.age > 30) {
        s.state = 0;
        // The throw distance goes back to 128 when the blast is over, at age 31, not when the
        // grenade leaves the tank.
        g.player.weapons.charge = 128;
    }
}

// ---- grenade (kind 1): aux 0/1 target, aux 2 deceleration, aux 3/4 start point

void FlyGrenade(Game& g, PlayerShot& s) {
    s.speed = std::max(0.0, s.speed - s.aux[2]);
    s.frame = 4;
    if (s.speed < 4) s.frame = 5;
    if (s.speed < 2) s.frame = 6;
    if (s.speed < 1) s.frame = 7;
    s.overlay = int16_t(s.frame - 2);
    Advance(g, s);
    const double flown = std::hypot(s.x - s.aux[3], s.y - s.aux[4]);
    const double range = std::hypot(s.aux[0] - s.aux[3], s.aux[1] - s.aux[4]);
    // The grenade may run out of speed short of the target or step past it, so either case puts it
    // exactly on the target. State 3 makes the next update land it.
    if (s.speed == 0 || flown >= range) {
        s.x = s.aux[0];
        s.y = s.aux[1];
        s.state = 3;
    }
}

void LandGrenade(Game& g, int slot) {
    PlayerShot& s = g.player.shots[slot];
    SpawnEffect(g, 3, 1, s.x, s.y, 0, 0, 0);
    // The blast takes the slot after the grenade, replacing what was there. UpdateShots walks
    // upwards, so the same pass also sets the blast up if its range includes that slot.
    if (slot + 1 < kShotSlots) {
        PlayerShot& blast = g.player.shots[slot + 1];
        ClearShotSlot(blast);
        blast.state = 1;
        blast.kind = kShotGrenadeBlast;
        blast.x = s.x;
        blast.y = s.y;
        blast.moveAngle = blast.spinAngle = s.spinAngle;
    }
    s.state = 0;
}

// ---- flail (kind 5): aux 0 reach, aux 1 far reach, aux 2 top speed, aux 3 phase

bool FlailWithdrawn(const Game& g) {
    return g.player.tankDestroyedCounter > 0 || g.player.fuelOutCounter > 0 ||
           g.player.tank.stageEvent != 0 || g.stage.objectSplit == 9999;
}

void UpdateFlail(Game& g, PlayerShot& s) {
    if (FlailWithdrawn(g)) {
        s.state = 0;
        return;
    }
    const double v = s.aux[2];
    double& d = s.aux[0];
    double& phase = s.aux[3];
    // The phase holds whole numbers, so the exact comparisons work: 0 flies out, 1 to 48 coast and
    // pause, 49 reels in, 81 to 119 rest and 120 looks at the button.
    if (phase == 0) {
        // Out to the far reach...
        d = Approach(d, v, s.aux[1]);
        if (d == s.aux[1]) phase = 1;
    } else if (phase < 49) {
        // ...coasting to a stop, then a pause...
        d += s.speed;
        // Speed is used up after about 24 of the 48 updates, and the rest are the pause. The coast
        // adds about 12.5 * v to the reach, 84 pixels at level 1 where v is 6.72.
        s.speed = std::max(0.0, s.speed - v / 24);
        phase += 1;
    } else if (phase == 49) {
        // ...reeled back in...
        s.speed = Approach(s.speed, v / 24, v);
        d = Approach(d, s.speed, 32);
        if (d == 32) phase = 81;
    } else if (phase < 120) {
        phase += 1;  // ...resting at the muzzle.
    }
    if (phase == 120) {
        // A held button starts a new swing. Otherwise the phase drops to 80, and the button is
        // looked at again 40 updates later.
        if (std::max(0, PadSlotHold(g, g.settings.padBinding[kPadShot])) >= 1) {
            phase = 0;
            s.speed = v;
            RequestSound(g, kSoundFlailShot);
        } else {
            phase = 80;
        }
    }
    const PlayerTank& t = g.player.tank;
    // The place is worked out anew from the tank on each update, so the flail swings with the view
    // instead of flying on its own.
    s.x = OffsetX(g, t.x, d, 0, t.viewAngle);
    s.y = OffsetY(g, t.y, d, 0, t.viewAngle);
    s.spinAngle = s.moveAngle = t.viewAngle;
    s.canHit = s.age % 2 == 0;
    if (s.age % 3 == 0) s.frame = (s.frame + 1) % 4;
    // While its owner is in action the flail fades in; after a switch it loses 4 per update, so
    // from 255 it lasts 64 more updates before the slot is freed.
    if (CurrentCharacter(g) == 4) {
        s.blendValue = int16_t(std::min(255, s.blendValue + 16));
    } else {
        s.blendValue = int16_t(std::max(0, s.blendValue - 4));
        if (s.blendValue <= 0) s.state = 0;
    }
}

// ---- discs (kind 6) and debris (kind 9) slow down and burn out

void UpdateBurning(PlayerShot& s, Game& g) {
    Advance(g, s);
    // The starting frame sets the lifetime. From SpawnShot's frame 4 the speed halves at ages 5,
    // 10 and 15 and the shot is gone at 20; from SpawnFreeShot's frame 0 it is gone at 40.
    if (s.age % 5 == 0) {
        s.frame++;
        if (s.frame >= 5) s.speed /= 2;
    }
    if (s.frame > 7) s.state = 0;
}

// ---- the set-up of each kind on its first frame

void ShapeShell(Game&, PlayerShot& s, int level) {
    s.speed = 9;
    SetShellCircles(s, level);
    s.scale = level * 4 + 68;
}

void ShapeGrenade(Game& g, PlayerShot& s, int level) {
    const PlayerTank& t = g.player.tank;
    // At least 1, because the deceleration below divides by it.
    const int charge = std::max<int>(1, g.player.weapons.charge);
    s.speed = 9;
    // The target is measured from the tank's centre, but the flight starts at the muzzle, whose
    // position goes into aux 3 and 4 for the range test.
    s.aux[0] = OffsetX(g, t.x, charge, 0, s.moveAngle);
    s.aux[1] = OffsetY(g, t.y, charge, 0, s.moveAngle);
    // A longer throw brakes more gently: charge 128 loses 0.357 per update and charge 256 half as
    // much, so the stopping distance grows in step with the charge.
    s.aux[2] = 256.0 / charge / 5.6;
    s.aux[3] = s.x;
    s.aux[4] = s.y;
    s.scale = level * 2 + 68;
    s.tintLevel = int16_t(level);
}

void ShapeGrenadeBlast(Game&, PlayerShot& s, int level) {
    // The largest radius runs from 81 at level 1 to 144 at level 8. Growth is a 25th of it per
    // update.
    const double max = level * 9 + 72;
    s.aux[0] = 25;
    s.aux[1] = max / 25;
    s.aux[2] = max;
    s.frame = 0;
    SetCentreCircle(s, 25 * 70 / 100);
}

// The angle given at the spawn is the end radius here: 200 makes a blast that grows from 20 to
// 200.
void ShapeSizedBlast(Game&, PlayerShot& s, int) { SetUpExpandingBlast(s, s.moveAngle / 10.0, s.moveAngle); }
void ShapeBigBlast(Game&, PlayerShot& s, int) { SetUpExpandingBlast(s, 30, 300); }
void ShapeBlast(Game&, PlayerShot& s, int) { SetUpExpandingBlast(s, 17.5, 175); }

void ShapeSpread(Game& g, PlayerShot& s, int level) {
    // Gives 8.2 to 9.8 in steps of 0.1, so shots fired together draw apart.
    s.speed = (NextRandom(g) % 17) / 10.0 + 8.2;
    SetShellCircles(s, level);
    s.scale = level * 4 + 68;
}

void ShapeFlail(Game&, PlayerShot& s, int level) {
    s.frame = 0;
    SetCentreCircle(s, (level * 6 + 64) * 32 / 100);
    // Starts at the same distance of 32 to which UpdateFlail reels it back.
    s.aux[0] = 32;
    s.aux[1] = level * 7.7 + 132;
    s.aux[2] = level * 0.32 + 6.4;
    s.aux[3] = 0;
    s.speed = s.aux[2];
}

void ShapeDisc(Game& g, PlayerShot& s, int level) {
    s.speed = level * 0.25 * 0.9 + 4.5;
    SetCentreCircle(s, 9);
    s.scale = 40;
    s.spinAngle = NextRandom(g) % 1024;
}

void ShapeDebris(Game& g, PlayerShot& s, int) {
    s.speed = 6.4;
    SetCentreCircle(s, 24);
    s.scale = 100;
    s.spinAngle = NextRandom(g) % 1024;
}

constexpr SoundId kSilent = SoundId(-1);

// What every kind starts with. The shape sets the rest: speed, circles, size and the
// kind's own values (it may override the damage and the drawing radius).
struct ShotKindRow {
    int owner;              // the character whose level powers it, -1 none (level 1)
    SoundId sound;          // requested when it sets off
    int damage[8];          // by level, times damageScale
    double damageScale;
    double killRadius;      // off-view radius that ends it, -1 never
    double drawRadius;
    int16_t blendMode, blendValue;
    bool noFlash;           // the muzzle flash is not drawn
    uint8_t endsOnHit, canHit;
    int16_t overlay;        // -1 none
    void (*shape)(Game& g, PlayerShot& s, int level);
};

// Indexed by kind, so the rows must keep the order of ShotKind. A kind without a row would get a
// null shape, which SetUp calls. Empty damage lists give 0, and those kinds that hurt work out
// their damage as they grow.
constexpr ShotKindRow kShotKindRows[kShotKinds] = {
    // kShotShell
    {0, kSoundShellShot, {600, 605, 615, 635, 675, 755, 930, 1320}, 1.0, 64, 16, 0, 0, false, 1, 1, 0,
     ShapeShell},
    // kShotGrenade: it flies over everything to its target
    {2, kSoundGrenadeShot, {}, 1.0, 128, 128, 0, 0, false, 0, 0, -1, ShapeGrenade},
    // kShotGrenadeBlast: its damage grows and shrinks with it
    {2, kSoundTankGrenadeBlast, {}, 1.0, -1, 256, 1, 192, true, 0, 1, -1, ShapeGrenadeBlast},
    // kShotSizedBlast, its end radius from the spawn angle
    {-1, kSilent, {}, 1.0, -1, 0, 1, 192, true, 0, 1, -1, ShapeSizedBlast},
    // kShotSpread
    {1, kSoundSpreadShot, {200, 202, 206, 214, 229, 259, 319, 440}, 1.12, 64, 16, 0, 0, false, 1, 1, 1,
     ShapeSpread},
    // kShotFlail
    {4, kSoundFlailShot, {120, 121, 123, 127, 135, 151, 186, 264}, 1.1, -1, 256, 1, 16, true, 0, 1, -1,
     ShapeFlail},
    // kShotDisc
    {3, kSoundDiscShot, {150, 152, 155, 160, 170, 190, 233, 330}, 1.1, 64, 16, 1, 192, true, 1, 1, -1,
     ShapeDisc},
    // kShotBigBlast
    {-1, kSilent, {}, 1.0, -1, 0, 1, 192, true, 0, 1, -1, ShapeBigBlast},
    // kShotBlast
    {-1, kSilent, {}, 1.0, -1, 0, 1, 192, true, 0, 1, -1, ShapeBlast},
    // kShotDebris
    {-1, kSilent, {150, 150, 150, 150, 150, 150, 150, 150}, 1.0, -1, 32, 1, 64, true, 1, 1, -1, ShapeDebris},
};

int Level(const Game& g, int kind) { return LevelOf(g, kShotKindRows[kind].owner); }

void SetUp(Game& g, int slot) {
    PlayerShot& s = g.player.shots[slot];
    if (!IsShotKind(s.kind)) {
        s.state = 0;
        return;
    }
    const ShotKindRow& row = kShotKindRows[s.kind];
    const int level = Level(g, s.kind);
    // The product is cut to a whole number: a spread shot at level 8 does 440 * 1.12 = 492.8, so
    // 492.
    s.damage = int32_t(row.damageScale * ByLevel(row.damage, level));
    s.killRadius = row.killRadius;
    s.drawRadius = row.drawRadius;
    s.blendMode = row.blendMode;
    s.blendValue = row.blendValue;
    if (row.noFlash) s.flashFrame = kNoFlash;
    s.endsOnHit = row.endsOnHit;
    s.canHit = row.canHit;
    s.overlay = row.overlay;
    // Comes after the row is copied, because the shape may replace the damage and drawing radius
    // set above.
    row.shape(g, s, level);
    if (row.sound != kSilent) RequestSound(g, row.sound);
    // The check leaves a slot free when the shape has just freed it, as a blast of no size does.
    if (s.state == 1) s.state = 2;
}

void Step(Game& g, int slot) {
    PlayerShot& s = g.player.shots[slot];
    // Setting up takes the whole first update, so a new shot does not move until the next one.
    if (s.state == 1) {
        SetUp(g, slot);
        return;
    }
    switch (s.kind) {
    case kShotShell:
    case kShotSpread:
        if (s.state == 2) {
            Advance(g, s);
            s.frame = 4;
        } else {
            EndShot(g, slot, 18);
        }
        break;
    case kShotDisc:
        if (s.state == 2) {
            // A disc leaves the muzzle at 40 percent and grows by 4 per update, reaching 72 at
            // level 1 after 8 updates.
            s.scale = Approach(s.scale, 4, Level(g, s.kind) * 4 + 68);
            UpdateBurning(s, g);
        } else {
            EndShot(g, slot, -1);
        }
        break;
    case kShotGrenade:
        if (s.state == 2) {
            FlyGrenade(g, s);
        } else {
            LandGrenade(g, slot);
        }
        break;
    // The rows of the flail and the blasts clear endsOnHit, so hits and terrain do not put them in
    // state 3 and they need no ending branch.
    case kShotGrenadeBlast: UpdateGrenadeBlast(g, s); break;
    case kShotFlail: UpdateFlail(g, s); break;
    case kShotSizedBlast:
    case kShotBigBlast:
    case kShotBlast: UpdateExpandingBlast(s); break;
    case kShotDebris:
        if (s.state == 2) {
            UpdateBurning(s, g);
        } else {
            // Burnt out: no more hits, it flickers away where it stopped.
            s.canHit = 0;
            s.speed = 0;
            if (s.age % 2 == 0) s.frame++;
            if (s.frame > 7) s.state = 0;
        }
        break;
    default: s.state = 0; break;
    }
}

}  // namespace

void ClearShotSlot(PlayerShot& s) { s = PlayerShot{}; }

void ClearShots(Game& g) {
    for (PlayerShot& s : g.player.shots) ClearShotSlot(s);
}

bool IsShotKind(int kind) { return kind >= 0 && kind < kShotKinds; }

void SpawnShot(Game& g, int slot, int angleOffset, int kind, int muzzle) {
    // A bad slot or kind is ignored, but a shot already in a valid slot is overwritten without its
    // ending.
    if (slot < 0 || slot >= kShotSlots || !IsShotKind(kind)) return;
    const PlayerTank& t = g.player.tank;
    PlayerShot& s = g.player.shots[slot];
    ClearShotSlot(s);
    s.state = 1;
    s.kind = kind;
    s.x = OffsetX(g, t.x, muzzle, 0, t.viewAngle);
    s.y = OffsetY(g, t.y, muzzle, 0, t.viewAngle);
    // The offset turns the flight, not the starting point, which stays straight ahead along the
    // view. The flash angle below keeps only the offset.
    s.moveAngle = s.spinAngle = NormalizeAngle(t.viewAngle + angleOffset);
    s.frame = 4;
    s.ending = 0;
    s.flashFrame = 0;
    s.flashForward = muzzle;
    s.flashSide = 0;
    s.flashAngle = int16_t(angleOffset);
}

int SpawnFreeShot(Game& g, int kind, double x, double y, int angle) {
    if (!IsShotKind(kind)) return -1;
    for (int i = kFirstFreeShot; i < kShotSlots; ++i) {
        PlayerShot& s = g.player.shots[i];
        if (s.state != 0) continue;
        ClearShotSlot(s);
        s.state = 1;
        s.kind = kind;
        s.x = x;
        s.y = y;
        s.moveAngle = s.spinAngle = angle;  // a sized blast reads its size here
        return i;
    }
    return -1;
}

void EndShot(Game& g, int slot, int effectKind) {
    PlayerShot& s = g.player.shots[slot];
    // Called on each update of the ending, but this part runs once. Restarting the age at 1 times
    // the pictures: frame 8 first, then a step at ages 3, 6, 9 and 12, where the last one frees
    // the slot.
    if (!s.ending) {
        s.ending = 1;
        s.age = 1;
        if (effectKind >= 0 && s.frame < 8) {
            const int spin = NextRandom(g) % 1024;
            SpawnEffect(g, effectKind, 1, s.x, s.y, spin, 0, 0);
        }
    }
    s.frame = std::max(s.frame, 8);
    if (s.age % 3 == 0) s.frame++;
    if (s.frame > 11) s.state = 0;
}

void ShotHitTarget(Game& g, PlayerShot& s, bool targetInvulnerable) {
    // A blast or flail passes through here unchanged and can hit again later. For other shots
    // state 3 makes ShotCanHit false, so one shot cannot hit twice.
    if (!s.endsOnHit) return;
    s.state = 3;
    SpawnEffect(g, targetInvulnerable ? 30 : 31, 1, s.x, s.y, s.spinAngle, 0, 0);
}

void UpdateShots(Game& g, int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, kShotSlots);
    for (int i = first; i < end; ++i) {
        PlayerShot& s = g.player.shots[i];
        if (s.state == 0) continue;
        // Drawing comes before the step, so shots still show while the fuel-out counter holds them
        // in place.
        DrawShot(g, i);
        if (g.player.fuelOutCounter > 0) continue;  // the world stands still

        // Kept for the terrain test, which takes the position before the step as well as the new
        // one.
        const double oldX = s.x, oldY = s.y;
        Step(g, i);
        s.age = (s.age + 1) % 65535;
        if (s.state == 0) continue;

        // Shots that do not end on hit skip both tests, so a grenade crosses terrain and a blast
        // outlives leaving the view.
        if (s.endsOnHit && IsOffView(g, s.x, s.y, s.killRadius)) {
            // A shot whose muzzle flash is still in frames 0 to 3 ends through state 3 instead of
            // losing its slot at once.
            s.state = s.flashFrame > 3 ? 0 : 3;
        } else if (s.state == 2 && s.endsOnHit) {
            int normal = 0;
            if (TerrainHit(g, 2, 2, nullptr, normal, s.x, s.y, oldX, oldY) >= 0) s.state = 3;
        }
        // Moves on every second update and stops at 100, so a long-lived shot cannot overflow the
        // counter.
        if (s.age % 2 == 0 && s.flashFrame < 100) s.flashFrame++;
    }
}

// Takes a snapshot in slot order. EndShotsThatMayHit must follow once the tank's frame is done, or
// later hit tests would keep looking at this old list and miss newer shots.
void ListShotsThatMayHit(Game& g) {
    PlayerState& p = g.player;
    int n = 0;
    for (int i = 0; i < kShotSlots; ++i)
        if (ShotCanHit(p.shots[i])) p.hitCandidates[n++] = int16_t(i);
    p.hitCandidateCount = int16_t(n);
}
