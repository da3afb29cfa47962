// Stage 1 played to its end through the real scenes: once its targets are down the stage
// clears, the clear timer runs to the result, and the game goes on through the save
// prompt, the conversation and the customize screen into stage 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/game.h"
#include "core/null_kit.h"
#include "front_end_driver.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// The menu keys everywhere; in stage 1 the targets fall at its 100th frame (as if shot),
// and the run ends once stage 2 has run 100 frames.
class ClearingInput : public InputSource {
public:
    Game* game = nullptr;
    int stage1Frames = 0, stage2Frames = 0;
    bool resultShown = false;

    RawInput Next() override {
        RawInput r;
        if (inStage && lastScene == "stage 1") {
            if (++stage1Frames == 100) game->map.targetCounter = 0;
            resultShown = resultShown || game->stage.clearTimer > 0;
            if (game->stage.cleared) r = MenuKeys(frames_++);
        } else if (inStage && lastScene == "stage 2") {
            if (++stage2Frames >= 100) r.closeRequested = true;
        } else {
            r = MenuKeys(frames_++);
        }
        if (frames_ > 20000) r.closeRequested = true;  // stuck somewhere
        return r;
    }

private:
    int frames_ = 0;
};

TEST(StageFlow, ClearingStageOneLeadsThroughTheResultIntoStageTwo) {
    const fs::path home = fs::current_path();
    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    fs::create_directories(dir / "Option" / "sav");
    fs::create_directory_symlink(home / "data", dir / "data");
    fs::current_path(dir);
    NullKit kit;
    ClearingInput input;
    kit.SetInputSource(&input);
    auto g = std::make_unique<Game>(kit);
    input.game = g.get();
    RunProgram(*g, WatchedScenes());
    fs::current_path(home);
    fs::remove_all(dir);

    EXPECT_GE(input.stage1Frames, 100);
    EXPECT_TRUE(input.resultShown);
    EXPECT_GE(input.stage2Frames, 100) << "stage 2 was not reached; the last scene: " << lastScene;
}

}  // namespace
