#pragma once
// Stage 24, the sky half of the finale: the flying fortress that unfolds from the fortress
// tank's wreck, the tank's flight-form double that carries the player after it, the
// invisible director that turns the arena into the sky, the ground strips that stream
// under the climb, and on HARD and ULTRA the jet fighter that attacks last. They hand over
// to each other through the stage-wide values: the tank's stage event, the object split
// value, the camera mode and fixed view, the darkening, the background layers and the
// strip count.
#include "enemy/enemy_state.h"

struct Game;

void JetFighterBehaviour(Game& g, Enemy& e);     // 25
void DirectorBehaviour(Game& g, Enemy& e);       // 26
void FlyingFortressBehaviour(Game& g, Enemy& e); // 29
void GroundStripBehaviour(Game& g, Enemy& e);    // 30
void FlightDoubleBehaviour(Game& g, Enemy& e);   // 31

// A step of the record's speed along the angle.
void StepAlong(Game& g, Enemy& e, double angle);
// A destroyed boss drops out of the sky: untouchable, falling ever faster, large and
// medium explosions spread over h x w pixels every 16 frames.
void FallBurning(Game& g, Enemy& e, int h, int w);

// The stage-24 types of the sky half.
constexpr int kJetFighterType = 25;
constexpr int kDirectorType = 26;
constexpr int kFlyingFortressType = 29;
constexpr int kGroundStripType = 30;
constexpr int kFlightDoubleType = 31;

// The sky: the fixed view the fight is seen in, and where the double flies up into it.
constexpr int kSkyViewX = 960;
constexpr int kSkyViewY = 800;
constexpr double kDoubleReturnX = 1200;
constexpr double kDoubleReturnY = 1328;
// While the flying fortress takes off the tank is kept inside this box.
constexpr double kTakeOffBoxLeft = 416, kTakeOffBoxRight = 2144;
constexpr double kTakeOffBoxTop = 416, kTakeOffBoxBottom = 1632;
// The object split value that freezes the tank while the fortress takes off.
constexpr int16_t kFrozenSplit = 9999;
