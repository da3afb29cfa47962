#pragma once
// What every boss body shares: the behaviours of the stage-bound types chosen by stage,
// the boss's fixed values, its gauge on the HUD, the long death sequence, and the
// records a boss makes for its entrance (a gate, a lift, a second form).
#include <cstdint>
#include <span>

#include "audio/sound_ids.h"
#include "enemy/enemy_state.h"

struct Game;

// Types 24..34 mean something different on each stage; a type the stage gives no
// behaviour stays placed and unseen.
void RunStageBoundBehaviour(Game& g, Enemy& e);

// Hit points that never scale with the difficulty and a reward paid three times over.
void InitBossBody(Game& g, Enemy& e, int hitPoints);

// The heavy hull both bosses of stages 4 and 8 are built on: four track corners, the
// centre and the four corners of the skirts.
void SetBossHullCircles(Enemy& e);

// The gauge length for the hit points left: 150 pixels when full, at least 1 while any
// are left, and never below 0.
int BossGaugeLength(int hitPoints, int maxHitPoints);
// Run at the end of every call of a boss body's behaviour, in every state.
void ShowBossGauge(Game& g, const Enemy& e);

// How a boss dies: an opening explosion, scattered ones every `every` frames, a large
// one, then the wreck. `end` is the age of the last frame.
struct BossDeath {
    int every;       // scattered explosions when age mod every is 0 (small) or every / 2 (tiny)
    int largeAt;     // the large explosion with the shock ring
    int end;         // wreck, death sound, shake
    int wreckKind;
    bool stopsMusic;
    bool holdsClear;  // the result screen waits for the end
    // A big body burns all over: large and medium explosions spread over this many pixels
    // (down, across) instead of small ones near the centre and tiny ones.
    int spreadH = 0, spreadW = 0;
    int lookAtAge = -1;  // the camera pans over to the body at this age
    bool largeOpening = false;  // a large explosion opens the sequence instead of a medium one
    bool lighterSpread = false;  // the spread explosions are medium and small ones
};
constexpr BossDeath kBossDeathStandard = {8, 48, 80, 2, true, true};

// States 3 and 4 of a boss body. Returns true when the record died this frame (it is
// free then), so the caller can leave something in its place.
bool RunBossDeath(Game& g, Enemy& e, const BossDeath& d);

// A record a behaviour makes: placed (state 1) in the code's layer, counted, with the
// plain values every such record starts with. Null when the layer is full or the stage
// is cleared.
Enemy* CreateBossRecord(Game& g, int code, double x, double y, int heading);

// Frees every part in the record's lists and empties the lists.
void ReleaseParts(Game& g, Enemy& e);

// A part at a list slot of the body with its own starting angle: lower list (drawn under
// the body) or upper list. Returns the part index or -1.
int AddBossPart(Game& g, Enemy& e, bool upper, int listSlot, int type, double forward,
                double side, int angle, int parent = -1);

// A lift in the floor that a boss rises on: its door pieces (lower list) open once the
// camera holds it and then destroy it, which opens the way (the boss phase becomes 1).
struct LiftPiece {
    int listSlot;
    double forward, side;
};
void RunLift(Game& g, Enemy& e, int pieceType, std::span<const LiftPiece> pieces);
// The lift's shaft under it: once its platform has risen and destroyed it, the floor
// shakes (shakeFrames) with the quake sound, and when the shake is over the record and
// its platform go and the camera returns to the tank.
void RunLiftBase(Game& g, Enemy& e, int platformType, int shakeFrames, SoundId quakeSound);
