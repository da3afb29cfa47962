// The autopilot's driving and shooting. It plans on a grid of points 16 pixels apart:
// the points where the tank fits between the map's walls and low obstacles, and from
// them the cost of reaching a firing position on its goal, the nearest target (a point
// within range with no wall in the line of fire). It drives down that cost, turns the
// turret onto the nearest enemy it can hit (or along its way), and fires when the
// turret is on it.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <queue>

#include "game/game.h"
#include "core/input_state.h"
#include "enemy/enemy_state.h"
#include "hostile/bullet_state.h"
#include "hostile/bullet_types.h"
#include "hostile/bullets.h"
#include "hostile/part_state.h"
#include "pilot.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {

constexpr int kStep = 16;            // pixels between planning points
constexpr int kTankRadius = 20;      // one more than the tank's own, for a margin
constexpr int kWaypointSteps = 6;    // how far down the cost the tank looks for its heading
constexpr double kShotRange = 300;   // enemies farther than this are not aimed at
constexpr int kFieldRefresh = 24;    // frames between re-plannings
constexpr int kStuckFrames = 45;     // frames of hardly moving that count as stuck
constexpr double kCloseRange = 150;  // enemies this near are shot before the goal
constexpr double kHoldRange = 220;   // an enemy this near is fought from where the tank is

// How far the current crew member's weapon reaches: the disc and the flail are short.
int WeaponReach(const Game& g) {
    const int c = g.progress.crew[g.progress.activeCrew];
    return c == 3 ? 110 : c == 4 ? 100 : 200;
}

// Types that never move: their firing positions hold.
bool Stationary(const Enemy& e) {
    return e.type == kEnemyHatchBunker || e.type == kEnemyDoubleHatchBunker || e.type == kEnemyRisingTurret ||
           (e.type >= kEnemyWallBlock && e.type <= kEnemyFortressSmallGun);
}

int TerrainAt(const Game& g, double x, double y) {
    const int c = int(x) / StageMap::kCellSize, r = int(y) / StageMap::kCellSize;
    if (x < 0 || y < 0 || c >= g.map.width || r >= g.map.height) return -1;
    return g.map.terrain[r * StageMap::kColumns + c];
}

// No wall between the two points: shots fly over low obstacles and rough ground.
bool LineOfFire(const Game& g, double x, double y, double tx, double ty) {
    const double d = std::hypot(tx - x, ty - y);
    for (double t = 8; t < d - 20; t += 8) {
        const double px = x + (tx - x) * t / d, py = y + (ty - y) * t / d;
        const int v = TerrainAt(g, px, py);
        if (v < 0 || TerrainClass(v) == 1) return false;
    }
    return true;
}

// Where a shot fired now meets the enemy: its position moved on by its last step for
// the shot's flight, at most 48 pixels.
void Lead(const Game& g, const Enemy& e, double& x, double& y) {
    const PlayerTank& t = g.player.tank;
    const double frames = std::hypot(e.x - t.x, e.y - t.y) / 9.0;
    double lx = e.stepX * frames, ly = e.stepY * frames;
    const double len = std::hypot(lx, ly);
    if (len > 48) lx *= 48 / len, ly *= 48 / len;
    x = e.x + lx;
    y = e.y + ly;
}

// Whether a player shot can hurt it now. Hatch bunkers take hits on their guns once open.
bool Shootable(const Enemy& e) {
    if (e.state != 2 || e.scalePercent != 100 || e.hitPoints < 0 || e.type == kEnemyMine) return false;
    if (e.type == kEnemyHatchBunker || e.type == kEnemyDoubleHatchBunker) return e.alertMode != kUnaware;
    return e.hitLevel >= 2;
}

// A moving wall crushes and shoves what is at or behind its line: no place to fight
// from. A margin keeps the tank clear of it while the wall comes on.
bool BehindMovingWall(const Game& g, double x, double y) {
    constexpr double kWallMargin = 96;
    const double wallX = g.enemies.movingWallX, wallY = g.enemies.movingWallY;
    return (wallX > 0 && x < wallX + kWallMargin) || (wallY > 0 && y < wallY + kWallMargin);
}

