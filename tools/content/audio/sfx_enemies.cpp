// Enemies: hits, deaths, their guns, missiles, mines, beams, walls and hatches.
#include <cmath>

#include "audio/recipes.h"

// The recipes build all their layers at this one rate.
static constexpr int R = kEffectRate;

static Wave Hit() {
    // A shell glancing off armour: short, bright, over in a tenth of a second.
    Wave w = Clank(0.13, 720, 0.03, 501);
    // The noise snap is gone sooner than the ring of the metal, so it only sharpens the attack.
    Wave snap = Filter(Noise(R, 0.13, 502), Pass::High, Const(2500), 0.7);
    Envelope(snap, Decay(0.012, 0.0005));
    Mix(w, snap, 0.8);
    return w;
}

static Wave SmallDeath() {
    Wave w = Explosion(0.55, 0.15, 510);
    // The pop lasts 0.2 s and starts with the blast, so it colours the onset and leaves the 0.55 s
    // length alone.
    Wave pop = Gunshot(0.2, 1200, 180, 0.03, 511);
    Mix(w, pop, 0.5);
    return w;
}

// The size argument sets the three deaths apart: 0.15, 0.4 and 0.65, with longer sounds to match.
static Wave MediumDeath() { return Explosion(0.85, 0.4, 512); }

static Wave LargeDeath() {
    Wave w = Explosion(1.2, 0.65, 513);
    // The metal comes in 30 ms late so that the first crack of the blast is heard before it.
    Mix(w, Clank(0.7, 240, 0.2, 514), 0.2, 0.03);
    return w;
}

static Wave BossDeath() {
    // A chain of blasts rolling into one long roar.
    Wave w = Explosion(3.2, 1.0, 520);
    const double at[] = {0.25, 0.6, 1.0};
    // Each blast gets its own seed, otherwise the same noise would be heard three times. The last
    // one starts at 1.0 s and ends at 2.4 s, well inside the main blast.
    for (int i = 0; i < 3; ++i) Mix(w, Explosion(1.4, 0.6, 521 + i), 0.55, at[i]);
    // Pins the length to 3.2 s whatever was mixed in.
    w.s.resize(w.Frames(3.2));
    return w;
}

static Wave RifleShot() { return Gunshot(0.16, 2200, 300, 0.018, 530); }

// Lower body and thump and a decay over three times as long make this a heavier gun than the
// rifle.
static Wave EnemyCannon() { return Gunshot(0.38, 1100, 160, 0.06, 531); }

static Wave EnergyShot() {
    // A charged bolt: a falling zap with a buzzing edge.
    Wave w = Tone(R, 0.25, Shape::Square, Glide(1900, 300, 0.2), 0.3);
    // The sine starts and ends at 1.5 times the square's pitch (2850 to 1900, 450 to 300), so the
    // pair falls as a fifth.
    Wave s = Tone(R, 0.25, Shape::Sine, Glide(2850, 450, 0.2));
    Mix(w, s, 0.5);
    w = Filter(w, Pass::Low, Glide(6000, 1500, 0.2), 1.2);
    Envelope(w, Decay(0.07, 0.002));
    return w;
}

static Wave Missile() {
    // The motor lights with a bang, then the rocket hisses away and fades.
    Wave ignite = Gunshot(0.2, 800, 140, 0.03, 540);
    // A silent bed that collects both noise layers, so that one envelope can shape them together.
    Wave hiss(R, 0.85);
    Wave roar = Filter(Noise(R, 0.85, 541), Pass::Band, Glide(900, 2600, 0.8), 0.9);
    Wave low = Filter(Noise(R, 0.85, 542), Pass::Low, Const(350), 0.8);
    Mix(hiss, roar, 1.0);
    Mix(hiss, low, 0.6);
    // The gain climbs for 40 ms, which keeps the hiss from masking the bang, then decays. At the
    // end, 0.85 s, it is down to about 9%.
    Envelope(hiss, [](double t) { return (t < 0.04 ? t / 0.04 : 1.0) * std::exp(-t / 0.35); });
    Wave w = ignite;
    Mix(w, hiss, 0.9, 0.01);
    return w;
}

