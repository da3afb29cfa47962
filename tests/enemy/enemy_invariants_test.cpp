// The soak's checks of the enemy side: a sound table passes, each kind of damage is
// named.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/invariants.h"
#include "enemy_fixture.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

namespace {

// The fixture runs every check on the enemy side over a small hand-built table, so a test can
// break one field and read back the message it causes.
struct EnemyInvariantsTest : EnemyFixture {
    std::string Fault() {
        // The three checks write into one report; an empty string means none of them found a
        // fault.
        InvariantReport r;
        CheckEnemies(r, g->enemies, g->enemyParts, g->map.targetCounter);
        CheckEnemyBullets(r, g->enemyBullets);
        CheckEnemyParts(r, g->enemyParts, g->enemies);
        return r.fault();
    }
    // A light tank with its turret, updated once so that it has initialised.
    Enemy& LightTank(double x, double y) {
        // The turret is there only after this first update, and the cases below reach for it
        // through partsB.
        Enemy& e = *Make(192, x, y);
        UpdateEnemy(*g, e.slot);
        return e;
    }
};

TEST_F(EnemyInvariantsTest, ALiveTableWithPartsAndBulletsPasses) {
    LightTank(600, 400);
    LightTank(700, 400);
    SpawnEnemyBullet(*g, true, 1, false, 640, 500, 2, 100, 64);
    // Without a turret here the part checks would pass with nothing to look at.
    ASSERT_GT(g->enemies.records[128].partCountB, 0);
    EXPECT_EQ(Fault(), "");
}

TEST_F(EnemyInvariantsTest, EachDamageIsNamed) {
    struct Case {
        const char* what;
        std::function<void(Game&)> spoil;
        const char* fault;
    };
    // The indices follow creation order: the tanks take records 128 and 129, the first one's
    // turret is part 0 and the shell is bullet 0. A normalCount of 1 therefore covers 128 and
    // leaves 129 beyond it.
    const Case cases[] = {
        {"a record beyond its layer's count",
         [](Game& g) { g.enemies.normalCount = 1; },
         "enemies[129]: live beyond its layer's creation count"},
        {"a write to a free slot already reset (its frame would not reset it again)",
         [](Game& g) { g.enemies.records[300].hitPoints = 5; },
         "enemies[300]: marked free and fresh, yet not a fresh record"},
        {"a heading that is not a number",
         [](Game& g) { g.enemies.records[128].heading = NAN; },
         "enemies[128]: heading outside 0..1024"},
        {"a turret listed on the wrong body",
         [](Game& g) { g.enemies.records[129].partsB[0] = g.enemies.records[128].partsB[0]; },
         "enemies[129]: a part in its lists is outside the table or hangs on another body"},
        {"a part on a freed body",
         [](Game& g) {
             const int part = g.enemies.records[128].partsB[0];
             g.enemies.records[128] = Enemy{};
             // The blank record loses its index too; with it restored, the turret still hanging on
             // slot 128 is what remains wrong.
             g.enemies.records[128].slot = 128;
             (void)part;
         },
         "enemyParts[0]: alive on a freed host"},
        {"a target the counter no longer knows",
         [](Game& g) {
             g.enemies.records[128].state = 2;
             // Both tanks were made as non-targets, so the counter was never raised for this one.
             g.enemies.records[128].target = 1;
         },
         "enemies: more live targets than the target counter"},
        {"a bullet flying nowhere",
         [](Game& g) { g.enemyBullets.slots[0].x = INFINITY; },
         "enemyBullets[0]: position or motion not finite"},
        {"a part of no type",
         [](Game& g) { g.enemyParts.slots[0].type = 99; },
         "enemyParts[0]: type outside 0..38"},
    };
    for (const Case& c : cases) {
        // Each case needs a new game, or the damage of the one before would carry over; gtest
        // calls SetUp only once per test, hence the call by hand.
        g = std::make_unique<Game>(kit);
        SetUp();
        LightTank(600, 400);
        LightTank(700, 400);
        SpawnEnemyBullet(*g, true, 1, false, 640, 500, 2, 100, 64);
        // No frame runs between the damage and the check, so nothing can overwrite it first.
        c.spoil(*g);
        EXPECT_EQ(Fault(), c.fault) << c.what;
    }
}

}  // namespace
