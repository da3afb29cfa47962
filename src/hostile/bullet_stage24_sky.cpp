// Stage 24's sky bullets: the weaving beams of the flying fortress's beam guns, which swing
// from side to side of their aim in mirror image and lay down glowing trails, the trail
// segments themselves, and the missiles that arc up out of the launch hatches and fall back
// down the screen.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "hostile/bullet_types.h"
#include "hostile/bullets.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr double kBeamSpeed = 8;
constexpr double kBeamTurn = 24;
constexpr int kTrailHarmfulAlpha = 160;

bool Reached(double goal, double direction) { return std::abs(AngleDiffF(goal, direction)) < 1e-9; }

}  // namespace

// The beam's goals: the first swing in `launchX`, the second in `launchY`, the aim in
// `muzzleForward`; its direction in `cruise`; the phase in `counter`.
void RunWeavingBeam(Game& g, EnemyBullet& b) {
    double& direction = b.cruise;
    double& firstSwing = b.launchX;
    double& secondSwing = b.launchY;
    double& centre = b.muzzleForward;
    int32_t& phase = b.counter;
    if (b.state == 1) {
        RequestSound(g, kSoundFinaleLaser);
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        const double a = b.facing;
        const bool first = b.type == 20;
        firstSwing = NormalizeAngleF(first ? a + 256 : a - 256);
        secondSwing = NormalizeAngleF(first ? a - 256 : a + 256);
        centre = a;
        direction = firstSwing;
        phase = 0;
        b.blend = 1;
        b.alpha = 255;
        b.speed = kBeamSpeed;
        b.viewMargin = b.mapMargin = 32;
        b.state = 2;
        return;
    }
    if (b.state == 3) {
        DyingCells(b);
        return;
    }
    if (b.state != 2) return;
    b.facing = int16_t(std::trunc(direction));
    // Centre, the second swing, centre, the first swing, and round again.
    const double goals[4] = {centre, secondSwing, centre, firstSwing};
    const double goal = goals[phase & 3];
    direction = NormalizeAngleF(TurnToward(goal, direction, kBeamTurn));
    if (Reached(goal, direction)) phase = (phase + 1) % 4;
    b.heading = int16_t(std::trunc(direction));
    b.vx = kBeamSpeed * g.trig.cos[b.heading];
    b.vy = kBeamSpeed * g.trig.sin[b.heading];
    b.x += b.vx;
    b.y += b.vy;
    FlightCells(b);
    if (b.age % 2 == 0)
        SpawnEnemyBullet(g, true, b.type == 20 ? 22 : 23, true, b.x, b.y, 0, b.facing, -1);
}

// A trail hurts only while it still glows brightly; one that touched the tank fades fast.
void RunTrailSegment(Game& g, EnemyBullet& b) {
    (void)g;
    if (b.state == 1) {
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.viewMargin = b.mapMargin = 32;
        b.harmful = 1;
        b.blend = 1;
        b.alpha = 255;
        b.vx = b.vy = 0;
        b.state = 2;
        return;
    }
    const int fade = b.state == 3 ? 8 : 5;
    if (b.state == 3) b.harmful = 0;
    else if (b.alpha < kTrailHarmfulAlpha) b.harmful = 0;
    b.alpha = int16_t(b.alpha - fade);
    if (b.alpha <= 0) b.state = 0;
}

// The missile keeps flying while it is above the view and is gone once it falls out below
// or to the sides.
void RunFallingShell(Game& g, EnemyBullet& b) {
    double& fall = b.growth;
    if (b.state == 1) {
        RequestSound(g, kSoundShellLight);
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.viewMargin = 320;
        b.mapMargin = 8;
        fall = 0;
        b.state = 2;
        return;
    }
    if (b.state == 3) {
        DyingCells(b);
        return;
    }
    if (b.state != 2) return;
    if (b.y > g.camera.fixedViewY - 8 && IsOffView(g, b.x, b.y, 8)) {
        b.state = 0;
        return;
    }
    b.x += b.vx;
    b.y += b.vy + fall;
    fall += 0.05;
    FlightCells(b);
}
