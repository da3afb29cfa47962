// Menu clicks and the player's tank: engine, damage, crew change, repair.
#include <cmath>

#include "audio/recipes.h"

static constexpr int R = kEffectRate;

static Wave Blip(double seconds, const Curve& hz, double tau, double pulseWidth) {
    Wave w = Tone(R, seconds, Shape::Square, hz, pulseWidth);
    w = Filter(w, Pass::Low, Const(4500), 0.7);
    Envelope(w, Decay(tau, 0.002));
    return w;
}

static Wave MenuCursor() { return Blip(0.06, Const(1250), 0.018, 0.25); }

static Wave MenuOk() {
    // Two rising notes with a bell edge: "yes".
    Wave w = Blip(0.09, Const(NoteHz(84)), 0.05, 0.5);
    Mix(w, Blip(0.22, Const(NoteHz(91)), 0.09, 0.5), 1.0, 0.07);
    Mix(w, Partials(R, 0.29, {{NoteHz(91) * 2, 0.15, 0.08}}), 1.0, 0.0);
    return w;
}

static Wave MenuCancel() {
    Wave w = Blip(0.09, Const(NoteHz(79)), 0.05, 0.3);
    Mix(w, Blip(0.18, Glide(NoteHz(72), NoteHz(70), 0.15), 0.07, 0.3), 1.0, 0.07);
    return w;
}

// The engine loops repeat a whole number of firings in one second and blend their
// noisy parts across the seam, so the loop point cannot be heard.
static Wave EngineIdle() {
    Wave w = Diesel(1.15, Const(26), 0.1, 301);
    return MakeLoop(w, 1.0, 0.15);
}

static Wave TreadClatter(double seconds, double linksPerSecond, double roughness, uint32_t seed) {
    Wave w(R, seconds);
    Rng rng(seed);
    double phase = 0, env = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        phase += linksPerSecond / R;
        if (phase >= 1) {
            phase -= 1;
            env = 0.5 + 0.5 * rng.Unit();
        }
        if (rng.Unit() < roughness * 30.0 / R) env = std::max(env, 0.8 + 0.4 * double(rng.Unit()));
        w.s[i] = float(env) * rng.Bipolar();
        env *= 0.9965;
    }
    return Filter(w, Pass::Band, Const(1900), 2.5);
}

static Wave EngineDrive() {
    Wave w = Diesel(1.15, Const(41), 0.5, 302);
    Mix(w, TreadClatter(1.15, 16, 0.0, 303), 0.35);
    return MakeLoop(w, 1.0, 0.15);
}

static Wave RoughRattle() {
    // Driving over rubble: the engine under load, the treads slapping and the hull
    // rattling, with heavy knocks at uneven intervals.
    Wave w = Diesel(1.2, [](double t) { return 40 + 3 * std::sin(2 * kPi * 2 * t); }, 0.7, 304);
    Mix(w, TreadClatter(1.2, 16, 1.0, 305), 0.5);
    Rng rng(306);
    const double knocks[] = {0.05, 0.31, 0.47, 0.72, 0.88, 1.05};
    for (double at : knocks) {
        Wave k = Clank(0.15, 180 + 120 * rng.Unit(), 0.03, rng.NextU());
        Wave thud = Tone(R, 0.15, Shape::Sine, Glide(90, 45, 0.1));
        Envelope(thud, Decay(0.04));
        Mix(k, thud, 1.5);
        Mix(w, k, 0.45, at);
    }
    w.s.resize(w.Frames(1.2));
    return MakeLoop(w, 1.0, 0.15);
}

static Wave EngineStart() {
    // The driver opens the throttle: the firing rate climbs from idle to driving.
    Wave w = Diesel(0.55, Glide(26, 41, 0.4), 0.6, 307);
    Envelope(w, Ramp(0.7, 1.0, 0.3));
    return w;
}

