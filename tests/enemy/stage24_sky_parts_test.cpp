// The parts and bullets of stage 24's sky: the fortress's guns wait for the fixed view, the
// jet fighter's saw spins up while it rams and its mine launchers keep their limits, the
// weaving beams mirror each other, a trail hurts only while it glows, and a missile above
// the view comes back down.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "enemy/sky_arena_fixture.h"
#include "stage/geometry.h"

namespace {

struct SkyPartsTest : SkyArenaFixture {
    // A bullet of the type placed in the sky's fixed view, returned by slot.
    EnemyBullet& Place(int type, double x, double y, double speed, int angle) {
        const int slot = SpawnEnemyBullet(*g, true, type, true, x, y, speed, angle, -1);
        EXPECT_GE(slot, 0);
        return g->enemyBullets.slots[slot];
    }
};

TEST_F(SkyPartsTest, TheFortressGunsWaitForTheFixedView) {
    Open(3);
    Enemy* f = FortressRises();
    ASSERT_NE(f, nullptr);
    while (g->camera.fixedViewX < 0 && f->state == 2 && g->stage.frameCounter < 3000) {
        Frame();
        if (g->camera.fixedViewX >= 0) break;
        ASSERT_EQ(LiveBullets(), 0) << "frame " << g->stage.frameCounter;
        for (int slot = 1; slot <= 6; ++slot) {
            if (const EnemyPart* gun = PartAt(*f, true, slot)) {
                ASSERT_LE(gun->age, 1);
            }
        }
    }
    EXPECT_GE(g->camera.fixedViewX, 0);
    // In the sky they open up.
    RunUntil([&] { return LiveBullets() > 0; }, 1500);
    EXPECT_GT(LiveBullets(), 0);
}

TEST_F(SkyPartsTest, TheSawSpinsUpAndSwellsOnlyWhileTheFighterRams) {
    Enemy* jet = JetFighter();
    ASSERT_NE(jet, nullptr);
    EnemyPart* saw = PartAt(*jet, false, 0);
    ASSERT_NE(saw, nullptr);
    struct Case {
        int ram;
        double spin, scale;
        int contact;
    };
    for (const Case c : {Case{2, 24, 110, 1}, Case{0, 16, 90, 0}}) {
        for (int i = 0; i < 30; ++i) {
            jet->timerD = c.ram;
            jet->age = 100;  // clear of the turn that starts a ram
            Frame();
        }
        EXPECT_EQ(saw->work, c.spin) << c.ram;
        EXPECT_EQ(saw->scale, c.scale) << c.ram;
        EXPECT_EQ(jet->contactRepeat, c.contact) << c.ram;
    }
}

TEST_F(SkyPartsTest, MineLaunchersWaitForAge161AndFewerThan30Mines) {
    struct Case {
        int minesKept;
        bool launches;
    };
    for (const Case c : {Case{0, true}, Case{30, false}}) {
        SCOPED_TRACE(c.minesKept);
        g = std::make_unique<Game>(kit);
        Enemy* jet = JetFighter();
        ASSERT_NE(jet, nullptr);
        const EnemyPart* launcher = PartAt(*jet, true, 1);
        ASSERT_NE(launcher, nullptr);
        int firstAge = -1;
        for (int i = 0; i < 600; ++i) {
            for (int k = 0; k < c.minesKept; ++k) {
                Hazard& h = g->effects.hazards[k];
                h = Hazard{};
                h.state = 2;
                h.kind = 1;
                h.x = 100 + 20 * k;  // far off the fight
                h.y = 100;
                h.hitPoints = 1000;
            }
            jet->timerD = 0;
            jet->age = 100;
            Frame();
            int mines = 0;  // launched by the fighter, beyond the ones kept
            for (int k = c.minesKept; k < kHazardSlots; ++k) mines += g->effects.hazards[k].state != 0;
            if (mines > 0 && firstAge < 0) firstAge = launcher->age;
        }
        EXPECT_EQ(firstAge >= 0, c.launches);
        if (c.launches) {
            EXPECT_GE(firstAge, 161);
        }
    }
}

// The four launchers share one period: the wing pair (slots 1, 2) on its beat, the nose
// pair (slots 3, 4) half a period later.
TEST_F(SkyPartsTest, TheFourMineLaunchersShareOnePeriod) {
    Enemy* jet = JetFighter();
    ASSERT_NE(jet, nullptr);
    const int period = ScaleFireInterval(*g, 80);
    const int half = ScaleFireInterval(*g, 40);
    ASSERT_NE(half, 0);
    std::vector<int> launchAges[5];
    for (int i = 0; i < 1200; ++i) {
        for (Hazard& h : g->effects.hazards) h = Hazard{};  // the mines' limit never holds
        g->player.status.invulnerability = 100;
        jet->timerD = 0;
        jet->age = 100;
        Frame();
        for (int slot = 1; slot <= 4; ++slot) {
            const EnemyPart* launcher = PartAt(*jet, true, slot);
            ASSERT_NE(launcher, nullptr);
            if (launcher->age > 161 && launcher->counter[0] == 0)  // launched this frame
                launchAges[slot].push_back(launcher->age - 1);
        }
    }
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_GE(launchAges[slot].size(), 2u);
        EXPECT_EQ(launchAges[slot].size(), launchAges[1].size());
        for (size_t k = 0; k < launchAges[slot].size(); ++k) {
            EXPECT_EQ(launchAges[slot][k] % period, slot <= 2 ? 0 : half);
            if (k > 0) {
                EXPECT_EQ(launchAges[slot][k] - launchAges[slot][k - 1], period);
            }
        }
    }
}

