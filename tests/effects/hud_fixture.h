#pragma once
// The HUD drawn into a recording kit: what pictures land where, the platform-font lines
// and the bitmap-font captions read back as text.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/bitmap_text.h"
#include "game/game.h"
#include "core/recording_kit.h"
#include "effects/hud.h"
#include "player/tank.h"

class HudKit : public RecordingKit {
public:
    struct Stretch {
        int x1, y1, x2, y2, handle;
    };
    struct Line {
        int x, y;
        std::string text;
    };
    std::vector<Stretch> stretched;
    std::vector<Line> lines;

    void DrawImageStretched(int x1, int y1, int x2, int y2, int h, bool) override {
        stretched.push_back({x1, y1, x2, y2, h});
    }
    void DrawText(int x, int y, const std::string& text, uint32_t, uint32_t) override {
        lines.push_back({x, y, text});
    }
    void Forget() {
        draws.clear();
        stretched.clear();
        lines.clear();
    }
    // The drawn images whose "path#cell" is `what`.
    std::vector<Draw> DrawsOf(const std::string& what) const {
        std::vector<Draw> out;
        for (const Draw& d : draws)
            if (What(d.handle) == what) out.push_back(d);
        return out;
    }
    bool Drawn(const std::string& what, double x, double y) const {
        for (const Draw& d : DrawsOf(what))
            if (d.x == x && d.y == y) return true;
        return false;
    }
    // The caption in the highlighted large font whose character 0 is centred at
    // (x + 8, y + 10); gaps read as spaces, trailing ones dropped.
    std::string BigTextAt(int x, int y) const {
        std::map<int, char> at;
        for (const Draw& d : draws) {
            const std::string w = What(d.handle);
            if (w.rfind("data/font.png#", 0) != 0 || d.y != y + 10) continue;
            const int pos = int(d.x) - x - 8;
            if (pos < 0 || pos % 16 != 0) continue;
            at[pos / 16] = char(std::stoi(w.substr(14)));
        }
        std::string s;
        for (auto& [i, c] : at) {
            while (int(s.size()) < i) s += ' ';
            s += c;
        }
        return s;
    }
};

struct HudFixture : ::testing::Test {
    HudKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        LoadGlyphSheets(*g);
        LoadHudImages(*g);
        LoadPlayerImages(*g);
        LoadGameImages(*g);
        g->progress.stage = 1;
        g->map.width = g->map.height = 30;
        g->camera.mode = -2;
        g->stage.frameCounter = 100;
    }
    void Compose() {
        kit.Forget();
        DrawHudAndCompose(*g);
    }
    // The text lines of the message box.
    std::vector<std::string> MessageLines() const {
        std::vector<std::string> out;
        for (const HudKit::Line& l : kit.lines)
            if (l.x == 162) out.push_back(l.text);
        return out;
    }
};

inline void SetLines(char (*lines)[kMessageLineSize], const char* a, const char* b, const char* c) {
    snprintf(lines[0], kMessageLineSize, "%s", a);
    snprintf(lines[1], kMessageLineSize, "%s", b);
    snprintf(lines[2], kMessageLineSize, "%s", c);
}
