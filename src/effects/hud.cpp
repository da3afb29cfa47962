#include "effects/hud.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "effects/hud_parts.h"
#include "frontend/controls_card.h"
#include "player/status.h"
#include "stage/camera.h"
#include "stage/geometry.h"

namespace {

constexpr uint32_t kBlack = 0;

constexpr int kWorldImageSize = 920;  // the world image the ring is drawn into
constexpr int kRingBand = 18;         // pixels of the strong red edge
constexpr int kRingInsideShare = 3;   // the inside takes a third of the pulse

// A filled band between the circles of radius r - width and r, row by row: the rows of the
// inner circle are those DrawCircle fills, so band and inside never cover a pixel twice.
void DrawBand(Game& g, int x, int y, int r, int width, uint32_t colour) {
    const int inner = r - width;
    for (int dy = -r; dy <= r; ++dy) {
        if (y + dy < 0 || y + dy >= kWorldImageSize) continue;
        const int outer = int(std::sqrt(double(r) * r - double(dy) * dy));
        if (std::abs(dy) > inner) {
            g.kit.DrawRect(x - outer, y + dy, x + outer + 1, y + dy + 1, colour, true);
            continue;
        }
        const int in = int(std::sqrt(double(inner) * inner - double(dy) * dy));
        g.kit.DrawRect(x - outer, y + dy, x - in, y + dy + 1, colour, true);
        g.kit.DrawRect(x + in + 1, y + dy, x + outer + 1, y + dy + 1, colour, true);
    }
}

// The danger zone: a faint red over the inside, so that the tank, the shells and the beams
// in it stay readable, and a strong red band at its edge that shows where it ends. The
// ring is drawn into the freshly drawn world image only: a pause frame composes the image
// of the last running frame again, which already holds its ring.
void DrawWarningRing(Game& g) {
    const HudState& h = g.hud;
    if (h.ringPulse < 1 || h.ringOn != 1 || !g.frame.drawingToWorldBuffer || g.kit.DrawsNothing()) return;
    const int radius = g.progress.difficulty <= 1 ? 384 : 512;
    const int x = MapToImageX(g.camera, h.ringX), y = MapToImageY(g.camera, h.ringY);
    const uint32_t red = Kit::MakeColor(234, 0, 0);
    g.kit.SetBlendMode(2, h.ringPulse / kRingInsideShare);
    g.kit.DrawCircle(x, y, radius - kRingBand, red, true);
    g.kit.SetBlendMode(2, h.ringPulse);
    DrawBand(g, x, y, radius, kRingBand, red);
    g.kit.SetBlendMode(0, 0);
}

// The world image turned so that the view direction points up, into the play view.
void ComposeWorld(Game& g) {
    const CameraState& c = g.camera;
    double angle = ComposeAngleRadians(c);
    g.kit.SetClipRect(0, 0, 480, 480);
    g.kit.DrawImageRotated(240 + c.shakeX, 320 + c.shakeY, 1.0, angle, g.program.worldBuffer, true,
                           false);
    g.kit.SetClipRect(0, 0, 640, 480);
}

void DrawBossGauge(Game& g) {
    const HudState& h = g.hud;
    if (!h.bossGaugeShown) return;
    g.kit.DrawImage(236, 4, h.images.bossFrame, true);
    g.kit.DrawImageStretched(316, 10, 316 + h.bossGaugeLength, 20, h.images.bossBar, true);
    g.kit.DrawImage(236, 4, h.images.bossCover, true);
}

void BlackOverPlayView(Game& g, int opacity) {
    g.kit.SetBlendMode(1, opacity);
    g.kit.DrawRect(0, 0, 480, 480, kBlack, true);
    g.kit.SetBlendMode(0, 0);
}

void DrawFadeIn(Game& g) {
    const int f = g.stage.frameCounter;
    if (f < 8)
        g.kit.DrawRect(0, 0, 480, 480, kBlack, true);
    else if (f < 40)
        BlackOverPlayView(g, 319 - 8 * f);
}

// While the enemies keep the alert up the ring pulses between 32 and 192; after it, it
// fades out.
void PulseWarningRing(Game& g) {
    HudState& h = g.hud;
    if (g.stage.alertFlag > 0) {
        if (h.ringOn != 1) {
            h.ringOn = 1;
            h.ringStep = 2;
        }
        h.ringPulse = int16_t(h.ringPulse + h.ringStep);
        if (h.ringPulse >= 192) {
            h.ringStep = -2;
        } else if (h.ringPulse <= 32) {
            h.ringStep = 2;
            h.ringPulse = 32;
        }
    } else if (h.ringOn == 1) {
        h.ringPulse = int16_t(std::max(0, h.ringPulse - 16));
    }
}

// The view darkens as the tank sits without fuel.
void DrawDarkening(Game& g) {
    if (g.player.status.darkening >= 1) BlackOverPlayView(g, g.player.status.darkening);
}

// The two grenade target rings, spinning against each other.
void DrawGrenadeTarget(Game& g, double x, double y) {
    const int a = (g.stage.frameCounter % 128) * 8;
    const int* target = g.player.images.grenadeTarget;
    g.kit.DrawImageRotated(x, y, 1.0, AngleToRadians(a), target[0], true, false);
    g.kit.DrawImageRotated(x, y, 1.0, AngleToRadians(1023 - a), target[1], true, false);
}

void DrawAimingAids(Game& g) {
    const PlayerState& p = g.player;
    if (p.tankDestroyedCounter >= 2 || p.fuelOutCounter >= 2 || p.tank.stageEvent != 0 ||
        g.camera.mode != kCameraFollow)
        return;
    const WeaponState& w = p.weapons;
    const int crossHair = p.images.crossHair[CurrentCharacter(g)];
    const bool aiming = PadSlotHold(g, g.settings.padBinding[kPadShot]) >= 1 && w.charge >= 160 &&
                        w.chargeShown;
    const CameraState& c = g.camera;
    if (!IsViewFixed(c)) {
        const double x = 240 + c.shakeX, y = 320 + c.shakeY;
        if (p.status.portraitCounter == 3)
            g.kit.DrawImageRotated(x, y, 1.0, AngleToRadians(768), crossHair, true, false);
        if (aiming) DrawGrenadeTarget(g, x, y - w.charge);
        return;
    }
    // The fixed view is not turned: a map point shows at its offset from the camera point.
    const double tx = p.tank.x - c.cameraX + c.shakeX, ty = p.tank.y - c.cameraY + c.shakeY;
    g.kit.DrawImageRotated(tx, ty, 1.0, AngleToRadians(p.tank.viewAngle), crossHair, true, false);
    if (aiming) {
        DrawGrenadeTarget(g, OffsetX(g, tx, w.charge, 0, p.tank.viewAngle),
                          OffsetY(g, ty, w.charge, 0, p.tank.viewAngle));
    }
}

void DrawStageTexts(Game& g) {
    if (g.progress.fuel == 0) DrawBigText(g, 168, 240, "FUEL EMPTY", true);
    if (g.stage.clearTimer >= 41) DrawBigText(g, 162, 160, "STAGE CLEAR", true);
}

// The veil covers the panel as well as the play view, so it is laid over the panel.
void DrawPauseVeil(Game& g) {
    if (!g.stage.paused) return;
    g.kit.SetClipRect(0, 0, 640, 480);
    g.kit.SetBlendMode(1, 128);
    g.kit.DrawRect(0, 0, 640, 480, kBlack, true);
    g.kit.SetBlendMode(0, 0);
    DrawBigText(g, 201, 231, "PAUSE", true);
    DrawControlsCard(g, 268);
}

}  // namespace

