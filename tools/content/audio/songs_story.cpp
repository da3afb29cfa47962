// The title, the ending and the two conversation themes. The title and the ending share
// the main theme: heard first as a march, last as a farewell.
#include "audio/song_parts.h"
#include "audio/songs.h"

// Eight bars of four beats, 32 in all. The sixteen chords below, at two beats each, cover the same
// span, and the title and the ending both add 32 to t after a full statement. All of these must
// change together.
static const std::string kMainTheme =
    "g4:1.5 c5:.5 e5:1 g5:1  f5:1.5 e5:.5 d5:2  e5:1.5 c5:.5 a4:1 c5:1  a4:1 g4:1 f4:1 a4:1 "
    "g4:1.5 c5:.5 e5:1 g5:1  a5:1.5 g5:.5 d5:2  f5:1 e5:1 d5:1 b4:1  c5:4";
// The theme's harmony, two beats per chord.
static const Chords kMainChords = {"C", "C", "G", "G", "Am", "Am", "F", "F",
                                   "C", "C", "G", "G", "F", "G", "C", "C"};

// Fills the span with strokes a quarter beat apart, each louder than the one before. For 8 beats n
// is 32 and the level climbs from 0.3 to 0.3 + 0.6 x 31 / 32, about 0.88. The span is cut down to
// whole strokes; one shorter than a quarter beat gives n = 0, so the loop does not run and the
// division by n is not reached.
static void TimpaniRoll(Track& t, double beat, double beats, int tuning) {
    int n = int(beats * 4);
    for (int i = 0; i < n; ++i) t.notes.push_back({beat + i * 0.25, 0.25, tuning, 0.3f + 0.6f * i / n});
}

// Asks for a tail instead of a loop. Sections of 8, 32, 32 and 8 beats are laid end to end by t,
// 80 beats or about 43 seconds before the tail. The theme is stated twice over the same chords,
// the second time with more parts.
Song TitleTheme() {
    Song s;
    s.bpm = 112;
    s.tailSeconds = 3.5;
    Track& brass = s.Add(Instrument::Brass, 0.42f, 0.0f, 0.3f);
    Track& lead = s.Add(Instrument::Lead, 0.3f, 0.2f, 0.3f);
    Track& strings = s.Add(Instrument::Strings, 0.2f, -0.3f, 0.45f);
    Track& choir = s.Add(Instrument::Choir, 0.22f, 0.25f, 0.5f);
    Track& bass = s.Add(Instrument::Bass, 0.45f);
    Track& arp = s.Add(Instrument::Pluck, 0.12f, 0.45f, 0.3f);
    Track& timp = s.Add(Instrument::Timpani, 0.45f, 0.0f, 0.3f);
    Drums d = AddDrums(s);

    double t = 0;
    // A drum roll under a swelling chord.
    TimpaniRoll(timp, t, 8, 0);
    // The brass chord enters two beats into the roll and lasts six, so both end at beat 8, where
    // the march begins.
    for (int p : Chord("C", 4)) brass.notes.push_back({t + 2, 6, p, 0.6f});
    ChordPads(strings, t, {"C"}, 8, 3);
    t += 8;
    // The theme as a march.
    DrumBar(*d.crash, t, "x...............");
    Melody(brass, t, kMainTheme);
    ChordPads(strings, t, kMainChords, 2, 4);
    BassLine(bass, t, kMainChords, 2, "R---5---", 2);
    Groove(d, t, 7, "x.......x.......", "x..xx.x.x..xx.x.", "");
    Fill(d, t + 28);
    t += 32;
    // Again, higher, with the choir and everything behind it.
    DrumBar(*d.crash, t, "x...............");
    Melody(lead, t, kMainTheme, 12);
    Melody(brass, t, kMainTheme, 0, 0.65f);
    ChordPads(choir, t, kMainChords, 2, 4, 0.5f);
    ChordPads(strings, t, kMainChords, 2, 4);
    Arpeggio(arp, t, kMainChords, 2, 0.25, 5, 4, 0.45f);
    BassLine(bass, t, kMainChords, 2, "R-R-5-R-", 2);
    Groove(d, t, 7, "x.......x.x.....", "x..xx.x.x..xx.x.", "x.x.x.x.x.x.x.x.");
    Fill(d, t + 28);
    t += 32;
    // The close: up through F and G to a held C.
    DrumBar(*d.crash, t, "x.......x.......");
    Melody(lead, t, "a5:2 b5:2 c6:4", 0, 0.9f);
    Melody(brass, t, "f5:2 g5:2 e5:4");
    ChordPads(strings, t, {"F", "G", "C"}, 2, 4);
    // back() is the last note pushed to the strings, so this must directly follow the ChordPads
    // call that writes the final C. That chord starts on beat 4 of the close and is given two
    // beats; the extra two carry the note to beat 8.
    strings.notes.back().len += 2;
    ChordPads(choir, t, {"F", "G", "C"}, 2, 4, 0.5f);
    BassLine(bass, t, {"F", "G"}, 2, "R-------", 2);
    // The bass line above stops after F and G because the C is a single note held for four beats,
    // which the two-beat pattern would strike again.
    bass.notes.push_back({t + 4, 4, Pitch("c2"), 0.9f});
    TimpaniRoll(timp, t + 4, 3, 0);
    DrumBar(*d.crash, t + 4, "x...............");
    DrumBar(*d.kick, t + 4, "x...............");
    t += 8;
    s.lengthBeats = t;
    return s;
}

