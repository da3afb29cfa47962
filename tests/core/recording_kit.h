#pragma once
// A headless kit that hands out real-looking image handles and records what is drawn,
// so tests can see where glyphs and pictures land without pixels.
#include <map>
#include <string>
#include <vector>

#include "core/null_kit.h"

class RecordingKit : public NullKit {
public:
    bool DrawsNothing() const override { return false; }  // its draws are what it keeps
    struct Draw {
        double x, y;
        int handle;
    };
    std::vector<Draw> draws;
    std::map<int, std::string> loaded;  // handle -> "path#cell"
    std::vector<int> deleted;
    struct Rumble {
        int strength, ms;
        bool operator==(const Rumble&) const = default;
    };
    std::vector<Rumble> rumbles;

    int LoadImage(const std::string& path) override {
        loaded[next_] = path;
        return next_++;
    }
    int LoadImageStrip(const std::string& path, int n, int, int, int, int, int* handles) override {
        for (int i = 0; i < n; ++i) {
            loaded[next_] = path + "#" + std::to_string(i);
            handles[i] = next_++;
        }
        return 0;
    }
    void DeleteHandle(int h) override {
        if (h >= 0) deleted.push_back(h);
    }
    void DrawImageRotated(double cx, double cy, double, double, int h, bool, bool) override {
        draws.push_back({cx, cy, h});
    }
    void DrawImage(int x, int y, int h, bool) override { draws.push_back({double(x), double(y), h}); }
    void RumblePad(int strength, int ms) override { rumbles.push_back({strength, ms}); }

    // "path#cell" of a drawn handle.
    std::string What(int handle) const {
        auto it = loaded.find(handle);
        return it == loaded.end() ? "?" : it->second;
    }

private:
    int next_ = 100;
};
