// The parts of stage 24's sky half. The flying fortress spreads its wings, lights its
// jets, swings its gun pods, spins its cross gun, drops shells from its hull guns, weaves
// beams from its beam guns and opens its launch hatches for the missiles; all of them wait
// for the fixed view. The jet fighter spins its saw when it rams and lays drifting mines.
// The tank's double folds its treads away, lights its jets and carries the crew's turret.
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "effects/effects.h"
#include "effects/hazards.h"
#include "enemy/boss_stage24_sky.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "hostile/stage24_parts.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kBeamGunCell = 5;
constexpr int kWingSpread = 208;
constexpr int kMaxHazards = 29;
constexpr int kHatchLeftSlot = 9;

bool SkyPhase(const Game& g) { return g.camera.fixedViewX >= 0; }

bool Every(const EnemyPart& p, int n) { return n > 0 && p.age % n == 0; }

// The first run: live with its cell and margin; true on that run.
bool Start(EnemyPart& p, int cell, double viewMargin) {
    if (p.state != 1) return false;
    p.state = 2;
    p.score = 0;
    p.cell = cell;
    p.viewMargin = viewMargin;
    return true;
}

// Frees the part and takes it off its host's lists, so that a part made later in the
// same slot is not run twice.
void FreePart(Game& g, EnemyPart& p, Enemy& host) {
    const int index = int(&p - g.enemyParts.slots);
    for (int16_t& q : host.partsA)
        if (q == index) q = -1;
    for (int16_t& q : host.partsB)
        if (q == index) q = -1;
    p.state = 0;
}

// Parts that go as soon as the fortress shows its damaged hull.
bool LostWithHull(Game& g, EnemyPart& p, Enemy& host, bool explodes) {
    if (host.frame == 0) return false;
    if (explodes) ExplosionMedium(g, p.x, p.y);
    FreePart(g, p, host);
    return true;
}

// A jet flame: not drawn until it ignites, added to what lies under it, no shadow, and it
// never dims. True on its first run.
bool StartFlame(EnemyPart& p) {
    if (!Start(p, -1, 192)) return false;
    p.blend = 1;
    p.alpha = 255;
    p.shadow = 0;
    p.dimsOnClear = 0;
    return true;
}

// The flame ignites through cells 0-3 on every other frame, then flickers between 4 and 5.
void Burn(EnemyPart& p) {
    if (p.age % 2 != 0) return;
    p.cell += 1;
    if (p.cell > 5) p.cell = 4;
}

double Toward(double value, double target, double step) { return Approach(value, step, target); }

// Opens by one cell every third count of the trigger, up to `open`.
void OpenStep(EnemyPart& p, int open) {
    if (p.trigger % 3 == 0 && p.cell < open) p.cell += 1;
}

void CloseStep(EnemyPart& p, int closed) {
    if (p.age % 3 == 0 && p.cell > closed) p.cell -= 1;
}

}  // namespace

// ---- the flying fortress

void RunFortressWing(Game& g, EnemyPart& p, Enemy& host) {
    const bool left = p.listSlot == 2;
    if (Start(p, left ? 2 : 3, 80)) return;
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    if (host.scalePercent == 120) {
        p.side = Toward(p.side, left ? -kWingSpread : kWingSpread, 4);
        if (!left && p.side == kWingSpread) host.initMark = 1;  // the engines may start
    }
    p.angle = host.drawHeading;
    if (host.frame != 0) {
        ExplosionMedium(g, p.x, p.y);
        if (left) {
            RequestSound(g, kSoundDeathHeavy);
            StartScreenShake(g.camera, 16);
        }
        FreePart(g, p, host);
    }
}

void RunFortressGunPod(Game& g, EnemyPart& p, Enemy& host) {
    double& swing = p.work;
    double& target = p.offset[0];
    int32_t& mode = p.counter[0];
    int32_t& wait = p.counter[1];
    if (Start(p, 4, 64)) {
        swing = 0;
        mode = 0;
        return;
    }
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    const bool first = p.listSlot == 0;
    if (SkyPhase(g)) {
        const int every = ScaleFireInterval(g, 200);
        if (every > 0 && p.age % every == ScaleFireInterval(g, 60) && host.timerC % 2 == 0 &&
            mode == 0) {
            target = first ? 256 : -256;
            mode = 1;
            wait = 0;
        }
        switch (mode) {
        case 0: swing = Toward(swing, 0, 2.4); break;
        case 1:
            swing = Toward(swing, target, 6.4);
            if (swing == target) mode = 2;
            break;
        case 2:
            if (++wait > 9) {
                target = first ? -128 : 128;
                mode = 3;
                wait = 0;
            }
            break;
        case 3:
            swing = Toward(swing, target, 3.2);
            if (Every(p, ScaleFireInterval(g, 12)) && !g.stage.cleared) {
                FirePartShell(g, p, kBulletShellBig, 1.6, 47, -9);
                FirePartShell(g, p, kBulletShellBig, 1.6, 47, 9);
            }
            if (swing == target) mode = 4;
            break;
        default:
            if (++wait > 9) {
                mode = 0;
                wait = 0;
            }
            break;
        }
    }
    // The pods hang downward and swing about that direction.
    p.angle = NormalizeAngleF(swing + 256);
    LostWithHull(g, p, host, true);
}