TEST_F(SkyPartsTest, TheTwoWeavingBeamsMirrorEachOtherAboutTheAim) {
    InTheSky(1);
    const double x = kSkyViewX + 240, y = kSkyViewY + 100;
    const int aim = 300;
    EnemyBullet& a = Place(20, x, y, 0, aim);
    EnemyBullet& b = Place(21, x, y, 0, aim);
    RunStageFrame(*g);  // they set out
    int widest = 0;
    for (int i = 0; i < 40 && a.state == 2 && b.state == 2; ++i) {
        RunStageFrame(*g);
        const int da = AngleDiff(a.heading, aim), db = AngleDiff(b.heading, aim);
        EXPECT_EQ(da, -db) << i;
        widest = std::max(widest, std::abs(da));
        // Mirror images across the line of the aim.
        const double ax = a.x - x, ay = a.y - y, bx = b.x - x, by = b.y - y;
        const double c = g->trig.cos[aim], s = g->trig.sin[aim];
        EXPECT_NEAR(ax * c + ay * s, bx * c + by * s, 1e-6);
        EXPECT_NEAR(-ax * s + ay * c, bx * s - by * c, 1e-6);
    }
    EXPECT_EQ(widest, 256);
    EXPECT_GT(Bullets(22), 0);
    EXPECT_GT(Bullets(23), 0);
}

TEST_F(SkyPartsTest, ATrailHurtsOnlyWhileItGlowsAndFadesFastOnceItHits) {
    InTheSky(1);
    const PlayerTank& t = g->player.tank;
    // Away from the tank: harmful for its first 20 frames, gone after 51.
    EnemyBullet& far = Place(22, t.x + 200, t.y, 0, 0);
    int harmful = 0, frames = 0;
    while (far.state != 0 && frames < 100) {
        RunStageFrame(*g);
        ++frames;
        harmful += far.harmful;
    }
    EXPECT_EQ(harmful, 21);  // the frame it is laid down and 20 more
    EXPECT_EQ(frames, 52);
    // On the tank: one hit, then no more harm while it fades twice as fast.
    EnemyBullet& near = Place(23, t.x, t.y, 0, 0);
    RunStageFrame(*g);
    RunStageFrame(*g);
    EXPECT_EQ(near.state, 3);
    EXPECT_EQ(near.harmful, 0);
    frames = 0;
    while (near.state != 0 && frames < 100) {
        RunStageFrame(*g);
        ++frames;
        EXPECT_EQ(near.harmful, 0);
    }
    EXPECT_LE(frames, 33);
}

TEST_F(SkyPartsTest, AMissileAboveTheViewComesBackDown) {
    InTheSky(1);
    EnemyBullet& m = Place(25, kSkyViewX + 100, kSkyViewY + 40, 4.8, 768);
    double top = m.y;
    int frames = 0;
    while (m.state != 0 && frames < 600) {
        RunStageFrame(*g);
        ++frames;
        top = std::min(top, m.y);
    }
    EXPECT_LT(top, kSkyViewY - 100);  // it left the view at the top and stayed in play
    EXPECT_GT(frames, 150);           // long enough to come back down through the view
}

}  // namespace