// How far (x, y) is from the enemy for a shot: from its centre, or for a big body from
// the edge of its nearest large hit circle.
double ShotDistance(const Game& g, const Enemy& e, double x, double y) {
    constexpr int kLargeCircle = 64;
    double d = std::hypot(e.x - x, e.y - y);
    for (int c = 0; c < kEnemyCircles && e.circleRadius[c] >= 0; ++c) {
        if (e.circleRadius[c] < kLargeCircle) continue;
        const double cx = OffsetX(g, e.x, e.circleForward[c], e.circleSide[c], e.drawHeading);
        const double cy = OffsetY(g, e.y, e.circleForward[c], e.circleSide[c], e.drawHeading);
        d = std::min(d, std::max(0.0, std::hypot(cx - x, cy - y) - e.circleRadius[c]));
    }
    return d;
}

// Whether a shot from (x, y) at the enemy's centre would strike one of its armoured parts
// first (parts that take shots but no damage, like a boss's shielding tracks).
bool ArmourInTheWay(const Game& g, const Enemy& e, double x, double y) {
    auto blocks = [&](int index) {
        if (index < 0 || index >= kPartSlots) return false;
        const EnemyPart& p = g.enemyParts.slots[index];
        if (p.state != 2 || p.shootable < 2 || p.hitPoints >= 0) return false;
        for (int c = 0; c < kPartCircles && p.circleRadius[c] >= 0; ++c) {
            const double cx = OffsetX(g, p.x, p.circleForward[c], p.circleSide[c], p.angle);
            const double cy = OffsetY(g, p.y, p.circleForward[c], p.circleSide[c], p.angle);
            double ex = e.x, ey = e.y;
            if (SegmentCircleClip(x, y, ex, ey, cx, cy, p.circleRadius[c] + 6)) return true;
        }
        return false;
    };
    for (int16_t p : e.partsA)
        if (blocks(p)) return true;
    for (int16_t p : e.partsB)
        if (blocks(p)) return true;
    return false;
}

// A laser's line (or the aiming line before it fires) that passes within 44 pixels of the
// tank: the way straight across it, away from it; -1 when it passes clear.
int LaserDodge(const EnemyBullet& b, const PlayerTank& t) {
    if (b.beamEndX == -9999) return -1;
    const double dx = b.beamEndX - b.originX, dy = b.beamEndY - b.originY;
    const double len2 = dx * dx + dy * dy;
    if (len2 < 1) return -1;
    double along = ((t.x - b.originX) * dx + (t.y - b.originY) * dy) / len2;
    if (along < 0) return -1;
    along = std::min(along, 1.0);
    const double cx = t.x - (b.originX + dx * along), cy = t.y - (b.originY + dy * along);
    if (std::hypot(cx, cy) > 44) return -1;
    return std::hypot(cx, cy) < 1 ? AngleTo(0, 0, -dy, dx) : AngleTo(0, 0, cx, cy);
}

// The way out of the path of the enemy bullet that comes nearest soonest: one that will
// pass within 28 pixels of the tank in the next 50 frames. -1 when none does.
int DodgeAngle(const Game& g) {
    const PlayerTank& t = g.player.tank;
    double soonest = 1e9;
    int angle = -1;
    for (const EnemyBullet& b : g.enemyBullets.slots) {
        if (b.state != 2 || !b.harmful) continue;
        if (b.type == kBulletLaser) {  // or the line it will fire along: get off the line
            const int away = LaserDodge(b, t);
            if (away >= 0) return away;
            continue;
        }
        const double v2 = b.vx * b.vx + b.vy * b.vy;
        if (v2 < 0.01) continue;
        const double when = ((t.x - b.x) * b.vx + (t.y - b.y) * b.vy) / v2;
        if (when < 0 || when > 50 || when >= soonest) continue;
        const double cx = b.x + b.vx * when - t.x, cy = b.y + b.vy * when - t.y;
        const double miss = std::hypot(cx, cy);
        if (miss > 28) continue;
        soonest = when;
        // Away from where it passes; straight across its path when it comes head on.
        angle = miss < 1 ? AngleTo(0, 0, -b.vy, b.vx) : AngleTo(0, 0, -cx, -cy);
    }
    return angle;
}

}  // namespace

