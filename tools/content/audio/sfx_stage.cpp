// Sounds that belong to particular stages: quakes, lifts, alarms, gears, lasers, jets.
#include <cmath>

#include "audio/recipes.h"

// Passed to each Tone, Noise, Crackle and Wave built directly here, so lengths and offsets in
// seconds turn into matching frame counts when layers are mixed.
static constexpr int R = kEffectRate;

static Wave QuakeLoop(double loopSeconds, uint32_t seed) {
    // Evaluated left to right this is 2 / loopSeconds, so the value times the loop length is 2 for
    // whatever length is asked; a 2.0 s loop gives 1.0.
    Wave w = Rumble(loopSeconds + 0.4, 1.0 / loopSeconds * 2, seed);
    Wave grind = Filter(Crackle(R, loopSeconds + 0.4, Const(25), 12, seed + 1), Pass::Low, Const(600));
    Mix(w, grind, 0.5);
    return MakeLoop(w, loopSeconds, 0.4);
}

static Wave Stage8Quake() { return QuakeLoop(2.0, 700); }

static Wave Stage24Quake() {
    // A single heave of the ground with falling grit, not a loop.
    Wave w = Rumble(2.5, 1.5, 701);
    Envelope(w, Trapezoid(0.4, 2.5, 1.4));
    // The boom slides from 55 to 30 Hz and has its own short decay, so it marks the start of the
    // heave while the rumble swells and dies more slowly.
    Wave boom = Tone(R, 2.5, Shape::Sine, Glide(55, 30, 1.5));
    Envelope(boom, Decay(0.6, 0.2));
    Mix(w, boom, 0.8);
    Wave grit = Filter(Crackle(R, 2.5, Glide(80, 10, 2.0), 4, 702), Pass::High, Const(1200));
    Mix(w, grit, 0.25);
    return w;
}

// Builds the moving layers first, then drops the slam on their end. For a 1.2 s hatch the motor
// lasts 0.95 s and the slam starts at 0.9 s, so the machinery is still just audible when the door
// hits. The seed and the three after it are used up, one for each noisy layer.
static Wave HeavyHatch(double seconds, double clankHz, uint32_t seed) {
    // A heavy door grinding along its rails, hissing, and slamming into place.
    Wave grind = Filter(Crackle(R, seconds, Const(120), 10, seed), Pass::Band, Const(400), 1.2);
    Envelope(grind, Trapezoid(0.1, seconds - 0.25, 0.1));
    Wave hiss = Hiss(seconds, Glide(3500, 1800, seconds), 1.5, seed + 1);
    Envelope(hiss, Trapezoid(0.05, seconds - 0.2, 0.3));
    Wave w = grind;
    Mix(w, hiss, 0.35);
    Wave motor = Motor(seconds - 0.25, Glide(70, 60, seconds), seed + 2);
    Envelope(motor, Trapezoid(0.1, seconds - 0.25, 0.1));
    Mix(w, motor, 0.3);
    Wave slam = Clank(0.4, clankHz, 0.1, seed + 3);
    Wave thud = Tone(R, 0.4, Shape::Sine, Glide(90, 45, 0.12));
    Envelope(thud, Decay(0.09));
    // The thud joins the clank before either reaches w, so a single offset places both and they
    // can't drift apart when the timing changes.
    Mix(slam, thud, 1.5);
    Mix(w, slam, 1.0, seconds - 0.3);
    // The slam lasts 0.4 s from seconds - 0.3, which ends exactly at seconds + 0.1. Resizing fixes
    // the length there whatever the mixing left: a longer buffer is cut and a shorter one is
    // filled with zeros.
    w.s.resize(w.Frames(seconds + 0.1));
    return w;
}

static Wave Stage8Hatch() { return HeavyHatch(1.2, 110, 710); }
static Wave Stage17Hatch() { return HeavyHatch(0.9, 160, 711); }
static Wave Stage24Hatch() { return HeavyHatch(1.0, 95, 712); }

