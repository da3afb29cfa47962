// Makes every sound effect (WAV) and music piece (Ogg Vorbis) the game loads and writes
// data/manifest/sounds.txt, one line per file: path, shortest and longest length in ms.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "audio/file_writers.h"
#include "audio/sound_list.h"
#include "worker_count.h"

namespace fs = std::filesystem;

// The loudest 50 ms of an ordinary effect; entries shift it by their levelDb.
static constexpr double kEffectRms = 0.3;

// The length is checked before anything is written, so a rejected effect does not touch its file.
static bool MakeEffect(const EffectEntry& e, const std::string& dataDir) {
    Wave w = e.make();
    double ms = w.Seconds() * 1000;
    if (ms < e.minMs || ms > e.maxMs) {
        fprintf(stderr, "%s: %.0f ms is outside %.0f..%.0f\n", e.path.c_str(), ms, e.minMs, e.maxMs);
        return false;
    }
    // Loops are not faded, since a dip at both ends would be heard at each repeat. Fading comes
    // before Normalize so that the level is measured on the final shape.
    if (!e.loop) FadeEdges(w, 0.001, 0.01);
    // A levelDb of -6 halves the target to about 0.15, and the default peak limit of Normalize
    // still applies.
    Normalize(w, kEffectRms * std::pow(10.0, e.levelDb / 20.0));
    fs::path path = fs::path(dataDir) / e.path;
    fs::create_directories(path.parent_path());
    return WriteWav(path.string(), w);
}

static bool MakeMusic(const MusicEntry& m, const std::string& dataDir) {
    std::vector<float> samples = m.make();
    // Samples are interleaved left and right, so half their number is the length in frames.
    double ms = double(samples.size() / 2) * 1000.0 / kMusicRate;
    if (ms < m.minMs || ms > m.maxMs) {
        fprintf(stderr, "%s: %.0f ms is outside %.0f..%.0f\n", m.path.c_str(), ms, m.minMs, m.maxMs);
        return false;
    }
    fs::path path = fs::path(dataDir) / m.path;
    fs::create_directories(path.parent_path());
    return WriteOgg(path.string(), samples, kMusicRate, 0.3f);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: tarkoven-audio DATA_DIR\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::string dataDir = argv[1];
    std::vector<EffectEntry> effects;
    AddMenuAndTankEffects(effects);
    AddWeaponEffects(effects);
    AddEnemyEffects(effects);
    AddStageEffects(effects);
    std::vector<MusicEntry> music;
    AddMusic(music);

    // The music takes most of the time and each piece holds its whole length in memory
    // while it is made (about 100 MB for a long one): at most kMusicAtOnce pieces are
    // made at a time, by the first workers, while the others make the effects.
    constexpr unsigned kMusicAtOnce = 4;
    std::atomic<size_t> nextMusic{0}, nextEffect{0};
    std::atomic<int> failures{0};
    auto fail = [&](const std::string& path) {
        fprintf(stderr, "could not make %s\n", path.c_str());
        ++failures;
    };
    auto worker = [&](unsigned index) {
        if (index < kMusicAtOnce)
            for (size_t i; (i = nextMusic++) < music.size();)
                if (!MakeMusic(music[i], dataDir)) fail(music[i].path);
        for (size_t i; (i = nextEffect++) < effects.size();)
            if (!MakeEffect(effects[i], dataDir)) fail(effects[i].path);
    };
    const unsigned n = WorkerCount();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t) pool.emplace_back(worker, t);
    for (auto& t : pool) t.join();

    fs::create_directories(fs::path(dataDir) / "manifest");
    FILE* f = fopen((fs::path(dataDir) / "manifest" / "sounds.txt").c_str(), "w");
    if (!f) return 1;
    for (const EffectEntry& e : effects) fprintf(f, "%s %.0f %.0f\n", e.path.c_str(), e.minMs, e.maxMs);
    for (const MusicEntry& m : music) fprintf(f, "%s %.0f %.0f\n", m.path.c_str(), m.minMs, m.maxMs);
    fclose(f);

    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printf("tarkoven-audio: %zu effects and %zu music pieces in %.1f s\n", effects.size(), music.size(), secs);
    return failures ? 1 : 0;
}
