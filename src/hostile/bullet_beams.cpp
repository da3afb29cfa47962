// Lasers, the segments that run along them, and the searchlight's sight beam. A beam is
// a bullet tied to the part that emits it: it starts at the part's muzzle every frame,
// reaches out until a wall stops it, and is cut short where it touches a unit or the tank.
#include <algorithm>
#include <bit>
#include <cmath>

#include "game/game.h"
#include "enemy/enemy_state.h"
#include "core/random.h"
#include "hostile/bullet_types.h"
#include "hostile/bullets.h"
#include "player/status.h"
#include "stage/geometry.h"
#include "stage/hit_tests.h"
#include "stage/terrain.h"
#include "stage/terrain_grid.h"

namespace {

constexpr double kBeamStep = 16;
constexpr int kBeamRadius = 1;  // what the terrain sees of a beam

bool InsideMap(const Game& g, double x, double y) {
    return x >= 0 && y >= 0 && x < g.map.width * 32 && y < g.map.height * 32;
}

// Casting alone would round -5 / 32 to cell 0, so negative positions are sent to -1, outside the
// map.
int CellIndex(double v) { return v < 0 ? -1 : int(v / 32); }

// The emitting part's muzzle, where the beam starts.
void PlaceAtMuzzle(const Game& g, EnemyBullet& b, const EnemyPart& host) {
    // The part's fractional angle is cut to a whole heading first, so the muzzle offset and the
    // beam's direction agree exactly.
    b.facing = int16_t(NormalizeAngle(TruncAngle(host.angle)));
    b.originX = OffsetX(g, host.x, b.muzzleForward, b.muzzleSide, b.facing);
    b.originY = OffsetY(g, host.y, b.muzzleForward, b.muzzleSide, b.facing);
    b.x = b.originX;
    b.y = b.originY;
}

// Recomputes the length from the end points, so it must follow a successful SegmentCircleClip,
// which moves the end.
void CutAt(EnemyBullet& b) {
    b.beamLength = std::hypot(b.beamEndX - b.originX, b.beamEndY - b.originY);
}

// Units are tested in slot order against the beam as already shortened by earlier hits. There is
// no break after a hit, so a unit is hurt once for each of its circles the beam touches.
void LaserHitsAllies(Game& g, EnemyBullet& b) {
    const int end = kFirstAlliedUnit + AlliedUnitCount(g);
    for (int unit = kFirstAlliedUnit; unit < end && unit < kEnemySlots; ++unit) {
        if (!AlliedUnitHittable(g, unit)) continue;
        for (int i = 0;; ++i) {
            double cx = 0, cy = 0;
            const int r = AlliedUnitCircle(g, unit, i, cx, cy);
            if (r < 0) break;
            if (!SegmentCircleClip(b.originX, b.originY, b.beamEndX, b.beamEndY, cx, cy,
                                   r + b.circleRadius[0]))
                continue;
            CutAt(b);
            if (b.harmful) DamageAlliedUnit(g, unit, b.damage * 10 / 16);
        }
    }
}

// A destroyed tank neither stops the beam nor takes damage. Otherwise the beam is cut at the tank
// even when it has faded too far to hurt.
void LaserHitsPlayer(Game& g, EnemyBullet& b) {
    if (g.player.tankDestroyedCounter != 0) return;
    const PlayerTank& t = g.player.tank;
    if (!SegmentCircleClip(b.originX, b.originY, b.beamEndX, b.beamEndY, t.x, t.y,
                           b.circleRadius[0] + t.bulletRadius))
        return;
    CutAt(b);
    if (b.harmful) DamagePlayer(g, b.damage);
}

}  // namespace

