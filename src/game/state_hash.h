#pragma once
// A fingerprint of the game's state, for determinism checks: two runs fed the same
// input must give the same hashes frame for frame.
//
// Each folder adds its records: write `void HashRecord(StateHasher&, const YourRecord&)`
// next to the record (it includes only core/state_hasher.h) and add one line for it to
// StateHash in state_hash.cpp.
#include <cstdint>

#include "core/state_hasher.h"

struct Game;

uint64_t StateHash(const Game& g);

// The records of the core and persist folders.
struct RandomState;
struct InputState;
struct GameProgress;
struct Settings;
void HashRecord(StateHasher& h, const RandomState& r);
void HashRecord(StateHasher& h, const InputState& in);
void HashRecord(StateHasher& h, const GameProgress& p);
void HashRecord(StateHasher& h, const Settings& s);
struct PlayerState;
void HashRecord(StateHasher& h, const PlayerState& p);
struct EffectsState;
void HashRecord(StateHasher& h, const EffectsState& fx);
struct HudState;
void HashRecord(StateHasher& h, const HudState& hud);
struct StageState;
void HashRecord(StateHasher& h, const StageState& s);
struct CameraState;
void HashRecord(StateHasher& h, const CameraState& cam);
struct StageMap;
void HashRecord(StateHasher& h, const StageMap& map);
struct SoundState;
void HashRecord(StateHasher& h, const SoundState& s);
struct EnemyState;
void HashRecord(StateHasher& h, const EnemyState& t);
