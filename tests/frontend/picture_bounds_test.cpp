// Every picture a scene or the HUD puts at a fixed place shows all of itself: its visible
// pixels (opaque, not the colour key) lie inside the 640 x 480 picture. The scenes run
// with a kit that writes down which cell of which file each handle is and where it is
// drawn; the files are then read to find each cell's visible extent.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "effects/hud.h"
#include "frontend/scenes.h"
#include "frontend/title.h"
#include "game/common_images.h"
#include "game/game.h"
#include "core/progress.h"
#include "persist/collection.h"
#include "scene_fixture.h"

namespace {

// Remembers every image cell a handle stands for and every plain or mirrored draw.
class PlacementKit : public NullKit {
public:
    bool DrawsNothing() const override { return false; }  // its draws are what it keeps
    struct Cell {
        std::string path;
        int x = 0, y = 0, w = -1, h = -1;  // w < 0: the whole file
    };
    struct Placed {
        int x, y, handle;
        bool keyed;
    };
    std::map<int, Cell> cells;
    std::vector<Placed> placed;

    int LoadImage(const std::string& path) override {
        cells[next_] = {path};
        return next_++;
    }
    int LoadImageStrip(const std::string& path, int n, int cols, int, int w, int h,
                       int* handles) override {
        for (int i = 0; i < n; ++i) {
            cells[next_] = {path, (i % cols) * w, (i / cols) * h, w, h};
            handles[i] = next_++;
        }
        return 0;
    }
    void DrawImage(int x, int y, int h, bool keyed) override { placed.push_back({x, y, h, keyed}); }
    void DrawImageMirrored(int x, int y, int h, bool keyed) override {
        placed.push_back({x, y, h, keyed});
    }

private:
    int next_ = 100;
};

struct Extent {
    bool any = false;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive, in the cell
};

// The visible pixels of a cell: all of it when drawn without transparency.
Extent VisibleExtent(const PlacementKit::Cell& c, bool keyed) {
    Extent e;
    SDL_Surface* raw = IMG_Load(c.path.c_str());
    if (!raw) return e;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    const int w = c.w < 0 ? s->w : c.w, h = c.h < 0 ? s->h : c.h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = c.x + x, sy = c.y + y;
            if (sx >= s->w || sy >= s->h) continue;
            const uint32_t p = static_cast<uint32_t*>(s->pixels)[sy * s->pitch / 4 + sx];
            const bool visible = !keyed || ((p >> 24) > 8 && (p & 0xFFFFFF) != 0xFF00FF);
            if (!visible) continue;
            if (!e.any) e = {true, x, y, x, y};
            e.x1 = std::min(e.x1, x), e.y1 = std::min(e.y1, y);
            e.x2 = std::max(e.x2, x), e.y2 = std::max(e.y2, y);
        }
    SDL_FreeSurface(s);
    return e;
}

// Pictures meant to run past the edge: people standing on the bottom of the picture.
bool RunsPastTheEdge(const std::string& path) {
    return path == "data/kaiwa/character.png"  // conversation bodies, legs below the picture
           || path == "data/customize/face.png";  // crew busts, cut at the shoulders
}

class PictureBounds : public SceneTest<PlacementKit> {
protected:
    // Every distinct placement drawn so far, checked once.
    void ExpectAllInside(const char* scene) {
        std::set<std::tuple<int, int, int, bool>> seen;
        for (const auto& p : kit.placed) {
            if (!seen.insert({p.x, p.y, p.handle, p.keyed}).second) continue;
            auto it = kit.cells.find(p.handle);
            if (it == kit.cells.end()) continue;  // a drawing target, not a picture
            const auto& c = it->second;
            if (RunsPastTheEdge(c.path)) continue;
            const Extent e = VisibleExtent(c, p.keyed);
            if (!e.any) continue;
            const int left = p.x + e.x1, top = p.y + e.y1, right = p.x + e.x2, bottom = p.y + e.y2;
            EXPECT_TRUE(left >= 0 && top >= 0 && right < 640 && bottom < 480)
                << scene << ": " << c.path << " cell at (" << c.x << ", " << c.y << ") drawn at ("
                << p.x << ", " << p.y << ") shows " << left << ".." << right << " x " << top << ".."
                << bottom;
        }
        kit.placed.clear();
    }
    void QuitAfter(int frames) { script.HoldKey(frames, frames + 2000, kKeyEscape); }
};

