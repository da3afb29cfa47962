// Feeds arbitrary bytes to the replay decoder: it must refuse or accept, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Replay out;
    std::string error;
    if (DecodeReplay(data, size, out, &error)) {
        // Whatever decodes encodes back to the same bytes.
        std::string again = EncodeReplay(out);
        if (again.size() != size || again.compare(0, size, reinterpret_cast<const char*>(data), size) != 0)
            __builtin_trap();
    }
    return 0;
}
