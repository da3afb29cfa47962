// The customize screen with scripted buttons: what can be bought, what cannot, and what
// every way out leaves in the tank.
#include <cmath>
#include <string>

#include "frontend/customize.h"
#include "frontend/scenes.h"
#include "picture_scene_fixture.h"

namespace {

constexpr uint32_t kDown = 1u, kUp = 8u;
constexpr uint32_t kShot = 1u << 4;
constexpr int kResetKey = 19;  // R, the default Reset key

class CustomizeTest : public PictureSceneTest {
protected:
    void SetUp() override {
        PictureSceneTest::SetUp();
        GameProgress& p = g->progress;
        p.stage = 2;
        p.crew[0] = 0, p.crew[1] = 2, p.crew[2] = 4;
        LoadGameImages(*g);
        OpenCustomize(*g, s);
    }
    void TearDown() override {
        CloseCustomize(*g, s);
        FreeGameImages(*g);
        PictureSceneTest::TearDown();
    }
    int Run(int frames) {
        int n = 0;
        while (n < frames && (++n, CustomizeFrame(*g, s, backToTitle))) {
        }
        return n;
    }
    // One frame pumps the press, the next reads it.
    int Press(uint32_t bits) {
        input.HoldPad(input.frame(), input.frame() + 1, bits);
        return Run(2);
    }
    CustomizeScene s;
    uint8_t backToTitle = 0;
};

TEST_F(CustomizeTest, ShotBuysTheNextLevelAtTheTablePrice) {
    g->progress.money = 100000;
    g->balance.upgradePrices[1][0] = 1234;
    Press(kDown);  // row 1: the cannon of crew slot 1
    Press(kShot);
    EXPECT_EQ(g->progress.upgradeLevel[1], 2);
    EXPECT_EQ(g->progress.money, 100000 - 1234);
    Press(kShot);
    EXPECT_EQ(g->progress.upgradeLevel[1], 3);
    EXPECT_EQ(g->progress.money, 100000 - 1234 - 7500);
}

TEST_F(CustomizeTest, AFallenCrewMembersCannonCannotBeUpgraded) {
    g->progress.money = 100000;
    g->progress.crewHitPoints[2] = 0;  // NELL, crew slot 1
    Press(kDown);
    Press(kShot);
    EXPECT_EQ(g->progress.upgradeLevel[1], 1);
    EXPECT_EQ(g->progress.money, 100000);
    // Shield and speed do not depend on anyone.
    Press(kDown);
    Press(kDown);
    Press(kShot);
    EXPECT_EQ(g->progress.upgradeLevel[3], 2);
}

TEST_F(CustomizeTest, TheHighestLevelShowsItsTextAndAPriceOfZero) {
    GameProgress& p = g->progress;
    p.upgradeLevel[0] = 7;
    p.money = 20000;
    Press(kShot);
    EXPECT_EQ(p.upgradeLevel[0], 8);
    EXPECT_EQ(p.money, 0);
    Run(1);
    EXPECT_EQ(s.cost[0], 0);
    EXPECT_EQ(s.messageBlock, 3);
    // Nothing more to buy, however rich; a damaged save's level 9 reads the same.
    p.money = 99999;
    Press(kShot);
    EXPECT_EQ(p.upgradeLevel[0], 8);
    EXPECT_EQ(p.money, 99999);
    EXPECT_EQ(UpgradePrice(*g, 0, 9), 0);
}

TEST_F(CustomizeTest, NotEnoughMoneyShowsItsTextUntilTheRowChanges) {
    g->progress.money = 100;
    Run(1);
    EXPECT_EQ(s.messageBlock, 0);
    Press(kShot);
    EXPECT_EQ(s.messageBlock, 4);
    EXPECT_EQ(g->progress.upgradeLevel[0], 1);
    Press(kDown);
    EXPECT_EQ(s.messageBlock, 0);
}

// However the screen is left, the tank carries the levels: the cannons of the crew, the
// armour and the speed, with the fuel kept to a full tank.
TEST_F(CustomizeTest, EveryWayOutPutsTheLevelsIntoTheTank) {
    struct Case {
        const char* name;
        int key;         // held key, or 0 for OK
        uint8_t quit;
        uint8_t toTitle;
        int stage;
    };
    const Case cases[] = {{"ok", 0, 0, 0, 2}, {"reset", kResetKey, 0, 1, 0},
                          {"escape", kKeyEscape, 1, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CloseCustomize(*g, s);
        s = CustomizeScene{};
        GameProgress& p = g->progress;
        p.stage = 2;
        p.leaveFlag = 0;
        const int16_t levels[5] = {2, 3, 4, 3, 5};
        for (int i = 0; i < 5; ++i) p.upgradeLevel[i] = levels[i];
        p.fuel = 25000;
        p.armour = 0;
        p.tankSpeed = 0;
        OpenCustomize(*g, s);
        backToTitle = 0;
        if (k.key) {
            input.HoldKey(input.frame(), input.frame() + 1, k.key);
            EXPECT_EQ(Run(10), 2);
        } else {
            Press(kUp);  // row 0 wraps to OK
            EXPECT_EQ(s.row, kOkRow);
            EXPECT_EQ(Press(kShot), 2);
        }
        CloseCustomize(*g, s);
        EXPECT_EQ(s.quit, k.quit);
        EXPECT_EQ(backToTitle, k.toTitle);
        EXPECT_EQ(p.stage, k.stage);
        EXPECT_EQ(p.weaponLevel[0], 2);
        EXPECT_EQ(p.weaponLevel[2], 3);
        EXPECT_EQ(p.weaponLevel[4], 4);
        EXPECT_NEAR(p.armour, 1000 * 1.1 * 1.1, 1e-9);
        EXPECT_NEAR(p.tankSpeed, 1.6 * std::pow(1.1, 4), 1e-9);
        EXPECT_EQ(p.fuel, kFullFuel);
    }
}

// Every layer in its place with the shield row selected.
TEST_F(CustomizeTest, PictureOfTheCustomizeScreen) {
    g->progress.upgradeLevel[3] = 3;
    g->progress.money = 0;
    for (int i = 0; i < 3; ++i) Press(kDown);
    ASSERT_EQ(s.row, 3);
    Picture shown = Shown();
    ExpectShows(shown, SourcePicture("data/customize/customize.bmp"), 630, 200, 630, 200,
                "background");
    ExpectShows(shown, SourcePicture("data/customize/cus_select.png"), 3, 3, kRowLeft - 13 + 3,
                RowTop(3) - 4 + 3, "row frame");
    SourcePicture pip("data/customize/cus_shield_icon.png");
    for (int k = 0; k < 3; ++k)
        ExpectShows(shown, pip, 12, 12, 268 + 26 * k + 12, 69 + 48 * 3 + 12, "shield pip");
    // The fourth socket stays empty: no money, no blinking next level.
    EXPECT_FALSE(NearColour(shown.At(268 + 26 * 3 + 12, 69 + 48 * 3 + 12), pip.Rgb(12, 12), 30));
    ExpectShows(shown, SourcePicture("data/customize/cus_shield.png"), 80, 60, 5 + 80, 308 + 60,
                "shield picture");
    ExpectShows(shown, SourcePicture("data/customize/cus_fukidasi.png"), 300, 96, 155 + 300,
                365 + 96, "text box");
    // The cannon of crew slot 2 (PIP) in its row.
    SourcePicture cannons("data/customize/cus_hou.png");
    ExpectShows(shown, cannons, 45, 40 * 4 + 20, 33 + 45, 80 + 48 * 2 - 13 + 20, "cannon");
}

// On OK the commander's face is beside the box that asks whether all is set.
TEST_F(CustomizeTest, OkShowsTheCommandersFace) {
    Press(kUp);  // from the first row up to OK
    ASSERT_EQ(s.row, 5);
    Picture shown = Shown();
    ExpectShows(shown, SourcePicture("data/customize/face.png"), 80, 90, 5 + 80, 321 + 90,
                "the commander's face");
}

}  // namespace