static Wave BossEnter() {
    // Something huge arrives: three ground-shaking steps and a low horn.
    Wave w(R, 2.2);
    // Steps land at 0.1, 0.45 and 0.8 s. Each lasts 0.5 s, so it runs 0.15 s into the next, and
    // the horn at 1.05 s enters over the last one. The seed changes with i so the clanks are not
    // exact copies.
    for (int i = 0; i < 3; ++i) {
        Wave step = Tone(R, 0.5, Shape::Sine, Glide(70, 30, 0.3));
        Envelope(step, Decay(0.15, 0.004));
        Mix(step, Clank(0.5, 90, 0.1, 720 + i), 0.3);
        Mix(w, step, 1.0, 0.1 + 0.35 * i);
    }
    // Vibrato of one percent, five times a second: the pitch swings between about 72.7 and 74.1
    // Hz.
    Wave horn = Tone(R, 1.1, Shape::Saw, [](double t) { return 73.4 * (1 + 0.01 * std::sin(2 * kPi * 5 * t)); });
    // A ratio of 1.498 puts the second horn about a fifth higher, near 110 Hz. It has no vibrato,
    // so the two voices move against each other instead of fusing.
    Wave horn2 = Tone(R, 1.1, Shape::Saw, Const(73.4 * 1.498));
    Mix(horn, horn2, 0.7);
    horn = Filter(horn, Pass::Low, Ramp(300, 1200, 0.4), 1.5);
    Envelope(horn, Trapezoid(0.15, 1.1, 0.4));
    // Starting at 1.05 s, the 1.1 s horn ends at 2.15 s, just inside the 2.2 s buffer.
    Mix(w, horn, 0.5, 1.05);
    return w;
}

static Wave Wood() {
    // A tree snapping: a sharp crack, splintering and the trunk thumping down.
    Wave crack = Gunshot(0.2, 1600, 250, 0.02, 730);
    Wave splinter = Filter(Crackle(R, 0.6, Glide(900, 60, 0.5), 2.5, 731), Pass::Band, Const(2200), 1.0);
    Envelope(splinter, Decay(0.2, 0.01));
    Wave creak = Tone(R, 0.4, Shape::Saw, Glide(190, 120, 0.4));
    creak = Filter(creak, Pass::Band, Const(700), 4);
    Envelope(creak, Trapezoid(0.05, 0.4, 0.2));
    Wave fall = Tone(R, 0.4, Shape::Sine, Glide(80, 40, 0.2));
    Envelope(fall, Decay(0.1, 0.005));
    Mix(fall, Filter(Noise(R, 0.4, 732), Pass::Low, Const(300)), 0.5);
    // This envelope covers the thump and its noise together. The noise was mixed in raw and gets
    // its only decay here, while the sine is shaped twice and dies away faster.
    Envelope(fall, Decay(0.12, 0.005));
    Wave w = crack;
    // The layers run far past the 0.2 s crack that w starts as: splinters from 0.01 s, the creak
    // from 0.12 to 0.52 s, and the trunk from 0.55 to 0.95 s, after the creak has stopped.
    Mix(w, splinter, 0.6, 0.01);
    Mix(w, creak, 0.3, 0.12);
    Mix(w, fall, 1.2, 0.55);
    return w;
}

// Both lifts share this shape and differ only in seed, so a change to the timing here alters the
// two of them.
static Wave Elevator(uint32_t seed) {
    // A lift: the motor winds up, carries the load and stops with a clunk.
    const double len = 2.0;
    Wave w = Motor(len, [](double t) {
        // The first factor rises to 1 at 0.4 s, the second holds until 1.4 s and reaches 0 at 1.7
        // s, so the motor goes from 45 to 110 Hz and back. At 0.2 s the ramp is 0.5, giving 77.5
        // Hz. Without the max, the ramp would be -1 at 2.0 s and the frequency -20.
        double ramp = std::min(1.0, t / 0.4) * std::min(1.0, std::max(0.0, (1.7 - t) / 0.3));
        return 45 + 65 * ramp;
    }, seed);
    Envelope(w, Trapezoid(0.1, 1.75, 0.2));
    Wave chain = Filter(Crackle(R, len, Const(40), 6, seed + 1), Pass::Band, Const(1500), 1.5);
    Envelope(chain, Trapezoid(0.3, 1.7, 0.3));
    Mix(w, chain, 0.3);
    Wave stop = Clank(0.3, 140, 0.08, seed + 2);
    // The clunk begins just before the motor pitch bottoms out at 1.7 s and ends at 1.98 s, so the
    // cut to 2.0 s doesn't clip it.
    Mix(w, stop, 0.8, 1.68);
    w.s.resize(w.Frames(len));
    return w;
}

