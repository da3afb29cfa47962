// The voices of the sequencer: one function per instrument, each rendering a single note.
#include "audio/instruments.h"

#include <algorithm>
#include <cmath>

namespace {

// Attack, decay to sustain, held for `gate` seconds, then released; cheap per sample.
struct Env {
    // All times are in seconds; s is the sustain level, with 1 as the top of the attack.
    double a, d, s, gate, r;
    double At(double t) const {
        double held;
        // Time stops at the gate for this part, so after it `held` stays at the level reached
        // there and the release starts without a jump. A bass note with a 2 ms gate gets halfway
        // up its 4 ms attack and releases from 0.5.
        double u = std::min(t, gate);
        if (u < a) held = u / a;
        else if (u < a + d) held = 1.0 - (1.0 - s) * (u - a) / d;
        else held = s;
        if (t <= gate) return held;
        double v = t - gate;
        return v >= r ? 0.0 : held * (1.0 - v / r);
    }
};

Wave Make(int rate, double seconds) { return Wave(rate, seconds); }

// The buffer runs for the gate plus the release, so the envelope has room to reach zero. The other
// voices built on Env do the same.
Wave BassNote(int rate, double f, double gate, float vel, bool square) {
    Env env{0.004, 0.15, 0.75, gate, 0.06};
    Wave w = Make(rate, gate + env.r);
    Oscillator a, sub;
    Svf lp;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        // The cutoff starts bright and closes with a 90 ms time constant: at 55 Hz and full
        // velocity it falls from 2260 towards 260 Hz. It is refreshed every 16 samples to save the
        // cost of tan, and the first pass sets the filter before use.
        if ((i & 15) == 0) lp.Set(f * 2 + 150 + 2000 * vel * std::exp(-t / 0.09), 1.6, rate);
        float x = square ? a.Next(Shape::Square, f, rate, 0.5) * 0.7f : a.Next(Shape::Saw, f, rate);
        // The sine lies an octave below the saw, but at the same pitch as the square.
        x += 0.5f * sub.Next(Shape::Sine, f * (square ? 1.0 : 0.5), rate);
        w.s[i] = float(0.75 * lp.Process(x).low * env.At(t));  // a saw bass carries a lot of energy
    }
    return w;
}

Wave LeadNote(int rate, double f, double gate, float vel) {
    Env env{0.012, 0.2, 0.75, gate, 0.12};
    Wave w = Make(rate, gate + env.r);
    Oscillator a, b;
    Svf lp;
    // Set once, so brightness depends on pitch and velocity but does not move during the note.
    lp.Set(std::min(9000.0, f * 6 + 1200 * vel), 0.8, rate);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        // Vibrato waits 0.18 s and then grows to 0.6 percent by 0.48 s, so short notes stay
        // steady.
        double depth = std::clamp((t - 0.18) / 0.3, 0.0, 1.0) * 0.006;
        double vib = 1 + depth * std::sin(2 * kPi * 5.5 * t);
        // The second pulse is 0.4 percent sharp, which makes a slow beat: about 1.8 per second at
        // 440 Hz.
        float x = 0.5f * a.Next(Shape::Square, f * vib, rate, 0.35) +
                  0.5f * b.Next(Shape::Square, f * vib * 1.004, rate, 0.45);
        w.s[i] = float(lp.Process(x).low * env.At(t));
    }
    return w;
}

Wave BrassNote(int rate, double f, double gate, float vel) {
    Env env{0.03, 0.25, 0.8, gate, 0.15};
    Wave w = Make(rate, gate + env.r);
    Oscillator a, b, c;
    Svf lp;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        if ((i & 15) == 0) {
            // The filter opens over 60 ms, then settles towards 0.7; both branches give 1 at the
            // join. At 220 Hz and full velocity the cutoff climbs from 630 to 1510 Hz.
            double open = t < 0.06 ? t / 0.06 : 0.7 + 0.3 * std::exp(-(t - 0.06) / 0.2);
            lp.Set(f * (1.5 + 4 * open * vel) + 300, 1.1, rate);
        }
        double vib = 1 + 0.004 * std::sin(2 * kPi * 5 * t) * std::min(1.0, t / 0.4);
        float x = 0.4f * a.Next(Shape::Saw, f * vib, rate) + 0.4f * b.Next(Shape::Saw, f * vib * 1.006, rate) +
                  0.2f * c.Next(Shape::Saw, f * vib * 0.996, rate);
        w.s[i] = float(lp.Process(x).low * env.At(t));
    }
    return w;
}

