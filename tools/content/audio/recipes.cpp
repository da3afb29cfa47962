#include "audio/recipes.h"

#include <cmath>

static constexpr int R = kEffectRate;

Wave Explosion(double seconds, double size, uint32_t seed) {
    // Body: noise that starts bright and darkens as the fireball rolls away.
    Wave body = Filter(Noise(R, seconds, seed), Pass::Low,
                       Glide(1800 + 3500 * size, 90 + 60 * (1 - size), seconds * 0.8), 0.9);
    Envelope(body, Decay(seconds * (0.18 + 0.12 * size), 0.003));

    // Boom: a falling sine under everything, longer and lower for bigger blasts.
    Wave boom = Tone(R, seconds, Shape::Sine, Glide(95 - 30 * size, 32, 0.35 + 0.3 * size));
    Envelope(boom, Decay(0.12 + 0.35 * size, 0.004));

    // Debris: clicks that thin out, high-passed so they sit above the body.
    Wave debris = Filter(Crackle(R, seconds, Glide(260, 6, seconds), 3.0, seed * 7 + 1),
                         Pass::High, Const(1400), 0.7);
    Envelope(debris, Decay(seconds * 0.35, 0.02));

    // The long tail of a big blast: a low rumble that outlasts the flash.
    Wave tail = Filter(Noise(R, seconds, seed * 13 + 5), Pass::Low, Const(110), 0.7);
    Envelope(tail, Decay(seconds * 0.45, 0.05));

    Wave w = body;
    Mix(w, boom, 0.9 + 0.5 * size);
    Mix(w, debris, 0.22);
    Mix(w, tail, 0.8 * size);
    Drive(w, 1.8 + size);
    return w;
}

Wave Gunshot(double seconds, double bodyHz, double thumpHz, double tau, uint32_t seed) {
    Wave crack = Filter(Noise(R, seconds, seed), Pass::High, Const(1800), 0.7);
    Envelope(crack, Decay(0.005, 0.0005));
    Wave body = Filter(Noise(R, seconds, seed + 1), Pass::Band, Glide(bodyHz, bodyHz * 0.5, tau * 3),
                       1.1);
    Envelope(body, Decay(tau, 0.001));
    Wave thump = Tone(R, seconds, Shape::Sine, Glide(thumpHz, thumpHz * 0.35, 0.18));
    Envelope(thump, Decay(tau * 0.9, 0.002));
    Wave w = crack;
    Gain(w, 0.7);
    Mix(w, body, 1.6);
    Mix(w, thump, 1.0);
    Drive(w, 2.2);
    return w;
}

Wave Clank(double seconds, double baseHz, double tau, uint32_t seed) {
    // Ratios of a struck bar: clearly metal, clearly not a musical note.
    Wave w = Partials(R, seconds, {{baseHz, 1.0, tau},
                                   {baseHz * 2.76, 0.6, tau * 0.6},
                                   {baseHz * 5.40, 0.35, tau * 0.35},
                                   {baseHz * 8.93, 0.2, tau * 0.2}});
    Wave hit = Filter(Noise(R, seconds, seed), Pass::Band, Const(baseHz * 3), 0.8);
    Envelope(hit, Decay(0.008, 0.0005));
    Mix(w, hit, 1.2);
    return w;
}

Wave Hiss(double seconds, const Curve& centre, double q, uint32_t seed) {
    return Filter(Noise(R, seconds, seed), Pass::Band, centre, q);
}

Wave Motor(double seconds, const Curve& hz, uint32_t seed) {
    Wave w(R, seconds);
    Oscillator a, b, c;
    Rng rng(seed);
    OnePole brush;
    brush.Set(5000, R);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / R, f = hz(t);
        float v = 0.5f * a.Next(Shape::Saw, f, R) + 0.3f * b.Next(Shape::Sine, 2 * f, R) +
                  0.2f * c.Next(Shape::Triangle, 3.01 * f, R);
        float n = brush.High(rng.Bipolar()) * 0.25f * (0.6f + 0.4f * std::sin(float(c.phase * 2 * kPi)));
        w.s[i] = v + n;
    }
    return Filter(w, Pass::Low, [&](double t) { return hz(t) * 8 + 400; }, 0.8);
}

Wave Diesel(double seconds, const Curve& fireHz, double load, uint32_t seed) {
    Wave w(R, seconds);
    Rng rng(seed);
    OnePole hissLp;
    hissLp.Set(700 + 900 * load, R);
    double phase = 0, strength = 1, prev = 1;
    Oscillator sub;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / R, f = fireHz(t);
        phase += f / R;
        if (phase >= 1) {
            phase -= 1;
            prev = strength;
            strength = 0.75 + 0.25 * rng.Unit();  // no two firings are quite alike
        }
        // Each firing is a sharp push that dies within the cycle; a second bank fires
        // half a cycle later, a little weaker.
        double p1 = std::exp(-phase * 7.0) * strength;
        double ph2 = phase + 0.5 >= 1 ? phase - 0.5 : phase + 0.5;
        double p2 = std::exp(-ph2 * 7.0) * 0.6 * prev;
        double pulse = p1 + p2;
        float hiss = hissLp.Low(rng.Bipolar());
        w.s[i] = float(pulse * 0.8 + hiss * pulse * (0.9 + load) +
                       0.25 * sub.Next(Shape::Sine, f * 0.5, R));
    }
    Wave out = Filter(w, Pass::Low, Const(260 + 700 * load), 1.4);
    Wave dc = Filter(out, Pass::High, Const(25), 0.7);  // the pulses carry an offset
    Drive(dc, 1.5 + 1.5 * load);
    return dc;
}

Wave Rumble(double seconds, double swellHz, uint32_t seed) {
    Wave w = Filter(Noise(R, seconds, seed), Pass::Low, Const(70), 1.0);
    Wave grit = Filter(Noise(R, seconds, seed + 3), Pass::Band, Const(240), 1.5);
    Mix(w, grit, 0.25);
    Rng rng(seed + 9);
    double wob = rng.Unit() * 6.28;
    Envelope(w, [=](double t) {
        return 0.65 + 0.35 * std::sin(2 * kPi * swellHz * t + wob) *
                          std::sin(2 * kPi * swellHz * 0.37 * t + 1.0);
    });
    return w;
}
