// The bullet types that mean something different on each boss stage, chosen by stage:
// the stage-8 battleship's shell, which bursts into a star of heavy shells where it
// strikes, the stage-12 fortress's heavy shell, and the homing missile of stages 17 to 19.
#include <cmath>

#include "audio/sound.h"
#include "game/game.h"
#include "core/stage_rows.h"
#include "hostile/bullet_types.h"
#include "hostile/bullets.h"
#include "stage/geometry.h"

namespace {

using BulletBehaviour = void (*)(Game&, EnemyBullet&);
constexpr int kFirstStageBullet = 16;
constexpr int kStageBullets = kBulletTypes - kFirstStageBullet;  // 16..25

struct StageBullets {
    int firstStage, lastStage;
    BulletBehaviour types[kStageBullets];
};

// One row per stage group; a later stage adds its row and nothing else changes.
constexpr StageBullets kStageBulletRows[] = {
    {8, 8, {RunStage8Shell}},
    {12, 12, {RunStage12Shell}},
    {17, 19, {RunHomingMissile}},
    {20, 20, {RunBeamGlancingShell, RunStage20LaserA, RunStage20LaserB, RunSpiralShell, RunSpiralShell,
              RunBeamSegment, RunSmallShell}},
    {21, 23, {RunRicochetShell, RunFlame}},
    {24, 24, {RunStage24Bomb, RunSmallShell, RunStage24SpinShell, RunStage24MineShell, RunWeavingBeam,
              RunWeavingBeam, RunTrailSegment, RunTrailSegment, nullptr, RunFallingShell}},
};

constexpr int kHard = 2;

// A stage's shell that flies straight on the velocity it was given: its sound, how far
// outside the view and the map it stays in flight, and its damage.
struct ShellLook {
    SoundId sound;
    double viewMargin, mapMargin;
    int16_t damage;
};

void StraightStageShell(Game& g, EnemyBullet& b, const ShellLook& look) {
    switch (b.state) {
    case 1:
        RequestSound(g, look.sound);
        b.circleRadius[0] = 3;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.viewMargin = look.viewMargin;
        b.mapMargin = look.mapMargin;
        b.alpha = 255;
        b.damage = look.damage;
        b.state = 2;
        break;
    case 2:
        b.x += b.vx;
        b.y += b.vy;
        FlightCells(b);
        break;
    case 3: DyingCells(b); break;
    default: break;
    }
}

// The fortress tank's bomb flies further than a grenade, to 240..960 pixels, takes its
// blast size as given and bursts twice as big.
constexpr LobShape kBombLob = {240, 960, -1e9, false, 2};

// Four directions on EASY and NORMAL, six on HARD and ULTRA, each with a slower shell
// turned a little further.
void BurstStage8Shell(Game& g, const EnemyBullet& b) {
    const bool hard = g.progress.difficulty >= kHard;
    const int count = hard ? 6 : 4;
    const int step = hard ? 171 : 256;
    const int turn = hard ? 86 : 128;
    for (int i = 0; i < count; ++i) {
        const int d = NormalizeAngle(b.heading + i * step);
        const double x = OffsetX(g, b.x, 16, 0, d);
        const double y = OffsetY(g, b.y, 16, 0, d);
        SpawnEnemyBullet(g, true, kBulletShellHeavy, false, x, y, b.baseSpeed / 2, d, 64);
        SpawnEnemyBullet(g, true, kBulletShellHeavy, false, x, y, b.baseSpeed / 3,
                         NormalizeAngle(d + turn), 64);
    }
}

}  // namespace

void RunStageBullet(Game& g, EnemyBullet& b) {
    const int type = b.type - kFirstStageBullet;
    const StageBullets* row = StageRowFor(kStageBulletRows, g.progress.stage);
    if (row && type >= 0 && type < kStageBullets && row->types[type]) {
        row->types[type](g, b);
        return;
    }
    b.state = 0;  // no behaviour on this stage
}

void RunStage8Shell(Game& g, EnemyBullet& b) {
    switch (b.state) {
    case 1:
        RequestSound(g, kSoundShellHeavy);
        b.circleRadius[0] = 13;
        b.circleForward[0] = b.circleSide[0] = 0;
        b.counter = 0;
        b.state = 2;
        break;
    case 2:
        b.x += b.vx;
        b.y += b.vy;
        FlightCells(b);
        break;
    case 3:
        // Only a shell that strikes bursts; one that leaves the view vanishes whole.
        if (b.counter == 0) {
            b.counter = 1;
            if (!g.stage.cleared) BurstStage8Shell(g, b);
        }
        DyingCells(b);
        break;
    default: break;
    }
}

// A heavy shell that flies straight and stays in flight well outside the view.
void RunStage12Shell(Game& g, EnemyBullet& b) { StraightStageShell(g, b, {kSoundShellHeavy, 160, 32, 60}); }

void RunStage24Bomb(Game& g, EnemyBullet& b) { LobbedGrenade(g, b, kBombLob); }

// A small fast shell that flies straight on the velocity it was given.
void RunSmallShell(Game& g, EnemyBullet& b) { StraightStageShell(g, b, {kSoundShellLight, 320, 8, 32}); }

// The accelerating shell, kept in flight far outside the view.
void RunStage24SpinShell(Game& g, EnemyBullet& b) {
    const bool first = b.state == 1;
    AcceleratingShell(g, b);
    if (first) b.viewMargin = 320;
}

// The shell a shot-down drifting mine fires at the tank: an accelerating shell, heavier
// and bigger, that leaves play close outside the view.
void RunStage24MineShell(Game& g, EnemyBullet& b) {
    const bool first = b.state == 1;
    AcceleratingShell(g, b);
    if (!first) return;
    b.circleRadius[0] = 9;
    b.circleForward[0] = b.circleSide[0] = 0;
    b.damage = 48;
    b.viewMargin = 16;
    b.mapMargin = 16;
}