TEST_F(PictureBounds, FrontEndScenes) {
    uint8_t back = 0;
    g->progress.crew[1] = 1;
    g->progress.crew[2] = 2;
    LoadCommonImages(*g);
    LoadGameImages(*g);
    for (int16_t& e : g->collection.entries) e = kCollected;

    QuitAfter(120);
    RunLogo(*g);
    ExpectAllInside("logo");
    // The opening demo is left out: its pictures pan behind its frame mask and its black
    // bands reach past the edges on purpose.

    NewScript();
    g->player.status.darkening = 0;
    {
        TitleScene s;
        OpenTitle(*g, s);
        // Every page: CONFIG and each of its pages in turn.
        int f = 4;
        auto tap = [&](int key) {
            script.TapKey(f, key);
            f += 4;
        };
        tap(kKeyArrowDown), tap(kKeyArrowDown), tap(kKeyReturn);
        for (int page = 0; page < 5; ++page) {
            for (int k = 0; k < page; ++k) tap(kKeyArrowDown);
            tap(kKeyReturn);
            tap(kKeyArrowUp), tap(kKeyReturn);  // RETURN, back on CONFIG
        }
        script.HoldKey(f + 4, f + 10, kKeyEscape);
        while (TitleFrame(*g, s)) {
        }
        CloseTitle(*g, s);
    }
    ExpectAllInside("title");

    const struct {
        const char* name;
        int16_t startMode;
        uint8_t (*run)(Game&, uint8_t&);
    } scenes[] = {
        {"crew selection", kStartNewGame, RunCrewSelect},
        {"customize", kStartNewGame, RunCustomize},
        {"museum", kStartMuseum, RunMuseum},
        {"load screen", kStartLoad, RunLoadScreen},
        {"save prompt", kStartNewGame, RunSavePrompt},
    };
    for (const auto& sc : scenes) {
        NewScript();
        g->frame.running = true;
        g->progress.startMode = sc.startMode;
        QuitAfter(100);
        sc.run(*g, back);
        ExpectAllInside(sc.name);
    }
    NewScript();
    QuitAfter(60);
    RunConversation(*g, back, 1);
    ExpectAllInside("conversation");
    for (int slot = 0; slot < 3; ++slot) {
        NewScript();
        g->player.status.lastCrewSlot = int16_t(slot);
        RunGameOver(*g, back);
        ExpectAllInside("game over");
    }
    NewScript();
    RunEnding(*g, back);
    ExpectAllInside("ending");
}

TEST_F(PictureBounds, HudPanelMessagesAndResult) {
    LoadCommonImages(*g);
    g->progress.stage = 1;
    for (int16_t c : {1, 3}) {
        g->progress.crew[1] = c;
        g->progress.crew[2] = int16_t(c + 1);
        LoadGameImages(*g);
        for (int i = 0; i < 3; ++i) g->progress.weaponLevel[g->progress.crew[i]] = 8;
        g->stage.frameCounter = 100;
        for (int slot = 0; slot < 3; ++slot) {
            g->progress.activeCrew = int16_t(slot);
            g->player.status.fallenMessageTimer = 50;
            g->player.status.fallenSlot = int16_t(slot);
            g->progress.crewHitPoints[g->progress.crew[(slot + 1) % 3]] = 0;  // one fallen
            DrawHudAndCompose(*g);
        }
        g->stage.clearTimer = 500;
        DrawHudAndCompose(*g);
        g->stage.clearTimer = 0;
        ExpectAllInside("HUD");
    }
}

}  // namespace