// The first of the headings along which the tank has room to move, else -1.
int Autopilot::OpenHeading(const Game& g, std::initializer_list<int> headings) const {
    const PlayerTank& t = g.player.tank;
    for (int a : headings) {
        const double px = OffsetX(g, t.x, 28, 0, a), py = OffsetY(g, t.y, 28, 0, a);
        if (Passable(int(std::lround(px / kStep)), int(std::lround(py / kStep)))) return NormalizeAngle(a);
    }
    return -1;
}

bool Autopilot::Passable(int i, int j) const {
    return i >= 0 && j >= 0 && i < columns_ && j < rows_ && passable_[j * columns_ + i];
}

void Autopilot::BuildPassable(const Game& g) {
    columns_ = g.map.width * 2 + 1;
    rows_ = g.map.height * 2 + 1;
    passable_.assign(size_t(columns_) * rows_, 0);
    rough_.assign(size_t(columns_) * rows_, 0);
    for (int j = 1; j < rows_ - 1; ++j)
        for (int i = 1; i < columns_ - 1; ++i) {
            const double x = i * kStep, y = j * kStep;
            int normal = 0;
            if (TerrainHit(g, kTankRadius, kTerrainMapOnly, nullptr, normal, x, y, x, y) != kNoContact)
                continue;
            // Blocks raised in play that no shot breaks (the factory's steel blocks) stand
            // like walls; the breakable ones are shot out of the way instead.
            if (TerrainHit(g, kTankRadius, kTerrainWallsOnly, nullptr, normal, x, y, x, y) != kNoContact)
                continue;
            passable_[j * columns_ + i] = 1;
            rough_[j * columns_ + i] = TerrainClass(TerrainAt(g, x, y)) == 9;
        }
}

int Autopilot::NodeNear(double x, double y) const {
    const int ci = int(std::lround(x / kStep)), cj = int(std::lround(y / kStep));
    int best = -1;
    double bestD = 1e9;
    for (int dj = -2; dj <= 2; ++dj)
        for (int di = -2; di <= 2; ++di) {
            const int i = ci + di, j = cj + dj;
            if (!Passable(i, j)) continue;
            const double d = std::hypot(i * kStep - x, j * kStep - y);
            if (d < bestD) bestD = d, best = j * columns_ + i;
        }
    return best;
}

// Cheapest cost from every point to a firing position on the goal: straight steps 10,
// diagonal 14, half again on rough ground; no corner cutting past a blocked point.
void Autopilot::BuildField(const Game& g, const Enemy& goal) {
    field_.assign(passable_.size(), -1);
    using Item = std::pair<int, int>;  // cost, node
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            if (!Passable(i, j) || (!rejected_.empty() && rejected_[j * columns_ + i])) continue;
            const double x = i * kStep, y = j * kStep;
            if (BehindMovingWall(g, x, y)) continue;
            const double d = std::hypot(goal.x - x, goal.y - y);
            if (d < 72 || ShotDistance(g, goal, x, y) > fieldRange_ ||
                !LineOfFire(g, x, y, goal.x, goal.y))
                continue;
            if (ArmourInTheWay(g, goal, x, y)) continue;
            // Bunkers open only for a tank they see: the enemies' own sight test.
            if (TerrainBlocksSight(g, goal.x, goal.y, AngleTo(goal.x, goal.y, x, y), x, y, 1, false, 0)) continue;
            field_[j * columns_ + i] = 0;
            open.push({0, j * columns_ + i});
        }
    while (!open.empty()) {
        const auto [cost, n] = open.top();
        open.pop();
        if (cost > field_[n]) continue;
        const int i = n % columns_, j = n / columns_;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                if ((di == 0 && dj == 0) || !Passable(i + di, j + dj)) continue;
                if (di != 0 && dj != 0 && (!Passable(i + di, j) || !Passable(i, j + dj))) continue;
                const int m = (j + dj) * columns_ + i + di;
                int step = (di != 0 && dj != 0) ? 14 : 10;
                if (rough_[m]) step += step / 2;
                if (field_[m] < 0 || cost + step < field_[m]) {
                    field_[m] = cost + step;
                    open.push({field_[m], m});
                }
            }
    }
}