void RunFortressBeamGun(Game& g, EnemyPart& p, Enemy& host) {
    int32_t& burst = p.counter[0];
    int32_t& running = p.counter[1];
    if (Start(p, kBeamGunCell, 32)) {
        p.angle = 512;
        return;
    }
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    if (LostWithHull(g, p, host, true)) return;
    if (!SkyPhase(g)) return;
    if (g.player.tank.stageEvent != 0) {
        p.angle = 256;
        return;
    }
    const int every = ScaleFireInterval(g, 90);
    if (every > 0 && p.age % every == ScaleFireInterval(g, 60) && host.timerC >= 3 &&
        running == 0) {
        running = 1;
        burst = 0;
    }
    if (running == 0) {
        p.angle = TurnToward(PartAngleToTank(g, p), p.angle, 2.8);
        p.angle = NormalizeAngleF(p.angle);
        return;
    }
    burst += 1;  // the aim holds while it fires
    if (burst == 32) {
        const double x = OffsetX(g, p.x, 9, 0, p.angle), y = OffsetY(g, p.y, 9, 0, p.angle);
        SpawnEnemyBullet(g, true, 20, false, x, y, 0, p.angle, 280);
        SpawnEnemyBullet(g, true, 21, false, x, y, 0, p.angle, 280);
    }
    if (burst >= 64) running = 0;
}

void RunSkyCrossGun(Game& g, EnemyPart& p, Enemy& host) {
    const bool jet = host.type == kJetFighterType;
    double& spin = p.work;
    double& base = p.offset[0];
    double& rate = p.offset[1];
    int32_t& direction = p.counter[0];
    int32_t& spinning = p.counter[1];
    int32_t& count = p.counter[2];
    if (Start(p, 0, 16)) {
        direction = -1;
        spinning = 0;
        return;
    }
    if (GoneAfterDestroyed(p)) return;
    if (jet) FollowParent(g, p);
    else FollowHost(g, p);
    const bool mayStart = jet ? host.timerD == 0
                              : SkyPhase(g) && (host.timerC == 0 || host.timerC == 1 ||
                                                host.timerC == 3);
    if (Every(p, ScaleIntervalFixed(g, jet ? 210 : 180)) && mayStart && spinning == 0) {
        base = p.angle;
        direction = -direction;
        spin = 0;
        rate = direction * 8;
        count = 0;
        spinning = 1;
    }
    if (spinning == 0) {
        // Idle it faces as the turret base or the hull does, and closes.
        double facing = host.drawHeading;
        if (jet && p.parent >= 0) facing = g.enemyParts.slots[p.parent].angle;
        p.angle = NormalizeAngleF(TurnToward(facing, p.angle, 6.4));
        if (p.age % 3 == 0 && p.cell > 0) p.cell -= 1;
        return;
    }
    count += 1;
    if (count % 3 == 0 && p.cell < 3) p.cell += 1;
    if (p.cell == 3 && Every(p, ScaleFireInterval(g, jet ? 7 : 6)) && !g.stage.cleared) {
        // Four ways at once: sideways both ways, backward and forward.
        struct Muzzle {
            double forward, side;
            int turn;
        };
        static const Muzzle kMuzzles[4] = {{0, -14, -256}, {0, 14, 256}, {-14, 0, 512}, {14, 0, 0}};
        for (const Muzzle& m : kMuzzles) {
            SpawnEnemyBullet(g, true, kBulletAccelerating, false,
                             OffsetX(g, p.x, m.forward, m.side, p.angle),
                             OffsetY(g, p.y, m.forward, m.side, p.angle), 2.9,
                             NormalizeAngleF(p.angle + m.turn), 64);
        }
    }
    p.angle = NormalizeAngleF(base + spin);
    spin += rate;
    if (std::abs(spin) > 1024) spinning = 0;
}

void RunFortressJet(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartFlame(p)) return;
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    if (SkyPhase(g) || host.speed > 0) Burn(p);
    p.angle = host.drawHeading;
    const bool outer = p.listSlot == 4 || p.listSlot == 7;
    if (outer) LostWithHull(g, p, host, true);
}

