// The six stage themes. Each loops: its last bar leads back into its first.
#include "audio/song_parts.h"
#include "audio/songs.h"

// Stages 1-3: setting out through fields and woods. D dorian, a bright rock march.
Song StageTheme1() {
    Song s;
    s.bpm = 132;
    s.loop = true;
    // The references returned by Add stay in use while more tracks are added, so every theme here
    // relies on Add leaving the earlier tracks where they are.
    Track& lead = s.Add(Instrument::Lead, 0.32f, 0.1f, 0.25f);
    Track& brass = s.Add(Instrument::Brass, 0.22f, -0.2f, 0.3f);
    Track& bass = s.Add(Instrument::Bass, 0.5f);
    Track& pad = s.Add(Instrument::Pad, 0.16f, -0.3f, 0.4f);
    Track& arp = s.Add(Instrument::Pluck, 0.13f, 0.4f, 0.3f);
    Drums d = AddDrums(s);

    // Eight chords at four beats each make 32 beats, which is also the length of each tune below
    // and the step added to t after such a section. Adding a chord means lengthening all three
    // together.
    const Chords a = {"Dm", "C", "Bb", "C", "Dm", "C", "Bb", "A"};
    const Chords b = {"F", "C", "Gm", "A", "F", "C", "Bb", "A"};
    // Each token is a note and its length in beats, with r for a rest. The first bar adds up as
    // .75 + .25 + .5 + .5 + 1 + 1 = 4, and the eight bars come to 32. A wrong length would push
    // all the later notes off their chords, since only these lengths place them after the start.
    const std::string melA =
        "d5:.75 d5:.25 a4:.5 d5:.5 f5:1 e5:1  e5:.75 c5:.25 g4:1 c5:.5 e5:.5 g5:1 "
        "f5:1.5 d5:.5 bb4:1 d5:1  e5:2 r:.5 c5:.5 d5:.5 e5:.5 "
        "f5:.75 f5:.25 e5:.5 d5:.5 a5:1.5 g5:.5  g5:.75 f5:.25 e5:.5 c5:.5 g5:2 "
        "f5:1 d5:1 bb4:1 d5:1  c#5:2 e5:1 a4:1";
    const std::string melB =
        "a5:1.5 g5:.5 f5:1 c5:1  e5:1.5 f5:.5 g5:2  bb5:1 a5:1 g5:1 d5:1  e5:3 c#5:1 "
        "a5:1.5 g5:.5 f5:1 a5:1  g5:1.5 e5:.5 c5:2  d5:1 f5:1 bb5:1 a5:1  a5:2 g5:1 e5:1";
    // Sixteen characters cover a four-beat bar, so each one is a quarter beat: the snare's x at
    // positions 4 and 12, counted from 0, falls on the second and fourth beats.
    const std::string kick = "x.......x.x.....", snare = "....x.......x...", hat = "x.x.x.x.x.x.x.x.";
    const std::string bassPat = "R-R-R-R-R-o-5-R-";

    // t is the beat where the current section starts. Every part of a section is placed from it,
    // and it moves on only when the section is complete, so the parts sound together. Here it goes
    // 0, 16, 48, 80, 112, 128 and ends at 160.
    double t = 0;
    // Intro: the band without the tune.
    BassLine(bass, t, {"Dm", "C", "Bb", "C"}, 4, bassPat, 2);
    ChordPads(pad, t, {"Dm", "C", "Bb", "C"}, 4, 4);
    Groove(d, t, 3, kick, snare, hat);
    // Groove covers three of the four bars, up to beat 12, where the fill takes the fourth. The
    // 32-beat sections of this theme do the same with seven bars and a fill at beat 28.
    Fill(d, t + 12);
    t += 16;
    // A twice: the tune, then the tune an octave up with brass underneath.
    for (int pass = 0; pass < 2; ++pass) {
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, a, 4, bassPat, 2);
        ChordPads(pad, t, a, 4, 4);
        // The shift is in semitones: 0 on the first pass and 12, an octave, on the second. The
        // brass then takes the written pitch at 0.6, so the tune is still heard where it first
        // was.
        Melody(lead, t, melA, pass * 12);
        if (pass == 1) Melody(brass, t, melA, 0, 0.6f);
        Groove(d, t, 7, kick, snare, hat);
        Fill(d, t + 28);
        t += 32;
    }
    // B: lifts to the relative major.
    DrumBar(*d.crash, t, "x...............");
    BassLine(bass, t, b, 4, "R-R-o-R-R-R-5-o-", 2);
    ChordPads(pad, t, b, 4, 4);
    Arpeggio(arp, t, b, 4, 0.5, 5, 4);
    Melody(lead, t, melB);
    Melody(brass, t, melB, -12, 0.55f);
    Groove(d, t, 7, kick, snare, hat, "..............x.");
    Fill(d, t + 28);
    t += 32;
    // Break: arpeggios over a lighter beat.
    BassLine(bass, t, {"Dm", "C", "Bb", "A"}, 4, "R-------R---5---", 2);
    // The break has its own four-chord list, 16 beats long. It ends on A rather than C so that it
    // pulls into the Dm of the section after it.
    Arpeggio(arp, t, {"Dm", "C", "Bb", "A"}, 4, 0.25, 5, 6);
    ChordPads(pad, t, {"Dm", "C", "Bb", "A"}, 4, 4);
    Groove(d, t, 3, "x.......x.......", "", "..x...x...x...x.");
    Fill(d, t + 12);
    t += 16;
    // A once more, then back to the intro.
    DrumBar(*d.crash, t, "x...............");
    BassLine(bass, t, a, 4, bassPat, 2);
    ChordPads(pad, t, a, 4, 4);
    Arpeggio(arp, t, a, 4, 0.5, 5, 4, 0.45f);
    // The tune closes on c#5, e5 and a4, the notes of the A chord. That is the dominant of D
    // minor, and it draws the loop back to the Dm of the intro.
    Melody(lead, t, melA);
    Groove(d, t, 7, kick, snare, hat);
    Fill(d, t + 28);
    t += 32;
    // The running total becomes the song's length: 160 beats, or 40 bars, about 73 seconds at this
    // tempo. It has to be a whole number of bars for the beat to carry on across the loop.
    s.lengthBeats = t;
    return s;
}