static Wave Stage8Elevator() { return Elevator(740); }
static Wave Stage24Elevator() { return Elevator(741); }

static Wave Alarm() {
    // A klaxon: two rising whoops.
    Wave w(R, 1.6);
    // Whoops start at 0 and 0.8 s and last 0.7 s, leaving a gap of 0.1 s after each within the 1.6
    // s buffer.
    for (int i = 0; i < 2; ++i) {
        Wave whoop = Tone(R, 0.7, Shape::Square, Glide(420, 780, 0.6), 0.4);
        // The saw runs 3 to 4 Hz above the square, 423 against 420 at the start, so the pair beats
        // slowly and sounds rougher than one voice.
        Mix(whoop, Tone(R, 0.7, Shape::Saw, Glide(423, 784, 0.6)), 0.6);
        whoop = Filter(whoop, Pass::Low, Const(3000), 1.0);
        Envelope(whoop, Trapezoid(0.02, 0.7, 0.08));
        Mix(w, whoop, 1.0, 0.8 * i);
    }
    return w;
}

static Wave BigCollapse() {
    // The ground and a structure give way together.
    Wave w = Explosion(2.6, 0.8, 750);
    // The slump and the rubble fade in over 0.3 and 0.2 s, which leaves the first instant to the
    // explosion. All three layers are 2.6 s long, so the result needs no trimming.
    Wave slump = Rumble(2.6, 2, 751);
    Envelope(slump, Trapezoid(0.3, 2.6, 1.5));
    Mix(w, slump, 1.2);
    Wave rubble = Filter(Crackle(R, 2.6, Glide(700, 40, 2.2), 6, 752), Pass::Band, Const(900), 0.7);
    Envelope(rubble, Trapezoid(0.2, 2.6, 1.4));
    Mix(w, rubble, 0.4);
    return w;
}

// Takes three seeds in a row, which is why callers space theirs by three or more. The clunk starts
// at 0.7 s, just before the 0.75 s motor ends, and carries the sound on to 0.95 s.
static Wave Servo(bool opening, uint32_t seed) {
    // Armoured shutters on a servo: the whine rises to open and falls to close.
    Wave w = Motor(0.75, opening ? Glide(120, 260, 0.7) : Glide(260, 120, 0.7), seed);
    Envelope(w, Trapezoid(0.05, 0.75, 0.1));
    Wave hiss = Hiss(0.75, Const(opening ? 3000 : 2200), 2, seed + 1);
    Envelope(hiss, Trapezoid(0.05, 0.75, 0.2));
    Mix(w, hiss, 0.2);
    Wave clunk = Clank(0.25, opening ? 200 : 150, 0.06, seed + 2);
    Mix(w, clunk, 0.9, 0.7);
    return w;
}

static Wave Open() { return Servo(true, 760); }
static Wave Close() { return Servo(false, 765); }

