#pragma once
#include "core/kit.h"

// Starts the platform, runs the scenes until the player quits and shuts down.
// Returns the exit code: 0, or -1 when the platform cannot start.
int RunProgram(Kit& kit);
