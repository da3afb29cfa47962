// tarkoven-tool pilot SCRIPT --shots DIR [--every N] [--listen]: the stored script played
// in a window, every Nth frame of the stage saved as a picture.
#include "pilot_shots.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "core/scripted_input.h"
#include "core/sdl_kit.h"
#include "frame_png.h"
#include "game/game.h"
#include "input_script.h"

namespace fs = std::filesystem;

namespace {

// A window that saves every Nth frame of the stage as it is shown, on a virtual clock so
// that the run does not wait out the frame time.
class ShotKit : public SdlKit {
public:
    fs::path dir;
    int every = 60;
    int stageFrame = -1;  // set by the stage input before the frame is drawn
    int written = 0;

    // Frames are read from the back buffer, so every frame is drawn into it.
    bool PresentFrom(int, int, int) override { return false; }

    void FlipScreen() override {
        if (stageFrame >= 0 && stageFrame != saved_ && stageFrame % every == 0) {
            saved_ = stageFrame;
            char name[32];
            snprintf(name, sizeof name, "stage%05d.png", stageFrame);
            if (SaveBackBufferPng(*this, dir / name)) ++written;
        }
        SdlKit::FlipScreen();
    }

private:
    int saved_ = -1;
};

// Plays a stored script and saves pictures of the stage along the way.
// With `listen` the run keeps the frame time and plays its sound on the audio driver the
// environment names (SDL_AUDIODRIVER=disk writes it to a file to measure).
int PlayWithShots(const fs::path& game, const fs::path& home, const PilotStage& s, ScriptedInput& input,
                  const fs::path& dir, int every, bool listen) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!listen) setenv("SDL_AUDIODRIVER", "dummy", 1);
    ShotKit kit;
    VirtualClock clock;
    if (!listen) kit.SetClock(&clock);
    kit.dir = fs::absolute(dir);
    kit.every = every;
    const PilotRun run = RunPilot(game / "data", home, s, [&](const Game&, int frame) {
        kit.stageFrame = frame;
        return input.Next();
    }, &kit);
    PrintPilotRun(s, run);
    fprintf(stderr, "pilot: %d pictures in %s\n", kit.written, dir.c_str());
    return run.cleared ? 0 : 1;
}

}  // namespace

int RunPilotShots(const fs::path& game, const std::string& script, const PilotStage& s, const fs::path& shots,
                  int every, bool listen) {
    std::error_code ec;
    const fs::path home = fs::temp_directory_path() / ("tarkoven-pilot-home-" + std::to_string(getpid()));
    fs::remove_all(home, ec);
    if (!MakePilotHome(home, s)) {
        fprintf(stderr, "pilot: cannot write the saved games under %s\n", home.c_str());
        return 1;
    }
    ScriptedInput input;
    std::string error;
    const bool parsed = ParseScript(script, input, &error);
    const int rc = parsed ? PlayWithShots(game, home, s, input, shots, every, listen) : 1;
    if (!parsed) fprintf(stderr, "pilot: %s: %s\n", script.c_str(), error.c_str());
    fs::remove_all(home, ec);
    return rc;
}
