/*
 * Loads and frees the pictures of effects, hazards and wrecks, and draws one effect slot. Effect
 * pictures lie in one flat array, kEffectImagesPerKind handles to a kind, and both the loader and
 * DrawEffect index it as kind times that number plus frame. The kEffectStrips table drives the
 * loading, so a strip's cell count and first frame must fit the frames that Step plays for its
 * kind.
 */
#include <cstdio>
#include <string>

#include "game/game.h"
#include "effects/blend.h"
#include "effects/effects.h"
#include "stage/camera.h"
#include "stage/geometry.h"

void DrawEffect(Game& g, int slot) {
    const Effect& e = g.effects.effects[slot];
    // State 1 is skipped because SetUp has not yet given the slot its blending, view radius or
    // first frame.
    if (e.state != 2 || g.kit.DrawsNothing()) return;
    if (g.stage.clearTimer > 160) return;
    if (IsOffView(g, e.x, e.y, e.viewRadius)) return;
    int index = e.kind * kEffectImagesPerKind + e.frame;
    // Keeps a kind or frame out of range from reading outside the picture array.
    if (index < 0 || index >= kEffectKinds * kEffectImagesPerKind) return;
    SetEffectBlend(g.kit, e.blendMode, e.blendValue);
    g.kit.DrawImageRotated(MapToImageX(g.camera, e.x), MapToImageY(g.camera, e.y), e.scale,
                           AngleToRadians(e.spin), g.effects.images.effect[index], true, false);
    // Blending stays set in the kit, so it is switched off again for whatever is drawn next.
    g.kit.SetBlendMode(0, 0);
}

namespace {

struct StripCut {
    int kind;
    const char* path;
    int cells, columns, rows, w, h;
    int firstFrame;  // where in the kind's 12 frames the cells go
};

// The picture of every effect kind: file and cut.
constexpr StripCut kEffectStrips[] = {
    {0, "data/effect/bak0.png", 12, 3, 4, 200, 200, 0},
    {1, "data/effect/bak1.png", 12, 3, 4, 128, 128, 0},
    {2, "data/effect/bak2.png", 12, 3, 4, 80, 80, 0},
    {3, "data/effect/bak3.png", 12, 3, 4, 48, 48, 0},
    {5, "data/effect/bak5.bmp", 6, 1, 6, 39, 39, 0},
    {6, "data/effect/bak6.bmp", 6, 1, 6, 24, 24, 0},
    {7, "data/effect/bak7.bmp", 6, 1, 6, 24, 24, 0},
    {8, "data/effect/bak3.bmp", 12, 3, 4, 37, 37, 0},
    {10, "data/effect/bakkaabe.png", 12, 3, 4, 256, 256, 0},
    {11, "data/effect/bakkaabe2.png", 12, 3, 4, 128, 128, 0},
    {12, "data/effect/bakkaabe3.png", 12, 3, 4, 64, 64, 0},
    {13, "data/effect/bak13.bmp", 6, 3, 2, 96, 96, 0},
    {14, "data/effect/bak14.bmp", 6, 3, 2, 64, 64, 0},
    {15, "data/effect/bak15.bmp", 6, 3, 2, 48, 48, 0},
    {16, "data/effect/bak16.png", 6, 3, 2, 24, 24, 0},
    {17, "data/effect/bak17.png", 6, 3, 2, 24, 24, 0},
    {18, "data/effect/bak18.png", 6, 3, 2, 32, 32, 0},
    {19, "data/effect/bak19.png", 6, 3, 2, 64, 64, 0},
    {20, "data/effect/bak20.png", 6, 3, 2, 48, 48, 0},
    {21, "data/effect/sakuretsu.png", 8, 4, 2, 64, 64, 0},
    {25, "data/effect/biteff.bmp", 6, 3, 2, 64, 32, 0},
    {25, "data/effect/biteff2.bmp", 6, 3, 2, 64, 32, 6},
    {26, "data/effect/homing_k.png", 8, 4, 2, 32, 32, 0},
    {27, "data/effect/kaen.bmp", 8, 2, 4, 16, 16, 0},
    {30, "data/effect/hiteff_b.bmp", 6, 3, 2, 64, 64, 0},
    {31, "data/effect/hiteff.bmp", 6, 3, 2, 64, 64, 0},
};

void LoadStrip(Game& g, int* into, const char* path, int cells, int columns, int rows, int w,
               int h) {
    // Holds one strip's handles, so a strip may have at most 16 cells; the largest here has 12. A
    // strip that fails to load leaves its destination untouched.
    int handles[16];
    if (g.kit.LoadImageStrip(path, cells, columns, rows, w, h, handles) != 0) return;
    for (int i = 0; i < cells; ++i) into[i] = handles[i];
}

}  // namespace

void LoadEffectImages(Game& g) {
    EffectImages& im = g.effects.images;
    for (const StripCut& s : kEffectStrips) {
        // Kind 25 has two strips: with 12 frames to a kind, the first fills 300..305 and the
        // second, starting at frame 6, fills 306..311.
        LoadStrip(g, &im.effect[s.kind * kEffectImagesPerKind + s.firstFrame], s.path, s.cells,
                  s.columns, s.rows, s.w, s.h);
    }
    // The ring is a single picture: its frame stays 0 while Step changes only scale and blending.
    im.effect[32 * kEffectImagesPerKind] = g.kit.LoadImage("data/effect/boss_death.png");

    // Hazard objects: the homing projectile flies on frames 4..7, the drifting mine opens
    // on frames 0..3 (the mine picture the enemy mines use).
    LoadStrip(g, &im.hazard[0], "data/bullet/homing.png", 8, 4, 2, 32, 32);
    LoadStrip(g, &im.hazard[kHazardImagesPerKind], "data/enemy/mine.png", 4, 2, 2, 32, 32);

    // Wrecks: enemy remains 0..4, the tank, two wall remains.
    for (int k = 0; k < 5; ++k) {
        char path[64];
        std::snprintf(path, sizeof path, "data/zangai/zangai%02d.png", k);
        im.wreck[k] = g.kit.LoadImage(path);
    }
    im.wreck[5] = g.kit.LoadImage("data/jiki/zangai.png");
    im.wreck[6] = g.kit.LoadImage("data/zangai/kabe40.png");
    im.wreck[7] = g.kit.LoadImage("data/zangai/kabe80.png");
}

// Covers the three arrays that LoadEffectImages fills; an array added there needs its own line
// here.
void FreeEffectImages(Game& g) {
    EffectImages& im = g.effects.images;
    DeleteHandles(g.kit, im.effect);
    DeleteHandles(g.kit, im.hazard);
    DeleteHandles(g.kit, im.wreck);
}