void ResetHudForStage(Game& g) {
    HudState& h = g.hud;
    h.warningMessageTimer = -1;
    h.stageMessageDone = 0;
    h.ringOn = -1;
    h.ringX = h.ringY = -1;
    h.ringPulse = h.ringStep = 0;
    h.bossGaugeShown = 0;
    h.bossGaugeLength = 0;
    ObjectiveMarkers& m = g.effects.markers;
    m.count = 0;
    for (int i = 0; i < kMarkerEntries; ++i) {
        m.flag[i] = 0;
        m.angle[i] = m.arrowDistance[i] = m.markDistance[i] = -1;
    }
    h.rating = -1;
    h.multiplier = -1;
}

void ResetHudTimers(Game& g) { g.hud.warningMessageTimer = -1; }

void DrawHudAndCompose(Game& g) {
    if (g.stage.clearTimer > 160) {
        SelectFrameTarget(g);
        DrawStageResult(g);
        return;
    }
    DrawWarningRing(g);
    g.kit.SetClipRect(0, 0, 640, 480);
    SelectFrameTarget(g);
    if (g.stage.clearTimer == 159) StopMusic(g);  // the clear jingle follows
    ComposeWorld(g);
    DrawBossGauge(g);
    DrawFadeIn(g);
    PulseWarningRing(g);
    DrawDarkening(g);
    DrawAimingAids(g);
    if (!IsViewFixed(g.camera)) DrawRewardNumbers(g);
    DrawStageTexts(g);
    DrawObjectiveArrows(g);
    DrawHudMessages(g);
    DrawHudPanel(g);
    DrawPauseVeil(g);
    g.progress.shownScore = g.progress.score;  // the result screen rolls up from here
}
