// Feeds arbitrary bytes to the collection record ("Option/zukan.dat"): reading must never
// crash, marking stays inside the 26 entries, and whatever is read writes and reads back
// equal.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "persist/collection.h"

namespace {

std::string Path() {
    static const std::string path = [] {
        const std::filesystem::path d = std::filesystem::temp_directory_path() /
                                        ("tarkoven-fuzz-collection-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return (d / "zukan.dat").string();
    }();
    return path;
}

void Put(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

bool Equal(const Collection& a, const Collection& b) {
    for (int i = 0; i < kCollectionEntries; ++i)
        if (a.entries[i] != b.entries[i]) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Path();
    Put(path, data, size);
    Collection c;
    c.entries[3] = kCollected;  // whatever was in memory before is replaced
    LoadCollection(c, path);
    if (size == 0)
        for (int16_t e : c.entries)
            if (e != kNotCollected) __builtin_trap();
    // Marks outside the 26 entries change nothing.
    const Collection read = c;
    MarkCollected(c, -1);
    MarkCollected(c, kCollectionEntries);
    if (!Equal(read, c)) __builtin_trap();
    if (size > 0) MarkCollected(c, data[0] % kCollectionEntries);
    if (!SaveCollection(c, path)) return 0;
    Collection back;
    LoadCollection(back, path);
    if (!Equal(back, c)) __builtin_trap();
    return 0;
}
