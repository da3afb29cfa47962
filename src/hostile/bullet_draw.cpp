// Drawing an enemy bullet: the grenade's landing mark, the sprite, the beam strip with
// its flare at the far end, and the muzzle flash while the bullet is young.
#include <algorithm>
#include <cstdlib>

#include "game/game.h"
#include "effects/blend.h"
#include "hostile/bullets.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

// Gives -1 for a type or cell out of range, and DrawAt skips negative handles, so callers need no
// range check of their own.
int BulletImage(const Game& g, int type, int cell) {
    if (type < 0 || type >= kBulletTypes || cell < 0 || cell >= kBulletImagesPerType) return -1;
    return g.enemyBullets.images.bullet[type][cell];
}

void DrawAt(Game& g, double x, double y, double scale, int angle, int image) {
    if (image < 0) return;
    g.kit.DrawImageRotated(MapToImageX(g.camera, x), MapToImageY(g.camera, y), scale,
                           AngleToRadians(angle), image, true, false);
}

// Two warning rings turning against each other where the grenade will come down.
void DrawLandingMark(Game& g, const EnemyBullet& b) {
    // A negative markX means the bullet has no landing mark.
    if (b.markX < 0 || IsOffView(g, b.markX, b.markY, 32)) return;
    // The spin gains 8 units a frame, so a ring comes round every 128 frames.
    const int spin = (g.stage.frameCounter * 8) % 1024;
    const int view = g.camera.viewRotation;
    SetEffectBlend(g.kit, 1, 255);
    DrawAt(g, b.markX, b.markY, 1, spin + view, g.enemyBullets.images.landingMark[0]);
    // The spin is at most 1016, so adding 1023 keeps view - spin from going negative.
    DrawAt(g, b.markX, b.markY, 1, view - spin + 1023, g.enemyBullets.images.landingMark[1]);
    g.kit.SetBlendMode(0, 0);
}

void DrawBeam(Game& g, const EnemyBullet& b, int alpha) {
    if (b.beamImage >= 0 && b.beamImage < kBeamImages) {
        // The strip fades twice as fast as the bullet: alpha 255 gives 255 after the cap, 200
        // gives 146, and 127 gives 0. It therefore vanishes just below alpha 128, where RunLaser
        // also clears harmful, while the flare lives on.
        const int a2 = std::min(2 * alpha - 254, 255);
        if (a2 > 0) {
            SetEffectBlend(g.kit, 1, a2);
            const CameraState& cam = g.camera;
            const double w = b.beamWidth;
            auto ix = [&](double x, double side) {
                return MapToImageX(cam, OffsetX(g, x, 0, side, b.facing));
            };
            auto iy = [&](double y, double side) {
                return MapToImageY(cam, OffsetY(g, y, 0, side, b.facing));
            };
            // The corners must go round the outline, or the quad would cross itself. The width is
            // laid off on both sides, so a beamWidth of 24 draws a strip 48 across.
            g.kit.DrawImageQuad(ix(b.originX, -w), iy(b.originY, -w), ix(b.beamEndX, -w),
                                iy(b.beamEndY, -w), ix(b.beamEndX, w), iy(b.beamEndY, w),
                                ix(b.originX, w), iy(b.originY, w),
                                g.enemyBullets.images.beam[b.beamImage], true);
            // The flare below and the caller's muzzle flash need the bullet's own alpha again.
            SetEffectBlend(g.kit, 1, std::min(alpha, 255));
        }
    }
    // An aiming line has cell -1 and so gets no flare; the sight beam also has cell -1 and is let
    // in by its type.
    if (b.cell >= 0 || b.type == kBulletSightBeam) {
        const double scale = b.type == kBulletSightBeam ? (b.beamImage > 4 ? 1 : 0.5)
                                                        : b.beamWidth / 24.0;
        const int cell = 8 + (g.stage.frameCounter / 2) % 4;
        DrawAt(g, b.beamEndX, b.beamEndY, scale, b.facing, BulletImage(g, b.type, cell));
    }
}

}  // namespace

