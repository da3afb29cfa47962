// The parts of the stage-24 fortress tank: six leg pivots that turn toward its way with
// their track wheels, a central turret carrying a twin laser, a spinning cross gun, two
// flame-fan halves that part to spray a fan of shells, swinging guns and grenade
// launchers; and the lift it rises on, whose doors slide apart and whose platform rises.
// The tank's attack selector (its timerD, 0..5) decides which weapon has the floor; at
// half its hit points (its initMark 1) the laser and the swinging guns break and the
// flame fans open up.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/part_track_wheels.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "hostile/stage24_parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

constexpr int kBulletBomb = 16;
constexpr int kBulletFanShell = 17;
constexpr int kBulletSpinShell = 18;
constexpr int kTurretSlot = 7;
constexpr int kLaserCountdown = 110;
constexpr int kLaserBeamAt = 50;
constexpr int kMaxGrenades = 4;

// The turret's three hold values, written by its riders: it turns only while all are 0.
int32_t& FlameHold(EnemyPart& turret) { return turret.counter[0]; }
int32_t& SwingHold(EnemyPart& turret) { return turret.counter[1]; }
int32_t& LaserHold(EnemyPart& turret) { return turret.counter[2]; }

// The turret of the tank the part hangs on, or null when it is gone.
EnemyPart* TurretOf(Game& g, const Enemy& host) {
    const int t = host.partsB[kTurretSlot];
    return t >= 0 ? &g.enemyParts.slots[t] : nullptr;
}

double ParentAngle(const Game& g, const EnemyPart& p) {
    return p.parent >= 0 ? g.enemyParts.slots[p.parent].angle : 0;
}

bool SecondPhase(const Enemy& host) { return host.initMark != 0; }

// The weapon that has the floor.
bool SelectorIs(const Enemy& host, int a, int b) { return host.timerD == a || host.timerD == b; }

bool EveryFrames(const EnemyPart& p, int n) { return n > 0 && p.age % n == 0; }

bool SightToTankClear(const Game& g, const EnemyPart& p, int toTank) {
    const PlayerTank& t = g.player.tank;
    return !TerrainBlocksSight(g, p.x, p.y, toTank, t.x, t.y, 1, false, 1);
}

// Keeps the part's angle inside the arc about the centre; inside it the angle is kept as
// it is, fractions and all.
void KeepInArc(EnemyPart& p, int hi, double centre, int lo) {
    const int a = int(std::trunc(p.angle));
    const int clamped = ClampToArc(hi, a, int(std::trunc(centre)), lo);
    if (clamped != a) p.angle = NormalizeAngle(clamped);
}

// A part that breaks with a small explosion where it can be seen.
void BreakAt(Game& g, const EnemyPart& p) {
    if (!IsOffView(g, p.x, p.y, p.viewMargin)) ExplosionSmall(g, p.x, p.y);
}

// A rider on the turret or a flame-fan half: destroyed with the tank it bursts and goes;
// live, it keeps to its parent and shines as the tank does. True while live.
bool RidesLive(Game& g, EnemyPart& p, const Enemy& host) {
    if (p.state == 3) {
        BreakAt(g, p);
        p.state = 0;
    }
    if (p.state != 2) return false;
    FollowParent(g, p);
    p.brightness = host.brightness;
    return true;
}

// At half the tank's hit points a gun breaks where it stands: once, with a small
// explosion and the death sound where it can be seen, and the broken picture. True on
// that frame.
bool BreaksNow(Game& g, EnemyPart& p) {
    if (p.cell != 0) return false;
    if (!IsOffView(g, p.x, p.y, p.viewMargin)) {
        ExplosionSmall(g, p.x, p.y);
        RequestSound(g, kSoundDeath);
    }
    p.cell = 1;
    return true;
}

// A shell of the stage from a point on the part, refused further outside the view than
// the margin (and after the clear).
void FireFrom(Game& g, const EnemyPart& p, int type, bool rawSpeed, double speed,
              double forward, double side, double angle, double margin) {
    SpawnEnemyBullet(g, true, type, rawSpeed, OffsetX(g, p.x, forward, side, p.angle),
                     OffsetY(g, p.y, forward, side, p.angle), speed, NormalizeAngleF(angle),
                     margin);
}

