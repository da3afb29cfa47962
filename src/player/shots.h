#pragma once
// The player's side of everything that flies or blasts: 192 slots. Slots 0..95 are the
// ground layer (updated after the tank), 96..191 the air layer (updated last); the
// grenade lives in 96 and its blast in 97, the enemy code puts its blasts in 98..191.
#include "game/game.h"
#include "player/player_state.h"
#include "stage/geometry.h"

enum ShotKind {
    kShotShell = 0,
    kShotGrenade = 1,
    kShotGrenadeBlast = 2,
    kShotSizedBlast = 3,
    kShotSpread = 4,
    kShotFlail = 5,
    kShotDisc = 6,
    kShotBigBlast = 7,
    kShotBlast = 8,
    kShotDebris = 9,
};

// The kinds above; every per-kind table is indexed by them, so the spawns take no other.
bool IsShotKind(int kind);

// Clears the slot and starts a shot of `kind` at `muzzle` pixels ahead of the tank along
// the view angle, turned by `angleOffset`.
void SpawnShot(Game& g, int slot, int angleOffset, int kind, int muzzle);
// For the enemy code: the first free slot of 98..191 (nothing when none or for a kind
// that is not a shot kind). Blasts of kind 3
// take their size from `angle`. Returns the slot or -1.
int SpawnFreeShot(Game& g, int kind, double x, double y, int angle);
// Draws and updates the slots first..end-1 in order.
void UpdateShots(Game& g, int first, int end);
void DrawShot(Game& g, int slot);
void EndShot(Game& g, int slot, int effectKind);
void ClearShots(Game& g);
void ClearShotSlot(PlayerShot& s);

// The hit rule that enemies, enemy parts and hazards apply to the shots.
// A shot may hit while it is active and its can-hit flag is set.
inline bool ShotCanHit(const PlayerShot& s) { return s.state == 2 && s.canHit == 1; }
// A shot that ends on hit ends: state 3 and a hit flash (31, or 30 when the target cannot
// be damaged) at the shot, turned by its spin. Then the caller takes the damage off.
void ShotHitTarget(Game& g, PlayerShot& s, bool targetInvulnerable);

// Shot and flash pictures; called once with the common images.
void LoadShotImages(Game& g);

// Calls `f(shot)` on the shots a hit test must look at, in slot order, until it returns
// false: every slot, or while the tank's frame runs the enemy and hazard slots only the
// shots listed as able to hit when it began (`f` still tests each: a hit may end it).
template <class F>
void ForShotsThatMayHit(Game& g, F f) {
    PlayerState& p = g.player;
    if (p.hitCandidateCount < 0) {
        for (PlayerShot& s : p.shots)
            if (!f(s)) return;
        return;
    }
    for (int k = 0; k < p.hitCandidateCount; ++k)
        if (!f(p.shots[p.hitCandidates[k]])) return;
}
// Lists the shots that can hit now for ForShotsThatMayHit; ends the list.
void ListShotsThatMayHit(Game& g);
inline void EndShotsThatMayHit(Game& g) { g.player.hitCandidateCount = -1; }

// Tests each of the shot's circles (radius above 0) with `circleHits(r, cx, cy)`; true at
// the first that touches.
template <class CircleTest>
bool ShotTouches(Game& g, const PlayerShot& s, CircleTest circleHits) {
    for (int c = 0; c < 2; ++c) {
        if (s.circleRadius[c] <= 0) continue;
        const double cx = OffsetX(g, s.x, s.circleForward[c], s.circleSide[c], s.spinAngle);
        const double cy = OffsetY(g, s.y, s.circleForward[c], s.circleSide[c], s.spinAngle);
        if (circleHits(s.circleRadius[c], cx, cy)) return true;
    }
    return false;
}
