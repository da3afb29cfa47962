/*
 * Loads the status panel and crew pictures into g.progress.images and releases them again. File
 * names are built from the crew numbers in g.progress.crew, so those have to be set before
 * loading. Loading overwrites the stored handles without releasing them, so loading for another
 * crew has to follow a call to FreeGameImages. It also reads each crew member's lines for a
 * destroyed tank, which are text and stay when the pictures are freed.
 */
#include <cstdio>
#include <string>

#include "game/game.h"

namespace {

// The pattern must take exactly one int; a result over 95 characters is cut short.
std::string Format(const char* pattern, int n) {
    char path[96];
    std::snprintf(path, sizeof path, pattern, n);
    return path;
}

// The cell count is deduced from the array, so the loader is never told a number that differs from
// its real size.
template <size_t N>
void Strip(Game& g, const std::string& path, int columns, int rows, int w, int h, int (&cells)[N]) {
    g.kit.LoadImageStrip(path, int(N), columns, rows, w, h, cells);
}

template <size_t N>
void Free(Game& g, int (&cells)[N]) {
    DeleteHandles(g.kit, cells);
}

// Overload for a single handle. The reset to -1 keeps a released handle from being used again.
void Free(Game& g, int& h) {
    g.kit.DeleteHandle(h);
    h = -1;
}

}  // namespace

GameImages::GameImages() {
    for (auto& row : conversationFaces)
        for (int& h : row) h = -1;
    statusFrame = shieldIcon = speedIcon = -1;
    for (int& h : fuelGauge) h = -1;
    for (int i = 0; i < 3; ++i) {
        for (int& h : gauge[i]) h = -1;
        for (int& h : face[i]) h = -1;
        for (int& h : cannonFrame[i]) h = -1;
        icon[i] = -1;
    }
}

void LoadGameImages(Game& g) {
    GameProgress& p = g.progress;
    GameImages& im = p.images;

    // Conversation files count from 1 with two digits, so crew number 4 reads ce05.png, while the
    // status files below use the number as it is, as in face4.bmp. Only crew places 1 and 2 get
    // conversation faces here.
    Strip(g, Format("data/kaiwa/ce%02d.png", p.crew[1] + 1), 4, 2, 160, 160, im.conversationFaces[0]);
    Strip(g, Format("data/kaiwa/ce%02d.png", p.crew[2] + 1), 4, 2, 160, 160, im.conversationFaces[1]);

    im.statusFrame = g.kit.LoadImage("data/status/waku_select.png");
    Strip(g, "data/status/mygejifuel.bmp", 1, 3, 84, 10, im.fuelGauge);
    im.shieldIcon = g.kit.LoadImage("data/status/waku_shield_icon.png");
    im.speedIcon = g.kit.LoadImage("data/status/waku_speed_icon.png");

    for (int i = 0; i < 3; ++i) {
        const int c = p.crew[i];
        Strip(g, Format("data/status/mygeji%d.bmp", c), 1, 3, 84, 10, im.gauge[i]);
        Strip(g, Format("data/status/face%d.bmp", c), 2, 1, 64, 64, im.face[i]);
        Strip(g, Format("data/status/waku_hou%d.png", c), 1, 2, 91, 40, im.cannonFrame[i]);
        im.icon[i] = g.kit.LoadImage(Format("data/status/waku_icon%d.png", c));
    }

    // What each crew member says when the tank is destroyed. A file without a face line
    // shows face 0; a missing file keeps the face from before.
    for (int i = 0; i < 3; ++i)
        ReadFaceMessage(g, Format("data/kaiwa/destroyed%d.txt", p.crew[i]), p.destroyedLines[i],
                        p.destroyedFace[i], 1);
}

void FreeGameImages(Game& g) {
    GameImages& im = g.progress.images;
    for (auto& faces : im.conversationFaces) Free(g, faces);
    Free(g, im.statusFrame);
    Free(g, im.fuelGauge);
    Free(g, im.shieldIcon);
    Free(g, im.speedIcon);
    for (int i = 0; i < 3; ++i) {
        Free(g, im.gauge[i]);
        Free(g, im.face[i]);
        Free(g, im.cannonFrame[i]);
        Free(g, im.icon[i]);
    }
}
