#pragma once
// Shared pieces of arrangement: a drum kit and its grooves.
#include <string>
#include <vector>

#include "audio/sequencer.h"

struct Drums {
    Track* kick;
    Track* snare;
    Track* hat;
    Track* open;
    Track* crash;
    Track* tom;
};

// Adds the kit's six tracks.
Drums AddDrums(Song& s, float gain = 1.0f);

// `bars` bars of a groove: one 16-step string per drum ("" leaves that drum out).
void Groove(Drums& d, double beat, int bars, const std::string& kick, const std::string& snare,
            const std::string& hat, const std::string& open = "");

// A tom run over the last bar before a new section.
void Fill(Drums& d, double beat);

using Chords = std::vector<std::string>;
Chords Join(const Chords& a, const Chords& b);