// Velocity is accepted to match the other voices but has no effect here. `strings` selects a
// faster attack and release, a brighter filter and vibrato.
Wave PadNote(int rate, double f, double gate, float, bool strings) {
    Env env{strings ? 0.25 : 0.5, 0.6, 0.85, gate, strings ? 0.5 : 0.9};
    Wave w = Make(rate, gate + env.r);
    Oscillator o[3];
    // Staggered starting phases keep the three saws from stepping together at the start of the
    // note.
    o[1].phase = 0.33;
    o[2].phase = 0.71;
    const double detune[3] = {1.0, 1.0058, 0.9947};
    Svf lp;
    lp.Set(strings ? std::min(6000.0, f * 5) : std::min(2500.0, f * 3 + 400), 0.7, rate);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        double vib = strings ? 1 + 0.003 * std::sin(2 * kPi * 4.8 * t) : 1.0;
        float x = 0;
        for (int k = 0; k < 3; ++k) x += o[k].Next(Shape::Saw, f * detune[k] * vib, rate);
        w.s[i] = float(lp.Process(x * 0.33f).low * env.At(t));
    }
    return w;
}

// Three narrow bands filter the same pair of saws in parallel. Their centres stay put while the
// pitch changes, which keeps the vowel the same from note to note.
Wave ChoirNote(int rate, double f, double gate, float) {
    Env env{0.35, 0.5, 0.9, gate, 0.7};
    Wave w = Make(rate, gate + env.r);
    Oscillator o[2];
    o[1].phase = 0.5;
    Svf f1, f2, f3;
    f1.Set(730, 6, rate);   // the vowel "ah"
    f2.Set(1090, 7, rate);
    f3.Set(2440, 8, rate);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        double vib = 1 + 0.005 * std::sin(2 * kPi * 5.2 * t + 0.3);
        float x = 0.5f * o[0].Next(Shape::Saw, f * vib, rate) + 0.5f * o[1].Next(Shape::Saw, f * vib * 1.007, rate);
        float y = f1.Process(x).band + 0.6f * f2.Process(x).band + 0.25f * f3.Process(x).band;
        w.s[i] = float(y * env.At(t));
    }
    return w;
}

// The gate sets only the length, from 0.25 to 0.75 s; the decay runs the same whatever the gate.
Wave PluckNote(int rate, double f, double gate, float vel) {
    double len = std::min(gate, 0.5) + 0.25;
    Wave w = Make(rate, len);
    Oscillator a, b;
    Svf lp;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        if ((i & 15) == 0) lp.Set(f * 2 + 5000 * vel * std::exp(-t / 0.06), 0.9, rate);
        float x = 0.6f * a.Next(Shape::Square, f, rate, 0.25) + 0.4f * b.Next(Shape::Triangle, f * 2, rate);
        // After a very short gate the decay is still at about a quarter when the buffer ends, so
        // the last 20 ms are faded to avoid a click.
        double amp = std::min(1.0, t / 0.002) * std::exp(-t / 0.18) * (t > len - 0.02 ? (len - t) / 0.02 : 1.0);
        w.s[i] = float(lp.Process(x).low * amp);
    }
    return w;
}

// One sine modulates the phase of another at 3.5 times its frequency, which puts overtones at half
// multiples of the note as well as whole ones. The index decays faster than the amplitude, so the
// tone grows purer as it rings.
Wave BellNote(int rate, double f, double gate, float vel) {
    double len = std::max(gate, 0.3) + 1.2;
    Wave w = Make(rate, len);
    double pc = 0, pm = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        double index = (1.5 + 2 * vel) * std::exp(-t / 0.35);
        double m = std::sin(2 * kPi * pm);
        double x = std::sin(2 * kPi * pc + index * m);
        pc += f / rate;
        pm += f * 3.5 / rate;
        // Dropping whole cycles leaves the sine unchanged and keeps the phases small.
        pc -= std::floor(pc);
        pm -= std::floor(pm);
        double amp = std::min(1.0, t / 0.002) * std::exp(-t / 0.7) * (t > len - 0.05 ? (len - t) / 0.05 : 1.0);
        w.s[i] = float(x * amp);
    }
    return w;
}

Wave OrganNote(int rate, double f, double gate, float) {
    Env env{0.01, 0.05, 0.95, gate, 0.08};
    Wave w = Make(rate, gate + env.r);
    Oscillator a, b, c, d;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        // Tremolo varies loudness by 8 percent either way; the pitch stays steady.
        double trem = 1 + 0.08 * std::sin(2 * kPi * 6.5 * t);
        float x = 0.45f * a.Next(Shape::Sine, f, rate) + 0.3f * b.Next(Shape::Sine, f * 2, rate) +
                  0.2f * c.Next(Shape::Sine, f * 3, rate) + 0.12f * d.Next(Shape::Sine, f * 4, rate);
        w.s[i] = float(x * env.At(t) * trem);
    }
    return w;
}

