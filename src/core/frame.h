#pragma once
// Frame services: every scene ends each frame with FrameEnd, which stretches the drawn
// 640 x 480 picture into the window, takes a screenshot when asked, pumps the window
// messages, presents the frame and paces the game to one frame per 17 ms.
#include <cstdint>
#include <functional>
#include <string>

struct Game;
struct Settings;

// Where picture column x lands in the window: narrowed toward the centre for 16:10 and
// 16:9 so the picture keeps its proportions on a wide monitor.
int ScaledX(const Settings& s, int x);
int ScaledX(const Game& g, int x);

// keepTarget: the caller selects its own draw target for the next frame (the stage).
void FrameEnd(Game& g, bool keepTarget);

// Selects the draw target scenes use: the back buffer at 640 x 480 and 4:3, else the
// screen buffer that FrameEnd stretches.
void SelectFrameTarget(Game& g);

// Saves "ScreenShots/SS%04d.bmp" when the screenshot button was just pressed.
// The screenshot binding was just pressed and screenshots are not held back.
bool ScreenshotRequested(const Game& g);
void TakeScreenshotIfRequested(Game& g);
std::string ScreenshotPath(int counter);

// Saves a screenshot through `save` (which answers as the kit's SaveScreenToBmp) under
// the first name from `counter` on that no file has, in the working folder or `home`;
// returns the counter after the number used. Gives up after kScreenshotNameTries names
// taken.
constexpr int kScreenshotNameTries = 100000;
int32_t SaveScreenshotFrom(int32_t counter, const std::function<int(const std::string& path)>& save,
                           const std::string& home = "");