// The result is 0.08 s longer than the seconds passed in, because the blast starts that far into
// the chirp: 1.2 gives 1.28 s.
static Wave BigLaser(double seconds, double baseHz, uint32_t seed) {
    // A heavy laser: a charge-up chirp, then a wide, searing blast that fades.
    Wave w(R, seconds);
    // These carry their phase from sample to sample, so each must be stepped exactly once per pass
    // of the loop; that is what lets the frequency wobble without clicks.
    Oscillator a, b, c;
    Rng rng(seed);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / R;
        // A wobble of three percent, 13 times a second: a 140 Hz base moves between 135.8 and
        // 144.2 Hz. The other two voices are derived from f and follow it. The factor 2.003 is
        // slightly off an octave, so the upper voice beats slowly against the first.
        double f = baseHz * (1 + 0.03 * std::sin(2 * kPi * 13 * t));
        w.s[i] = float(0.4 * a.Next(Shape::Saw, f, R) + 0.3 * b.Next(Shape::Saw, f * 2.003, R) +
                       0.3 * c.Next(Shape::Square, f * 0.5, R) + 0.25 * rng.Bipolar());
    }
    w = Filter(w, Pass::Low, Glide(7000, 1200, seconds), 1.3);
    Envelope(w, Trapezoid(0.06, seconds, seconds * 0.6));
    Wave chirp = Tone(R, 0.12, Shape::Sine, Glide(600, 4000, 0.1));
    Envelope(chirp, Trapezoid(0.01, 0.12, 0.02));
    Wave out = chirp;
    Gain(out, 0.5);
    // The blast enters at 0.08 s while the 0.12 s chirp is still fading, so no gap opens between
    // charge and discharge.
    Mix(out, w, 1.0, 0.08);
    return out;
}

static Wave Stage20Laser() { return BigLaser(1.2, 140, 770); }
static Wave Stage24Laser() { return BigLaser(1.4, 95, 771); }

// Eight clacks 0.125 s apart fill the one-second loop, and their two pitches alternate, so the
// clack at 1.0 s is the same as the one at 0. They share a seed for the same reason. An odd number
// of clacks per loop would break the alternation at the seam.
static Wave GearLoop() {
    // Great gears turning: a tooth clack eight times a second over a motor drone.
    Wave w = Motor(1.3, Const(60), 780);
    Gain(w, 0.5);
    // Clacks continue to 1.25 s, past the loop point, so the overlap given to MakeLoop contains
    // real teeth. The last one would ring to 1.4 s and is cut at 1.3.
    for (int i = 0; i < 11; ++i) Mix(w, Clank(0.15, 260 + 30 * (i % 2), 0.035, 781), 0.6, i * 0.125);
    w.s.resize(w.Frames(1.3));
    return MakeLoop(w, 1.0, 0.1);
}

static Wave GearStart() {
    // The glide ends on 60, the constant pitch of GearLoop, and the gain is the same 0.5, so the
    // running loop can take over without a jump in the drone.
    Wave w = Motor(1.0, Glide(20, 60, 0.8), 782);
    Gain(w, 0.5);
    // Up to speed, then handed over to the running loop.
    Envelope(w, [](double t) { return std::min(1.0, 0.2 + t / 0.75) * std::min(1.0, (1.0 - t) / 0.1); });
    // The step adds the gap before shrinking it, so clacks fall at 0.15, 0.55 and about 0.84 s;
    // the next would be near 1.05 and ends the loop. The floor of 0.125 s is the tooth spacing of
    // GearLoop.
    double at = 0.15, gap = 0.4;
    for (int i = 0; i < 10 && at < 0.95; ++i, at += gap, gap = std::max(0.125, gap * 0.72))
        Mix(w, Clank(0.15, 270, 0.035, 783), 0.6, at);
    w.s.resize(w.Frames(1.05));
    return w;
}

static Wave GearStop() {
    Wave w = Motor(1.0, Glide(60, 15, 0.8), 784);
    Gain(w, 0.5);
    // Applied before the clacks are mixed in, so only the motor fades and the teeth keep their
    // full level to the end.
    Envelope(w, Ramp(1.0, 0.0, 1.0));
    // Begins with the pitch and tooth spacing of GearLoop, then stretches each gap by 1.35: clacks
    // at 0, 0.125, 0.29, 0.52 and 0.83 s. The final clank at 0.85 s lasts 0.3 s and ends exactly
    // at the 1.15 s cut.
    double at = 0.0, gap = 0.125;
    for (int i = 0; i < 10 && at < 0.9; ++i, at += gap, gap *= 1.35) Mix(w, Clank(0.15, 270, 0.035, 785), 0.6, at);
    Mix(w, Clank(0.3, 120, 0.08, 786), 0.7, 0.85);
    w.s.resize(w.Frames(1.15));
    return w;
}

