// Stage 1 and its result screen drawn headless: each layer of the panel, the message box
// and the result board must show its own picture at its own place.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/sdl_kit.h"
#include "effects/hud.h"
#include "game/common_images.h"
#include "game/stage_flow.h"
#include "stage/camera.h"

namespace {

struct Rgb3 {
    double c[3];
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // Mean colour of the 5 x 5 patch around (cx, cy).
    Rgb3 Patch(int cx, int cy) const {
        Rgb3 out{{0, 0, 0}};
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) {
                uint32_t p = px[size_t(y) * w + x];
                out.c[0] += (p >> 16) & 255;
                out.c[1] += (p >> 8) & 255;
                out.c[2] += p & 255;
            }
        for (double& v : out.c) v /= 25;
        return out;
    }
};

// A picture file of the data as the game would show it (opaque pixels only are sampled).
Picture LoadPicture(const std::string& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        p.px.insert(p.px.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return p;
}

// A layer sample: the picture's point (px, py) must show at screen point (sx, sy).
struct Sample {
    const char* what;
    const char* file;
    int px, py;
    int sx, sy;
};

class HudPicture : public testing::Test {
protected:
    void SetUp() override {
        kit.ChangeWindowMode(true);
        ASSERT_EQ(kit.PlatformInit(), 0);
        kit.SetScreenMode(640, 480, 32, 60);
        kit.SetTransparentColor(255, 0, 255);
        kit.SetClock(&clock);
        g = std::make_unique<Game>(kit);
        // A wide aspect makes the frame go through the screen image, which keeps the
        // composed picture after the frame ends.
        g->settings.aspect = 1;
        g->program.worldBuffer = kit.MakeOffscreen(920, 920, false);
        g->frame.screenBuffer = kit.MakeOffscreen(640, 480, false);
        LoadCommonImages(*g);
        LoadGameImages(*g);
        g->progress.stage = 1;
        ASSERT_TRUE(StartStage(*g));
    }
    void TearDown() override { kit.PlatformEnd(); }

    Picture Screen() {
        Picture p;
        kit.SetDrawTarget(g->frame.screenBuffer);
        EXPECT_TRUE(kit.ReadDrawTarget(&p.w, &p.h, &p.px));
        return p;
    }
    void ExpectLayers(const Picture& screen, std::initializer_list<Sample> samples) {
        for (const Sample& s : samples) {
            Picture source = LoadPicture(std::string("data/") + s.file);
            ASSERT_GT(source.w, 0) << s.file;
            Rgb3 want = source.Patch(s.px, s.py), got = screen.Patch(s.sx, s.sy);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got.c[i], want.c[i], 12) << s.what << " (" << s.file << ")";
        }
    }

    SdlKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g;
};

TEST_F(HudPicture, ThePanelAndTheStageMessageInPlay) {
    g->progress.crewHitPoints[0] = 5000;  // the lead's gauge half full
    g->progress.fuel = 10000;
    g->stage.frameCounter = 100;  // past the fade-in, the stage's words on show
    ASSERT_TRUE(g->hud.hasStageMessage);
    RunStageFrame(*g);
    Picture screen = Screen();
    ASSERT_EQ(screen.w, 640);
    ExpectLayers(screen, {
        {"panel, left margin", "waku.bmp", 6, 240, 486, 240},
        {"panel, fuel label", "waku.bmp", 40, 407, 520, 407},
        {"panel, hazard stripe", "waku.bmp", 80, 474, 560, 474},
        {"lead's face tile", "status/face0.bmp", 14, 26, 505, 129},
        {"lead's cannon plate", "status/waku_hou0.png", 30, 16, 597, 108},
        {"no frame around the second crew member", "waku.bmp", 9, 222, 489, 222},
        {"lead's gauge, filled half", "status/mygeji0.bmp", 40, 10 + 5, 560, 166},
        {"lead's gauge, empty half", "status/mygeji0.bmp", 40, 20 + 5, 600, 166},
        {"second gauge, full", "status/mygeji1.bmp", 40, 10 + 5, 560, 258},
        {"fuel gauge, filled half", "status/mygejifuel.bmp", 40, 10 + 5, 560, 407},
        {"fuel gauge, empty half", "status/mygejifuel.bmp", 40, 20 + 5, 600, 407},
        {"message window", "cus_fukidasi_small.png", 250, 16, 128 + 250, 378 + 16},
        {"lead's card under the words", "customize/face.png", 80, 150, -11 + 80, 321 + 150},
    });
    // The frame around the crew member in action: the same place of the next box, over
    // the same panel, shows no frame.
    Rgb3 framed = screen.Patch(489, 130), plain = screen.Patch(489, 130 + 92);
    double diff = 0;
    for (int i = 0; i < 3; ++i) diff = std::max(diff, std::abs(framed.c[i] - plain.c[i]));
    EXPECT_GT(diff, 20);
}

