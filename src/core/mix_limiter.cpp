#include "core/mix_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void LimitMix(MixLimiter& state, int16_t* samples, int frames, int channels, int sampleRate) {
    if (channels <= 0 || sampleRate <= 0) return;
    // The gain comes back over about a tenth of a second after a peak; a peak itself is
    // met at once, so no sample passes the ceiling.
    const float release = std::exp(-1.0f / (0.1f * float(sampleRate)));
    float env = state.envelope;
    for (int f = 0; f < frames; ++f) {
        int16_t* frame = samples + size_t(f) * size_t(channels);
        int peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(int(frame[c])));
        const float level = float(peak) * kMixHeadroom / 32768.0f;
        env = level > env ? level : level + (env - level) * release;
        const float gain = kMixHeadroom * (env > kMixCeiling ? kMixCeiling / env : 1.0f);
        for (int c = 0; c < channels; ++c) {
            const float v = float(frame[c]) * gain;
            frame[c] = int16_t(std::clamp(std::lround(v), -32767L, 32767L));
        }
    }
    state.envelope = env;
}
