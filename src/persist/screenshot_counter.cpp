/*
 * Reads and writes the screenshot counter as a one-integer record, and ties the game's own copy to
 * its list of kept files.
 */
#include "persist/screenshot_counter.h"

#include "game/game.h"
#include "persist/kept_files.h"
#include "persist/record_file.h"

namespace {
const char kGameFolder[] = "Option";
}

std::string ScreenshotCounterPath(const std::string& folder) { return folder + "/savess.dat"; }

void LoadScreenshotCounter(int32_t& counter, const std::string& folder) {
    ReadRecordInt(ScreenshotCounterPath(folder), counter);
}

bool SaveScreenshotCounter(int32_t counter, const std::string& folder) {
    return WriteRecordInt(ScreenshotCounterPath(folder), counter);
}

void LoadScreenshotCounter(Game& g) {
    LoadScreenshotCounter(g.frame.screenshotCounter, kGameFolder);
    // Must follow the read, so the line noted for an unreadable file holds the value the counter
    // really has now.
    KeepIfUnreadable(g.keptFiles, ScreenshotCounterPath(kGameFolder), RecordIntLine(g.frame.screenshotCounter));
}

void SaveScreenshotCounter(Game& g) {
    WriteUnlessKept(g.keptFiles, ScreenshotCounterPath(kGameFolder), RecordIntLine(g.frame.screenshotCounter));
}
