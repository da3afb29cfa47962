// Every sound file the game loads: it exists, decodes, has the length the manifest
// promises, is not silent, and the loops join without a click.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/sound_files.h"
#include "audio/sound_state.h"

namespace {

struct Expected {
    double minMs, maxMs;
};

std::map<std::string, Expected> ReadManifest() {
    std::map<std::string, Expected> out;
    std::ifstream in("data/manifest/sounds.txt");
    std::string path;
    Expected e;
    while (in >> path >> e.minMs >> e.maxMs) out["data/" + path] = e;
    return out;
}

// Samples folded to mono in -1..1 at the file's own rate.
struct Decoded {
    bool ok = false;
    int rate = 44100;
    int channels = 0;  // as stored
    std::vector<float> mono;
    double Ms() const { return mono.size() * 1000.0 / rate; }
};

// A 16-bit PCM WAV read as it is stored (the mixer would resample it, smearing its ends).
Decoded ReadWav(const std::string& path) {
    Decoded d;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](size_t at) { return unsigned(b[at] | b[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return d;
    int channels = 1;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        size_t len = u32(at + 4);
        if (id == "fmt " && at + 24 <= b.size()) {
            if (u16(at + 8) != 1 || u16(at + 22) != 16) return d;  // 16-bit PCM only
            channels = int(u16(at + 10));
            d.rate = int(u32(at + 12));
        } else if (id == "data") {
            size_t n = std::min(len, b.size() - at - 8) / 2 / size_t(channels);
            d.mono.resize(n);
            for (size_t i = 0; i < n; ++i) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += int16_t(u16(at + 8 + (i * size_t(channels) + size_t(c)) * 2)) / 32768.0f;
                d.mono[i] = sum / float(channels);
            }
            d.ok = n > 0;
            d.channels = channels;
            return d;
        }
        at += 8 + len + (len & 1);
    }
    return d;
}

class SoundFiles : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
        manifest_ = ReadManifest();
    }
    static void TearDownTestSuite() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void SetUp() override {
        if (!open_) GTEST_SKIP() << "no audio device";
    }

    // WAV as stored; Ogg Vorbis through the mixer, which the game uses to play it (at
    // 44.1 kHz stereo, the rate the music is made at, so nothing is resampled).
    static Decoded Decode(const std::string& path) {
        if (path.size() > 4 && path.substr(path.size() - 4) == ".wav") return ReadWav(path);
        Decoded d;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) return d;
        const auto* s = reinterpret_cast<const int16_t*>(c->abuf);
        size_t frames = c->alen / 4;
        d.mono.resize(frames);
        for (size_t i = 0; i < frames; ++i) d.mono[i] = (s[2 * i] + s[2 * i + 1]) / 65536.0f;
        Mix_FreeChunk(c);
        d.ok = true;
        return d;
    }

    static double LoudestRms(const std::vector<float>& v, size_t window) {
        double sum = 0, best = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            sum += double(v[i]) * v[i];
            if (i >= window) sum -= double(v[i - window]) * v[i - window];
            best = std::max(best, sum);
        }
        return std::sqrt(best / double(std::min(window, v.size())));
    }

    static inline bool open_ = false;
    static inline std::map<std::string, Expected> manifest_;
};

// Every file named by the game's tables.
std::set<std::string> FilesTheGameLoads() {
    std::set<std::string> files;
    for (int id = 0; id < kSoundEffects; ++id) {
        if (const char* f = CommonSoundFile(id)) files.insert(f);
        for (int stage = 1; stage <= 25; ++stage)
            if (const char* f = StageSoundFile(stage, id)) files.insert(f);
    }
    for (int n = 0; n < kMusicPieces; ++n)
        for (const char* f : FindMusicPiece(n)->slot)
            if (f) files.insert(f);
    return files;
}

}  // namespace

