// Both boss stages fought to their result screens by recorded input: a simple gunner
// keeps its turret on the nearest boss body, holds the trigger, keeps its distance and
// sidesteps, and the game's invariants hold after every frame; what it pressed is then
// played back on a fresh game, which must pass through the same states, frame for frame,
// to the same clear.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/invariants.h"
#include "core/null_kit.h"
#include "core/scripted_input.h"
#include "game/state_hash.h"
#include "enemy/enemy_table.h"
#include "stage/geometry.h"
#include "game/stage_flow.h"

namespace {

// Pad bits of the default bindings: directions, Shot, the two turn buttons.
constexpr uint32_t kDown = 1u << 0, kLeft = 1u << 1, kRight = 1u << 2, kUp = 1u << 3;
constexpr uint32_t kShot = 1u << 4, kTurnLeft = 1u << 10, kTurnRight = 1u << 11;

class Gunner : public InputSource {
public:
    explicit Gunner(const Game& g) : g_(g) {}
    RawInput Next() override {
        RawInput in;
        const Enemy* boss = Boss();
        const PlayerTank& t = g_.player.tank;
        if (boss && g_.camera.mode == -2) {
            const int aim = AngleTo(t.x, t.y, boss->x, boss->y);
            const int off = AngleDiff(aim, t.viewAngle);
            if (off > 3) in.padBits |= kTurnRight;
            if (off < -3) in.padBits |= kTurnLeft;
            if (std::abs(off) < 24) in.padBits |= kShot;
            const double d = std::hypot(boss->x - t.x, boss->y - t.y);
            if (d < 300) in.padBits |= kDown;
            if (d > 380) in.padBits |= kUp;
            in.padBits |= (frame_ / 150) % 2 ? kLeft : kRight;
        }
        recorded_.push_back(in);
        ++frame_;
        return in;
    }
    const std::vector<RawInput>& recorded() const { return recorded_; }

private:
    // The boss body still fighting (the stage-8 hover craft once the battleship is down).
    const Enemy* Boss() const {
        for (const Enemy& e : g_.enemies.records)
            if (e.state == 2 && e.hitLevel >= 2 && (e.type == 24 || e.type == 27)) return &e;
        return nullptr;
    }
    const Game& g_;
    std::vector<RawInput> recorded_;
    int frame_ = 0;
};

struct Played {
    std::vector<uint64_t> hashes;
    bool cleared = false;
    bool result = false;
    bool tankLost = false;
};

Played Play(int stage, InputSource& input, int frames) {
    NullKit kit;
    kit.SetInputSource(&input);
    auto g = std::make_unique<Game>(kit);
    g->progress.stage = stage;
    g->progress.difficulty = 1;  // NORMAL
    Played p;
    if (!StartStage(*g)) return p;
    for (int f = 0; f < frames; ++f) {
        const bool going = RunStageFrame(*g);
        p.hashes.push_back(StateHash(*g));
        p.cleared = p.cleared || g->stage.cleared;
        p.result = p.result || g->stage.clearTimer >= 160;
        p.tankLost = p.tankLost || g->player.tankDestroyedCounter > 0;
        if (!going || p.result) break;
    }
    return p;
}

class BossReplay : public testing::TestWithParam<int> {};

TEST_P(BossReplay, FoughtToTheClearAndPlayedBackTheSame) {
    const int stage = GetParam();
    // The gunner reads the game it plays; the recording is what it pressed.
    std::vector<RawInput> recording;
    Played first;
    {
        NullKit kit;
        auto g = std::make_unique<Game>(kit);
        Gunner gunner(*g);
        kit.SetInputSource(&gunner);
        g->progress.stage = stage;
        g->progress.difficulty = 1;
        ASSERT_TRUE(StartStage(*g));
        for (int f = 0; f < 30000; ++f) {
            const bool going = RunStageFrame(*g);
            const std::string fault = CheckInvariants(*g);
            ASSERT_TRUE(fault.empty()) << fault << " at frame " << f;
            first.hashes.push_back(StateHash(*g));
            first.cleared = first.cleared || g->stage.cleared;
            first.result = first.result || g->stage.clearTimer >= 160;
            first.tankLost = first.tankLost || g->player.tankDestroyedCounter > 0;
            if (!going || first.result) break;
        }
        recording = gunner.recorded();
    }
    EXPECT_FALSE(first.tankLost);
    ASSERT_TRUE(first.result) << "stage " << stage << " not cleared in "
                              << first.hashes.size() << " frames";

    ScriptedInput replay(recording);
    const Played second = Play(stage, replay, int(first.hashes.size()));
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (size_t f = 0; f < first.hashes.size(); ++f)
        ASSERT_EQ(second.hashes[f], first.hashes[f]) << "frame " << f;
    EXPECT_TRUE(second.result);
}

INSTANTIATE_TEST_SUITE_P(Stages, BossReplay, testing::Values(4, 8));

}  // namespace
