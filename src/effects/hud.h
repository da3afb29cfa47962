#pragma once
// Composes the stage screen: the turned world image into the play view, the overlays of
// the play view (warning ring, boss gauge, fade-in, darkening, aiming aids, reward
// numbers, objective arrows, messages, pause veil) and the panel at the right; once the
// clear timer passes 160, the stage result instead.
#include "effects/hud_state.h"

struct Game;

void ResetHudForStage(Game& g);
// After the stage loop: the message timers stop.
void ResetHudTimers(Game& g);
// The end of every stage frame and of the pause frame.
void DrawHudAndCompose(Game& g);

// The panel and overlay pictures (common images).
void LoadHudImages(Game& g);
void FreeHudImages(Game& g);
