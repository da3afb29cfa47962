// The missile of the launcher tanks of stages 17 to 19: it leaves its rack fast, coasts to
// a halt in 16 frames, then turns on the tank while it speeds up to half its launch speed,
// and flies straight on once it has been in the air for 240 frames.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "hostile/bullet_types.h"
#include "stage/geometry.h"

namespace {

constexpr int kTrailEffect = 16;
constexpr int kSteerFor = 240;

enum Phase { kCoasting = 0, kHoming = 1, kStraight = 2 };

// The steering direction is kept to fractions of a step; blasts alone use `growth`
// otherwise, so the missile keeps it there.
double& Direction(EnemyBullet& b) { return b.growth; }

void Velocity(const Game& g, EnemyBullet& b) {
    const int h = NormalizeAngle(b.heading);
    b.vx = g.trig.cos[h] * b.speed;
    b.vy = g.trig.sin[h] * b.speed;
}

}  // namespace

void RunHomingMissile(Game& g, EnemyBullet& b) {
    int32_t& phase = b.counter;
    const double top = b.cruise;
    switch (b.state) {
    case 1:
        RequestSound(g, kSoundShellHeavy);
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.damage = 50;
        b.blend = 1;
        b.facing = 0;  // the sprite is drawn upright whichever way it flies
        phase = kCoasting;
        Direction(b) = b.heading;
        b.cruise = b.speed;
        b.acceleration = b.speed / 16;
        b.state = 2;
        break;
    case 2:
        b.heading = int16_t(std::trunc(Direction(b)));
        if (phase == kCoasting) {
            b.speed = Approach(b.speed, b.acceleration, 0);
            Velocity(g, b);
            if (b.speed <= 0) phase = kHoming;
        } else if (phase == kHoming) {
            b.speed = Approach(b.speed, b.acceleration, top / 2);
            Velocity(g, b);
            // The faster the difficulty made the launch, the harder it steers.
            const double turn = b.baseSpeed != 0 ? 0.8 * top / b.baseSpeed : 0;
            const PlayerTank& t = g.player.tank;
            Direction(b) = TurnToward(AngleTo(b.x, b.y, t.x, t.y), Direction(b), turn);
            if (b.age > kSteerFor) phase = kStraight;
        }
        b.x += b.vx;
        b.y += b.vy;
        FlightCells(b);
        if (b.age % 5 == 0) {
            const int spin = NextRandom(g) % 1024;
            const int drift = NextRandom(g) % 1024;
            SpawnEffect(g, kTrailEffect, 1, b.x, b.y, spin, drift, 0);
        }
        break;
    case 3: DyingCells(b); break;
    default: break;
    }
}
