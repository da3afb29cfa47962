// The walking tank's bullets: a shell glances off a laser beam like a ball off a wall but
// not again within 5 frames, the pass keeps the running lasers' slots, and spiral shells
// of the two kinds fired alike wind apart as mirror images.
#include <cmath>

#include "hostile/hostile_fixture.h"
#include "hostile/part_types.h"
#include "stage/geometry.h"

namespace {

struct Stage20BulletsTest : HostileFixture {
    int emitter = -1;
    int laser = -1;

    void SetUp() override {
        HostileFixture::SetUp();
        g->progress.stage = 20;
    }
    // A laser half at (x, y) facing +x with a live beam of width 32 (type 17) after a few
    // frames of growing.
    void BeamAlongX(double x, double y) {
        emitter = AddPart(*g, 4, 29, 0, 0, 0, 300, -1, 0);
        EnemyPart& p = g->enemyParts.slots[emitter];
        p.state = 2;
        p.x = x;
        p.y = y;
        p.trigger = 300;
        SpawnPartLaser(*g, p, emitter, 32, 0, 0, 17);
        laser = 0;
        BulletFrames(12);
    }
    int Shell(double x, double y, int heading, double speed) {
        const int slot = SpawnEnemyBullet(*g, true, 16, true, x, y, speed, heading, -1);
        BulletFrames(1);  // its first frame sets it up
        return slot;
    }
};

TEST_F(Stage20BulletsTest, ThePassKeepsTheRunningLasersSlot) {
    EXPECT_EQ(g->enemyBullets.bossLaserSlotA, -1);
    BeamAlongX(500, 600);
    EXPECT_EQ(g->enemyBullets.bossLaserSlotA, laser);
    EXPECT_EQ(g->enemyBullets.bossLaserSlotB, -1);
    EXPECT_GT(Bullet(laser).beamEndX, 800);
    g->enemyParts.slots[emitter].state = 3;  // its half is destroyed
    BulletFrames(1);
    EXPECT_EQ(g->enemyBullets.bossLaserSlotA, -1);
}

TEST_F(Stage20BulletsTest, AShellCrossingTheBeamIsMirroredOnIt) {
    BeamAlongX(500, 600);
    struct Case {
        int heading, mirrored;
    } cases[] = {{256, 768}, {128, 896}, {384, 640}, {900, 124}};
    for (const Case& c : cases) {
        const double startY = c.heading < 512 ? 590 : 610;  // on the side it comes from
        const int s = Shell(700, startY, c.heading, 3);
        int frames = 0;
        while (Bullet(s).heading == c.heading && frames < 20) {
            BulletFrames(1);
            ++frames;
        }
        EXPECT_EQ(Bullet(s).heading, c.mirrored) << c.heading;
        EXPECT_LT(frames, 8);
        ClearBullet(Bullet(s));
    }
}

TEST_F(Stage20BulletsTest, ItDoesNotBounceAgainWithinFiveFrames) {
    BeamAlongX(500, 600);
    // A slow shell sitting on the beam would flip every frame without the pause.
    const int s = Shell(700, 600, 256, 0.2);
    std::vector<int> flips;
    int heading = Bullet(s).heading;
    for (int f = 0; f < 16; ++f) {
        BulletFrames(1);
        if (Bullet(s).heading != heading) flips.push_back(f);
        heading = Bullet(s).heading;
    }
    ASSERT_GE(flips.size(), 2u);
    for (size_t i = 1; i < flips.size(); ++i) EXPECT_EQ(flips[i] - flips[i - 1], 5);
}

TEST_F(Stage20BulletsTest, WithoutARunningLaserNothingBounces) {
    const int s = Shell(700, 590, 256, 3);
    BulletFrames(10);
    EXPECT_EQ(Bullet(s).heading, 256);
}

TEST_F(Stage20BulletsTest, SpiralShellsOfBothKindsWindApartAsMirrorImages) {
    for (int direction : {0, 256, 700}) {
        const int a = SpawnEnemyBullet(*g, true, 19, false, 500, 620, 2.8, direction, 240);
        const int b = SpawnEnemyBullet(*g, true, 20, false, 500, 620, 2.8, direction, 240);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        for (int f = 0; f < 60; ++f) {
            BulletFrames(1);
            // Across the firing direction they lie on opposite sides, along it at the same
            // distance; their spins are opposite.
            auto along = [&](int s) {
                return (Bullet(s).x - 500) * g->trig.cos[direction] + (Bullet(s).y - 620) * g->trig.sin[direction];
            };
            auto across = [&](int s) {
                return -(Bullet(s).x - 500) * g->trig.sin[direction] + (Bullet(s).y - 620) * g->trig.cos[direction];
            };
            EXPECT_NEAR(along(a), along(b), 1e-6);
            EXPECT_NEAR(across(a), -across(b), 1e-6);
            EXPECT_EQ(NormalizeAngle(Bullet(a).facing + Bullet(b).facing), NormalizeAngle(2 * direction));
        }
        // They wind outward: a third of the spawn speed per frame.
        const double r = std::hypot(Bullet(a).x - 500, Bullet(a).y - 620);
        EXPECT_GT(r, 40);
        EXPECT_EQ(Bullet(a).cell, 4);
        EXPECT_EQ(Bullet(b).cell, 5);
        ClearBullet(Bullet(a));
        ClearBullet(Bullet(b));
    }
}

}  // namespace