bool BeamStepStopped(const Game& g, double x, double y, double prevX, double prevY) {
    const TerrainGrid& grid = g.map.terrain;
    const int column = CellIndex(x), row = CellIndex(y);
    // The near bits of a mover three cells across look 3 columns either side, 3 rows above
    // and 2 below, which holds the step's window: none set, no cell there can stop it.
    constexpr int kNearSpan = 3;
    static_assert(kNearSpan >= TerrainGrid::kFirstNearSpan &&
                  kNearSpan < TerrainGrid::kFirstNearSpan + TerrainGrid::kNearSpans);
    if (column >= 0 && column < TerrainGrid::kColumns && row >= 0 && row < TerrainGrid::kRows &&
        !grid.MarkedNear(TerrainGrid::kSolidMask, kNearSpan, column, row))
        return false;
    // Otherwise only the window's walls and low obstacles are tried; the answer is "any
    // contact", so their order does not matter.
    const int columns = std::min<int>(g.map.width, StageMap::kColumns);
    const int rows = std::min<int>(g.map.height, StageMap::kRows);
    const int c0 = std::max(column - 2, 0), c1 = std::min(column + 2, columns - 1);
    const int r0 = std::max(row - 2, 0), r1 = std::min(row + 2, rows - 1);
    if (c0 > c1) return false;
    // A whole-square cell whose square the step keeps further from than the contact
    // test's reach (radius 1 taken as 2, and a pixel of slack) cannot touch it: the same
    // first check the contact test makes, done here so most cells of the window are
    // passed over without the call. Half cells are always asked.
    constexpr double kReach = 3;
    const double loX = std::min(x, prevX), hiX = std::max(x, prevX);
    const double loY = std::min(y, prevY), hiY = std::max(y, prevY);
    for (int r = r0; r <= r1; ++r) {
        const double y0 = r * 32.0;
        const bool rowOut = hiY < y0 - kReach || loY > y0 + 32 + kReach;
        for (uint64_t bits = grid.MaskBits(TerrainGrid::kSolidMask, r, c0, c1); bits != 0;
             bits &= bits - 1) {
            const int c = c0 + std::countr_zero(bits);
            const double x0 = c * 32.0;
            if ((rowOut || hiX < x0 - kReach || loX > x0 + 32 + kReach) &&
                TerrainShape(grid[r * StageMap::kColumns + c]) == 1)
                continue;
            int normal = 0;
            if (CellContact(g, kBeamRadius, c, r, normal, false, x, y, prevX, prevY) != kNoContact)
                return true;
        }
    }
    return false;
}

void TraceBeam(const Game& g, double& endX, double& endY, double& length, int angle) {
    const double dx = g.trig.cos[NormalizeAngle(angle)] * kBeamStep;
    const double dy = g.trig.sin[NormalizeAngle(angle)] * kBeamStep;
    double walked = 0;
    while (walked < length && InsideMap(g, endX, endY)) {
        const double px = endX, py = endY;
        endX += dx;
        endY += dy;
        walked += kBeamStep;
        if (BeamStepStopped(g, endX, endY, px, py)) {
            length = walked;
            return;
        }
    }
}

void TraceSightBeam(const Game& g, double x, double y, int angle, double& wallX, double& wallY) {
    const double dx = g.trig.cos[NormalizeAngle(angle)] * kBeamStep;
    const double dy = g.trig.sin[NormalizeAngle(angle)] * kBeamStep;
    wallX = x;
    wallY = y;
    while (InsideMap(g, wallX, wallY)) {
        const double px = wallX, py = wallY;
        wallX += dx;
        wallY += dy;
        if (BeamStepStopped(g, wallX, wallY, px, py)) return;
    }
}

// Finds the point of the segment nearest the circle's centre and, if it lies within r, makes it
// the new end; on a miss the end is left alone. With origin (0,0), end (100,0), centre (60,5) and
// r 10, t is 0.4, the nearest point is (60,0) at distance 5, and the beam now ends there.
bool SegmentCircleClip(double originX, double originY, double& endX, double& endY, double cx,
                       double cy, double r) {
    const double ax = originX - endX, ay = originY - endY;
    const double len2 = ax * ax + ay * ay;
    // t runs from 0 at the end to 1 at the origin. A beam of no length would divide by zero, so it
    // is tested as a single point.
    double t = len2 > 0 ? ((cx - endX) * ax + (cy - endY) * ay) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double nx = endX + ax * t, ny = endY + ay * t;
    if ((nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) > r * r) return false;
    endX = nx;
    endY = ny;
    return true;
}

