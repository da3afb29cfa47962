// The boss themes and the two jingles that end a stage or a game.
#include "audio/song_parts.h"
#include "audio/songs.h"

// Every fourth stage: something big and armoured. G minor, fast, brass stabs over a
// bass that creeps up by semitones.
Song BossTheme() {
    // The form is a 16-beat intro and two passes of 32 + 32 + 16 beats, 176 in all, or 66 seconds
    // at this tempo. The variable t is the write position: every part of a section is placed from
    // the same t, which moves on only when the section is complete.
    Song s;
    s.bpm = 160;
    s.loop = true;
    // These references are held while more tracks are added, so Add must leave earlier tracks
    // where they are.
    Track& brass = s.Add(Instrument::Brass, 0.45f, 0.05f, 0.25f);
    Track& lead = s.Add(Instrument::Lead, 0.28f, -0.2f, 0.3f);
    Track& bass = s.Add(Instrument::Bass, 0.55f);
    Track& organ = s.Add(Instrument::Organ, 0.12f, 0.3f, 0.3f);
    Track& strings = s.Add(Instrument::Strings, 0.12f, -0.35f, 0.4f);
    Track& timp = s.Add(Instrument::Timpani, 0.45f);
    Drums d = AddDrums(s);

    const Chords a = {"Gm", "Gm", "Eb", "D", "Gm", "Gm", "Ab", "D"};
    const Chords b = {"Cm", "Cm", "Gm", "Gm", "Eb", "F", "D", "D"};
    // Each melody string adds up to 32 beats, eight bars of four, to match its eight chords and
    // the step of t. A string that ran short or long would slip against the chords.
    const std::string melA =
        "g5:.75 g5:.75 g5:.5 bb5:1 a5:1  g5:.75 f5:.75 d5:.5 g5:2  bb5:.75 bb5:.75 bb5:.5 c6:1 bb5:1 "
        "a5:2 f#5:2  g5:.75 g5:.75 g5:.5 d6:1 c6:1  bb5:.75 a5:.75 g5:.5 d5:2  c6:1 eb6:1 d6:1 c6:1 "
        "a5:2 d6:2";
    const std::string melB =
        "c6:1.5 bb5:.5 g5:1 eb5:1  f5:1 g5:1 ab5:2  bb5:1.5 a5:.5 g5:1 d5:1  g5:4 "
        "eb6:1 d6:1 c6:1 bb5:1  c6:1 a5:1 f5:1 a5:1  f#5:1 a5:1 c6:1 d6:1  d6:2 c6:1 a5:1";
    const std::string bassPat = "R.RbR.R5R.RbR.o.";
    const std::string kick = "x..x..x.x..x..x.", snare = "....x.......x...", hat = "x.x.x.x.x.x.x.x.";

    double t = 0;
    // Intro: timpani and the creeping bass.
    BassLine(bass, t, {"Gm", "Gm", "Gm", "D"}, 4, bassPat, 2);
    // Three sparse bars, then a roll in the fourth that leads into the first crash.
    for (int bar = 0; bar < 4; ++bar) DrumBar(timp, t + bar * 4, bar == 3 ? "x.x.x.x.xxxxxxxx" : "x..x..x.........");
    ChordPads(strings, t, {"Gm", "Gm", "Eb", "D"}, 4, 4, 0.5f);
    t += 16;
    for (int pass = 0; pass < 2; ++pass) {
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, a, 4, bassPat, 2);
        ChordPads(strings, t, a, 4, 4, 0.5f);
        Melody(brass, t, melA);
        // The second pass doubles the tune twelve semitones up at half strength, so the repeat
        // sounds fuller without new material.
        if (pass == 1) Melody(lead, t, melA, 12, 0.5f);
        // Only seven bars of groove, because the fill takes the eighth: t + 28 is seven bars of
        // four beats.
        Groove(d, t, 7, kick, snare, hat);
        Fill(d, t + 28);
        t += 32;
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, b, 4, bassPat, 2);
        ChordPads(organ, t, b, 4, 4, 0.5f);
        Melody(lead, t, melB);
        // Here the roles turn round: the lead has the tune and the brass follows an octave below.
        Melody(brass, t, melB, -12, 0.55f);
        Groove(d, t, 7, kick, snare, "xxxxxxxxxxxxxxxx");
        Fill(d, t + 28);
        t += 32;
        // Break: stabs on the off-beat, the timpani answering.
        for (int bar = 0; bar < 4; ++bar) {
            // Gives Gm, Gm, Eb, D for the four bars, the same chords as the bass line below;
            // change both together.
            const char* c = bar == 3 ? "D" : bar == 2 ? "Eb" : "Gm";
            // Each chord tone is pushed as a separate half-beat note at beat 1.5 of the bar, so a
            // break starting at beat 80 has its first stab at 81.5.
            for (int p : Chord(c, 4)) brass.notes.push_back({t + bar * 4 + 1.5, 0.5, p, 0.75f});
            DrumBar(timp, t + bar * 4, "x.....x.........");
        }
        BassLine(bass, t, {"Gm", "Gm", "Eb", "D"}, 4, "R...R...R...R.R.", 2);
        // An empty string leaves the snare out for three bars, so it returns with the fill in the
        // fourth.
        Groove(d, t, 3, "x...x...x...x...", "", "..x...x...x...x.");
        Fill(d, t + 12);
        t += 16;
    }
    // RenderSong wraps anything that rings past this length back to the start, so it has to equal
    // the total written or the loop would gain a gap or overlap itself.
    s.lengthBeats = t;
    return s;
}

