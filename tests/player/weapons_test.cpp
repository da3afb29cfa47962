/*
 * Fires the crew's weapons through the tank update and follows the shots until their slots are
 * free again. Frame plays one stage frame: it sets the buttons, lets the tank fire, notes the new
 * shots and then updates both halves of the slot array. Guns use slots 0 to 23, the grenade and
 * the flail use 96, the grenade's blast 97, and blasts spawned from elsewhere take 98 and up.
 * State 0 is a free slot, 1 a new shot, 2 one in flight and 3 one that is ending.
 */
#include <cmath>
#include <vector>

#include "core/random.h"
#include "player/player_fixture.h"

namespace {

struct WeaponsTest : PlayerFixture {
    // One stage frame as far as the player is concerned: the tank (which fires), then both
    // layers of shots. Returns the slots that got a new shot this frame.
    std::vector<int> Frame(bool shot, bool weaponChange = false) {
        int& s = g->input.padHold[ShotSlot()];
        s = shot ? s + 1 : 0;
        int& w = g->input.padHold[WeaponSlot()];
        w = weaponChange ? w + 1 : 0;
        UpdateTank(*g);
        std::vector<int> fresh;
        for (int i = 0; i < kShotSlots; ++i) {
            // Must run between the tank and the shots: UpdateShots moves a new shot on to state 2,
            // after which it can't be told from older ones.
            if (g->player.shots[i].state == 1) fresh.push_back(i);
        }
        UpdateShots(*g, 0, 96);
        UpdateShots(*g, 96, 192);
        // The tank refuses to fire while this counter is below 30, so it has to advance as in a
        // real stage.
        ++g->stage.frameCounter;
        return fresh;
    }
};

TEST_F(WeaponsTest, TheCannonFiresEveryThirtyTwoFramesWhileHeld) {
    Crew(0, 1, 2);
    std::vector<int> firedAt;
    for (int f = 0; f < 100; ++f) {
        if (!Frame(true).empty()) firedAt.push_back(f);
    }
    EXPECT_EQ(firedAt, (std::vector<int>{0, 32, 64, 96}));
    EXPECT_EQ(g->sound.seRequest[7], 1);
}

TEST_F(WeaponsTest, AShellFliesAlongTheTurretAndLeavesTheView) {
    Crew(0, 1, 2);
    g->player.tank.viewAngle = 0;
    Frame(true);
    const PlayerShot& s = g->player.shots[0];
    EXPECT_EQ(s.state, 2);
    // The shell appears 33 pixels ahead of the tank and its first update leaves it there; from the
    // next one on it moves 9 pixels a frame.
    EXPECT_DOUBLE_EQ(s.x, 480 + 33);
    EXPECT_EQ(s.damage, 600);
    EXPECT_EQ(s.circleForward[0], -1);
    EXPECT_EQ(s.circleForward[1], 1);
    Frame(false);
    EXPECT_DOUBLE_EQ(s.x, 480 + 33 + 9);
    int frames = 0;
    // The frame limit keeps a shell that never leaves from hanging the test. A freed slot keeps
    // its last position, so x can still be read afterwards.
    while (s.state != 0 && frames < 200) {
        Frame(false);
        ++frames;
    }
    EXPECT_EQ(s.state, 0);
    EXPECT_GT(s.x, 480 + 300);
}

TEST_F(WeaponsTest, NoFireInTheFirstThirtyFramesOrWithAllLowSlotsBusy) {
    for (int c : {0, 3}) {
        Fresh();
        Crew(c, 1, 2);
        g->stage.frameCounter = 0;
        for (int f = 0; f < 30; ++f) EXPECT_TRUE(Frame(true).empty()) << f;
        for (int i = 0; i < 24; ++i) {
            g->player.shots[i].state = 2;
            g->player.shots[i].kind = 9;  // debris that never leaves
            g->player.shots[i].killRadius = -1;
        }
        EXPECT_TRUE(Frame(true).empty());
        // The shot comes in the very next frame, so the blocked attempt before it did not start a
        // reload wait. It also shows that any free slot among the first 24 will do.
        g->player.shots[17].state = 0;
        EXPECT_EQ(Frame(true), std::vector<int>{17}) << c;
    }
}

TEST_F(WeaponsTest, TheSpreadNeedsSixAdjacentFreeSlots) {
    Crew(1, 0, 2);
    // One busy slot in each group of six leaves no room anywhere. Once 13 is free, slots 8 to 18
    // are all open, yet the spread takes 12 to 17: it looks at whole groups starting at multiples
    // of six, not at any run of six.
    for (int busy : {1, 7, 13, 19}) {
        g->player.shots[busy].state = 2;
        g->player.shots[busy].kind = 9;
        g->player.shots[busy].killRadius = -1;
    }
    EXPECT_TRUE(Frame(true).empty());
    g->player.shots[13].state = 0;

    // The six angle offsets are drawn in slot order, two per pair.
    RandomState r = g->rng;
    std::vector<int> offsets;
    for (int k = 0; k < 3; ++k) {
        // Each pair has one shot on either side of the turret, closing in with k: -41..-29 and
        // 29..41, then -27..-15 and 15..27, then -13..-1 and 1..13. None is therefore ever 0.
        offsets.push_back(NextRandom(r) % 13 + 14 * k - 41);
        offsets.push_back(NextRandom(r) % 13 - 14 * k + 29);
    }
    const std::vector<int> fired = Frame(true);
    EXPECT_EQ(fired, (std::vector<int>{12, 13, 14, 15, 16, 17}));
    for (int i = 0; i < 6; ++i) {
        const int angle = g->player.shots[12 + i].moveAngle;
        EXPECT_EQ(angle, (768 + offsets[i]) % 1024);
        EXPECT_GE(std::abs(offsets[i]), 1);
        EXPECT_LE(std::abs(offsets[i]), 41);
    }
}

TEST_F(WeaponsTest, SwitchingToADelayOfFortyNineBlocksFireThatLong) {
    Crew(0, 1, 2);
    Frame(false, true);  // hand over to character 1 (the spread)
    EXPECT_EQ(g->player.status.switchDelay, 49);
    EXPECT_EQ(g->player.status.lastCrewSlot, 1);
    EXPECT_EQ(g->sound.seRequest[38], 1);
    int firstShot = -1;
    // Fire is held from the frame after the change, so the delay alone decides when the first shot
    // comes.
    for (int f = 1; f < 80 && firstShot < 0; ++f) {
        if (!Frame(true).empty()) firstShot = f;
    }
    EXPECT_EQ(g->progress.activeCrew, 1);
    EXPECT_EQ(firstShot, 49);
}

// With both other crew members at 0 hit points the request must be dropped whole: no portrait
// change, no new slot and no sound.
TEST_F(WeaponsTest, WeaponChangeWithNobodyElseAliveKeepsTheCrew) {
    Crew(0, 1, 2);
    g->progress.crewHitPoints[1] = 0;
    g->progress.crewHitPoints[2] = 0;
    Frame(false, true);
    EXPECT_EQ(g->player.status.portraitStep, 0);
    EXPECT_EQ(g->player.status.lastCrewSlot, 0);
    EXPECT_EQ(g->sound.seRequest[38], 0);
}

TEST_F(WeaponsTest, GrenadeTapsStartTheMessagesAndTheFifthTheLongOne) {
    Crew(2, 0, 1);
    WeaponState& w = g->player.weapons;
    // A tap is one frame held and one released. Holding lifts the charge from its rest of 128 to
    // 158, which is too little to throw, so the release puts it back to 128 and counts a failed
    // throw.
    Frame(true);
    EXPECT_EQ(w.charge, 158);
    Frame(false);
    EXPECT_EQ(w.shortMessageTimer, 96);
    EXPECT_EQ(w.failedThrows, 1);
    EXPECT_EQ(w.charge, 128);
    EXPECT_EQ(g->player.shots[96].state, 0);
    for (int tap = 2; tap <= 4; ++tap) {
        Frame(true);
        Frame(false);
        EXPECT_EQ(w.failedThrows, tap);
        EXPECT_EQ(w.longMessageTimer, 0);
    }
    Frame(true);
    Frame(false);
    EXPECT_EQ(w.failedThrows, 0);
    EXPECT_EQ(w.longMessageTimer, 300);
    // While the long message runs, taps add nothing.
    Frame(true);
    Frame(false);
    EXPECT_EQ(w.failedThrows, 0);
}

TEST_F(WeaponsTest, AFullChargeLandsThreeHundredTwentyAheadAndBlasts) {
    Crew(2, 0, 1);
    g->player.tank.viewAngle = 0;
    WeaponState& w = g->player.weapons;
    int frames = 0;
    while (w.charge < 320 && frames < 200) {
        Frame(true);
        ++frames;
    }
    EXPECT_EQ(frames, 82);  // 156 up to 320 by 2
    Frame(false);
    ASSERT_EQ(g->player.shots[96].kind, kShotGrenade);
    // The direction is fixed at the throw, and the charge is the distance: 320 lands at x 800 on
    // the old heading of 0.
    g->player.tank.viewAngle = 200;  // turning after the throw changes nothing
    frames = 0;
    while (g->player.shots[97].state == 0 && frames < 200) {
        Frame(false);
        ++frames;
    }
    const PlayerShot& blast = g->player.shots[97];
    EXPECT_EQ(blast.kind, kShotGrenadeBlast);
    EXPECT_NEAR(blast.x, 480 + 320, 1e-9);
    EXPECT_NEAR(blast.y, 480, 1e-9);
    EXPECT_EQ(g->player.shots[96].state, 0);
    // The blast hurts every other frame and ends after 30, resetting the charge.
    Frame(false);
    EXPECT_GT(blast.damage, 0);
    frames = 0;
    while (blast.state != 0 && frames < 100) {
        Frame(false);
        ++frames;
    }
    EXPECT_EQ(w.charge, 128);
}

TEST_F(WeaponsTest, ShellsStopAtWallsButGrenadesFlyOver) {
    for (int row = 0; row < 30; ++row) g->map.terrain.Set(row * StageMap::kColumns + 20, 1);  // x 640
    g->player.tank.viewAngle = 0;
    Crew(0, 2, 1);
    Frame(true);
    const PlayerShot& shell = g->player.shots[0];
    double farthest = 0;
    for (int i = 0; i < 40 && shell.state != 0; ++i) {
        // Noted before the update, since the shell may end in it. From 513 in steps of 9 it
        // reaches 639 and then 648, so it may enter the wall by less than one step.
        farthest = std::max(farthest, shell.x);
        Frame(false);
    }
    EXPECT_EQ(shell.state, 0);
    EXPECT_LT(farthest, 640 + 9);

    Frame(false, true);  // hand over to the grenade
    for (int i = 0; i < 60; ++i) Frame(false);
    ASSERT_EQ(g->progress.activeCrew, 1);
    // One held frame adds 2 and makes a full charge of 320, without the long hold.
    g->player.weapons.charge = 318;
    Frame(true);
    Frame(false);
    for (int i = 0; i < 100 && g->player.shots[97].state == 0; ++i) Frame(false);
    EXPECT_NEAR(g->player.shots[97].x, 480 + 320, 1e-9);
}

TEST_F(WeaponsTest, TheFlailGoesOutAndFadesWhenAnotherCrewMemberTakesOver) {
    Crew(4, 0, 1);
    g->player.tank.viewAngle = 0;
    Frame(true);
    PlayerShot& f = g->player.shots[96];
    ASSERT_EQ(f.kind, kShotFlail);
    double farthest = 0;
    for (int i = 0; i < 40; ++i) {
        Frame(true);
        farthest = std::max(farthest, f.x - 480);
    }
    EXPECT_GT(farthest, 32 + 100);
    EXPECT_EQ(f.blendValue, 255);
    Frame(false, true);  // hand over to character 0
    // At 4 a frame 255 lasts 64 frames. Even if the fade starts with the change, about 40 remain
    // after these 24, which is above the bound of 30.
    for (int i = 0; i < 24; ++i) Frame(false);
    ASSERT_EQ(g->progress.activeCrew, 1);
    int frames = 0;
    while (f.state != 0 && frames < 100) {
        Frame(false);
        ++frames;
    }
    EXPECT_EQ(f.state, 0);
    EXPECT_GT(frames, 30);  // faded, 4 a frame
}

TEST_F(WeaponsTest, EnemyBlastsTakeTheFreeUpperSlotsAndGrowToTheirSize) {
    const int slot = SpawnFreeShot(*g, kShotSizedBlast, 400, 400, 100);
    EXPECT_EQ(slot, 98);
    UpdateShots(*g, 96, 192);
    PlayerShot& s = g->player.shots[98];
    EXPECT_EQ(s.state, 2);
    // A blast starts at a tenth of its final radius, 610 / 100 = 6 in whole numbers, and has grown
    // to the full 61 after 21 updates.
    EXPECT_EQ(s.circleRadius[0], 10 * 61 / 100);
    for (int i = 0; i < 20; ++i) UpdateShots(*g, 96, 192);
    EXPECT_EQ(s.circleRadius[0], 61);
    EXPECT_EQ(s.damage, int((125 - 100) * 450 / 100));
    int frames = 0;
    while (s.state != 0 && frames < 100) {
        UpdateShots(*g, 96, 192);
        ++frames;
    }
    EXPECT_EQ(s.state, 0);

    // A blast of no size is dropped rather than dividing by zero.
    SpawnFreeShot(*g, kShotSizedBlast, 400, 400, 0);
    UpdateShots(*g, 96, 192);
    EXPECT_EQ(g->player.shots[98].state, 0);

    // With all slots from 98 up busy the spawn reports -1; it does not fall back on the lower
    // slots, which are free here.
    for (int i = 98; i < kShotSlots; ++i) g->player.shots[i].state = 2;
    EXPECT_EQ(SpawnFreeShot(*g, kShotBlast, 400, 400, 0), -1);
}

TEST_F(WeaponsTest, AKindThatIsNoShotKindTakesNoSlot) {
    // The values lie just below the range of kinds, just past its end and far beyond it. SpawnShot
    // returns nothing to check, so the count of busy slots shows that it left slot 0 alone.
    for (int kind : {-1, kShotKinds, 1000}) {
        EXPECT_EQ(SpawnFreeShot(*g, kind, 400, 400, 0), -1) << kind;
        SpawnShot(*g, 0, 0, kind, 25);
    }
    UpdateShots(*g, 0, kShotSlots);
    EXPECT_EQ(Busy(0, kShotSlots), 0);
    EXPECT_EQ(SpawnFreeShot(*g, kShotDebris, 400, 400, 0), 98);  // the last kind still spawns
}

TEST_F(WeaponsTest, AHitEndsAShellWithAFlashButABlastGoesOn) {
    PlayerShot& shell = g->player.shots[0];
    shell.state = 2;
    shell.kind = kShotShell;
    // The last argument picks the flash: false gives effect 31, true gives 30. The two flashes
    // land in neighbouring effect slots, 128 and 129.
    ShotHitTarget(*g, shell, false);
    EXPECT_EQ(shell.state, 3);
    EXPECT_EQ(g->effects.effects[128].kind, 31);
    PlayerShot& other = g->player.shots[1];
    other.state = 2;
    ShotHitTarget(*g, other, true);
    EXPECT_EQ(g->effects.effects[129].kind, 30);

    PlayerShot& blast = g->player.shots[100];
    blast.state = 2;
    // This field decides whether a hit ends the shot. At 0 the blast stays in state 2 and can go
    // on to touch further targets.
    blast.endsOnHit = 0;
    ShotHitTarget(*g, blast, false);
    EXPECT_EQ(blast.state, 2);

    // The ending shell: a hit effect once, frames 8..11, then free.
    UpdateShots(*g, 0, 96);
    EXPECT_EQ(shell.ending, 1);
    EXPECT_GE(shell.frame, 8);
    int frames = 0;
    while (shell.state != 0 && frames < 50) {
        UpdateShots(*g, 0, 96);
        ++frames;
    }
    EXPECT_EQ(shell.state, 0);
}

TEST_F(WeaponsTest, ShotsFreezeWhileTheFuelIsOut) {
    Crew(0, 1, 2);
    Frame(true);
    const double x = g->player.shots[0].x, y = g->player.shots[0].y;
    // Any running count stops the shots; otherwise the update below would carry this one 9 pixels
    // on.
    g->player.fuelOutCounter = 1;
    UpdateShots(*g, 0, 96);
    EXPECT_EQ(g->player.shots[0].x, x);
    EXPECT_EQ(g->player.shots[0].y, y);
}

}  // namespace
