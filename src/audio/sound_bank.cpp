// The effect bank: loading, requests played at the end of the frame, volumes, stopping.
#include "audio/sound.h"
#include "audio/sound_files.h"

namespace {

// Handles are 0 when nothing was loaded and -1 when a load failed; neither is touched.
bool Valid(int h) { return h > 0; }

void StopIfPlaying(Game& g, int h) {
    if (Valid(h) && g.kit.IsSoundPlaying(h)) g.kit.StopSound(h);
}

}  // namespace

int SeKitVolume(const Game& g) { return g.settings.seVolume * 255 / 100; }

bool SoundPlaying(Game& g, SoundId id) {
    if (id < 0 || id >= kSoundEffects) return false;
    int h = g.sound.seHandle[id];
    return Valid(h) && g.kit.IsSoundPlaying(h) != 0;
}

void StopSoundId(Game& g, SoundId id) {
    if (id >= 0 && id < kSoundEffects) StopIfPlaying(g, g.sound.seHandle[id]);
}

void LoopSoundId(Game& g, SoundId id) {
    if (id < 0 || id >= kSoundEffects) return;
    int h = g.sound.seHandle[id];
    if (Valid(h) && !g.kit.IsSoundPlaying(h)) g.kit.PlaySound(h, 3, true);
}

void LoadSoundBank(Game& g) {
    for (int id = 0; id < kFirstStageSound; ++id) {
        const char* file = CommonSoundFile(id);
        if (file) g.sound.seHandle[id] = g.kit.LoadSound(file);
    }
    ApplySeVolume(g, 0);
}

void LoadStageSounds(Game& g, int stage) {
    SoundState& s = g.sound;
    for (int id = kFirstStageSound; id < kSoundEffects; ++id) {
        StopIfPlaying(g, s.seHandle[id]);
        if (Valid(s.seHandle[id])) g.kit.DeleteHandle(s.seHandle[id]);
        s.seHandle[id] = 0;
    }
    for (int id = kFirstStageSound; id < kSoundEffects; ++id) {
        const char* file = StageSoundFile(stage, id);
        if (file) s.seHandle[id] = g.kit.LoadSound(file);
    }
    ApplySeVolume(g, kFirstStageSound);
}

void FlushSoundRequests(Game& g) {
    SoundState& s = g.sound;
    bool audible = g.settings.seVolume > 0;
    for (int id = 0; id < kSoundEffects; ++id) {
        // One start per id and frame; a sound still playing restarts instead of piling up.
        if (s.seRequest[id] == 1 && audible && Valid(s.seHandle[id])) {
            StopIfPlaying(g, s.seHandle[id]);
            g.kit.PlaySound(s.seHandle[id], 1, true);
        }
        if (s.seCoolDown[id] > 0) --s.seCoolDown[id];
    }
    for (uint8_t& r : s.seRequest) r = 0;
}

void ApplySeVolume(Game& g, int firstId) {
    int v = SeKitVolume(g);
    for (int id = firstId < 0 ? 0 : firstId; id < kSoundEffects; ++id)
        if (Valid(g.sound.seHandle[id])) g.kit.SetSoundVolume(v, g.sound.seHandle[id]);
}

void StopAllSounds(Game& g) {
    StopEngineSounds(g);
    // The stage's background loops first, then everything else.
    StopIfPlaying(g, g.sound.seHandle[kSoundFixedViewLoop]);
    StopIfPlaying(g, g.sound.seHandle[kSoundGearLoop]);
    for (int id = 0; id < kSoundEffects; ++id) StopIfPlaying(g, g.sound.seHandle[id]);
}

void FreeAllSounds(Game& g) {
    SoundState& s = g.sound;
    for (int& h : s.seHandle) {
        StopIfPlaying(g, h);
        if (Valid(h)) g.kit.DeleteHandle(h);
        h = 0;
    }
    for (int slot = 0; slot < kMusicSlots; ++slot) {
        StopIfPlaying(g, s.musicHandle[slot]);
        if (Valid(s.musicHandle[slot])) g.kit.DeleteHandle(s.musicHandle[slot]);
        s.musicHandle[slot] = 0;
        s.musicMode[slot] = -1;
    }
    s.playingSlot = -1;
    // The slots are empty now: the next LoadMusic must load again even for the same piece.
    s.loadedMusic = -1;
    s.engineState = kEngineSilent;
    g.kit.DeleteAllSounds();
}