// The first run of every part of the tank: live, not shootable, no score.
bool Start(EnemyPart& p, double viewMargin) {
    if (p.state != 1) return false;
    p.state = 2;
    p.score = 0;
    p.viewMargin = viewMargin;
    return true;
}

}  // namespace

void RunTankLegPivot(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (Start(p, 80)) {
        p.cell = 0;
        p.counter[3] = 1;  // it lingers with the wreck
        FollowHost(g, p);
        return;
    }
    if (p.state == 3) {
        p.angle = TurnToward(512, p.angle, 3.2);
        return;
    }
    if (p.state != 2) return;
    FollowHost(g, p);
    p.brightness = host.brightness;
    p.angle = TurnToward(host.heading, p.angle, 1.6);
}

void RunTankTrackWheel(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    // The wheels of the wreck keep rolling while it moves.
    RunParentTrackWheel(g, p, 80, true);
    p.brightness = host.brightness;
}

void RunTankTurret(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (Start(p, 112)) {
        FlameHold(p) = SwingHold(p) = LaserHold(p) = 0;
        FollowHost(g, p);
        return;
    }
    if (p.state == 3) {
        FollowHost(g, p);
        p.angle = TurnToward(host.drawHeading, p.angle, 6.4);
        return;
    }
    if (p.state != 2) return;
    FollowHost(g, p);
    p.brightness = host.brightness;
    if (FlameHold(p) == 0 && SwingHold(p) == 0 && LaserHold(p) == 0)
        p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 4.8);
}

void RunTankTwinLaser(Game& g, EnemyPart& p, int index, Enemy& host) {
    int16_t& countdown = p.trigger;
    int32_t& stop = p.counter[3];
    double& broken = p.offset[0];  // the angle it was left at, from the turret's
    if (Start(p, 64)) {
        countdown = 0;
        stop = 0;
        return;
    }
    if (!RidesLive(g, p, host)) return;
    const double turret = ParentAngle(g, p);
    if (SecondPhase(host)) {
        countdown = 0;
        if (BreaksNow(g, p)) broken = AngleDiffF(p.angle, turret);
        p.angle = NormalizeAngleF(broken + turret);
    } else {
        const int t = PartAngleToTank(g, p);
        p.angle = TurnToward(t, p.angle, countdown != 0 ? 0.4 : 2.8);
        KeepInArc(p, 192, turret, -192);
        // It fires unless the selector gives the floor to the cross gun's turn (0 or 3).
        if (SightToTankClear(g, p, t) && EveryFrames(p, ScaleFireInterval(g, 160)) &&
            host.timerD % 3 != 0 && countdown == 0 && !IsOffView(g, p.x, p.y, 128))
            countdown = kLaserCountdown;
        if (countdown == 0) {
            stop = 0;
        } else {
            if (countdown == kLaserCountdown) {
                RequestSound(g, kSoundBeamCharge);
                SpawnPartLaser(g, p, index, 0, 59, -10);
                SpawnPartLaser(g, p, index, 0, 59, 10);
            }
            if (countdown == kLaserBeamAt) {
                stop = 1;
                RequestSound(g, kSoundBeam);
                SpawnPartLaser(g, p, index, 40, 59, -10);
                SpawnPartLaser(g, p, index, 40, 59, 10);
            }
            countdown -= 1;
        }
    }
    if (EnemyPart* t = TurretOf(g, host)) LaserHold(*t) = countdown;
}

void RunTankCrossGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int16_t& spinning = p.trigger;
    int32_t& count = p.counter[0];
    int32_t& direction = p.counter[1];
    double& base = p.offset[0];
    double& spin = p.offset[1];
    double& rate = p.offset[2];
    if (Start(p, 16)) {
        p.cell = 0;
        direction = -1;
        spinning = 0;
        return;
    }
    if (p.state >= 3) {
        p.state = 0;
        return;
    }
    FollowParent(g, p);
    p.brightness = host.brightness;
    const int every = ScaleIntervalFixed(g, 270);
    if (EveryFrames(p, every) && SelectorIs(host, 1, 2) && !spinning) {
        base = p.angle;
        direction = -direction;
        spin = 0;
        rate = direction * 3.92;
        count = 0;
        spinning = 1;
    }
    if (!spinning) {
        // Closed, facing where the turret faces.
        p.angle = TurnToward(ParentAngle(g, p), p.angle, 6.4);
        if (p.age % 3 == 0 && p.cell > 0) p.cell -= 1;
        return;
    }
    count += 1;
    if (p.cell < 3) {
        if (count % 3 == 0) p.cell += 1;
    }
    if (p.cell >= 3 && EveryFrames(p, ScaleFireInterval(g, 6))) {
        // Open: four shells to the four sides as it turns.
        FireFrom(g, p, kBulletSpinShell, false, 2.9, 0, -14, p.angle - 256, 280);
        FireFrom(g, p, kBulletSpinShell, false, 2.9, 0, 14, p.angle + 256, 280);
        FireFrom(g, p, kBulletSpinShell, false, 2.9, -14, 0, p.angle + 512, 280);
        FireFrom(g, p, kBulletSpinShell, false, 2.9, 14, 0, p.angle, 280);
    }
    p.angle = NormalizeAngleF(base + spin);
    spin += rate;
    if (std::abs(spin) > 1024) spinning = 0;
}

void RunTankFlameFan(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int16_t& mode = p.trigger;
    int32_t& count = p.counter[0];
    int32_t& direction = p.counter[1];
    double& base = p.offset[0];
    double& sweep = p.offset[1];
    double& goal = p.offset[2];
    const bool odd = p.listSlot % 2 == 1;
    if (Start(p, 160)) {
        p.cell = odd ? 1 : 0;
        direction = -1;
        mode = 0;
        return;
    }
    if (p.state == 3) {
        FollowParent(g, p);
        p.angle = TurnToward(host.drawHeading, p.angle, 1.6);
        return;
    }
    if (p.state != 2) return;
    FollowParent(g, p);
    p.brightness = host.brightness;
    const double apart = p.cell == 1 ? 32 : -32;
    p.side = Approach(p.side, 4, mode > 0 ? apart : 0);
    p.angle = ParentAngle(g, p);
    if (!SecondPhase(host)) return;

    const double nozzleX = OffsetX(g, p.x, -9, odd ? 44 : -44, p.angle);
    const double nozzleY = OffsetY(g, p.y, -9, odd ? 44 : -44, p.angle);
    if (host.age % 960 == 300 && mode == 0) {
        mode = 1;
        direction = -direction;
        count = 0;
        base = AngleTo(nozzleX, nozzleY, g.player.tank.x, g.player.tank.y);
        sweep = 0;
        goal = direction > 0 ? 96 : -96;
        RequestSound(g, kSoundDoorOpen);
    }
    if (mode > 0 && std::abs(p.side) == 32 && p.age % 5 == 0) {
        // Five shells each, the two halves' fans mirrored about the aim.
        static constexpr int kFan[5] = {-200, -120, -40, 40, 120};
        const double a = base + sweep;
        for (int k : kFan) {
            const double angle = NormalizeAngleF(odd ? a - k : a + k);
            SpawnEnemyBullet(g, true, kBulletFanShell, true, nozzleX, nozzleY, 9.6, angle, 280);
        }
    }
    switch (mode) {
    case 1:
        if (++count > 48) mode = 2;
        break;
    case 2:
        sweep = Approach(sweep, 0.8, goal);
        if (sweep == goal) {
            mode = 3;
            count = 0;
        }
        break;
    case 3:
        if (++count > 64) mode = 4;
        break;
    case 4:
        sweep = Approach(sweep, 0.8, 0);
        if (sweep == 0) {
            mode = 0;
            RequestSound(g, kSoundDoorClose);
        }
        break;
    default: break;
    }
    host.timerA = mode;
    if (EnemyPart* t = TurretOf(g, host)) FlameHold(*t) = mode;
}

void RunTankSwingingGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int16_t& mode = p.trigger;
    int32_t& wait = p.counter[0];
    double& swing = p.offset[0];
    double& goal = p.offset[1];
    const bool second = p.listSlot == 1;
    if (Start(p, 48)) {
        swing = 0;
        mode = 0;
        return;
    }
    if (!RidesLive(g, p, host)) return;
    if (SecondPhase(host)) {
        // Broken where it was: it swings no more.
        mode = 0;
        BreaksNow(g, p);
    } else {
        if (EveryFrames(p, ScaleFireInterval(g, 200)) && host.timerD > 3 && mode == 0) {
            goal = second ? 256 : -256;
            mode = 1;
        }
        switch (mode) {
        case 0: swing = Approach(swing, 2.4, 0); break;
        case 1:
            swing = Approach(swing, 6.4, goal);
            if (swing == goal) {
                mode = 2;
                wait = 0;
            }
            break;
        case 2:
            if (++wait >= 9) {
                goal = second ? -128 : 128;
                mode = 3;
            }
            break;
        case 3:
            swing = Approach(swing, 4.8, goal);
            if (EveryFrames(p, ScaleFireInterval(g, 7))) {
                FirePartShell(g, p, kBulletShellBig, 2.1, 35, -9);
                FirePartShell(g, p, kBulletShellBig, 2.1, 35, 9);
            }
            if (swing == goal) {
                mode = 4;
                wait = 0;
            }
            break;
        case 4:
            if (++wait >= 9) mode = 0;
            break;
        default: break;
        }
    }
    p.angle = NormalizeAngleF(ParentAngle(g, p) + swing);
    if (EnemyPart* t = TurretOf(g, host)) SwingHold(*t) = mode;
}

void RunTankGrenadeLauncher(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (Start(p, 32)) {
        p.cell = 0;
        p.trigger = 0;
        return;
    }
    if (!RidesLive(g, p, host)) return;
    if (p.trigger == 0) p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 2.8);
    // Each launcher covers its own side of the turret and a little past the front.
    const double turret = ParentAngle(g, p);
    if (p.listSlot == 4) KeepInArc(p, 64, turret, -576);
    else KeepInArc(p, 576, turret, -64);
    const int every = ScaleFireInterval(g, SecondPhase(host) ? 60 : 80);
    const bool fanning = p.parent >= 0 && g.enemyParts.slots[p.parent].trigger != 0;
    if (EveryFrames(p, every) && !fanning && SelectorIs(host, 1, 2) &&
        g.stage.grenadesInFlight < kMaxGrenades && p.trigger == 0)
        p.trigger = 1;
    if (p.trigger == 1) {
        // The speed value is the bomb's blast size.
        if (!g.stage.cleared)
            SpawnEnemyBullet(g, false, kBulletBomb, true, OffsetX(g, p.x, 26, 0, p.angle),
                             OffsetY(g, p.y, 26, 0, p.angle), 75, std::trunc(p.angle), 240);
        p.trigger = 0;
    }
}

void RunLiftPiece(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    int32_t& count = p.counter[0];
    if (p.state == 1) {
        static constexpr int kCells[5] = {3, 4, 2, 0, 1};
        p.cell = p.listSlot >= 0 && p.listSlot < 5 ? kCells[p.listSlot] : 2;
        p.viewMargin = 192;
        p.shadow = 0;
        p.dimsOnClear = 0;
        count = 0;
        p.state = 2;
        FollowHost(g, p);
        return;
    }
    if (p.state != 2) return;
    FollowHost(g, p);
    if (g.camera.mode != kCameraHold) return;  // it opens once the camera is on the lift
    switch (p.listSlot) {
    case 3:
    case 4: {
        // The doors above and below slide apart after a moment.
        if (++count <= 64) return;
        const double goal = p.listSlot == 4 ? 408 : -408;
        if (p.listSlot == 4 && p.side == 136) RequestSound(g, kSoundFinaleHatch);
        p.side = Approach(p.side, 2, goal);
        if (p.listSlot == 4 && p.side == goal) {
            host.timerA = 3;
            StartScreenShake(g.camera, 8);
            p.state = 0;
        }
        break;
    }
    case 0:
    case 1: {
        // Then the side frames slide away and the way up is open.
        if (host.timerA != 3) return;
        const double goal = p.listSlot == 1 ? 220 : -220;
        if (p.listSlot == 1 && p.forward == 68) RequestSound(g, kSoundFinaleHatch);
        p.forward = Approach(p.forward, 2, goal);
        if (p.listSlot == 1 && p.forward == goal) {
            host.state = 3;
            StartScreenShake(g.camera, 8);
            p.state = 0;
        }
        break;
    }
    default: break;
    }
}

void RunStage24LiftPlatform(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    RunRisingPlatform(g, p, host, kSoundFinaleElevator);
}