static Wave GrenadeLaunch() {
    Wave pop = Tone(R, 0.3, Shape::Sine, Glide(260, 100, 0.06));
    Envelope(pop, Decay(0.04, 0.001));
    Wave click = Clank(0.3, 520, 0.02, 550);
    Mix(pop, click, 0.4);
    Wave air = Hiss(0.3, Glide(900, 2000, 0.25), 1.5, 551);
    Envelope(air, Decay(0.08, 0.01, 0.5));
    Mix(pop, air, 0.6);
    return pop;
}

static Wave EnemyGrenade() { return Explosion(0.8, 0.35, 552); }

// The steps follow one another: click at 0, beep from 0.03 to 0.11 s, blast from 0.12 s. The first
// wave is only 0.05 s long, so the recipe counts on Mix to lengthen it, to 0.87 s in all.
static Wave Mine() {
    // The arming click, a sharp beep, then the blast out of the ground.
    Wave w = Clank(0.05, 1800, 0.01, 560);
    Gain(w, 0.5);
    Wave beep = Tone(R, 0.08, Shape::Square, Const(2200), 0.5);
    Envelope(beep, Trapezoid(0.003, 0.08, 0.01));
    Mix(w, Filter(beep, Pass::Low, Const(5000)), 0.25, 0.03);
    Wave blast = Explosion(0.75, 0.4, 561);
    Wave dirt = Filter(Crackle(R, 0.6, Glide(400, 20, 0.6), 5, 562), Pass::Band, Const(900), 0.8);
    Envelope(dirt, Decay(0.2, 0.02));
    Mix(blast, dirt, 0.3);
    Mix(w, blast, 1.0, 0.12);
    return w;
}

static Wave TankExplosion() {
    Wave w = Explosion(1.3, 0.7, 570);
    // The ringing hull and the late shot both end before the 1.3 s blast does, so they don't
    // change the length.
    Mix(w, Clank(1.0, 170, 0.3, 571), 0.3, 0.02);
    Mix(w, Gunshot(0.4, 700, 120, 0.05, 572), 0.4, 0.28);  // the ammunition cooks off
    return w;
}

static Wave Charge() {
    // Energy gathering: a rising whine with a quickening tremolo.
    Wave w(R, 1.25);
    Oscillator a, b, trem;
    double tremPhase = 0;
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / R;
        // The pitch rises 2.6 octaves per second, from 180 Hz to about 1090 Hz after one second
        // and 1710 Hz at the end.
        double f = 180 * std::pow(2.0, t * 2.6);
        // The phase is summed step by step because the rate changes, from 6 to 43.5 cycles per
        // second. Taking the sine of rate times t would make the tremolo speed up far more than
        // intended.
        tremPhase += (6 + 30 * t) / R;
        // Swings between 0.1 and 1.0, so the whine never drops out fully.
        double tr = 0.55 + 0.45 * std::sin(2 * kPi * tremPhase);
        w.s[i] = float(tr * (0.6 * a.Next(Shape::Saw, f, R) + 0.4 * b.Next(Shape::Sine, f * 2.01, R)));
    }
    w = Filter(w, Pass::Low, Glide(800, 7000, 1.2), 2.0);
    // Swells for one second, holds until 1.2 s, then falls to zero in the last 50 ms so the sound
    // doesn't end in a click.
    Envelope(w, [](double t) { return std::min(1.0, t / 1.0) * (t > 1.2 ? (1.25 - t) / 0.05 : 1.0); });
    return w;
}

static Wave Beam(double seconds, double baseHz, uint32_t seed) {
    // A sustained beam: a buzzing saw stack with a frying noise edge.
    Wave w(R, seconds);
    Oscillator a, b, c;
    Rng rng(seed);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / R;
        // Bends the pitch by 2% either way, nine times a second.
        double wob = 1 + 0.02 * std::sin(2 * kPi * 9 * t);
        // The second saw sits slightly off a pure fifth, so the two beat against each other. The
        // square an octave below takes no wobble and keeps the bottom steady.
        w.s[i] = float(0.45 * a.Next(Shape::Saw, baseHz * wob, R) +
                       0.35 * b.Next(Shape::Saw, baseHz * 1.505 * wob, R) +
                       0.2 * c.Next(Shape::Square, baseHz * 0.5, R) + 0.15 * rng.Bipolar());
    }
    w = Filter(w, Pass::Low, Glide(5000, 1800, seconds), 1.5);
    Wave zap = Tone(R, seconds, Shape::Sine, Glide(baseHz * 8, baseHz * 2, 0.12));
    Envelope(zap, Decay(0.05));
    Mix(w, zap, 0.6);
    // Applied after the zap is mixed in, so both fade together.
    Envelope(w, Trapezoid(0.01, seconds, seconds * 0.4));
    return w;
}