// The final boss: the choir joins, the timpani pound. D minor.
Song LastBossTheme() {
    // The form is a 16-beat intro, 64 beats, a 16-beat interlude and 64 beats again: 160 in all,
    // about 65 seconds at this tempo.
    Song s;
    s.bpm = 148;
    s.loop = true;
    Track& brass = s.Add(Instrument::Brass, 0.42f, 0.0f, 0.3f);
    Track& choir = s.Add(Instrument::Choir, 0.3f, -0.25f, 0.5f);
    Track& strings = s.Add(Instrument::Strings, 0.16f, 0.3f, 0.45f);
    Track& bass = s.Add(Instrument::Bass, 0.55f);
    Track& arp = s.Add(Instrument::Pluck, 0.12f, 0.45f, 0.3f);
    Track& timp = s.Add(Instrument::Timpani, 0.55f);
    Drums d = AddDrums(s);

    const Chords a = {"Dm", "Bb", "Gm", "A", "Dm", "Bb", "C", "A7"};
    const Chords b = {"Gm", "Dm", "Eb", "A", "Gm", "Bb", "A", "A7"};
    const std::string melA =
        "d5:2 a5:2  f5:1.5 g5:.5 f5:1 d5:1  g5:2 bb5:1 d6:1  c#6:3 a5:1 "
        "d6:1.5 c6:.5 a5:2  bb5:1 a5:1 g5:1 f5:1  e5:1 g5:1 c6:1 e6:1  c#6:2 e6:1 g5:1";
    const std::string melB =
        "g5:1 bb5:1 d6:1.5 c6:.5  a5:3 f5:1  g5:1 bb5:1 eb6:2  c#6:2 e6:2 "
        "d6:1 bb5:1 g5:1 bb5:1  f5:2 d6:2  e6:1 c#6:1 a5:1 e5:1  g5:2 c#6:2";
    const std::string bassPat = "RRoRRRoRRRoRR5oR";
    const std::string kick = "x.x...x.x.x...x.", snare = "....x.......x...", hat = "x.x.x.x.x.x.x.x.";

    double t = 0;
    ChordPads(choir, t, {"Dm", "Dm", "Bb", "A"}, 4, 4, 0.6f);
    for (int bar = 0; bar < 4; ++bar) DrumBar(timp, t + bar * 4, bar == 3 ? "xxxxxxxxxxxxxxxx" : "x.......x.......");
    BassLine(bass, t, {"Dm", "Dm", "Bb", "A"}, 4, "R---------------", 2);
    t += 16;
    for (int pass = 0; pass < 2; ++pass) {
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, a, 4, bassPat, 2);
        ChordPads(choir, t, a, 4, 4, 0.5f);
        Arpeggio(arp, t, a, 4, 0.25, 5, 3, 0.45f);
        Melody(brass, t, melA);
        // The timpani cover all eight bars, so they keep pounding beneath the fill, where the
        // groove has stopped.
        for (int bar = 0; bar < 8; ++bar) DrumBar(timp, t + bar * 4, "x.......x.......");
        Groove(d, t, 7, kick, snare, hat);
        Fill(d, t + 28);
        t += 32;
        DrumBar(*d.crash, t, "x...............");
        BassLine(bass, t, b, 4, bassPat, 2);
        ChordPads(strings, t, b, 4, 4, 0.5f);
        ChordPads(choir, t, b, 4, 4, 0.5f);
        Melody(brass, t, melB);
        // In this section the strings hold the pads and also double the brass an octave up. Both
        // go to one track, so they share its gain, pan and reverb, and only the lower velocity
        // sets the doubling back.
        Melody(strings, t, melB, 12, 0.4f);
        Groove(d, t, 7, kick, snare, "xxxxxxxxxxxxxxxx");
        Fill(d, t + 28);
        t += 32;
        // The interlude separates the two passes. After the second one the loop returns to the
        // choir intro, which does the same job.
        if (pass == 0) {
            ChordPads(choir, t, {"Dm", "Bb", "Gm", "A"}, 4, 4, 0.6f);
            BassLine(bass, t, {"Dm", "Bb", "Gm", "A"}, 4, "R.R.R.R.R.R.R.R.", 2);
            for (int bar = 0; bar < 4; ++bar) DrumBar(timp, t + bar * 4, "x..x..x.x..x..x.");
            t += 16;
        }
    }
    s.lengthBeats = t;
    return s;
}