// Also asks for a tail rather than a loop. Its sections are 16, 32, 32, 32 and 16 beats, 128 in
// all or 80 seconds before the tail. The drums wait until beat 48, so the first two sections rest
// on the tuned instruments alone.
Song EndingTheme() {
    Song s;
    s.bpm = 96;
    s.tailSeconds = 4;
    Track& bell = s.Add(Instrument::Bell, 0.2f, 0.25f, 0.5f);
    Track& strLead = s.Add(Instrument::Strings, 0.26f, 0.0f, 0.45f);
    Track& lead = s.Add(Instrument::Lead, 0.24f, 0.1f, 0.35f);
    Track& brass = s.Add(Instrument::Brass, 0.28f, -0.1f, 0.35f);
    Track& pad = s.Add(Instrument::Pad, 0.18f, -0.3f, 0.5f);
    Track& choir = s.Add(Instrument::Choir, 0.2f, 0.3f, 0.5f);
    Track& bass = s.Add(Instrument::Bass, 0.4f);
    Track& arp = s.Add(Instrument::Pluck, 0.12f, 0.45f, 0.35f);
    Drums d = AddDrums(s, 0.85f);

    const Chords bChords = {"Am", "F", "C", "G", "Am", "F", "G", "G"};
    const std::string melB =
        "c5:1 e5:1 a5:2  a5:1 g5:1 f5:2  e5:1 g5:1 c6:2  b5:3 g5:1 "
        "c6:1.5 b5:.5 a5:2  f5:1 a5:1 c6:2  d6:2 b5:1 g5:1  g5:2 f5:1 d5:1";

    double t = 0;
    // Bells alone recall the opening of the theme.
    Melody(bell, t, "g4:1.5 c5:.5 e5:1 g5:1  f5:1.5 e5:.5 d5:2  e5:1.5 c5:.5 a4:1 c5:1  a4:4", 12, 0.6f);
    // C, G, Am and F at four beats each are the harmony of the theme's first half, where
    // kMainChords lists each of them twice at two beats.
    ChordPads(pad, t, {"C", "G", "Am", "F"}, 4, 4, 0.5f);
    t += 16;
    // The theme, slow, on strings.
    Melody(strLead, t, kMainTheme);
    Melody(bell, t, kMainTheme, 12, 0.4f);
    ChordPads(pad, t, kMainChords, 2, 4, 0.5f);
    BassLine(bass, t, kMainChords, 2, "R-------", 2, 0.7f);
    Arpeggio(arp, t, kMainChords, 2, 0.5, 4, 4, 0.35f);
    t += 32;
    // A new turn: looking back.
    Melody(lead, t, melB);
    ChordPads(pad, t, bChords, 4, 4, 0.5f);
    // The strings hand the tune to the lead here and turn to quiet chords on the same track.
    ChordPads(strLead, t, bChords, 4, 3, 0.35f);
    BassLine(bass, t, bChords, 4, "R-----R-5-------", 2, 0.75f);
    Arpeggio(arp, t, bChords, 4, 0.5, 4, 4, 0.4f);
    Groove(d, t, 7, "x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.");
    Fill(d, t + 28);
    t += 32;
    // The whole band, the theme in full.
    DrumBar(*d.crash, t, "x...............");
    Melody(brass, t, kMainTheme);
    Melody(lead, t, kMainTheme, 12, 0.6f);
    ChordPads(choir, t, kMainChords, 2, 4, 0.5f);
    ChordPads(pad, t, kMainChords, 2, 4, 0.5f);
    BassLine(bass, t, kMainChords, 2, "R-R-5-R-", 2);
    Arpeggio(arp, t, kMainChords, 2, 0.25, 5, 4, 0.45f);
    Groove(d, t, 7, "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "..............x.");
    Fill(d, t + 28);
    t += 32;
    // Finale: F, G and a long C.
    DrumBar(*d.crash, t, "x...............");
    Melody(brass, t, "a5:2 f5:2  g5:2 b5:2  c6:8");
    Melody(strLead, t, "c5:2 a4:2  d5:2 f5:2  e5:8");
    ChordPads(choir, t, {"F", "G"}, 4, 4, 0.5f);
    // ChordPads takes one chord length for its whole list, so the closing C, eight beats instead
    // of four, needs a call of its own at t + 8. The bass notes below follow the same 4, 4, 8.
    ChordPads(choir, t + 8, {"C"}, 8, 4, 0.5f);
    ChordPads(pad, t, {"F", "G"}, 4, 4, 0.5f);
    ChordPads(pad, t + 8, {"C"}, 8, 4, 0.5f);
    bass.notes.push_back({t, 4, Pitch("f2"), 0.8f});
    bass.notes.push_back({t + 4, 4, Pitch("g2"), 0.8f});
    bass.notes.push_back({t + 8, 8, Pitch("c2"), 0.8f});
    Melody(bell, t + 8, "c6:1 g5:1 e5:1 c5:5", 0, 0.5f);
    DrumBar(*d.crash, t + 8, "x...............");
    DrumBar(*d.kick, t + 8, "x...............");
    t += 16;
    s.lengthBeats = t;
    return s;
}

// Between stages, while the crew talks: calm and warm, F major.
Song ConversationTheme() {
    Song s;
    s.bpm = 92;
    s.loop = true;
    Track& bell = s.Add(Instrument::Bell, 0.2f, 0.2f, 0.45f);
    Track& lead = s.Add(Instrument::Lead, 0.16f, -0.15f, 0.4f);
    Track& pad = s.Add(Instrument::Pad, 0.2f, -0.25f, 0.5f);
    Track& arp = s.Add(Instrument::Pluck, 0.14f, 0.4f, 0.35f);
    Track& bass = s.Add(Instrument::Bass, 0.38f);
    Drums d = AddDrums(s, 0.6f);

    const Chords a = {"F", "Am", "Bb", "C", "F", "Am", "C", "F"};
    const Chords b = {"Dm", "Bb", "F", "C", "Dm", "Bb", "Gm", "C"};
    const std::string melA =
        "a4:1 c5:1 f5:2  e5:1 c5:1 a4:2  d5:1 f5:1 bb5:1.5 a5:.5  g5:4 "
        "a5:1.5 g5:.5 f5:1 c5:1  e5:2 a4:2  e5:1 g5:1 bb5:1 g5:1  f5:4";
    const std::string melB =
        "f5:1 a5:1 d6:2  d6:1 c6:1 bb5:2  a5:1 c6:1 f5:2  g5:4 "
        "a5:1 f5:1 d5:2  bb5:1 a5:1 f5:2  g5:1 a5:1 bb5:1 d6:1  c6:2 e5:2";

    double t = 0;
    Arpeggio(arp, t, {"F", "Am", "Bb", "C"}, 4, 0.5, 4, 6);
    ChordPads(pad, t, {"F", "Am", "Bb", "C"}, 4, 4, 0.5f);
    BassLine(bass, t, {"F", "Am", "Bb", "C"}, 4, "R-------R---5---", 2, 0.7f);
    t += 16;
    for (int part = 0; part < 3; ++part) {
        // The three parts run a, b, a. The reference picks a list without copying it, and the
        // arpeggio, pad and bass all read c, so their harmony cannot drift apart.
        const Chords& c = part == 1 ? b : a;
        Arpeggio(arp, t, c, 4, 0.5, 4, 6);
        ChordPads(pad, t, c, 4, 4, 0.5f);
        BassLine(bass, t, c, 4, "R-------R---5---", 2, 0.7f);
        if (part == 1) Melody(lead, t, melB);
        else Melody(bell, t, melA, part == 2 ? 12 : 0);
        if (part == 2) Melody(lead, t, melA, 0, 0.5f);
        // The written kick and snare patterns are passed only from the second part on. The groove
        // takes all eight bars, as this theme has no fills.
        Groove(d, t, 8, part == 0 ? "" : "x.........x.....", part == 0 ? "" : "........g.......",
               "x...x...x...x...");
        t += 32;
    }
    s.lengthBeats = t;
    return s;
}

// The conversation before the last battle: slow, heavy, D minor.
Song FinalConversationTheme() {
    Song s;
    s.bpm = 72;
    s.loop = true;
    Track& strLead = s.Add(Instrument::Strings, 0.26f, 0.1f, 0.5f);
    Track& strings = s.Add(Instrument::Strings, 0.16f, -0.3f, 0.5f);
    Track& choir = s.Add(Instrument::Choir, 0.2f, 0.3f, 0.55f);
    Track& bell = s.Add(Instrument::Bell, 0.14f, 0.35f, 0.5f);
    Track& bass = s.Add(Instrument::Bass, 0.4f);
    Track& timp = s.Add(Instrument::Timpani, 0.45f, 0.0f, 0.4f);

    const Chords c = {"Dm", "Bb", "F", "C", "Gm", "Dm", "Eb", "A"};
    const std::string mel =
        "a5:3 f5:1  d6:2 c6:1 bb5:1  a5:2 f5:2  g5:3 e5:1  bb5:2 a5:1 g5:1  f5:2 d5:2 "
        "g5:1 bb5:1 eb6:2  c#6:4";

    double t = 0;
    ChordPads(strings, t, {"Dm", "Bb", "Gm", "A"}, 4, 4, 0.5f);
    BassLine(bass, t, {"Dm", "Bb", "Gm", "A"}, 4, "R---------------", 2, 0.6f);
    Melody(bell, t, "d5:2 a5:2  f5:4  g5:2 bb5:2  a5:4", 0, 0.5f);
    t += 16;
    for (int pass = 0; pass < 2; ++pass) {
        Melody(strLead, t, mel, pass == 1 ? -12 : 0);
        ChordPads(strings, t, c, 4, 4, 0.5f);
        if (pass == 1) ChordPads(choir, t, c, 4, 4, 0.5f);
        BassLine(bass, t, c, 4, "R-------R-------", 2, 0.65f);
        // One stroke opens each bar. The last bar's chord is A, seven semitones above D, hence the
        // 7 there in place of 0. On the first pass t is 16, so that stroke falls on beat 16 + 7 x
        // 4 = 44.
        for (int bar = 0; bar < 8; ++bar) timp.notes.push_back({t + bar * 4, 1, bar == 7 ? 7 : 0, 0.5f});
        t += 32;
    }
    s.lengthBeats = t;
    return s;
}
