#pragma once
// Frame services: every scene ends each frame with FrameEnd, which stretches the drawn
// 640 x 480 picture into the window, takes a screenshot when asked, pumps the window
// messages, presents the frame and paces the game to one frame per 17 ms.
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
void TakeScreenshotIfRequested(Game& g);
std::string ScreenshotPath(int counter);