static Wave Fire() {
    // A flame jet: a roar of low noise with crackling flicker.
    Wave roar = Filter(Noise(R, 1.2, 790), Pass::Low, Const(900), 0.9);
    Wave flick = Filter(Crackle(R, 1.2, Const(120), 2, 791), Pass::High, Const(1800));
    Mix(roar, flick, 0.4);
    Wave whump = Tone(R, 1.2, Shape::Sine, Glide(120, 60, 0.2));
    Envelope(whump, Decay(0.12));
    Mix(roar, whump, 0.8);
    Envelope(roar, Trapezoid(0.06, 1.2, 0.5));
    // Drive follows the envelope, so it works on the shaped level; swapped, the fade would act on
    // already driven sound.
    Drive(roar, 1.5);
    return roar;
}

static Wave SawLoop() {
    // A spinning saw blade: a harsh whine, teeth biting forty times a second.
    Wave w(R, 1.15);
    Oscillator a, b;
    Rng rng(795);
    for (size_t i = 0; i < w.s.size(); ++i) {
        double t = double(i) / R;
        // Level swings between 0.2 and 1.0. The 40, 190 and 570 Hz parts all complete whole cycles
        // in the one-second loop, so they meet themselves at the seam and only the noise depends
        // on the overlap. Keep them whole numbers.
        double teeth = 0.6 + 0.4 * std::sin(2 * kPi * 40 * t);
        w.s[i] = float(teeth * (0.5 * a.Next(Shape::Saw, 190, R) + 0.3 * b.Next(Shape::Square, 570, R, 0.3)) +
                       0.3 * teeth * rng.Bipolar());
    }
    w = Filter(w, Pass::Band, Const(1800), 0.8);
    Drive(w, 2.0);
    return MakeLoop(w, 1.0, 0.15);
}

static Wave WindLoop() {
    // Air streaming past the flying tank, with slow gusts.
    Wave w = Filter(Noise(R, 2.5, 800), Pass::Band,
                    [](double t) { return 700 + 350 * std::sin(2 * kPi * 0.5 * t); }, 0.8);
    Wave low = Filter(Noise(R, 2.5, 801), Pass::Low, Const(200));
    Mix(w, low, 0.8);
    // One gust per second gives two full cycles in the 2.0 s loop, and the filter sweep at 0.5 Hz
    // gives one, so both are back at their starting phase where the loop joins.
    Envelope(w, [](double t) { return 0.75 + 0.25 * std::sin(2 * kPi * 1.0 * t); });
    return MakeLoop(w, 2.0, 0.4);
}

static Wave JetEngine(double seconds, bool flyBy, uint32_t seed) {
    // Turbine whine over a roar; a fly-by swells, bends in pitch and fades.
    Wave roar = Filter(Noise(R, seconds, seed), Pass::Band, Const(1200), 0.6);
    Wave rumble = Filter(Noise(R, seconds, seed + 1), Pass::Low, Const(250));
    Mix(roar, rumble, 1.0);
    // The moment of passing, 1.125 s in a 2.5 s fly-by. Pitch and loudness both use it: the whine
    // falls from about 2756 to 2444 Hz and crosses 2600 exactly when the sound is loudest.
    double mid = seconds * 0.45;
    // Passing overhead the whine slides down smoothly from above its pitch to below it.
    Curve pitch = flyBy ? Curve([=](double t) { return 2600 * (1 - 0.06 * std::tanh((t - mid) * 5)); })
                        : Glide(1800, 3200, seconds * 0.6);
    Wave whine = Tone(R, seconds, Shape::Sine, pitch);
    // The whine goes in before the envelope, so it swells and fades with the roar.
    Mix(roar, whine, 0.15);
    if (flyBy)
        Envelope(roar, [=](double t) { return std::exp(-std::pow((t - mid) / (seconds * 0.22), 2)); });
    else
        Envelope(roar, Trapezoid(0.3, seconds, 0.6));
    return roar;
}

static Wave ConversationJet() { return JetEngine(2.5, true, 810); }
static Wave Stage24Jet() { return JetEngine(2.0, false, 811); }
static Wave EnemyJet() { return JetEngine(2.0, true, 812); }

