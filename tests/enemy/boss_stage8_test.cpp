// The stage-8 bosses on their own map: the lift opens once the camera holds it, the
// battleship rises and cannot be hit until it has, the floor shakes and the camera goes
// back; the battleship's wreck gives way to the hover craft, and only the two together
// clear the stage.
#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "enemy/boss_stage_fixture.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"

namespace {

struct BossStage8Test : BossStageFixture {
    // The battleship risen and the camera back on the tank.
    Enemy* RisenBattleship() {
        Load(8);
        RunUntil([&] {
            const Enemy* b = Find(24);
            return b && b->scalePercent == 100 && g->camera.mode == -2;
        }, 1500);
        return Find(24);
    }
    void KillAndWait(Enemy& e) {
        DamageEnemy(*g, e, e.hitPoints);
        RunUntil([&] { return e.state != 3 && e.state != 4; }, 200);
        Frame();  // what takes its place sets itself up
    }
};

TEST_F(BossStage8Test, TheLiftOpensTheBattleshipRisesAndTheCameraComesBack) {
    Load(8);
    Frame();
    Enemy* ship = Find(24);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->scalePercent, 50);
    EXPECT_EQ(g->map.targetCounter, 2);
    EXPECT_EQ(Phase(), -1);
    // The doors wait for the camera to hold the lift, then take 128 frames.
    RunUntil([&] { return g->camera.mode == 2; }, 600);
    const int doors = RunUntil([&] { return Phase() == 1; }, 600);
    EXPECT_GE(doors, 127);
    EXPECT_LE(doors, 129);
    // A shell on the rising battleship does nothing.
    const int full = ship->hitPoints;
    int rising = 0;
    while (ship->scalePercent < 99.5) {
        ShellAt(ship->x, ship->y, 400);
        Frame();
        EXPECT_EQ(ship->hitPoints, full);
        ++rising;
    }
    EXPECT_EQ(rising, 99);
    EXPECT_EQ(Find(25), nullptr);  // the lift is gone
    RunUntil([&] { return g->camera.mode == -2; }, 200);
    EXPECT_EQ(g->camera.mode, -2);
    EXPECT_EQ(Find(26), nullptr);  // and its base, once the floor stopped shaking
    ShellAt(ship->x, ship->y, 400);
    Frame();
    EXPECT_LT(ship->hitPoints, full);
}

TEST_F(BossStage8Test, BothFormsMustFallToClearTheStage) {
    Enemy* ship = RisenBattleship();
    ASSERT_NE(ship, nullptr);
    const double x = ship->x, y = ship->y;
    KillAndWait(*ship);
    EXPECT_EQ(g->stage.cleared, 0);
    EXPECT_EQ(g->map.targetCounter, 1);
    Enemy* craft = Find(27);
    ASSERT_NE(craft, nullptr);
    EXPECT_NEAR(craft->x, x, 1e-9);
    EXPECT_NEAR(craft->y, y, 1e-9);
    EXPECT_EQ(craft->hitPoints, 29000);
    // Only the craft's own parts hang on its slot: the battleship's went with it.
    int parts = 0;
    for (const EnemyPart& p : g->enemyParts.slots) parts += p.state != 0 && p.host == craft->slot;
    EXPECT_EQ(parts, 8);
    EXPECT_EQ(craft->target, 1);
    EXPECT_EQ(g->hud.bossGaugeLength, 150);
    const int slot = craft->slot;
    KillAndWait(*craft);
    EXPECT_EQ(g->stage.cleared, 1);
    EXPECT_EQ(g->map.targetCounter, 0);
    for (const EnemyPart& p : g->enemyParts.slots) EXPECT_FALSE(p.state != 0 && p.host == slot);
}

TEST_F(BossStage8Test, TheHoverCraftKeepsToItsBandAndItsDistance) {
    Enemy* ship = RisenBattleship();
    ASSERT_NE(ship, nullptr);
    KillAndWait(*ship);
    Enemy* craft = Find(27);
    ASSERT_NE(craft, nullptr);
    craft->hitPoints = 1000000;  // it must live through the whole watch
    // While it drifts across its band the craft never leaves it by more than its turn.
    PlayerTank& tank = g->player.tank;
    for (int f = 0; f < 2400; ++f) {
        Frame();
        EXPECT_GE(craft->x, 448 - 24) << f;
        EXPECT_LE(craft->x, 736 + 24) << f;
    }
    // A tank that keeps level with it: the craft hovers 160 to 192 pixels away, swaying
    // as its laser pushes it on and it backs off again, never closing in or running off.
    for (double startY : {craft->y + 40, craft->y - 40, craft->y + 400}) {
        tank.y = startY;
        double sum = 0, nearest = 1e9, furthest = 0;
        int n = 0;
        for (int f = 0; f < 900; ++f) {
            tank.x = craft->x;
            Frame();
            if (f < 300) continue;
            const double dy = std::abs(tank.y - craft->y);
            sum += dy, ++n;
            nearest = std::min(nearest, dy);
            furthest = std::max(furthest, dy);
        }
        EXPECT_GE(sum / n, 150) << startY;
        EXPECT_LE(sum / n, 210) << startY;
        EXPECT_GE(nearest, 90) << startY;
        EXPECT_LE(furthest, 260) << startY;
    }
}

TEST_F(BossStage8Test, AVolleyIsAnnouncedByTheWarningLights) {
    Enemy* ship = RisenBattleship();
    ASSERT_NE(ship, nullptr);
    KillAndWait(*ship);
    Enemy* craft = Find(27);
    ASSERT_NE(craft, nullptr);
    craft->hitPoints = 1000000;
    int lightsOn = -1, firstShell = -1;
    for (int f = 0; f < 3000 && firstShell < 0; ++f) {
        Frame();
        bool lit = false;
        for (int slot = 1; slot <= 4; ++slot) {
            const int p = craft->partsB[slot];
            if (p >= 0 && g->enemyParts.slots[p].trigger != 0) lit = true;
        }
        if (lit && lightsOn < 0) lightsOn = f;
        for (const EnemyBullet& b : g->enemyBullets.slots)
            if (lightsOn >= 0 && b.state != 0 && b.type == kBulletShell) firstShell = f;
    }
    ASSERT_GE(lightsOn, 0);
    ASSERT_GE(firstShell, 0);
    EXPECT_EQ(firstShell - lightsOn, 88);
}

}  // namespace
