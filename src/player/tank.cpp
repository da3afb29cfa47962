#include "player/tank.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "game/game.h"
#include "core/input.h"
#include "effects/hazards.h"
#include "enemy/enemy_table.h"
#include "player/shots.h"
#include "player/status.h"
#include "player/weapons.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

constexpr int kTankTerrainMode = 4;

bool ViewIsFixed(const Game& g) { return g.camera.fixedViewX >= 0; }

int Hold(const Game& g, int slot) { return std::max(0, PadSlotHold(g, slot)); }

// What the tank update carries from the controls to the final move.
struct Move {
    double x = 0, y = 0;  // candidate position
    double speed = 0;     // own speed this frame
    bool blocked = false;
    bool slid = false;
};

double Dist(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

// The treads roll by the distance their points travelled; a tread that ran against the
// hull's heading rolls backwards.
void UpdateTreads(Game& g, double pushX, double pushY) {
    PlayerTank& t = g.player.tank;
    for (int i = 0; i < 2; ++i) {
        int phase = t.treadPhase[i] + t.treadPhaseSpeed[i];
        if (phase > 255) phase -= 255;
        if (phase < 0) phase += 255;
        t.treadPhase[i] = int16_t(phase);
        const double sx = t.treadX[i] + pushX, sy = t.treadY[i] + pushY;
        const double nx = OffsetX(g, t.x, 0, kTreadSide[i], t.bodyAngle);
        const double ny = OffsetY(g, t.y, 0, kTreadSide[i], t.bodyAngle);
        const double d = Dist(sx, sy, nx, ny);
        if (d == 0) {
            t.treadPhaseSpeed[i] = 0;
        } else {
            // Through an int: a jump across the map wraps like the 16-bit field it lands in.
            int16_t speed = int16_t(int(std::trunc(16 * std::min(d, 1e8))));
            if (std::abs(AngleDiff(AngleTo(sx, sy, nx, ny), t.bodyAngle)) >= 256) speed = -speed;
            t.treadPhaseSpeed[i] = speed;
        }
        t.treadX[i] = nx;
        t.treadY[i] = ny;
    }
    if (t.treadPhaseSpeed[0] != 0 || t.treadPhaseSpeed[1] != 0) {
        EngineDrive(g, t.rough != 0);
    } else {
        EngineIdle(g);
    }
}

void ClearMarkers(Game& g) {
    ObjectiveMarkers& m = g.effects.markers;
    m.count = 0;
    for (int i = 0; i < kMarkerEntries; ++i) {
        m.angle[i] = -1;
        m.arrowDistance[i] = -1;
        m.markDistance[i] = -1;
    }
}

void ClampToMap(const Game& g, double& x, double& y) {
    x = std::clamp(x, 16.0, g.map.width * 32.0 - 16);
    y = std::clamp(y, 16.0, g.map.height * 32.0 - 16);
}

constexpr int kMaxTurn = 16;  // view angle units per frame, the mouse's fastest

// The pad's right stick turns the turret in proportion to how far it is pushed, up to the
// mouse's fastest turn. It comes from the frame's recorded input, so replays see it too.
int RightStickTurn(Game& g) {
    int x = 0, y = 0;
    g.kit.GetPadRightAnalog(&x, &y, 1);
    return std::clamp(x, -1000, 1000) * kMaxTurn / 1000;
}

// Turret from the pointer and the right stick (or the turn buttons), then which way the
// buttons drive. Returns false when no direction is held.
bool ReadControls(Game& g, int& moveAngle) {
    PlayerTank& t = g.player.tank;
    AimPointerUpdate(g);
    g.kit.SetMousePosition(240, 240);
    const int pointerTurn = std::clamp((g.input.pointerX - 240) / 4, -kMaxTurn, kMaxTurn);
    int turn = std::clamp(pointerTurn + RightStickTurn(g), -kMaxTurn, kMaxTurn);
    // The offset is used up by this turn: a resting mouse must not keep the turret
    // turning (the pointer keeps its last value while the mouse does not move).
    g.input.pointerX = 240;
    g.input.pointerY = 240;
    if (turn == 0) {
        if (Hold(g, g.settings.padBinding[kPadTurnLeft]) >= 1) turn = -4;
        if (Hold(g, g.settings.padBinding[kPadTurnRight]) >= 1) turn = 4;
    }
    t.viewAngle = int16_t(NormalizeAngle(t.viewAngle + turn));

    int f = 0, s = 0;
    if (Hold(g, kSlotUp) >= 1) f -= 1;
    if (Hold(g, kSlotDown) >= 1) f += 1;
    if (Hold(g, kSlotLeft) >= 1) s -= 1;
    if (Hold(g, kSlotRight) >= 1) s += 1;

    if (!ViewIsFixed(g)) {
        const int v = t.viewAngle;
        moveAngle = v;
        if (f == -1) {
            if (s == -1) moveAngle = v - 128;
            if (s == 1) moveAngle = v + 128;
        } else if (f == 1) {
            moveAngle = v + 512;
            if (s == -1) moveAngle = v - 384;
            if (s == 1) moveAngle = v + 384;
        } else {
            if (s == -1) moveAngle = v - 256;
            if (s == 1) moveAngle = v + 256;
        }
        moveAngle = NormalizeAngle(moveAngle);
        return f != 0 || s != 0;
    }

    // Flying: the turret swings at most 64 either side of the hull; the buttons steer in
    // the eight screen directions.
    t.viewAngle = int16_t(ClampToArc(64, t.viewAngle, t.bodyAngle, -64));
    static const int kScreenDirection[3][3] = {
        {640, 768, 896},  // up-left, up, up-right
        {512, 768, 0},    // left, none, right
        {384, 256, 128},  // down-left, down, down-right
    };
    moveAngle = kScreenDirection[f + 1][s + 1];
    return f != 0 || s != 0;
}

bool TerrainFree(Game& g, double x, double y) {
    PlayerTank& t = g.player.tank;
    int normal = 0;
    return TerrainHit(g, t.terrainRadius, kTankTerrainMode, nullptr, normal, x, y, t.x, t.y) < 0;
}

// Blocked by the terrain: the tank stays where it is.
void Block(const PlayerTank& t, Move& m) {
    m.x = t.x;
    m.y = t.y;
    m.blocked = true;
}

// The controls: the candidate position for this frame.
void Drive(Game& g, Move& m, double pushX, double pushY, double bounceX, double bounceY) {
    PlayerTank& t = g.player.tank;
    int moveAngle = t.moveAngle;
    const bool driving = ReadControls(g, moveAngle);
    t.moveAngle = int16_t(moveAngle);

    double speed = t.speed;
    if (t.rough) speed *= 0.66;
    if (ViewIsFixed(g)) {
        speed *= 1.5;
        if (t.pushSpeed > 0) speed = 0;  // a shove in flight takes the controls
    }
    if (!driving) speed = 0;
    m.speed = speed;

    t.moveDx = speed * g.trig.cos[t.moveAngle];
    t.moveDy = speed * g.trig.sin[t.moveAngle];
    if (t.rough && speed != 0) StartScreenShake(g.camera, 2);

    // A bounce against the push that outweighs it is dropped on that axis.
    if (bounceX * pushX < 0 && std::abs(bounceX) >= std::abs(pushX)) bounceX = 0;
    if (bounceY * pushY < 0 && std::abs(bounceY) >= std::abs(pushY)) bounceY = 0;

    m.x = t.x + t.moveDx + pushX + bounceX;
    m.y = t.y + t.moveDy + pushY + bounceY;
    if (ViewIsFixed(g)) {
        m.x = std::clamp(m.x, g.camera.fixedViewX + 16.0, g.camera.fixedViewX + 464.0);
        m.y = std::clamp(m.y, g.camera.fixedViewY + 16.0, g.camera.fixedViewY + 464.0);
    } else {
        ClampToMap(g, m.x, m.y);
    }

    t.rough = 0;
    int normal = 0;
    const int r = TerrainHit(g, t.terrainRadius, kTankTerrainMode, &t.rough, normal, m.x, m.y,
                             t.x, t.y);
    if (r < 0) return;
    m.x = t.x + t.moveDx;
    m.y = t.y + t.moveDy;
    if (speed == 0) return;

    // Slide along the wall when it is not met head on.
    int e = -1;
    if (std::abs(AngleDiff(t.moveAngle, r)) <= 255) {
        e = NormalizeAngle(r);
    } else if (std::abs(AngleDiff(t.moveAngle, r + 512)) <= 255) {
        e = NormalizeAngle(r + 512);
    }
    if (e < 0) {
        Block(t, m);  // the wall is met head on
        return;
    }
    const double p1x = t.x + speed * g.trig.cos[e];
    const double p1y = t.y + speed * g.trig.sin[e];
    const int n = NormalizeAngle(normal);
    const double p2x = p1x + 3.2 * g.trig.cos[n];
    const double p2y = p1y + 3.2 * g.trig.sin[n];
    if (TerrainFree(g, p1x, p1y)) {
        m.x = p1x;
        m.y = p1y;
    } else if (TerrainFree(g, p2x, p2y)) {
        m.x = p2x;
        m.y = p2y;
    } else {
        Block(t, m);
        return;
    }
    t.moveAngle = int16_t(e);
    m.slid = true;
}

// One enemy slot: contact with the tank, then the enemy's own update.
void RunEnemySlot(Game& g, int slot, Move& m) {
    Enemy& e = g.enemies.records[slot];
    // A record that is not active touches nothing (most slots are free).
    if (e.state > 1 && g.player.fuelOutCounter == 0 && (e.hitLevel == 1 || e.hitLevel == 2)) {
        double hitX = 0, hitY = 0;
        const int contact = TankHitsEnemy(g, e, m.x, m.y, &hitX, &hitY);
        if (contact != 0) {
            if (e.contactDamage >= 0 && CurrentCrewAlive(g)) {
                DamagePlayer(g, e.contactDamage);
                e.contactDamage = -1;
                e.state = 3;  // spent
            }
            if (e.contactRepeat == 1) DamagePlayer(g, std::abs(e.contactDamage));
        }
        if (contact == 1) {
            // Pushing into it: a sideways kick off the circle hit, and it notices the tank.
            PlayerTank& t = g.player.tank;
            t.moveAngle = t.bodyAngle;
            const int d = AngleDiff(t.bodyAngle, AngleTo(t.x, t.y, hitX, hitY));
            if (d != 0) {
                const int kick = NormalizeAngle(t.bodyAngle + (d > 0 ? 256 : -256));
                t.bounceX = 5 * g.trig.cos[kick];
                t.bounceY = 5 * g.trig.sin[kick];
            }
            t.touchingEnemy = 1;
            AlertEnemy(g, e);
            m.blocked = true;
        }
    }
    UpdateEnemy(g, slot);
}

void RunHazardSlots(Game& g, Move& m) {
    g.effects.activeHazards = 0;
    for (int i = 0; i < kHazardSlots; ++i) {
        Hazard& h = g.effects.hazards[i];
        if (g.player.fuelOutCounter == 0 && (h.state == 1 || h.state == 2) &&
            TankHitsHazard(g, h)) {
            if (h.contactDamage >= 0 && CurrentCrewAlive(g)) {
                DamagePlayer(g, h.contactDamage);
                h.state = 3;
            }
            m.blocked = true;
        }
        UpdateHazard(g, i);
    }
}

void FinalMove(Game& g, Move& m) {
    PlayerTank& t = g.player.tank;
    // Clamp again; after a slide an axis that needed it keeps the current value.
    double cx = m.x, cy = m.y;
    ClampToMap(g, cx, cy);
    if (m.slid) {
        if (cx != m.x) cx = t.x;
        if (cy != m.y) cy = t.y;
    }
    const double dx = cx - t.x, dy = cy - t.y;
    if (!m.blocked && ((dx != 0) != (dy != 0))) {
        if (dx == 0) {
            t.moveAngle = dy < 0 ? 768 : 256;
        } else {
            t.moveAngle = dx < 0 ? 512 : 0;
        }
    }
    const double oldX = t.x;
    if (t.skipMove) {
        t.skipMove = 0;
    } else {
        t.x = cx;
        t.y = cy;
    }
    if (t.minX > 0 && t.x < t.minX) t.x = t.minX;
    if (t.minY > 0 && t.y < t.minY) t.y = t.minY;

    if (!ViewIsFixed(g)) {
        // The hull turns toward the nearer of the move angle and its reverse.
        int target = t.moveAngle;
        const int reverse = NormalizeAngle(target + 512);
        if (std::abs(AngleDiff(reverse, t.bodyAngle)) < std::abs(AngleDiff(target, t.bodyAngle))) {
            target = reverse;
        }
        if (m.speed != 0 && !t.touchingEnemy) {
            t.bodyAngle = int16_t(std::trunc(TurnToward(target, t.bodyAngle, 12)));
        }
    } else {
        // Flying, the hull leans into the sideways motion.
        const double moved = t.x - oldX;
        int target = 768;
        if (std::abs(moved) >= 1.2) target = moved > 0 ? 832 : 704;
        t.bodyAngle = int16_t(std::trunc(TurnToward(target, t.bodyAngle, 4)));
    }
}

}  // namespace

