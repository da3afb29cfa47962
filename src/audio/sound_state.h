#pragma once
// The sound-effect bank, the two music slots and the engine-noise state.
#include <cstdint>

constexpr int kSoundEffects = 57;      // effect ids 0..56
constexpr int kFirstStageSound = 46;   // ids 46..56 belong to the current stage
constexpr int kMusicPieces = 14;       // music numbers 0..13
constexpr int kMusicSlots = 2;

// Engine-noise states: what the tank's engine is doing, named after the id it plays.
enum EngineNoise : int16_t {
    kEngineSilent = 0,
    kEngineIdling = 3,    // loop of id 3
    kEngineDriving = 4,   // loop of id 4, or id 39 on rough ground
    kEngineStarting = 13, // id 13 once
    kEngineStopping = 14, // id 14 once
};

struct SoundState {
    int seHandle[kSoundEffects] = {};        // 0 = none; a failed load leaves -1
    uint8_t seRequest[kSoundEffects] = {};   // 1 = play at the end of this frame
    uint16_t seCoolDown[kSoundEffects] = {}; // frames before the id may sound again

    int musicHandle[kMusicSlots] = {};       // 0 = none
    int musicMode[kMusicSlots] = {-1, -1};   // 1 once, 3 looped, -1 empty
    int16_t loadedMusic = -1;                // piece in the slots, -1 none
    int16_t playingSlot = -1;                // slot last started, -1 none

    int16_t engineState = kEngineSilent;
};
