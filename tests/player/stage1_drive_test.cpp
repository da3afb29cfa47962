// Drives the tank through the first stage's map with scripted input.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/input.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"
#include "game/state_hash.h"
#include "effects/effects.h"
#include "effects/wrecks.h"
#include "player/shots.h"
#include "player/status.h"
#include "player/tank.h"
#include "stage/camera.h"
#include "game/map_enemies.h"
#include "stage/map_loader.h"
#include "stage/terrain.h"

namespace {

constexpr int kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205;

// The script: wait out the fade-in, drive up the road, veer left off it, turn the turret
// with the mouse, fire the cannon now and then, and drive on.
ScriptedInput DriveScript() {
    ScriptedInput s;
    s.HoldKey(30, 330, kKeyUp);
    s.HoldKey(330, 400, kKeyUp).HoldKey(330, 400, kKeyLeft);
    s.MoveMouse(400, -60, 0);
    s.HoldKey(420, 600, kKeyUp);
    s.HoldMouse(450, 455, 1).HoldMouse(520, 525, 1);
    s.HoldKey(600, 640, kKeyRight);
    return s;
}

struct StageRun {
    NullKit kit;
    ScriptedInput script = DriveScript();
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    bool Start() {
        kit.SetInputSource(&script);
        g->progress.stage = 1;
        g->progress.difficulty = 1;
        if (!LoadStageMap(*g)) return false;
        CreateMapEnemies(*g);
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, g->map.startX, g->map.startY, g->map.startAngle);
        g->camera.mode = kCameraFollow;
        kit.SetMousePosition(240, 240);
        return true;
    }

    // The player's part of one stage frame, in the stage's order.
    void Frame() {
        kit.PumpMessages();
        ReadInput(*g);
        g->stage.frameCounter++;
        UpdateCamera(g->camera, g->player.tank.x, g->player.tank.y, 8);
        UpdateScreenShake(*g);
        UpdateWrecks(*g);
        UpdateTank(*g);
        UpdateShots(*g, 0, 96);
        RunEffects(*g, 0);
        RunEffects(*g, 1);
        UseFuel(*g);
        RunEffects(*g, 2);
        UpdateShots(*g, 96, 192);
    }
};

TEST(Stage1Drive, TheTankDrivesUpTheRoadAndTheSameScriptEndsTheSame) {
    StageRun a, b;
    ASSERT_TRUE(a.Start()) << "the stage-1 map is missing";
    ASSERT_TRUE(b.Start());
    const double startX = a.g->player.tank.x, startY = a.g->player.tank.y;
    const StageMap& map = a.g->map;
    for (int f = 0; f < 640; ++f) {
        a.Frame();
        b.Frame();
        ASSERT_EQ(StateHash(*a.g), StateHash(*b.g)) << "frame " << f;
        // Never inside a wall or an obstacle, never off the map.
        const PlayerTank& t = a.g->player.tank;
        int normal = 0;
        ASSERT_LT(TerrainHit(*a.g, 16, kTerrainTank, nullptr, normal, t.x, t.y, t.x, t.y), 0)
            << "frame " << f << " at " << t.x << ", " << t.y;
        ASSERT_GE(t.x, 16);
        ASSERT_LE(t.x, map.width * 32 - 16);
        ASSERT_GE(t.y, 16);
    }
    const PlayerTank& t = a.g->player.tank;
    // Up the road: 300 frames at 1.6 pixels a frame, then more.
    EXPECT_LT(t.y, startY - 400);
    EXPECT_NE(t.x, startX);
    EXPECT_EQ(a.g->progress.fuel, 20000 - 640);
    // The turret turned 15 units left with the mouse; the view followed.
    EXPECT_EQ(t.viewAngle, 768 - 15);
}

}  // namespace
