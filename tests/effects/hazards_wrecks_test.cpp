/*
 * Checks the homing projectiles and mines that go after the tank, and the wrecks that pay and show
 * a reward. A launched hazard is in state 1 and its first update makes it active (2); state 3
 * marks one that was hit or blown up, and 0 is a free slot. Tests therefore run one frame before
 * they change an active hazard. Wrecks share the fixture and also need a first update to settle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/game.h"
#include "core/recording_kit.h"
#include "effects/effects.h"
#include "effects/hazards.h"
#include "effects/wrecks.h"
#include "player/shots.h"

namespace {

struct HazardsTest : ::testing::Test {
    RecordingKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->map.width = 40;
        g->map.height = 40;
        g->player.tank.x = 640;
        g->player.tank.y = 640;
        g->camera.cameraX = 640 - 240;
        g->camera.cameraY = 640 - 320;
    }
    int EffectsInUse() {
        int n = 0;
        for (const Effect& e : g->effects.effects) n += e.state != 0;
        return n;
    }
    void Frames(int n) {
        // One pass over the slots is one frame. The shots' own update is not called, so a shot set
        // up by a test stays in place.
        for (int f = 0; f < n; ++f) {
            for (int i = 0; i < kHazardSlots; ++i) UpdateHazard(*g, i);
        }
    }
};

TEST_F(HazardsTest, LaunchedOutOfSightItVanishesSilently) {
    // The first kind frees slot 0, so the second lands there again. Sound 23 belongs to a homing
    // start in view and 16 to the explosion; neither may be heard.
    for (int kind : {kHazardHoming, kHazardMine}) {
        LaunchHazard(*g, kind, 640 + 2000, 640, 0);
        ASSERT_EQ(g->effects.hazards[0].state, 1);
        Frames(1);
        EXPECT_EQ(g->effects.hazards[0].state, 0);
        EXPECT_EQ(g->sound.seRequest[23], 0);
        EXPECT_EQ(g->sound.seRequest[16], 0);
        EXPECT_EQ(EffectsInUse(), 0);
    }
}

TEST_F(HazardsTest, TheHomingProjectileHuntsTheTank) {
    LaunchHazard(*g, kHazardHoming, 640 + 200, 640, 0x8000);  // bit 15: aim at the tank
    const Hazard& h = g->effects.hazards[0];
    // Aimed by the launch itself, before any update: the tank is to the left, half of the
    // 1024-step circle.
    EXPECT_EQ(h.heading, 512);
    Frames(1);
    EXPECT_EQ(h.state, 2);
    EXPECT_EQ(h.contactDamage, 50);
    EXPECT_EQ(g->sound.seRequest[23], 1);
    Frames(60);
    EXPECT_LT(h.x, 640 + 200 - 60);  // flew towards the tank
    EXPECT_NEAR(h.y, 640, 1.0);
    EXPECT_GT(g->effects.activeHazards, 0);
}

TEST_F(HazardsTest, NoLaunchOnceTheStageIsClearedAndMinesBlowUp) {
    LaunchHazard(*g, kHazardMine, 700, 640, 0);
    Frames(1);
    ASSERT_EQ(g->effects.hazards[0].state, 2);
    // Clearing the stage works on both: a new launch leaves slot 1 free, and the mine already out
    // goes to state 3 in one update and frees its slot in the next.
    g->stage.cleared = 1;
    LaunchHazard(*g, kHazardMine, 700, 640, 0);
    EXPECT_EQ(g->effects.hazards[1].state, 0);
    Frames(1);
    EXPECT_EQ(g->effects.hazards[0].state, 3);
    Frames(1);
    EXPECT_EQ(g->effects.hazards[0].state, 0);
    EXPECT_EQ(g->sound.seRequest[16], 1);
    EXPECT_GT(EffectsInUse(), 0);  // the tiny explosion
}

TEST_F(HazardsTest, TheMineCoastsThenCreepsAfterTheTank) {
    LaunchHazard(*g, kHazardMine, 640, 400, 0);  // thrown to the right, the tank below
    Frames(1);
    const Hazard& h = g->effects.hazards[0];
    EXPECT_DOUBLE_EQ(h.speed, 5.2);
    Frames(30);
    EXPECT_EQ(h.phase, 1);
    // Copied, since h refers to the live slot. Heading 0 adds nothing to y, so a larger y shows
    // that the mine has turned.
    const double yBefore = h.y;
    Frames(150);
    EXPECT_GT(h.y, yBefore);  // it turned down towards the tank
}

TEST_F(HazardsTest, AShellShootsAMineDown) {
    LaunchHazard(*g, kHazardMine, 640, 500, 256);
    Frames(1);
    Hazard& h = g->effects.hazards[0];
    // Stopped after its first update, so that the shot placed on its centre still touches it in
    // the next frame.
    h.speed = 0;
    h.phase = 2;
    PlayerShot& s = g->player.shots[0];
    s.state = 2;
    s.kind = kShotShell;
    s.x = h.x;
    s.y = h.y;
    s.damage = 600;
    s.circleRadius[0] = 4;
    // Set by hand to make the total predictable: the score starts at 0 and has to end at 300.
    h.score = 300;
    Frames(1);
    EXPECT_EQ(s.state, 3);
    EXPECT_EQ(h.state, 3);
    EXPECT_EQ(g->progress.score, 300);
    EXPECT_EQ(g->sound.seRequest[16], 1);
}

TEST_F(HazardsTest, ABlastDamagesAMineEveryFrameItMayHit) {
    LaunchHazard(*g, kHazardMine, 640, 500, 256);
    Frames(1);
    Hazard& h = g->effects.hazards[0];
    h.speed = 0;
    h.phase = 2;
    // Enough to outlast the blast: three frames at 100 damage each leave 700.
    h.hitPoints = 1000;
    PlayerShot& s = g->player.shots[100];
    s.state = 2;
    s.kind = kShotBlast;
    s.endsOnHit = 0;
    s.x = h.x;
    s.y = h.y;
    s.damage = 100;
    s.circleRadius[0] = 30;
    Frames(3);
    EXPECT_EQ(h.hitPoints, 700);
    EXPECT_EQ(s.state, 2);  // a blast goes on
}

struct WrecksTest : HazardsTest {};

TEST_F(WrecksTest, TheRewardIsPaidInFullButShownCapped) {
    const int slot = LeaveWreck(*g, 150000, 1, 600, 600);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(g->progress.money, 150000);
    EXPECT_EQ(g->effects.wrecks[slot].reward, 99990);
    EXPECT_EQ(g->effects.wrecks[slot].rewardTimer, 64);

    // Adding 500 would give 100000490, so the total stops at its limit of 99999999.
    g->progress.money = 99999990;
    LeaveWreck(*g, 500, 0, 600, 600);
    EXPECT_EQ(g->progress.money, 99999999);
}

TEST_F(WrecksTest, AFullTableStillPays) {
    // Reward 0 fills the table without touching the money, so the 1200 below can only come from
    // the wreck that got no slot.
    for (int i = 0; i < kWreckSlots; ++i) ASSERT_EQ(LeaveWreck(*g, 0, 0, 600, 600), i);
    EXPECT_EQ(LeaveWreck(*g, 1200, 2, 600, 600), -1);
    EXPECT_EQ(g->progress.money, 1200);
}

TEST_F(WrecksTest, TheRewardRangeCoversWrecksShowingTheirReward) {
    LeaveWreck(*g, 0, 0, 600, 600);        // slot 0: no reward
    LeaveWreck(*g, 500, 1, 540, 640);      // slot 1
    LeaveWreck(*g, 0, 5, 640, 640);        // slot 2: the tank
    LeaveWreck(*g, 700, 2, 740, 640);      // slot 3
    UpdateWrecks(*g);  // the new ones settle
    EXPECT_EQ(g->effects.rewardFirst, -1);
    UpdateWrecks(*g);
    // The range runs from the first to the last slot with a reward and so includes slot 2, which
    // has none; being inside it does not mean a wreck shows one.
    EXPECT_EQ(g->effects.rewardFirst, 1);
    EXPECT_EQ(g->effects.rewardLast, 3);
    EXPECT_EQ(g->effects.wrecks[1].tankDirection, 512);  // left of the tank
    EXPECT_EQ(g->effects.wrecks[1].tankDistance, 100);
    EXPECT_EQ(g->effects.wrecks[1].rewardTimer, 63);
    EXPECT_EQ(g->effects.wrecks[2].angle, g->player.tank.bodyAngle);
    // Counted from the start, update 1 settles the wrecks, updates 2 to 65 report the range, and
    // update 66 is the first to report none.
    for (int i = 0; i < 63; ++i) UpdateWrecks(*g);
    EXPECT_EQ(g->effects.rewardFirst, 1);
    UpdateWrecks(*g);
    EXPECT_EQ(g->effects.rewardFirst, -1);
}

TEST_F(WrecksTest, OnAFixedViewWrecksVanish) {
    LeaveWreck(*g, 0, 0, 600, 600);
    UpdateWrecks(*g);
    // Setting x alone is enough to count as a fixed view; y is left as it was.
    g->camera.fixedViewX = 0;
    UpdateWrecks(*g);
    EXPECT_EQ(g->effects.wrecks[0].state, 0);
}

}  // namespace
