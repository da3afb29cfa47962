#pragma once
// Writing the two sound formats the game reads.
#include <string>
#include <vector>

#include "audio/dsp.h"

// 16-bit PCM mono WAV. Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Wave& w);

// Ogg Vorbis from interleaved stereo samples (left, right, ...) at `rate`.
bool WriteOgg(const std::string& path, const std::vector<float>& interleaved, int rate,
              float quality);
