// The SDL kit: sounds through SDL2_mixer. A WAV file (an effect) is decoded whole into a
// chunk with three voices, so a sound can overlap itself up to three times; a fourth
// start cuts the oldest. An Ogg Vorbis file (a music piece) is streamed from its file
// on the mixer's one music stream, so loading it costs neither a pause nor the memory
// of the whole decoded piece; starting one piece cuts another. Without an audio device
// every sound operation quietly does nothing.
#include <cstdio>
#include <string>

#include "core/sdl_kit.h"

namespace {

constexpr int kMixerChannels = 256;  // 57 effects, 3 voices each, and room

int MixerVolume(int volume) { return volume * MIX_MAX_VOLUME / 255; }

}  // namespace

void SdlKit::OpenAudio() {
    if (audioOpen_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fprintf(stderr, "no audio: %s\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        fprintf(stderr, "no audio: %s\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kMixerChannels);
    StartMixLimiter();
    audioOpen_ = true;
}

void SdlKit::CloseAudio() {
    if (!audioOpen_) return;
    prefetch_.Clear();  // its chunks are in this mixer's format
    Mix_HaltMusic();
    musicPlaying_ = -1;
    StopMixLimiter();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen_ = false;
}

bool SdlKit::IsMusicFile(const std::string& path) {
    return path.size() >= 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
}

Mix_Chunk* DecodeChunk(const std::string& file) {
    // The file is closed here: the mixer does not always close it itself when the
    // contents are not a sound.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    return chunk;
}

SdlKit::Sound* SdlKit::FindSound(int h) {
    const int i = h - kSoundBase;
    if (i < 0 || i >= int(sounds_.size())) return nullptr;
    return sounds_[size_t(i)].used() ? &sounds_[size_t(i)] : nullptr;
}

bool SdlKit::VoiceIsOurs(const Sound& s, int v) const {
    // A channel whose sound ended may since have been given to another sound.
    const int ch = s.voices[v];
    return s.chunk && ch >= 0 && Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk;
}

bool SdlKit::MusicIsPlaying(int h) const { return h == musicPlaying_ && Mix_PlayingMusic(); }

void SdlKit::FreeSound(int h, Sound& s) {
    StopSound(h);
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.music) Mix_FreeMusic(s.music);
    if (h == musicPlaying_) musicPlaying_ = -1;
    s = Sound{};
    freeSounds_.push_back(h);
}

int SdlKit::LoadSound(const std::string& path) {
    if (!audioOpen_) return -1;
    Sound s;
    if (IsMusicFile(path)) {
        // The stream keeps its file open and decodes as it plays.
        s.music = Mix_LoadMUS(DataPath(path).c_str());
    } else {
        const std::string file = DataPath(path);
        s.chunk = prefetch_.TakeChunk(file);
        if (!s.chunk) s.chunk = DecodeChunk(file);
    }
    if (!s.used()) {
        fprintf(stderr, "sound not loaded: %s\n", path.c_str());
        return -1;
    }
    if (!freeSounds_.empty()) {
        const int h = freeSounds_.back();
        freeSounds_.pop_back();
        sounds_[size_t(h - kSoundBase)] = s;
        return h;
    }
    sounds_.push_back(s);
    return kSoundBase + int(sounds_.size()) - 1;
}

void SdlKit::PlaySound(int h, int mode, bool) {
    Sound* s = FindSound(h);
    if (!s) return;
    if (s->music) {
        // From the start, like a chunk; the volume is the stream's, so it is set again.
        Mix_VolumeMusic(MusicStreamVolume(MixerVolume(s->volume)));
        musicPlaying_ = Mix_PlayMusic(s->music, mode == 3 ? -1 : 1) == 0 ? h : -1;
        return;
    }
    // A free voice, else the one started longest ago.
    int v = -1;
    for (int i = 0; i < 3 && v < 0; ++i)
        if (!VoiceIsOurs(*s, i)) v = i;
    if (v < 0) {
        v = 0;
        for (int i = 1; i < 3; ++i)
            if (s->started[i] < s->started[v]) v = i;
        Mix_HaltChannel(s->voices[v]);
    }
    // Chunks always start from their beginning; there is no paused position to resume.
    const int ch = Mix_PlayChannel(-1, s->chunk, mode == 3 ? -1 : 0);
    s->voices[v] = ch;
    s->started[v] = ++playSerial_;
    if (ch >= 0) Mix_Volume(ch, MIX_MAX_VOLUME);
}

void SdlKit::StopSound(int h) {
    Sound* s = FindSound(h);
    if (!s) return;
    if (s->music) {
        if (MusicIsPlaying(h)) Mix_HaltMusic();
        if (h == musicPlaying_) musicPlaying_ = -1;
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (VoiceIsOurs(*s, i)) Mix_HaltChannel(s->voices[i]);
        s->voices[i] = -1;
    }
}

int SdlKit::IsSoundPlaying(int h) {
    Sound* s = FindSound(h);
    if (!s) return 0;
    if (s->music) return MusicIsPlaying(h) ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        if (VoiceIsOurs(*s, i)) return 1;
    return 0;
}

void SdlKit::SetSoundVolume(int volume, int h) {
    Sound* s = FindSound(h);
    if (!s) return;
    s->volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
    if (s->chunk) Mix_VolumeChunk(s->chunk, MixerVolume(s->volume));
    if (s->music && h == musicPlaying_) Mix_VolumeMusic(MusicStreamVolume(MixerVolume(s->volume)));
}

void SdlKit::DeleteAllSounds() {
    if (audioOpen_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    musicPlaying_ = -1;
    for (Sound& s : sounds_) {
        if (s.chunk) Mix_FreeChunk(s.chunk);
        if (s.music) Mix_FreeMusic(s.music);
    }
    sounds_.clear();
    freeSounds_.clear();
}