TEST_F(SoundFiles, EveryFileTheGameLoadsIsMade) {
    std::set<std::string> files = FilesTheGameLoads();
    for (const std::string& f : files) EXPECT_TRUE(manifest_.count(f)) << f << " is not made";
    for (const auto& [f, e] : manifest_) EXPECT_TRUE(files.count(f)) << f << " is made but never loaded";
}

TEST_F(SoundFiles, EachDecodesWithItsLengthAndIsNotSilent) {
    ASSERT_FALSE(manifest_.empty()) << "data/manifest/sounds.txt is missing";
    for (const auto& [path, e] : manifest_) {
        Decoded d = Decode(path);
        ASSERT_TRUE(d.ok) << path << ": " << Mix_GetError();
        EXPECT_GE(d.Ms(), e.minMs - 2) << path;
        EXPECT_LE(d.Ms(), e.maxMs + 2) << path;
        EXPECT_GT(LoudestRms(d.mono, size_t(d.rate / 20)), 0.03) << path << " is nearly silent";
    }
}

TEST_F(SoundFiles, EffectsAreMono16BitWav) {
    for (const auto& [path, e] : manifest_) {
        if (path.substr(path.size() - 4) != ".wav") continue;
        Decoded d = ReadWav(path);
        EXPECT_TRUE(d.ok) << path << " is not a 16-bit PCM WAV";
        EXPECT_EQ(d.channels, 1) << path << " is not mono";
        EXPECT_TRUE(d.rate == 22050 || d.rate == 44100) << path << " rate " << d.rate;
    }
}

TEST_F(SoundFiles, NoEffectIsMuchLouderThanTheRest) {
    double quietest = 1, loudest = 0;
    std::string quietName, loudName;
    for (const auto& [path, e] : manifest_) {
        if (path.find("data/se/") != 0) continue;
        Decoded d = Decode(path);
        double r = LoudestRms(d.mono, size_t(d.rate / 20));
        if (r < quietest) quietest = r, quietName = path;
        if (r > loudest) loudest = r, loudName = path;
    }
    // Within 12 dB: engines and menu clicks sit lower on purpose, blasts higher.
    EXPECT_LT(loudest / quietest, 4.0) << loudName << " against " << quietName;
}

// The files played looped: the engine and machine loops and the looping music.
const std::set<std::string> kLoops = {
    "data/se/jiki/idle.wav",    "data/se/jiki/move.wav",    "data/se/jiki/gatagata.wav",
    "data/se/stage8/quake.wav", "data/se/stage21/gear.wav", "data/se/stage24/saw.wav",
    "data/se/stage24/stg.wav",  "data/music/bgm01.ogg",     "data/music/bgm02.ogg",
    "data/music/bgm03.ogg",     "data/music/bgm04.ogg",     "data/music/bgm05.ogg",
    "data/music/bgm06.ogg",     "data/music/boss.ogg",      "data/music/lastboss.ogg",
    "data/music/demo.ogg",      "data/music/demo2.ogg",
};

TEST_F(SoundFiles, LoopsJoinWithoutAClickAndOneShotsEndInSilence) {
    for (const auto& [path, e] : manifest_) {
        Decoded d = Decode(path);
        ASSERT_TRUE(d.ok) << path;
        ASSERT_GT(d.mono.size(), 1000u) << path;
        if (kLoops.count(path)) {
            // The step from the last sample back to the first must look like the steps
            // inside the piece: no larger than all but the largest tenth of a percent.
            std::vector<float> steps(d.mono.size() - 1);
            for (size_t i = 1; i < d.mono.size(); ++i) steps[i - 1] = std::fabs(d.mono[i] - d.mono[i - 1]);
            auto rank = steps.begin() + long(steps.size() * 999 / 1000);
            std::nth_element(steps.begin(), rank, steps.end());
            double wrap = std::fabs(d.mono.front() - d.mono.back());
            EXPECT_LE(wrap, *rank) << path << " clicks at the loop point";
        } else {
            EXPECT_LT(std::fabs(d.mono.back()), 0.01) << path << " is cut off";
        }
    }
}
