/*
 * Generates, shapes, mixes and levels mono sample buffers. Curves are closures over time in
 * seconds, which the builders and processors evaluate at index / rate, so one curve works at
 * different sample rates. Oscillator, Svf and OnePole carry state from sample to sample, so an
 * instance serves one signal, fed in order. Whole-buffer functions either return a new Wave or
 * change the one passed in. Normalize measures the finished buffer through LoudestRms and Peak, so
 * gain changes made after it undo its level.
 */
#include "audio/dsp.h"

#include <algorithm>
#include <cmath>

// Rounds to the nearest frame. A negative length gives an empty buffer, where a direct cast to
// size_t would not.
Wave::Wave(int sampleRate, double seconds)
    : rate(sampleRate), s(size_t(std::max(0.0, seconds) * sampleRate + 0.5), 0.0f) {}

Curve Const(double v) {
    return [v](double) { return v; };
}

// Equal times multiply the value by equal ratios, so pitch moves evenly in semitones: 230 to 170
// over 0.05 s passes about 198 at 0.025 s, not 200. Both ends must be nonzero and of one sign.
Curve Glide(double a, double b, double seconds) {
    return [=](double t) {
        if (t >= seconds) return b;
        if (t <= 0) return a;
        return a * std::pow(b / a, t / seconds);
    };
}

Curve Ramp(double a, double b, double seconds) {
    return [=](double t) {
        if (t >= seconds) return b;
        if (t <= 0) return a;
        return a + (b - a) * t / seconds;
    };
}

Curve Decay(double tau, double attack, double peak) {
    return [=](double t) {
        if (t < attack) return peak * t / attack;
        return peak * std::exp(-(t - attack) / tau);
    };
}

// Release starts from the level reached at the gate, not from the sustain level: with an attack of
// 0.1 s and a gate of 0.05 s it falls from 0.5.
Curve Adsr(double a, double d, double s, double gate, double r) {
    return [=](double t) {
        auto held = [&](double u) {
            if (u < a) return u / a;
            if (u < a + d) return 1.0 - (1.0 - s) * (u - a) / d;
            return s;
        };
        if (t < gate) return held(t);
        double level = held(gate);
        double u = t - gate;
        return u >= r ? 0.0 : level * (1.0 - u / r);
    };
}

Curve Trapezoid(double in, double total, double out) {
    return [=](double t) {
        if (t < in) return t / in;
        if (t > total - out) return std::max(0.0, (total - t) / out);
        return 1.0;
    };
}

