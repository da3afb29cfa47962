// How enemies move: the unaware patrol and shuttle, and the alerted chases that close in,
// keep off, circle, hold a band, flank, keep to an axis, charge and ram.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "enemy/enemy_behaviour.h"
#include "enemy/enemy_table.h"
#include "stage/geometry.h"

namespace {

constexpr double kQuietRange = 960;  // patrols rest while the tank is further away
constexpr int kPatrolCount = 80;     // aligned frames before a blocked patrol may reverse
constexpr double kCloseRange = 280;
constexpr double kChaseRange = 480;
constexpr double kFlankRange = 320;

double DistanceToTank(const Game& g, const Enemy& e) {
    return std::hypot(g.player.tank.x - e.x, g.player.tank.y - e.y);
}

int DirectionToTank(const Game& g, const Enemy& e) {
    return AngleTo(e.x, e.y, g.player.tank.x, g.player.tank.y);
}

// Drops the fraction and wraps the result, so a heading that builds up in steps such as 2.1 can be
// compared with whole angles or used as an index into the trig tables.
int Heading(const Enemy& e) { return NormalizeAngle(int(std::trunc(e.heading))); }

// The side a circling record keeps the tank on: the quarter turn off the tank nearer to
// its heading.
void PickCirclingSide(Enemy& e, int r) {
    // With the tank at direction 0 and a heading of 200, the quarter turn at 256 is 56 units off
    // and the one at -256 is 456 off, so the side is 1. A tie gives -1.
    const int h = Heading(e);
    e.moveAux = std::abs(AngleDiff(r + 256, h)) < std::abs(AngleDiff(r - 256, h)) ? 1 : -1;
}

int CirclingGoal(const Enemy& e, int r) {
    // Only the sign of moveAux counts. At 0 no side has been picked, and the goal is straight away
    // from the tank.
    if (e.moveAux == 0) return NormalizeAngle(r + 512);
    return NormalizeAngle(r + (e.moveAux > 0 ? 256 : -256));
}

// The last step of every chase: along the wall while sliding into it, else to the goal.
void SteerTo(Game& g, Enemy& e, int goal, double rate) {
    // Both tests are needed: once the way to the goal is open the record leaves the wall, even if
    // the last step still slid along it.
    if (ProbeStep(g, e, goal, 1) && e.sliding == 1) {
        SmoothTurn(e, e.slideHeading, rate);
    } else {
        SmoothTurn(e, goal, rate);
    }
}

// The opening every chase shares: following the alert point, the step, and the stops for
// the tank and for a turn on the spot. True when the chase has nothing more to do.
bool ChaseOpening(Game& g, Enemy& e, bool avoid, double rate) {
    // When this returns true it has already made the frame's step and steering, so the chase must
    // not add its own.
    if (FollowAlertPoint(g, e, avoid, rate)) return true;
    MoveStep(g, e, 1);
    if (e.tankBlocked) return true;
    if (e.turning) {
        TurnToTarget(e, rate);
        return true;
    }
    return false;
}

// Near 280: back off or circle (mode 2); near 480: close in (mode 1).
void CloseOrKeepOff(const Game& g, Enemy& e) {
    // At 480 or more the mode keeps its last value: a record that was closing in goes on doing so,
    // and one still in mode 0 holds its heading until the tank comes nearer.
    const double d = DistanceToTank(g, e);
    if (d < kCloseRange) {
        e.moveMode = 2;
    } else if (d < kChaseRange) {
        e.moveMode = 1;
    }
}

}  // namespace

// moveAux holds the heading to patrol along, and moveMode is a signed count whose sign flips at
// each reversal. It starts at 80, ready to reverse; a blocked step then makes it -1, and it must
// count down to -80 before another blocked step may reverse the patrol again. This keeps a record
// in a tight spot from flipping round on every frame.
void Patrol(Game& g, Enemy& e, double cruise, double turnStep) {
    if (e.moveMode == 0) {
        e.moveMode = kPatrolCount;
        e.moveAux = int16_t(Heading(e));
    }
    if (DistanceToTank(g, e) > kQuietRange) return;
    if (MoveStepPlain(g, e, 1) && std::abs(e.moveMode) == kPatrolCount) {
        e.moveMode = e.moveMode > 0 ? -1 : 1;
        e.moveAux = int16_t(NormalizeAngle(e.moveAux + 512));  // reverse the patrol
        const int toTank = DirectionToTank(g, e);
        // Nudges the heading one step to the tank's side, since the reversed goal lies half a turn
        // off and neither way round is shorter. From heading 0 with the tank at 256 and a step of
        // 2.1, it becomes 2.1, and the shorter way to 512 now leads past the tank.
        const double minus = NormalizeAngleF(e.heading - turnStep);
        const double plus = NormalizeAngleF(e.heading + turnStep);
        e.heading = std::abs(AngleDiffF(minus, toTank)) <= std::abs(AngleDiffF(plus, toTank)) ? minus : plus;
    }
    e.heading = TurnToward(e.moveAux, e.heading, turnStep);
    // The turn is made standing still. The exact comparison relies on TurnToward finishing on the
    // goal itself; until then the count below does not move either.
    if (e.heading != e.moveAux) {
        e.speed = 0;
        return;
    }
    e.speed = Approach(e.speed, 0.02, cruise);
    if (e.moveMode > 0 && e.moveMode < kPatrolCount) ++e.moveMode;
    if (e.moveMode < 0 && e.moveMode > -kPatrolCount) --e.moveMode;
}

