/*
 * Loads a scene's text blocks into fixed arrays in one pass, so that drawing a block every frame
 * needs no file access.
 */
#include "frontend/customize_texts.h"

#include "game/game.h"

void ReadBlockTexts(Game& g, const char* path, BlockTexts& out) {
    out = BlockTexts{};
    const int h = g.kit.OpenTextFile(path);
    if (h == 0) return;
    char heading[kMessageLineSize];
    for (auto& block : out.lines) {
        // The heading is read only to step past it. A failed read here or inside the block ends
        // the loop, and CloseFile still runs.
        if (g.kit.ReadLine(heading, kMessageLineSize, h) < 0) break;
        bool more = true;
        for (auto& line : block)
            if (!(more = g.kit.ReadLine(line, kMessageLineSize, h) >= 0)) break;
        if (!more) break;
    }
    g.kit.CloseFile(h);
}

void DrawBlockText(Game& g, const BlockTexts& texts, int block, int x, int y) {
    if (block < 0 || block >= kTextBlocks) return;
    g.kit.SetFontSize(20);
    const uint32_t black = Kit::MakeColor(0, 0, 0);
    for (int i = 0; i < 3; ++i) g.kit.DrawText(x, y + 25 * i, texts.lines[block][i], black, black);
}
