// The message box: which message wins, what it shows, and how its timers run.
#include <string>
#include <vector>

#include "effects/hud_fixture.h"
#include "player/weapons.h"

namespace {

struct HudMessages : HudFixture {
    void SetUp() override {
        HudFixture::SetUp();
        HudState& h = g->hud;
        SetLines(h.stageMessage, "stage 1", "stage 2", "stage 3");
        SetLines(h.fuelMessage, "fuel 1", "fuel 2", "fuel 3");
        SetLines(h.warningMessage, "warn 1", "warn 2", "warn 3");
        SetLines(h.grenadeMessage, "grenade 1", "grenade 2", "grenade 3");
        SetLines(g->progress.destroyedLines[1], "down 1", "down 2", "down 3");
        h.warningMessageTimer = 0;
    }
    std::string Shown() {
        Compose();
        std::vector<std::string> l = MessageLines();
        return l.empty() ? "" : l[0];
    }
};

TEST_F(HudMessages, TheFirstThatAppliesIsShown) {
    struct Case {
        int fallen, stageWords, lowFuel, warning, grenade;
        const char* shown;
    };
    const Case cases[] = {
        {10, 1, 10, 10, 10, "down 1"},
        {0, 1, 10, 10, 10, "stage 1"},
        {0, 0, 10, 10, 10, "fuel 1"},
        {0, 0, 0, 10, 10, "warn 1"},
        {0, 0, 0, 0, 10, "grenade 1"},
        {0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        g->player.status.fallenMessageTimer = int16_t(c.fallen);
        g->player.status.fallenSlot = 1;
        g->hud.hasStageMessage = c.stageWords != 0;
        g->player.status.lowFuelMessageTimer = int16_t(c.lowFuel);
        g->hud.warningMessageTimer = int16_t(c.warning);
        g->player.weapons.longMessageTimer = int16_t(c.grenade);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(HudMessages, OnlyTheShownMessageCountsDownAndWarningsClearWhatRanksBelow) {
    CrewStatus& s = g->player.status;
    WeaponState& w = g->player.weapons;
    s.fallenMessageTimer = 2;
    s.fallenSlot = 1;
    s.lowFuelMessageTimer = 300;
    w.longMessageTimer = 300;
    EXPECT_EQ(Shown(), "down 1");
    EXPECT_EQ(s.fallenMessageTimer, 1);
    EXPECT_EQ(s.lowFuelMessageTimer, 300);  // waits its turn
    EXPECT_EQ(Shown(), "down 1");
    EXPECT_EQ(Shown(), "fuel 1");
    EXPECT_EQ(s.lowFuelMessageTimer, 299);
    EXPECT_EQ(w.longMessageTimer, 0);  // low fuel clears the grenade message
    // The warning message clears the grenade messages too.
    s.lowFuelMessageTimer = 0;
    g->hud.warningMessageTimer = 5;
    w.longMessageTimer = 300;
    EXPECT_EQ(Shown(), "warn 1");
    EXPECT_EQ(w.longMessageTimer, 0);
    // Low fuel clears a running warning.
    g->hud.warningMessageTimer = 5;
    s.lowFuelMessageTimer = 5;
    EXPECT_EQ(Shown(), "fuel 1");
    EXPECT_EQ(g->hud.warningMessageTimer, 0);
}

TEST_F(HudMessages, NothingBeforeFrameTwentyFourAndTheStageWordsEndAtFrameTwoHundredAndOne) {
    g->hud.hasStageMessage = true;
    g->player.status.lowFuelMessageTimer = 300;
    g->stage.frameCounter = 23;
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(g->player.status.lowFuelMessageTimer, 300);
    g->stage.frameCounter = 24;
    EXPECT_EQ(Shown(), "stage 1");
    g->stage.frameCounter = 200;
    EXPECT_EQ(Shown(), "stage 1");
    g->stage.frameCounter = 201;
    EXPECT_EQ(Shown(), "fuel 1");
    // Off for good, even if the counter were to come round again.
    g->stage.frameCounter = 30;
    EXPECT_EQ(Shown(), "fuel 1");
}

TEST_F(HudMessages, TheSpeakerShowsOnTheirCardWithTheirExpression) {
    // Crew (0, 3, 2): the fallen crew member in slot 1 is character 3, whose face sheet is
    // the first of the chosen crew's; the destroyed-lines face 5 is expression 5.
    g->progress.crew[1] = 3;
    FreeGameImages(*g);
    LoadGameImages(*g);
    SetLines(g->progress.destroyedLines[1], "down 1", "down 2", "down 3");
    g->progress.destroyedFace[1] = 5;
    g->player.status.fallenMessageTimer = 50;
    g->player.status.fallenSlot = 1;
    Compose();
    EXPECT_TRUE(kit.Drawn("data/cus_fukidasi_small.png", 128, 378));
    EXPECT_TRUE(kit.Drawn("data/customize/face.png#3", -11, 321));
    EXPECT_TRUE(kit.Drawn("data/kaiwa/ce04.png#5", -11, 289));
    EXPECT_EQ(MessageLines(), (std::vector<std::string>{"down 1", "down 2", "down 3"}));

    // The stage's words: the lead's card and expression; face 8 (the file's 9) has none.
    g->player.status.fallenMessageTimer = 0;
    g->hud.hasStageMessage = true;
    g->hud.stageMessageFace = 2;
    Compose();
    EXPECT_TRUE(kit.Drawn("data/customize/face.png#0", -11, 321));
    EXPECT_TRUE(kit.Drawn("data/kaiwa/ce01.png#2", -11, 308));
    g->hud.stageMessageFace = 8;
    Compose();
    EXPECT_TRUE(kit.Drawn("data/customize/face.png#0", -11, 321));
    EXPECT_TRUE(kit.DrawsOf("data/kaiwa/ce01.png#7").empty());

    // Warnings come with the caution icon and window, no face.
    g->hud.hasStageMessage = false;
    g->hud.warningMessageTimer = 10;
    Compose();
    EXPECT_TRUE(kit.Drawn("data/caution.png", 25, 380));
    EXPECT_TRUE(kit.Drawn("data/window_caution.png", 128, 378));
    EXPECT_TRUE(kit.DrawsOf("data/customize/face.png#0").empty());
}

// Fumbled grenades bring the long message only when five come within the fail window of
// each other.
struct GrenadeWindow : HudMessages {
    void SetUp() override {
        HudMessages::SetUp();
        g->progress.crew[0] = 2;
        g->progress.activeCrew = 0;
        ResetTankForStage(*g);
        PlaceTankAtStart(*g, 480, 480, 768);
        g->camera.cameraX = 240;
        g->camera.cameraY = 160;
    }
    void Frame(bool shot) {
        int& hold = g->input.padHold[g->settings.padBinding[kPadShot]];
        hold = shot ? hold + 1 : 0;
        ++g->stage.frameCounter;
        UpdateTank(*g);
        Compose();
    }
    void Fumble() {
        Frame(true);
        Frame(false);
    }
};

TEST_F(GrenadeWindow, TheFumbleCountStartsAgainOnceTheWindowRunsOut) {
    WeaponState& w = g->player.weapons;
    for (int i = 1; i <= 4; ++i) Fumble();
    ASSERT_EQ(w.failedThrows, 4);
    for (int f = 0; f < 96; ++f) Frame(false);
    EXPECT_EQ(w.failedThrows, 0);
    Fumble();
    EXPECT_EQ(w.failedThrows, 1);
    EXPECT_EQ(w.longMessageTimer, 0);
    EXPECT_EQ(MessageLines(), std::vector<std::string>{});
}

TEST_F(GrenadeWindow, FiveQuickFumblesBringTheLongMessage) {
    WeaponState& w = g->player.weapons;
    for (int i = 1; i <= 4; ++i) {
        Fumble();
        for (int f = 0; f < 80; ++f) Frame(false);  // each within the window of the last
    }
    Fumble();
    EXPECT_EQ(w.failedThrows, 0);
    EXPECT_GT(w.longMessageTimer, 290);
    EXPECT_EQ(MessageLines(), (std::vector<std::string>{"grenade 1", "grenade 2", "grenade 3"}));
}

}  // namespace
