#include "stage/common_images.h"

#include "core/bitmap_text.h"
#include "core/game.h"
#include "effects/effects.h"
#include "player/shots.h"
#include "player/tank.h"

void LoadCommonImages(Game& g) {
    LoadGlyphSheets(g);
    LoadPlayerImages(g);
    LoadShotImages(g);
    LoadEffectImages(g);
    g.kit.LoadImageStrip("data/map/shadow.bmp", 144, 16, 9, 32, 32, g.stage.shadowChips);
}

void FreeCommonImages(Game& g) {
    FreeGlyphSheets(g);
    for (int& h : g.stage.shadowChips) {
        g.kit.DeleteHandle(h);
        h = -1;
    }
    // The rest of the common handles are freed with every image when the display ends.
}
