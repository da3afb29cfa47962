#pragma once
// The texts of the crew selection and the customize screen: six blocks of four lines,
// the first line of a block a heading for the writers, the other three the text shown
// in the scene's box with the platform font.
#include "core/message_files.h"

struct Game;

constexpr int kTextBlocks = 6;

struct BlockTexts {
    char lines[kTextBlocks][3][kMessageLineSize] = {};
};

// Reads up to 24 lines of `path`; what the file does not hold stays empty.
void ReadBlockTexts(Game& g, const char* path, BlockTexts& out);
// Draws the three lines of `block` in black at x, from y, 25 pixels apart, size 20.
void DrawBlockText(Game& g, const BlockTexts& texts, int block, int x, int y);
