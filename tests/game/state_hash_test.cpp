// The state fingerprint sees every part of the game that play changes, and nothing that
// only depends on the kit.
#include "game/state_hash.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"

namespace {

// One named edit to a game; the name is what a failed expectation prints, so it has to tell the
// cases apart.
struct Change {
    const char* what;
    std::function<void(Game&)> apply;
};

// Each call builds a new game, so edits never add up and two results can differ only through what
// was applied. An empty function gives the hash of an untouched game.
uint64_t HashAfter(const std::function<void(Game&)>& apply) {
    // Declared before the game, which refers to it, so that it is destroyed after the game.
    NullKit kit;
    auto g = std::make_unique<Game>(kit);
    // Calling an empty std::function would throw, and the base case passes nullptr.
    if (apply) apply(*g);
    return StateHash(*g);
}

}  // namespace

// An edit must set a value a new game does not already have; otherwise the hash stays at the base
// and the case fails.
TEST(StateHash, SeesEveryRecordThatPlayChanges) {
    const Change changes[] = {
        {"clear timer", [](Game& g) { g.stage.clearTimer = 1; }},
        {"cleared flag", [](Game& g) { g.stage.cleared = 1; }},
        {"frame counter", [](Game& g) { g.stage.frameCounter = 7; }},
        {"background scroll", [](Game& g) { g.stage.layers[3].scrollOffset = 0.5; }},
        {"tank copy", [](Game& g) { g.stage.tankY = 1; }},
        {"camera point", [](Game& g) { g.camera.cameraX = 0.25; }},
        {"camera mode", [](Game& g) { g.camera.mode = kCameraHold; }},
        {"view rotation", [](Game& g) { g.camera.viewRotation = 767; }},
        {"screen shake", [](Game& g) { g.camera.shakeY = 2; }},
        {"terrain, first cell", [](Game& g) { g.map.terrain.Set(0, 1001); }},
        {"terrain, last cell", [](Game& g) { g.map.terrain.Set(StageMap::kCells - 1, 9005); }},
        {"target counter", [](Game& g) { g.map.targetCounter = 3; }},
        {"enemy total", [](Game& g) { g.map.enemyTotal = 1; }},
        {"warning ring", [](Game& g) { g.hud.ringX = 10; }},
        {"boss gauge", [](Game& g) { g.hud.bossGaugeLength = 5; }},
        {"warning message timer", [](Game& g) { g.hud.warningMessageTimer = 3; }},
        {"stage message", [](Game& g) { g.hud.stageMessage[2][0] = 'A'; }},
        {"rating", [](Game& g) { g.hud.rating = 50; }},
        {"sound request", [](Game& g) { g.sound.seRequest[56] = 1; }},
        {"sound cool-down", [](Game& g) { g.sound.seCoolDown[0] = 8; }},
        {"music slot", [](Game& g) { g.sound.musicMode[1] = 3; }},
        {"engine noise", [](Game& g) { g.sound.engineState = kEngineIdling; }},
        {"tank circle", [](Game& g) { g.player.tank.circleRadius[5] = 30; }},
        {"tank terrain radius", [](Game& g) { g.player.tank.terrainRadius = 40; }},
    };
    const uint64_t base = HashAfter(nullptr);
    for (const Change& c : changes) EXPECT_NE(HashAfter(c.apply), base) << c.what;
}

// The reverse check: here each edit must leave the hash equal to the base.
TEST(StateHash, LeavesOutHandlesAndLeftovers) {
    // Every case starts from a game with a short fuel message.
    auto withMessage = [](Game& g) { std::strcpy(g.hud.fuelMessage[0], "LOW"); };
    // In the last case "LOW" fills bytes 0 to 2 and its terminator byte 3, so a write to byte 10
    // leaves the text as it was.
    const Change changes[] = {
        {"chip sheet handle", [](Game& g) { g.stage.groundChips[3] = 40; }},
        {"background image", [](Game& g) { g.stage.backgroundImages[0] = 12; }},
        {"sound handle", [](Game& g) { g.sound.seHandle[4] = 77; }},
        {"music handle", [](Game& g) { g.sound.musicHandle[0] = 78; }},
        {"effect image", [](Game& g) { g.effects.images.effect[0] = 5; }},
        {"bytes after a message's end", [](Game& g) { g.hud.fuelMessage[0][10] = 'x'; }},
    };
    // The base carries the same message, so the message itself makes no difference between the two
    // sides.
    const uint64_t base = HashAfter(withMessage);
    for (const Change& c : changes) {
        // Capturing by reference is enough, since HashAfter runs the function before it returns.
        EXPECT_EQ(HashAfter([&](Game& g) {
                      withMessage(g);
                      c.apply(g);
                  }),
                  base)
            << c.what;
    }
}