void UpdateTank(Game& g) {
    PlayerTank& t = g.player.tank;

    // 1. The shove of last frame's contact, and the one-frame bounce.
    const double pushX = t.pushSpeed * g.trig.cos[NormalizeAngle(t.pushDirection)];
    const double pushY = t.pushSpeed * g.trig.sin[NormalizeAngle(t.pushDirection)];
    const double bounceX = t.bounceX, bounceY = t.bounceY;
    t.bounceX = t.bounceY = 0;
    t.pushSpeed = Approach(t.pushSpeed, 0.05, 0);
    t.touchingEnemy = 0;

    // 2. The crew portrait and the hand-over.
    UpdatePortrait(g);

    // 3. Treads and engine noise, or the flight flames.
    if (!ViewIsFixed(g) && t.stageEvent == 0) {
        UpdateTreads(g, pushX, pushY);
    } else {
        if (g.player.fuelOutCounter == 0) {
            t.flightCounter++;
            if (t.flightCounter > 17) t.flightCounter = 12;
        }
        if (t.stageEvent != 0) StopEngineSounds(g);
    }

    // 4. The enemies fill the objective markers again below.
    ClearMarkers(g);

    // 5. Status timers.
    UpdateStatusTimers(g);

    // 6. The pointer settles at the view centre while the stage fades in.
    if (g.stage.frameCounter < 30) g.kit.SetMousePosition(240, 240);

    // 7. Controls.
    Move m;
    m.x = t.x;
    m.y = t.y;
    if (g.progress.fuel > 0 && CurrentCrewAlive(g) && g.stage.frameCounter >= 30 &&
        t.stageEvent == 0 && g.camera.mode == -2) {
        Drive(g, m, pushX, pushY, bounceX, bounceY);
    }

    // 8. Enemy slots; the tank is drawn between the lower and the normal layer.
    ListShotsThatMayHit(g);
    for (int i = 0; i < kEnemySlots; ++i) {
        if (i == kNormalLayerFirst) DrawTank(g);  // the lower layer lies under the tank
        // A free slot already reset has nothing to do: it touches nothing and its own
        // frame would leave it as it is (see EnemyState::freeAndFresh).
        if (g.enemies.freeAndFresh[i]) continue;
        RunEnemySlot(g, i, m);
    }

    // 9. Hazard slots.
    RunHazardSlots(g, m);
    EndShotsThatMayHit(g);

    // 10. The final move.
    if (g.player.tankDestroyedCounter == 0 && g.progress.fuel > 0 && t.stageEvent == 0 &&
        g.stage.objectSplit < 9999 && g.camera.mode == -2) {
        FinalMove(g, m);
    }

    // 11. The crew member in action fires.
    if (CurrentCrewAlive(g)) FireWeapons(g);
}