// Stage cleared: a short brass fanfare that ends on a bright chord.
Song ClearJingle() {
    Song s;
    s.bpm = 132;
    // The tail is added only to pieces that don't loop. Twelve beats last about 5.45 s, so the
    // jingle is about 7.45 s long, and the renderer fades its last half second to silence.
    s.tailSeconds = 2.0;
    Track& brass = s.Add(Instrument::Brass, 0.35f, 0.0f, 0.3f);
    Track& lead = s.Add(Instrument::Lead, 0.22f, 0.2f, 0.3f);
    Track& strings = s.Add(Instrument::Strings, 0.2f, -0.3f, 0.4f);
    Track& bass = s.Add(Instrument::Bass, 0.45f);
    Track& timp = s.Add(Instrument::Timpani, 0.5f);
    Drums d = AddDrums(s);

    Melody(brass, 0, "g4:.5 c5:.5 e5:.5 g5:1.5 e5:.5 g5:1  a5:.5 f5:.5 a5:.5 c6:1.5 a5:.5 b5:1  c6:4");
    Melody(lead, 0, "e5:.5 g5:.5 c6:.5 e6:1.5 c6:.5 e6:1  f6:.5 c6:.5 f6:.5 a6:1.5 f6:.5 g6:1  g6:4", 0, 0.6f);
    ChordPads(strings, 0, {"C"}, 4, 4, 0.5f);
    // This bar is split three beats to one, and the bass moves to g2 on the same beat 7, so the
    // two must be changed as a pair.
    ChordPads(strings, 4, {"F"}, 3, 4, 0.5f);
    ChordPads(strings, 7, {"G"}, 1, 4, 0.5f);
    ChordPads(strings, 8, {"C"}, 4, 4, 0.6f);
    Melody(bass, 0, "c2:1.5 g2:1.5 c3:1  f2:1.5 c3:1.5 g2:1  c2:4");
    DrumBar(*d.snare, 0, "x.x.x.x.x.x.xxxx");
    DrumBar(*d.snare, 4, "x.x.x.x.x.x.xxxx");
    DrumBar(*d.crash, 8, "x...............");
    DrumBar(*d.kick, 8, "x...............");
    DrumBar(timp, 8, "x...............");
    s.lengthBeats = 12;
    return s;
}

// Game over: the theme's first notes, slowed and falling into A minor.
Song GameOverJingle() {
    Song s;
    // At this tempo twelve beats take about 10.3 s, and the 3 s tail lets the last notes ring out.
    s.bpm = 70;
    s.tailSeconds = 3.0;
    // Tune and pads use the same instrument on separate tracks, so the tune can sit louder and in
    // the centre.
    Track& strLead = s.Add(Instrument::Strings, 0.3f, 0.0f, 0.5f);
    Track& strings = s.Add(Instrument::Strings, 0.18f, -0.3f, 0.5f);
    Track& bell = s.Add(Instrument::Bell, 0.18f, 0.3f, 0.5f);
    Track& bass = s.Add(Instrument::Bass, 0.4f);
    Track& timp = s.Add(Instrument::Timpani, 0.4f);

    Melody(strLead, 0, "e5:1 d5:1 c5:1 b4:1  c5:1.5 b4:.5 g#4:2  a4:4");
    // The harmony slows as it falls: one beat per chord, then two, then four beats of Am. The bass
    // line below has the root of each chord at the same beats.
    ChordPads(strings, 0, {"Am", "F", "Dm", "E"}, 1, 4, 0.5f);
    ChordPads(strings, 4, {"F", "E"}, 2, 4, 0.5f);
    ChordPads(strings, 8, {"Am"}, 4, 3, 0.5f);
    Melody(bass, 0, "a2:1 f2:1 d2:1 e2:1  f2:2 e2:2  a1:4", 0, 0.7f);
    Melody(bell, 8, "a5:1 e5:1 c5:2", 0, 0.45f);
    // One direct hit, in the order beat, length, pitch, velocity, under the final Am at beat 8.
    timp.notes.push_back({8, 1, 0, 0.6f});
    s.lengthBeats = 12;
    return s;
}
