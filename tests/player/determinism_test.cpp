#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "game/state_hash.h"
#include "effects/effects.h"
#include "effects/hazards.h"
#include "effects/wrecks.h"
#include "player/shots.h"
#include "player/status.h"
#include "player/tank.h"

namespace {

// The player's part of a stage frame, in the stage's order.
void PlayerFrame(Game& g) {
    g.camera.cameraX = g.player.tank.x - 240;
    g.camera.cameraY = g.player.tank.y - 320;
    UpdateWrecks(g);
    UpdateTank(g);
    UpdateShots(g, 0, 96);
    RunEffects(g, 0);
    RunEffects(g, 1);
    UseFuel(g);
    RunEffects(g, 2);
    UpdateShots(g, 96, 192);
    g.stage.frameCounter++;
}

// Pad holds for frame f of a fixed little script: drive, turn, fire, switch crew.
void Script(Game& g, int f) {
    auto hold = [&](int slot, bool on) {
        int& h = g.input.padHold[slot];
        h = on ? h + 1 : 0;
    };
    hold(3, f % 90 < 60);                                // up
    hold(1, f % 70 > 40);                                // left
    hold(g.settings.padBinding[0], f % 50 < 35);         // shot
    hold(g.settings.padBinding[1], f % 150 == 149);      // weapon change
    hold(g.settings.padBinding[3], f % 40 < 10);         // turn right
    if (f == 100) LaunchHazard(g, kHazardHoming, g.player.tank.x + 150, g.player.tank.y, 0x8000);
    if (f == 200) LaunchHazard(g, kHazardMine, g.player.tank.x, g.player.tank.y - 150, 256);
    if (f % 60 == 30) ExplosionMedium(g, g.player.tank.x + 60, g.player.tank.y - 80);
}

std::unique_ptr<Game> NewGame(Kit& kit) {
    auto g = std::make_unique<Game>(kit);
    g->map.width = 60;
    g->map.height = 60;
    g->camera.mode = -2;
    g->camera.fixedViewX = g->camera.fixedViewY = -1;
    g->progress.crew[0] = 0;
    g->progress.crew[1] = 2;
    g->progress.crew[2] = 4;
    ResetTankForStage(*g);
    PlaceTankAtStart(*g, 960, 960, 768);
    kit.SetMousePosition(240, 240);
    return g;
}

TEST(PlayerDeterminism, TheSameInputGivesTheSameGameFrameForFrame) {
    NullKit kitA, kitB;
    auto a = NewGame(kitA);
    auto b = NewGame(kitB);
    for (int f = 0; f < 600; ++f) {
        Script(*a, f);
        Script(*b, f);
        PlayerFrame(*a);
        PlayerFrame(*b);
        ASSERT_EQ(StateHash(*a), StateHash(*b)) << "frame " << f;
    }
    // The run did something: the tank moved, shots and effects came and went.
    EXPECT_NE(a->player.tank.x, 960);
    EXPECT_NE(a->rng.state, 1u);
    EXPECT_LT(a->progress.fuel, 20000);
}

}  // namespace
