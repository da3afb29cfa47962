// Feeds arbitrary bytes to the save-slot readers as a slot file. Loading and listing it
// must never crash; a slot that loads gives a game the invariants accept, lists as a
// slot that can be loaded, and saves and loads back to the same line; a slot that is
// refused changes nothing and lists as damaged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/progress.h"
#include "game/invariants.h"
#include "persist/save_slots.h"

namespace {

std::string Folder() {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() /
                         ("tarkoven-fuzz-slot-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(d + "/sav");
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = Folder();
    FILE* f = std::fopen(SaveSlotPath(folder, 0).c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    SlotSummaries list;
    RefreshSlotSummaries(list, GameProgress{}, folder);
    if (!list.slot[0].used) __builtin_trap();

    const DateTime when;
    const GameProgress before;
    GameProgress p;
    if (!LoadSlot(p, folder, 0)) {
        if (!list.slot[0].damaged) __builtin_trap();
        if (SaveSlotLine(p, when) != SaveSlotLine(before, when)) __builtin_trap();
        return 0;
    }
    if (list.slot[0].damaged) __builtin_trap();
    InvariantReport report;
    CheckProgress(report, p);
    if (!report.ok()) __builtin_trap();

    if (!SaveSlot(p, when, folder, 1)) return 0;
    GameProgress again;
    if (!LoadSlot(again, folder, 1)) __builtin_trap();
    if (SaveSlotLine(again, when) != SaveSlotLine(p, when)) __builtin_trap();
    return 0;
}
