// The fortress laser: it tracks the tank, shows a harmless aiming line for 50 frames, then
// fires a beam that follows the tank only slowly; the whole fortress turns with it.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "hostile/bullets.h"
#include "hostile/part_types.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kCountdown = 120;
// The beam starts when the countdown has fallen from 120 to 70, which gives the aiming line its 50
// frames.
constexpr int kBeamAt = 70;
constexpr double kMuzzle = 63;

}  // namespace

void SpawnPartLaser(Game& g, const EnemyPart& p, int index, int width, double muzzleForward,
                    double muzzleSide, int type) {
    const int slot = SpawnEnemyBullet(g, true, type, true, p.x, p.y, 0, std::trunc(p.angle), -1);
    // A negative slot means no bullet was made; the caller's countdown runs on regardless.
    if (slot < 0) return;
    EnemyBullet& b = g.enemyBullets.slots[slot];
    b.hostPart = int16_t(index);
    b.counter = width;
    b.muzzleForward = muzzleForward;
    b.muzzleSide = muzzleSide;
}

void RunFortressLaser(Game& g, EnemyPart& p, int index, Enemy& host) {
    int16_t& countdown = p.trigger;
    int32_t& stop = p.counter[3];
    if (p.state == 1) {
        p.state = 2;
        p.hitPoints = 0;
        // With cell -1 DrawPart skips this part, so only its bullets are seen.
        p.cell = -1;
        countdown = 0;
        for (int32_t& c : p.counter) c = 0;
        return;
    }
    if (p.state != 2 && p.state != 3) return;
    FollowHost(g, p);
    if (g.stage.cleared) {
        p.state = 3;
    } else if (!RestsWithHost(p, host)) {
        const int target = AngleTo(p.x, p.y, g.player.tank.x, g.player.tank.y);
        CheckLineOfFire(g, p, target);
        const int interval = ScaleFireInterval(g, 240);
        // The first condition skips the first match: if scaling left 240 and 120 unchanged, shots
        // would start at timer 360, then 600.
        if (countdown == 0 && p.fireTimer >= interval &&
            p.fireTimer % interval == ScaleFireInterval(g, 120) && !IsOffView(g, p.x, p.y, 128))
            countdown = kCountdown;
        if (countdown == 0) {
            p.angle = TurnToward(target, p.angle, 4);
            stop = 0;
        } else {
            // A countdown set just above is handled in the same run, and the decrement below makes
            // each spawn happen once. While the host rests, the countdown stands still.
            if (countdown == kCountdown) {
                RequestSound(g, kSoundBeamCharge);
                SpawnPartLaser(g, p, index, 0, kMuzzle);
            }
            if (countdown == kBeamAt) {
                stop = 1;
                RequestSound(g, kSoundBeamHeavy);
                SpawnPartLaser(g, p, index, 16, kMuzzle);
            }
            countdown -= 1;
            // At 0.2 a run, the 120 runs turn the laser by at most about 24 of the circle's 1024
            // steps.
            p.angle = TurnToward(target, p.angle, 0.2);
        }
    }
    // This also runs after the clear and while resting, so the body keeps the laser's angle.
    host.drawHeading = int16_t(std::trunc(p.angle));
}
