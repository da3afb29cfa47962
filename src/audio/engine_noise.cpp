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

void Stop(Game& g, SoundId id) {
    if (SoundPlaying(g, id)) g.kit.StopSound(g.sound.seHandle[id]);
}

void Once(Game& g, SoundId id) {
    int h = g.sound.seHandle[id];
    if (h > 0) g.kit.PlaySound(h, 1, true);
}

void Loop(Game& g, SoundId id) {
    int h = g.sound.seHandle[id];
    if (h > 0 && !g.kit.IsSoundPlaying(h)) g.kit.PlaySound(h, 3, true);
}

}  // namespace

void EngineIdle(Game& g) {
    if (EngineMustBeQuiet(g)) return;
    int16_t& state = g.sound.engineState;
    Stop(g, kSoundEngineDrive);
    Stop(g, kSoundEngineRough);
    if (state == kEngineSilent || state == kEngineDriving ||
        (state == kEngineStarting && !SoundPlaying(g, kSoundEngineStart))) {
        Once(g, kSoundEngineStop);
        state = kEngineStopping;
    }
    if (state == kEngineStopping && !SoundPlaying(g, kSoundEngineStop)) {
        Loop(g, kSoundEngineIdle);
        state = kEngineIdling;
    }
}

void EngineDrive(Game& g, bool rough) {
    if (EngineMustBeQuiet(g)) return;
    int16_t& state = g.sound.engineState;
    Stop(g, kSoundEngineIdle);
    if (state == kEngineSilent || state == kEngineIdling ||
        (state == kEngineStopping && !SoundPlaying(g, kSoundEngineStop))) {
        Once(g, kSoundEngineStart);
        state = kEngineStarting;
    }
    if (state == kEngineStarting && !SoundPlaying(g, kSoundEngineStart)) {
        Loop(g, rough ? kSoundEngineRough : kSoundEngineDrive);
        state = kEngineDriving;
    } else if (state == kEngineDriving) {
        // Crossing onto or off rough ground swaps the loop at once.
        if (rough && SoundPlaying(g, kSoundEngineDrive)) {
            Stop(g, kSoundEngineDrive);
            Loop(g, kSoundEngineRough);
        } else if (!rough && SoundPlaying(g, kSoundEngineRough)) {
            Loop(g, kSoundEngineDrive);
            Stop(g, kSoundEngineRough);
        }
    }
}

void StopEngineSounds(Game& g) {
    if (g.settings.seVolume != 0) {
        const SoundId ids[] = {kSoundEngineIdle, kSoundEngineDrive, kSoundEngineRough, kSoundEngineStart, kSoundEngineStop};
        for (SoundId id : ids) Stop(g, id);
    }
    g.sound.engineState = kEngineSilent;
}
