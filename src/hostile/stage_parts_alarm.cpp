// The searchlight on its post and the alarm guns in the hatches. A searchlight needs 128
// frames after every alarm before its beam can spot the tank (the beam itself comes back
// after 16), then sweeps its arc and rests at each end. The guns and launchers in a hatch
// sit dark until the hatch is asked open, brighten while it opens, and only then make the
// hatch shootable and fire.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game.h"
#include "core/random.h"
#include "hostile/boss_parts.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "hostile/stage_parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kBeamAt = 16;       // alert level at which the sight beam comes out
constexpr int kSweepRest = 128;   // the pause at each end of the arc
constexpr int kOpenHatch = 3;     // the host's initMark once open
constexpr int kShutHatch = 0;
constexpr int kDark = 64;
constexpr int kHazardLimit = 6;

bool FactoryStage(int stage) { return stage > 20; }

// Half the width of the sweep and the step per frame, by the post's type and the stage.
int SweepHalfWidth(int stage, int hostType) {
    if (FactoryStage(stage)) return 256;
    if (hostType == 30) return 128;
    if (hostType == 31) return 256;
    return hostType < 26 || hostType > 31 ? 128 : 256;
}
double SweepStep(int stage, int hostType) {
    double step = hostType % 2 == 0 ? 1 : -1;
    if (hostType > 31 && !FactoryStage(stage)) step *= 4;
    return step;
}
// Posts of types 30 and 31 before the factory hold their light along the post.
bool HoldsFacing(int stage, int hostType) {
    return !FactoryStage(stage) && (hostType == 30 || hostType == 31);
}

void ShowSightBeam(Game& g, const EnemyPart& p, int index) {
    const int slot = SpawnEnemyBullet(g, true, kBulletSightBeam, true, p.x, p.y, 0,
                                      std::trunc(p.angle), -1);
    if (slot < 0) return;
    EnemyBullet& b = g.enemyBullets.slots[slot];
    b.hostPart = int16_t(index);
    b.muzzleForward = b.muzzleSide = 0;
}

void Sweep(EnemyPart& p) {
    const double low = p.offset[0], high = p.offset[1];
    double& step = p.work;
    int32_t& pause = p.counter[0];
    if (pause < 4) p.angle = NormalizeAngleF(p.angle + step);
    const int width = int(high - low);
    p.angle = NormalizeAngle(ClampToArc(width, int(p.angle), int(low), 0));
    const int a = int(p.angle);
    if (pause == 0 && (a == NormalizeAngle(int(low)) || a == NormalizeAngle(int(high)))) {
        pause = kSweepRest;
        step = -step;
    }
}

// The common run of an alarm gun or launcher; true when it is bright and may aim and fire
// (its own frame counter has then moved on).
bool AlarmPartReady(Game& g, EnemyPart& p, Enemy& host, bool launcher) {
    int32_t& burst = p.counter[0];
    int32_t& count = p.counter[1];
    if (p.state == 1) {
        p.state = 2;
        p.score = 0;
        p.cell = launcher ? p.listSlot / 3 : p.listSlot;
        p.shadow = 0;
        p.brightness = kDark;
        count = 0;
        if (launcher) {
            p.viewMargin = 48;
            p.work = NextRandom(g) % 2 == 1 ? 1 : 2;  // the rail to use first
        }
        return false;
    }
    if (p.state == 3) p.state = 4;
    if (p.state != 2) return false;
    FollowHost(g, p);
    if (host.hitLevel != 2) burst = count = 0;
    if (host.timerA == 0) {  // not roused: dark, resting along the hatch
        p.angle = TurnToward(host.drawHeading, p.angle, 4.8);
        p.brightness = kDark;
        count = 0;
        return false;
    }
    if (host.initMark == kOpenHatch) {
        if (!g.stage.cleared) p.brightness = ApproachInt(8, p.brightness, 255);
        if (p.brightness == 255) {
            if (p.listSlot == (launcher ? 3 : 1)) p.shadow = 3;
            host.hitLevel = 2;
        }
    } else if (host.initMark == kShutHatch) {
        p.brightness = ApproachInt(8, p.brightness, kDark);
        p.shadow = 0;
    }
    if (p.listSlot == 0 || p.brightness != 255) return false;
    ++count;
    return true;
}

