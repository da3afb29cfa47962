// The SDL kit: headroom on every sound channel and on the music stream, and the limiter
// on the finished mix, run by SDL_mixer's post-mix hook on the audio thread.
#include "core/sdl_kit.h"

void SdlKit::StartMixLimiter() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Only a 16-bit mix is limited; another format keeps the plain mix.
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) return;
    mixRate_ = rate;
    mixChannels_ = channels;
    limiter_ = MixLimiter{};
    // The master volume quietens the chunks; the music stream takes its share through
    // MusicStreamVolume.
    Mix_MasterVolume(WithMixHeadroom(MIX_MAX_VOLUME));
    Mix_SetPostMix(&SdlKit::LimitMixCallback, this);
    limiting_ = true;
}

int SdlKit::MusicStreamVolume(int mixerVolume) const {
    return limiting_ ? WithMixHeadroom(mixerVolume) : mixerVolume;
}

void SdlKit::StopMixLimiter() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    limiting_ = false;
}

void SdlKit::LimitMixCallback(void* kit, Uint8* stream, int bytes) {
    SdlKit& k = *static_cast<SdlKit*>(kit);
    const int frames = bytes / int(sizeof(int16_t)) / k.mixChannels_;
    LimitMix(k.limiter_, reinterpret_cast<int16_t*>(stream), frames, k.mixChannels_, k.mixRate_);
}
