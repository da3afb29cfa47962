#pragma once
// A headless kit that hands out sound handles and keeps track of which are playing, so
// tests can see what the game starts, stops and loads. A test ends a sound by Finish.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "core/null_kit.h"

class SoundRecorder : public NullKit {
public:
    struct Play {
        std::string file;
        int mode;
    };
    std::map<int, std::string> files;  // handle -> path, while loaded
    std::vector<std::string> loads;
    std::vector<Play> plays;
    std::vector<std::string> stops;
    std::vector<int> deleted;
    std::map<int, int> volume;  // handle -> last volume set
    std::set<std::string> missing;  // paths that fail to load
    int deleteAllCalls = 0;

    int LoadSound(const std::string& path) override {
        loads.push_back(path);
        if (missing.count(path)) return -1;
        files[next_] = path;
        return next_++;
    }
    void PlaySound(int h, int mode, bool) override {
        if (!files.count(h)) return;
        plays.push_back({files[h], mode});
        playing_.insert(h);
    }
    void StopSound(int h) override {
        if (!files.count(h)) return;
        stops.push_back(files[h]);
        playing_.erase(h);
    }
    int IsSoundPlaying(int h) override { return playing_.count(h) ? 1 : 0; }
    void SetSoundVolume(int v, int h) override { volume[h] = v; }
    void DeleteHandle(int h) override {
        deleted.push_back(h);
        playing_.erase(h);
        files.erase(h);
    }
    void DeleteAllSounds() override { ++deleteAllCalls; }

    // The sound ends by itself (a one-shot reaching its end).
    void Finish(int h) { playing_.erase(h); }
    bool Playing(int h) const { return playing_.count(h) != 0; }
    void ClearLog() {
        loads.clear();
        plays.clear();
        stops.clear();
        deleted.clear();
    }

private:
    std::set<int> playing_;
    int next_ = 100;
};

// A game on the recorder with both volumes set.
struct SoundFixture {
    SoundRecorder kit;
    std::unique_ptr<Game> game = std::make_unique<Game>(kit);
    Game& g = *game;
    SoundFixture(int seVolume = 100, int musicVolume = 100) {
        g.settings.seVolume = int16_t(seVolume);
        g.settings.musicVolume = int16_t(musicVolume);
    }
    int Handle(int id) const { return g.sound.seHandle[id]; }
    // Plays of `file` since the log was cleared.
    int PlaysOf(const std::string& file) const {
        int n = 0;
        for (const auto& p : kit.plays) n += p.file == file;
        return n;
    }
};