// Where the tank is from the part, and whether a wall stands on the part's own line of
// sight (along its barrel, as far as the tank).
struct TankSight {
    int angle;
    bool clear;
};
TankSight LookAtTank(const Game& g, const EnemyPart& p) {
    return {PartAngleToTank(g, p), PartSightClear(g, p)};
}

int AimError(int target, const EnemyPart& p) {
    return std::abs(AngleDiff(target, int(std::trunc(p.angle))));
}

}  // namespace

void RunSearchlight(Game& g, EnemyPart& p, int index, Enemy& host) {
    int32_t& pause = p.counter[0];
    int32_t& beamShown = p.counter[1];
    int32_t& alert = p.counter[2];
    const int stage = g.progress.stage;
    if (p.state == 1) {
        p.state = 2;
        p.score = 0;
        p.cell = 0;
        p.age = 0;
        pause = 0;
        alert = 0;
        beamShown = 0;
        p.dimsOnClear = 0;
        const int half = SweepHalfWidth(stage, host.type);
        p.offset[0] = p.angle - half;
        p.offset[1] = p.angle + half;
        p.work = SweepStep(stage, host.type);
        return;
    }
    if (p.state == 3) p.state = 4;
    if (p.state != 2) return;
    alert = std::min(alert + 1, kSearchlightAlert);
    if (g.stage.alertFlag > 0) alert = beamShown = 0;
    FollowHost(g, p);
    if (alert == kBeamAt && beamShown == 0) {
        ShowSightBeam(g, p, index);
        beamShown = 1;
    }
    if (alert != kSearchlightAlert) return;
    if (pause > 0) --pause;
    if (HoldsFacing(stage, host.type)) {
        p.angle = TurnToward(host.drawHeading, p.angle, 0.8);
    } else {
        Sweep(p);
    }
}

void RunAlarmPopUpGun(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (!AlarmPartReady(g, p, host, false)) return;
    int32_t& burst = p.counter[0];
    const int32_t count = p.counter[1];
    const TankSight tank = LookAtTank(g, p);
    if (tank.clear) p.angle = TurnToward(tank.angle, p.angle, 4);
    if (burst == 0 && count > ScaleFireInterval(g, 14) &&
        count % ScaleFireInterval(g, 56) == ScaleFireInterval(g, 28) && tank.clear &&
        AimError(tank.angle, p) < 64)
        burst = 1;
    if (burst > 0) {
        if ((burst - 1) % 4 == 0) FirePartShell(g, p, kBulletShell, 2.5, 23, 0);
        if (++burst > 29) burst = 0;  // eight shells
    }
}

void RunAlarmPopUpLauncher(Game& g, EnemyPart& p, int index, Enemy& host) {
    (void)index;
    if (!AlarmPartReady(g, p, host, true)) return;
    int32_t& burst = p.counter[0];
    const int32_t count = p.counter[1];
    const TankSight tank = LookAtTank(g, p);
    p.angle = TurnToward(tank.angle, p.angle, 4);
    if (burst == 0 && count > ScaleFireInterval(g, 16) &&
        !IsOffView(g, p.x, p.y, p.viewMargin) &&
        count % ScaleFireInterval(g, 64) == ScaleFireInterval(g, 32) && tank.clear &&
        AimError(tank.angle, p) < 64 && g.effects.activeHazards < kHazardLimit)
        burst = 1;
    if (burst > 0) {
        if ((burst - 1) % 24 == 0) {
            const int rail = host.partsA[int(p.work)];
            if (rail >= 0 && g.enemyParts.slots[rail].trigger == 0)
                g.enemyParts.slots[rail].trigger = 1;
            p.work = 3 - p.work;  // the other rail next
        }
        if (++burst > 49) burst = 0;  // three launches
    }
}
