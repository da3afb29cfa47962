/*
 * Hangs parts on an enemy record set up by hand and steps them one update at a time, checking
 * where they sit, when they fire, what hits them and how they end. The host's own update is not
 * run, so a test changes its state, heading or scale directly and the parts react on their next
 * update. Shots land in the game's shared bullet table, which is read by slot or by live count;
 * BulletFrames is what moves them, and only the laser test calls it. A part riding on another is
 * updated after it, because it takes its position and its end from that parent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hostile/part_types.h"
#include "hostile_fixture.h"
#include "player/shots.h"
#include "stage/geometry.h"

namespace {

struct PartsTest : HostileFixture {
    // A fresh game on the fixture's small stage.
    void Fresh() {
        // A new Game lacks the fixture's map size, difficulty and tank position, so SetUp runs
        // again. References taken from the previous game are dead after this.
        g = std::make_unique<Game>(kit);
        SetUp();
    }
    // An active host record, alerted to the tank.
    Enemy& Host(int slot, double x, double y, int heading) {
        Enemy& e = g->enemies.records[slot];
        // Clears what an earlier case left in the record, which also wipes the slot number, so
        // that is written back next.
        e = Enemy{};
        e.slot = int16_t(slot);
        e.state = 2;
        e.x = x;
        e.y = y;
        e.heading = e.drawHeading = int16_t(heading);
        e.alertMode = kAlerted;
        return e;
    }
    EnemyPart& Part(int index) { return g->enemyParts.slots[index]; }
    // Answers 0 when no laser is live, just as for a laser in slot 0, so call it only when one is
    // known to exist. A laser in state 3 still counts as live.
    int FindLaser() const {
        for (int i = 0; i < kBulletSlots; ++i)
            if (g->enemyBullets.slots[i].state != 0 && g->enemyBullets.slots[i].type == kBulletLaser)
                return i;
        return 0;
    }
    // Steps this one part and nothing else: riders need their own call, and bullets stay where
    // they were created.
    void PartFrames(int index, int n) {
        for (int f = 0; f < n; ++f) UpdatePart(*g, index);
    }
    // Frames until the part has put a bullet into the table (or `limit` frames).
    int FramesToShot(int index, int limit) {
        // Any live bullet ends the count, so the table must be empty beforehand or the answer is 1
        // at once. The result is 1 for a shot on the first update and -1 for none within the
        // limit.
        for (int f = 1; f <= limit; ++f) {
            UpdatePart(*g, index);
            if (LiveBullets() > 0) return f;
        }
        return -1;
    }
};

TEST_F(PartsTest, AddPartTakesTheLowestFreeSlotAndAttachPartEntersIt) {
    Enemy& e = Host(130, 500, 500, 0);
    EXPECT_EQ(AddPart(*g, 0, kPartTrack, 0, -9, 0, 130, -1, 4), 0);
    const int b = AttachPart(*g, 130, 5, -24, kPartVariantTurret, -1, 7, 11, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(e.partsB[5], 1);
    // The count is one past the entry used, not the number of parts: a single part in entry 5
    // makes it 6.
    EXPECT_EQ(e.partCountB, 6);
    EXPECT_EQ(Part(b).angle, 1000);  // wrapped
    EXPECT_EQ(Part(b).cell, 7);      // the variant, until the first run
    EXPECT_EQ(Part(b).viewMargin, 32);
    EXPECT_EQ(Part(b).state, 1);
    EXPECT_EQ(e.partsA[0], -1);  // AddPart enters nothing

    // Entry 32 is refused even though the part table still has room.
    EXPECT_EQ(AttachPart(*g, 130, 32, 0, kPartVariantTurret, -1, 0, 0, 0), -1);
    // Slots 0 and 1 are taken, so this fills the rest of the table. The next attach must then fail
    // without touching the host's list or count.
    for (int i = 2; i < kPartSlots; ++i) AddPart(*g, 0, kPartTrack, 0, 0, 0, 130, -1, 0);
    EXPECT_EQ(AttachPart(*g, 130, 6, 0, kPartVariantTurret, -1, 0, 0, 0), -1);
    EXPECT_EQ(e.partsB[6], -1);
    EXPECT_EQ(e.partCountB, 6);
}

TEST_F(PartsTest, PartsFollowATurningHostExactly) {
    Enemy& e = Host(130, 500, 520, 0);
    const int track = AddPart(*g, 0, kPartTrack, 3, -20, 0, 130, -1, 0);
    const int gun = AttachPart(*g, 130, 0, 0, kPartVariantTurret, -1, 0, 11, 0);
    const int rail = AddPart(*g, 1, kPartLaunchRailOnPart, 8, 4, 0, 130, gun, 0);
    PartFrames(track, 1), PartFrames(gun, 1), PartFrames(rail, 1);
    for (int f = 0; f < 40; ++f) {
        // Forty steps of 13 turn the host by 520 of 1024 units, just over half a turn, and the
        // scale halves at frame 20, so the offsets are checked at many headings and at both sizes.
        e.drawHeading = int16_t((e.drawHeading + 13) % 1024);
        e.x += 1.5;
        e.scalePercent = f < 20 ? 100 : 50;
        UpdatePart(*g, track), UpdatePart(*g, gun), UpdatePart(*g, rail);
        const double k = e.scalePercent / 100;
        EXPECT_DOUBLE_EQ(Part(track).x, OffsetX(*g, e.x, 3 * k, -20 * k, e.drawHeading));
        EXPECT_DOUBLE_EQ(Part(track).y, OffsetY(*g, e.y, 3 * k, -20 * k, e.drawHeading));
        EXPECT_EQ(Part(track).angle, e.drawHeading);
        EXPECT_DOUBLE_EQ(Part(gun).x, OffsetX(*g, e.x, 11 * k, 0, e.drawHeading));
        // The rail is placed from the gun's position and angle, not the host's, though its offsets
        // still shrink with the host's scale. The gun is updated first, so the rail sees this
        // frame's position.
        const EnemyPart& q = Part(gun);
        EXPECT_DOUBLE_EQ(Part(rail).x, OffsetX(*g, q.x, 8 * k, 4 * k, q.angle));
        EXPECT_DOUBLE_EQ(Part(rail).y, OffsetY(*g, q.y, 8 * k, 4 * k, q.angle));
    }
}

TEST_F(PartsTest, EveryPartDiesWithItsHostInTheSameFrame) {
    Enemy& e = Host(130, 640, 560, 0);
    const int gun = AttachPart(*g, 130, 0, 0, kPartVariantTurret, -1, 0, 0, 0);
    const int rider = AddPart(*g, 1, kPartLaunchRailOnPart, 8, 0, 0, 130, gun, 0);
    const int barrel = AddPart(*g, 2, kPartRecoilBarrel, 30, 0, 0, 130, -1, 0);
    for (int i : {gun, rider, barrel}) PartFrames(i, 1);
    e.state = 3;
    UpdatePart(*g, gun), UpdatePart(*g, rider), UpdatePart(*g, barrel);
    EXPECT_EQ(Part(gun).state, 3);
    EXPECT_EQ(Part(rider).state, 3);  // its parent went this frame, before it
    EXPECT_EQ(Part(barrel).state, 3);
    // The second pass separates the kinds: the turret keeps its slot in state 4, with cell 0 now
    // and -1 on the next update, while the rail and barrel free theirs.
    UpdatePart(*g, gun), UpdatePart(*g, rider), UpdatePart(*g, barrel);
    EXPECT_EQ(Part(gun).state, 4);    // gone, no longer drawn
    EXPECT_EQ(Part(gun).cell, 0);
    UpdatePart(*g, gun);
    EXPECT_EQ(Part(gun).cell, -1);
    EXPECT_EQ(Part(barrel).state, 0);  // barrels and rails leave nothing
    EXPECT_EQ(Part(rider).state, 0);
    e.state = 0;  // the body freed: the gone part follows
    UpdatePart(*g, gun);
    EXPECT_EQ(Part(gun).state, 0);
}

TEST_F(PartsTest, ATurretFiresOnItsDifficultysIntervalOnceItFacesTheTank) {
    struct Case {
        int difficulty, rank, interval;
    } cases[] = {{0, 0, 149}, {1, 0, 124}, {2, 0, 98}, {3, 0, 73}, {3, 200, 55}};
    for (const Case& c : cases) {
        // Both tables are emptied for each case, so the old turret cannot fire and the first new
        // bullet goes to slot 0.
        ClearAllParts(*g);
        ClearAllBullets(*g);
        g->progress.difficulty = int16_t(c.difficulty);
        g->progress.rank = c.rank;
        // Heading 256 is straight down, toward the tank, and the turret starts at 768, half a turn
        // away.
        Host(130, 640, 500, 256);  // above the tank, the turret looking away from it
        const int gun = AttachPart(*g, 130, 0, 768, kPartVariantTurret, -1, 0, 0, 0);
        const int first = FramesToShot(gun, 1000);
        // Turning round takes it past its first chance: it fires at a later multiple, 15
        // frames into the burst that the interval starts.
        EXPECT_GT(first, c.interval + 15) << c.difficulty;
        // At difficulty 0 the interval is 149, so with the first chance missed the earliest shot
        // allowed is at 2 * 149 + 15 = 313.
        EXPECT_EQ((first - 15) % c.interval, 0) << c.difficulty;
        // Without this the next count would stop at once on the old bullet. The turret now faces
        // the tank, so the second shot comes exactly one interval after the first.
        ClearAllBullets(*g);
        EXPECT_EQ(FramesToShot(gun, 1000), c.interval) << c.difficulty;
        const EnemyBullet& shot = Bullet(0);
        EXPECT_EQ(shot.type, kBulletShellReal);
        EXPECT_EQ(shot.damage, 50);
        EXPECT_LT(std::abs(AngleDiff(shot.heading, 256)), 64);  // down at the tank
    }
}

TEST_F(PartsTest, ATurretTurnsAtItsScaledRateAndHoldsStillDuringItsBurst) {
    g->progress.difficulty = 0;
    Host(130, 640, 500, 0);
    const int gun = AttachPart(*g, 130, 0, 0, kPartVariantTurret, -1, 1, 0, 0);  // 2.4
    PartFrames(gun, 1);
    PartFrames(gun, 1);
    // Two updates give only one step of turning, because the first run does not turn. At
    // difficulty 0 the rate 2.4 is scaled by 41/80, which makes 1.23 units.
    EXPECT_DOUBLE_EQ(Part(gun).angle, 2.4 * 41 / 80);
    Part(gun).angle = 256;
    Part(gun).counter[0] = 5;  // mid-burst
    PartFrames(gun, 3);
    EXPECT_EQ(Part(gun).angle, 256);
    // The burst also reaches back to the host and sets its braking.
    EXPECT_EQ(g->enemies.records[130].braking, 1);
}

TEST_F(PartsTest, ATurretNeverFiresThroughAWall) {
    for (int c = 18; c <= 22; ++c) Wall(c, 17);  // between y 500 and 640
    Host(130, 640, 500, 256);
    const int gun = AttachPart(*g, 130, 0, 256, kPartVariantTurret, -1, 0, 0, 0);
    // The turret already faces the tank and 2000 frames hold sixteen intervals of 124, so only the
    // wall can be what keeps it silent.
    EXPECT_EQ(FramesToShot(gun, 2000), -1);
}

TEST_F(PartsTest, ATurretOfAnUnawareOrAppearingHostDoesNotCountTowardFiring) {
    Enemy& e = Host(130, 640, 500, 0);
    const int gun = AttachPart(*g, 130, 0, 0, kPartVariantTurret, -1, 0, 0, 0);
    PartFrames(gun, 1);
    e.state = 1;  // still appearing
    // Longer than the firing interval of 124, so a timer that kept running would show.
    PartFrames(gun, 200);
    EXPECT_EQ(Part(gun).fireTimer, 1);  // only its first run counted
    EXPECT_EQ(Part(gun).angle, 0);
    e.state = 2;
    e.alertMode = kUnaware;
    // Ten updates at 4.8 turn 48 units, short of 100, so the check measures the rate and not the
    // end of the turn. Being unaware also puts the fire timer back to 0.
    e.drawHeading = 100;
    PartFrames(gun, 10);
    EXPECT_EQ(Part(gun).fireTimer, 0);
    EXPECT_NEAR(Part(gun).angle, 48, 1e-9);  // toward the host's facing at 4.8
    EXPECT_EQ(LiveBullets(), 0);
}

TEST_F(PartsTest, AMortarWaitsWhileFourGrenadesAreInFlight) {
    Host(130, 640, 500, 256);
    const int mortar = AttachPart(*g, 130, 0, 256, kPartVariantTurret, -1, 7, 0, 0);
    // Set by hand, and it stays put because no bullet pass runs here to reset it. Four holds the
    // mortar back, three lets it fire.
    g->stage.grenadesInFlight = 4;
    EXPECT_EQ(FramesToShot(mortar, 1000), -1);
    g->stage.grenadesInFlight = 3;
    EXPECT_GT(FramesToShot(mortar, 1000), 0);
    // Grenades go into the upper part of the bullet table, so the first one is at
    // kUpperBulletFirst and not in slot 0.
    const EnemyBullet& grenade = Bullet(kUpperBulletFirst);
    EXPECT_EQ(grenade.type, kBulletGrenade);
    EXPECT_EQ(grenade.speed, 66);  // the blast size, unscaled
}

struct ShotAt {
    double x, y;
};

TEST_F(PartsTest, ShotsHitOnlyShootablePartsOfFullSizeHostsAndADestroyedTurretStopsFiring) {
    Enemy& e = Host(130, 640, 500, 256);
    const int gun = AttachPart(*g, 130, 0, 256, kPartVariantTurret, -1, 0, 0, 0);
    PartFrames(gun, 1);
    EnemyPart& p = Part(gun);
    p.circleRadius[0] = 12;
    p.hitPoints = 100;
    p.score = 300;
    // Puts a fresh shot 4 pixels from the part's centre, well inside the summed radii of 12 and 4,
    // and updates only the part. The result is the shot's state: 2 when it flies on, 3 when it was
    // used up.
    auto shoot = [&](int damage) {
        PlayerShot& s = g->player.shots[0];
        s = PlayerShot{};
        s.state = 2;
        s.x = p.x + 4;
        s.y = p.y;
        s.damage = damage;
        s.circleRadius[0] = 4;
        UpdatePart(*g, gun);
        return s.state;
    };
    EXPECT_EQ(shoot(60), 2);  // shootable 0: untouched
    EXPECT_EQ(p.hitPoints, 100);
    p.shootable = 2;
    e.scalePercent = 50;
    EXPECT_EQ(shoot(60), 2);  // a host drawn at half size cannot be hit
    e.scalePercent = 100;
    EXPECT_EQ(shoot(60), 3);
    EXPECT_EQ(p.hitPoints, 40);
    EXPECT_EQ(p.flash, 128);
    EXPECT_EQ(g->sound.seRequest[15], 1);
    const int score = g->progress.score;
    // The first hit left 100 - 60 = 40 hit points, so another 60 destroys the turret and adds its
    // score of 300.
    EXPECT_EQ(shoot(60), 3);
    EXPECT_EQ(p.state, 3);
    EXPECT_EQ(g->progress.score, score + 300);
    EXPECT_EQ(FramesToShot(gun, 1000), -1);
    // The host is still alive, so the destroyed turret stays in state 4 and its slot is not freed.
    EXPECT_EQ(p.state, 4);
}

TEST_F(PartsTest, ShotsGlanceOffPartsThatTakeNoDamage) {
    Host(130, 640, 500, 0);
    const int track = AddPart(*g, 0, kPartTrack, 0, 0, 0, 130, -1, 0);
    PartFrames(track, 1);
    EnemyPart& p = Part(track);
    p.circleRadius[0] = 12;
    p.shootable = 2;
    PlayerShot& s = g->player.shots[0];
    s.state = 2;
    s.x = 640;
    s.y = 500;
    s.damage = 50;
    s.circleRadius[0] = 4;
    UpdatePart(*g, track);
    EXPECT_EQ(s.state, 3);         // used up
    // Hit points of -1 mark a part that takes no damage: the shot of 50 is spent, yet the value is
    // not lowered.
    EXPECT_EQ(p.hitPoints, -1);    // unharmed
    EXPECT_EQ(p.state, 2);
}

TEST_F(PartsTest, AfterTheClearTurretsStopTurningAndDimToHalfBrightness) {
    Host(130, 640, 500, 0);
    const int gun = AttachPart(*g, 130, 0, 0, kPartVariantTurret, -1, 0, 0, 0);
    const int cover = AttachPart(*g, 130, 1, 0, kPartGateCover, -1, 0, 0, 0);
    PartFrames(gun, 2), PartFrames(cover, 2);
    g->stage.cleared = 1;
    const double angle = Part(gun).angle;
    // Brightness falls by 4 a frame: 255 - 31 * 4 = 131, and the next step would give 127 but
    // stops at 128. The turret was still far from the tank's direction at 256, so an unchanged
    // angle shows that turning has stopped.
    PartFrames(gun, 31), PartFrames(cover, 31);
    EXPECT_EQ(Part(gun).angle, angle);
    EXPECT_EQ(Part(gun).brightness, 131);
    PartFrames(gun, 1);
    EXPECT_EQ(Part(gun).brightness, 128);
    EXPECT_EQ(Part(cover).brightness, 255);  // covers keep their light
}

TEST_F(PartsTest, APopUpGunWaitsForItsHatchThenBrightensAndMakesItsHostShootable) {
    Enemy& e = Host(10, 640, 500, 0);
    e.hitLevel = 0;
    e.initMark = 0;
    // Both parts have the same type, and the list slot tells them apart: 0 is the base and 1 the
    // gun, which is the one that brightens and gets a shadow.
    const int base = AddPart(*g, 0, kPartPopUpGun, 0, 0, 0, 10, -1, 0);
    const int gun = AddPart(*g, 1, kPartPopUpGun, 0, 0, 0, 10, -1, 0);
    PartFrames(base, 1), PartFrames(gun, 1);
    EXPECT_EQ(Part(gun).brightness, 64);
    EXPECT_EQ(Part(gun).cell, 1);
    for (int f = 0; f < 300; ++f) UpdatePart(*g, base), UpdatePart(*g, gun);
    EXPECT_EQ(LiveBullets(), 0);
    EXPECT_EQ(Part(gun).brightness, 64);
    e.initMark = 3;  // the hatch is open
    // The gun gains 8 a frame from 64: 64 + 23 * 8 = 248. The next update brings it to full light,
    // and only then does the host's hit level become 2.
    for (int f = 0; f < 23; ++f) UpdatePart(*g, base), UpdatePart(*g, gun);
    EXPECT_EQ(Part(gun).brightness, 248);
    EXPECT_EQ(e.hitLevel, 0);
    UpdatePart(*g, base), UpdatePart(*g, gun);
    EXPECT_EQ(e.hitLevel, 2);
    EXPECT_EQ(Part(gun).shadow, 3);
    EXPECT_EQ(Part(base).shadow, 0);
    int frames = 0;
    while (LiveBullets() == 0 && frames < 500) UpdatePart(*g, base), UpdatePart(*g, gun), ++frames;
    EXPECT_GT(LiveBullets(), 0);
    for (const EnemyBullet& b : g->enemyBullets.slots) {
        if (b.state != 0) {
            EXPECT_EQ(b.type, kBulletShell);
        }
    }
}

// A pop-up gun looks along its own barrel: a wall on that line keeps it from turning and
// firing even when nothing stands between it and the tank; with the line open it swings
// round to the tank and fires. The alarm guns of the later stages look the same way.
TEST_F(PartsTest, PopUpGunsLookForTheTankAlongTheirOwnBarrel) {
    struct Case {
        const char* name;
        int stage, type;
        bool wallOnBarrel;
    } cases[] = {
        {"pop-up gun, open", 1, kPartPopUpGun, false},
        {"pop-up gun, wall on its barrel", 1, kPartPopUpGun, true},
        {"alarm gun, open", 9, 25, false},
        {"alarm gun, wall on its barrel", 9, 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a clean map and empty tables, so a wall or bullet from the case before
        // cannot decide this one. It must precede Host, whose reference points into the game.
        Fresh();
        g->progress.stage = int16_t(c.stage);
        // The tank 140 pixels below; the barrel points right, along a wall to the east.
        for (int row = 14; row <= 16; ++row)
            g->map.terrain.Set(row * StageMap::kColumns + 22, c.wallOnBarrel ? 1 : 0);
        Enemy& e = Host(10, 640, 500, 0);
        e.initMark = 3;  // the hatch is open
        e.timerA = 1;    // roused, for the alarm gun
        e.hitLevel = 2;
        const int base = AddPart(*g, 0, c.type, 0, 0, 0, 10, -1, 0);
        const int gun = AddPart(*g, 1, c.type, 0, 0, 0, 10, -1, 0);
        for (int f = 0; f < 400; ++f) UpdatePart(*g, base), UpdatePart(*g, gun);
        if (c.wallOnBarrel) {
            // The tank is straight below and the wall is off to the right, so the direct line is
            // open in this case too; still the gun neither turns nor fires.
            EXPECT_EQ(Part(gun).angle, 0);
            EXPECT_EQ(LiveBullets(), 0);
        } else {
            EXPECT_NEAR(Part(gun).angle, 256, 4);
            EXPECT_GT(LiveBullets(kBulletShell), 0);
        }
    }
}

TEST_F(PartsTest, TheFortressLaserAimsHarmlesslyThenFiresABeamThatFollowsIt) {
    Enemy& e = Host(130, 640, 400, 256);
    const int laser = AttachPart(*g, 130, 0, 256, kPartFortressLaser, -1, 0, 0, 0);
    int frames = 0;
    while (LiveBullets() == 0 && frames < 2000) {
        UpdatePart(*g, laser);
        ++frames;
    }
    ASSERT_EQ(LiveBullets(kBulletLaser), 1);
    // The aiming line appears with the countdown at 119. After 49 more updates it stands at 70,
    // which the next update finds and answers with the beam.
    EXPECT_EQ(Part(laser).trigger, 119);
    const int hitPoints = CrewHitPoints();
    // Fifty frames of aiming line: never hurts.
    for (int f = 0; f < 49; ++f) UpdatePart(*g, laser), BulletFrames(1);
    EXPECT_EQ(CrewHitPoints(), hitPoints);
    EXPECT_EQ(LiveBullets(kBulletLaser), 1);
    UpdatePart(*g, laser), BulletFrames(1);  // countdown 70: the beam
    EXPECT_EQ(LiveBullets(kBulletLaser), 1);  // the aiming line went
    // The tank is 240 pixels below the host, so the beam needs a few frames to reach it before the
    // crew loses hit points.
    for (int f = 0; f < 10; ++f) UpdatePart(*g, laser), BulletFrames(1);  // it reaches out
    EXPECT_LT(CrewHitPoints(), hitPoints);
    // Here the host follows its part: its drawn heading is the laser's angle with the fraction cut
    // off.
    EXPECT_EQ(e.drawHeading, int(std::trunc(Part(laser).angle)));
    // The host destroyed: the part with it, and the beam on the same pass.
    e.state = 3;
    UpdatePart(*g, laser);
    EXPECT_EQ(Part(laser).state, 3);
    BulletFrames(1);
    // After one pass the beam is in state 3 and still counts as live; two more passes free its
    // slot.
    EXPECT_EQ(Bullet(FindLaser()).state, 3);
    BulletFrames(2);
    EXPECT_EQ(LiveBullets(kBulletLaser), 0);
}

}  // namespace