// Stages 5-7: a desert base under a hard sun. E minor, fast and determined.
Song StageTheme2() {
    Song s;
    s.bpm = 144;
    s.loop = true;
    Track& brass = s.Add(Instrument::Brass, 0.3f, 0.1f, 0.25f);
    Track& lead = s.Add(Instrument::Lead, 0.2f, -0.25f, 0.3f);
    Track& bass = s.Add(Instrument::SynthBass, 0.5f);
    Track& pad = s.Add(Instrument::Strings, 0.14f, -0.3f, 0.4f);
    Track& arp = s.Add(Instrument::Pluck, 0.12f, 0.4f, 0.3f);
    Drums d = AddDrums(s);

    const Chords a = {"Em", "Em", "C", "D", "Em", "Em", "C", "B7"};
    const Chords b = {"Am", "C", "D", "Em", "Am", "C", "B7", "B7"};
    const std::string melA =
        "e5:1.5 b4:.5 e5:.5 g5:.5 f#5:.5 e5:.5  f#5:1 g5:.5 f#5:.5 e5:1 b4:1 "
        "c5:1 e5:1 g5:1.5 e5:.5  f#5:2 d5:1 a4:1 "
        "e5:1.5 b4:.5 e5:.5 g5:.5 b5:1  a5:.5 g5:.5 f#5:.5 g5:.5 e5:2 "
        "c6:1 b5:1 g5:1 e5:1  d#5:2 f#5:1 b5:1";
    const std::string melB =
        "a5:1 e5:1 c5:1 e5:1  g5:1.5 f#5:.5 e5:1 g5:1  f#5:1 a5:1 d6:2  b5:3 g5:1 "
        "a5:1 c6:1 b5:1 a5:1  g5:1 e5:1 g5:1 c6:1  b5:2 a5:1 f#5:1  d#5:3 r:1";
    const std::string kick = "x.....x...x.....", snare = "....x.......x..g", hat = "x.xxx.xxx.xxx.xx";
    const std::string bassPat = "R.RoR.RoR.RoR.5o";

    double t = 0;
    BassLine(bass, t, {"Em", "Em", "C", "D"}, 4, bassPat, 2);
    Groove(d, t, 3, kick, snare, hat);
    Fill(d, t + 12);
    t += 16;
    for (int pass = 0; pass < 2; ++pass) {
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, a, 4, bassPat, 2);
        ChordPads(pad, t, a, 4, 4);
        // On the second pass the brass drops an octave and the lead takes the tune at its written
        // pitch, so the two play in octaves and the repeat sounds fuller without new notes.
        Melody(brass, t, melA, pass == 1 ? -12 : 0);
        if (pass == 1) Melody(lead, t, melA);
        Groove(d, t, 7, kick, snare, hat);
        Fill(d, t + 28);
        // Each pass holds two 32-beat sections, so t moves twice inside the loop: the first
        // section starts at beats 16 and 80, the second at 48 and 112.
        t += 32;
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, b, 4, bassPat, 2);
        ChordPads(pad, t, b, 4, 4);
        Arpeggio(arp, t, b, 4, 0.25, 5, 3);
        Melody(lead, t, melB);
        Groove(d, t, 7, kick, snare, hat, "......x.......x.");
        Fill(d, t + 28);
        t += 32;
    }
    // Break before the loop: only drums and the bass riff.
    BassLine(bass, t, {"Em", "C", "D", "B7"}, 4, bassPat, 2);
    // The plucked part runs through these four bars too. B7, the dominant, comes last, so the
    // return to the opening Em sounds like a resolution.
    Arpeggio(arp, t, {"Em", "C", "D", "B7"}, 4, 0.25, 4, 8, 0.5f);
    Groove(d, t, 3, "x...x...x...x...", "", "..x...x...x...x.");
    Fill(d, t + 12);
    t += 16;
    s.lengthBeats = t;
    return s;
}