// A laser (type 9) shines while its part's countdown is strong, fading as it runs out; a
// laser of width 0 is a harmless aiming line.
void RunLaser(Game& g, EnemyBullet& b) {
    if (b.state == 1) {
        // The counter arrives holding the width and is reused below as the mode: 1 for a firing
        // laser, 0 for an aiming line.
        const int width = b.counter;
        b.viewMargin = b.mapMargin = -1;
        b.alpha = 255;
        b.state = 2;
        b.blend = 1;
        b.harmful = 1;
        b.cell = width != 0 ? 4 : -1;
        b.tick = width != 0 ? 0 : 99;
        b.beamWidth = int16_t(width != 0 ? width : 2);
        b.beamLength = 0;
        b.tiedToHost = 1;
        b.beamImage = g.progress.stage == 20 ? 9 : 0;
        // Whole-number division: a width of 48 gives a hit radius of 9 and damage of 59.
        b.circleRadius[0] = int16_t(b.beamWidth / 5);
        b.damage = int16_t(b.beamWidth / 2 + 35);
        b.counter = width != 0 ? 1 : 0;
        return;
    }
    if (b.state == 3) {
        // The counter carries on from the mode value, so a firing laser goes on the second call in
        // this state and an aiming line on the third.
        b.counter += 1;
        if (b.counter >= 3) b.state = 0;
        return;
    }
    if (b.state != 2) return;
    if (b.hostPart < 0) {
        b.state = 3;
        return;
    }
    const EnemyPart& host = g.enemyParts.slots[b.hostPart];
    // The sign of the countdown does not matter. A value of 16 gives 128, which still hurts; 15
    // gives 120, which does not; 2 gives 16, which ends the beam.
    b.alpha = int16_t(8 * std::abs(int(host.trigger)));
    if (b.alpha < 128) b.harmful = 0;  // a fading laser never hurts again
    if (host.state != 2 || b.alpha <= 16) {
        b.state = 3;
        return;
    }
    PlaceAtMuzzle(g, b, host);
    // TraceBeam walks on from the end point, so it has to be put back at the muzzle each frame.
    b.beamEndX = b.originX;
    b.beamEndY = b.originY;
    b.originAngle = b.facing;
    // The reach grows by 32 a frame from wherever it was last cut, so a beam freed from an
    // obstacle stretches out again gradually.
    b.beamLength += 32;
    TraceBeam(g, b.beamEndX, b.beamEndY, b.beamLength, b.facing);
    if (b.counter == 0) {
        if (host.counter[3] != 0) b.state = 0;  // the aiming line goes when the gun fires
        return;
    }
    const int segment = SpawnEnemyBullet(
        g, true, g.progress.stage == 20 ? 21 : kBulletBeamSegment, true,
        OffsetX(g, b.x, 32, 0, b.facing), OffsetY(g, b.y, 32, 0, b.facing), 0, b.facing, -1);
    // The link is set after spawning because RunBeamSegment reads its place, heading and fade from
    // the parent and ends without one. A negative result has no slot to link.
    if (segment >= 0) g.enemyBullets.slots[segment].parentBullet = b.slot;
    // Allies come first: a unit in front of the tank cuts the beam, and the tank is then tested
    // against the shortened one.
    LaserHitsAllies(g, b);
    LaserHitsPlayer(g, b);
    if (b.age % 2 == 0) b.tick = int16_t((b.tick + 1) % 4);
}