// The drop guns (upper slots 1-6) and the launch hatches (9 and 10) share the type.
void RunFortressHullGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    const bool hatch = p.listSlot >= kHatchLeftSlot;
    const int closed = hatch ? (p.listSlot == kHatchLeftSlot ? 4 : 8) : 0;
    const int open = closed + 3;
    if (Start(p, closed, 16)) {
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    p.angle = host.drawHeading;
    if (hatch) {
        // The host sets and clears the trigger; the missiles leave while hatch 9 is open.
        if (!SkyPhase(g)) return;
        if (p.trigger == 0) {
            CloseStep(p, closed);
        } else {
            p.trigger += 1;
            OpenStep(p, open);
        }
        return;
    }
    if (LostWithHull(g, p, host, false)) return;
    if (!SkyPhase(g)) {
        p.age = 0;
        return;
    }
    double& shotSpeed = p.work;
    int32_t& shots = p.counter[0];
    const int every = ScaleFireInterval(g, 120);
    const bool pattern = host.timerC == 1 || host.timerC == 2 || host.timerC == 5;
    if (every > 0 && p.age % every == ScaleFireInterval(g, 30) && pattern && p.trigger == 0) {
        shotSpeed = 2.4;
        p.trigger = 1;
        shots = 0;
    }
    if (p.trigger == 0) {
        CloseStep(p, closed);
        return;
    }
    p.trigger += 1;
    OpenStep(p, open);
    if (p.trigger > 15 && p.trigger % 6 == 0) {
        // Straight down the screen, each shell slower than the one before.
        if (!g.stage.cleared)
            SpawnEnemyBullet(g, true, kBulletShell, false, p.x, p.y + 5, shotSpeed, 256, 64);
        shotSpeed -= 0.45;
        if (++shots >= 4) p.trigger = 0;
    }
}

// ---- the jet fighter

void RunJetSaw(Game& g, EnemyPart& p, Enemy& host) {
    double& spinRate = p.work;
    if (Start(p, 1, 160)) {
        p.scale = 80;
        spinRate = 0;
        return;
    }
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    p.brightness = host.brightness;
    p.angle = NormalizeAngleF(p.angle + spinRate);
    if (host.timerD != 0) {
        spinRate = Toward(spinRate, 24, 2.4);
        p.scale = Toward(p.scale, 110, 8);
        host.contactRepeat = 1;  // the tank takes the contact damage every frame it touches
        if (p.age % 6 == 0) RequestSound(g, kSoundSaw);
    } else {
        spinRate = Toward(spinRate, 16, 4);
        p.scale = Toward(p.scale, 90, 4);
        host.contactRepeat = 0;
    }
}

void RunJetTurretBase(Game& g, EnemyPart& p, Enemy& host) {
    if (Start(p, 0, 112)) return;
    FollowHost(g, p);
    if (p.state >= 3) {
        // Wrecked with the body, it swings back in line with it.
        p.state = 3;
        p.angle = NormalizeAngleF(TurnToward(host.drawHeading, p.angle, 6.4));
        return;
    }
    p.angle = host.drawHeading;
}

void RunJetMineLauncher(Game& g, EnemyPart& p, Enemy& host) {
    static const int kOffsets[5] = {0, -128, 128, -64, 64};
    int32_t& recoil = p.counter[0];
    if (Start(p, 4, 16)) {
        recoil = 0;
        return;
    }
    if (p.state >= 3) {
        if (!IsOffView(g, p.x, p.y, p.viewMargin)) ExplosionSmall(g, p.x, p.y);
        FreePart(g, p, host);
        return;
    }
    recoil += 1;
    if (recoil % 4 == 0 && p.cell < 4) p.cell += 1;
    FollowHost(g, p);
    p.brightness = host.brightness;
    const int slot = p.listSlot >= 1 && p.listSlot <= 4 ? p.listSlot : 1;
    p.angle = NormalizeAngleF(host.drawHeading + kOffsets[slot]);
    if (p.age < 161) return;
    // All four share one period; the nose pair fires half a period after the wing pair.
    const int every = ScaleFireInterval(g, 80);
    const int phase = slot <= 2 ? 0 : ScaleFireInterval(g, 40);
    if (every > 0 && p.age % every == phase && host.timerD == 0 &&
        g.effects.activeHazards <= kMaxHazards) {
        LaunchHazard(g, 1, p.x, p.y, int(std::trunc(p.angle)));  // a drifting mine
        recoil = 0;
        p.cell = 1;  // the recoil replays over 12 frames
    }
}

// ---- the tank's double

void RunDoubleTread(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (Start(p, 0, 16)) {
        p.dimsOnClear = 0;
        return;
    }
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    if (host.frame > 3) {
        FreePart(g, p, host);  // folded away into the hull
        return;
    }
    p.cell = host.frame;
    p.angle = host.drawHeading;
}

void RunDoubleJet(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (StartFlame(p)) return;
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    if (host.speed > 0) Burn(p);
    p.angle = host.drawHeading;
}

void RunDoubleTurret(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (Start(p, CurrentCharacter(g), 16)) {
        p.dimsOnClear = 0;
        p.angle = g.player.tank.viewAngle;
        return;
    }
    if (GoneAfterDestroyed(p)) return;
    FollowHost(g, p);
    if (g.player.tank.stageEvent == 3) {
        p.angle = 768;
        return;
    }
    p.angle = std::trunc(TurnToward(host.drawHeading, p.angle, 16));
    p.angle = NormalizeAngleF(p.angle);
}
