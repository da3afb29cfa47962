#pragma once
// The input scripts of the tool's verbs: one line per step, '#' starts a comment:
//
//   FRAME[-LAST] TOKEN...
//
// holds every token from FRAME to LAST (default: that frame only). Tokens: a key name
// as the KEY CONFIG page shows it (RETURN, SPACE, A, LEFT, ESCAPE, ...), LMB RMB MMB for
// the mouse buttons, pad=BITS for pad bits, stick=X,Y (left stick), rstick=X,Y (right
// stick), mouse=DX,DY (added to each frame's motion) and close (the window closes).
#include <string>

#include "core/scripted_input.h"

// False with the reason in error when the file cannot be read or a line is wrong.
bool ParseScript(const std::string& path, ScriptedInput& script, std::string* error);