// Beam segments run out along their laser, for the look of it only. The distance run is
// kept in the beam length.
void RunBeamSegment(Game& g, EnemyBullet& b) {
    if (b.state == 1) {
        b.viewMargin = -1;
        b.mapMargin = 48;
        b.counter = b.secondCounter = 0;
        b.harmful = 0;
        b.circleRadius[0] = 0;
        b.tick = 99;
        b.blend = 1;
        b.alpha = 255;
        b.cell = NextRandom(g) % 4;
        b.beamLength = 0;
        b.state = 2;
        return;
    }
    if (b.state == 3) {
        b.state = 0;
        return;
    }
    b.beamLength += 32;
    const EnemyBullet* parent =
        b.parentBullet >= 0 ? &g.enemyBullets.slots[b.parentBullet] : nullptr;
    if (!parent || b.beamLength >= parent->beamLength - 32 || parent->state != 2) {
        b.state = 0;
        return;
    }
    b.alpha = parent->alpha;
    b.scale = parent->beamWidth * 99.0 / 48;  // in real numbers: 49.5 for a width of 24
    b.facing = parent->facing;
    b.x = OffsetX(g, parent->originX, b.beamLength, 0, b.facing);
    b.y = OffsetY(g, parent->originY, b.beamLength, 0, b.facing);
    if (b.age % 4 == 0) b.cell = (b.cell + 1) % 4;
}

// The searchlight's beam sweeps with its part and raises the alarm when it finds the tank
// while the searchlight is alert.
void RunSightBeam(Game& g, EnemyBullet& b) {
    if (b.state == 1) {
        b.viewMargin = b.mapMargin = -1;
        b.counter = b.secondCounter = 0;
        b.harmful = 0;
        b.circleRadius[0] = 0;
        b.tick = 99;
        b.blend = 1;
        b.alpha = 255;
        b.cell = -1;
        b.beamImage = 1;
        b.beamWidth = 2;
        b.tiedToHost = 1;
        b.state = 2;
        return;
    }
    if (b.state == 3) {
        b.state = 0;
        return;
    }
    if (b.state != 2 || b.hostPart < 0) return;
    const EnemyPart& host = g.enemyParts.slots[b.hostPart];
    PlaceAtMuzzle(g, b, host);
    double wallX = 0, wallY = 0;
    TraceSightBeam(g, b.originX, b.originY, b.facing, wallX, wallY);
    const double w = std::hypot(wallX - b.originX, wallY - b.originY);
    const double e = std::hypot(b.beamEndX - b.originX, b.beamEndY - b.originY);
    // A wall nearer than the current end pulls the beam in at once; otherwise it creeps outward,
    // never past the wall. At 2.8 a frame, 280 units take 100 frames.
    if (w < e) {
        b.beamEndX = wallX;
        b.beamEndY = wallY;
    } else {
        const double grow = g.progress.difficulty >= 2 ? 4.2 : 2.8;
        b.beamLength = std::min(e + grow, w);
        b.beamEndX = OffsetX(g, b.originX, b.beamLength, 0, b.facing);
        b.beamEndY = OffsetY(g, b.originY, b.beamLength, 0, b.facing);
    }
    const PlayerTank& t = g.player.tank;
    // Images from 5 up mark an alert searchlight. The image was chosen at the end of the previous
    // call, so the tank can be found from the frame after the change.
    if (b.beamImage >= 5 && !g.stage.cleared &&
        SegmentNearPoint(b.beamEndX, b.beamEndY, b.originX, b.originY, t.x, t.y, t.bulletRadius)) {
        // Raising the flag also ends other sight beams, through the branch below.
        g.stage.alertFlag = 1;
        b.state = 3;
    } else if (g.stage.alertFlag > 0 || g.stage.cleared) {
        b.state = 3;
    } else {
        // The image changes every three frames through a cycle of four: 1 to 4 while the host's
        // counter is below 128, 5 to 8 from there on. At age 7 the step is 2, giving image 3 or 7.
        b.beamImage = int16_t((b.age / 3) % 4 + (host.counter[2] >= 128 ? 5 : 1));
    }
}
