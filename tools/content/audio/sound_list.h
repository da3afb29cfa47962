#pragma once
// Every sound file the game loads, with how to make it and how long it may be.
#include <functional>
#include <string>
#include <vector>

#include "audio/dsp.h"

constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 44100;

struct EffectEntry {
    std::string path;      // under data/, e.g. "se/hit.wav"
    double minMs, maxMs;   // the length the game expects
    double levelDb;        // loudness relative to the common effect level
    bool loop;             // played looped: no edge fades, the end joins the start
    std::function<Wave()> make;
};

struct MusicEntry {
    std::string path;  // under data/, e.g. "music/bgm01.ogg"
    double minMs, maxMs;
    // Interleaved stereo at kMusicRate.
    std::function<std::vector<float>()> make;
};

// Each group adds its entries (one function per file of recipes).
void AddMenuAndTankEffects(std::vector<EffectEntry>& out);
void AddWeaponEffects(std::vector<EffectEntry>& out);
void AddEnemyEffects(std::vector<EffectEntry>& out);
void AddStageEffects(std::vector<EffectEntry>& out);
void AddMusic(std::vector<MusicEntry>& out);
