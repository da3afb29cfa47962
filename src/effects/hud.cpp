#include "effects/hud.h"

#include "audio/sound.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "core/game.h"
#include "player/status.h"
#include "stage/camera.h"

namespace {

constexpr uint32_t kBlack = 0;

// The world image turned so that the view direction points up, into the play view.
void ComposeWorld(Game& g) {
    const CameraState& c = g.camera;
    double angle = ComposeAngleRadians(c);
    g.kit.SetClipRect(0, 0, 480, 480);
    g.kit.DrawImageRotated(240 + c.shakeX, 320 + c.shakeY, 1.0, angle, g.program.worldBuffer, true,
                           false);
    g.kit.SetClipRect(0, 0, 640, 480);
}

void DrawPlayViewVeils(Game& g) {
    const StageState& s = g.stage;
    // Fade-in over the first frames of the stage.
    if (s.frameCounter < 8) {
        g.kit.DrawRect(0, 0, 480, 480, kBlack, true);
    } else if (s.frameCounter < 40) {
        g.kit.SetBlendMode(1, 319 - 8 * s.frameCounter);
        g.kit.DrawRect(0, 0, 480, 480, kBlack, true);
        g.kit.SetBlendMode(0, 0);
    }
    // The view darkens as the tank sits without fuel.
    int darkening = g.player.status.darkening;
    if (darkening >= 1) {
        g.kit.SetBlendMode(1, darkening);
        g.kit.DrawRect(0, 0, 480, 480, kBlack, true);
        g.kit.SetBlendMode(0, 0);
    }
}

void DrawStageTexts(Game& g) {
    if (g.progress.fuel == 0) DrawBigText(g, 168, 240, "FUEL EMPTY", true);
    if (g.stage.clearTimer >= 41) DrawBigText(g, 162, 160, "STAGE CLEAR", true);
}

void DrawPauseVeil(Game& g) {
    if (!g.stage.paused) return;
    g.kit.SetBlendMode(1, 128);
    g.kit.DrawRect(0, 0, 640, 480, kBlack, true);
    g.kit.SetBlendMode(0, 0);
    DrawBigText(g, 201, 231, "PAUSE", true);
}

// Rates the stage once, on the first result frame: time against par, share of enemies
// destroyed, damage avoided; the difficulty rank follows the rating.
void RateStage(Game& g) {
    HudState& h = g.hud;
    const StageState& s = g.stage;
    double par2 = 2.0 * g.map.parTime;
    double t = par2 > 0 ? (par2 - s.clearFrame) / par2 : 0.0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    int total = g.map.enemyTotal < 1 ? 1 : g.map.enemyTotal;
    int kills = s.killCount < 0 ? 0 : (s.killCount > total ? total : s.killCount);
    double d = (480.0 - g.player.status.stageDamage) / 480.0;
    d = d < 0 ? 0 : (d > 1 ? 1 : d);
    int r = int(t * 223) + int(double(kills) / total * 379) + int(d * 398);
    r = r < 0 ? 0 : (r > 1000 ? 1000 : r);
    h.rating = r / 10;
    int o;
    if (r < 600) o = 3 * r - 1200 > 0 ? 3 * r - 1200 : 0;
    else if (r > 600) o = 600 + (3 * r - 1800) / 2 < 1000 ? 600 + (3 * r - 1800) / 2 : 1000;
    else o = 600;
    int rank = g.progress.rank + (o - 600) / 20;
    g.progress.rank = rank < 0 ? 0 : (rank > 200 ? 200 : rank);
    h.multiplier = (g.progress.difficulty + 2) * 1000 / 2;
    RestoreAfterStage(g);
}

void DrawResultScreen(Game& g) {
    StageState& s = g.stage;
    g.kit.SetClipRect(0, 0, 640, 480);
    g.kit.DrawRect(0, 0, 640, 480, Kit::MakeColor(64, 64, 64), true);
    if (g.hud.rating == -1) RateStage(g);
    g.kit.DrawImage(0, 0, s.resultImage, false);
    if (s.clearTimer == 360) {
        int64_t score = int64_t(g.progress.score) + int64_t(g.hud.rating) * g.hud.multiplier;
        g.progress.score = score > kMaxScore ? kMaxScore : int32_t(score);
    }
    // The result screen runs 500 frames, then jumps so that the next stage begins 80
    // frames later.
    if (s.clearTimer >= 660 && s.clearTimer <= 9919) s.clearTimer = 9920;
}

}  // namespace

void ResetHudForStage(Game& g) {
    HudState& h = g.hud;
    h.warningMessageTimer = -1;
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
        DrawResultScreen(g);
        return;
    }
    g.kit.SetClipRect(0, 0, 640, 480);
    SelectFrameTarget(g);
    if (g.stage.clearTimer == 159) StopMusic(g);  // the clear jingle follows
    ComposeWorld(g);
    DrawPlayViewVeils(g);
    DrawStageTexts(g);
    DrawPauseVeil(g);
}
