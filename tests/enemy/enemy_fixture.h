#pragma once
// A small open stage for the enemy tests: a 40 x 40 map, the tank in the middle facing up
// the map, the camera following it, past the first frames of the stage.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/recording_kit.h"
#include "enemy/enemy_table.h"
#include "player/tank.h"

struct EnemyFixture : ::testing::Test {
    RecordingKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->map.width = 40;
        g->map.height = 40;
        g->camera.mode = -2;
        g->camera.fixedViewX = g->camera.fixedViewY = -1;
        g->stage.frameCounter = 100;
        g->progress.tankSpeed = 2.0;
        g->progress.stage = 1;
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, 640, 640, 768);
        Follow();
        ClearEnemies(*g);
    }
    void Follow() {
        g->camera.cameraX = g->player.tank.x - 240;
        g->camera.cameraY = g->player.tank.y - 320;
    }
    Enemy& Slot(int i) { return g->enemies.records[i]; }
    // A record of the code at (x, y), facing `heading`.
    Enemy* Make(int code, double x, double y, int heading = 0, bool target = false) {
        return CreateEnemy(*g, code, heading, -1, -1, target, false, false, x, y);
    }
};
