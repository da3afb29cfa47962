/*
 * Turns short text notations into timed notes on the tracks of a song. Pitch reads a single note
 * name and is the base for Melody and Chord; the pad, bass and arpeggio writers in turn build on
 * Chord, while the drum writers place hits straight from a step string. All of them append to the
 * track they are given, with times in beats. The melodic writers return the beat where they
 * stopped, so calls can be chained to continue a part.
 */
#include "audio/sequencer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

// The returned reference stays good while more tracks are added only because the vector never
// grows past its reserved capacity. Going over it aborts instead of moving the tracks.
Track& Song::Add(Instrument inst, float gain, float pan, float reverb) {
    if (tracks.size() == tracks.capacity()) {
        fprintf(stderr, "a song has more than %zu tracks\n", tracks.capacity());
        abort();
    }
    tracks.push_back(Track{inst, gain, pan, reverb, {}});
    return tracks.back();
}

// The name must start with a letter from a to g, since that letter indexes the table. Accidentals
// add up, and a missing octave means 4. "f#3" gives 5 + 1 = 6, then 12 * (3 + 1) + 6 = 54. A rest
// gives -1.
int Pitch(const std::string& name) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.empty() || name == "r") return -1;
    int p = base[std::tolower(name[0]) - 'a'];
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) p += name[i] == '#' ? 1 : -1;
    int octave = i < name.size() ? std::atoi(name.c_str() + i) : 4;
    return 12 * (octave + 1) + p;
}

double Melody(Track& t, double beat, const std::string& text, int transpose, float vel) {
    double len = 1;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        std::string tok = text.substr(i, j - i);
        i = j;
        // The length is cut off before the accent is looked for, so an accented note is written
        // "e4!:1", with the mark ahead of the colon.
        size_t colon = tok.find(':');
        if (colon != std::string::npos) {
            len = std::atof(tok.c_str() + colon + 1);
            tok = tok.substr(0, colon);
        }
        float v = vel;
        if (!tok.empty() && tok.back() == '!') {  // accent
            v = std::min(1.0f, vel * 1.25f);
            tok.pop_back();
        }
        int p = Pitch(tok);
        // A rest adds no note but still moves the beat on. It is tested before transposing, which
        // would otherwise turn -1 into a real pitch.
        if (p >= 0) t.notes.push_back({beat, len, p + transpose, v});
        beat += len;
    }
    return beat;
}

// The symbol must not be empty. An accidental right after the root letter belongs to the root, and
// the remainder must match a quality exactly; one that isn't listed becomes a major triad. "F#m7"
// at octave 3 gives 54, 57, 61, 64.
std::vector<int> Chord(const std::string& symbol, int octave) {
    std::string rootName;
    size_t i = 0;
    rootName += char(std::tolower(symbol[i++]));
    if (i < symbol.size() && (symbol[i] == '#' || symbol[i] == 'b')) rootName += symbol[i++];
    int root = Pitch(rootName + std::to_string(octave));
    std::string q = symbol.substr(i);
    std::vector<int> iv;
    if (q == "m") iv = {0, 3, 7};
    else if (q == "7") iv = {0, 4, 7, 10};
    else if (q == "m7") iv = {0, 3, 7, 10};
    else if (q == "maj7") iv = {0, 4, 7, 11};
    else if (q == "dim") iv = {0, 3, 6};
    else if (q == "dim7") iv = {0, 3, 6, 9};
    else if (q == "aug") iv = {0, 4, 8};
    else if (q == "sus4") iv = {0, 5, 7};
    else if (q == "sus2") iv = {0, 2, 7};
    else if (q == "5") iv = {0, 7, 12};
    else if (q == "add9") iv = {0, 4, 7, 14};
    else if (q == "m9") iv = {0, 3, 7, 10, 14};
    else iv = {0, 4, 7};
    std::vector<int> out;
    for (int v : iv) out.push_back(root + v);
    return out;
}

double ChordPads(Track& t, double beat, const std::vector<std::string>& chords, double beatsEach,
                 int octave, float vel) {
    for (const std::string& c : chords) {
        for (int p : Chord(c, octave)) t.notes.push_back({beat, beatsEach, p, vel});
        beat += beatsEach;
    }
    return beat;
}

double BassLine(Track& t, double beat, const std::vector<std::string>& chords, double beatsEach,
                const std::string& pattern, int octave, float vel) {
    for (const std::string& c : chords) {
        std::vector<int> ch = Chord(c, octave);
        // The "third" is simply the chord's second tone, so a '3' step plays the fourth on a sus4
        // chord and the fifth on a "5" chord.
        int root = ch[0], third = ch.size() > 1 ? ch[1] : root + 4, fifth = root + 7;
        if (c.find("dim") != std::string::npos) fifth = root + 6;
        int steps = int(beatsEach * 4 + 0.5);
        // Starting over at -1 for each chord keeps a leading '-' from stretching the last note of
        // the chord before. It is an index because push_back may move the notes.
        long last = -1;  // index of the note a '-' lengthens
        for (int s = 0; s < steps; ++s) {
            // The pattern must not be empty, and it starts again from its first step at each
            // chord.
            char k = pattern[size_t(s) % pattern.size()];
            double at = beat + s * 0.25;
            int p = -1;
            switch (k) {
            case 'R': p = root; break;
            case '5': p = fifth; break;
            case 'o': p = root + 12; break;
            case '3': p = third; break;
            case '7': p = root + 10; break;
            case 'b': p = root - 1; break;
            case '-':
                // "R--." makes one root note of 0.75 beats. After a rest, '-' has nothing to hold
                // and stays silent.
                if (last >= 0) t.notes[size_t(last)].len += 0.25;
                continue;
            default: last = -1; continue;
            }
            t.notes.push_back({at, 0.25, p, vel * (s % 4 == 0 ? 1.0f : 0.85f)});
            last = long(t.notes.size()) - 1;
        }
        beat += beatsEach;
    }
    return beat;
}

double Arpeggio(Track& t, double beat, const std::vector<std::string>& chords, double beatsEach,
                double step, int octave, int span, float vel) {
    for (const std::string& c : chords) {
        std::vector<int> ch = Chord(c, octave);
        int n = int(beatsEach / step + 0.5);
        for (int i = 0; i < n; ++i) {
            int k = i % span;
            // Each pass through the chord goes up an octave: a triad with a span of 5 plays root,
            // third, fifth, then root and third 12 semitones higher.
            int p = ch[size_t(k) % ch.size()] + 12 * int(size_t(k) / ch.size());
            // Notes sound for 90% of the step, which leaves a small gap before the next one.
            t.notes.push_back({beat + i * step, step * 0.9, p, vel * (i % 4 == 0 ? 1.0f : 0.8f)});
        }
        beat += beatsEach;
    }
    return beat;
}

void DrumBar(Track& t, double beat, const std::string& steps, int tuning) {
    for (size_t s = 0; s < steps.size(); ++s) {
        char k = steps[s];
        float v = k == 'X' ? 1.0f : k == 'x' ? 0.8f : k == 'g' ? 0.4f : 0.0f;
        // Any character other than 'X', 'x' or 'g' is silent but still takes up its sixteenth.
        if (v > 0) t.notes.push_back({beat + double(s) * 0.25, 0.25, tuning, v});
    }
}

void DrumBars(Track& t, double beat, int bars, const std::string& steps, int tuning) {
    // The string sets the bar length, whatever the song's meter: 16 steps make 4 beats, 12 make 3.
    double barBeats = double(steps.size()) / 4.0;
    for (int b = 0; b < bars; ++b) DrumBar(t, beat + b * barBeats, steps, tuning);
}
