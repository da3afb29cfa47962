// The enemy bullet table: spawning with the difficulty's speed scaling and the view
// margins, and the pass that runs each bullet's type, then its hits on the tank, on the
// allied units and on walls, and its removal at the view and map edges.
#include "hostile/bullets.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "audio/sound.h"
#include "game/game.h"
#include "hostile/allied_targets.h"
#include "hostile/bullet_types.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"
#include "stage/terrain.h"

namespace {


// A bullet with no host is never orphaned. One with a host counts as orphaned once the part's
// state is 0 or at least 3.
bool HostGone(const Game& g, const EnemyBullet& b) {
    if (b.hostPart < 0) return false;
    const int16_t s = g.enemyParts.slots[b.hostPart].state;
    return s == 0 || s >= 3;
}

// The searchlight alarm holds until the tank is far enough from where it was spotted.
void AlarmStep(Game& g) {
    EnemyBulletTable& t = g.enemyBullets;
    const PlayerTank& tank = g.player.tank;
    int16_t& flag = g.stage.alertFlag;
    if (flag > 0) {
        // Only a timer that has run below zero is set again, so the message is renewed during a
        // long alarm but not restarted every frame.
        if (g.hud.warningMessageTimer < 0) g.hud.warningMessageTimer = 300;
        t.alarmFrames += 1;
        if (t.alarmFrames == 1) RequestSound(g, kSoundAlarm);
        // The distance is compared squared. With dx 300 and dy 250 the sum is 152500, past 384
        // squared (147456) but within 512 squared (262144), so the alarm ends on difficulty 1 and
        // holds on 2.
        const double limit = g.progress.difficulty <= 1 ? 384 : 512;
        const double dx = tank.x - t.alarmX, dy = tank.y - t.alarmY;
        if (dx * dx + dy * dy > limit * limit) flag = 0;
    } else {
        // While the warning ring still fades out it stays where the alarm was.
        const bool fading = g.hud.ringOn > 0 && g.hud.ringPulse > 0;
        if (!fading) {
            t.alarmX = tank.x;
            t.alarmY = tank.y;
        }
        // Back at zero, the next alarm counts to 1 on its first frame and sounds again.
        t.alarmFrames = 0;
    }
    if (g.stage.cleared) flag = 0;
    g.hud.ringX = t.alarmX;
    g.hud.ringY = t.alarmY;
}

// Returns true when the slot's frame ends here (no tick).
bool CollisionStep(Game& g, EnemyBullet& b, double prevX, double prevY, AlliedTargets& allies) {
    if (b.tiedToHost) {
        if (HostGone(g, b)) b.state = 0;
        return true;
    }
    bool hit = false;
    const PlayerTank& tank = g.player.tank;
    // The tank is tested first, and a hit on it skips the allied and wall tests. State 3 gets no
    // further collision step, so one bullet damages the tank once.
    if (g.player.tankDestroyedCounter == 0 && b.harmful &&
        BulletHitsPlayer(g, b, tank.bulletRadius, tank.x, tank.y)) {
        DamagePlayer(g, b.damage);
        b.state = 3;
        hit = true;
    }
    if (!hit && b.harmful) hit = BulletHitsAllies(g, b, allies);
    if (b.terrainMode >= 1 && !hit) {
        int normal = 0;
        const int r = TerrainHit(g, 1, kTerrainWallsOnly, nullptr, normal, b.x, b.y, prevX, prevY);
        if (r != kNoContact) {
            // A bounce needs a counter of at least 2; a contact sooner than that kills the bullet.
            // The bullet goes back to its position before the move, and only its heading turns
            // here: vx and vy keep their values.
            if (b.terrainMode == 2 && b.counter >= 2) {
                b.x = prevX;
                b.y = prevY;
                b.heading = int16_t(ReflectAngle(b.heading, r));
                b.secondCounter += 1;
                b.counter = 0;
            } else {
                b.state = 3;
                return true;
            }
        }
    }
    // The tick rises every second frame, so a bullet spawned outside the view has about eight
    // frames to come in. Removal here frees the slot at once, without dying cells.
    if (b.tick >= 4 &&
        (IsOffView(g, b.x, b.y, b.viewMargin) || IsOutOfMap(g, b.x, b.y, b.mapMargin)))
        b.state = 0;
    if (HostGone(g, b)) {
        b.state = 0;
        return true;
    }
    return false;
}

}  // namespace

void ClearBullet(EnemyBullet& b) {
    // Free slots are cleared every frame; one already clear is only compared.
    static_assert(std::is_trivially_copyable_v<EnemyBullet>);
    static const EnemyBullet kClear{};
    if (std::memcmp(&b, &kClear, sizeof b) != 0) b = kClear;
}

// The table is reset field by field because assigning a fresh one would also wipe the loaded image
// handles.
void ClearAllBullets(Game& g) {
    EnemyBulletTable& t = g.enemyBullets;
    for (EnemyBullet& b : t.slots) ClearBullet(b);
    t.alarmX = t.alarmY = 0;
    t.alarmFrames = 0;
    t.bossLaserSlotA = t.bossLaserSlotB = -1;
}

