#pragma once
// A small open stage for the enemy bullet and part tests: a 40 x 40 map, the tank at
// (640, 640) with the view on it, NORMAL at rank 0.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/recording_kit.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

struct HostileFixture : ::testing::Test {
    RecordingKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->map.width = 40;
        g->map.height = 40;
        g->progress.difficulty = 1;
        g->progress.rank = 0;
        g->stage.frameCounter = 100;
        PlaceTank(640, 640);
    }
    void PlaceTank(double x, double y) {
        g->player.tank.x = x;
        g->player.tank.y = y;
        g->camera.cameraX = x - 240;
        g->camera.cameraY = y - 320;
    }
    void Wall(int column, int row) {
        g->map.terrain.Set(row * StageMap::kColumns + column, 1);
    }
    EnemyBullet& Bullet(int slot) { return g->enemyBullets.slots[slot]; }
    // Both passes of the stage frame.
    void BulletFrames(int n) {
        for (int f = 0; f < n; ++f) {
            g->stage.liveBulletCount = 0;
            UpdateEnemyBullets(*g, 0, kUpperBulletFirst);
            g->stage.grenadesInFlight = 0;
            UpdateEnemyBullets(*g, kUpperBulletFirst, kBulletSlots);
            g->stage.frameCounter++;
        }
    }
    int LiveBullets(int type = -1) const {
        int n = 0;
        for (const EnemyBullet& b : g->enemyBullets.slots)
            n += b.state != 0 && (type < 0 || b.type == type);
        return n;
    }
    int CrewHitPoints() const { return g->progress.crewHitPoints[g->progress.crew[0]]; }
};
