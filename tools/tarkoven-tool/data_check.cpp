// tarkoven-tool data-check: loads what the game loads and lists every data file it names
// that is not in the game tree. One JSON object: {"named": N, "missing": [...]}; the exit
// status is 1 when a file is missing, so the suite and outside checks can use it as is.
//
//   tarkoven-tool data-check [--game DIR] [--names]
//
// With --names the object also lists every file named ("names"), found or not.
// The run covers the program start (common pictures, the sound bank, every music piece),
// the per-game crew pictures of every crew member, the front-end sheets that load outside
// their scenes, and the start of every stage 1 to 25 on NORMAL and on HARD (the hard maps),
// with the pictures, sounds, texts and music each stage start names.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "game_folder.h"
#include "audio/sound.h"
#include "audio/sound_state.h"
#include "game/game.h"
#include "core/null_kit.h"
#include "core/progress.h"
#include "game/new_game.h"
#include "core/random.h"
#include "frontend/game_over_common.h"
#include "frontend/museum.h"
#include "frontend/save_screens_list.h"
#include "persist/balance_table.h"
#include "game/common_images.h"
#include "stage/map_loader.h"
#include "game/stage_flow.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

// A kit that loads nothing but writes down every file it is asked for.
class RecordingKit : public NullKit {
public:
    std::set<std::string> named;

    int LoadImage(const std::string& path) override {
        named.insert(path);
        return NullKit::LoadImage(path);
    }
    int LoadImageStrip(const std::string& path, int n, int columns, int rows, int w, int h,
                       int* handles) override {
        named.insert(path);
        return NullKit::LoadImageStrip(path, n, columns, rows, w, h, handles);
    }
    int LoadSound(const std::string& path) override {
        named.insert(path);
        return NullKit::LoadSound(path);
    }
    int OpenTextFile(const std::string& path) override {
        named.insert(path);
        return NullKit::OpenTextFile(path);
    }
};

int Usage() {
    fprintf(stderr, "usage: tarkoven-tool data-check [--game DIR] [--names]\n");
    return 2;
}

void LoadProgramStart(Game& g) {
    g.settings.musicVolume = 255;  // with the music off no piece is ever named
    LoadBalanceTable(g);
    LoadSoundBank(g);
    LoadCommonImages(g);
    for (int n = 0; n < kMusicPieces; ++n) LoadMusic(g, n);
}

void LoadFrontEndSheets(Game& g) {
    for (int c = 0; c < 5; ++c) {
        g.progress.crew[0] = int16_t(c);
        LoadGameImages(g);
    }
    SaveScreenImages save;
    LoadSaveScreenImages(g, save, true);
    GameEndImages end;
    LoadGameEndImages(g, end, true);
    MuseumSprites museum;
    LoadMuseumSprites(g, museum);
}

// Each stage as a game that reached it from a save slot. The map is read straight from
// its file, so it is named here.
void StartEveryStage(Game& g, std::set<std::string>& named) {
    for (int difficulty : {1, 2}) {
        for (int stage = 1; stage <= 25; ++stage) {
            ResetForTitle(g);
            SeedRandom(g, 1);
            g.progress.difficulty = int16_t(difficulty);
            g.progress.stage = stage;
            NewGameInit(g);
            named.insert(StageMapPath(stage, difficulty));
            if (StartStage(g)) EndStage(g);
        }
    }
}

// The game's file names hold no quotes or backslashes; escape them all the same.
void PrintList(const std::set<std::string>& paths) {
    printf("[");
    bool first = true;
    for (const std::string& path : paths) {
        std::string quoted;
        for (char c : path) {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        printf("%s\n  \"%s\"", first ? "" : ",", quoted.c_str());
        first = false;
    }
    printf("%s]", first ? "" : "\n");
}

}  // namespace

int RunDataCheckVerb(int argc, char** argv) {
    fs::path gameDir = DefaultGameFolder();
    bool withNames = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--game" && i + 1 < argc) {
            gameDir = fs::absolute(argv[++i]);
        } else if (a == "--names") {
            withNames = true;
        } else {
            return Usage();
        }
    }
    std::error_code ec;
    const fs::path oldDir = fs::current_path();
    fs::current_path(gameDir, ec);
    if (ec) {
        printf("{\"error\": \"cannot enter the game folder\"}\n");
        return 2;
    }

    RecordingKit kit;
    auto g = std::make_unique<Game>(kit);
    LoadProgramStart(*g);
    LoadFrontEndSheets(*g);
    StartEveryStage(*g, kit.named);

    std::set<std::string> missing;
    for (const std::string& path : kit.named)
        if (!fs::is_regular_file(path)) missing.insert(path);
    fs::current_path(oldDir, ec);

    printf("{\"named\": %zu,\n\"missing\": ", kit.named.size());
    PrintList(missing);
    if (withNames) {
        printf(",\n\"names\": ");
        PrintList(kit.named);
    }
    printf("}\n");
    return missing.empty() ? 0 : 1;
}
