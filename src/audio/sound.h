#pragma once
// Sound effects, music and the engine noise. Gameplay and menus never play an effect
// directly: they request it, and the requests of a frame are played together when the
// frame ends, each id at most once.
#include "audio/sound_ids.h"
#include "game/game.h"

// Asks for effect `id` at the end of this frame. An id whose cool-down still runs is not
// heard again; the cool-down is 8 frames, 16 for the fifth cannon's shot, which fires fast
// enough to drown everything else.
inline void RequestSound(Game& g, SoundId id) {
    if (id < 0 || id >= kSoundEffects) return;
    if (g.sound.seCoolDown[id] != 0) return;
    g.sound.seRequest[id] = 1;
    g.sound.seCoolDown[id] = id == kSoundDiscShot ? 16 : 8;
}

// The bank: ids 0..41 at every display start; ids 46..56 at every stage start.
void LoadSoundBank(Game& g);
void LoadStageSounds(Game& g, int stage);

// Called by every scene right after its frame ends: plays the requests, counts down the
// cool-downs.
void FlushSoundRequests(Game& g);

// Volumes from the settings (0..100) as kit volumes (0..255).
int SeKitVolume(const Game& g);
int MusicKitVolume(const Game& g);
void ApplySeVolume(Game& g, int firstId);
void ApplyMusicVolume(Game& g);

// Music: load piece n (0..13) into the slots, start a slot, stop it.
void LoadMusic(Game& g, int n);
void PlayMusicSlot(Game& g, int slot);
void StopMusic(Game& g);

// The engine noise, driven by the tank every frame: idling while it stands, driving
// while it moves (rough: on rough ground).
void EngineIdle(Game& g);
void EngineDrive(Game& g, bool rough);
void StopEngineSounds(Game& g);

// Silences every effect (music plays on).
void StopAllSounds(Game& g);
// Frees every effect and music handle (shutdown and display restart).
void FreeAllSounds(Game& g);

// Is effect `id` sounding now?
bool SoundPlaying(Game& g, SoundId id);
// Stops effect `id` if it sounds; starts it looping unless it already sounds.
void StopSoundId(Game& g, SoundId id);
void LoopSoundId(Game& g, SoundId id);
