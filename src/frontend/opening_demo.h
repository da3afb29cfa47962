#pragma once
// The opening demo: pictures of the war behind a frame mask, the convoy rolling toward
// the hills, the lead, the game's logo, and the crew joining one by one, while the story
// scrolls up on the left and the title music plays. It ends when the story has scrolled
// out and the screen has faded to black, or when skipped.
#include <cstdint>

#include "core/message_files.h"

struct Game;

constexpr int kStoryLines = 96;
// The frame at which each phase ends; the last phase never ends by time.
constexpr int kDemoPhaseEnd[10] = {600, 1300, 1500, 1920, 2200, 2230, 2250, 2270, 2290, 2310};

struct OpeningDemo {
    int phase = 0;
    int fadeAlpha = 255;     // black over the whole screen
    int pictureAlpha = 0;    // the picture fading in or out in this phase
    int worldX = 24;         // left edge of the wide world pictures
    int closeAlpha = 0;      // the black that closes the picture window in phase 3
    int silhouette[5] = {255, 255, 255, 255, 255};  // per character, while it turns to colour
    char story[kStoryLines][kMessageLineSize] = {};
    int storyCount = 0;
    int storyScroll = 96;
    bool ending = false;  // the story has scrolled out: fade to black and end
    bool over = false;
    uint8_t quit = 0;
    // The convoy: the unit of the ground bands and the row offsets of three tank rows.
    int16_t bandUnit = 32;
    int16_t rowA[3] = {};
    int16_t rowB[4] = {};
    int16_t rowC[5] = {};

    int blind = -1, bands = -1, ground = -1, hills = -1, smoke = -1;
    int world1 = -1, world2 = -1, ridge = -1, lead = -1, gameLogo = -1;
    int tanks[4][4] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}};
    int shadows[4] = {-1, -1, -1, -1};
    int characters[5] = {-1, -1, -1, -1, -1};
};

// Reads the story; starts the music. `d` must be fresh.
void OpenOpeningDemo(Game& g, OpeningDemo& d);
// One frame; false once the demo is over (d.quit holds the quit result).
bool OpeningDemoFrame(Game& g, OpeningDemo& d);
void CloseOpeningDemo(Game& g, OpeningDemo& d);
