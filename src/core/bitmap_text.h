#pragma once
// Captions and numbers in the bitmap fonts: one image cell per character, cut from glyph
// sheets of 96 cells (16 x 6) where the cell index is the character code.
#include <string>

struct Game;

struct GlyphSheets {
    int big[96];         // "data/font2.png", 20 x 20, normal
    int bigHi[96];       // "data/font.png", 20 x 20, highlighted
    int bigAlt[96];      // "data/font_b2.png", second large font, normal
    int bigAltHi[96];    // "data/font_b.png", second large font, highlighted
    int small[96];       // "data/font_small.png", 16 x 16
    int smallAlt[96];    // "data/font_b_small.png", loaded but drawn by no routine
    GlyphSheets();       // every handle -1
};

// Loaded once with the common images and kept for the whole run.
void LoadGlyphSheets(Game& g);
void FreeGlyphSheets(Game& g);

// The glyph cell a text byte draws, or -1 for a byte that leaves a gap: bytes with the
// high bit set, codes below 17 and above 96. Lower case draws as upper case and codes
// 91..96 all draw cell 91.
int GlyphCell(unsigned char c);

// Character i is centred at (x + 8 + 16 i, y + 10).
void DrawBigText(Game& g, int x, int y, const std::string& text, bool highlighted);
// The same with the second large font pair.
void DrawBigTextAlt(Game& g, int x, int y, const std::string& text, bool highlighted);
// A non-negative value right-aligned in a field of width + 1 digits: digit j from the
// right is centred at (x + 16 width + 8 - 16 j, y + 10). No leading zeros; 0 shows "0".
void DrawBigNumber(Game& g, int value, int x, int y, int width, bool highlighted);
// Small font: character i centred at (x + 5 + 11 i, y + 8).
void DrawSmallText(Game& g, int x, int y, const std::string& text);
// Digit j from the right centred at (x + 11 width + 5 - 11 j, y + 8).
void DrawSmallNumber(Game& g, int value, int x, int y, int width);
