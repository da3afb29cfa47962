// The panel and the overlays of the play view, read from what is drawn where.
#include <cmath>

#include "effects/hud_fixture.h"
#include "effects/hud_parts.h"

namespace {

using HudPanel = HudFixture;

// The stretched bar drawn from (x, y), or -1.
int BarLength(const HudKit& kit, int x, int y) {
    for (const HudKit::Stretch& s : kit.stretched)
        if (s.x1 == x && s.y1 == y) return s.x2 - s.x1;
    return -1;
}

TEST_F(HudPanel, CrewGaugesFacesPlatesAndTheFrameOfTheCurrentOne) {
    GameProgress& p = g->progress;
    p.activeCrew = 2;
    p.crewHitPoints[0] = 5000;
    p.crewHitPoints[1] = 0;   // fallen
    p.crewHitPoints[2] = 100;  // 0.8 pixels: shown as 2
    p.weaponLevel[0] = 3;
    p.fuel = 100;
    Compose();
    const GameImages& im = p.images;
    EXPECT_EQ(BarLength(kit, 535, 161), 40);
    EXPECT_EQ(BarLength(kit, 535, 253), -1);
    EXPECT_EQ(BarLength(kit, 535, 345), 2);
    EXPECT_EQ(BarLength(kit, 533, 402), 2);
    // Slot 0: three pips for cannon level 3, the normal face and plate.
    EXPECT_EQ(kit.DrawsOf(kit.What(im.icon[0])).size(), 3u);
    EXPECT_TRUE(kit.Drawn(kit.What(im.icon[0]), 539, 131));
    EXPECT_TRUE(kit.Drawn(kit.What(im.face[0][0]), 491, 103));
    EXPECT_TRUE(kit.Drawn(kit.What(im.cannonFrame[0][0]), 567, 92));
    // Slot 1 fell: the fallen face and plate.
    EXPECT_TRUE(kit.Drawn(kit.What(im.face[1][1]), 491, 195));
    EXPECT_TRUE(kit.Drawn(kit.What(im.cannonFrame[1][1]), 567, 184));
    // The frame marks slot 2.
    EXPECT_TRUE(kit.Drawn(kit.What(im.statusFrame), 486, 345 - 71));
    EXPECT_EQ(kit.DrawsOf(kit.What(im.statusFrame)).size(), 1u);
}

// The small font's digit j from the right of a field at x with the given width.
bool SmallDigitAt(const HudKit& kit, int digit, int x, int y, int width, int j) {
    const std::string cell = "data/font_small.png#" + std::to_string('0' + digit);
    return kit.Drawn(cell, x + 11 * width + 5 - 11 * j, y + 8);
}

TEST_F(HudPanel, MoneyOfTenMillionOrMoreShowsWhole) {
    g->progress.money = 12345678;
    Compose();
    for (int j = 0; j < 8; ++j) EXPECT_TRUE(SmallDigitAt(kit, 8 - j, 520, 430, 8, j)) << j;
    // Past the cap (only a damaged record could hold it) the field shows the cap.
    g->progress.money = 2000000000;
    Compose();
    for (int j = 0; j < 8; ++j) EXPECT_TRUE(SmallDigitAt(kit, 9, 520, 430, 8, j)) << j;
    EXPECT_FALSE(SmallDigitAt(kit, 2, 520, 430, 8, 9));
}

TEST_F(HudPanel, TheHighScoreIsTheLargerOfTheStoredOneAndTheScore) {
    g->progress.difficulty = 2;
    g->progress.hiScores[2] = 500;
    g->progress.score = 7000;
    Compose();
    EXPECT_TRUE(SmallDigitAt(kit, 7, 503, 40, 10, 3));
    EXPECT_TRUE(SmallDigitAt(kit, 7, 503, 62, 10, 3));
    EXPECT_EQ(g->progress.shownScore, 7000);  // remembered for the result screen
}

TEST(PlayViewEdge, PointsOutsideArePulledBackAlongTheLineFromTheTank) {
    struct Case {
        double x, y, wantX, wantY;
        bool outside;
    };
    const Case cases[] = {
        {300, 200, 300, 200, false},
        {-240, 320, 0, 320, true},
        {720, 0, 480, 160, true},    // right edge first
        {240, -320, 240, 0, true},
        {240 + 320, 320 + 320, 400, 480, true},
    };
    for (const Case& c : cases) {
        ViewPoint p = PullOntoPlayView(c.x, c.y);
        EXPECT_NEAR(p.x, c.wantX, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.wantY, 1e-9) << c.x << "," << c.y;
        EXPECT_EQ(p.outside, c.outside);
    }
}

using HudOverlay = HudFixture;

TEST_F(HudOverlay, TheRewardShowsNextToItsWreckInTheSetOfItsAge) {
    // View angle 768 (up the map); a wreck 100 pixels straight up the map from the tank
    // shows 100 pixels above the tank's screen point.
    g->camera.viewRotation = 768;
    Wreck& w = g->effects.wrecks[3];
    w.state = 2;
    w.kind = 0;
    w.reward = 250;
    w.tankDirection = 768;
    w.tankDistance = 100;
    g->effects.rewardFirst = g->effects.rewardLast = 3;
    struct Case {
        int timer, set;
    };
    for (Case c : {Case{63, 0}, Case{59, 1}, Case{52, 2}, Case{40, 3}, Case{16, 3}, Case{15, -1}}) {
        w.rewardTimer = int16_t(c.timer);
        Compose();
        // n = 3 digits: "$" from x - 30, digits 10 apart, y - 14.
        const int x = 240 - 30, y = 220 - 14;
        const std::string set = "data/point.bmp#";
        if (c.set < 0) {
            EXPECT_TRUE(kit.DrawsOf(set + "10").empty()) << c.timer;
            continue;
        }
        EXPECT_TRUE(kit.Drawn(set + std::to_string(c.set * 11 + 10), x, y)) << c.timer;
        EXPECT_TRUE(kit.Drawn(set + std::to_string(c.set * 11 + 2), x + 10, y)) << c.timer;
        EXPECT_TRUE(kit.Drawn(set + std::to_string(c.set * 11 + 5), x + 20, y)) << c.timer;
        EXPECT_TRUE(kit.Drawn(set + std::to_string(c.set * 11 + 0), x + 30, y)) << c.timer;
    }
    // Far behind the tank it sits on the bottom edge, kept inside the view.
    w.rewardTimer = 40;
    w.tankDirection = 256;
    w.tankDistance = 1000;
    Compose();
    EXPECT_TRUE(kit.Drawn("data/point.bmp#43", 210, 452));
}

TEST_F(HudOverlay, ObjectiveArrowsPointAtTheTargetsAndMarkTheOnesInSight) {
    g->camera.viewRotation = 768;
    ObjectiveMarkers& m = g->effects.markers;
    m.count = 2;
    // Straight ahead, in sight.
    m.angle[0] = 768, m.arrowDistance[0] = 100, m.markDistance[0] = 84, m.flag[0] = 0;
    // To the right, far off.
    m.angle[1] = 0, m.arrowDistance[1] = 900, m.markDistance[1] = 884, m.flag[1] = 0;
    g->stage.frameCounter = 16;  // image 2
    Compose();
    EXPECT_EQ(m.flag[0], 1);
    EXPECT_EQ(m.flag[1], 0);
    EXPECT_TRUE(kit.Drawn("data/bosscursor.png#2", 240, 220));
    EXPECT_TRUE(kit.Drawn("data/bosscursor.png#2", 480, 320));
    EXPECT_TRUE(kit.Drawn("data/target.png#2", 240, 236));
    EXPECT_EQ(kit.DrawsOf("data/target.png#2").size(), 1u);
    // No arrows while the camera looks elsewhere.
    g->camera.mode = 2;
    Compose();
    EXPECT_TRUE(kit.DrawsOf("data/bosscursor.png#2").empty());
}

TEST_F(HudOverlay, TheWarningRingPulsesWhileTheAlertLastsThenFades) {
    HudState& h = g->hud;
    g->stage.alertFlag = 1;
    Compose();
    EXPECT_EQ(h.ringOn, 1);
    EXPECT_EQ(h.ringPulse, 32);
    int top = 0, frames = 0;
    while (h.ringStep > 0 && frames < 200) {
        Compose();
        top = std::max<int>(top, h.ringPulse);
        ++frames;
    }
    EXPECT_EQ(top, 192);
    EXPECT_EQ(frames, 80);
    Compose();
    EXPECT_EQ(h.ringPulse, 190);
    g->stage.alertFlag = 0;
    Compose();
    EXPECT_EQ(h.ringPulse, 174);
    for (int f = 0; f < 20; ++f) Compose();
    EXPECT_EQ(h.ringPulse, 0);
    EXPECT_EQ(h.ringOn, 1);
}

TEST_F(HudOverlay, TheCrossHairAndTheGrenadeTarget) {
    const PlayerImages& im = g->player.images;
    g->camera.shakeX = 3;
    g->camera.shakeY = -2;
    Compose();
    EXPECT_TRUE(kit.Drawn(kit.What(im.crossHair[0]), 243, 318));
    // During a hand-over, no cross-hair.
    g->player.status.portraitCounter = 9;
    Compose();
    EXPECT_TRUE(kit.DrawsOf(kit.What(im.crossHair[0])).empty());
    // The grenade target shows charge pixels ahead while Shot is held.
    g->player.status.portraitCounter = 3;
    g->player.weapons.charge = 200;
    g->player.weapons.chargeShown = 1;
    g->input.padHold[g->settings.padBinding[kPadShot]] = 5;
    Compose();
    EXPECT_TRUE(kit.Drawn(kit.What(im.grenadeTarget[0]), 243, 118));
    EXPECT_TRUE(kit.Drawn(kit.What(im.grenadeTarget[1]), 243, 118));
    // Nothing once the tank is lost.
    g->player.tankDestroyedCounter = 2;
    Compose();
    EXPECT_TRUE(kit.DrawsOf(kit.What(im.crossHair[0])).empty());
    EXPECT_TRUE(kit.DrawsOf(kit.What(im.grenadeTarget[0])).empty());
}

TEST_F(HudOverlay, TheBossGaugeWhenShown) {
    Compose();
    EXPECT_TRUE(kit.DrawsOf("data/bossgeji_frame.bmp").empty());
    g->hud.bossGaugeShown = 1;
    g->hud.bossGaugeLength = 75;
    Compose();
    EXPECT_TRUE(kit.Drawn("data/bossgeji_frame.bmp", 236, 4));
    EXPECT_TRUE(kit.Drawn("data/bossgeji.png", 236, 4));
    EXPECT_EQ(BarLength(kit, 316, 10), 75);
}

}  // namespace
