#pragma once
// The crew's hit points, the hand-over between crew members, fuel, and the two counters
// that end the stage when the tank is lost or runs dry.
#include <cstdint>

struct Game;

// Only the current crew member takes damage, n / 2 of it, divided by the armour.
void DamagePlayer(Game& g, int n);
// Hands the tank to the next living crew member; true when one took over. Unless forced,
// nothing happens while a hand-over runs.
bool SwitchToNextCrew(Game& g, bool forced);
bool CurrentCrewAlive(const Game& g);
int CurrentCharacter(const Game& g);
// The crew slot after the current one (wrapping) whose character lives, or -1.
int NextLivingCrewSlot(const Game& g);
// Frames the new crew member waits before firing, by character.
int SwitchDelayOf(int character);

// Once per frame inside the tank update: cooldowns, invulnerability, switch delay, and the
// destroyed and fuel-out counters (at 129 the stage ends with game over).
void UpdateStatusTimers(Game& g);
// The hand-over animation: the portrait counter climbs to 15, the crew changes, it falls.
void UpdatePortrait(Game& g);
// One frame of fuel, while the clear timer has not started.
void UseFuel(Game& g);

struct RestoredFigures {
    int32_t oldFuel = 0;
    int32_t oldHitPoints[3] = {};
};
// The repair and refuel after a cleared stage; returns the figures before it.
RestoredFigures RestoreAfterStage(Game& g);

// Stage start: the status of the previous stage is forgotten (crew and fuel stay).
void ResetStatusForStage(Game& g);
// A new game: no hand-over, no cooldowns, no messages, the counters at 0, the tank and
// its weapons as new.
void ResetPlayerForNewGame(Game& g);
