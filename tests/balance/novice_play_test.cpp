// The novice as the autopilot plays it, on stage 1's real map: beside a pilot of the same
// make, it does not step out of a shell's way, it turns to a barrel it has just seen only
// after 20 frames, and it leaves a fallen crew member's hand-over to the game. Each case
// asks both players the same frame twice, with and without the thing they should react
// to, and compares their answers; the stage itself does not run between the questions.
#include <gtest/gtest.h>

#include <memory>

#include "core/null_kit.h"
#include "game/game.h"
#include "game/stage_flow.h"
#include "pilot.h"

namespace {

bool SameInput(const RawInput& a, const RawInput& b) {
    for (int k = 0; k < 256; ++k)
        if (a.keys[k] != b.keys[k]) return false;
    return a.mouseButtons == b.mouseButtons && a.mouseDx == b.mouseDx && a.mouseDy == b.mouseDy;
}

struct Players {
    NoviceEyes eyes;
    Autopilot novice;
    Autopilot pilot;
    Players() {
        novice.dodge = false;
        novice.handOver = false;
        novice.eyes = &eyes;
    }
};

class NovicePlay : public ::testing::Test {
protected:
    NullKit kit;
    std::unique_ptr<Game> g = std::make_unique<Game>(kit);

    void SetUp() override {
        g->progress.stage = 1;
        g->progress.difficulty = 1;
        ASSERT_TRUE(StartStage(*g));
        RunStageFrame(*g);  // the stage's objects take their places
    }
    // A barrel standing active on the map, to be moved next to the tank.
    Enemy* Barrel() {
        for (Enemy& e : g->enemies.records)
            if (e.state == 2 && e.type == kEnemyBarrel) return &e;
        return nullptr;
    }
};

TEST_F(NovicePlay, TheNoviceDoesNotDodgeAShellComingAtIt) {
    const PlayerTank& t = g->player.tank;
    EnemyBullet& shell = g->enemyBullets.slots[0];
    shell = EnemyBullet{};
    shell.type = 1;
    shell.x = t.x;  // from ahead, straight at the tank: the way out is to the side
    shell.y = t.y - 60;
    shell.vy = 2;
    shell.circleRadius[0] = 3;
    shell.damage = 32;
    Players with, without;
    bool pilotDodged = false;
    for (int f = 0; f < 10; ++f) {
        shell.state = 2;
        const RawInput noviceSeeing = with.novice.Next(*g), pilotSeeing = with.pilot.Next(*g);
        shell.state = 0;
        const RawInput noviceBlind = without.novice.Next(*g), pilotBlind = without.pilot.Next(*g);
        EXPECT_TRUE(SameInput(noviceSeeing, noviceBlind)) << f;
        pilotDodged = pilotDodged || !SameInput(pilotSeeing, pilotBlind);
    }
    EXPECT_TRUE(pilotDodged) << "the shell was not one to dodge: the case proves nothing";
}

TEST_F(NovicePlay, TheNoviceTurnsToANewEnemyTwentyFramesAfterSeeingIt) {
    Enemy* barrel = Barrel();
    ASSERT_NE(barrel, nullptr);
    const PlayerTank& t = g->player.tank;
    const double awayX = barrel->x, awayY = barrel->y;
    const double nearX = t.x + 150, nearY = t.y - 150;  // in view, up and to the right
    Players with, without;
    int noviceFirst = -1, pilotFirst = -1;
    for (int f = 0; f < 40; ++f) {
        barrel->x = nearX, barrel->y = nearY;
        const RawInput noviceSeeing = with.novice.Next(*g), pilotSeeing = with.pilot.Next(*g);
        barrel->x = awayX, barrel->y = awayY;
        const RawInput noviceBlind = without.novice.Next(*g), pilotBlind = without.pilot.Next(*g);
        if (noviceFirst < 0 && !SameInput(noviceSeeing, noviceBlind)) noviceFirst = f;
        if (pilotFirst < 0 && !SameInput(pilotSeeing, pilotBlind)) pilotFirst = f;
    }
    EXPECT_EQ(pilotFirst, 0);
    EXPECT_EQ(noviceFirst, NoviceEyes::kReactionFrames);
}

TEST_F(NovicePlay, TheNoviceLeavesAFallenCrewMembersHandOverToTheGame) {
    GameProgress& p = g->progress;
    p.crewHitPoints[p.crew[p.activeCrew]] = 0;
    Players players;
    bool pilotPressed = false;
    for (int f = 0; f < 10; ++f) {
        EXPECT_EQ(players.novice.Next(*g).mouseButtons & 2, 0) << f;
        pilotPressed = pilotPressed || (players.pilot.Next(*g).mouseButtons & 2) != 0;
    }
    EXPECT_TRUE(pilotPressed);
}

}  // namespace
