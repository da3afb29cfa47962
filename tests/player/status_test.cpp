/*
 * Checks what hits, crew changes, fuel use and the end of a stage do to the player's figures.
 * DamagePlayer and UseFuel change the figures at once and start counters, which UpdateStatusTimers
 * then moves on by one frame per call, up to the game over. A change of crew is requested through
 * the incoming slot, and UpdatePortrait carries it out. The tests call these steps by hand, so the
 * number of calls stands for the number of frames.
 */
#include "player/player_fixture.h"

namespace {

using StatusTest = PlayerFixture;

TEST_F(StatusTest, AHitCostsHalfTheDamageOverTheArmour) {
    DamagePlayer(*g, 100);
    // Half of 100 is 50, which costs 5000 hit points at the starting armour. With armour 2000 the
    // same hit costs 2500.
    EXPECT_EQ(g->progress.crewHitPoints[0], 10000 - 5000);
    EXPECT_EQ(g->player.status.stageDamage, 50);
    EXPECT_EQ(g->player.status.invulnerability, 16);
    EXPECT_EQ(g->sound.seRequest[5], 1);

    // Better armour takes less.
    g->player.status.invulnerability = 0;
    g->progress.armour = 2000;
    DamagePlayer(*g, 100);
    EXPECT_EQ(g->progress.crewHitPoints[0], 5000 - 2500);
}

TEST_F(StatusTest, HitsThatDoNothing) {
    struct Case {
        const char* why;
        int n;
        void (*prepare)(Game&);
    };
    const Case cases[] = {
        {"n = 1 halves to 0", 1, [](Game&) {}},
        {"negative damage", -40, [](Game&) {}},
        {"camera away from the tank", 100, [](Game& g) { g.camera.mode = 2; }},
        {"tank already destroyed", 100, [](Game& g) { g.player.tankDestroyedCounter = 3; }},
        {"fuel out", 100, [](Game& g) { g.player.fuelOutCounter = 1; }},
        {"still blinking", 100, [](Game& g) { g.player.status.invulnerability = 1; }},
    };
    for (const Case& c : cases) {
        // Fresh replaces the whole game, so it has to come before the case's own preparation. The
        // status is cleared before that too, or it would wipe the blinking set by the last case.
        Fresh();
        g->progress.crewHitPoints[0] = 10000;
        g->player.status = CrewStatus{};
        c.prepare(*g);
        DamagePlayer(*g, c.n);
        EXPECT_EQ(g->progress.crewHitPoints[0], 10000) << c.why;
        // The stage's damage total must stay at 0 as well: an ignored hit may not be counted.
        EXPECT_EQ(g->player.status.stageDamage, 0) << c.why;
    }
}

TEST_F(StatusTest, TheSecondHitInsideTheBlinkingIsIgnored) {
    DamagePlayer(*g, 100);
    UpdateStatusTimers(*g);
    DamagePlayer(*g, 100);
    EXPECT_EQ(g->progress.crewHitPoints[0], 5000);
    // One update has already run, so these 15 bring the blinking from 16 down to 0, and the next
    // hit counts again.
    for (int i = 0; i < 15; ++i) UpdateStatusTimers(*g);
    DamagePlayer(*g, 100);
    EXPECT_EQ(g->progress.crewHitPoints[0], 0);
}

TEST_F(StatusTest, AFallenCrewMemberHandsOverAtOnce) {
    Crew(0, 1, 2);
    // The hit costs 5000, far more than the 100 left, and the hit points stop at 0.
    g->progress.crewHitPoints[0] = 100;
    DamagePlayer(*g, 100);
    const CrewStatus& s = g->player.status;
    EXPECT_EQ(g->progress.crewHitPoints[0], 0);
    EXPECT_EQ(s.fallenMessageTimer, 100);
    EXPECT_EQ(s.fallenSlot, 0);
    EXPECT_EQ(s.incomingSlot, 1);
    EXPECT_EQ(s.lastCrewSlot, 1);
    EXPECT_EQ(s.switchDelay, 49);
    EXPECT_EQ(g->player.tankDestroyedCounter, 0);
    // One call completes this hand-over, while the ordinary switch tested further down takes 12.
    UpdatePortrait(*g);
    EXPECT_EQ(g->progress.activeCrew, 1);
    EXPECT_TRUE(CurrentCrewAlive(*g));
}

TEST_F(StatusTest, TheLastCrewMembersFallDestroysTheTank) {
    // Hit points are stored by character, not by slot: slots 1 and 2 hold characters 3 and 4, so
    // entries 3 and 4 are the ones to empty.
    Crew(0, 3, 4);
    g->progress.crewHitPoints[3] = 0;
    g->progress.crewHitPoints[4] = 0;
    g->progress.crewHitPoints[0] = 10;
    DamagePlayer(*g, 1000);
    EXPECT_EQ(g->player.tankDestroyedCounter, 1);
    EXPECT_EQ(g->effects.wrecks[0].state, 1);
    EXPECT_EQ(g->effects.wrecks[0].kind, 5);
    EXPECT_EQ(g->sound.seRequest[6], 1);  // the tank's explosion
    // 128 frames of wreckage, then game over.
    for (int i = 0; i < 127; ++i) UpdateStatusTimers(*g);
    EXPECT_EQ(g->progress.leaveFlag, 0);
    UpdateStatusTimers(*g);
    // The counter starts at 1 with the loss. After 127 updates it is 128 and the stage goes on;
    // the 128th makes it 129 and ends the game.
    EXPECT_EQ(g->player.tankDestroyedCounter, 129);
    EXPECT_EQ(g->progress.leaveFlag, 1);
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(g->progress.outcome, 1);
}

// Each expected pair is strength, then length. Doubling the damage from 20 to 40 adds 200 and 70,
// it does not double the pair. A damage of 500 costs more than a full 10000 hit points, yet brings
// no loss rumble, since two other crew members live.
TEST_F(StatusTest, ThePadRumblesByTheHitAndLongWhenTheTankIsLost) {
    using Rumbles = std::vector<RecordingKit::Rumble>;
    const RecordingKit::Rumble kLost = {1000, 1200};
    struct Case {
        const char* what;
        void (*act)(Game&);
        Rumbles expected;
    };
    const Case cases[] = {
        {"a light hit: 1000 hit points", [](Game& g) { DamagePlayer(g, 20); }, {{400, 190}}},
        {"a hit twice as hard rumbles harder and longer", [](Game& g) { DamagePlayer(g, 40); }, {{600, 260}}},
        {"a heavy hit is held to full strength", [](Game& g) { DamagePlayer(g, 500); }, {{1000, 400}}},
        {"a hit while blinking is not felt",
         [](Game& g) {
             g.player.status.invulnerability = 3;
             DamagePlayer(g, 100);
         },
         {}},
        {"the last crew member falls: the hit, then the loss",
         [](Game& g) {
             g.progress.crewHitPoints[0] = 10;
             g.progress.crewHitPoints[3] = g.progress.crewHitPoints[4] = 0;
             DamagePlayer(g, 20);
         },
         {{400, 190}, kLost}},
        {"the fuel runs out",
         [](Game& g) {
             g.progress.fuel = 1;
             UseFuel(g);
         },
         {kLost}},
        {"rumble turned off",
         [](Game& g) {
             g.settings.rumble = 0;
             DamagePlayer(g, 500);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Crew(0, 3, 4);
        // The kit outlives the game that Fresh replaces, so rumbles recorded in the previous case
        // would still be listed.
        kit.rumbles.clear();
        c.act(*g);
        EXPECT_EQ(kit.rumbles, c.expected);
    }
}

TEST_F(StatusTest, SwitchingLooksForTheNextLivingCrewMember) {
    Crew(0, 1, 2);
    g->progress.activeCrew = 2;
    g->progress.crewHitPoints[0] = 0;
    // From slot 2 the search goes on to slot 0, finds it fallen and settles on slot 1.
    EXPECT_TRUE(SwitchToNextCrew(*g, false));
    EXPECT_EQ(g->player.status.incomingSlot, 1);  // wraps past the fallen slot 0
    EXPECT_EQ(g->player.status.portraitStep, 1);
    // A hand-over is running: only a forced switch goes through.
    EXPECT_FALSE(SwitchToNextCrew(*g, false));
    // The portrait climbs to 15, the crew changes, it comes back down to 3.
    int frames = 0;
    while (g->progress.activeCrew != 1) {
        UpdatePortrait(*g);
        ++frames;
    }
    // The portrait rests at 3, so the climb to 15 takes 12 frames. The crew changes at the top,
    // and the way back takes 12 more.
    EXPECT_EQ(frames, 12);
    for (int i = 0; i < 12; ++i) UpdatePortrait(*g);
    EXPECT_EQ(g->player.status.portraitCounter, 3);
    EXPECT_EQ(g->player.status.portraitStep, 0);

    g->progress.crewHitPoints[2] = 0;
    // Forcing overrides a running hand-over but not the lack of a living successor.
    EXPECT_FALSE(SwitchToNextCrew(*g, true));  // nobody else lives
}

TEST_F(StatusTest, FuelBurnsAndRunsOut) {
    g->progress.fuel = 4001;
    UseFuel(*g);
    EXPECT_EQ(g->progress.fuel, 4000);
    // Burning from 4001 to 4000 starts the low fuel message.
    EXPECT_EQ(g->player.status.lowFuelMessageTimer, 300);

    g->stage.clearTimer = 1;  // after the clear nothing burns
    UseFuel(*g);
    EXPECT_EQ(g->progress.fuel, 4000);
    g->stage.clearTimer = 0;

    g->progress.fuel = 1;
    UseFuel(*g);
    EXPECT_EQ(g->progress.fuel, 0);
    EXPECT_EQ(g->player.fuelOutCounter, 1);
    // An empty tank takes as long as a destroyed one: 127 updates reach full darkness, and the
    // 128th sets the outcome.
    for (int i = 0; i < 127; ++i) UpdateStatusTimers(*g);
    EXPECT_EQ(g->player.status.darkening, 255);
    EXPECT_EQ(g->progress.leaveFlag, 0);
    UpdateStatusTimers(*g);
    EXPECT_EQ(g->progress.outcome, 1);
}

TEST_F(StatusTest, RestoreAfterStage) {
    struct Case {
        int fuel, expected;
    };
    // The fuel gain is not one fixed amount: 3000 gains 9000, an empty tank 10000, and 18000 stops
    // at the full 20000.
    for (Case c : {Case{3000, 12000}, Case{18000, 20000}, Case{0, 10000}, Case{20000, 20000}}) {
        g->progress.fuel = int16_t(c.fuel);
        RestoreAfterStage(*g);
        EXPECT_EQ(g->progress.fuel, c.expected) << c.fuel;
    }
    Crew(0, 1, 2);
    g->progress.crewHitPoints[0] = 9000;
    g->progress.crewHitPoints[1] = 0;
    g->progress.crewHitPoints[2] = 3000;
    g->player.status.incomingSlot = 2;
    // The returned record keeps the figures from before the refill, so the fallen member still
    // shows 0 there.
    const RestoredFigures old = RestoreAfterStage(*g);
    EXPECT_EQ(g->progress.crewHitPoints[0], 10000);  // capped at the maximum
    EXPECT_EQ(g->progress.crewHitPoints[1], 3500);   // a fallen 7 000 is back at half
    EXPECT_EQ(g->progress.crewHitPoints[2], 2000 + 3000);
    EXPECT_EQ(old.oldHitPoints[1], 0);
    // The pending hand-over to slot 2 is completed by the restore itself, without any
    // UpdatePortrait call.
    EXPECT_EQ(g->progress.activeCrew, 2);
}

}  // namespace