static Wave Transform() {
    // The tank reshapes itself for flight: servos, latches and a powering-up chord.
    Wave w(R, 2.3);
    // The second servo starts at 0.55 s, before the first one's clunk at 0.7, so the movements
    // overlap. Seeds 820 to 828 are shared out between the servos and latches without a repeat.
    Mix(w, Servo(true, 820), 0.8, 0.0);
    Mix(w, Servo(false, 823), 0.7, 0.55);
    for (int i = 0; i < 3; ++i) Mix(w, Clank(0.2, 300 + 90 * i, 0.05, 826 + i), 0.6, 1.1 + 0.12 * i);
    // Both voices climb twelve note numbers in 0.8 s and stay seven apart, so the interval holds
    // during the whole rise. Starting at 1.3 s, the chord ends right at 2.3 s.
    Wave power = Tone(R, 1.0, Shape::Saw, Glide(NoteHz(45), NoteHz(57), 0.8));
    Mix(power, Tone(R, 1.0, Shape::Saw, Glide(NoteHz(52), NoteHz(64), 0.8)), 0.8);
    power = Filter(power, Pass::Low, Glide(300, 4000, 0.9), 2.0);
    Envelope(power, Trapezoid(0.1, 1.0, 0.3));
    Mix(w, power, 0.6, 1.3);
    w.s.resize(w.Frames(2.3));
    return w;
}

// Stores the functions themselves, so no sound is rendered while the list is built. The flag is
// true for exactly the entries whose function ends in MakeLoop; keep the two in agreement when
// adding one.
void AddStageEffects(std::vector<EffectEntry>& out) {
    out.push_back({"se/kaiwa/jet.wav", 1500, 3000, -3, false, ConversationJet});
    out.push_back({"se/stage4/boss_enter.wav", 1500, 2600, 0, false, BossEnter});
    out.push_back({"se/stage4/wood.wav", 600, 1400, -2, false, Wood});
    out.push_back({"se/stage8/quake.wav", 1500, 2500, -6, true, Stage8Quake});
    out.push_back({"se/stage8/hatch.wav", 900, 1600, -2, false, Stage8Hatch});
    out.push_back({"se/stage8/elevator.wav", 1500, 2500, -4, false, Stage8Elevator});
    out.push_back({"se/stage9/alarm.wav", 1200, 2000, -4, false, Alarm});
    out.push_back({"se/stage16/houkai.wav", 2000, 3200, 1, false, BigCollapse});
    out.push_back({"se/stage17/hatch.wav", 700, 1300, -2, false, Stage17Hatch});
    out.push_back({"se/stage20/open.wav", 600, 1200, -3, false, Open});
    out.push_back({"se/stage20/close.wav", 600, 1200, -3, false, Close});
    out.push_back({"se/stage20/laser.wav", 900, 1700, -1, false, Stage20Laser});
    out.push_back({"se/stage21/gear_start.wav", 700, 1400, -4, false, GearStart});
    out.push_back({"se/stage21/gear.wav", 900, 1100, -5, true, GearLoop});
    out.push_back({"se/stage21/gear_stop.wav", 800, 1500, -4, false, GearStop});
    out.push_back({"se/stage21/fire.wav", 800, 1600, -2, false, Fire});
    out.push_back({"se/stage24/quake.wav", 2000, 3000, -3, false, Stage24Quake});
    out.push_back({"se/stage24/stg.wav", 1500, 2500, -8, true, WindLoop});
    out.push_back({"se/stage24/saw.wav", 900, 1100, -5, true, SawLoop});
    out.push_back({"se/stage24/laser.wav", 1100, 1900, -1, false, Stage24Laser});
    out.push_back({"se/stage24/jet.wav", 1500, 2500, -3, false, Stage24Jet});
    out.push_back({"se/stage24/transform.wav", 1800, 2800, -2, false, Transform});
    out.push_back({"se/stage24/tekijet.wav", 1500, 2500, -3, false, EnemyJet});
    out.push_back({"se/stage24/hatch.wav", 800, 1400, -2, false, Stage24Hatch});
    out.push_back({"se/stage24/elevator.wav", 1500, 2500, -4, false, Stage24Elevator});
}
