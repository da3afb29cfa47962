/*
 * Writes a Wave to disk as a mono 16-bit PCM WAV file, building the header and samples byte by
 * byte so that they are little-endian on any machine.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "audio/file_writers.h"

static void Put16(FILE* f, uint16_t v) {
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    fwrite(b, 1, 2, f);
}

static void Put32(FILE* f, uint32_t v) {
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    fwrite(b, 1, 4, f);
}

bool WriteWav(const std::string& path, const Wave& w) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t dataBytes = uint32_t(w.s.size() * 2);
    fwrite("RIFF", 1, 4, f);
    // This size counts only what follows it: the other 36 header bytes and the samples.
    Put32(f, 36 + dataBytes);
    fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, uint32_t(w.rate));
    Put32(f, uint32_t(w.rate * 2));
    Put16(f, 2);
    Put16(f, 16);
    fwrite("data", 1, 4, f);
    Put32(f, dataBytes);
    std::vector<uint8_t> pcm(dataBytes);
    for (size_t i = 0; i < w.s.size(); ++i) {
        float v = std::clamp(w.s[i], -1.0f, 1.0f);
        // The clamp above keeps the scaled value within 16 bits: -1.0 becomes -32767, stored as
        // bytes 01 80.
        auto q = uint16_t(int16_t(std::lrint(v * 32767.0f)));
        pcm[2 * i] = uint8_t(q);
        pcm[2 * i + 1] = uint8_t(q >> 8);
    }
    fwrite(pcm.data(), 1, pcm.size(), f);
    return fclose(f) == 0;
}