// Smooths the jump of a saw or square edge so high notes do not alias harshly.
static double PolyBlep(double t, double dt) {
    // Just after the edge the correction runs from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw, both sides meet at 0 in place of the jump from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Returns the value at the current phase, then advances. The step is held to half a cycle, so a
// single subtraction is enough to wrap the phase.
float Oscillator::Next(::Shape shape, double freq, double rate, double pulseWidth) {
    double dt = std::min(0.5, std::max(0.0, freq / rate));
    double p = phase;
    double v = 0;
    switch (shape) {
    case Shape::Sine: v = std::sin(2 * kPi * p); break;
    case Shape::Triangle: v = p < 0.5 ? 4 * p - 1 : 3 - 4 * p; break;
    case Shape::Saw: v = 2 * p - 1 - PolyBlep(p, dt); break;
    case Shape::Square: {
        v = p < pulseWidth ? 1.0 : -1.0;
        v += PolyBlep(p, dt);
        // q is the phase since the falling edge, wrapped into 0..1, so the same correction serves
        // that edge with its sign reversed.
        double q = p - pulseWidth;
        if (q < 0) q += 1;
        v -= PolyBlep(q, dt);
        break;
    }
    }
    phase += dt;
    if (phase >= 1.0) phase -= 1.0;
    return float(v);
}

// Changes coefficients only and leaves ic1 and ic2 alone, so it can be called in mid-signal. The
// clamp keeps the cutoff below half the rate, where tan would run off to infinity.
void Svf::Set(double cutoff, double q, double rate) {
    cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
    g = std::tan(kPi * cutoff / rate);
    k = 1.0 / std::max(0.05, q);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

// Solves both integrators for this sample, then stores their new states. The outputs are tied
// together: low + k * band + high gives back x.
Svf::Out Svf::Process(float x) {
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {float(v2), float(v1), float(x - k * v1 - v2)};
}

void OnePole::Set(double cutoff, double rate) {
    a = float(1.0 - std::exp(-2 * kPi * cutoff / rate));
}

Wave Tone(int rate, double seconds, ::Shape shape, const Curve& freq, double pulseWidth) {
    Wave w(rate, seconds);
    Oscillator osc;
    for (size_t i = 0; i < w.s.size(); ++i)
        w.s[i] = osc.Next(shape, freq(double(i) / rate), rate, pulseWidth);
    return w;
}

Wave Noise(int rate, double seconds, uint32_t seed) {
    Wave w(rate, seconds);
    Rng rng(seed);
    for (float& v : w.s) v = rng.Bipolar();
    return w;
}

// density / rate is the chance of a click at each sample: 50 per second at 22050 is about 0.0023.
// A new click replaces the envelope of one still fading.
Wave Crackle(int rate, double seconds, const Curve& density, double tauMs, uint32_t seed) {
    Wave w(rate, seconds);
    Rng rng(seed);
    // The per-sample factor that takes the envelope to 1/e after tauMs; 2 ms at 22050 is about 44
    // samples.
    double k = std::exp(-1000.0 / (tauMs * rate));
    double env = 0;
    float sign = 1;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / rate;
        if (rng.Unit() < density(t) / rate) {
            env = 0.4 + 0.6 * rng.Unit();
            sign = rng.Unit() < 0.5f ? -1.0f : 1.0f;
        }
        w.s[i] = float(env) * (0.6f * sign + 0.4f * rng.Bipolar());
        env *= k;
    }
    return w;
}

Wave Partials(int rate, double seconds, const std::vector<Partial>& partials) {
    Wave w(rate, seconds);
    for (const Partial& p : partials) {
        // Partials this close to half the rate are left out, as they would alias or nearly so.
        if (p.freq >= rate * 0.45) continue;
        double step = 2 * kPi * p.freq / rate;
        double k = std::exp(-1.0 / (p.tau * rate));
        double amp = p.gain;
        for (size_t i = 0; i < w.s.size(); ++i) {
            w.s[i] += float(amp * std::sin(step * double(i)));
            amp *= k;
        }
    }
    return w;
}

void Envelope(Wave& w, const Curve& gain) {
    for (size_t i = 0; i < w.s.size(); ++i) w.s[i] *= float(gain(double(i) / w.rate));
}

// Sample 0 must set the coefficients, because a new Svf has a1, a2 and a3 at zero.
Wave Filter(const Wave& w, Pass pass, const Curve& cutoff, double q) {
    Wave out = w;
    Svf f;
    for (size_t i = 0; i < w.s.size(); ++i) {
        // The coefficients follow the cutoff every 8 samples; tan is the costly part.
        if ((i & 7) == 0) f.Set(cutoff(double(i) / w.rate), q, w.rate);
        Svf::Out o = f.Process(w.s[i]);
        out.s[i] = pass == Pass::Low ? o.low : pass == Pass::Band ? o.band : o.high;
    }
    return out;
}

// The norm maps 1 to 1 while quieter samples rise: with amount 2, 0.25 becomes about 0.48. The
// amount must not be zero.
void Drive(Wave& w, double amount) {
    double norm = 1.0 / std::tanh(amount);
    for (float& v : w.s) v = float(std::tanh(v * amount) * norm);
}

void Gain(Wave& w, double g) {
    for (float& v : w.s) v = float(v * g);
}

// Samples are added one for one, so both waves need the same rate. A negative start counts as 0.
void Mix(Wave& dst, const Wave& src, double gain, double at) {
    size_t start = size_t(std::max(0.0, at) * dst.rate + 0.5);
    size_t n = src.s.size();
    if (dst.s.size() < start + n) dst.s.resize(start + n, 0.0f);
    // The last 3 ms fade out: a part cut off before it has died away would click.
    size_t fade = std::min(n / 4, size_t(dst.rate * 3 / 1000));
    for (size_t i = 0; i < n; ++i) {
        double g = gain;
        if (i + fade >= n && fade > 0) g *= double(n - 1 - i) / double(fade);
        dst.s[start + i] += float(src.s[i] * g);
    }
}

// In a short buffer the two fades may overlap, and their gains multiply. A length of zero skips
// its loop, and with it the division.
void FadeEdges(Wave& w, double inSeconds, double outSeconds) {
    size_t n = w.s.size();
    size_t a = std::min(n, w.Frames(inSeconds));
    size_t b = std::min(n, w.Frames(outSeconds));
    for (size_t i = 0; i < a; ++i) w.s[i] *= float(i) / a;
    for (size_t i = 0; i < b; ++i) w.s[n - 1 - i] *= float(i) / b;
}

Wave MakeLoop(const Wave& w, double loopSeconds, double crossfadeSeconds) {
    Wave out;
    out.rate = w.rate;
    size_t n = w.Frames(loopSeconds);
    // The crossfade can use only the sound beyond the loop's end; the inner min keeps the unsigned
    // subtraction from wrapping when the source is shorter. A 2.5 s source with a 2 s loop has at
    // most 0.5 s to blend.
    size_t x = std::min(w.Frames(crossfadeSeconds), w.s.size() - std::min(w.s.size(), n));
    out.s.assign(w.s.begin(), w.s.begin() + std::min(n, w.s.size()));
    out.s.resize(n, 0.0f);
    // Equal-power crossfade: the start of the loop blends in the sound just after its
    // end, so the wrap from the last sample to the first is continuous.
    for (size_t i = 0; i < x; ++i) {
        double u = double(i) / x;
        double in = std::sin(u * kPi / 2), tail = std::cos(u * kPi / 2);
        out.s[i] = float(out.s[i] * in + w.s[n + i] * tail);
    }
    return out;
}

// Reads between samples by linear interpolation, holding the last one at the end. Speed 2 halves
// the length and raises the pitch an octave; speed must be positive.
Wave Resample(const Wave& w, double speed) {
    Wave out;
    out.rate = w.rate;
    size_t n = size_t(double(w.s.size()) / speed);
    out.s.resize(n);
    for (size_t i = 0; i < n; ++i) {
        double p = i * speed;
        size_t j = size_t(p);
        double f = p - j;
        float a = w.s[std::min(j, w.s.size() - 1)], b = w.s[std::min(j + 1, w.s.size() - 1)];
        out.s[i] = float(a + (b - a) * f);
    }
    return out;
}

double Peak(const Wave& w) {
    double p = 0;
    for (float v : w.s) p = std::max(p, double(std::fabs(v)));
    return p;
}

// Keeps a running sum of squares, adding the newest sample and dropping the one that leaves the
// window. A sound shorter than the window is averaged over its own length, so it does not measure
// too quiet.
double LoudestRms(const Wave& w, double windowSeconds) {
    size_t win = std::max<size_t>(1, w.Frames(windowSeconds));
    double sum = 0, best = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        sum += double(w.s[i]) * w.s[i];
        if (i >= win) sum -= double(w.s[i - win]) * w.s[i - win];
        best = std::max(best, sum);
    }
    return std::sqrt(best / double(std::min(win, std::max<size_t>(1, w.s.size()))));
}

// The smaller gain wins: at RMS 0.1 and peak 0.5, targets 0.3 and 0.95 allow 3 and 1.9, so 1.9 is
// used. Silence is left as it is, which avoids dividing by zero.
void Normalize(Wave& w, double rms, double peak) {
    double r = LoudestRms(w), p = Peak(w);
    if (r <= 0 || p <= 0) return;
    Gain(w, std::min(rms / r, peak / p));
}

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
