#pragma once
// Headroom and a peak limiter for the sound mix. Every sound and the music are mixed at a
// quarter of their level, so that even a dozen explosions over the music stay below full
// scale while the mixer adds them up; the finished mix is then brought back to its level
// and any peak that would pass the ceiling is turned down smoothly instead of clipping.
#include <cstdint>

struct MixLimiter {
    float envelope = 0;  // the recent peak, after the make-up gain, in full-scale units
};

// How much quieter the sources are mixed (and how much the mix is raised again).
constexpr int kMixHeadroom = 4;
// The highest level the limited mix reaches, a little under full scale.
constexpr float kMixCeiling = 0.97f;

// A 0..128 mixer volume with the headroom taken off.
inline int WithMixHeadroom(int volume) { return volume / kMixHeadroom; }

// Raises an interleaved 16-bit mix by the headroom and limits it in place; the channels
// of a frame share one gain, so the stereo picture holds.
void LimitMix(MixLimiter& state, int16_t* samples, int frames, int channels, int sampleRate);