// The nearest live target; the one already chosen is kept while it lives.
int Autopilot::PickGoal(const Game& g) const {
    const auto& rec = g.enemies.records;
    if (goal_ >= 0 && rec[goal_].target && rec[goal_].state >= 1 && rec[goal_].state <= 2) return goal_;
    const PlayerTank& t = g.player.tank;
    int best = -1;
    double bestD = 1e18;
    for (int s = 0; s < kEnemySlots; ++s) {
        const Enemy& e = rec[s];
        if (!e.target || e.state < 1 || e.state > 2) continue;
        const double d = std::hypot(e.x - t.x, e.y - t.y);
        if (d < bestD) bestD = d, best = s;
    }
    return best;
}

// The enemy to turn the turret onto: the goal when it can be hit from here, else the
// nearest enemy that can. Barrels are left alone near the tank (their blast hurts it),
// and wall blocks are only shot when they stand in the way.
int Autopilot::PickAim(const Game& g, int goal, int moveAngle) const {
    const PlayerTank& t = g.player.tank;
    const auto& rec = g.enemies.records;
    auto usable = [&](const Enemy& e, double d) {
        if (!Shootable(e) || d > kShotRange) return false;
        if (eyes && !eyes->Reacted(int(&e - &rec[0]), frame_)) return false;
        if (e.type == kEnemyBarrel && d < 140) return false;
        if (e.type == kEnemyWallBlock && (d > 120 || moveAngle < 0 ||
                             std::abs(AngleDiff(AngleTo(t.x, t.y, e.x, e.y), moveAngle)) > 96))
            return false;
        return LineOfFire(g, t.x, t.y, e.x, e.y);
    };
    int best = -1;
    double bestD = 1e18;
    for (int s = 0; s < kEnemySlots; ++s) {
        const Enemy& e = rec[s];
        const double d = std::hypot(e.x - t.x, e.y - t.y);
        if (d < bestD && usable(e, d)) bestD = d, best = s;
    }
    // Whatever is close comes first; then the goal, when it can be hit from here.
    if (best >= 0 && bestD < kCloseRange) return best;
    if (goal >= 0) {
        const Enemy& e = rec[goal];
        if (usable(e, ShotDistance(g, e, t.x, t.y))) return goal;
    }
    return best;
}

// What the novice has in sight: the live enemies in the play view.
void Autopilot::Look(const Game& g) {
    for (int s = 0; s < kEnemySlots; ++s) {
        const Enemy& e = g.enemies.records[s];
        eyes->See(s, e.state != 0, e.state == 2 && !IsOffView(g, e.x, e.y, 0), frame_);
    }
}

// Keeps the plan towards the goal fresh and returns the heading down it; -1 to stay.
int Autopilot::PlanMove(const Game& g, const Enemy& e, int reach) {
    const PlayerTank& t = g.player.tank;
    const bool moved = std::hypot(e.x - goalX_, e.y - goalY_) > 24;
    if (frame_ % 120 == 0) BuildPassable(g);  // barrels and blocks go
    ++fieldAge_;
    const bool stale = fieldAge_ >= kFieldRefresh && (moved || !Stationary(e) || frame_ % 120 == 0);
    if (field_.empty() || stale) {
        BuildField(g, e);
        const int here = NodeNear(t.x, t.y);
        if (here >= 0 && field_[here] < 0 && fieldRange_ == reach) {
            fieldRange_ = reach * 8 / 5;  // nothing within reach: try from farther off
            BuildField(g, e);
        }
        fieldAge_ = 0;
        goalX_ = e.x, goalY_ = e.y;
    }
    int n = NodeNear(t.x, t.y);
    // A firing position from which the goal stays out of reach (a bunker that does not
    // see the tank there, a shot that grazes a corner) is given up for another.
    waited_ = (n >= 0 && field_[n] == 0 && !Shootable(e)) ? waited_ + 1 : 0;
    if (waited_ > 90) {
        if (rejected_.empty()) rejected_.assign(passable_.size(), 0);
        const int ni = n % columns_, nj = n / columns_;
        for (int dj = -2; dj <= 2; ++dj)
            for (int di = -2; di <= 2; ++di)
                if (Passable(ni + di, nj + dj)) rejected_[(nj + dj) * columns_ + ni + di] = 1;
        BuildField(g, e);
        fieldAge_ = 0;
        waited_ = 0;
    }
    if (n < 0 || field_[n] < 0) {
        // No plan: head straight for it, unless that is into a moving wall coming on;
        // then away from the wall, to fight from farther off.
        const double wallX = g.enemies.movingWallX, wallY = g.enemies.movingWallY;
        if (wallX > 0 && t.x < wallX + 256) return 0;
        if (wallY > 0 && t.y < wallY + 256) return 256;
        return AngleTo(t.x, t.y, e.x, e.y);
    }
    if (field_[n] == 0) return -1;
    for (int k = 0; k < kWaypointSteps; ++k) {
        const int i = n % columns_, j = n / columns_;
        int next = n;
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                if (!Passable(i + di, j + dj)) continue;
                if (di != 0 && dj != 0 && (!Passable(i + di, j) || !Passable(i, j + dj))) continue;
                const int m = (j + dj) * columns_ + i + di;
                if (field_[m] >= 0 && field_[m] < field_[next]) next = m;
            }
        if (next == n) break;
        n = next;
    }
    return AngleTo(t.x, t.y, (n % columns_) * kStep, (n / columns_) * kStep);
}