// The update pass climbs through the slots, so a bullet spawned during it runs in the same pass if
// its slot lies ahead, otherwise on the next frame.
int FindFreeBulletSlot(const Game& g, int first, int end) {
    for (int i = first; i < end; ++i)
        if (g.enemyBullets.slots[i].state == 0) return i;
    return -1;
}

int SpawnEnemyBullet(Game& g, bool lowerLayer, int type, bool rawSpeed, double x, double y,
                     double speed, double angle, double viewMargin) {
    if (g.stage.cleared && type != kBulletDebris) return -1;
    const int a = NormalizeAngle(TruncAngle(angle));
    // The unscaled speed is kept as baseSpeed so that a bullet can pass it on to its fragments
    // without scaling it twice: a mine spawns its ring at a third of it.
    const double passed = speed;
    if (!rawSpeed) speed = ScaleEnemySpeed(g, speed) * 2;
    if (viewMargin >= 0 && IsOffView(g, x, y, viewMargin)) return -1;
    const int slot = lowerLayer ? FindFreeBulletSlot(g, 0, kUpperBulletFirst)
                                : FindFreeBulletSlot(g, kUpperBulletFirst, kBulletSlots);
    if (slot < 0) return -1;
    EnemyBullet& b = g.enemyBullets.slots[slot];
    // A slot freed earlier in this pass still holds its old fields, and those not set below must
    // start from their defaults.
    ClearBullet(b);
    b.slot = int16_t(slot);
    b.x = x;
    b.y = y;
    b.state = 1;
    b.heading = b.facing = int16_t(a);
    b.vx = g.trig.cos[a] * speed;
    b.vy = g.trig.sin[a] * speed;
    b.circleRadius[0] = 2;
    b.type = type;
    b.cell = 4;
    b.speed = speed;
    b.baseSpeed = passed;
    b.originAngle = int16_t(a);
    b.viewMargin = 64;
    b.mapMargin = 16;
    b.originX = x;
    b.originY = y;
    return slot;
}

// The damage is written before the type's first run, which may replace it: kBulletShell sets 32,
// while kBulletShellSized derives its size from it. Damage 110 gives scale 100 and radius 6.
int SpawnEnemyShot(Game& g, int damage, int type, double x, double y, double speed,
                   double angle) {
    const int slot = SpawnEnemyBullet(g, true, type, false, x, y, speed, angle, 64);
    if (slot >= 0) g.enemyBullets.slots[slot].damage = int16_t(damage);
    return slot;
}

void UpdateEnemyBullets(Game& g, int first, int end) {
    // Of the frame's two passes only the one from slot 0 steps the alarm, so its frames are not
    // counted twice.
    if (first == 0) AlarmStep(g);
    const int stage = g.progress.stage;
    AlliedTargets allies;
    for (int i = first; i < end; ++i) {
        EnemyBullet& b = g.enemyBullets.slots[i];
        if (b.state == 0) {
            ClearBullet(b);
            continue;
        }
        DrawEnemyBullet(g, i);
        if (g.player.fuelOutCounter > 0) continue;  // everything freezes while the view fades
        const double prevX = b.x, prevY = b.y;
        RunBulletType(g, b);
        b.age = (b.age + 1) % 65535;
        g.stage.liveBulletCount += 1;
        if (b.type == kBulletGrenade || (stage == 24 && b.type == 16)) g.stage.grenadesInFlight += 1;
        if (i < kUpperBulletFirst && stage >= 21 && stage <= 23 && b.type == 16)
            g.stage.bouncingShellCount += 1;
        bool endsEarly = false;
        // A bullet whose setup has just moved it to state 2 is already tested here, before its
        // first move.
        if (b.state == 2) endsEarly = CollisionStep(g, b, prevX, prevY, allies);
        if (!endsEarly && b.age % 2 == 0) b.tick += 1;
    }
}

// The circles turn with the facing, not the heading. Exact contact is no hit: radii 10 and 3 need
// a distance below 13.
bool BulletHitsPlayer(const Game& g, const EnemyBullet& b, int playerRadius, double px,
                      double py) {
    if (b.state == 0 || b.state >= 3) return false;
    for (int i = 0; i < kBulletCircles; ++i) {
        const int r = b.circleRadius[i];
        if (r < 0) return false;
        const double cx = OffsetX(g, b.x, b.circleForward[i], b.circleSide[i], b.facing);
        const double cy = OffsetY(g, b.y, b.circleForward[i], b.circleSide[i], b.facing);
        const double reach = playerRadius + r;
        if (reach * reach > (cx - px) * (cx - px) + (cy - py) * (cy - py)) return true;
    }
    return false;
}

// Angles run 1024 to the turn. Heading 100 on a line at 256 gives 512 - 100 = 412; the line's
// opposite direction gives the same result.
int ReflectAngle(int heading, int lineAngle) {
    return NormalizeAngle(2 * NormalizeAngle(lineAngle) - NormalizeAngle(heading));
}

bool IsOutOfMap(const Game& g, double x, double y, double margin) {
    return x < -margin || x > g.map.width * 32 + margin || y < -margin ||
           y > g.map.height * 32 + margin;
}