// The effect list takes recipes without arguments, so each beam needs its own wrapper. The second
// is lower and longer.
static Wave Beam0() { return Beam(0.7, 180, 580); }
static Wave Beam1() { return Beam(1.0, 110, 581); }

static Wave WallCollapse() {
    // Masonry giving way: a crack, a heavy slump and rubble pouring down.
    Wave w = Gunshot(0.3, 500, 90, 0.05, 590);
    Wave slump = Rumble(1.6, 3, 591);
    Envelope(slump, Decay(0.5, 0.08));
    // The slump begins just after the crack and runs to 1.65 s, a little past the rubble, and so
    // sets the total length.
    Mix(w, slump, 1.5, 0.05);
    Wave rubble = Filter(Crackle(R, 1.5, Glide(500, 30, 1.2), 6, 592), Pass::Band, Const(1100), 0.7);
    Envelope(rubble, Trapezoid(0.1, 1.5, 0.9));
    Mix(w, rubble, 0.5, 0.1);
    return w;
}

static Wave Hatch() {
    // Hydraulics hiss as a hatch swings, then it bangs against its stop.
    Wave hiss = Hiss(0.8, Glide(4000, 2500, 0.6), 1.2, 600);
    Envelope(hiss, Trapezoid(0.03, 0.6, 0.3));
    Wave w = hiss;
    Gain(w, 0.5);
    Wave clunk = Clank(0.3, 130, 0.08, 601);
    Wave thud = Tone(R, 0.3, Shape::Sine, Glide(110, 55, 0.1));
    Envelope(thud, Decay(0.07));
    Mix(clunk, thud, 1.2);
    // The bang lands at 0.5 s, while the hiss is still sounding, and ends with it at 0.8 s.
    Mix(w, clunk, 1.0, 0.5);
    return w;
}

// The two numbers after each name are the allowed length in milliseconds: the 0.13 s hit must fall
// between 60 and 250. Check them whenever a recipe's duration or a mix offset changes. The flag is
// false throughout because none of these sounds is made to loop.
void AddEnemyEffects(std::vector<EffectEntry>& out) {
    out.push_back({"se/hit.wav", 60, 250, -4, false, Hit});
    out.push_back({"se/enemy_death0.wav", 300, 900, -1, false, SmallDeath});
    out.push_back({"se/enemy_death1.wav", 500, 1200, 0, false, MediumDeath});
    out.push_back({"se/enemy_death2.wav", 700, 1600, 0, false, LargeDeath});
    out.push_back({"se/boss_death.wav", 2000, 4000, 2, false, BossDeath});
    out.push_back({"se/enemy_shot0.wav", 80, 300, -5, false, RifleShot});
    out.push_back({"se/enemy_shot1.wav", 200, 600, -3, false, EnemyCannon});
    out.push_back({"se/enemy_shot2.wav", 150, 400, -5, false, EnergyShot});
    out.push_back({"se/missile.wav", 500, 1200, -2, false, Missile});
    out.push_back({"se/gre_launch.wav", 150, 500, -3, false, GrenadeLaunch});
    out.push_back({"se/gre.wav", 500, 1200, -1, false, EnemyGrenade});
    out.push_back({"se/mine.wav", 600, 1300, 0, false, Mine});
    out.push_back({"se/tank_baku.wav", 900, 1800, 0, false, TankExplosion});
    out.push_back({"se/enemy_charge.wav", 900, 1600, -4, false, Charge});
    out.push_back({"se/enemy_beam0.wav", 400, 1000, -3, false, Beam0});
    out.push_back({"se/enemy_beam1.wav", 700, 1400, -2, false, Beam1});
    out.push_back({"se/kabehoukai.wav", 1000, 2200, 0, false, WallCollapse});
    out.push_back({"se/hatch.wav", 500, 1300, -3, false, Hatch});
}
