#pragma once
// Renders one note of an instrument: a mono buffer from its start to the end of its release.
#include "audio/dsp.h"
#include "audio/sequencer.h"

// Drums ignore the gate and take the pitch as a tuning offset in semitones.
Wave RenderNote(Instrument inst, int pitch, double gateSeconds, float vel, int rate);
bool IsDrum(Instrument inst);
