// Drawing a part on its host: a soft drop shadow on the turning view, the picture at the
// part's brightness and scale (times the host's), and the white flash of a hit.
#include <cmath>

#include "game/game.h"
#include "effects/blend.h"
#include "hostile/parts.h"
#include "stage/camera.h"
#include "stage/geometry.h"

// The early returns come before the fade, so a part that is not drawn keeps its flash value.
// States 3 and 4 are still drawn.
void DrawPart(Game& g, int index, double hostScale, int hostFlash) {
    EnemyPart& p = g.enemyParts.slots[index];
    // A part at 150 percent on a host scaled 0.5 is drawn at 0.75.
    const double s = p.scale / 100 * hostScale;
    // Cell and type are both checked before they index the image table; a cell of -1 hides the
    // part.
    if (s <= 0 || p.state < 2 || p.cell < 0 || p.cell >= kPartImagesPerType) return;
    if (p.type < 0 || p.type >= kPartTypes || IsOffView(g, p.x, p.y, p.viewMargin)) return;
    const int image = g.enemyParts.images.cell[p.type][p.cell];
    const double radians = AngleToRadians(int(std::trunc(p.angle)));
    Kit& kit = g.kit;
    const CameraState& cam = g.camera;
    // The shadow goes first so that the picture covers it. Its offset is added in map coordinates,
    // before the conversion to the image.
    if (p.shadow > 0 && !IsViewFixed(cam)) {
        kit.SetDrawBrightness(0, 0, 0);
        kit.SetBlendMode(1, 96);
        kit.DrawImageRotated(MapToImageX(cam, p.x + p.shadow), MapToImageY(cam, p.y + p.shadow), s,
                             radians, image, true, false);
        kit.SetBlendMode(0, 0);
    }
    // The fade runs before the value is used, so a flash of 255 first shows as 239.
    p.flash = ApproachShort(16, p.flash, 0);
    SetEffectBlend(kit, p.blend, p.alpha);
    kit.SetDrawBrightness(p.brightness, p.brightness, p.brightness);
    kit.DrawImageRotated(MapToImageX(cam, p.x), MapToImageY(cam, p.y), s, radians, image, true,
                         false);
    // A flashing host overrides the part's own flash, which still fades underneath.
    const int flash = hostFlash > 0 ? hostFlash : p.flash;
    if (p.blend != 1 && flash > 0 && p.type != kPartGateCover) {
        kit.SetDrawBrightness(255, 255, 255);
        SetEffectBlend(kit, 1, flash);
        kit.DrawImageRotated(MapToImageX(cam, p.x), MapToImageY(cam, p.y), s, radians, image,
                             true, false);
    }
    // Draw settings stay in the kit between calls, so they are put back for whatever is drawn
    // next.
    kit.SetDrawBrightness(255, 255, 255);
    kit.SetBlendMode(0, 0);
}

namespace {

struct PartCut {
    int type;
    const char* path;
    int cells, columns, rows, w, h;  // 1 cell with w = 0: the whole picture
    int firstCell;
};

// Order matters: a whole picture listed after a strip replaces one of its cells, as with cell 3 of
// type 0 and cell 2 of type 6. First cell plus cell count must not exceed kPartImagesPerType,
// which also sizes the loader's handle buffer.
constexpr PartCut kPartCuts[] = {
    {0, "data/enemy/real/realparts_a.bmp", 16, 4, 4, 96, 96, 0},
    {0, "data/enemy/real/realparts_a_4.bmp", 1, 1, 1, 0, 0, 3},
    {1, "data/enemy/teki02part.bmp", 1, 1, 1, 0, 0, 0},
    {2, "data/enemy/teki03part.bmp", 1, 1, 1, 0, 0, 0},
    {3, "data/enemy/teki04part.bmp", 2, 2, 1, 80, 80, 0},
    {4, "data/enemy/teki05part.bmp", 2, 2, 1, 80, 80, 0},
    {5, "data/enemy/teki10part.bmp", 1, 1, 1, 0, 0, 0},
    {6, "data/enemy/real/realparts_c.bmp", 4, 2, 2, 96, 96, 0},
    {6, "data/enemy/real/realparts_c_3.bmp", 1, 1, 1, 0, 0, 2},
    {7, "data/enemy/teki09part.bmp", 4, 2, 2, 96, 96, 0},
    {8, "data/enemy/cata.bmp", 16, 4, 4, 96, 32, 0},
    {9, "data/enemy/propeller.bmp", 2, 2, 1, 16, 16, 0},
    {10, "data/enemy/teki07part.bmp", 1, 1, 1, 0, 0, 0},
    {11, "data/enemy/yousai/yousai1parts.bmp", 1, 1, 1, 0, 0, 0},
    {12, "data/enemy/fly00.bmp", 8, 4, 2, 32, 32, 0},
    {13, "data/enemy/fly00.bmp", 8, 4, 2, 32, 32, 0},
    {14, "data/enemy/teki8parts.bmp", 4, 2, 2, 32, 16, 0},
    {19, "data/enemy/gate/cover1.bmp", 1, 1, 1, 0, 0, 0},
    {19, "data/enemy/gate/cover2.bmp", 1, 1, 1, 0, 0, 1},
    {19, "data/enemy/gate/cover3.bmp", 1, 1, 1, 0, 0, 2},
};

}  // namespace

void LoadPartImages(Game& g) {
    PartImages& im = g.enemyParts.images;
    for (const PartCut& c : kPartCuts) {
        int* row = im.cell[c.type];
        if (c.w == 0) {
            const int h = g.kit.LoadImage(c.path);
            // A failed load keeps the cell the strip gave, so the old handle is deleted only once
            // its replacement exists.
            if (h < 0) continue;
            g.kit.DeleteHandle(row[c.firstCell]);  // a replaced cell of the strip
            row[c.firstCell] = h;
            continue;
        }
        int handles[kPartImagesPerType];
        // The strip loads into a local buffer, so a failure leaves the type's row as it was.
        if (g.kit.LoadImageStrip(c.path, c.cells, c.columns, c.rows, c.w, c.h, handles) != 0)
            continue;
        for (int i = 0; i < c.cells; ++i) row[c.firstCell + i] = handles[i];
    }
}

void FreePartImages(Game& g) {
    for (auto& row : g.enemyParts.images.cell) DeleteHandles(g.kit, row);
}
