#pragma once
// A small synthesis toolkit: mono sample buffers, oscillators, noise, envelopes,
// filters and pitch curves. The effects and the music are built from these.
#include <cstdint>
#include <functional>
#include <vector>

constexpr double kPi = 3.14159265358979323846;

// Mono samples in -1..1 at a known rate.
struct Wave {
    int rate = 22050;
    std::vector<float> s;

    Wave() = default;
    Wave(int sampleRate, double seconds);
    double Seconds() const { return double(s.size()) / rate; }
    size_t Frames(double seconds) const { return size_t(seconds * rate + 0.5); }
};

// A value that changes over time in seconds: a frequency, a gain, a cutoff.
using Curve = std::function<double(double t)>;

Curve Const(double v);
// Exponential glide from a to b over `seconds`, then holds b.
Curve Glide(double a, double b, double seconds);
// Straight line from a to b over `seconds`, then holds b.
Curve Ramp(double a, double b, double seconds);
// exp(-t / tau) scaled by `peak`, reached after a linear attack.
Curve Decay(double tau, double attack = 0.002, double peak = 1.0);
// Attack, decay to sustain, hold until `gate`, release.
Curve Adsr(double a, double d, double s, double gate, double r);
// Rises from 0 to 1 in `in`, stays, and falls to 0 over the last `out` seconds of `total`.
Curve Trapezoid(double in, double total, double out);

// The noise source: a fixed-seed xorshift, so every run makes the same file.
struct Rng {
    uint32_t state;
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t NextU() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    float Bipolar() { return float(NextU() >> 8) / 8388608.0f - 1.0f; }  // -1..1
    float Unit() { return float(NextU() >> 8) / 16777216.0f; }          // 0..1
};

enum class Shape { Sine, Triangle, Saw, Square };

// Band-limited oscillator with its own phase (polyBLEP edges for saw and square).
struct Oscillator {
    double phase = 0.0;  // 0..1
    float Next(Shape shape, double freq, double rate, double pulseWidth = 0.5);
};

// Topology-preserving state-variable filter: stable while its cutoff moves.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0;
    void Set(double cutoff, double q, double rate);
    struct Out {
        float low, band, high;
    };
    Out Process(float x);
};

// One-pole low-pass, for smoothing and gentle tone control.
struct OnePole {
    float z = 0, a = 0;
    void Set(double cutoff, double rate);
    float Low(float x) { return z += a * (x - z); }
    float High(float x) { return x - Low(x); }
};

enum class Pass { Low, Band, High };

// Whole-buffer builders and processors.
Wave Tone(int rate, double seconds, Shape shape, const Curve& freq, double pulseWidth = 0.5);
Wave Noise(int rate, double seconds, uint32_t seed);
// Random clicks: `density` per second, each a decaying burst `tauMs` long.
Wave Crackle(int rate, double seconds, const Curve& density, double tauMs, uint32_t seed);
// Sum of decaying sine partials (frequency, relative gain, decay time): bells and clangs.
struct Partial {
    double freq, gain, tau;
};
Wave Partials(int rate, double seconds, const std::vector<Partial>& partials);

void Envelope(Wave& w, const Curve& gain);  // multiplies by gain(t)
Wave Filter(const Wave& w, Pass pass, const Curve& cutoff, double q = 0.707);
void Drive(Wave& w, double amount);  // tanh saturation, level kept
void Gain(Wave& w, double g);
// Adds `src` into `dst` scaled by `gain`, starting at `at` seconds; grows dst if needed.
// The end of `src` is faded over 3 ms so a part cut short does not click.
void Mix(Wave& dst, const Wave& src, double gain = 1.0, double at = 0.0);
// Short fades at both ends so a one-shot never clicks.
void FadeEdges(Wave& w, double inSeconds, double outSeconds);
// Turns a buffer longer than `loopSeconds` into a seamless loop of exactly that length,
// crossfading the overhang into the start.
Wave MakeLoop(const Wave& w, double loopSeconds, double crossfadeSeconds);
Wave Resample(const Wave& w, double speed);  // plays faster (pitch up) when speed > 1

double Peak(const Wave& w);
// The loudest RMS over windows of `windowSeconds`: a rough measure of how loud it sounds.
double LoudestRms(const Wave& w, double windowSeconds = 0.05);
// Scales so the loudest window reaches `rms`, but never past `peak`.
void Normalize(Wave& w, double rms, double peak = 0.95);

double NoteHz(double midi);  // 69 = A 440
