#pragma once
// Composes the stage screen: the turned world image into the play view, the fade-in, the
// darkening, the pause veil and the stage-end texts; and the result screen's timing.
#include "effects/hud_state.h"

struct Game;

void ResetHudForStage(Game& g);
// After the stage loop: the message timers stop.
void ResetHudTimers(Game& g);
// The end of every stage frame and of the pause frame.
void DrawHudAndCompose(Game& g);
