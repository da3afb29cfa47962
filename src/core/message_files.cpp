#include "core/message_files.h"

#include <algorithm>
#include <cstdlib>

#include "game/game.h"

int ReadMessageLines(Game& g, const std::string& path, char (*lines)[kMessageLineSize], int count) {
    for (int i = 0; i < count; ++i) lines[i][0] = 0;
    int h = g.kit.OpenTextFile(path);
    if (h == 0) return -1;
    int read = 0;
    while (read < count && g.kit.ReadLine(lines[read], kMessageLineSize, h) >= 0) ++read;
    g.kit.CloseFile(h);
    return read;
}

int ReadFaceMessage(Game& g, const std::string& path, char (*lines)[kMessageLineSize],
                    int16_t& face, int faceWhenAbsent) {
    for (int i = 0; i < 3; ++i) lines[i][0] = 0;
    int h = g.kit.OpenTextFile(path);
    if (h == 0) return -1;
    int read = 0;
    while (read < 3 && g.kit.ReadLine(lines[read], kMessageLineSize, h) >= 0) ++read;
    int n = faceWhenAbsent;
    char faceLine[4] = {};  // the face is a number of at most three digits
    if (read == 3 && g.kit.ReadLine(faceLine, sizeof faceLine, h) >= 0) {
        ++read;
        if (faceLine[0] != 0) n = atoi(faceLine);
    }
    g.kit.CloseFile(h);
    // The face picks a cell of the face sheet; one past it means no face, never a cell
    // beyond the sheet.
    face = int16_t(std::clamp(n - 1, 0, kFaceCells));
    return read;
}