// Stages 9-11: inside the fortress, the alarms going. C minor, driving arpeggios.
Song StageTheme3() {
    Song s;
    s.bpm = 126;
    s.loop = true;
    Track& lead = s.Add(Instrument::Lead, 0.28f, 0.1f, 0.3f);
    Track& organ = s.Add(Instrument::Organ, 0.15f, -0.25f, 0.3f);
    Track& bass = s.Add(Instrument::Bass, 0.5f);
    Track& pad = s.Add(Instrument::Pad, 0.13f, -0.3f, 0.5f);
    Track& arp = s.Add(Instrument::Pluck, 0.16f, 0.35f, 0.25f);
    Drums d = AddDrums(s);

    const Chords a = {"Cm", "Ab", "Fm", "G", "Cm", "Ab", "Bb", "G"};
    const Chords b = {"Ab", "Bb", "Cm", "Cm", "Ab", "Bb", "G", "G7"};
    const std::string melA =
        "c5:1.5 d5:.5 eb5:1 g5:1  ab5:1.5 g5:.5 eb5:2  f5:1 ab5:1 c6:1 ab5:1  g5:3 b4:1 "
        "c5:1.5 d5:.5 eb5:1 g5:1  c6:1.5 bb5:.5 ab5:1 g5:1  f5:1 bb5:1 d5:1 f5:1  g5:2 f5:1 d5:1";
    const std::string melB =
        "eb5:.5 f5:.5 g5:1 ab5:1 c6:1  d6:1.5 c6:.5 bb5:2  c6:1 g5:1 eb5:1 g5:1  c6:4 "
        "ab5:1 c6:1 eb6:1 c6:1  d6:1 bb5:1 f5:1 d5:1  b4:1 d5:1 f5:1 g5:1  b5:2 d6:2";
    const std::string kick = "x...x...x...x...", snare = "....x.......x...", hat = "..x...x...x...x.";
    const std::string bassPat = "R.oR.oR.R.oR.5.o";

    double t = 0;
    Arpeggio(arp, t, {"Cm", "Ab", "Fm", "G"}, 4, 0.25, 4, 6);
    Groove(d, t, 4, kick, "", "");
    t += 16;
    for (int pass = 0; pass < 2; ++pass) {
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, a, 4, bassPat, 2);
        Arpeggio(arp, t, a, 4, 0.25, 4, 6);
        ChordPads(pad, t, a, 4, 4);
        Melody(lead, t, melA);
        Groove(d, t, 7, kick, snare, hat, pass == 1 ? "x.x.x.x.x.x.x.x." : "");
        Fill(d, t + 28);
        t += 32;
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, b, 4, bassPat, 2);
        Arpeggio(arp, t, b, 4, 0.25, 4, 6);
        ChordPads(organ, t, b, 4, 4, 0.5f);
        Melody(lead, t, melB);
        Groove(d, t, 7, kick, snare, "x.x.x.x.x.x.x.x.");
        Fill(d, t + 28);
        t += 32;
        // The break comes only between the two passes, which makes the song 16 + 64 + 16 + 64 =
        // 160 beats. The second pass ends on G7 and runs straight into the Cm at the start.
        if (pass == 0) {
            // Break: organ stabs on the off-beats over the bass alone.
            for (int bar = 0; bar < 4; ++bar) {
                // Two bars of Cm, then one each of Ab and G. The bass line after this loop spells
                // out the same order, so a change here must be made there as well.
                const char* c = bar < 2 ? "Cm" : bar == 2 ? "Ab" : "G";
                for (int p : Chord(c, 4)) {
                    // The fields are start, length, pitch and level. The break starts at beat 80,
                    // so bar 0 has its stabs at 80.5 and 82.5 and bar 3 at 92.5 and 94.5, each a
                    // quarter beat long.
                    organ.notes.push_back({t + bar * 4 + 0.5, 0.25, p, 0.7f});
                    organ.notes.push_back({t + bar * 4 + 2.5, 0.25, p, 0.7f});
                }
            }
            BassLine(bass, t, {"Cm", "Cm", "Ab", "G"}, 4, "R...R...R...R.o.", 2);
            Groove(d, t, 3, kick, "............x...", "");
            Fill(d, t + 12);
            t += 16;
        }
    }
    s.lengthBeats = t;
    return s;
}

