// tarkoven-tool latency FILE --home DIR --in title|stage [--key CODE] [--after FRAMES] [--game DIR]: how many frames a
// key pressed in the middle of the pacing sleep takes to reach the picture. The replay
// (a pilot run) is played on the SDL kit with a virtual clock until the program is in
// the title menu or a stage; then the input goes idle, and a key (DOWN in the title, W
// in a stage, or CODE) goes down halfway through the sleep of the scene's 300th frame in the title, 60th in a stage (or
// FRAMES) and stays down. The
// same run without the key gives the pictures to compare with: the first shown picture
// that differs is where the key arrived. Prints JSON: the frames shown from the press up
// to that picture, and the virtual milliseconds. --game names the game tree to play in
// (default: the current folder when it holds data/, else the tree beside the tool).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/entry.h"
#include "game/game.h"
#include "core/replay.h"
#include "game/replay_run.h"
#include "core/sdl_kit.h"
#include "game_folder.h"
#include "frontend/scenes.h"
#include "game/stage_flow.h"
#include "tool_verbs.h"

namespace {

enum class Where { kElsewhere, kTitle, kStage };
Where tl_where = Where::kElsewhere;  // which scene the run is in (the scene table has no room)

uint8_t WatchedTitle(Game& g) {
    tl_where = Where::kTitle;
    const uint8_t r = RunTitle(g);
    tl_where = Where::kElsewhere;
    return r;
}

void WatchedStageLoop(Game& g) {
    tl_where = Where::kStage;
    RunStageLoop(g);
    tl_where = Where::kElsewhere;
}

struct Shown {
    uint32_t atMs;
    uint64_t picture;
};

// The SDL kit noting every picture it shows, with the moment.
class NotingKit : public SdlKit {
public:
    VirtualClock clock;
    std::vector<Shown> shown;
    // Pictures are read from the back buffer, so every frame is drawn into it.
    bool PresentFrom(int, int, int) override { return false; }

    void FlipScreen() override {
        int w = 0, h = 0;
        pixels_.clear();
        ReadDrawTarget(&w, &h, &pixels_);
        uint64_t hash = 1469598103934665603ull;
        for (uint32_t p : pixels_) hash = (hash ^ p) * 1099511628211ull;
        shown.push_back({clock.now, hash});
        SdlKit::FlipScreen();
    }

private:
    std::vector<uint32_t> pixels_;
};

// The replay until the scene is reached, then idle, then the key from pressAt on.
class PressInput : public InputSource {
public:
    PressInput(ReplayPlayer& p, VirtualClock& c, Where w, int key, int after, bool press)
        : player_(p), clock_(c), where_(w), key_(key), after_(after), press_(press) {}
    uint32_t pressAt = UINT32_MAX;

    RawInput Next() override {
        RawInput in;
        if (inScene_ == 0 && tl_where != where_) return player_.Next();
        ++inScene_;
        if (inScene_ == after_) pressAt = clock_.now + kFrameMs / 2;
        if (press_ && clock_.now >= pressAt) in.keys[key_] = 1;
        in.closeRequested = inScene_ > after_ + 20;
        return in;
    }

private:
    static constexpr uint32_t kFrameMs = 17;
    ReplayPlayer& player_;
    VirtualClock& clock_;
    Where where_;
    int key_;
    int after_;
    bool press_;
    int inScene_ = 0;
};

struct Run {
    std::vector<Shown> shown;
    uint32_t pressAt = 0;
};

Run PlayOnce(const Replay& replay, const std::string& home, Where where, int key, int after, bool press) {
    ReplayScratchFolder folder(replay.settings, home);
    NotingKit kit;
    kit.SetClock(&kit.clock);
    ReplayPlayer player(replay);
    PressInput input(player, kit.clock, where, key, after, press);
    kit.SetInputSource(&input);
    SceneTable scenes = GameScenes();
    scenes.title = WatchedTitle;
    scenes.stageLoop = WatchedStageLoop;
    auto g = std::make_unique<Game>(kit);
    RunOptions options;
    options.windowed = 1;
    RunProgram(*g, scenes, options);
    kit.SetInputSource(nullptr);
    tl_where = Where::kElsewhere;
    return {kit.shown, input.pressAt};
}

int Usage() {
    fprintf(stderr, "usage: tarkoven-tool latency FILE --home DIR --in title|stage [--key CODE] [--after FRAMES] [--game DIR]\n");
    return 2;
}

}  // namespace

int RunLatencyVerb(int argc, char** argv) {
    if (argc < 2) return Usage();
    namespace fs = std::filesystem;
    std::error_code ec;
    // Named files are meant from where the tool was started; the runs work in the game tree.
    const std::string file = fs::absolute(argv[1], ec).string();
    std::string home, in;
    fs::path game = DefaultGameFolder();
    int key = -1, after = -1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--home")
            home = fs::absolute(argv[i + 1], ec).string();
        else if (a == "--game")
            game = fs::absolute(argv[i + 1], ec);
        else if (a == "--in")
            in = argv[i + 1];
        else if (a == "--key")
            key = atoi(argv[i + 1]);
        else if (a == "--after")
            after = atoi(argv[i + 1]);
        else
            return Usage();
    }
    if (in != "title" && in != "stage") return Usage();
    const Where where = in == "title" ? Where::kTitle : Where::kStage;
    if (key < 0 || key > 255) key = where == Where::kTitle ? 208 : 17;  // DOWN, W
    // The title takes keys once its logo has landed.
    if (after < 1) after = where == Where::kTitle ? 300 : 60;
    Replay replay;
    std::string error;
    if (!LoadReplay(file.c_str(), replay, &error)) {
        fprintf(stderr, "latency: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    fs::path startedIn;
    if (!EnterGameFolder(game, "latency", startedIn)) return 1;
    const Run with = PlayOnce(replay, home, where, key, after, true);
    const Run without = PlayOnce(replay, home, where, key, after, false);
    if (with.pressAt == UINT32_MAX) {
        fprintf(stderr, "latency: the run never reached the %s\n", in.c_str());
        return 1;
    }
    int frames = 0;
    for (size_t i = 0; i < with.shown.size() && i < without.shown.size(); ++i) {
        if (with.shown[i].atMs < with.pressAt) continue;
        ++frames;
        if (with.shown[i].picture != without.shown[i].picture) {
            printf("{\"in\": \"%s\", \"key\": %d, \"framesShown\": %d, \"ms\": %u}\n", in.c_str(), key, frames,
                   with.shown[i].atMs - with.pressAt);
            return 0;
        }
    }
    fprintf(stderr, "latency: the key never changed the picture\n");
    return 1;
}
