// The pilot's runs through the whole program: the home folder with the saved game, the
// walk through the front end to the stage, and the stage's input as script lines.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>
#include <sstream>

#include "game/entry.h"
#include "game/game.h"
#include "core/input.h"
#include "core/input_state.h"
#include "core/null_kit.h"
#include "core/progress.h"
#include "persist/save_slots.h"
#include "pilot.h"

namespace fs = std::filesystem;

bool PilotStageFromName(const std::string& path, PilotStage& out) {
    // stageN.txt plays on NORMAL; stageNeasy, stageNhard and stageNultra on the others.
    static const std::regex name("stage([0-9]+)(easy|hard|ultra)?\\.txt");
    std::smatch m;
    const std::string file = fs::path(path).filename().string();
    if (!std::regex_match(file, m, name)) return false;
    out.stage = std::stoi(m[1].str());
    const std::string level = m[2].str();
    out.difficulty = level == "easy" ? 0 : level == "hard" ? 2 : level == "ultra" ? 3 : 1;
    return out.stage >= 1 && out.stage <= 25;
}

GameProgress PilotProgress(const PilotStage& s) {
    GameProgress p;
    p.difficulty = int16_t(s.difficulty);
    p.stage = s.stage;
    p.money = 0;  // nothing to buy on the customize screen, whatever is pressed there
    p.crew[1] = 1;
    p.crew[2] = 3;
    // The cannons, shield and speed a player has bought by then: a level every two
    // stages; one more on HARD, as the pilot does not dodge fire the way a player does.
    for (int16_t& level : p.upgradeLevel)
        level = int16_t(std::min(8, 1 + s.stage / 2 + (s.difficulty >= 2 ? 1 : 0)));
    return p;
}

bool MakeStageHome(const fs::path& home, const GameProgress& p) {
    std::error_code ec;
    fs::create_directories(home / "Option" / "sav", ec);
    bool ok = true;
    for (int slot = 0; slot < kSaveSlotCount; ++slot)
        ok = SaveSlot(p, DateTime{2026, 1, 1, 12, 0, 0}, (home / "Option").string(), slot) && ok;
    return ok;
}

bool MakePilotHome(const fs::path& home, const PilotStage& s) { return MakeStageHome(home, PilotProgress(s)); }

namespace {
// Frames of weaving tried in turn (0: none), first holding to fight what is close, then
// driving on.
constexpr int kWeaves[] = {0, 90, 60, 120, 40, 150, 24, 75};
constexpr int kWeaveCount = int(sizeof kWeaves / sizeof kWeaves[0]);
}  // namespace

int PilotAttempts() { return 2 * kWeaveCount; }

void SetUpAttempt(Autopilot& pilot, int attempt) {
    pilot.hold = attempt < kWeaveCount;
    pilot.weave = kWeaves[attempt % kWeaveCount];
}

namespace {

// Which scene runs; the scene table takes plain functions, so the watch is file-wide.
struct Watch {
    std::string scene;
    bool inStage = false;
};
Watch watch;

SceneTable WatchedScenes() {
    SceneTable t = GameScenes();
    t.logo = [](Game& g) { watch.scene = "logo"; return GameScenes().logo(g); };
    t.openingDemo = [](Game& g) { watch.scene = "opening demo"; return GameScenes().openingDemo(g); };
    t.title = [](Game& g) { watch.scene = "title"; return GameScenes().title(g); };
    t.loadScreen = [](Game& g, uint8_t& b) { watch.scene = "load"; return GameScenes().loadScreen(g, b); };
    t.crewSelect = [](Game& g, uint8_t& b) { watch.scene = "crew selection"; return GameScenes().crewSelect(g, b); };
    t.savePrompt = [](Game& g, uint8_t& b) { watch.scene = "save prompt"; return GameScenes().savePrompt(g, b); };
    t.conversation = [](Game& g, uint8_t& b, int n) {
        watch.scene = "conversation";
        return GameScenes().conversation(g, b, n);
    };
    t.customize = [](Game& g, uint8_t& b) { watch.scene = "customize"; return GameScenes().customize(g, b); };
    t.stageLoop = [](Game& g) {
        watch.scene = "stage";
        watch.inStage = true;
        GameScenes().stageLoop(g);
        watch.inStage = false;
        watch.scene = "after the stage";
    };
    return t;
}

// The walk to the saved game's stage. Every step is repeated until its scene moves on,
// so the walk does not depend on how long a scene takes to accept input:
// - title: a small mouse motion puts the menu in pointer mode with the pointer on its
//   second entry, LOAD, then Return;
// - load: Return (every slot holds the same game);
// - save prompt: Weapon change declines;
// - conversation: Return page after page, each once its record is shown;
// - customize: Up moves the cursor on (from the first row it wraps to OK), then Return;
//   with no money nothing can be bought on the way.
RawInput FrontEndStep(int n) {
    RawInput r;
    const std::string& s = watch.scene;
    if (s == "title") {
        if (n % 32 == 0) r.mouseDx = 3;
        if (n % 32 == 1) r.mouseDx = -3;
        if (n % 32 == 16) r.keys[kKeyReturn] = 1;
    } else if (s == "save prompt") {
        if (n % 32 == 16) r.mouseButtons = 2;
    } else if (s == "customize") {
        if (n % 32 == 0) r.keys[kKeyArrowUp] = 1;
        if (n % 32 == 16) r.keys[kKeyReturn] = 1;
    } else {
        if (n % 32 == 16) r.keys[kKeyReturn] = 1;
    }
    return r;
}

constexpr int kFrontEndFrames = 20000;  // the stage never came
constexpr int kAfterClearFrames = 90;
constexpr int kAfterLossFrames = 30;

class PilotInput : public InputSource {
public:
    PilotInput(const std::function<RawInput(const Game&, int)>& stageInput, PilotRun& run)
        : stageInput_(stageInput), run_(run) {}
    Game* game = nullptr;

