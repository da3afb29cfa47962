/*
 * Sets up a drum kit inside a song and writes patterns into it, so that themes only choose strings
 * and beats. AddDrums hands out pointers to tracks the song owns, and Groove and Fill append notes
 * through them.
 */
#include "audio/song_parts.h"

Drums AddDrums(Song& s, float gain) {
    Drums d;
    d.kick = &s.Add(Instrument::Kick, 0.6f * gain, 0.0f, 0.05f);
    d.snare = &s.Add(Instrument::Snare, 0.55f * gain, 0.05f, 0.25f);
    d.hat = &s.Add(Instrument::HatClosed, 0.35f * gain, 0.3f, 0.05f);
    d.open = &s.Add(Instrument::HatOpen, 0.25f * gain, 0.3f, 0.1f);
    d.crash = &s.Add(Instrument::Crash, 0.25f * gain, -0.3f, 0.2f);
    d.tom = &s.Add(Instrument::Tom, 0.5f * gain, -0.15f, 0.2f);
    return d;
}

void Groove(Drums& d, double beat, int bars, const std::string& kick, const std::string& snare,
            const std::string& hat, const std::string& open) {
    if (!kick.empty()) DrumBars(*d.kick, beat, bars, kick);
    if (!snare.empty()) DrumBars(*d.snare, beat, bars, snare);
    if (!hat.empty()) DrumBars(*d.hat, beat, bars, hat);
    if (!open.empty()) DrumBars(*d.open, beat, bars, open);
}

// Snare on the first two beats, then toms at 7 and 0, stepping down.
void Fill(Drums& d, double beat) {
    DrumBar(*d.snare, beat, "x.x.x.x.........");
    DrumBar(*d.tom, beat, "........x.x.....", 7);
    DrumBar(*d.tom, beat, "............x.x.", 0);
}

Chords Join(const Chords& a, const Chords& b) {
    Chords out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}
