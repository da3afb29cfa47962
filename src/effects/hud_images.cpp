// The panel and overlay pictures, loaded once with the common images.
#include "game/game.h"
#include "effects/hud.h"

namespace {

// Takes the handle by reference so that the field itself becomes -1 and no deleted handle number
// stays behind.
void Free(Kit& kit, int& h) {
    kit.DeleteHandle(h);
    h = -1;
}

}  // namespace

// Loading overwrites the stored handles, so FreeHudImages must run before a second load or the old
// ones can no longer be deleted.
void LoadHudImages(Game& g) {
    HudImages& im = g.hud.images;
    Kit& kit = g.kit;
    im.panel = kit.LoadImage("data/waku.bmp");
    im.bossFrame = kit.LoadImage("data/bossgeji_frame.bmp");
    im.bossBar = kit.LoadImage("data/geji.bmp");
    im.bossCover = kit.LoadImage("data/bossgeji.png");
    kit.LoadImageStrip("data/bosscursor.png", 4, 2, 2, 48, 48, im.arrows);
    kit.LoadImageStrip("data/target.png", 4, 2, 2, 39, 11, im.targetTags);
    // The image count equals columns times rows: 11 by 4 makes 44 cells of 25 by 24 pixels, a
    // sheet of 275 by 96.
    kit.LoadImageStrip("data/point.bmp", 44, 11, 4, 25, 24, im.rewardDigits);
    kit.LoadImageStrip("data/customize/face.png", 5, 5, 1, 160, 160, im.crewCards);
    kit.LoadImageStrip("data/kaiwa/ce01.png", 8, 4, 2, 160, 160, im.leadExpressions);
    im.speechWindow = kit.LoadImage("data/cus_fukidasi_small.png");
    im.cautionWindow = kit.LoadImage("data/window_caution.png");
    im.cautionIcon = kit.LoadImage("data/caution.png");
}

// Mirrors LoadHudImages field by field; a picture added there needs its release here.
void FreeHudImages(Game& g) {
    HudImages& im = g.hud.images;
    Kit& kit = g.kit;
    Free(kit, im.panel);
    Free(kit, im.bossFrame);
    Free(kit, im.bossBar);
    Free(kit, im.bossCover);
    DeleteHandles(kit, im.arrows);
    DeleteHandles(kit, im.targetTags);
    DeleteHandles(kit, im.rewardDigits);
    DeleteHandles(kit, im.crewCards);
    DeleteHandles(kit, im.leadExpressions);
    Free(kit, im.speechWindow);
    Free(kit, im.cautionWindow);
    Free(kit, im.cautionIcon);
}
