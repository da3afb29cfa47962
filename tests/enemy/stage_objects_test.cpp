// The searchlight stages and the river, played through the stage frame on a small open
// map: a searchlight spots the tank only once it is alert, the alarm wakes the hatches
// near where the tank was seen and hides the posts, everything settles when the tank gets
// away, and a hatch can take only so much before it shuts and heals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "enemy/stage_objects_fixture.h"
#include "hostile/bullets.h"
#include "hostile/stage_parts.h"
#include "player/tank.h"
#include "stage/geometry.h"
#include "game/stage_flow.h"

namespace {

constexpr int kPostCode = 24;
constexpr int kSingleHatch = 26;
constexpr int kDoubleHatch = 27;
constexpr int kDown = 256, kUp = 768;
constexpr int kSoundPostDown = 16;
constexpr int kSoundHatch = 33;
constexpr int kSoundAlarm = 48;

TEST_F(StageObjectsTest, ASearchlightSpotsTheTankOnlyOnceAlert) {
    // A light looking straight at the tank finds it once warmed up; one looking away
    // sweeps its quarter turn each way and never does.
    struct Case {
        int heading;
        bool spots;
    };
    for (const Case c : {Case{kDown, true}, Case{kUp, false}}) {
        SCOPED_TRACE(c.heading);
        g = std::make_unique<Game>(kit);
        Open(9);
        Enemy& post = Awake(kPostCode, 960, 700, c.heading);
        const EnemyPart& light = Part(post, true, 0);
        int frames = 0, beamsAt20 = 0;
        while (Alarm() == 0 && frames < 700) {
            Frames(1);
            if (++frames == 20) beamsAt20 = Count(kBulletSightBeam);
        }
        EXPECT_EQ(beamsAt20, 1);  // the beam is out long before it can spot anything
        if (c.spots) {
            EXPECT_GE(frames, kSearchlightAlert);
            EXPECT_LE(frames, kSearchlightAlert + 3);
        } else {
            EXPECT_EQ(Alarm(), 0);
            EXPECT_LE(std::abs(AngleDiff(int(light.angle), kUp)), 128);
        }
    }
}

TEST_F(StageObjectsTest, TheAlarmWakesTheHatchesAndTheBeamsComeBackAfterIt) {
    Enemy& post = Awake(kPostCode, 1300, 960, 0);  // looking away from the tank
    Enemy& near = Awake(kSingleHatch, 1060, 960, 0);
    Enemy& far = Awake(kSingleHatch, 960, 1500, 0);
    const EnemyPart& gun = Part(near, false, 1);
    Frames(300);
    // Before the alarm nothing opens and nothing fires.
    EXPECT_EQ(near.frame, 0);
    EXPECT_EQ(near.hitLevel, 0);
    EXPECT_EQ(gun.brightness, 64);
    EXPECT_EQ(Count(kBulletShell), 0);
    EXPECT_EQ(Count(kBulletSightBeam), 1);

    RaiseAlarm();
    EXPECT_GT(Heard(kSoundAlarm), 0);
    Frames(1);
    EXPECT_EQ(Count(kBulletSightBeam), 0);  // every beam goes out
    EXPECT_GT(Heard(kSoundHatch), 0);
    Frames(60);
    EXPECT_EQ(post.hitLevel, 0);  // drawn back out of reach
    EXPECT_EQ(near.frame, 6);     // open, the gun standing in the hole
    EXPECT_EQ(gun.brightness, 255);
    EXPECT_EQ(near.hitLevel, 2);
    EXPECT_EQ(far.frame, 0);  // too far from where the tank was seen
    int shells = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        shells = std::max(shells, Count(kBulletShell));
    }
    EXPECT_GT(shells, 0);

    // The tank gets away: the alarm ends, the hatch shuts, the post shows again and its
    // beam is back 16 frames later, harmless for a while.
    MoveTank(960, 400);
    int frames = 0;
    while (Count(kBulletSightBeam) == 0 && frames < 40) Frames(1), ++frames;
    EXPECT_EQ(Alarm(), 0);
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    Frames(40);
    EXPECT_EQ(near.frame, 0);
    EXPECT_EQ(near.hitLevel, 0);
    EXPECT_EQ(post.hitLevel, 3);
}

