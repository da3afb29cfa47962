// Game over and the ending: how long they run, how they are skipped and left, and which
// remark and face the game-over scene shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_state.h"
#include "core/recording_kit.h"
#include "frontend/scenes.h"
#include "scene_fixture.h"

namespace {

// Also keeps the texts drawn with the platform font.
class TextKit : public RecordingKit {
public:
    std::vector<std::string> texts;
    void DrawText(int, int, const std::string& text, uint32_t, uint32_t) override {
        texts.push_back(text);
    }
};

using GameEnd = SceneTest<TextKit>;

TEST_F(GameEnd, TheScenesRunTheirFramesAndShotOrWeaponChangeCutThemShort) {
    struct Case {
        const char* what;
        bool ending;
        int from, until;  // frames a button is held
        bool weaponChange;
        int frames;
    } cases[] = {
        {"game over, untouched", false, 0, 0, false, 1000},
        {"game over, Shot held from the start", false, 0, 2000, false, 25},
        {"game over, Weapon change held", false, 0, 2000, true, 25},
        // A press let go before the 17th frame skips nothing.
        {"game over, Shot tapped at once", false, 2, 8, false, 1000},
        {"game over, Shot held late", false, 500, 2000, false, 510},
        {"ending, untouched", true, 0, 0, false, 2000},
        {"ending, Shot held through both phases", true, 0, 3000, false, 50},
        {"ending, Shot held in the second phase", true, 1100, 3000, false, 1110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewScript();
        if (c.until > c.from) script.HoldPad(c.from, c.until, c.weaponChange ? WeaponChangeBit() : ShotBit());
        g->progress.stage = 0;
        uint8_t back = 7;
        if (c.ending)
            RunEnding(*g, back);
        else
            RunGameOver(*g, back);
        EXPECT_EQ(script.frame(), c.frames);
        EXPECT_EQ(back, 0);  // a normal end plays the logo and demo before the title
    }
}

TEST_F(GameEnd, ResetEscapeOrClosingTheWindowLeaveAtOnceTowardsTheTitle) {
    struct Case {
        const char* what;
        bool ending;
        int key;
        bool close;
    } cases[] = {
        {"reset in game over", false, 19, false},  // R, the default Reset key
        {"escape in game over", false, kKeyEscape, false},
        {"window closed in game over", false, 0, true},
        {"reset in the ending", true, 19, false},
        {"escape in the ending's picture", true, kKeyEscape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewScript();
        const int at = c.ending && c.key == kKeyEscape ? 1200 : 40;
        if (c.close)
            script.CloseWindow(at);
        else
            script.HoldKey(at, at + 100, c.key);
        g->frame.running = true;
        g->progress.stage = 3;
        uint8_t back = 0;
        if (c.ending)
            RunEnding(*g, back);
        else
            RunGameOver(*g, back);
        // A key is seen by the next frame's input and ends that frame; a closed window
        // ends the frame in which it closed.
        EXPECT_EQ(script.frame(), c.close ? at + 1 : at + 2);
        EXPECT_EQ(back, 1);
        EXPECT_EQ(g->progress.stage, 0);
    }
}

class GameOverRemark : public GameEnd {
protected:
    void SetUp() override {
        GameEnd::SetUp();
        // Remarks of our own instead of the game's.
        std::filesystem::remove(dir / "data");
        std::filesystem::create_directories(dir / "data" / "kaiwa");
        g->progress.crew[0] = 0, g->progress.crew[1] = 3, g->progress.crew[2] = 4;
        LoadGameImages(*g);
        script.HoldKey(30, 40, kKeyEscape);  // a few frames are enough
    }
    // Runs the scene; returns the texts of its first frame and the face cell drawn.
    std::vector<std::string> Run(std::string* face, std::string* card) {
        uint8_t back = 0;
        RunGameOver(*g, back);
        *face = *card = "";
        for (const RecordingKit::Draw& d : kit.draws) {
            const std::string what = kit.What(d.handle);
            if (what.rfind("data/kaiwa/ce", 0) == 0 && face->empty()) *face = what;
            if (what.rfind("data/customize/face.png", 0) == 0 && card->empty()) *card = what;
        }
        return {kit.texts.begin(), kit.texts.begin() + std::min<size_t>(3, kit.texts.size())};
    }
};

TEST_F(GameOverRemark, TheCrewMemberLastInActionSpeaksWithTheFaceTheFileNames) {
    Put("data/kaiwa/gameover3.txt", "one\ntwo\nthree\n2\n");
    g->player.status.lastCrewSlot = 1;  // character 3
    std::string face, card;
    EXPECT_EQ(Run(&face, &card), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(card, "data/customize/face.png#3");
    EXPECT_EQ(face, "data/kaiwa/ce04.png#1");  // face 2 is cell 1 of crew slot 1's sheet
}

TEST_F(GameOverRemark, RunningOutOfFuelAlwaysShowsTheLeadAndTheEmptyTankRemark) {
    Put("data/kaiwa/empty.txt", "no fuel\nat all\nsorry\n1\n");
    Put("data/kaiwa/gameover4.txt", "wrong\nwrong\nwrong\n1\n");
    g->player.status.lastCrewSlot = 2;
    g->player.fuelOutCounter = 5;
    std::string face, card;
    EXPECT_EQ(Run(&face, &card), (std::vector<std::string>{"no fuel", "at all", "sorry"}));
    EXPECT_EQ(g->player.status.lastCrewSlot, 0);
    EXPECT_EQ(card, "data/customize/face.png#0");
    EXPECT_EQ(face, "data/kaiwa/ce01.png#0");
}

TEST_F(GameOverRemark, FaceLines) {
    struct Case {
        const char* content;  // nullptr: no file
        const char* face;
    } cases[] = {
        {"a\nb\nc\n", "data/kaiwa/ce01.png#7"},  // no fourth line: the default 8
        {"a\nb\nc\n1\n", "data/kaiwa/ce01.png#0"},
        {"a\nb\nc\n0\n", "data/kaiwa/ce01.png#0"},
        {"a\nb\nc\n99\n", ""},  // no such face
        {nullptr, ""},          // no file: empty lines and no face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "no file");
        std::filesystem::remove("data/kaiwa/gameover0.txt");
        if (c.content) Put("data/kaiwa/gameover0.txt", c.content);
        kit.draws.clear();
        kit.texts.clear();
        NewScript();
        script.HoldKey(3, 10, kKeyEscape);
        g->player.status.lastCrewSlot = 0;
        std::string face, card;
        Run(&face, &card);
        EXPECT_EQ(face, c.face);
        EXPECT_EQ(card, "data/customize/face.png#0");
    }
}

TEST_F(GameOverRemark, ACrewOutsideTheTablesStillDraws) {
    // What a damaged save can bring: slot and characters out of range.
    g->player.status.lastCrewSlot = 9;
    g->progress.crew[2] = 77;
    std::string face, card;
    Run(&face, &card);
    EXPECT_EQ(card, "data/customize/face.png#4");
}

}  // namespace