TEST_F(HudPicture, ThePauseVeilCoversThePanelAndThePlayView) {
    g->stage.frameCounter = 300;  // no message
    RunStageFrame(*g);
    Picture running = Screen();
    g->stage.paused = 1;
    DrawHudAndCompose(*g);
    Picture paused = Screen();
    // Half-black over everything, away from the "PAUSE" caption and the controls card
    // under it (y 260..446).
    for (auto [x, y] : {std::pair{100, 100}, {400, 240}, {486, 240}, {560, 474}, {600, 60}}) {
        Rgb3 a = running.Patch(x, y), b = paused.Patch(x, y);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(b.c[i], a.c[i] * 127 / 255, 4) << x << "," << y;
    }
}

// The alarm's red zone keeps what is in it readable: a faint red over the inside and a
// strong red band at its edge, each pixel covered once, at both radii.
TEST_F(HudPicture, TheRedZoneIsFaintInsideAndStrongAtItsEdge) {
    for (int difficulty : {1, 2}) {
        SCOPED_TRACE(difficulty);
        const int radius = difficulty <= 1 ? 384 : 512;
        g->progress.difficulty = difficulty;
        g->hud.ringOn = 1;
        g->hud.ringPulse = 192;
        g->stage.alertFlag = 1;
        // The ring's centre at world image point (700, 460), the whole row to its left drawn.
        g->hud.ringX = g->camera.cameraX - 220 + 700;
        g->hud.ringY = g->camera.cameraY - 140 + 460;
        kit.SetDrawTarget(g->program.worldBuffer);
        kit.DrawRect(0, 0, 920, 920, 0, true);
        g->frame.drawingToWorldBuffer = 1;
        DrawHudAndCompose(*g);
        Picture world;
        kit.SetDrawTarget(g->program.worldBuffer);
        ASSERT_TRUE(kit.ReadDrawTarget(&world.w, &world.h, &world.px));
        const int cx = MapToImageX(g->camera, g->hud.ringX), cy = MapToImageY(g->camera, g->hud.ringY);
        ASSERT_TRUE(cy >= 0 && cy < world.h);
        auto red = [&](int x) { return int((world.px[size_t(cy) * world.w + x] >> 16) & 255); };
        const int inside = 234 * (192 / 3) / 255, band = 234 * 192 / 255;
        // Along the row through the centre, leftward from it to the image's edge.
        int insideSeen = 0, bandSeen = 0;
        for (int x = std::min(cx, world.w - 1); x >= std::max(0, cx - radius - 4); --x) {
            int d = cx - x, r = red(x);
            if (d < radius - 20) {
                EXPECT_NEAR(r, inside, 3) << "inside at " << d;
                ++insideSeen;
            } else if (d > radius - 16 && d < radius - 1) {
                EXPECT_NEAR(r, band, 3) << "edge at " << d;
                ++bandSeen;
            } else if (d > radius + 1) {
                EXPECT_EQ(r, 0) << "outside at " << d;
            }
            EXPECT_LE(r, band + 3) << "covered twice at " << d;
        }
        EXPECT_GT(insideSeen, 100);
        if (cx - radius > 0) {
            EXPECT_GT(bandSeen, 10);
        }
    }
}

TEST_F(HudPicture, TheResultBoard) {
    g->progress.crewHitPoints[1] = 0;  // fallen in the stage: back at half
    g->stage.resultImage = kit.LoadImage("data/result.bmp");
    g->stage.clearTimer = 600;  // the gauges have rolled up
    g->hud.shownHitPoints[0] = 10000;
    g->hud.rating = 80;
    g->hud.multiplier = 1500;
    g->hud.shownHitPoints[0] = 10000;
    g->hud.shownHitPoints[1] = 3500;
    g->hud.shownHitPoints[2] = 6000;
    g->hud.shownFuel = 10000;
    DrawHudAndCompose(*g);
    Picture screen = Screen();
    ExpectLayers(screen, {
        {"board, title", "result.bmp", 60, 20, 60, 20},
        {"board, crew panel", "result.bmp", 24, 300, 24, 300},
        {"lead's face", "status/face0.bmp", 14, 26, 37 + 14, 268 + 26},
        {"second face, back on its feet", "status/face1.bmp", 14, 26, 37 + 14, 318 + 26},
        {"lead's plate", "status/waku_hou0.png", 30, 16, 123 + 30, 257 + 16},
        {"lead's gauge, full", "status/mygeji0.bmp", 40, 10 + 5, 300, 289},
        {"second gauge, filled", "status/mygeji1.bmp", 40, 10 + 5, 240, 339},
        {"second gauge, empty beyond 3500", "status/mygeji1.bmp", 40, 20 + 5, 290, 339},
        {"fuel gauge, half", "status/mygejifuel.bmp", 40, 10 + 5, 250, 439},
        {"fuel gauge, empty half", "status/mygejifuel.bmp", 40, 20 + 5, 290, 439},
    });
}

}  // namespace
