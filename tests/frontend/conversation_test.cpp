// The conversation scene driven frame by frame with scripts written for the test.
#include <string>
#include <vector>

#include "frontend/conversation.h"
#include "frontend/scenes.h"
#include "picture_scene_fixture.h"

namespace {

constexpr uint32_t kShot = 1u << 4;          // pad slot of Shot
constexpr uint32_t kWeaponChange = 1u << 5;  // pad slot of Weapon change

struct Record {
    std::string faces;
    int speaker;
    std::string a, b, c;
};

std::string Script(const std::string& cast, const std::vector<Record>& records,
                   bool endMark = true) {
    std::string s = cast + "\ntitle\n";
    for (const Record& r : records)
        s += r.faces + "\n" + std::to_string(r.speaker) + "\n" + r.a + "\n" + r.b + "\n" + r.c + "\n\n";
    if (endMark) s += "9999\n";
    return s;
}

class ConversationTest : public PictureSceneTest {
protected:
    void SetUp() override {
        PictureSceneTest::SetUp();
        UseScratchData();
    }
    // Opens conversation `number` of crew pair 0 with `script` as its file.
    void Open(const std::string& script, int number = 1) {
        if (!script.empty()) WriteData("kaiwa/demo" + std::to_string(number) + "_0.txt", script);
        g->progress.crewPair = 0;
        OpenConversation(*g, c, number);
    }
    // Runs frames while the scene goes on; returns how many ran.
    int Run(int frames) {
        int n = 0;
        while (n < frames && (++n, ConversationFrame(*g, c, backToTitle))) {
        }
        return n;
    }
    void TearDown() override {
        CloseConversation(*g, c);
        PictureSceneTest::TearDown();
    }

