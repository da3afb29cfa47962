#pragma once
// What makes the novice a novice: it takes a while to react to an enemy it has just seen,
// and it aims roughly. Both are kept apart from the game so that they can be checked on
// their own; the autopilot asks them (pilot.h).
#include <cstdint>
#include <vector>

class NoviceEyes {
public:
    static constexpr int kReactionFrames = 20;  // frames from first sight to the first reaction
    static constexpr int kMaxAimError = 24;     // angle units either side of the true aim
    static constexpr int kAimHold = 30;         // frames one aiming error lasts

    // Once a frame for every enemy slot: whether its occupant is in sight. A slot that
    // is freed (`present` false) forgets what it saw, so the next enemy in it is new.
    void See(int slot, bool present, bool inSight, int frame);
    // Whether the enemy in the slot has been in sight long enough to be reacted to.
    bool Reacted(int slot, int frame) const;
    // The error of the novice's aim at the enemy in the slot in this frame: within
    // ±kMaxAimError, the same for the same slot and frame, changing every kAimHold frames.
    static int AimError(int slot, int frame);

private:
    std::vector<int> seenSince_;  // per slot: the frame it was first seen, -1 not yet
};