// Runs forward and back without ever turning: a blocked step swaps modes 1 and 2, and the mode
// gives the sign of the speed. In any other mode the target speed is 0 and a blocked step changes
// nothing, so the mode must be 1 or 2 before the record sets off.
void Shuttle(Game& g, Enemy& e, double cruise) {
    if (DistanceToTank(g, e) > kQuietRange) return;
    if (MoveStepPlain(g, e, 1)) {
        if (e.moveMode == 1) {
            e.moveMode = 2;
        } else if (e.moveMode == 2) {
            e.moveMode = 1;
        }
    }
    const double target = e.moveMode == 1 ? cruise : e.moveMode == 2 ? -cruise : 0;
    e.speed = Approach(e.speed, 0.02, target);
}

// True while the record is still on its way to the alert point, with its step and steering done.
// False lets the calling chase carry on in the same call.
bool FollowAlertPoint(Game& g, Enemy& e, bool avoid, double rate) {
    if (e.alertMode != kSearching || e.target != 0) return false;
    const int d = AngleTo(e.x, e.y, e.alertTargetX, e.alertTargetY);
    MoveStep(g, e, 1);
    e.moveMode = 1;
    // The search ends by distance covered from where it began, not by reaching the point, so a
    // detour around walls still brings it to an end.
    const double travelled = std::hypot(e.x - e.alertOriginX, e.y - e.alertOriginY);
    if (e.tankBlocked || travelled >= e.alertDistance) {
        AlertEnemy(g, e);  // it learns where the tank is now
        return false;
    }
    if (e.turning) {
        TurnToTarget(e, rate);
    } else if (ProbeStep(g, e, d, 1) && e.sliding == 1) {
        SmoothTurn(e, e.slideHeading, rate);
    } else {
        SmoothTurn(e, avoid ? FindOpenHeading(g, e, d, d) : d, rate);
    }
    return true;
}

int ChaseDirect(Game& g, Enemy& e, double rate) {
    if (ChaseOpening(g, e, true, rate)) return DirectionToTank(g, e);
    const int r = DirectionToTank(g, e);
    // Mode 2, set below when the goal is not the tank's direction, lasts only until the next call
    // gets here. It tells the caller about a detour and does not steer anything itself.
    if (e.moveMode > 1 || DistanceToTank(g, e) < kChaseRange) e.moveMode = 1;
    const int goal = FindOpenHeading(g, e, e.moveMode == 1 ? r : Heading(e), r);
    if (ProbeStep(g, e, goal, 1) && e.sliding == 1) {
        SmoothTurn(e, e.slideHeading, rate);
    } else {
        SmoothTurn(e, goal, rate);
        if (e.moveMode == 1 && goal != r) e.moveMode = 2;  // going round something
    }
    return r;
}

int ChaseKeepOff(Game& g, Enemy& e, double rate) {
    if (ChaseOpening(g, e, true, rate)) return DirectionToTank(g, e);
    const int r = DirectionToTank(g, e);
    CloseOrKeepOff(g, e);
    // Mode 0, before the tank has first come within range, simply holds the present heading.
    int goal = Heading(e);
    if (e.moveMode == 1) goal = r;
    if (e.moveMode == 2) goal = NormalizeAngle(r + 512);  // drive away
    SteerTo(g, e, FindOpenHeading(g, e, goal, r), rate);
    return r;
}

int ChaseCircle(Game& g, Enemy& e, bool avoid, double rate) {
    if (ChaseOpening(g, e, avoid, rate)) return DirectionToTank(g, e);
    const int r = DirectionToTank(g, e);
    CloseOrKeepOff(g, e);
    int goal = Heading(e);
    if (e.moveMode == 1) {
        // The side is picked afresh on each frame of closing in and then stays fixed during mode
        // 2, so the record does not change direction halfway round.
        PickCirclingSide(e, r);
        goal = r;
    } else if (e.moveMode == 2) {
        goal = CirclingGoal(e, r);
    }
    if (avoid) goal = FindOpenHeading(g, e, goal, r);
    SteerTo(g, e, goal, rate);
    return r;
}

