#pragma once
// Which file each sound-effect id and each music piece is made of.

// The common effects, ids 0..41: the file of an id, or nullptr for ids without one.
// Ids 34..36 share the power-up file with id 37 but only id 37 is ever played, so only
// id 37 gets a handle.
const char* CommonSoundFile(int id);

// The stage's own effects: ids 46..56 by stage number (nullptr where a stage has none).
const char* StageSoundFile(int stage, int id);

// The music pieces 0..13: slot 0 and slot 1 files (nullptr for an empty slot) and
// the play mode of the piece (1 once, 3 looped).
struct MusicPiece {
    const char* slot[2];
    int mode;
};
const MusicPiece* FindMusicPiece(int n);  // nullptr above 13 or below 0

// The piece a stage plays: its group's theme, the boss theme on every fourth stage and
// the two-part final theme on stage 24.
int StageMusicNumber(int stage);
