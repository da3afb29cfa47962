// The sound requests, cool-downs, music slots and engine noise in the state fingerprint
// (sound handles are left out: they depend on the kit).
#include "audio/sound_state.h"
#include "core/state_hasher.h"

void HashRecord(StateHasher& h, const SoundState& s) {
    h.Add(s.seRequest), h.Add(s.seCoolDown);
    h.Add(s.musicMode), h.Add(s.loadedMusic), h.Add(s.playingSlot), h.Add(s.engineState);
}
