// Stage 1 drawn headless: the world image turned into the play view so that the tank's
// view direction points up the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/game.h"
#include "core/sdl_kit.h"
#include "enemy/enemy_table.h"
#include "game/common_images.h"
#include "game/stage_flow.h"

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // Mean colour of a 5 x 5 patch, as r, g, b.
    void Patch(int cx, int cy, double out[3]) const {
        out[0] = out[1] = out[2] = 0;
        for (int y = cy - 2; y <= cy + 2; ++y)
            for (int x = cx - 2; x <= cx + 2; ++x) {
                uint32_t p = px[size_t(y) * w + x];
                out[0] += (p >> 16) & 255;
                out[1] += (p >> 8) & 255;
                out[2] += p & 255;
            }
        for (int i = 0; i < 3; ++i) out[i] /= 25;
    }
};

Picture Read(Kit& kit, int target) {
    Picture p;
    kit.SetDrawTarget(target);
    EXPECT_TRUE(kit.ReadDrawTarget(&p.w, &p.h, &p.px));
    return p;
}

class WorldView : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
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
        g->progress.stage = 1;
        ASSERT_TRUE(StartStage(*g));
        // The ground alone: the enemies, and the arrows the panel points at targets
        // with, are drawn over the view where the samples lie.
        ClearEnemies(*g);
    }
    void TearDown() override { kit.PlatformEnd(); }

    SdlKit kit;
    VirtualClock clock;
    std::unique_ptr<Game> g;
};

}  // namespace

// A point d pixels up the screen from the tank is the map point d pixels ahead of it
// along the view angle; in the world image the tank sits at (460, 460).
TEST_F(WorldView, ViewDirectionPointsUpTheScreen) {
    struct Case {
        int viewAngle;
    };
    for (Case c : {Case{768}, Case{0}, Case{256}, Case{512}, Case{896}}) {
        g->player.tank.viewAngle = int16_t(c.viewAngle);
        g->stage.frameCounter = 300;  // past the fade-in and the opening words
        RunStageFrame(*g);
        Picture world = Read(kit, g->program.worldBuffer);
        Picture screen = Read(kit, g->frame.screenBuffer);
        ASSERT_EQ(screen.w, 640);
        // 150 up the screen is the cross-hair.
        for (int d : {-150, -90, 90, 110}) {
            double a = c.viewAngle * M_PI / 512;
            int wx = int(std::lround(460 + d * std::cos(a)));
            int wy = int(std::lround(460 + d * std::sin(a)));
            double want[3], got[3];
            world.Patch(wx, wy, want);
            screen.Patch(240, 320 - d, got);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got[i], want[i], 24) << "view angle " << c.viewAngle << ", " << d
                                                 << " pixels up the screen";
        }
    }
}
