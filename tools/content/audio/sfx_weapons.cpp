// The five cannons of the crew and the tank's grenade.
#include <cmath>

#include "audio/recipes.h"

static constexpr int R = kEffectRate;

static Wave HeavyShell() {
    // A big gun: a hard crack, a deep chest-thump and the barrel's ring.
    Wave w = Gunshot(0.7, 900, 130, 0.09, 401);
    Wave ring = Partials(R, 0.7, {{220, 0.12, 0.2}, {607, 0.08, 0.12}});
    Mix(w, ring, 1.0, 0.005);
    Wave tail = Filter(Noise(R, 0.7, 402), Pass::Low, Glide(1200, 200, 0.5), 0.7);
    Envelope(tail, Decay(0.2, 0.01, 0.4));
    Mix(w, tail, 1.0);
    return w;
}

static Wave Spread() {
    // Three barrels a few milliseconds apart: a bright, wide rip.
    Wave w(R, 0.4);
    const double at[] = {0.0, 0.018, 0.041};
    const double hz[] = {1700, 2100, 1500};
    for (int i = 0; i < 3; ++i) Mix(w, Gunshot(0.3, hz[i], 220, 0.04, 410 + i), 0.6, at[i]);
    return w;
}

static Wave GrenadeThrow() {
    // The launcher tube: a hollow "thoomp" and the shell whooshing away.
    Wave pop = Tone(R, 0.45, Shape::Sine, Glide(210, 80, 0.08));
    Envelope(pop, Decay(0.05, 0.001));
    Wave tube = Filter(Noise(R, 0.45, 420), Pass::Band, Const(380), 3.0);
    Envelope(tube, Decay(0.04, 0.001));
    Wave whoosh = Hiss(0.45, Glide(700, 2600, 0.35), 1.5, 421);
    Envelope(whoosh, Trapezoid(0.05, 0.45, 0.3));
    Wave w = pop;
    Mix(w, tube, 1.8);
    Mix(w, whoosh, 0.5, 0.03);
    return w;
}

static Wave Flail() {
    // A weight on a chain thrown out: a fast swish and the links rattling out.
    Wave swish = Hiss(0.45, [](double t) { return 600 + 3000 * std::sin(kPi * std::min(1.0, t / 0.3)); },
                      2.0, 430);
    Envelope(swish, Trapezoid(0.04, 0.4, 0.15));
    Wave w = swish;
    for (int i = 0; i < 7; ++i)
        Mix(w, Clank(0.05, 1700 + 150 * (i % 3), 0.008, 431 + i), 0.35 * (1 - i / 9.0), 0.02 + 0.04 * i);
    Wave launch = Gunshot(0.15, 600, 160, 0.02, 438);
    Mix(w, launch, 0.5);
    return w;
}

static Wave SpinningDisc() {
    // A blade disc spun up and flung: a whirring tone that rises and warbles as it spins.
    Wave w(R, 0.5);
    Oscillator a, b;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / R;
        double f = 420 * std::pow(2.0, t * 2.2);
        double spin = 0.6 + 0.4 * std::sin(2 * kPi * (28 + 40 * t) * t);
        w.s[i] = float(spin * (0.6 * a.Next(Shape::Saw, f, R) + 0.4 * b.Next(Shape::Square, f * 1.5, R, 0.3)));
    }
    w = Filter(w, Pass::Band, Glide(1200, 3000, 0.5), 1.8);
    Envelope(w, Trapezoid(0.01, 0.5, 0.25));
    Wave zing = Hiss(0.5, Glide(3000, 6000, 0.3), 4, 440);
    Envelope(zing, Decay(0.12, 0.02, 0.4));
    Mix(w, zing, 1.0);
    return w;
}

static Wave GrenadeBlast() { return Explosion(1.0, 0.45, 450); }

void AddWeaponEffects(std::vector<EffectEntry>& out) {
    out.push_back({"se/jiki/jikishot1.wav", 300, 900, -1, false, HeavyShell});
    out.push_back({"se/jiki/jikishot2.wav", 200, 600, -2, false, Spread});
    out.push_back({"se/jiki/jikishot3.wav", 200, 700, -2, false, GrenadeThrow});
    out.push_back({"se/jiki/jikishot4.wav", 200, 700, -2, false, Flail});
    out.push_back({"se/jiki/jikishot5.wav", 200, 800, -3, false, SpinningDisc});
    out.push_back({"se/jiki/gre.wav", 500, 1500, 0, false, GrenadeBlast});
}
