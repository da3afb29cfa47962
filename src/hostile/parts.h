#pragma once
// The enemy part table: creating parts, attaching them to a body, the per-frame frame
// around every part behaviour, hits by the player's shots, and drawing.
#include "hostile/part_state.h"

struct Game;

enum PartType {
    kPartVariantTurret = 0,
    kPartTwinGun = 1,
    kPartSpreadGun = 2,
    kPartPopUpGun = 3,
    kPartPopUpLauncher = 4,
    kPartMortar = 5,
    kPartRealGun = 6,
    kPartHatchCover = 7,
    kPartTrack = 8,
    kPartPropeller = 9,
    kPartMineLayer = 10,
    kPartRecoilBarrel = 11,
    kPartLaunchRail = 12,
    kPartLaunchRailOnPart = 13,
    kPartMachineGun = 14,
    kPartFortressLaser = 18,
    kPartGateCover = 19,
};

void ClearAllParts(Game& g);
void ClearPart(EnemyPart& p);

// The view margin every new part starts with.
constexpr double kDefaultPartViewMargin = 32;
// Takes the lowest free part slot for the host (an enemy slot) and returns its index, or
// -1 when all 512 are in use. It does not enter the part in the host's lists.
int AddPart(Game& g, int listSlot, int type, double forward, double side, int angle, int host,
            int parent, int variant);
// AddPart, entered in the host's upper list at listSlot (below 32; a larger slot adds
// nothing). Returns the index or -1.
int AttachPart(Game& g, int host, int listSlot, int angle, int type, int parent, int variant,
               double forward, double side);

// The per-frame frame around the part's behaviour; the enemy update calls it for every
// part of a body after the body's own behaviour.
void UpdatePart(Game& g, int part);
void DamagePart(Game& g, int part, int amount);
bool PartHitByCircle(const Game& g, int part, double r, double x, double y);

// Placement on the host (or the parent part), scaled by the host's scale.
void FollowHost(Game& g, EnemyPart& p);
void FollowParent(Game& g, EnemyPart& p);
// A wall between the part and the tank along the angle (-1: the part's own) resets its
// fire timer.
void CheckLineOfFire(Game& g, EnemyPart& p, int angle);

// Drawn by the enemy's drawing, lower list before the body and upper list after it.
void DrawPart(Game& g, int part, double hostScale, int hostFlash);

// The pictures of the general part types; loaded and freed with the common images.
void LoadPartImages(Game& g);
void FreePartImages(Game& g);
