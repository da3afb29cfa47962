// tarkoven-tool frame-dump: runs the game headless for a number of frames with scripted
// input and writes chosen frames as PNG files.
//
//   tarkoven-tool frame-dump [--game DIR] [--script FILE] [--frames N] [--out DIR]
//                            [--screen CODE] FRAME...
//
// DIR is the game tree holding data/ (default: the working folder). The game runs in a
// scratch folder with default settings, so the user's Option/ is never touched, and on a
// virtual clock, so frames cost no waiting. Frame n is the picture the n-th FrameEnd
// presents, counted from 0. The script is the tool's input script (input_script.h); the
// input of frame n reaches the scenes from frame n + 1 on, as it would from a player.
// --screen sets the display code of the scratch settings (11: 1024 x 768 in a window,
// 111 and 211 the wide shapes), so every display mode can be looked at.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "game_folder.h"
#include "game/entry.h"
#include "core/input.h"
#include "core/scripted_input.h"
#include "core/sdl_kit.h"
#include "frame_png.h"
#include "input_script.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

// The SDL kit, stopping after a number of frames and saving the chosen ones as they are
// presented.
class DumpingKit : public SdlKit {
public:
    int frames = 600;
    std::set<int> wanted;
    fs::path outDir;
    int frame = 0;
    int written = 0;

    int PumpMessages() override {
        const int r = SdlKit::PumpMessages();
        return frame >= frames ? -1 : r;  // the last frame shown closes the window
    }

    // Frames are read from the back buffer, so every frame is drawn into it.
    bool PresentFrom(int, int, int) override { return false; }

    void FlipScreen() override {
        if (wanted.count(frame)) Save();
        ++frame;
        SdlKit::FlipScreen();
    }

private:
    void Save() {
        char name[32];
        snprintf(name, sizeof name, "frame%05d.png", frame);
        const fs::path path = outDir / name;
        if (SaveBackBufferPng(*this, path)) {
            printf("%s\n", path.c_str());
            ++written;
        } else {
            fprintf(stderr, "frame-dump: could not write %s\n", path.c_str());
        }
    }
};

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool frame-dump [--game DIR] [--script FILE] [--frames N] "
            "[--out DIR] [--screen CODE] FRAME...\n");
    return 2;
}

}  // namespace

int RunFrameDumpVerb(int argc, char** argv) {
    fs::path gameDir = DefaultGameFolder(), outDir = fs::current_path();
    std::string scriptPath;
    int screenCode = -1;
    DumpingKit kit;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--game" && hasValue) {
            gameDir = fs::absolute(argv[++i]);
        } else if (a == "--script" && hasValue) {
            scriptPath = fs::absolute(argv[++i]).string();
        } else if (a == "--out" && hasValue) {
            outDir = fs::absolute(argv[++i]);
        } else if (a == "--screen" && hasValue) {
            screenCode = atoi(argv[++i]);
        } else if (a == "--frames" && hasValue) {
            kit.frames = atoi(argv[++i]);
        } else if (!a.empty() && a[0] != '-' && atoi(a.c_str()) >= 0) {
            kit.wanted.insert(atoi(a.c_str()));
        } else {
            return Usage();
        }
    }
    if (kit.frames < 1) return Usage();
    if (!fs::is_directory(gameDir / "data")) {
        fprintf(stderr, "frame-dump: no data/ in %s\n", gameDir.c_str());
        return 1;
    }
    ScriptedInput script;
    std::string error;
    if (!scriptPath.empty() && !ParseScript(scriptPath, script, &error)) {
        fprintf(stderr, "frame-dump: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    fs::create_directories(outDir, ec);
    kit.outDir = outDir;

    // A scratch working folder that sees the game's data but keeps its own settings.
    const fs::path scratch = fs::temp_directory_path() / ("tarkoven-dump-" + std::to_string(getpid()));
    fs::create_directories(scratch, ec);
    fs::create_symlink(gameDir / "data", scratch / "data", ec);
    const fs::path oldDir = fs::current_path();
    fs::current_path(scratch);
    if (screenCode >= 0) {
        fs::create_directories("Option", ec);
        if (FILE* f = fopen("Option/screen.dat", "w")) {
            fprintf(f, "%d\n", screenCode);
            fclose(f);
        }
    }

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    VirtualClock clock;
    kit.SetClock(&clock);
    kit.SetInputSource(&script);
    const int rc = RunProgram(kit);

    fs::current_path(oldDir);
    fs::remove_all(scratch, ec);
    printf("%d frames run, %d written\n", kit.frame, kit.written);
    return rc == 0 && kit.written == int(kit.wanted.size()) ? 0 : 1;
}
