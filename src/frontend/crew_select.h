#pragma once
// The crew selection before a new game: the lead (character 0) boards by herself, then
// the player picks two of the other four characters, whose guns the tank will carry.
#include <cstdint>

#include "frontend/customize_texts.h"

struct Game;

constexpr int kCardTop = 60;
constexpr int kCardWidth = 118;
constexpr int kCardHeight = 290;
constexpr int kLeadWaitFrames = 32;  // before the lead is placed
constexpr int kRefusalTimer = 96;    // counts down 2 a frame: 48 frames of warning
constexpr int CardX(int character) { return 25 + kCardWidth * character; }

struct CrewSelectScene {
    int16_t step = 0;  // crew slots decided, 0..3
    int16_t flashAlpha[3] = {};
    int16_t flashX[3] = {};
    int16_t warningTimer = 0;
    bool ready = false;
    uint8_t quit = 0;
    BlockTexts texts;

    int background = -1;
    int hovered[5] = {-1, -1, -1, -1, -1};
    int chosen[5] = {-1, -1, -1, -1, -1};
    int captions[6] = {-1, -1, -1, -1, -1, -1};
    int cardCursor = -1;
    int flash = -1;
    int textBox = -1;
    int namePlates[5] = {-1, -1, -1, -1, -1};
    int faces[5] = {-1, -1, -1, -1, -1};
    int pointer[4] = {-1, -1, -1, -1};
};

void OpenCrewSelect(Game& g, CrewSelectScene& s);
// One frame; false once the scene is over (crew chosen, backed out or quit).
bool CrewSelectFrame(Game& g, CrewSelectScene& s, uint8_t& backToTitle);
void CloseCrewSelect(Game& g, CrewSelectScene& s);