// Stages 13-15: a river valley in mist. A phrygian, slow and wary.
Song StageTheme4() {
    Song s;
    s.bpm = 96;
    s.loop = true;
    Track& bell = s.Add(Instrument::Bell, 0.22f, 0.2f, 0.45f);
    Track& lead = s.Add(Instrument::Lead, 0.2f, -0.1f, 0.35f);
    Track& bass = s.Add(Instrument::Bass, 0.45f);
    Track& pad = s.Add(Instrument::Pad, 0.2f, -0.2f, 0.5f);
    Track& arp = s.Add(Instrument::Pluck, 0.12f, 0.45f, 0.4f);
    Drums d = AddDrums(s, 0.85f);

    // Bb lies a semitone above the home chord Am, which gives the phrygian colour. The list also
    // ends on Bb, so the step down to Am carries the loop round.
    const Chords a = {"Am", "Bb", "Am", "Gm", "Am", "Bb", "C", "Bb"};
    const Chords b = {"F", "Gm", "Am", "Am", "F", "Gm", "Bb", "A"};
    const std::string melA =
        "e5:2 a5:1 g5:1  f5:2 d5:1 bb4:1  c5:1 e5:1 a5:1.5 g5:.5  g5:3 r:1 "
        "e5:2 a5:1 c6:1  bb5:1.5 a5:.5 f5:2  g5:1 e5:1 c5:1 e5:1  d5:3 r:1";
    const std::string melB =
        "a5:2 c6:2  bb5:2 g5:1 d5:1  e5:1.5 f5:.5 e5:2  r:4 "
        "c6:1 a5:1 f5:1 a5:1  d6:2 bb5:2  f5:1 g5:1 a5:1 bb5:1  c#6:3 r:1";
    // Half-time: the snare on the third beat only.
    const std::string kick = "x.........x.....", snare = "........x.......", hat = "x...x.g.x...x.g.";

    double t = 0;
    ChordPads(pad, t, {"Am", "Bb", "Am", "Gm"}, 4, 4);
    BassLine(bass, t, {"Am", "Bb", "Am", "Gm"}, 4, "R-------R---5---", 2);
    Arpeggio(arp, t, {"Am", "Bb", "Am", "Gm"}, 4, 0.5, 4, 5, 0.45f);
    t += 16;
    DrumBar(*d.crash, t, "x...............");
    ChordPads(pad, t, a, 4, 4);
    BassLine(bass, t, a, 4, "R-----R-R---5---", 2);
    Melody(bell, t, melA);
    // All eight bars go to the groove, with no fill at the end. Only the middle section breaks the
    // beat, in its last bar.
    Groove(d, t, 8, kick, snare, hat);
    t += 32;
    DrumBar(*d.crash, t, "x...............");
    ChordPads(pad, t, b, 4, 4);
    BassLine(bass, t, b, 4, "R-----R-R---5---", 2);
    Arpeggio(arp, t, b, 4, 0.5, 4, 5, 0.5f);
    Melody(lead, t, melB);
    Groove(d, t, 7, kick, snare, hat);
    Fill(d, t + 28);
    t += 32;
    DrumBar(*d.crash, t, "x...............");
    ChordPads(pad, t, a, 4, 4);
    BassLine(bass, t, a, 4, "R-----R-R---5---", 2);
    Arpeggio(arp, t, a, 4, 0.5, 4, 5, 0.5f);
    // For the return the lead plays the tune an octave down beneath the bell, which had it alone
    // the first time.
    Melody(lead, t, melA, -12, 0.7f);
    Melody(bell, t, melA, 0, 0.6f);
    Groove(d, t, 8, kick, snare, hat);
    t += 32;
    // 16 + 3 x 32 = 112 beats, which at 96 beats a minute is 70 seconds.
    s.lengthBeats = t;
    return s;
}

