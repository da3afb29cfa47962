// Stage 24's sky half on an open arena, started where the fortress tank's death leaves it:
// the director on the map, the flying fortress just created. The take-off, the double,
// the director's sky and the fight hand over to each other through the stage-wide values
// once each and in order; the fixed view holds until the stage is cleared, and the stage
// clears only after the last form has fallen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "enemy/sky_arena_fixture.h"
#include "stage/geometry.h"

namespace {

struct SkyTest : SkyArenaFixture {};

// The stage-wide values every hand-over goes through.
struct Values {
    int split, event, mode, viewX, viewY, dark, targets, music;
    bool operator==(const Values& o) const {
        return split == o.split && event == o.event && mode == o.mode && viewX == o.viewX &&
               viewY == o.viewY && dark == o.dark && targets == o.targets && music == o.music;
    }
};

std::string Show(const Values& v) {
    return "split " + std::to_string(v.split) + " event " + std::to_string(v.event) +
           " camera " + std::to_string(v.mode) + " view " + std::to_string(v.viewX) + "," +
           std::to_string(v.viewY) + " dark " + std::to_string(v.dark) + " targets " +
           std::to_string(v.targets) + " music " + std::to_string(v.music);
}

TEST_F(SkyTest, EveryHandOverHappensOnceAndInOrder) {
    Open(1);
    EXPECT_EQ(g->map.targetCounter, 2);  // the fortress tank and the flying fortress
    const int16_t split = g->stage.objectSplit;
    FortressRises();
    // The camera's pans are the bosses' own business: only whether it follows the tank
    // again counts here, and the darkening by whether it is none, some or all.
    auto snapshot = [&] {
        const int dark = g->player.status.darkening;
        return Values{g->stage.objectSplit, g->player.tank.stageEvent,
                      g->camera.mode == kCameraFollow ? 1 : 0, g->camera.fixedViewX,
                      g->camera.fixedViewY, dark == 0 ? 0 : dark == 255 ? 2 : 1,
                      g->map.targetCounter, g->sound.playingSlot};
    };
    std::vector<Values> seen{snapshot()};
    for (int frame = 0; frame < 4000 && Fortress(); ++frame) {
        Frame();
        if (Enemy* f = Fortress(); f && g->camera.fixedViewX >= 0 && g->player.tank.stageEvent == 0 &&
                                   f->age > 400 && f->state == 2)
            f->hitPoints = 0, f->state = 3;  // shot down at last
        const Values v = snapshot();
        if (!(v == seen.back())) seen.push_back(v);
    }
    const int none = -1, last = 1;  // no piece yet; the last boss's piece
    const std::vector<Values> expected = {
        {split, 0, 0, -1, -1, 0, 1, none},  // the fortress unfolds; the camera goes to it
        {9999, 0, 0, -1, -1, 0, 1, none},   // take-off: the tank is frozen
        {9999, 2, 0, -1, -1, 0, 1, none},   // the double takes over; the camera returns
        {9999, 2, 1, -1, -1, 0, 1, none},   // ... and follows the double
        {9999, 2, 1, -1, -1, 1, 1, none},   // it flies off and the screen darkens
        {9999, 3, 1, -1, -1, 2, 1, none},   // black
        {9999, 3, 1, 960, 800, 2, 1, last}, // the sky: the fixed view and the music
        {9999, 3, 1, 960, 800, 1, 1, last}, // the strips stream and the screen brightens
        {9999, 3, 1, 960, 800, 0, 1, last}, // full light; the double climbs into view
        {0, 0, 1, 960, 800, 0, 1, last},    // the double hands the tank back
        {0, 0, 1, 960, 800, 0, 0, last},    // the fortress is shot down
        {0, 0, 1, 960, 800, 0, 0, none},    // it has fallen: the music stops
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(seen[i] == expected[i]) << i << ": " << Show(seen[i]) << " / " << Show(expected[i]);
    }
    EXPECT_TRUE(g->stage.cleared);
}

TEST_F(SkyTest, TheTankStaysInTheArenaWhileTheFortressTakesOff) {
    Open(1);
    Enemy* f = FortressRises();
    ASSERT_NE(f, nullptr);
    RunUntil([&] { return f->age >= 64; }, 100);
    // Wherever the tank is put it is back inside the box on the next frame, and frozen.
    struct Case {
        double x, y, wantX, wantY;
    };
    const Case cases[] = {{100, 1000, kTakeOffBoxLeft, 1000},
                          {3000, 1000, kTakeOffBoxRight, 1000},
                          {1000, 50, 1000, kTakeOffBoxTop},
                          {1000, 1700, 1000, kTakeOffBoxBottom},
                          {1000, 1000, 1000, 1000}};
    for (const Case& c : cases) {
        g->player.tank.x = c.x;
        g->player.tank.y = c.y;
        pad.now.padBits = 2;  // left held: the tank must not drive
        Frame();
        EXPECT_EQ(f->timerD, 0);
        EXPECT_EQ(g->player.tank.x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(g->player.tank.y, c.wantY) << c.x << "," << c.y;
    }
}

TEST_F(SkyTest, TheWingsSpreadBeforeTheEnginesStartAndItFliesOffToTheRight) {
    Open(1);
    Enemy* f = FortressRises();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Heard(53));  // the transformation
    const EnemyPart* rightWing = PartAt(*f, false, 3);
    ASSERT_NE(rightWing, nullptr);
    RunUntil([&] { return f->speed > 0; }, 400);
    EXPECT_EQ(f->scalePercent, 120);
    EXPECT_EQ(rightWing->side, 208);
    EXPECT_EQ(PartAt(*f, false, 2)->side, -208);
    EXPECT_TRUE(Heard(54));  // the engines
    const double startX = f->x;
    RunUntil([&] { return f->timerD == 1; }, 400);
    EXPECT_EQ(f->timerD, 1);
    EXPECT_GT(startX, 0);
    // Gone beyond the map's right edge, and now it can be hit.
    EXPECT_EQ(f->x, 80 * 32 + 288);
    EXPECT_EQ(f->y, 56 * 16);
    EXPECT_EQ(f->hitLevel, 2);
    EXPECT_EQ(f->drawHeading, 768);
}

TEST_F(SkyTest, NoDoubleWhenTheTankIsLostBeforeTheHandOver) {
    struct Case {
        const char* what;
        bool destroyed;
    };
    for (const Case c : {Case{"destroyed", true}, Case{"out of fuel", false}}) {
        SCOPED_TRACE(c.what);
        g = std::make_unique<Game>(kit);
        Open(1);
        Enemy* f = FortressRises();
        ASSERT_NE(f, nullptr);
        RunUntil([&] { return f->timerD == 1; }, 1000);
        ASSERT_EQ(f->timerD, 1);
        for (int i = 0; i < 100; ++i) {
            if (c.destroyed) {
                if (g->player.tankDestroyedCounter == 0) g->player.tankDestroyedCounter = 1;
                RunStageFrame(*g);
            } else {
                g->progress.fuel = 0;
                RunStageFrame(*g);
            }
        }
        EXPECT_EQ(Count(kFlightDoubleType), 0);
        EXPECT_EQ(g->player.tank.stageEvent, 0);
        EXPECT_EQ(f->timerD, 1);
        EXPECT_LT(g->camera.fixedViewX, 0);
    }
}

TEST_F(SkyTest, TheDoubleUnfoldsFliesOffAndBringsTheTankBackIntoTheFixedView) {
    Open(1);
    FortressRises();
    RunUntil([&] { return Count(kFlightDoubleType) > 0; }, 1000);
    Enemy* d = Find(kFlightDoubleType);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(g->player.tank.stageEvent, 2);  // the real tank is hidden
    RunUntil([&] { return d->frame == 7; }, 200);
    EXPECT_EQ(d->scalePercent, 100);
    RunUntil([&] { return d->scalePercent == 120; }, 200);
    EXPECT_EQ(d->scalePercent, 120);
    EXPECT_EQ(PartAt(*d, false, 0), nullptr);  // the treads have folded away
    RunUntil([&] { return d->speed > 0; }, 200);
    EXPECT_TRUE(Heard(52));  // the jet
    RunUntil([&] { return g->player.tank.stageEvent == 3; }, 400);
    EXPECT_EQ(d->drawHeading, 768);
    RunUntil([&] { return g->player.tank.stageEvent == 0; }, 1000);
    EXPECT_EQ(d->state, 0);
    const PlayerTank& t = g->player.tank;
    EXPECT_EQ(t.x, kDoubleReturnX);
    EXPECT_GT(t.y, kSkyViewY + 240);  // it stopped in the lower half of the view
    EXPECT_LT(t.y, kSkyViewY + 464);
    EXPECT_EQ(t.viewAngle, 768);
    EXPECT_EQ(t.bodyAngle, 768);
    EXPECT_EQ(t.skipMove, 0);  // spent by the first frame after
    EXPECT_EQ(g->stage.objectSplit, 0);
}

TEST_F(SkyTest, TheDirectorClearsTheArenaAndStreamsTwentyFiveStrips) {
    Open(1);
    for (int row : {13, 30, 50})
        for (int column : {13, 40, 66}) g->map.terrain.Set(row * StageMap::kColumns + column, 1);
    g->map.terrain.Set(12 * StageMap::kColumns + 40, 1);  // outside the cleared block
    FortressRises();
    int strips = 0;
    int cells[3] = {};
    RunUntil([&] {
        for (const Enemy& e : g->enemies.records)
            if (e.type == kGroundStripType && e.state == 2 && e.age == 1) {
                ++strips;
                if (e.frame >= 0 && e.frame < 3) ++cells[e.frame];
                EXPECT_LT(e.slot, kNormalLayerFirst);
            }
        return g->stage.layerSwitchA > g->stage.layerSwitchB;
    }, 3000);
    Frame();
    for (const Enemy& e : g->enemies.records)
        if (e.type == kGroundStripType && e.state == 2 && e.age == 1) ++strips, ++cells[e.frame];
    EXPECT_EQ(strips, 25);
    EXPECT_EQ(cells[2], 23);
    EXPECT_EQ(cells[1], 1);
    EXPECT_EQ(cells[0], 1);
    for (int row : {13, 30, 50})
        for (int column : {13, 40, 66})
            EXPECT_EQ(g->map.terrain[row * StageMap::kColumns + column], 0);
    EXPECT_EQ(g->map.terrain[12 * StageMap::kColumns + 40], 1);
    EXPECT_EQ(g->stage.layers[0].opacity, 255);
    // The climb: the forest shrinks toward a quarter and the mountains and clouds come in.
    RunUntil([&] { return g->stage.layers[3].opacity == 192; }, 3000);
    EXPECT_EQ(g->stage.layers[0].opacity, 0);
    EXPECT_EQ(g->stage.layers[1].opacity, 255);
    EXPECT_EQ(g->stage.layers[2].opacity, 192);
    EXPECT_LT(g->stage.layers[0].sizeFactor, 0.4);
    EXPECT_EQ(Count(kGroundStripType), 0);  // all streamed past
}

TEST_F(SkyTest, TheFixedViewHoldsThroughTheFightAndTheTankStaysInIt) {
    Enemy* f = InTheSky(1);
    ASSERT_NE(f, nullptr);
    // Steer the tank hard to each side and down into each corner while the fortress
    // fights (up would run it into the fortress, which shoves it back).
    const uint32_t corners[4] = {2, 4, 1 | 2, 1 | 4};
    for (int i = 0; i < 1200; ++i) {
        pad.now.padBits = corners[(i / 300) % 4];
        Frame();
        ASSERT_EQ(g->camera.fixedViewX, kSkyViewX);
        ASSERT_EQ(g->camera.fixedViewY, kSkyViewY);
        const PlayerTank& t = g->player.tank;
        ASSERT_GE(t.x, kSkyViewX + 16);
        ASSERT_LE(t.x, kSkyViewX + 464);
        ASSERT_GE(t.y, kSkyViewY + 16);
        ASSERT_LE(t.y, kSkyViewY + 464);
        if (i % 300 == 299) {
            // It got to the side it was steered to.
            const bool left = (corners[(i / 300) % 4] & 2) != 0;
            EXPECT_EQ(t.x, left ? kSkyViewX + 16 : kSkyViewX + 464) << i;
        }
    }
    // It bobbed between about 32 and 110 pixels below the view's top, and its guns fired.
    EXPECT_GE(f->y, kSkyViewY + 20);
    EXPECT_LE(f->y, kSkyViewY + 120);
    EXPECT_GT(g->stage.liveBulletCount, 0);
}

// The death on each difficulty: how long it takes, and whether the jet fighter follows.
TEST_F(SkyTest, TheDeathIsShortAndTheJetFighterFollowsOnlyOnHardAndUltra) {
    struct Case {
        int difficulty;
        int frames;
        bool jet;
    };
    for (const Case c : {Case{0, 240, false}, Case{1, 240, false}, Case{2, 80, true},
                         Case{3, 80, true}}) {
        SCOPED_TRACE(c.difficulty);
        g = std::make_unique<Game>(kit);
        Enemy* f = InTheSky(c.difficulty);
        ASSERT_NE(f, nullptr);
        DamageEnemy(*g, *f, f->hitPoints);
        const int n = RunUntil([&] { return f->state == 0; }, 400);
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(Count(kJetFighterType) > 0, c.jet);
        // Only the fortress tank pays: no wreck of the flying fortress.
        EXPECT_EQ(g->effects.wrecks[0].state, 0);
        EXPECT_EQ(g->stage.cleared != 0, !c.jet);
    }
}

TEST_F(SkyTest, OnHardTheStageClearsOnlyWhenTheJetFighterFalls) {
    Enemy* f = InTheSky(2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(g->map.targetCounter, 2);
    DamageEnemy(*g, *f, f->hitPoints);
    RunUntil([&] { return f->state == 0; }, 400);
    EXPECT_EQ(g->map.targetCounter, 1);
    Enemy* jet = Find(kJetFighterType);
    ASSERT_NE(jet, nullptr);
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_FALSE(g->stage.cleared);
    EXPECT_EQ(g->stage.clearTimer, 0);
    DamageEnemy(*g, *jet, jet->hitPoints);
    EXPECT_EQ(RunUntil([&] { return jet->state == 0; }, 400), 160);
    EXPECT_TRUE(g->stage.cleared);
    EXPECT_EQ(g->sound.playingSlot, -1);
    // The result screen waits only for the last mines and shells to go.
    RunUntil([&] { return g->stage.clearTimer > 0; }, 3000);
    EXPECT_GT(g->stage.clearTimer, 0);
}

TEST_F(SkyTest, BelowAThirdItLosesItsWingsAndGunsAndFiresMissiles) {
    Enemy* f = InTheSky(1);
    ASSERT_NE(f, nullptr);
    const int before = f->hitPoints;
    DamageEnemy(*g, *f, before - before / 3);
    Frame();
    EXPECT_EQ(f->frame, 1);
    EXPECT_EQ(f->circleRadius[3], -1);
    for (int slot : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(PartAt(*f, false, slot), nullptr) << slot;
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(PartAt(*f, true, slot), nullptr) << slot;
    EXPECT_NE(PartAt(*f, false, 5), nullptr);  // the inner jets,
    EXPECT_NE(PartAt(*f, true, 0), nullptr);   // the cross gun and the hatches stay
    EXPECT_NE(PartAt(*f, true, 9), nullptr);
    // The missiles fly up the view in a fan and fall back; none leaves through the top.
    int most = 0;
    for (int i = 0; i < 700; ++i) {
        Frame();
        most = std::max(most, Bullets(25));
        for (const EnemyBullet& b : g->enemyBullets.slots) {
            if (b.state != 2 || b.type != 25 || b.age != 1) continue;
            const int a = NormalizeAngle(b.heading);
            EXPECT_GE(a, 704);
            EXPECT_LE(a, 832);
            EXPECT_NEAR(std::hypot(b.vx, b.vy), 4.8, 1e-9);
        }
    }
    EXPECT_GT(most, 4);
}

// The whole sky fight played out: the tank weaves under the fortress firing, its crew
// kept alive, until the stage is cleared; on HARD the jet fighter is shot down as well.
TEST_F(SkyTest, TheTankShootsTheSkyDownToTheClear) {
    struct Case {
        int difficulty;
        bool jet;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.difficulty);
        g = std::make_unique<Game>(kit);
        for (int16_t& level : g->progress.upgradeLevel) level = 8;
        ASSERT_NE(InTheSky(c.difficulty), nullptr);
        bool sawJet = false;
        int frames = 0;
        while (!g->stage.cleared && frames < 40000) {
            const bool left = (frames / 150) % 2 == 0;
            pad.now.padBits = (left ? 2u : 4u) | 16u;
            Frame();
            ++frames;
            sawJet = sawJet || Count(kJetFighterType) > 0;
            ASSERT_EQ(g->camera.fixedViewX, kSkyViewX);
        }
        EXPECT_TRUE(g->stage.cleared);
        EXPECT_EQ(sawJet, c.jet);
        // The result screen waits while the last form falls out of the sky.
        RunUntil([&] {
            EXPECT_LE(g->stage.clearTimer, 1);
            return Count(kFlyingFortressType) + Count(kJetFighterType) == 0;
        }, 400);
        EXPECT_EQ(Count(kFlyingFortressType) + Count(kJetFighterType), 0);
        RunUntil([&] { return g->stage.clearTimer > 100; }, 3000);
        EXPECT_GT(g->stage.clearTimer, 100);
    }
}

}  // namespace