int ChaseBands(Game& g, Enemy& e, double nearRange, double holdRange, double farRange,
               bool avoid, double rate) {
    if (ChaseOpening(g, e, avoid, rate)) return DirectionToTank(g, e);
    const int r = DirectionToTank(g, e);
    const double d = DistanceToTank(g, e);
    // With ranges 280, 320 and 360, a distance of 270 gives mode 2, 300 gives mode 3 and 340 gives
    // mode 1. At 360 or more the last mode stays.
    if (d < nearRange) {
        e.moveMode = 2;  // backs off
    } else if (d < holdRange) {
        e.moveMode = 3;  // holds
    } else if (d < farRange) {
        e.moveMode = 1;  // closes in
    }
    // The goal is the tank in every mode above 0, backing off included: the record keeps facing
    // it, and the caller has to reverse it with a negative speed in mode 2.
    int goal = e.moveMode > 0 ? r : Heading(e);
    if (avoid) goal = FindOpenHeading(g, e, goal, r);
    SteerTo(g, e, goal, rate);
    return r;
}

int ChaseFlank(Game& g, Enemy& e, double nearRange, bool shove, bool avoid, double rate) {
    if (FollowAlertPoint(g, e, avoid, rate)) return DirectionToTank(g, e);
    const PlayerTank& tank = g.player.tank;
    const int r = DirectionToTank(g, e);
    // 0 when the tank faces the record.
    const double facing = std::abs(AngleDiffF(tank.bodyAngle, r + 512));
    // Step mode 0 also shoves the tank. ChaseOpening is not used here because contact has to lead
    // to the ramming case below instead of just ending the frame.
    MoveStep(g, e, shove ? 0 : 1);
    if (shove && e.tankBlocked) {
        // Turns round after ramming.
        e.heading = NormalizeAngle(r + 512);
        // Keeps half the speed but at least 2.4: 6 becomes 3, while 4 becomes 2.4.
        e.speed = std::max(e.speed * 0.5, 2.4);
        e.moveMode = 4;
        return r;
    }
    if (e.turning) {
        TurnToTarget(e, rate);
        return r;
    }
    // Mode 4 is not changed by distance, so after ramming the record holds its new heading until a
    // search or the caller sets another mode.
    if (e.moveMode != 4) {
        const double d = DistanceToTank(g, e);
        if (d < kFlankRange) {
            // Modes 2 and 3 steer alike; 3 tells the caller that the tank has its back to the
            // record.
            e.moveMode = facing > 256 ? 3 : 2;
        } else if (d < nearRange) {
            // Within 64 units of the tank's facing, a record that does not shove circles out of
            // its line instead of driving into it.
            e.moveMode = facing < 64 && !shove ? 2 : 1;
        }
    }
    int goal = Heading(e);
    if (e.moveMode == 1) {
        PickCirclingSide(e, r);
        goal = r;
    } else if (e.moveMode == 2 || e.moveMode == 3) {
        goal = CirclingGoal(e, r);
        if (shove) {
            // Keep near the top edge of the fixed view.
            const CameraState& cam = g.camera;
            if (e.y > cam.fixedViewY && goal >= 1 && goal <= 511) {
                // The aim point lies above the view and beyond the side away from the tank, so a
                // goal that led down the screen becomes a way up and round.
                const double tx = tank.x > e.x ? cam.fixedViewX - 120 : cam.fixedViewX + 600;
                goal = AngleTo(e.x, e.y, tx, cam.fixedViewY - 80);
            } else if (e.y <= cam.fixedViewY && goal >= 641 && goal <= 895) {
                // Already above the edge and heading steeply up, it takes the other way round:
                // with r at 512 and side 1, the goal goes from 768 to 256, back down.
                goal = NormalizeAngle(r - (e.moveAux > 0 ? 256 : e.moveAux < 0 ? -256 : 0));
            }
        }
    }
    if (avoid) goal = FindOpenHeading(g, e, goal, r);
    SteerTo(g, e, goal, rate);
    return r;
}

