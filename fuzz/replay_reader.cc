// Feeds arbitrary bytes to the replay decoder: it must refuse or accept, never crash.
// Whatever decodes encodes back to the same bytes; a replay of the older version, which
// is written in the current one, decodes again to the same replay.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Replay out;
    std::string error;
    if (!DecodeReplay(data, size, out, &error)) return 0;
    const std::string again = EncodeReplay(out);
    uint32_t version = 0;
    std::memcpy(&version, data + 4, 4);  // a replay that decodes has its header
    if (version == kReplayVersion) {
        if (again.size() != size || again.compare(0, size, reinterpret_cast<const char*>(data), size) != 0)
            __builtin_trap();
        return 0;
    }
    Replay back;
    if (!DecodeReplay(reinterpret_cast<const uint8_t*>(again.data()), again.size(), back, &error)) __builtin_trap();
    if (EncodeReplay(back) != again) __builtin_trap();
    return 0;
}
