// The explosion presets. Every random number is drawn in a fixed order (per piece:
// distance, direction, speed, spin), because the rest of the stage draws from the same
// source and replays must come out the same.
#include "audio/sound.h"
#include "game/game.h"
#include "core/random.h"
#include "effects/effects.h"
#include "hostile/bullets.h"

namespace {

constexpr int kPieceLayer = 1;

using Formula = int (*)(int r);

// A piece thrown from the centre at a random distance along a random direction, moving
// on along that direction.
void Throw(Game& g, int kind, double x, double y, Formula distanceOf, int speedMod,
           int speedAdd, double speedDiv) {
    const int distance = distanceOf(NextRandom(g));
    const int dir = NextRandom(g) % 1024;
    const double speed = (NextRandom(g) % speedMod + speedAdd) / speedDiv;
    const int spin = NextRandom(g) % 1024;
    SpawnEffect(g, kind, kPieceLayer, x + distance * g.trig.cos[dir],
                y + distance * g.trig.sin[dir], spin, dir, speed);
}

// A piece at the centre that does not move.
void Centre(Game& g, int kind, double x, double y) {
    const int spin = NextRandom(g) % 1024;
    SpawnEffect(g, kind, kPieceLayer, x, y, spin, 0, 0);
}

// A smoke puff at a random offset; its kind is picked first from `kinds` kinds.
void Puff(Game& g, int firstKind, int kinds, double x, double y, int spreadX, int spreadY,
          int speedMod, int speedAdd, double speedDiv) {
    const int kind = firstKind + NextRandom(g) % kinds;
    const int ox = NextRandom(g) % (2 * spreadX + 1) - spreadX;
    const int oy = NextRandom(g) % (2 * spreadY + 1) - spreadY;
    const int dir = NextRandom(g) % 1024;
    const double speed = (NextRandom(g) % speedMod + speedAdd) / speedDiv;
    const int spin = NextRandom(g) % 1024;
    SpawnEffect(g, 100 + kind, kPieceLayer, x + ox, y + oy, spin, dir, speed);
}

// Splinters are enemy bullets of kind 15 flying at a raw speed that the difficulty does
// not scale. The angle is drawn even when the bullet table is full, to keep the order.
void Splinter(Game& g, double x, double y, double speed, int angle) {
    SpawnEnemyBullet(g, true, kBulletDebris, true, x, y, speed, angle, -1);
}

// One splinter into each quarter of the turn, then `extra` anywhere.
void Splinters(Game& g, double x, double y, double speed, int extra) {
    for (int q = 0; q < 4; ++q) {
        const int angle = q * 256 + NextRandom(g) % 256;
        Splinter(g, x, y, speed, angle);
    }
    for (int i = 0; i < extra; ++i) {
        const int angle = NextRandom(g) % 1024;
        Splinter(g, x, y, speed, angle);
    }
}

// A random point in a w-by-h box around (x, y), the vertical draw first. A zero size
// leaves that axis unmoved instead of dividing by zero.
void NearPoint(Game& g, double& x, double& y, int h, int w) {
    const int r1 = NextRandom(g);
    const int r2 = NextRandom(g);
    if (w > 0) x += r2 % w - w / 2;
    if (h > 0) y += r1 % h - h / 2;
}

void TankPieces(Game& g, double x, double y) {
    for (int i = 0; i < 6; ++i) Throw(g, 103, x, y, [](int r) { return r % 14; }, 24, 48, 10);
    for (int i = 0; i < 3; ++i)
        Throw(g, 102, x, y, [](int r) { return (r % 14) / 2; }, 24, 48, 20);
    Centre(g, 1, x, y);
    for (int i = 0; i < 8; ++i) Puff(g, 6, 2, x, y, 20, 20, 18, 36, 24);
    Splinters(g, x, y, 6.4, 1);
}

}  // namespace

void ExplosionTank(Game& g, double x, double y) {
    TankPieces(g, x, y);
    RequestSound(g, kSoundTankDestroyed);
}

void ExplosionHeavy(Game& g, double x, double y) {
    TankPieces(g, x, y);
    RequestSound(g, kSoundDeathSmall);
}

void ExplosionLarge(Game& g, double x, double y) {
    for (int i = 0; i < 6; ++i) Throw(g, 101, x, y, [](int r) { return r % 16; }, 32, 64, 10);
    for (int i = 0; i < 4; ++i)
        Throw(g, 101, x, y, [](int r) { return (r % 16) / 2; }, 32, 64, 20);
    Centre(g, 0, x, y);
    for (int i = 0; i < 10; ++i) Puff(g, 5, 3, x, y, 60, 20, 32, 64, 12);
    Splinters(g, x, y, 8, 2);
    RequestSound(g, kSoundDeathHeavy);
}

void ExplosionMedium(Game& g, double x, double y) {
    for (int i = 0; i < 6; ++i) Throw(g, 102, x, y, [](int r) { return r % 12; }, 24, 48, 10);
    for (int i = 0; i < 3; ++i)
        Throw(g, 101, x, y, [](int r) { return (r % 12) / 2; }, 24, 48, 20);
    Centre(g, 1, x, y);
    for (int i = 0; i < 8; ++i) Puff(g, 5, 3, x, y, 40, 20, 24, 48, 12);
    Splinters(g, x, y, 7.2, 1);
    RequestSound(g, kSoundDeath);
}

void ExplosionSmall(Game& g, double x, double y) {
    for (int i = 0; i < 3; ++i) Throw(g, 103, x, y, [](int r) { return r % 8; }, 18, 36, 20);
    for (int i = 0; i < 2; ++i)
        Throw(g, 102, x, y, [](int r) { return (r % 8) / 2; }, 18, 36, 40);
    Centre(g, 2, x, y);
    for (int i = 0; i < 6; ++i) Puff(g, 6, 2, x, y, 20, 20, 18, 36, 24);
    Splinters(g, x, y, 6.4, 0);
    RequestSound(g, kSoundDeathSmall);
}

void ExplosionTiny(Game& g, double x, double y) {
    for (int i = 0; i < 3; ++i)
        Throw(g, 103, x, y, [](int r) { return 10 - r % 3; }, 16, 32, 20);
    for (int i = 0; i < 2; ++i)
        Throw(g, 103, x, y, [](int r) { return (10 - r % 3) / 2; }, 16, 32, 40);
    Centre(g, 3, x, y);
    RequestSound(g, kSoundDeathSmall);
}

void ExplosionLargeNear(Game& g, double x, double y, int h, int w) {
    NearPoint(g, x, y, h, w);
    ExplosionLarge(g, x, y);
    RequestSound(g, kSoundDeathSmall);
}

void ExplosionMediumNear(Game& g, double x, double y, int h, int w) {
    NearPoint(g, x, y, h, w);
    ExplosionMedium(g, x, y);
    RequestSound(g, kSoundDeathSmall);
}

void ExplosionSmallNear(Game& g, double x, double y, int h, int w) {
    NearPoint(g, x, y, h, w);
    ExplosionSmall(g, x, y);
    RequestSound(g, kSoundDeathSmall);
}

void ExplosionTinyNear(Game& g, double x, double y) {
    NearPoint(g, x, y, 96, 96);
    ExplosionTiny(g, x, y);
}
