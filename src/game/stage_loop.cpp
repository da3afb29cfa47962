// One stage, frame by frame, in a fixed order that is also the drawing order: the world
// below, wrecks, the tank with the enemies and hazards, ground shots, effects, enemy
// bullets, the world above, air shots, then the screen composition.
#include "audio/sound.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input.h"
#include "effects/effects.h"
#include "effects/hud.h"
#include "effects/wrecks.h"
#include "hostile/bullets.h"
#include "player/shots.h"
#include "player/status.h"
#include "player/tank.h"
#include "stage/camera.h"
#include "game/stage_flow.h"
#include "stage/world_draw.h"

namespace {

constexpr int32_t kFrameCounterWrap = 268435455;

bool PausePressed(const Game& g) {
    return g.input.keyHold[g.settings.keyBinding[kKeyPause] & 0xFF] == 1 ||
           IsPressed(g.input.padHold[kSlotStart]);
}

// A pad's BACK leaves the stage only while it is paused, so a stray press in the fight
// does not end it.
bool QuitHeld(const Game& g) {
    return g.input.keyHold[g.settings.keyBinding[kKeyReset] & 0xFF] >= 1 ||
           g.input.keyHold[kKeyEscape] >= 1 || !g.frame.running ||
           (g.stage.paused && g.input.padHold[kSlotBack] >= 1);
}

void QuitTest(Game& g) {
    if (QuitHeld(g)) {
        g.progress.leaveFlag = 1;
        g.progress.stage = 0;
    }
}

bool TankDestroyed(const Game& g) { return g.player.tankDestroyedCounter != 0; }

void EndFrame(Game& g) {
    DrawHudAndCompose(g);
    FrameEnd(g, true);
    FlushSoundRequests(g);
}

void PauseFrame(Game& g) {
    g.player.status.lowFuelMessageTimer = 0;
    g.hud.warningMessageTimer = -1;
    StopEngineSounds(g);
    if (g.camera.fixedViewX >= 0) StopSoundId(g, kSoundFixedViewLoop);
    // The mouse moved while paused must not turn the turret on resume.
    g.kit.SetMousePosition(240, 240);
    // The world image still holds the last running frame: composing it again shows the
    // frozen scene under the pause veil.
    EndFrame(g);
    QuitTest(g);
}

void RunFrameBody(Game& g) {
    StageState& s = g.stage;
    s.frameCounter = (s.frameCounter + 1) % kFrameCounterWrap;
    g.kit.SetClipRect(0, 0, 480, 480);
    if (s.clearTimer > 160) return;  // only the result screen is drawn

    g.kit.SetDrawTarget(g.program.worldBuffer);
    g.frame.drawingToWorldBuffer = 1;
    g.frame.drawingToScreenBuffer = 0;
    s.tankX = g.player.tank.x;
    s.tankY = g.player.tank.y;
    g.camera.viewRotation = g.player.tank.viewAngle;

    UpdateCamera(g.camera, g.player.tank.x, g.player.tank.y,
                 CameraPanStep(g.progress.stage, g.hud.hasStageMessage));
    UpdateScreenShake(g);
    DrawWorldLower(g);
    UpdateWrecks(g);
    UpdateTank(g);  // also runs the enemy slots and the hazard slots
    UpdateShots(g, 0, 96);

    if (g.map.targetCounter <= 0 && !s.cleared) {
        s.cleared = 1;
        s.clearFrame = s.frameCounter;
    }
    RunEffects(g, 0);
    RunEffects(g, 1);
    s.liveBulletCount = 0;
    s.bouncingShellCount = 0;
    UpdateEnemyBullets(g, 0, kUpperBulletFirst);
    if (s.clearTimer == 0) UseFuel(g);
    DrawWorldUpper(g);
    RunEffects(g, 2);
    s.grenadesInFlight = 0;
    UpdateEnemyBullets(g, kUpperBulletFirst, kBulletSlots);
    UpdateShots(g, 96, 192);
}

void ClearSequence(Game& g) {
    StageState& s = g.stage;
    if (!s.cleared || TankDestroyed(g) || g.effects.activeHazards != 0 || s.liveBulletCount != 0) return;
    ++s.clearTimer;
    if (s.clearTimer == 160) {
        LoadMusic(g, 9);
        StopMusic(g);
        PlayMusicSlot(g, 0);
        StopEngineSounds(g);
        s.resultImage = g.kit.LoadImage("data/result.bmp");
    }
}

void NextStageTest(Game& g) {
    if (g.stage.clearTimer <= 9999) return;
    g.progress.leaveFlag = 1;
    g.progress.stage += 1;
    if (g.progress.stage > 8) {
        g.progress.stage = 0;
        g.progress.outcome = kOutcomeFinished;
    }
}

// On fixed-view phases a stage sound loops while the fight goes on.
void FixedViewLoop(Game& g) {
    if (g.camera.fixedViewX < 0) return;
    bool on = !TankDestroyed(g) && g.player.fuelOutCounter == 0 && g.stage.clearTimer < 160 &&
              g.settings.seVolume > 0;
    if (on)
        LoopSoundId(g, kSoundFixedViewLoop);
    else
        StopSoundId(g, kSoundFixedViewLoop);
}

}  // namespace

bool RunStageFrame(Game& g) {
    StageState& s = g.stage;
    ReadInput(g);
    bool wasPaused = s.paused;
    if (PausePressed(g)) s.paused = !s.paused;
    if (s.clearTimer >= 160) s.paused = 0;
    if (wasPaused && !s.paused) g.sound.engineState = 14;  // idle resumes after the stop noise

    if (s.paused) {
        PauseFrame(g);
    } else {
        RunFrameBody(g);
        EndFrame(g);
        ClearSequence(g);
        QuitTest(g);
        NextStageTest(g);
        FixedViewLoop(g);
    }
    if (g.program.quitRequested == 1) {
        g.progress.stage = 0;
        return false;
    }
    return !g.progress.leaveFlag;
}

void RunStageLoop(Game& g) {
    while (RunStageFrame(g)) {
    }
    EndStage(g);
}
