// The tank's engine: idling, starting off, driving (smooth or rough ground), stopping.
// Each change passes through the one-shot start or stop noise before the next loop.
#include "audio/sound.h"

namespace {

// The tank is lost, out of fuel, or the result screen has begun: the engine is quiet.
bool TankOutOfAction(const Game& g) {
    return g.player.tankDestroyedCounter > 0 || g.player.fuelOutCounter > 0 || g.stage.clearTimer >= 160;
}

bool EngineMustBeQuiet(Game& g) {
    if (g.settings.seVolume == 0 || TankOutOfAction(g)) {
        StopEngineSounds(g);
        g.sound.engineState = kEngineSilent;
        return true;
    }
    return false;
}

void Stop(Game& g, int id) {
    if (SoundPlaying(g, id)) g.kit.StopSound(g.sound.seHandle[id]);
}

void Once(Game& g, int id) {
    int h = g.sound.seHandle[id];
    if (h > 0) g.kit.PlaySound(h, 1, true);
}

void Loop(Game& g, int id) {
    int h = g.sound.seHandle[id];
    if (h > 0 && !g.kit.IsSoundPlaying(h)) g.kit.PlaySound(h, 3, true);
}

constexpr int kIdleLoop = 3, kDriveLoop = 4, kRoughLoop = 39, kStartNoise = 13, kStopNoise = 14;

}  // namespace

void EngineIdle(Game& g) {
    if (EngineMustBeQuiet(g)) return;
    int16_t& state = g.sound.engineState;
    Stop(g, kDriveLoop);
    Stop(g, kRoughLoop);
    if (state == kEngineSilent || state == kEngineDriving ||
        (state == kEngineStarting && !SoundPlaying(g, kStartNoise))) {
        Once(g, kStopNoise);
        state = kEngineStopping;
    }
    if (state == kEngineStopping && !SoundPlaying(g, kStopNoise)) {
        Loop(g, kIdleLoop);
        state = kEngineIdling;
    }
}

void EngineDrive(Game& g, bool rough) {
    if (EngineMustBeQuiet(g)) return;
    int16_t& state = g.sound.engineState;
    Stop(g, kIdleLoop);
    if (state == kEngineSilent || state == kEngineIdling ||
        (state == kEngineStopping && !SoundPlaying(g, kStopNoise))) {
        Once(g, kStartNoise);
        state = kEngineStarting;
    }
    if (state == kEngineStarting && !SoundPlaying(g, kStartNoise)) {
        Loop(g, rough ? kRoughLoop : kDriveLoop);
        state = kEngineDriving;
    } else if (state == kEngineDriving) {
        // Crossing onto or off rough ground swaps the loop at once.
        if (rough && SoundPlaying(g, kDriveLoop)) {
            Stop(g, kDriveLoop);
            Loop(g, kRoughLoop);
        } else if (!rough && SoundPlaying(g, kRoughLoop)) {
            Loop(g, kDriveLoop);
            Stop(g, kRoughLoop);
        }
    }
}

void StopEngineSounds(Game& g) {
    if (g.settings.seVolume != 0) {
        const int ids[] = {kIdleLoop, kDriveLoop, kRoughLoop, kStartNoise, kStopNoise};
        for (int id : ids) Stop(g, id);
    }
    g.sound.engineState = kEngineSilent;
}