// Stuck against something while driving: backs off to one side for a while.
int Autopilot::Unstick(const Game& g, int moveAngle) {
    const PlayerTank& t = g.player.tank;
    if (moveAngle >= 0 && unstick_ == 0) {
        stillFrames_ = std::hypot(t.x - lastX_, t.y - lastY_) < 0.3 ? stillFrames_ + 1 : 0;
        if (stillFrames_ >= kStuckFrames) unstick_ = 30, unstickSide_ = -unstickSide_, stillFrames_ = 0;
    }
    lastX_ = t.x, lastY_ = t.y;
    if (unstick_ == 0) return moveAngle;
    --unstick_;
    return NormalizeAngle(t.viewAngle + 512 + unstickSide_ * 128);
}

// Where the tank goes while it fights `aim`: it stays to fight an enemy close by, and
// weaves across the line of fire so that shots aimed where it was go past.
int Autopilot::FightMove(const Game& g, int aim, int goal, int aimAngle, int moveAngle) const {
    const PlayerTank& t = g.player.tank;
    const Enemy& a = g.enemies.records[aim];
    if (unstick_ > 0 || a.type == 13) return moveAngle;
    if (hold && aim != goal && std::hypot(a.x - t.x, a.y - t.y) < kHoldRange) moveAngle = -1;
    if (weave > 0) {
        const int side = (frame_ / weave) % 2 ? 256 : -256;
        const int across = OpenHeading(g, {aimAngle + side, aimAngle - side});
        if (across >= 0) moveAngle = across;
    }
    return moveAngle;
}

// The turret turns in steps of 16 or 4 units (mouse motion of 64 or 16); Shot is held
// when the shell would pass within about 14 pixels of the aim point, and while the gun
// reloads anyway (fewer changes to store).
void Autopilot::Turret(const Game& g, int aim, int aimAngle, RawInput& in) const {
    const PlayerTank& t = g.player.tank;
    const int d = AngleDiff(aimAngle, t.viewAngle);
    const int turn = std::abs(d) >= 16 ? 16 : std::abs(d) >= 4 ? 4 : 0;
    in.mouseDx = (d < 0 ? -turn : turn) * 4;
    if (aim < 0) return;
    const Enemy& a = g.enemies.records[aim];
    const double dist = std::max(1.0, std::hypot(a.x - t.x, a.y - t.y));
    const int c = g.progress.crew[g.progress.activeCrew];
    const bool reloading = c >= 0 && c < 5 && g.player.status.weaponCooldown[c] > 1;
    if (reloading || std::abs(d) <= std::max(4.0, 163 * std::atan(14 / dist))) in.mouseButtons |= 1;
}

// The direction keys drive relative to the view, in eighths of a turn.
static void DriveKeys(int moveAngle, int viewAngle, RawInput& in) {
    if (moveAngle < 0) return;
    const int sector = int(std::lround(AngleDiff(moveAngle, viewAngle) / 128.0));
    if (std::abs(sector) <= 1) in.keys[kKeyArrowUp] = 1;
    if (std::abs(sector) >= 3) in.keys[kKeyArrowDown] = 1;
    if (sector >= 1 && sector <= 3) in.keys[kKeyArrowRight] = 1;
    if (sector <= -1 && sector >= -3) in.keys[kKeyArrowLeft] = 1;
}