// Steps at the present speed, then only chooses a mode for the caller to turn into speed: 1 toward
// growing coordinates, 2 toward falling ones, 0 to stop. Forward therefore has to mean heading 0
// or 256.
void AxisApproach(Game& g, Enemy& e, double sideRange) {
    MoveStepPlain(g, e, 1);
    e.moveMode = 0;
    const bool alongX = e.drawHeading == 0 || e.drawHeading == 512;
    const PlayerTank& tank = g.player.tank;
    const double a = alongX ? e.x : e.y;
    const double b = alongX ? tank.x : tank.y;
    const double off = alongX ? std::abs(tank.y - e.y) : std::abs(tank.x - e.x);
    // Too far to the side: first draw level with the tank, with 32 pixels of slack so that it does
    // not rock to and fro.
    if (off >= sideRange) {
        if (b < a - 32) e.moveMode = 2;
        if (b > a + 32) e.moveMode = 1;
        return;
    }
    // Keep 240 to 272 pixels from the tank along the axis.
    if (b < a) {
        // From 1000, a tank at 800 is too near and gives mode 1, one at 700 is too far and gives
        // mode 2, and one at 750 leaves mode 0.
        if (b > a - 240) e.moveMode = 1;
        if (b < a - 272) e.moveMode = 2;
    } else {
        if (b < a + 240) e.moveMode = 2;
        if (b > a + 272) e.moveMode = 1;
    }
}

// Mode 0 aims, 1 runs, 2 recovers and 3 slides along a wall before recovering. The speed is the
// caller's work, and it must brake in mode 2, or the next charge never starts.
void Charge(Game& g, Enemy& e, double arrive) {
    const PlayerTank& tank = g.player.tank;
    switch (e.moveMode) {
    case 0:
        // The target is fixed here for the whole run, so a tank that moves away is not followed.
        e.memX = tank.x;
        e.memY = tank.y;
        e.heading = DirectionToTank(g, e);
        e.moveMode = 1;
        e.moveAux = 0;
        break;
    case 1:
        if (std::hypot(e.memX - e.x, e.memY - e.y) < arrive) {
            e.moveMode = 2;
            e.moveAux = 0;
        }
        break;
    case 2:
        ++e.moveAux;
        // Counting from 0 takes 193 calls; after a collision the count starts at 96 and takes 97.
        if (e.moveAux > 192 && e.speed <= 0) e.moveMode = 0;
        break;
    case 3:
        ++e.moveAux;
        if (e.moveAux > 192) {
            e.moveMode = 2;
            e.moveAux = 96;
        }
        break;
    default:
        break;
    }
    MoveStep(g, e, 0);
    if (e.moveMode != 1) return;
    if (e.tankBlocked || e.turning) {
        e.moveMode = 2;
        e.moveAux = 96;
    } else if (e.sliding) {
        e.moveMode = 3;
        e.moveAux = 96;
        e.heading = DirectionToTank(g, e);
    }
}

// Aims in mode 0, waits 65 calls in mode 3, then runs in mode 1 until it is within 16 pixels of
// the remembered point or hits the tank. Modes 2 and 4 are end states here; the caller must set 0
// for another run.
void Ram(Game& g, Enemy& e) {
    const PlayerTank& tank = g.player.tank;
    if (e.moveMode == 0) {
        e.memX = tank.x;
        e.memY = tank.y;
        e.heading = DirectionToTank(g, e);
        e.moveMode = 3;
        e.moveAux = 0;
    } else if (e.moveMode == 3) {
        if (++e.moveAux > 64) e.moveMode = 1;
    } else if (e.moveMode == 1) {
        if (std::hypot(e.memX - e.x, e.memY - e.y) < 16) e.moveMode = 2;
    }
    MoveStep(g, e, 0);
    if (e.moveMode == 1 && e.tankBlocked) {
        // Bounces off.
        e.heading = NormalizeAngle(DirectionToTank(g, e) + 512);
        e.speed = std::max(e.speed * 0.5, 1.2);
        e.moveMode = 4;
    }
}

void AxisStrafe(Game& g, Enemy& e) {
    if (e.timerD > 0) --e.timerD;
    MoveStepPlain(g, e, 1);
    const double wall = g.enemies.movingWallX;
    const double gap = std::abs(wall - e.x);
    // Keeps about 410 pixels from the moving wall, give or take 16: mode 2 when too far, 1 when
    // too near.
    e.moveMode = gap >= 426 ? 2 : gap <= 394 ? 1 : 0;
    // Being too near the wall comes before the tank, and while timerD runs the mode follows the
    // wall alone.
    if (e.moveMode == 1 || e.timerD > 0) return;
    const PlayerTank& tank = g.player.tank;
    if (tank.x > e.x || std::abs(tank.x - e.x) <= 394) {
        e.moveMode = 3;
        // Would the next step run into the tank?
        Enemy probe = e;
        // The step is tried on a copy, so the record itself stays where it is.
        const int h = Heading(e);
        probe.x += g.trig.cos[h] * e.speed;
        probe.y += g.trig.sin[h] * e.speed;
        if (TankTouchesEnemy(g, probe)) {
            e.moveMode = 2;
            e.timerD = 32;
        }
    }
}
