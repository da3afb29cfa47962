// The two music slots: a piece is loaded by number and stays until another is loaded.
#include "audio/sound.h"
#include "audio/sound_files.h"

namespace {

bool Valid(int h) { return h > 0; }

}  // namespace

int MusicKitVolume(const Game& g) { return g.settings.musicVolume * 255 / 100; }

void ApplyMusicVolume(Game& g) {
    int v = MusicKitVolume(g);
    for (int h : g.sound.musicHandle)
        if (Valid(h)) g.kit.SetSoundVolume(v, h);
}

void LoadMusic(Game& g, int n) {
    SoundState& s = g.sound;
    // With the music off nothing is ever loaded; a piece already loaded keeps its slots
    // and whatever it is doing.
    if (g.settings.musicVolume == 0 || n == s.loadedMusic) return;
    for (int slot = 0; slot < kMusicSlots; ++slot) {
        int h = s.musicHandle[slot];
        if (Valid(h)) {
            if (g.kit.IsSoundPlaying(h)) g.kit.StopSound(h);
            g.kit.DeleteHandle(h);
        }
        s.musicHandle[slot] = 0;
        s.musicMode[slot] = -1;
    }
    s.loadedMusic = -1;
    if (const MusicPiece* piece = FindMusicPiece(n)) {
        for (int slot = 0; slot < kMusicSlots; ++slot) {
            if (!piece->slot[slot]) continue;
            s.musicHandle[slot] = g.kit.LoadSound(piece->slot[slot]);
            s.musicMode[slot] = piece->mode;
        }
    }
    ApplyMusicVolume(g);
    s.loadedMusic = int16_t(n);
    s.playingSlot = -1;
}

void PlayMusicSlot(Game& g, int slot) {
    SoundState& s = g.sound;
    if (g.settings.musicVolume == 0 || slot < 0 || slot >= kMusicSlots || slot == s.playingSlot) return;
    if (s.playingSlot >= 0) {
        int h = s.musicHandle[s.playingSlot];
        if (s.musicMode[s.playingSlot] != -1 && Valid(h) && g.kit.IsSoundPlaying(h)) g.kit.StopSound(h);
    }
    if (s.musicMode[slot] != -1 && Valid(s.musicHandle[slot]))
        g.kit.PlaySound(s.musicHandle[slot], s.musicMode[slot], true);
    s.playingSlot = int16_t(slot);
}

void StopMusic(Game& g) {
    SoundState& s = g.sound;
    // With the music off the slot is left as it is, so that a piece silenced by the
    // volume is not started a second time over itself when the volume comes back.
    if (g.settings.musicVolume == 0) return;
    if (s.playingSlot >= 0) {
        int h = s.musicHandle[s.playingSlot];
        if (Valid(h) && g.kit.IsSoundPlaying(h)) g.kit.StopSound(h);
    }
    s.playingSlot = -1;
}