// The trace: every hit taken, with the nearest enemy and shell, and every 60 frames
// where the tank is and what it drives at.
void Autopilot::Trace(const Game& g, int frame, int goal, int aim, int moveAngle) {
    const PlayerTank& t = g.player.tank;
    const int hp = g.progress.crewHitPoints[g.progress.crew[g.progress.activeCrew]];
    if (lastHitPoints_ >= 0 && hp < lastHitPoints_) {
        int nearType = -1, shellType = -1;
        double nearD = 1e9, shellD = 1e9;
        for (const Enemy& o : g.enemies.records) {
            const double d = std::hypot(o.x - t.x, o.y - t.y);
            if (o.state >= 2 && d < nearD) nearD = d, nearType = o.type;
        }
        for (const EnemyBullet& b : g.enemyBullets.slots) {
            const double d = std::hypot(b.x - t.x, b.y - t.y);
            if (b.state != 0 && d < shellD) shellD = d, shellType = b.type;
        }
        fprintf(stderr, "hit %5d  -%d  enemy type %d at %.0f  bullet type %d at %.0f\n", frame,
                lastHitPoints_ - hp, nearType, nearD, shellType, shellD);
    }
    lastHitPoints_ = hp;
    if (frame % 60 != 0) return;
    const Enemy* e = goal >= 0 ? &g.enemies.records[goal] : nullptr;
    const int n = NodeNear(t.x, t.y);
    fprintf(stderr,
            "pilot %5d  tank %4.0f %4.0f view %4d  goal %3d type %2d state %d at %4.0f %4.0f hp %5d  "
            "cost %d  aim %d  move %d  crew %d\n",
            frame, t.x, t.y, t.viewAngle, goal, e ? e->type : -1, e ? e->state : -1, e ? e->x : 0.0,
            e ? e->y : 0.0, e ? e->hitPoints : 0, n >= 0 && !field_.empty() ? field_[n] : -2, aim, moveAngle,
            g.progress.activeCrew);
}

RawInput Autopilot::Next(const Game& g) {
    RawInput in;
    const PlayerTank& t = g.player.tank;
    const int frame = frame_;
    if (frame == 0) BuildPassable(g);
    if (g.stage.cleared || g.player.tankDestroyedCounter > 0) return ++frame_, in;

    // A fallen crew member hands over to the next.
    if (!CurrentCrewAlive(g)) {
        if (handOver && frame % 2 == 0) in.mouseButtons |= 2;
        return ++frame_, in;
    }

    if (InSkyFinale(g)) return ++frame_, SkyPilotFrame(g);

    if (eyes) Look(g);
    const int goal = PickGoal(g);
    const int reach = WeaponReach(g);
    if (goal != goal_) rejected_.clear(), waited_ = 0;
    if (goal != goal_ || (fieldRange_ != reach && fieldRange_ != reach * 8 / 5))
        fieldAge_ = kFieldRefresh, fieldRange_ = reach, field_.clear();
    goal_ = goal;
    int moveAngle = goal >= 0 ? PlanMove(g, g.enemies.records[goal], reach) : -1;
    moveAngle = Unstick(g, moveAngle);

    // The turret: onto the enemy to shoot, else along the way, else onto the goal.
    const int aim = PickAim(g, goal, moveAngle);
    int aimAngle = moveAngle;
    if (aim >= 0) {
        double ax = 0, ay = 0;
        Lead(g, g.enemies.records[aim], ax, ay);
        aimAngle = AngleTo(t.x, t.y, ax, ay);
        if (eyes) aimAngle = NormalizeAngle(aimAngle + NoviceEyes::AimError(aim, frame));
        moveAngle = FightMove(g, aim, goal, aimAngle, moveAngle);
    } else if (aimAngle < 0 && goal >= 0) {
        aimAngle = AngleTo(t.x, t.y, g.enemies.records[goal].x, g.enemies.records[goal].y);
    }
    if (aimAngle >= 0) Turret(g, aim, aimAngle, in);
    if (trace) Trace(g, frame, goal, aim, moveAngle);

    // An enemy shell about to hit comes before everything else but backing out.
    if (dodge && unstick_ == 0) {
        const int away = DodgeAngle(g);
        if (away >= 0) {
            const int open = OpenHeading(g, {away, away + 256, away - 256});
            if (open >= 0) moveAngle = open;
        }
    }
    DriveKeys(moveAngle, t.viewAngle, in);
    ++frame_;
    return in;
}
