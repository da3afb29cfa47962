// tarkoven-tool pilot: the play-testing pilot.
//
//   tarkoven-tool pilot SCRIPT --record [--trace] [--game DIR]
//       lets the autopilot play the stage the script's name gives (stage5.txt: stage 5
//       on NORMAL, stage5hard.txt: on HARD) and writes its input to SCRIPT;
//   tarkoven-tool pilot SCRIPT --out FILE.replay --home HOME [--game DIR]
//       plays the stored script and writes the whole run as a replay, with the home
//       folder it starts from (a saved game of the stage in every slot), so that
//       `tarkoven-tool replay FILE.replay --home HOME` plays it again;
//   tarkoven-tool pilot SCRIPT --shots DIR [--every N] [--listen] [--game DIR]
//       plays the stored script in a window (or headless without a display) and saves
//       every Nth frame of the stage (default 60) as DIR/stageNNNNN.png, to look at.
//
// Both start the program from the saved game, walk the front end to the stage and print
// one JSON object: whether the stage was reached and cleared, and after how many of its
// frames. DIR is the game tree holding data/ (default: the working folder when it holds data/,
// else the game tree beside the tool).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "game_folder.h"
#include "game/game.h"
#include "core/scripted_input.h"
#include "input_script.h"
#include "pilot.h"
#include "pilot_shots.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool pilot SCRIPT --record [--trace] [--game DIR]\n"
            "       tarkoven-tool pilot SCRIPT --out FILE.replay --home HOME [--game DIR]\n"
            "       tarkoven-tool pilot SCRIPT --shots DIR [--every N] [--listen] [--game DIR]\n");
    return 2;
}

}  // namespace

void PrintPilotRun(const PilotStage& s, const PilotRun& r) {
    printf("{\"stage\": %d, \"difficulty\": %d, \"reachedStage\": %s, \"cleared\": %s, "
           "\"clearFrame\": %d, \"stageFrames\": %zu, \"targetsLeft\": %d, \"tankLost\": %s, "
           "\"replayFrames\": %zu, \"lastScene\": \"%s\"}\n",
           s.stage, s.difficulty, r.reachedStage ? "true" : "false", r.cleared ? "true" : "false",
           r.clearFrame, r.stageFrames.size(), r.targetsLeft, r.tankLost ? "true" : "false",
           r.replay.frames.size(), r.lastScene.c_str());
}

namespace {

}  // namespace

int RunPilotVerb(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string script = argv[1];
    bool record = false, trace = false, listen = false;
    fs::path game = DefaultGameFolder(), out, home, shots;
    int every = 60;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--record") {
            record = true;
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--game" && i + 1 < argc) {
            game = argv[++i];
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--home" && i + 1 < argc) {
            home = argv[++i];
        } else if (a == "--shots" && i + 1 < argc) {
            shots = argv[++i];
        } else if (a == "--listen") {
            listen = true;
        } else if (a == "--every" && i + 1 < argc) {
            every = std::max(1, atoi(argv[++i]));
        } else {
            return Usage();
        }
    }
    PilotStage s;
    if (!PilotStageFromName(script, s)) {
        fprintf(stderr, "pilot: %s: the name must be stageN.txt or stageNhard.txt\n", script.c_str());
        return 2;
    }
    if (!record && shots.empty() && (out.empty() || home.empty())) return Usage();

    if (!shots.empty()) return RunPilotShots(game, script, s, shots, every, listen);

    std::error_code ec;
    if (record) {
        home = fs::temp_directory_path() / ("tarkoven-pilot-home-" + std::to_string(getpid()));
        fs::remove_all(home, ec);
    }
    if (!MakePilotHome(home, s)) {
        fprintf(stderr, "pilot: cannot write the saved games under %s\n", home.c_str());
        return 1;
    }

    PilotRun run;
    if (record) {
        // The pilot is no player: where one way of fighting loses the tank, it tries the
        // next. What is stored is the first run that clears the stage and keeps the tank
        // (a shell still in the air after the clear can destroy it: GAME OVER, no clear).
        const auto won = [](const PilotRun& r) { return r.cleared && !r.tankLost; };
        for (int attempt = 0; attempt < PilotAttempts() && !won(run); ++attempt) {
            Autopilot pilot;
            SetUpAttempt(pilot, attempt);
            pilot.trace = trace;
            run = RunPilot(game / "data", home, s, [&](const Game& g, int) { return pilot.Next(g); });
            fprintf(stderr, "pilot: %s, weave %d: %s after %zu frames, %d targets left\n",
                    pilot.hold ? "holding" : "driving on", pilot.weave,
                    won(run)      ? "cleared"
                    : run.cleared ? "cleared, then the tank lost"
                    : run.tankLost ? "tank lost"
                                   : "not cleared",
                    run.stageFrames.size(), run.targetsLeft);
        }
        fs::remove_all(home, ec);
        if (!won(run)) {
            PrintPilotRun(s, run);
            return 1;
        }
        std::ofstream file(script);
        file << StageScriptText(run.stageFrames, s);
        if (!file.good()) {
            fprintf(stderr, "pilot: cannot write %s\n", script.c_str());
            return 1;
        }
    } else {
        ScriptedInput input;
        std::string error;
        if (!ParseScript(script, input, &error)) {
            fprintf(stderr, "pilot: %s: %s\n", script.c_str(), error.c_str());
            return 1;
        }
        run = RunPilot(game / "data", home, s, [&](const Game&, int) { return input.Next(); });
        if (!SaveReplay(run.replay, out.string())) {
            fprintf(stderr, "pilot: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    PrintPilotRun(s, run);
    return run.cleared ? 0 : 1;
}
