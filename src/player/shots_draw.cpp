/*
 * Draws one player shot slot per call and loads the pictures for it. A shot is built in layers:
 * the chain for the flail, the body, an overlay and a flash at the tank, all under the blend mode
 * the shot carries. LoadShotImages has to run first, because DrawShot looks its pictures up by
 * kind and frame in the table filled there, with the flash frames starting at entry 8 of a kind.
 */
#include "game/game.h"
#include "effects/blend.h"
#include "player/shots.h"
#include "stage/camera.h"
#include "stage/geometry.h"

void DrawShot(Game& g, int slot) {
    const PlayerShot& s = g.player.shots[slot];
    if (g.stage.clearTimer > 160 || s.state < 2) return;
    if (s.kind < 0 || s.kind >= kShotKinds) return;
    if (IsOffView(g, s.x, s.y, s.drawRadius)) return;
    const PlayerImages& im = g.player.images;
    const PlayerTank& t = g.player.tank;
    Kit& kit = g.kit;
    const int ix = MapToImageX(g.camera, s.x), iy = MapToImageY(g.camera, s.y);
    const double spin = AngleToRadians(s.spinAngle);

    // Stays in force for all the layers below. The early returns come before it, so none of them
    // can skip the reset at the end.
    SetEffectBlend(kit, s.blendMode, s.blendValue);
    if (s.kind == kShotFlail) {
        // The chain from the muzzle to the flail head.
        const double mx = OffsetX(g, t.x, 26, 0, t.viewAngle);
        // The chain starts 26 ahead of the tank's centre along viewAngle, so it swings with the
        // turret while the flail is out.
        const double my = OffsetY(g, t.y, 26, 0, t.viewAngle);
        kit.DrawLine(MapToImageX(g.camera, mx), MapToImageY(g.camera, my), ix, iy, Kit::MakeColor(0, 192, 96), 1);
    }
    const int frame = s.frame;
    if (frame >= 0 && frame < kShotImagesPerKind) {
        kit.DrawImageRotated(ix, iy, s.scale / 100.0, spin, im.shot[s.kind * kShotImagesPerKind + frame],
                             true, false);
    }
    if (s.overlay >= 0 && s.overlay < 6) {
        // Level 1 gives 128 in all three channels; a further level adds 16 to the first one alone,
        // so level 5 gives 192, 128, 128.
        if (s.overlay >= 2) kit.SetDrawBrightness(s.tintLevel * 16 + 112, 128, 128);
        kit.DrawImageRotated(ix, iy, 1.0, spin, im.overlay[s.overlay], true, false);
        kit.SetDrawBrightness(255, 255, 255);
    }
    // Placed from the tank, not the shot, so it stays with the turret as the shot flies off. From
    // flashFrame 4 on there is no flash.
    if (s.flashFrame < 4) {
        const double fx = OffsetX(g, t.x, s.flashForward, s.flashSide, t.viewAngle);
        const double fy = OffsetY(g, t.y, s.flashForward, s.flashSide, t.viewAngle);
        kit.DrawImageRotated(MapToImageX(g.camera, fx), MapToImageY(g.camera, fy), 1.0,
                             AngleToRadians(t.viewAngle + s.flashAngle),
                             im.shot[s.kind * kShotImagesPerKind + 8 + s.flashFrame], true, false);
    }
    kit.SetBlendMode(0, 0);
}

namespace {

// Fills consecutive entries from firstFrame on; firstFrame + cells must not exceed
// kShotImagesPerKind, or the strip runs into the next kind's entries.
void LoadInto(Game& g, int kind, int firstFrame, const char* path, int cells, int columns,
              int rows, int w, int h) {
    g.kit.LoadImageStrip(path, cells, columns, rows, w, h,
                         &g.player.images.shot[kind * kShotImagesPerKind + firstFrame]);
}

}  // namespace

void LoadShotImages(Game& g) {
    LoadInto(g, kShotShell, 0, "data/weapon/mainShot.png", 8, 4, 2, 96, 96);
    LoadInto(g, kShotShell, 8, "data/weapon/parti.png", 4, 2, 2, 40, 40);
    // The grenade flies on frames 4..7.
    LoadInto(g, kShotGrenade, 4, "data/weapon/napalm.png", 4, 4, 1, 80, 96);
    LoadInto(g, kShotGrenade, 8, "data/weapon/parti.png", 4, 2, 2, 40, 40);
    LoadInto(g, kShotGrenadeBlast, 0, "data/weapon/bomb.bmp", 4, 2, 2, 192, 192);
    for (int kind : {kShotSizedBlast, kShotBigBlast, kShotBlast}) {
        LoadInto(g, kind, 0, "data/weapon/jt07.bmp", 4, 2, 2, 160, 160);
    }
    LoadInto(g, kShotSpread, 0, "data/weapon/mainShot04.png", 8, 4, 2, 48, 96);
    LoadInto(g, kShotSpread, 8, "data/weapon/parti.png", 4, 2, 2, 40, 40);
    LoadInto(g, kShotFlail, 0, "data/weapon/refrect.PNG", 4, 2, 2, 96, 96);
    LoadInto(g, kShotDisc, 0, "data/weapon/fire.PNG", 12, 4, 3, 64, 64);
    LoadInto(g, kShotDebris, 0, "data/weapon/kaennhousha.bmp", 8, 2, 4, 32, 32);
    // Entries 0 and 1, which DrawShot leaves untinted; the next strip fills the tinted 2 to 5.
    g.kit.LoadImageStrip("data/weapon/jitsudan.png", 2, 2, 1, 32, 32, &g.player.images.overlay[0]);
    g.kit.LoadImageStrip("data/weapon/napalmdan.png", 4, 2, 2, 32, 32, &g.player.images.overlay[2]);
}
