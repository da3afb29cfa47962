// The machine fortress's own bullets: the shell that ricochets off walls (the bullet pass
// does the bounce itself) and the flame puff the nozzles throw.
#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "hostile/bullet_types.h"
#include "stage/geometry.h"

namespace {

constexpr int kBouncesToDie = 8;
constexpr int kTerrainBounces = 2;
constexpr double kFlameSpeed = 6.4;
constexpr int kNoMuzzleFlash = 99;

void AlongHeading(const Game& g, EnemyBullet& b) {
    const int h = NormalizeAngle(b.heading);
    b.vx = g.trig.cos[h] * b.speed;
    b.vy = g.trig.sin[h] * b.speed;
}

}  // namespace

void RunRicochetShell(Game& g, EnemyBullet& b) {
    switch (b.state) {
    case 1:
        RequestSound(g, kSoundShellHeavy);
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.viewMargin = 160;
        b.mapMargin = 18;
        b.blend = 1;
        b.alpha = 255;
        b.damage = 48;
        b.terrainMode = kTerrainBounces;
        b.counter = 0;
        b.secondCounter = 0;
        b.state = 2;
        break;
    case 2:
        if (b.secondCounter >= kBouncesToDie) {
            b.state = 3;
            break;
        }
        b.counter += 1;  // frames since the last bounce
        AlongHeading(g, b);
        b.x += b.vx;
        b.y += b.vy;
        FlightCells(b);
        if (b.age % 5 == 0) {
            // A trail of sparks; the spin is drawn before the direction.
            const int spin = NextRandom(g) % 1024;
            const int direction = NextRandom(g) % 1024;
            SpawnEffect(g, 17, 1, b.x, b.y, spin, direction, 0);
        }
        break;
    case 3: DyingCells(b); break;
    default: break;
    }
}

// A puff flies 30 frames at full speed, slows over the next 18 and is gone after 48; one
// that strikes stops and burns out in 2-frame steps.
void RunFlame(Game& g, EnemyBullet& b) {
    switch (b.state) {
    case 1:
        b.harmful = 1;
        b.viewMargin = -1;
        b.mapMargin = 18;
        b.speed = kFlameSpeed;
        b.scale = 100;
        b.circleRadius[0] = 8;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.blend = 1;
        b.alpha = 255;
        AlongHeading(g, b);
        b.tick = kNoMuzzleFlash;
        b.cell = 0;
        b.facing = int16_t(NextRandom(g) % 1024);
        b.damage = 48;
        b.state = 2;
        break;
    case 2:
        AlongHeading(g, b);
        if (b.age % 6 == 0) {
            b.cell += 1;
            if (b.cell > 4) b.speed /= 2;
            if (b.cell > 7) {
                b.state = 0;
                break;
            }
        }
        b.x += b.vx;
        b.y += b.vy;
        break;
    case 3:
        b.harmful = 0;
        if (b.age % 2 == 0 && ++b.cell > 7) b.state = 0;
        break;
    default: break;
    }
}