// The pitch drops from 158 towards 48 Hz with a 30 ms time constant. A tuning of 12 doubles the
// final pitch but not the extra 110 Hz of the sweep.
Wave KickHit(int rate, int tuning) {
    Wave w = Make(rate, 0.5);
    Oscillator o;
    Rng rng(11);
    double base = 48 * std::pow(2.0, tuning / 12.0);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        double f = base + 110 * std::exp(-t / 0.03);
        double body = o.Next(Shape::Sine, f, rate) * std::exp(-t / 0.16);
        // The beater's click rises over a third of a millisecond: an instant start would
        // be a step in the wave, and on the first beat of a loop an audible seam.
        double click = rng.Bipolar() * std::exp(-t / 0.002) * 0.4 * std::min(1.0, t / 0.0003);
        // Saturation thickens the hit and keeps the sum of body and click within -1..1.
        w.s[i] = float(std::tanh(1.6 * (body + click)));
    }
    return w;
}

// Noise and tone get their envelopes before mixing, so the noise can outlast the tone. Tuning
// moves only the noise band.
Wave SnareHit(int rate, int tuning) {
    Wave noise = Filter(Noise(rate, 0.25, 21), Pass::Band, Const(2200 * std::pow(2.0, tuning / 12.0)), 0.6);
    Envelope(noise, Decay(0.07, 0.001));
    Wave tone = Tone(rate, 0.25, Shape::Triangle, Glide(230, 170, 0.05));
    Envelope(tone, Decay(0.05, 0.001));
    Mix(noise, tone, 0.7);
    return noise;
}

// Tuning picks the noise seed here, not a pitch. Five time constants leave the envelope under 1
// percent at the end.
Wave HatHit(int rate, double tau, int tuning) {
    Wave w = Filter(Noise(rate, tau * 5, 31 + tuning), Pass::High, Const(7500), 0.8);
    Envelope(w, Decay(tau, 0.0008));
    return w;
}

Wave CrashHit(int rate) {
    Wave w = Filter(Noise(rate, 1.8, 41), Pass::High, Const(3500), 0.7);
    // A second seed keeps the ring independent of the wash it is added to.
    Wave ring = Filter(Noise(rate, 1.8, 42), Pass::Band, Const(5200), 3);
    Mix(w, ring, 0.5);
    Envelope(w, Decay(0.55, 0.002));
    return w;
}

Wave TomHit(int rate, double f, double tau) {
    Wave w = Tone(rate, tau * 5, Shape::Sine, Glide(f * 1.6, f, 0.05));
    Envelope(w, Decay(tau, 0.002));
    Wave skin = Filter(Noise(rate, tau * 5, 51), Pass::Band, Const(f * 4), 1.0);
    Envelope(skin, Decay(0.02, 0.001));
    Mix(w, skin, 0.3);
    return w;
}

}  // namespace

// For drums the pitch is an offset, so f goes unused in their cases. A value with no case yields
// an empty wave.
static Wave Voice(Instrument inst, int pitch, double gateSeconds, float vel, int rate) {
    double f = NoteHz(pitch);
    switch (inst) {
    case Instrument::Bass: return BassNote(rate, f, gateSeconds, vel, false);
    case Instrument::SynthBass: return BassNote(rate, f, gateSeconds, vel, true);
    case Instrument::Lead: return LeadNote(rate, f, gateSeconds, vel);
    case Instrument::Brass: return BrassNote(rate, f, gateSeconds, vel);
    case Instrument::Pad: return PadNote(rate, f, gateSeconds, vel, false);
    case Instrument::Strings: return PadNote(rate, f, gateSeconds, vel, true);
    case Instrument::Choir: return ChoirNote(rate, f, gateSeconds, vel);
    case Instrument::Pluck: return PluckNote(rate, f, gateSeconds, vel);
    case Instrument::Bell: return BellNote(rate, f, gateSeconds, vel);
    case Instrument::Organ: return OrganNote(rate, f, gateSeconds, vel);
    case Instrument::Kick: return KickHit(rate, pitch);
    case Instrument::Snare: return SnareHit(rate, pitch);
    case Instrument::HatClosed: return HatHit(rate, 0.025, pitch);
    case Instrument::HatOpen: return HatHit(rate, 0.16, pitch);
    case Instrument::Crash: return CrashHit(rate);
    case Instrument::Tom: return TomHit(rate, 90 * std::pow(2.0, pitch / 12.0), 0.18);
    case Instrument::Timpani: return TomHit(rate, 55 * std::pow(2.0, pitch / 12.0), 0.5);
    }
    return Wave(rate, 0);
}

Wave RenderNote(Instrument inst, int pitch, double gateSeconds, float vel, int rate) {
    Wave w = Voice(inst, pitch, gateSeconds, vel, rate);
    // No fade-in is asked for, so attacks keep their full edge.
    FadeEdges(w, 0, 0.005);  // drums are cut while still ringing faintly
    return w;
}

// Depends on the declaration order of Instrument: pitched voices must come before Kick and drums
// from Kick on.
bool IsDrum(Instrument inst) { return inst >= Instrument::Kick; }
