// Feeds arbitrary bytes to the one-number records (hi-scores and the screenshot
// counter): reading must never crash, a best score is always one a game can reach, and
// whatever is read writes and reads back equal.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/progress.h"
#include "persist/hiscores.h"
#include "persist/screenshot_counter.h"

namespace {

// The static lambda runs once per process, so the folder is created on the first input and reused.
// The process id in its name keeps fuzzers running side by side from overwriting each other's
// records.
std::string Folder() {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() /
                         ("tarkoven-fuzz-records-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Mode "wb" empties the file first, so no bytes of a longer earlier input stay behind a shorter
// one.
void Put(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = Folder();
    for (int d = 0; d < 4; ++d) Put(HiScorePath(folder, d), data, size);
    Put(ScreenshotCounterPath(folder), data, size);

    GameProgress p;
    LoadHiScores(p.hiScores, folder);
    for (int d = 0; d < 4; ++d)
        if (p.hiScores[d] != p.hiScores[0] || p.hiScores[d] < 0 || p.hiScores[d] > kMaxScore) __builtin_trap();
    int32_t counter = 0;
    LoadScreenshotCounter(counter, folder);
    if (std::clamp(counter, 0, kMaxScore) != p.hiScores[0]) __builtin_trap();

    p.difficulty = 2;
    p.score = p.hiScores[0];
    if (!SaveHiScore(p, folder)) return 0;
    GameProgress q;
    LoadHiScores(q.hiScores, folder);
    if (q.hiScores[2] != p.score) __builtin_trap();
    return 0;
}