// Stages 17-19: the air base and its domes. F sharp minor, quick and airborne.
Song StageTheme5() {
    Song s;
    s.bpm = 150;
    s.loop = true;
    Track& lead = s.Add(Instrument::Lead, 0.3f, 0.1f, 0.3f);
    Track& brass = s.Add(Instrument::Brass, 0.18f, -0.25f, 0.3f);
    Track& bass = s.Add(Instrument::SynthBass, 0.5f);
    Track& pad = s.Add(Instrument::Pad, 0.14f, -0.35f, 0.45f);
    Track& arp = s.Add(Instrument::Pluck, 0.14f, 0.4f, 0.3f);
    Drums d = AddDrums(s);

    const Chords a = {"F#m", "D", "E", "C#m", "F#m", "D", "E", "C#7"};
    const Chords b = {"D", "E", "F#m", "F#m", "Bm", "D", "E", "C#7"};
    // The first bar runs .5 .5 .5 1 .5 .5 .5, so c#6 enters halfway through the second beat and is
    // held across the third. The f5 in the last bar is the E sharp of the C#7 chord under a
    // flat-side spelling.
    const std::string melA =
        "c#5:.5 f#5:.5 a5:.5 c#6:1 b5:.5 a5:.5 g#5:.5  a5:1.5 f#5:.5 d5:1 f#5:1 "
        "g#5:1 b5:1 e6:1.5 d6:.5  c#6:2 g#5:2 "
        "f#5:.5 a5:.5 c#6:.5 f#6:1 e6:.5 c#6:.5 a5:.5  b5:1 a5:1 f#5:1 d5:1 "
        "e5:1 g#5:1 b5:1 e6:1  g#5:2 f5:1 c#5:1";
    const std::string melB =
        "f#5:1 a5:1 d6:2  e6:1 d6:.5 c#6:.5 b5:2  c#6:1.5 a5:.5 f#5:2  r:2 c#5:1 e5:1 "
        "f#5:1 b5:1 d6:1 b5:1  a5:1.5 f#5:.5 d5:2  e5:1 g#5:1 b5:1 d6:1  c#6:2 b5:1 g#5:1";
    const std::string kick = "x.....x.x.......", snare = "....x.......x...", hat = "x.x.x.x.x.x.x.x.";
    const std::string open = "..x...x...x...x.";
    const std::string bassPat = "RRoRRRoRRRoRRRoR";

    double t = 0;
    Arpeggio(arp, t, {"F#m", "D", "E", "C#m"}, 4, 0.25, 5, 4);
    BassLine(bass, t, {"F#m", "D", "E", "C#m"}, 4, bassPat, 2);
    Groove(d, t, 3, kick, "", hat);
    Fill(d, t + 12);
    t += 16;
    for (int pass = 0; pass < 2; ++pass) {
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, a, 4, bassPat, 2);
        ChordPads(pad, t, a, 4, 4);
        // The pluck goes from 0.4 to 0.6 on the second pass, where the brass doubling also joins,
        // so the repeat grows while the tune stays the same.
        Arpeggio(arp, t, a, 4, 0.25, 5, 4, pass == 0 ? 0.4f : 0.6f);
        Melody(lead, t, melA);
        if (pass == 1) Melody(brass, t, melA, -12, 0.6f);
        Groove(d, t, 7, kick, snare, hat, pass == 1 ? open : "");
        Fill(d, t + 28);
        t += 32;
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, b, 4, bassPat, 2);
        ChordPads(pad, t, b, 4, 4);
        Melody(brass, t, melB);
        Melody(lead, t, melB, 12, 0.45f);
        Groove(d, t, 7, kick, snare, hat, open);
        Fill(d, t + 28);
        t += 32;
    }
    // A short climb back to the start.
    Arpeggio(arp, t, {"D", "E", "F#m", "C#7"}, 4, 0.25, 5, 8);
    // C#7 ends the climb because it is the dominant of F sharp minor, the chord the loop opens on.
    BassLine(bass, t, {"D", "E", "F#m", "C#7"}, 4, "R.R.R.R.R.R.R.R.", 2);
    Groove(d, t, 3, "x...x...x...x...", "..x...x...x...x.", "");
    Fill(d, t + 12);
    t += 16;
    s.lengthBeats = t;
    return s;
}

