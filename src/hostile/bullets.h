#pragma once
// Spawning, moving, colliding and drawing the enemy bullets. A spawn takes the first free
// slot of its layer and returns it, or -1 when nothing was spawned; callers go on
// without the bullet.
#include "hostile/bullet_state.h"

struct Game;

enum BulletType {
    kBulletAccelerating = 0,
    kBulletShell = 1,
    kBulletShellHeavy = 2,
    kBulletShellBig = 3,
    kBulletMine = 4,
    kBulletShellSized = 5,
    kBulletBlastSmall = 6,
    kBulletBlastLarge = 7,
    kBulletBeamSegment = 8,
    kBulletLaser = 9,
    kBulletGrenade = 10,
    kBulletGrenadeBlast = 11,
    kBulletShellReal = 12,
    kBulletSightBeam = 13,
    kBulletBlastMedium = 14,
    kBulletDebris = 15,
    // Types 16..25 mean something different on each boss stage; a destroyed drifting
    // mine (stage 24) fires this one.
    kBulletMineShell = 19,
};

void ClearAllBullets(Game& g);
void ClearBullet(EnemyBullet& b);
// The lowest free slot in [first, end), or -1.
int FindFreeBulletSlot(const Game& g, int first, int end);

// The main spawn. Unless rawSpeed is set the speed is scaled by the difficulty (twice
// ScaleEnemySpeed); a spawn further than viewMargin outside the view (when it is 0 or
// more) is refused, and after the clear only debris is spawned.
int SpawnEnemyBullet(Game& g, bool lowerLayer, int type, bool rawSpeed, double x, double y,
                     double speed, double angle, double viewMargin);
// A scaled shot in the lower layer, refused more than 64 outside the view, with its damage.
int SpawnEnemyShot(Game& g, int damage, int type, double x, double y, double speed,
                   double angle);

// One pass over the slots [first, end): the stage frame runs (0, 224) and (224, 256).
void UpdateEnemyBullets(Game& g, int first, int end);
void DrawEnemyBullet(Game& g, int slot);
bool BulletHitsPlayer(const Game& g, const EnemyBullet& b, int playerRadius, double px,
                      double py);

// The heading mirrored on a line of the given direction.
int ReflectAngle(int heading, int lineAngle);
bool IsOutOfMap(const Game& g, double x, double y, double margin);

// The pictures of the general types and the beams; loaded and freed with the common
// images.
void LoadBulletImages(Game& g);
void FreeBulletImages(Game& g);
