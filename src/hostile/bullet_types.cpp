// The general bullet types: shells, the accelerating shell, the mine, the blast clouds,
// the lobbed grenade and explosion debris. Each sets itself up in state 1, flies and
// animates in state 2 and plays its dying cells in state 3.
#include <algorithm>
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "hostile/bullet_types.h"
#include "hostile/bullets.h"
#include "player/shots.h"
#include "stage/camera.h"
#include "stage/geometry.h"

void FlightCells(EnemyBullet& b) {
    if (b.age % 3 != 0) return;
    b.cell += 1;
    if (b.cell > 7) b.cell = 4;
}

void DyingCells(EnemyBullet& b) {
    b.cell = std::max(b.cell, 8);
    if (b.age % 3 != 0) return;
    b.cell += 1;
    if (b.cell > 11) b.state = 0;
}

namespace {

void VelocityFromHeading(const Game& g, EnemyBullet& b) {
    const int h = NormalizeAngle(b.heading);
    b.vx = g.trig.cos[h] * b.speed;
    b.vy = g.trig.sin[h] * b.speed;
}

void Move(EnemyBullet& b) {
    b.x += b.vx;
    b.y += b.vy;
}

int RandomAngle(Game& g) { return NextRandom(g) % 1024; }

// Types 5 and 12 grow with their damage, so heavier shots look and hit bigger.
void SizeByDamage(EnemyBullet& b) {
    b.scale = (b.damage + 240) / 350.0 * 100;
    b.circleRadius[0] = int16_t(std::trunc(b.scale * 6 / 100));
}

void StraightShell(Game& g, EnemyBullet& b) {
    switch (b.state) {
    case 1:
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        switch (b.type) {
        case kBulletShell: RequestSound(g, kSoundShellLight), b.damage = 32; break;
        case kBulletShellHeavy:
            RequestSound(g, kSoundShell), b.circleRadius[0] = 4, b.damage = 64;
            break;
        case kBulletShellBig: RequestSound(g, kSoundShellHeavy), b.circleRadius[0] = 5; break;
        case kBulletShellSized: RequestSound(g, kSoundShellLight), SizeByDamage(b); break;
        default: RequestSound(g, kSoundShell), SizeByDamage(b); break;  // the real shell
        }
        b.state = 2;
        break;
    case 2:
        Move(b);
        FlightCells(b);
        break;
    case 3:
        if (b.type == kBulletShellReal && b.cell < 8)
            SpawnEffect(g, 18, 1, b.x, b.y, RandomAngle(g), 0, 0);
        DyingCells(b);
        break;
    default: break;
    }
}

}  // namespace

void AcceleratingShell(Game& g, EnemyBullet& b) {
    switch (b.state) {
    case 1:
        RequestSound(g, kSoundShellLight);
        b.circleRadius[0] = 3;
        b.damage = 45;
        b.acceleration = b.speed / 100;
        b.cruise = b.speed;
        b.speed = 0;
        b.state = 2;
        break;
    case 2:
        b.speed = Approach(b.speed, b.acceleration, b.cruise);
        VelocityFromHeading(g, b);
        Move(b);
        FlightCells(b);
        break;
    case 3: DyingCells(b); break;
    default: break;
    }
}

namespace {

// A mine glides to a halt, rests 49 frames and bursts into a ring of eight shells.
void Mine(Game& g, EnemyBullet& b) {
    switch (b.state) {
    case 1:
        RequestSound(g, kSoundShellHeavy);
        b.circleRadius[0] = 10;
        b.damage = 68;
        b.acceleration = b.speed / 60;
        b.counter = 0;
        b.state = 2;
        break;
    case 2:
        b.speed = Approach(b.speed, b.acceleration, 0);
        VelocityFromHeading(g, b);
        Move(b);
        FlightCells(b);
        if (b.speed == 0) {
            b.counter += 1;
            if (b.counter > 48) {
                b.counter = 0;
                b.state = 3;
            }
        }
        break;
    case 3:
        DyingCells(b);
        if (b.counter == 0) {
            b.counter = 1;
            const int spin = RandomAngle(g);
            const int dir = RandomAngle(g);
            SpawnEffect(g, 21, 1, b.x, b.y, spin, dir, 0);
            for (int k = 0; k < 8; ++k) {
                const int a = NormalizeAngle(b.heading + 128 * k);
                SpawnEnemyBullet(g, true, kBulletAccelerating, false, OffsetX(g, b.x, 5, 0, a),
                                 OffsetY(g, b.y, 5, 0, a), b.baseSpeed / 3, a, 64);
            }
        }
        break;
    default: break;
    }
}

// Blast clouds grow from a start size a to an end size b, their damage falling as they
// grow, and vanish after 32 frames. They pass over walls and hurt every allied unit
// they cover on every frame, the tank once.
void Blast(Game& g, EnemyBullet& b) {
    double a = 0, end = 0;
    SoundId sound = kSoundBlast;
    switch (b.type) {
    case kBulletBlastSmall: a = 10, end = 100, sound = kSoundMine; break;
    case kBulletBlastLarge: a = 30, end = 300; break;
    case kBulletGrenadeBlast: a = b.baseSpeed / 10, end = b.baseSpeed, sound = kSoundGrenadeBurst; break;
    default: a = 17.5, end = 175; break;  // the medium blast
    }
    if (b.state == 1) {
        RequestSound(g, sound);
        b.age = 0;
        b.terrainMode = 0;
        b.circleRadius[0] = 1;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.scale = a;
        b.viewMargin = -1;
        b.blend = 1;
        b.alpha = 255;
        b.damage = 56;
        b.cell = 0;
        b.cruise = end * 5 * 0.25;
        b.growth = end / 20;
        b.state = 2;
        return;
    }
    if (b.age % 8 == 0) {
        b.cell += 1;
        if (b.cell >= 4) {
            b.state = 0;
            return;
        }
    }
    b.scale = Approach(b.scale, b.growth, end);
    const int size = int(std::trunc(b.scale));
    b.circleRadius[0] = int16_t(size * 61 / 100);
    b.mapMargin = size * 96 / 100;
    if (end > 0) b.damage = int16_t(std::trunc((b.cruise - b.scale) * 45 / end));
}

}  // namespace

