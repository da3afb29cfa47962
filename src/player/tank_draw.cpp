/*
 * Draws the tank from back to front and loads and frees the player's pictures. The camera's
 * fixedViewX picks one of two looks: in the turning view the tank has shadows and a turret, in the
 * fixed view it has flames and another hull picture instead. Drawing changes no tank or crew
 * state; position, tread phase, flight counter and portrait counter are advanced by the tank
 * update. Blend mode and brightness are shared by later drawing, so they are put back after use.
 */
#include <cstdio>

#include "game/game.h"
#include "player/shots.h"
#include "player/status.h"
#include "player/tank.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr int kShadowOffset = 3;
constexpr int kShadowOpacity = 96;

// Takes map coordinates and an angle in game units, 1024 to the full turn.
void DrawAt(Game& g, double x, double y, int angle, int image) {
    g.kit.DrawImageRotated(MapToImageX(g.camera, x), MapToImageY(g.camera, y), 1.0, AngleToRadians(angle), image,
                           true, false);
}

// The tread points roll only in the turning view; in the fixed view they keep where the
// tank stood when the view fixed, so there the treads are drawn at the flying hull.
void DrawTreads(Game& g, double offset, bool fixed) {
    const PlayerTank& t = g.player.tank;
    for (int i = 0; i < 2; ++i) {
        // Phases 0 to 255 map to four pictures of 64 steps each; phase 130 shows picture 2.
        const int frame = (t.treadPhase[i] / 64) & 3;
        const double x = fixed ? OffsetX(g, t.x, 0, kTreadSide[i], t.bodyAngle) : t.treadX[i];
        const double y = fixed ? OffsetY(g, t.y, 0, kTreadSide[i], t.bodyAngle) : t.treadY[i];
        DrawAt(g, x + offset, y + offset, t.bodyAngle, g.player.images.tread[frame]);
    }
}

// Zero brightness turns whatever is drawn next into a black silhouette, so the tank's own pictures
// serve as its shadow. Needs a matching EndShadow.
void BeginShadow(Game& g) {
    g.kit.SetDrawBrightness(0, 0, 0);
    g.kit.SetBlendMode(1, kShadowOpacity);  // alpha
}

void EndShadow(Game& g) {
    g.kit.SetBlendMode(0, 0);
    g.kit.SetDrawBrightness(255, 255, 255);
}

}  // namespace

void DrawTank(Game& g) {
    const PlayerTank& t = g.player.tank;
    const CrewStatus& s = g.player.status;
    const PlayerImages& im = g.player.images;
    // DamagePlayer sets the counter to 1 and the next status update makes it 2, so the tank
    // disappears one frame after its loss.
    if (g.player.tankDestroyedCounter >= 2 || t.stageEvent >= 2 || g.stage.clearTimer > 160) return;
    // Odd values hide the tank: after a hit sets 16 it alternates frame by frame and is visible
    // again at 0.
    if (s.invulnerability > 0 && s.invulnerability % 2 == 1) return;  // blinking after a hit

    const bool fixed = g.camera.fixedViewX >= 0;
    if (!fixed) {
        BeginShadow(g);
        DrawTreads(g, kShadowOffset, false);
        DrawAt(g, t.x + kShadowOffset, t.y + kShadowOffset, t.bodyAngle, im.hull[0]);
        EndShadow(g);
    } else {
        g.kit.SetBlendMode(2, 255);  // additive flames
        // The tank update runs the counter up to 17 and then back to 12, so pictures 0 to 3 show
        // once and 4 and 5 then alternate, three frames each.
        const int flame = im.flame[(t.flightCounter / 3) % 6];
        for (int side : {-25, 25}) {
            DrawAt(g, OffsetX(g, t.x, -25, side, t.bodyAngle), OffsetY(g, t.y, -25, side, t.bodyAngle),
                   t.bodyAngle, flame);
        }
        g.kit.SetBlendMode(0, 0);
    }

    DrawTreads(g, 0, fixed);
    DrawAt(g, t.x, t.y, t.bodyAngle, im.hull[fixed ? 7 : 0]);

    if (!fixed) {
        const int character = CurrentCharacter(g);
        // At rest the counter is 3, giving picture 0. A hand-over runs up to picture 3, where the
        // character changes, and back down.
        const int frame = (s.portraitCounter / 4) & 3;
        const int turret = im.turret[character][frame];
        // A separate shadow pass after the hull is drawn, so that the turret's shadow falls on the
        // hull too.
        BeginShadow(g);
        DrawAt(g, t.x + kShadowOffset, t.y + kShadowOffset, t.viewAngle, turret);
        EndShadow(g);
        DrawAt(g, t.x, t.y, t.viewAngle, turret);
    }
}

void LoadPlayerImages(Game& g) {
    LoadShotImages(g);
    PlayerImages& im = g.player.images;
    Kit& kit = g.kit;
    kit.LoadImageStrip("data/jiki/jiki.bmp", 8, 4, 2, 64, 96, im.hull);
    kit.LoadImageStrip("data/jiki/jiki_cata.bmp", 4, 2, 2, 64, 32, im.tread);
    for (int c = 0; c < kCharacters; ++c) {
        char path[64];
        std::snprintf(path, sizeof path, "data/jiki/jikihou%d.bmp", c + 1);
        // The four cells are the stages of the hand-over that DrawTank picks by portrait counter.
        kit.LoadImageStrip(path, 4, 2, 2, 64, 64, im.turret[c]);
        std::snprintf(path, sizeof path, "data/jiki/direct%d.png", c + 1);
        im.crossHair[c] = kit.LoadImage(path);
    }
    kit.LoadImageStrip("data/jiki/jikijet.bmp", 6, 1, 6, 256, 32, im.flame);
    im.grenadeTarget[0] = kit.LoadImage("data/jiki/site.png");
    im.grenadeTarget[1] = kit.LoadImage("data/jiki/site2.png");
}

// Mirrors LoadPlayerImages, including the shot and overlay tables that LoadShotImages fills; a
// picture array added there needs its line here.
void FreePlayerImages(Game& g) {
    PlayerImages& im = g.player.images;
    Kit& kit = g.kit;
    DeleteHandles(kit, im.hull);
    DeleteHandles(kit, im.tread);
    for (auto& set : im.turret) DeleteHandles(kit, set);
    DeleteHandles(kit, im.flame);
    DeleteHandles(kit, im.crossHair);
    DeleteHandles(kit, im.grenadeTarget);
    DeleteHandles(kit, im.shot);
    DeleteHandles(kit, im.overlay);
}
