/*
 * Draws text and numbers by turning each byte into a cell index and drawing that cell's image from
 * one of six sheets held in g.glyphs. The public routines only pick a sheet, a spacing and the
 * centre of the first character or last digit; the two row helpers then step across, and both
 * reach the screen through the same glyph routine. The sheets have to be loaded before anything is
 * drawn, since until then the handles are -1.
 */
#include "core/bitmap_text.h"

#include "game/game.h"

namespace {

void FillNone(int (&cells)[96]) {
    for (int& h : cells) h = -1;
}

void LoadSheet(Game& g, const char* path, int cellSize, int (&cells)[96]) {
    g.kit.LoadImageStrip(path, 96, 16, 6, cellSize, cellSize, cells);
}

void FreeSheet(Game& g, int (&cells)[96]) { DeleteHandles(g.kit, cells); }

void DrawGlyph(Game& g, const int (&sheet)[96], double cx, double cy, unsigned char c) {
    // A byte without a cell draws nothing, but its column is still used up, because the caller
    // derives each position from the index and not from what was drawn.
    int cell = GlyphCell(c);
    if (cell >= 0) g.kit.DrawImageRotated(cx, cy, 1.0, 0.0, sheet[cell], true, false);
}

void DrawGlyphRow(Game& g, const int (&sheet)[96], int x, int y, const std::string& text, int spacing) {
    for (size_t i = 0; i < text.size(); ++i)
        DrawGlyph(g, sheet, x + int(i) * spacing, y, static_cast<unsigned char>(text[i]));
}

// Digits from the right, at most width + 1 of them; rightX is the centre of the last.
void DrawNumber(Game& g, const int (&sheet)[96], int value, int rightX, int cy, int width,
                int spacing) {
    // The digit arithmetic below relies on a non-negative value, so a negative one draws nothing.
    if (value < 0) return;
    for (int j = 0; j <= width; ++j) {
        DrawGlyph(g, sheet, rightX - spacing * j, cy, static_cast<unsigned char>('0' + value % 10));
        value /= 10;
        // Tested after drawing, so 0 still shows one digit. With width 2, 57 draws 7 then 5 and
        // stops here, while 1234 draws 4, 3, 2 and loses its leading 1 to the loop limit.
        if (value == 0) break;
    }
}

}  // namespace

GlyphSheets::GlyphSheets() {
    FillNone(big);
    FillNone(bigHi);
    FillNone(bigAlt);
    FillNone(bigAltHi);
    FillNone(small);
    FillNone(smallAlt);
}

void LoadGlyphSheets(Game& g) {
    GlyphSheets& s = g.glyphs;
    LoadSheet(g, "data/font.png", 20, s.bigHi);
    LoadSheet(g, "data/font2.png", 20, s.big);
    LoadSheet(g, "data/font_b.png", 20, s.bigAltHi);
    LoadSheet(g, "data/font_b2.png", 20, s.bigAlt);
    LoadSheet(g, "data/font_small.png", 16, s.small);
    LoadSheet(g, "data/font_b_small.png", 16, s.smallAlt);
}

void FreeGlyphSheets(Game& g) {
    GlyphSheets& s = g.glyphs;
    FreeSheet(g, s.bigHi);
    FreeSheet(g, s.big);
    FreeSheet(g, s.bigAltHi);
    FreeSheet(g, s.bigAlt);
    FreeSheet(g, s.small);
    FreeSheet(g, s.smallAlt);
}

int GlyphCell(unsigned char c) {
    if (c & 0x80) return -1;
    // Must come before the range test: 'a' is 97, above the last cell, and becomes 65. Codes 123
    // to 127 are not folded and end as -1.
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 91 && c <= 96) c = 91;
    if (c < 17 || c > 96) return -1;
    return c;
}

void DrawBigText(Game& g, int x, int y, const std::string& text, bool highlighted) {
    DrawGlyphRow(g, highlighted ? g.glyphs.bigHi : g.glyphs.big, x + 8, y + 10, text, 16);
}

void DrawBigTextAlt(Game& g, int x, int y, const std::string& text, bool highlighted) {
    DrawGlyphRow(g, highlighted ? g.glyphs.bigAltHi : g.glyphs.bigAlt, x + 8, y + 10, text, 16);
}

void DrawBigNumber(Game& g, int value, int x, int y, int width, bool highlighted) {
    // The centre of the last digit: x 100 and width 2 give 140, so a third digit lands at 108,
    // where big text at the same x centres its first character.
    DrawNumber(g, highlighted ? g.glyphs.bigHi : g.glyphs.big, value, x + 16 * width + 8, y + 10,
               width, 16);
}

void DrawSmallText(Game& g, int x, int y, const std::string& text) {
    DrawGlyphRow(g, g.glyphs.small, x + 5, y + 8, text, 11);
}

void DrawSmallNumber(Game& g, int value, int x, int y, int width) {
    DrawNumber(g, g.glyphs.small, value, x + 11 * width + 5, y + 8, width, 11);
}