void ResetTankForNewGame(Game& g) {
    PlayerTank fresh;
    fresh.speed = g.progress.tankSpeed;
    g.player.tank = fresh;
}

void ResetTankForStage(Game& g) {
    PlayerTank& t = g.player.tank;
    t.viewAngle = t.bodyAngle = t.moveAngle = 768;
    t.x = t.y = 0;
    t.moveDx = t.moveDy = 0;
    t.pushSpeed = 0;
    t.bounceX = t.bounceY = 0;
    t.rough = 0;
    for (int i = 0; i < 2; ++i) {
        t.treadPhase[i] = t.treadPhaseSpeed[i] = 0;
        t.treadX[i] = t.treadY[i] = 0;
    }
    t.flightCounter = 0;
    t.minX = t.minY = 0;
    t.skipMove = 0;
    t.stageEvent = 0;
    t.touchingEnemy = 0;
    t.speed = g.progress.tankSpeed;
}

void PlaceTankAtStart(Game& g, double x, double y, int angle) {
    PlayerTank& t = g.player.tank;
    t.x = x;
    t.y = y;
    t.viewAngle = t.bodyAngle = t.moveAngle = int16_t(NormalizeAngle(angle));
    // The treads start under the hull, so the first frame does not roll them.
    for (int i = 0; i < 2; ++i) {
        t.treadX[i] = OffsetX(g, x, 0, kTreadSide[i], t.bodyAngle);
        t.treadY[i] = OffsetY(g, y, 0, kTreadSide[i], t.bodyAngle);
    }
}
