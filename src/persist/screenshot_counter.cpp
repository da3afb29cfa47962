#include "persist/screenshot_counter.h"

#include "game/game.h"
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

void LoadScreenshotCounter(Game& g) { LoadScreenshotCounter(g.frame.screenshotCounter, kGameFolder); }

void SaveScreenshotCounter(Game& g) { SaveScreenshotCounter(g.frame.screenshotCounter, kGameFolder); }