void DrawEnemyBullet(Game& g, int slot) {
    const EnemyBullet& b = g.enemyBullets.slots[slot];
    // In state 1 the bullet's run function has not yet set up its fields.
    if (b.state < 2 || g.stage.clearTimer > 160 || g.kit.DrawsNothing()) return;
    // The mark comes before the view test because the grenade can be out of view while its landing
    // point is in it.
    DrawLandingMark(g, b);
    if (IsOffView(g, b.x, b.y, b.mapMargin)) return;
    const int alpha = std::abs(int(b.alpha));
    if (b.blend == 1 || b.blend == 2) SetEffectBlend(g.kit, b.blend, alpha);
    const double s = b.scale / 100;
    // Beam segments vanish on wide lasers: RunBeamSegment's scale is 99 for a width of 48, still
    // drawn, but about 101 for 49. A negative alpha hides only this sprite, since the beam and
    // flash use its absolute value.
    if (!(b.type == kBulletBeamSegment && s >= 1) && b.cell >= 0 && b.alpha > 0)
        DrawAt(g, b.x, b.y, s, b.facing, BulletImage(g, b.type, b.cell));
    if (b.beamEndX > -9999) DrawBeam(g, b, alpha);
    // The flash stays at the origin while the bullet moves on; a tick of 99 turns it off, and a
    // live laser cycles 0 to 3 to keep it burning.
    if (b.tick < 4) DrawAt(g, b.originX, b.originY, s, b.originAngle, BulletImage(g, b.type, b.tick));
    if (b.blend == 1 || b.blend == 2) g.kit.SetBlendMode(0, 0);
}

namespace {

// A type may have several rows, as type 9 does for cells 0..3 and 8..11. The loader does not check
// that firstCell + cells stays within the type's cells.
struct BulletCut {
    int type;
    const char* path;
    int cells, columns, rows, w, h;
    int firstCell;  // where in the type's 12 cells the picture's cells go
};

// The picture of every general type: file and cut. Cells 0..3 are the muzzle flash, 4..7
// the flight, 8..11 the dying loop (for beams, the flare at the far end).
constexpr BulletCut kBulletCuts[] = {
    {0, "data/bullet/b0.png", 12, 4, 3, 32, 32, 0},
    {1, "data/bullet/b1.png", 12, 4, 3, 40, 40, 0},
    {2, "data/bullet/b2.png", 12, 4, 3, 48, 48, 0},
    {3, "data/bullet/b3.png", 12, 4, 3, 64, 48, 0},
    {4, "data/bullet/b4.png", 12, 4, 3, 32, 32, 0},
    {5, "data/bullet/b_real_small.PNG", 12, 4, 3, 80, 40, 0},
    {6, "data/bullet/tama06.bmp", 4, 2, 2, 160, 160, 0},
    {7, "data/bullet/tama07.bmp", 4, 2, 2, 160, 160, 0},
    {8, "data/bullet/laser01.bmp", 4, 2, 2, 96, 96, 0},
    {9, "data/bullet/laser01maz.bmp", 4, 2, 2, 96, 96, 0},
    {9, "data/bullet/laser01hit.bmp", 4, 2, 2, 192, 96, 8},
    {10, "data/bullet/tama10.png", 8, 4, 2, 96, 96, 0},
    {11, "data/bullet/tama11.bmp", 4, 2, 2, 160, 160, 0},
    {12, "data/bullet/b_real.PNG", 12, 4, 3, 80, 40, 0},
    {13, "data/bullet/alarmhit.bmp", 4, 2, 2, 16, 16, 8},
    {14, "data/bullet/tama07.bmp", 4, 2, 2, 160, 160, 0},
};

}  // namespace

void LoadBulletImages(Game& g) {
    BulletImages& im = g.enemyBullets.images;
    for (const BulletCut& c : kBulletCuts) {
        // Loading into a local array first leaves the type's cells untouched when the strip fails.
        int handles[kBulletImagesPerType];
        if (g.kit.LoadImageStrip(c.path, c.cells, c.columns, c.rows, c.w, c.h, handles) != 0)
            continue;
        for (int i = 0; i < c.cells; ++i) im.bullet[c.type][c.firstCell + i] = handles[i];
    }
    // The beam slots are fixed by the run functions: RunLaser picks 0, or 9 on stage 20, and
    // RunSightBeam cycles 1..4, or 5..8 when alert.
    im.beam[0] = g.kit.LoadImage("data/bullet/laser1.bmp");
    g.kit.LoadImageStrip("data/bullet/alarmRD.bmp", 4, 1, 4, 128, 16, &im.beam[1]);
    g.kit.LoadImageStrip("data/bullet/alarmR.bmp", 4, 1, 4, 128, 16, &im.beam[5]);
    im.beam[9] = g.kit.LoadImage("data/bullet/laser2.bmp");
    im.landingMark[0] = g.kit.LoadImage("data/bullet/danger.png");
    im.landingMark[1] = g.kit.LoadImage("data/bullet/danger2.png");
}

// Any image table added to LoadBulletImages needs its release here.
void FreeBulletImages(Game& g) {
    BulletImages& im = g.enemyBullets.images;
    for (auto& row : im.bullet) DeleteHandles(g.kit, row);
    DeleteHandles(g.kit, im.beam);
    DeleteHandles(g.kit, im.landingMark);
}
