#pragma once
// A boss stage loaded from its real map (or a stage laid out by the test), played frame by
// frame with no input: the tank stands where the map starts it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "enemy/enemy_table.h"
#include "game/stage_flow.h"

struct BossStageFixture : ::testing::Test {
    NullKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void Load(int stage, int difficulty = 1) {
        g->progress.stage = stage;
        g->progress.difficulty = difficulty;
        ASSERT_TRUE(StartStage(*g));
    }
    // Frames until the condition holds, at most `limit`; the frames run. The crew is
    // healed and the tank refuelled after every frame, so a long watch ends on its own
    // terms.
    int RunUntil(const std::function<bool()>& done, int limit) {
        int n = 0;
        while (!done() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
    void Frame() {
        RunStageFrame(*g);
        for (int i = 0; i < 5; ++i) g->progress.crewHitPoints[i] = g->progress.crewHitPointsMax[i];
        g->progress.fuel = kFullFuel;
    }
    // The first active record of the type, or null.
    Enemy* Find(int type) {
        for (Enemy& e : g->enemies.records)
            if (e.state >= 2 && e.type == type) return &e;
        return nullptr;
    }
    int16_t Phase() const { return g->enemies.bossPhase; }
    // A player shell sitting on the point, ready to hit.
    void ShellAt(double x, double y, int damage) {
        PlayerShot& s = g->player.shots[0];
        s = PlayerShot{};
        s.state = 2;
        s.x = x;
        s.y = y;
        s.damage = damage;
        s.circleRadius[0] = 8;
        s.killRadius = -1;
    }
    int LiveBullets() const {
        int n = 0;
        for (const EnemyBullet& b : g->enemyBullets.slots) n += b.state != 0;
        return n;
    }
};