// A grenade is lobbed at a landing point on its heading, at the tank's distance within the
// shape's range, and bursts there into a blast that also hurts enemies.
void LobbedGrenade(Game& g, EnemyBullet& b, const LobShape& shape) {
    if (b.state == 1) {
        RequestSound(g, kSoundGrenadeLaunch);
        b.terrainMode = 0;
        b.harmful = 0;
        b.circleRadius[0] = 1;
        b.scale = std::max(b.speed, shape.smallestBlast);
        b.speed = 6;
        b.launchX = b.x;
        b.launchY = b.y;
        const PlayerTank& t = g.player.tank;
        const double d = std::clamp(std::hypot(t.x - b.x, t.y - b.y), shape.nearest, shape.furthest);
        b.markX = OffsetX(g, b.x, d, 0, b.heading);
        b.markY = OffsetY(g, b.y, d, 0, b.heading);
        b.acceleration = 256 / d / 15;
        b.viewMargin = -1;
        if (shape.marginFromBlast) b.mapMargin = b.scale * 48 / 100;
        b.state = 2;
        return;
    }
    if (b.state == 2) {
        b.cell = b.speed < 1 ? 7 : b.speed < 2 ? 6 : b.speed < 3.5 ? 5 : 4;
        b.speed = std::max(b.speed - b.acceleration, 0.0);
        VelocityFromHeading(g, b);
        Move(b);
        const double toMark = std::hypot(b.markX - b.launchX, b.markY - b.launchY);
        const double flown = std::hypot(b.x - b.launchX, b.y - b.launchY);
        if (b.speed == 0 || toMark <= flown) {
            b.x = b.markX;
            b.y = b.markY;
            b.state = 3;
        }
    }
    if (b.state == 3) {
        b.markX = b.markY = -1;
        const double blast = b.scale * shape.blastFactor;
        if (!g.stage.cleared)
            SpawnEnemyBullet(g, false, kBulletGrenadeBlast, true, b.x, b.y, blast, 0, -1);
        SpawnFreeShot(g, kShotSizedBlast, b.x, b.y, int(std::trunc(blast)));
        SpawnEffect(g, 3, 2, b.x, b.y, RandomAngle(g), 0, 0);
        b.state = 0;
    }
}

namespace {

void Grenade(Game& g, EnemyBullet& b) { LobbedGrenade(g, b, kGrenadeLob); }

// Explosion debris: never drawn, it flies out, slows to a stop and trails smoke.
void Debris(Game& g, EnemyBullet& b) {
    b.mapMargin = 0;
    b.cell = -1;
    if (b.state == 1) {
        b.state = 2;
        b.circleRadius[0] = 4;
        b.blend = 0;
        b.tick = 99;
        if (IsOffView(g, b.x, b.y, 60)) b.state = 0;
        // Debris is only a look: it never hurts the tank or an allied unit. A wall
        // still moves it to state 3, and it flies and smokes on until it stops.
        b.harmful = 0;
        b.terrainMode = 1;
        int frames = 0;
        if (b.baseSpeed == 6.4) {
            b.speed = 9.6;
            frames = 15 + NextRandom(g) % 6;
            b.counter = 3, b.secondCounter = 4;
        } else if (b.baseSpeed == 7.2) {
            b.speed = 10.8;
            frames = 25 + (NextRandom(g) & 7);
            b.counter = 2, b.secondCounter = 5;
        } else {
            b.speed = 1.5 * b.baseSpeed;
            frames = 35 + NextRandom(g) % 10;
            b.counter = 1, b.secondCounter = 6;
        }
        b.acceleration = b.speed / frames;
        return;
    }
    b.speed = Approach(b.speed, b.acceleration, 0);
    VelocityFromHeading(g, b);
    Move(b);
    b.facing = int16_t(AngleTo(0, 0, b.vx, b.vy));
    if (b.speed == 0) b.state = 0;
    if (b.age % b.secondCounter == 0)
        SpawnEffect(g, b.counter, 1, b.x, b.y, RandomAngle(g), 0, 0);
}


}  // namespace

void RunBulletType(Game& g, EnemyBullet& b) {
    switch (b.type) {
    case kBulletAccelerating: AcceleratingShell(g, b); break;
    case kBulletShell:
    case kBulletShellHeavy:
    case kBulletShellBig:
    case kBulletShellSized:
    case kBulletShellReal: StraightShell(g, b); break;
    case kBulletMine: Mine(g, b); break;
    case kBulletBlastSmall:
    case kBulletBlastLarge:
    case kBulletGrenadeBlast:
    case kBulletBlastMedium: Blast(g, b); break;
    case kBulletBeamSegment: RunBeamSegment(g, b); break;
    case kBulletLaser: RunLaser(g, b); break;
    case kBulletGrenade: Grenade(g, b); break;
    case kBulletSightBeam: RunSightBeam(g, b); break;
    case kBulletDebris: Debris(g, b); break;
    default: RunStageBullet(g, b); break;  // 16..25 by stage
    }
}
