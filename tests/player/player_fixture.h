#pragma once
// A small stage for the player's tests: an open 30 x 30 map, the tank in the middle, the
// camera following it, past the first 30 frames of the stage.
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/recording_kit.h"
#include "player/shots.h"
#include "player/status.h"
#include "player/tank.h"
#include "player/weapons.h"

struct PlayerFixture : ::testing::Test {
    RecordingKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->map.width = 30;
        g->map.height = 30;
        g->camera.mode = -2;
        g->camera.fixedViewX = g->camera.fixedViewY = -1;
        g->stage.frameCounter = 100;
        g->progress.tankSpeed = 2.0;
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, 480, 480, 768);
        Follow();
        kit.SetMousePosition(240, 240);  // the mouse rests at the view centre
    }
    // A new game record, set up like the fixture's.
    void Fresh() {
        g = std::make_unique<Game>(kit);
        SetUp();
    }
    void Follow() {
        g->camera.cameraX = g->player.tank.x - 240;
        g->camera.cameraY = g->player.tank.y - 320;
    }
    void Pad(int slot, int hold) { g->input.padHold[slot] = hold; }
    int ShotSlot() const { return g->settings.padBinding[0]; }
    int WeaponSlot() const { return g->settings.padBinding[1]; }
    // The crew member in slot 0 is character c.
    void Crew(int c0, int c1, int c2) {
        g->progress.crew[0] = int16_t(c0);
        g->progress.crew[1] = int16_t(c1);
        g->progress.crew[2] = int16_t(c2);
        g->progress.activeCrew = 0;
    }
    int Busy(int first, int end) const {
        int n = 0;
        for (int i = first; i < end; ++i) n += g->player.shots[i].state != 0;
        return n;
    }
};