// Stages 21-23: the machine fortress, gears and furnaces. B minor, heavy and grinding.
Song StageTheme6() {
    Song s;
    s.bpm = 112;
    s.loop = true;
    Track& brass = s.Add(Instrument::Brass, 0.38f, 0.0f, 0.3f);
    Track& choir = s.Add(Instrument::Choir, 0.28f, -0.2f, 0.5f);
    Track& bass = s.Add(Instrument::Bass, 0.55f);
    Track& organ = s.Add(Instrument::Organ, 0.1f, 0.3f, 0.3f);
    Track& arp = s.Add(Instrument::Pluck, 0.1f, 0.4f, 0.25f);
    Drums d = AddDrums(s);

    const Chords a = {"Bm", "Bm", "G", "F#", "Bm", "Bm", "Em", "F#"};
    const Chords b = {"G", "A", "Bm", "Bm", "Em", "G", "F#", "F#7"};
    const std::string melA =
        "b4:1.5 d5:.5 f#5:2  e5:1 d5:1 c#5:1 d5:1  b4:1.5 g4:.5 d5:2  c#5:3 a#4:1 "
        "b4:1.5 d5:.5 f#5:1 b5:1  a5:1 g5:1 f#5:1 e5:1  g5:1.5 f#5:.5 e5:1 b4:1  a#4:2 c#5:1 f#5:1";
    const std::string melB =
        "d6:2 b5:2  c#6:2 a5:2  b5:1 f#5:1 d5:1 f#5:1  b5:4 "
        "g5:1 b5:1 e6:2  d6:1 b5:1 g5:2  f#5:1 a#5:1 c#6:2  e6:2 c#6:2";
    // A mechanical beat: kick on every beat, toms like machinery, hats in sixteenths.
    const std::string kick = "x..xx...x..xx...", snare = "....X.......X...", hat = "xgxgxgxgxgxgxgxg";
    const std::string bassPat = "R.RRR.RRR.RRo.RR";

    double t = 0;
    BassLine(bass, t, {"Bm", "Bm", "G", "F#"}, 4, bassPat, 1);
    // The tom pattern fills all four bars, so the groove below also runs for four and no fill
    // follows.
    DrumBars(*d.tom, t, 4, "x..x..x...x..x..", 0);
    Groove(d, t, 4, "x...x...x...x...", "", "");
    t += 16;
    for (int pass = 0; pass < 2; ++pass) {
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, a, 4, bassPat, 1);
        ChordPads(choir, t, a, 4, 4, 0.5f);
        Melody(brass, t, melA);
        Groove(d, t, 7, kick, snare, hat);
        Fill(d, t + 28);
        t += 32;
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, b, 4, bassPat, 1);
        ChordPads(organ, t, b, 4, 4, 0.5f);
        Arpeggio(arp, t, b, 4, 0.25, 5, 3, 0.5f);
        // The tune is written up to e6. Twelve semitones down brings that top note to e5, inside
        // the range the brass has just used for the first tune.
        Melody(brass, t, melB, -12);
        Melody(choir, t, melB, -12, 0.5f);
        Groove(d, t, 7, kick, snare, hat);
        Fill(d, t + 28);
        t += 32;
        if (pass == 0) {
            // Break: the machines alone.
            BassLine(bass, t, {"Bm", "G", "Em", "F#"}, 4, "R...R...R...R...", 1);
            DrumBars(*d.tom, t, 4, "x..x..x...x..x..", 0);
            // This break calls no Groove, so the hat is written straight to its own track for the
            // full four bars.
            DrumBars(*d.hat, t, 4, "x.x.x.x.x.x.x.x.");
            ChordPads(choir, t, {"Bm", "G", "Em", "F#"}, 4, 4, 0.45f);
            t += 16;
        }
    }
    // Again 160 beats, about 86 seconds at this tempo. The last chord is F#7, the dominant of the
    // opening Bm.
    s.lengthBeats = t;
    return s;
}