    RawInput Next() override {
        if (closing_) return Closed();
        if (!watch.inStage && run_.stageFrames.empty()) {
            if (++waited_ > kFrontEndFrames) return Closed();
            return FrontEndStep(waited_);
        }
        if (!watch.inStage) return Closed();  // the stage has ended
        const Game& g = *game;
        run_.reachedStage = true;
        run_.targetsLeft = g.map.targetCounter;
        if (g.stage.cleared && !run_.cleared) {
            run_.cleared = true;
            run_.clearFrame = int(run_.stageFrames.size());
        }
        if (g.player.tankDestroyedCounter > 0) run_.tankLost = true;
        if (run_.cleared && int(run_.stageFrames.size()) >= run_.clearFrame + kAfterClearFrames)
            return Closed();
        if (run_.tankLost && ++afterLoss_ > kAfterLossFrames) return Closed();
        RawInput r = stageInput_(g, int(run_.stageFrames.size()));
        if (r.closeRequested) return Closed();
        run_.stageFrames.push_back(r);
        return r;
    }

private:
    RawInput Closed() {
        closing_ = true;
        RawInput r;
        r.closeRequested = true;
        return r;
    }
    const std::function<RawInput(const Game&, int)>& stageInput_;
    PilotRun& run_;
    int waited_ = 0;
    int afterLoss_ = 0;
    bool closing_ = false;
};

}  // namespace

PilotRun RunPilot(const fs::path& data, const fs::path& home, const PilotStage& s,
                  const std::function<RawInput(const Game&, int)>& stageInput, Kit* givenKit) {
    (void)s;
    PilotRun run;
    const fs::path back = fs::current_path();
    static int serial = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("tarkoven-pilot-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir / "Option", ec);
    fs::copy(home / "Option", dir / "Option", fs::copy_options::recursive, ec);
    fs::create_directory_symlink(fs::absolute(data), dir / "data", ec);
    fs::current_path(dir, ec);

    watch = Watch{};
    NullKit nullKit;
    Kit& kit = givenKit ? *givenKit : nullKit;
    PilotInput input(stageInput, run);
    kit.SetInputSource(&input);
    auto g = std::make_unique<Game>(kit);
    input.game = g.get();
    StartReplayRecording(*g);
    RunProgram(*g, WatchedScenes());
    kit.SetInputSource(nullptr);
    run.replay = g->replay.replay;
    run.lastScene = watch.scene;

    fs::current_path(back, ec);
    fs::remove_all(dir, ec);  // the data link goes, not the data
    return run;
}

std::string StageScriptText(const std::vector<RawInput>& frames, const PilotStage& s) {
    std::ostringstream out;
    out << "# The pilot's input for stage " << s.stage << (s.difficulty >= 2 ? " on HARD" : " on NORMAL")
        << ", from the stage's first frame: FRAME[-LAST] then what is held.\n";
    auto tokens = [](const RawInput& r) {
        std::string t;
        for (int code = 1; code < 256; ++code)
            if (r.keys[code]) t += std::string(" ") + KeyName(code);
        if (r.mouseButtons & 1) t += " LMB";
        if (r.mouseButtons & 2) t += " RMB";
        if (r.mouseDx || r.mouseDy) t += " mouse=" + std::to_string(r.mouseDx) + "," + std::to_string(r.mouseDy);
        return t;
    };
    size_t from = 0;
    while (from < frames.size()) {
        const std::string t = tokens(frames[from]);
        size_t until = from + 1;
        while (until < frames.size() && tokens(frames[until]) == t) ++until;
        if (!t.empty()) {
            out << from;
            if (until - from > 1) out << "-" << until - 1;
            out << t << "\n";
        }
        from = until;
    }
    out << frames.size() << " close\n";
    return out.str();
}