TEST_F(StageObjectsTest, AShotPostRaisesTheAlarmAndAHiddenOneCannotBeHit) {
    Enemy& post = Awake(kPostCode, 960, 800, kUp);
    Frames(2);
    ShellAt(post.x, post.y, 100);
    Frames(2);
    EXPECT_EQ(post.state, 0);
    EXPECT_EQ(Alarm(), 1);
    EXPECT_GT(Heard(kSoundPostDown), 0);

    g = std::make_unique<Game>(kit);
    Open(9);
    Enemy& hidden = Awake(kPostCode, 960, 800, kUp);
    RaiseAlarm();
    Frames(40);
    ASSERT_EQ(hidden.hitLevel, 0);
    ShellAt(hidden.x, hidden.y, 100);
    Frames(2);
    EXPECT_EQ(hidden.state, 2);
    EXPECT_EQ(hidden.hitPoints, 100);
}

TEST_F(StageObjectsTest, AHatchShutsAndHealsAfterEachOpeningsShareOfDamage) {
    Enemy& hatch = Awake(kDoubleHatch, 1060, 960, 0);
    RaiseAlarm();
    Frames(60);
    ASSERT_EQ(hatch.hitLevel, 2);
    ShellAt(hatch.x, hatch.y, 700);
    Frames(2);
    EXPECT_EQ(hatch.timerA, 0);  // shut after 601 or more
    Frames(1);
    EXPECT_EQ(hatch.hitPoints, hatch.maxHitPoints);
    // It waits out its cool-down although the alarm still holds, then opens again.
    Frames(100);
    EXPECT_EQ(hatch.timerA, 0);
    Frames(60);
    EXPECT_EQ(hatch.timerA, 1);
    EXPECT_EQ(Alarm(), 1);
    // Only one hit that takes all it has while open destroys it: it shuts for good.
    Frames(60);
    ASSERT_EQ(hatch.hitLevel, 2);
    ShellAt(hatch.x, hatch.y, hatch.maxHitPoints);
    Frames(40);
    EXPECT_EQ(hatch.state, 4);
    EXPECT_EQ(hatch.frame, 0);
    EXPECT_EQ(Part(hatch, false, 3).state, 4);  // its launcher is gone
    EXPECT_EQ(g->progress.money, 0);  // no reward
}

TEST_F(StageObjectsTest, OnTheFortressStageHatchesOpenInSightAndGoWithTheFortress) {
    Open(12);
    Enemy& hatch = Awake(kSingleHatch, 1060, 960, 0);
    Frames(40);
    EXPECT_EQ(hatch.timerA, 1);
    EXPECT_EQ(hatch.hitLevel, 2);
    g->enemies.bossPhase = 1;
    Frames(40);
    EXPECT_EQ(hatch.state, 0);
}

TEST_F(StageObjectsTest, RiverTilesFlow) {
    Open(15);
    Enemy& tile = Awake(24, 960, 600, kDown);
    Enemy& river = Awake(25, 960, 600, 0);
    EXPECT_EQ(tile.x, 976);
    EXPECT_EQ(tile.y, 632);
    EXPECT_EQ(tile.scalePercent, 125);
    EXPECT_EQ(river.x, 1040);
    EXPECT_EQ(river.y, 776);
    EXPECT_EQ(tile.hitLevel, 0);
    int cells[49];
    for (int& c : cells) {
        c = tile.frame;
        Frames(1);
    }
    // One cell every sixth frame, round all eight.
    int steps = 0;
    for (int i = 1; i < 49; ++i)
        if (cells[i] != cells[i - 1]) {
            EXPECT_EQ(cells[i], (cells[i - 1] + 1) % 8);
            ++steps;
        }
    EXPECT_EQ(steps, 8);
}

}  // namespace
