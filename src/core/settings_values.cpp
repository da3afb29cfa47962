/*
 * Packs the display settings into one decimal number and back, and limits mouse sensitivity; code
 * 111 means 16:10, high resolution, windowed.
 */
#include "core/settings_values.h"

#include <algorithm>

int EncodeDisplayCode(const Settings& s) {
    return s.aspect * 100 + s.highResolution * 10 + s.windowed;
}

void DecodeDisplayCode(Settings& s, int code) {
    s.aspect = int16_t(code / 100);
    s.highResolution = (code / 10) % 10 != 0 ? 1 : 0;
    s.windowed = code % 10 != 0 ? 1 : 0;
}

int ClampMouseSensitivity(int32_t v) {
    return std::clamp<int32_t>(v, kMinMouseSensitivity, kMaxMouseSensitivity);
}
