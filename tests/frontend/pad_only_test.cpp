// A player with only a game controller: from the logo, through the opening demo, the
// title's NEW GAME and difficulty, the crew selection and the opening conversation, into
// stage 1, without a key or the mouse. The input reacts to the scene on screen, as a
// player would, pressing one pad button at a time.
#include <cstring>

#include "core/input_state.h"
#include "game/entry.h"
#include "scene_fixture.h"

namespace {

constexpr uint32_t kPadA = 1u << 4;      // SHOT under the default bindings
constexpr uint32_t kPadRight = 1u << 2;  // the d-pad

// The real scenes, each noting its name when it starts; the stage loop notes the stage
// started and lets the stage run until the player closes the window.
SceneTable real;
const char* scene = "";
int stageStarted = 0;
int difficultyStarted = -1;
int16_t crewStarted[3] = {-1, -1, -1};

SceneTable NotingScenes() {
    real = GameScenes();
    SceneTable t = real;
    t.logo = [](Game& g) { return scene = "logo", real.logo(g); };
    t.openingDemo = [](Game& g) { return scene = "demo", real.openingDemo(g); };
    t.title = [](Game& g) { return scene = "title", real.title(g); };
    t.crewSelect = [](Game& g, uint8_t& back) { return scene = "crew", real.crewSelect(g, back); };
    t.conversation = [](Game& g, uint8_t& back, int n) { return scene = "talk", real.conversation(g, back, n); };
    t.startStage = [](Game& g) {
        scene = "stage";
        stageStarted = g.progress.stage;
        difficultyStarted = g.progress.difficulty;
        memcpy(crewStarted, g.progress.crew, sizeof crewStarted);
        return real.startStage(g);
    };
    return t;
}

// Presses a button of the scene's choice for one frame in every twelve; in the crew
// selection, more slowly, it moves to the next card before every choice. Once the stage has run a
// while, the window is closed.
class PadPlayer : public InputSource {
public:
    RawInput Next() override {
        RawInput in;
        ++frame_;
        if (std::strcmp(scene, "stage") == 0 && ++stageFrames_ > 60) in.closeRequested = true;
        if (frame_ > kGiveUp) in.closeRequested = true;
        // The crew selection flashes a card chosen for 32 frames and takes no input then.
        const bool crew = std::strcmp(scene, "crew") == 0;
        const int every = crew ? 48 : 12;
        if (frame_ % every == 0 && std::strcmp(scene, "stage") != 0)
            in.padBits = crew && (frame_ / every) % 2 == 0 ? kPadRight : kPadA;
        return in;
    }
    static constexpr int kGiveUp = 20000;
    int frame_ = 0;
    int stageFrames_ = 0;
};

using PadOnly = SceneTest<NullKit>;

TEST_F(PadOnly, ANewGameReachesStageOneWithTheControllerAlone) {
    PadPlayer player;
    kit.SetInputSource(&player);
    EXPECT_EQ(RunProgram(*g, NotingScenes()), 0);
    ASSERT_EQ(stageStarted, 1) << "stuck in the " << scene << " after " << player.frame_ << " frames";
    EXPECT_LT(player.frame_, PadPlayer::kGiveUp);
    EXPECT_EQ(difficultyStarted, 0);  // EASY, the first entry
    // The lead and the two the player moved to and chose.
    EXPECT_EQ(crewStarted[0], 0);
    EXPECT_EQ(crewStarted[1], 1);
    EXPECT_EQ(crewStarted[2], 2);
    EXPECT_GT(player.stageFrames_, 60);  // the stage ran until the window closed
}

}  // namespace
