#pragma once
// The number of the next screenshot, "Option/savess.dat", so screenshots go on from
// where the last run stopped instead of writing over "SS0000.bmp". A negative number
// turns screenshots off.
#include <cstdint>
#include <string>

struct Game;

std::string ScreenshotCounterPath(const std::string& folder);

// Without a readable file the counter stays as it was.
void LoadScreenshotCounter(int32_t& counter, const std::string& folder);
bool SaveScreenshotCounter(int32_t counter, const std::string& folder);

void LoadScreenshotCounter(Game& g);
void SaveScreenshotCounter(Game& g);