    ConversationScene c;
    uint8_t backToTitle = 0;
};

TEST_F(ConversationTest, APageLastsSixHundredFramesAndShotTurnsItOnce) {
    Open(Script("123", {{"111", 10, "A", "", ""}, {"222", 1, "B", "", ""}, {"333", 1, "C", "", ""}}));
    EXPECT_EQ(g->stage.frameCounter, 9);
    Run(1);
    EXPECT_STREQ(c.text[0], "");  // the first record shows on the page's tenth frame
    Run(1);
    EXPECT_STREQ(c.text[0], "A");
    Run(599);
    EXPECT_STREQ(c.text[0], "A");
    Run(1);
    EXPECT_STREQ(c.text[0], "B");

    // Two presses within ten frames skip to the next record only.
    input.HoldPad(input.frame() + 2, input.frame() + 3, kShot);
    input.HoldPad(input.frame() + 5, input.frame() + 6, kShot);
    EXPECT_EQ(Run(30), 30);  // a second record would have been the end mark
    EXPECT_STREQ(c.text[0], "C");

    // The end mark closes the scene by itself on the next page.
    const int ran = Run(2000);
    EXPECT_LT(ran, 2000);
    EXPECT_EQ(c.quit, 0);
    EXPECT_EQ(backToTitle, 0);
}

// Every way of confirming turns the page, and on the last page it ends the scene: the
// keyboard player need not wait out the page clock.
TEST_F(ConversationTest, ShotReturnAndTheMouseButtonTurnEveryPageToTheEnd) {
    struct Way {
        const char* name;
        void (*press)(ScriptedInput&, int frame);
    };
    const Way ways[] = {
        {"Shot", [](ScriptedInput& in, int f) { in.HoldPad(f, f + 1, kShot); }},
        {"Return", [](ScriptedInput& in, int f) { in.TapKey(f, kKeyReturn); }},
        {"left button", [](ScriptedInput& in, int f) { in.HoldMouse(f, f + 1, 1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        c = ConversationScene();
        Open(Script("123", {{"111", 10, "A", "", ""}, {"222", 1, "B", "", ""}}));
        Run(2);
        ASSERT_STREQ(c.text[0], "A");
        way.press(input, input.frame() + 1);
        Run(20);
        EXPECT_STREQ(c.text[0], "B");
        way.press(input, input.frame() + 1);
        EXPECT_LT(Run(20), 20) << "the last page stayed";
        EXPECT_EQ(c.quit, 0);
        EXPECT_EQ(backToTitle, 0);
        CloseConversation(*g, c);
    }
}

TEST_F(ConversationTest, ALeavingCharacterFadesOutOverElevenFramesAndBackIn) {
    Open(Script("123", {{"191", 10, "x", "", ""}, {"111", 10, "y", "", ""}}));
    Run(2);  // the first record is read and drawn once: 255 - 25
    EXPECT_EQ(c.expression[1], 9);
    std::vector<int> seen{c.alpha[1]};
    for (int i = 0; i < 11; ++i) {
        Run(1);
        seen.push_back(c.alpha[1]);
    }
    EXPECT_EQ(seen[0], 230);
    EXPECT_EQ(seen[9], 5);
    EXPECT_EQ(seen[10], 0);
    EXPECT_EQ(c.alpha[0], 255);  // the others stay
    // Any other digit brings the character back.
    input.HoldPad(input.frame() + 1, input.frame() + 2, kShot);
    Run(40);
    EXPECT_EQ(c.expression[1], 1);
    EXPECT_EQ(c.alpha[1], 255);
}

// The tail points at the speaker's slot; any other code shows the balloon alone.
TEST_F(ConversationTest, TheTailFollowsTheSpeakerCode) {
    struct Case {
        bool four;
        int speaker;
        bool tail;
        int x, cell;
    };
    const Case cases[] = {{false, 1, true, 430, 2},   {false, 10, true, 300, 1},
                          {false, 100, true, 170, 0}, {false, 1000, true, 111, 0},
                          {true, 1, true, 488, 2},    {true, 10, true, 366, 2},
                          {true, 100, true, 221, 2},  {true, 1000, true, 131, 0},
                          {false, 5, false, 0, 0},    {false, 0, false, 0, 0},
                          {true, 11, false, 0, 0}};
    for (const Case& k : cases) {
        int x = 0, cell = 0;
        SCOPED_TRACE(std::to_string(k.speaker) + (k.four ? " of four" : " of three"));
        EXPECT_EQ(ConversationTail(k.four, k.speaker, &x, &cell), k.tail);
        if (k.tail) {
            EXPECT_EQ(x, k.x);
            EXPECT_EQ(cell, k.cell);
        }
    }
}

// On screen: the tail's tip below the balloon is drawn for speaker 10 and not for 5.
TEST_F(ConversationTest, SpeakerFiveShowsTheBalloonWithoutATail) {
    Open(Script("999", {{"000", 5, "", "", ""}, {"000", 10, "", "", ""}}));
    SourcePicture tails("data/kaiwa/fukidasi.png");
    SourcePicture back("data/kaiwa/demoback01c.bmp");
    ASSERT_EQ(tails.w, 120);
    // The paper just above the tip of the straight-down tail (cell 1).
    const int tx = 20, ty = 24;
    ASSERT_GT(tails.Alpha(40 + tx, ty), 250);
    Run(2);
    EXPECT_TRUE(NearColour(Shown().At(300 + tx, 107 + ty), back.Rgb(300 + tx, 107 + ty)));
    input.HoldPad(input.frame() + 1, input.frame() + 2, kShot);
    Run(20);
    ASSERT_EQ(c.speaker, 10);
    EXPECT_TRUE(NearColour(Shown().At(300 + tx, 107 + ty), tails.Rgb(40 + tx, ty)));
}

TEST_F(ConversationTest, TextLinesAreCutAt63Bytes) {
    const std::string longLine(80, 'w');
    Open(Script("123", {{"111", 10, longLine, "short", longLine.substr(0, 63)}}));
    Run(2);
    EXPECT_EQ(std::string(c.text[0]), longLine.substr(0, 63));
    EXPECT_STREQ(c.text[1], "short");
    EXPECT_EQ(std::string(c.text[2]), longLine.substr(0, 63));
}

// Without its script the scene shows the background, nobody and no balloon, and waits
// until Weapon change skips it.
TEST_F(ConversationTest, AMissingScriptShowsTheBackgroundAndStaysSkippable) {
    Open("");
    EXPECT_EQ(c.script, 0);
    EXPECT_EQ(Run(700), 700);
    SourcePicture back("data/kaiwa/demoback01c.bmp");
    Picture shown = Shown();
    for (auto [x, y] : {std::pair{320, 300}, {100, 60}, {540, 400}, {320, 130}})
        EXPECT_TRUE(NearColour(shown.At(x, y), back.Rgb(x, y))) << x << "," << y;
    input.HoldPad(input.frame() + 1, input.frame() + 2, kWeaponChange);
    EXPECT_LT(Run(10), 10);
    EXPECT_EQ(c.quit, 0);
    EXPECT_EQ(backToTitle, 0);
}

// A damaged script: cast digits that name nobody, a record cut short, no end mark.
// Nothing is drawn from outside the sheets, and the last page stays until skipped.
TEST_F(ConversationTest, ADamagedScriptNeitherCrashesNorTrapsThePlayer) {
    Open("789\ntitle\n4x7\n-3\nonly one line\n");
    for (int who : c.cast) EXPECT_EQ(who, -1);
    EXPECT_EQ(Run(1300), 1300);
    EXPECT_STREQ(c.text[0], "only one line");
    EXPECT_EQ(c.speaker, -3);
    input.HoldKey(input.frame() + 1, input.frame() + 2, kKeyEscape);
    EXPECT_LT(Run(10), 10);
    EXPECT_EQ(c.quit, 1);  // Escape ends the program
    EXPECT_EQ(g->progress.stage, 0);
    EXPECT_EQ(backToTitle, 1);
}

// The officer of the last conversation leaves in his jet: his slot climbs away and is
// no longer drawn, and the jet is heard once.
TEST_F(ConversationTest, TheOfficerFliesOffInTheLastConversation) {
    Open(Script("0123", {{"2222", 1000, "a", "", ""}, {"9222", 100, "b", "", ""}}), 25);
    EXPECT_EQ(c.cast[0], 0);
    EXPECT_EQ(c.cast[3], 3);
    Run(2);
    EXPECT_EQ(c.jetState, 0);
    input.HoldPad(input.frame() + 1, input.frame() + 2, kShot);
    Run(14);
    EXPECT_EQ(c.jetState, 1);
    EXPECT_EQ(c.alpha[0], 255);  // the officer does not fade, he flies
    Run(120);
    EXPECT_EQ(c.jetState, 2);
    EXPECT_GT(c.jetOffset, 542 + 73 + 160);
}

TEST_F(ConversationTest, OnlyTheStoryConversationsHaveAScene) {
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(HasConversation(n), n == 1 || n == 9 || n == 17 || n == 25);
    // The others show the loading frame and return at once.
    uint8_t back = 1;
    EXPECT_EQ(RunConversation(*g, back, 5), 0);
    EXPECT_EQ(input.frame(), 1);
}

}  // namespace