static Wave EngineStop() {
    Wave w = Diesel(0.5, Glide(41, 26, 0.35), 0.3, 308);
    Wave brake = Hiss(0.5, Glide(3000, 1500, 0.4), 2.0, 309);
    Envelope(brake, Decay(0.12, 0.02, 0.5));
    Mix(w, brake, 0.4);
    Envelope(w, Ramp(1.0, 0.7, 0.5));
    return w;
}

static Wave Damage() {
    // A round striking armour: a clang, a crunch and a short buzz of the hull.
    Wave w = Clank(0.4, 310, 0.12, 310);
    Wave crunch = Filter(Noise(R, 0.4, 311), Pass::Band, Glide(2500, 600, 0.2), 0.8);
    Envelope(crunch, Decay(0.05, 0.001));
    Mix(w, crunch, 0.9);
    Wave thud = Tone(R, 0.4, Shape::Sine, Glide(140, 60, 0.12));
    Envelope(thud, Decay(0.08));
    Mix(w, thud, 1.0);
    Drive(w, 2.0);
    return w;
}

static Wave TankDeath() {
    // The player's tank goes up: a large blast, the turret ringing as it is thrown
    // and a second cook-off a moment later.
    Wave w = Explosion(2.2, 0.85, 320);
    Mix(w, Clank(1.2, 150, 0.35, 321), 0.35, 0.05);
    Mix(w, Explosion(1.3, 0.5, 322), 0.6, 0.45);
    return w;
}

static Wave CrewChange() {
    // A ratchet of the seat lever and an intercom chirp.
    Wave w(R, 0.4);
    for (int i = 0; i < 4; ++i) Mix(w, Clank(0.06, 900 + 80 * i, 0.012, 330 + i), 0.5, 0.02 + 0.035 * i);
    Wave chirp = Blip(0.16, Glide(NoteHz(79), NoteHz(86), 0.06), 0.05, 0.5);
    Mix(w, chirp, 0.6, 0.2);
    return w;
}

static Wave Repair() {
    // A wrench ratcheting on a bolt, then a bright all-done chime.
    Wave w(R, 0.85);
    for (int i = 0; i < 6; ++i) Mix(w, Clank(0.05, 1300 + 40 * (i % 2), 0.01, 340 + i), 0.5, 0.03 * i + 0.01);
    Mix(w, Partials(R, 0.55, {{NoteHz(88), 0.6, 0.2}, {NoteHz(88) * 2.0, 0.2, 0.1},
                               {NoteHz(95), 0.5, 0.25}}),
        0.8, 0.28);
    return w;
}

static Wave PowerUp() {
    // A quick rising arpeggio, square and bright.
    Wave w(R, 0.55);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) Mix(w, Blip(0.2, Const(NoteHz(notes[i])), 0.06, 0.5), 0.6, 0.06 * i);
    return w;
}

void AddMenuAndTankEffects(std::vector<EffectEntry>& out) {
    out.push_back({"se/menu/cursor.wav", 30, 120, -6, false, MenuCursor});
    out.push_back({"se/menu/ok.wav", 150, 450, -3, false, MenuOk});
    out.push_back({"se/menu/cancel.wav", 150, 450, -3, false, MenuCancel});
    out.push_back({"se/jiki/idle.wav", 900, 1100, -9, true, EngineIdle});
    out.push_back({"se/jiki/move.wav", 900, 1100, -8, true, EngineDrive});
    out.push_back({"se/jiki/gatagata.wav", 900, 1100, -7, true, RoughRattle});
    out.push_back({"se/jiki/movestart.wav", 300, 800, -7, false, EngineStart});
    out.push_back({"se/jiki/movestop.wav", 300, 800, -8, false, EngineStop});
    out.push_back({"se/jiki/damage.wav", 200, 600, 0, false, Damage});
    out.push_back({"se/jiki/jiki_death.wav", 1500, 3000, 1, false, TankDeath});
    out.push_back({"se/jiki/change.wav", 200, 600, -3, false, CrewChange});
    out.push_back({"se/jiki/repair.wav", 500, 1200, -3, false, Repair});
    out.push_back({"se/jiki/powup.wav", 300, 800, -3, false, PowerUp});
}
