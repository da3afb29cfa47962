#pragma once
// A small sequencer: songs are tracks of notes on a beat grid, each track played by one
// instrument; helpers write melodies, chords, bass lines, arpeggios and drum patterns.
#include <string>
#include <vector>

enum class Instrument {
    Bass,      // saw and sub through a plucky low-pass
    SynthBass, // square bass, rounder
    Lead,      // two detuned pulses with delayed vibrato
    Brass,     // saws whose filter opens on the attack
    Pad,       // detuned saws, slow attack and release
    Strings,   // like the pad, with vibrato and a softer top
    Choir,     // saws through vowel formants
    Pluck,     // short bright decay, for arpeggios
    Bell,      // two-operator FM
    Organ,     // stacked sines, for the tense pieces
    Kick,
    Snare,
    HatClosed,
    HatOpen,
    Crash,
    Tom,
    Timpani,
};

struct Note {
    double beat;   // start
    double len;    // in beats
    int pitch;     // MIDI number (drums: a tuning offset)
    float vel;     // 0..1
};

struct Track {
    Instrument inst;
    float gain = 1.0f;
    float pan = 0.0f;       // -1 left .. 1 right
    float reverb = 0.2f;    // send to the room
    std::vector<Note> notes;
};

struct Song {
    Song() { tracks.reserve(32); }  // tracks are handed out by pointer; never move them
    double bpm = 120;
    int beatsPerBar = 4;
    double lengthBeats = 0;  // the loop length, or where the piece ends
    bool loop = false;       // loops: the tail wraps around onto the start
    double tailSeconds = 2;  // once-pieces: room left for the last notes to ring
    std::vector<Track> tracks;  // at most 32

    Track& Add(Instrument inst, float gain, float pan = 0.0f, float reverb = 0.2f);
    double Bars(double bars) const { return bars * beatsPerBar; }
};

// Interleaved stereo at `rate`, levelled so the loudest moment peaks near full scale.
std::vector<float> RenderSong(const Song& song, int rate);

// Writing helpers. Pitches are note names like "c4", "f#3", "bb5"; "r" is a rest.
int Pitch(const std::string& name);

// "e4:1 g4:.5 a4" — each token a note or "r", with a length in beats after a colon
// (kept for the following tokens until changed). Returns the beat after the last note.
double Melody(Track& t, double beat, const std::string& text, int transpose = 0, float vel = 0.8f);

// Chord symbols: root then quality — "Am", "C", "G7", "Dm7", "Fmaj7", "Bdim", "Esus4",
// "D5". Returns the pitches of the chord with its root at `octave`.
std::vector<int> Chord(const std::string& symbol, int octave);

// Holds each chord for `beatsEach` (pads and strings).
double ChordPads(Track& t, double beat, const std::vector<std::string>& chords, double beatsEach,
                 int octave, float vel = 0.6f);

// A bass line over chords: each chord lasts `beatsEach`; the pattern is sixteenth steps
// repeated to fill it: 'R' root, '5' fifth, 'o' octave up, '3' third, '7' flat seventh,
// 'b' a semitone under the root, '-' holds the previous note, '.' rest.
double BassLine(Track& t, double beat, const std::vector<std::string>& chords, double beatsEach,
                const std::string& pattern, int octave, float vel = 0.85f);

// Chord tones climbing in steps of `step` beats, `span` notes before they repeat.
double Arpeggio(Track& t, double beat, const std::vector<std::string>& chords, double beatsEach,
                double step, int octave, int span, float vel = 0.6f);

// One bar of drums per call, sixteenth steps: 'x' hit, 'X' accent, 'g' ghost, '.' rest.
void DrumBar(Track& t, double beat, const std::string& steps, int tuning = 0);
// The same bar repeated `bars` times from `beat`.
void DrumBars(Track& t, double beat, int bars, const std::string& steps, int tuning = 0);
