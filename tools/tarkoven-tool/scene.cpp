// tarkoven-tool scene: opens the game's window and runs one front-end scene at once, so
// a screen that a player reaches only late in a game can be looked at and played with.
//
//   tarkoven-tool scene NAME [--game DIR] [--crew A,B] [--slot N] [--score N] [--number N]
//
// NAME: load, save, gameover, gameover-fuel (the tank ran dry), ending or conversation
// (--number: the conversation, 1 by default; 9 is the closing one). DIR is the game
// tree (default: the working folder); the scene reads and writes its Option/ as the
// game does. --crew picks the two crew members beside the lead, --slot the crew slot in
// action at the end (game over), --score the score shown. The program ends with the scene.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "game_folder.h"
#include "game/entry.h"
#include "game/game.h"
#include "game/new_game.h"
#include "core/sdl_kit.h"
#include "frontend/scenes.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

struct SceneChoice {
    std::string name;
    int crew1 = 1, crew2 = 2;
    int slot = 0;
    int score = 123450;
    int number = 1;
};
SceneChoice choice;

// Stands in for the title: sets up a game in progress and runs the chosen scene.
uint8_t RunChosenScene(Game& g) {
    GameProgress& p = g.progress;
    p.crew[1] = int16_t(choice.crew1);
    p.crew[2] = int16_t(choice.crew2);
    p.score = choice.score;
    p.stage = 2;
    NewGameInit(g);
    g.player.status.lastCrewSlot = int16_t(choice.slot);
    if (choice.name == "gameover-fuel") g.player.fuelOutCounter = 1;
    uint8_t back = 0, quit = 0;
    if (choice.name == "load")
        quit = RunLoadScreen(g, back);
    else if (choice.name == "save")
        quit = RunSavePrompt(g, back);
    else if (choice.name == "ending")
        RunEnding(g, back);
    else if (choice.name == "conversation")
        quit = RunConversation(g, back, choice.number);
    else
        RunGameOver(g, back);
    printf("scene %s: quit %d, back to title %d, stage %d\n", choice.name.c_str(), quit, back, p.stage);
    FreeGameImages(g);
    return 1;
}

int Usage() {
    fprintf(stderr,
            "usage: tarkoven-tool scene load|save|gameover|gameover-fuel|ending|conversation "
            "[--game DIR] [--crew A,B] [--slot N] [--score N] [--number N]\n");
    return 2;
}

}  // namespace

int RunSceneVerb(int argc, char** argv) {
    if (argc < 2) return Usage();
    choice.name = argv[1];
    if (choice.name != "load" && choice.name != "save" && choice.name != "gameover" &&
        choice.name != "gameover-fuel" && choice.name != "ending" && choice.name != "conversation")
        return Usage();
    fs::path gameDir = DefaultGameFolder();
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--game" && hasValue) {
            gameDir = fs::absolute(argv[++i]);
        } else if (a == "--crew" && hasValue) {
            if (sscanf(argv[++i], "%d,%d", &choice.crew1, &choice.crew2) != 2) return Usage();
        } else if (a == "--slot" && hasValue) {
            choice.slot = atoi(argv[++i]);
        } else if (a == "--score" && hasValue) {
            choice.score = atoi(argv[++i]);
        } else if (a == "--number" && hasValue) {
            choice.number = atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (!fs::is_directory(gameDir / "data")) {
        fprintf(stderr, "scene: no data/ in %s\n", gameDir.c_str());
        return 1;
    }
    fs::current_path(gameDir);
    SdlKit kit;
    auto g = std::make_unique<Game>(kit);
    SceneTable scenes = GameScenes();
    scenes.logo = [](Game&) -> uint8_t { return 0; };
    scenes.openingDemo = [](Game&) -> uint8_t { return 0; };
    scenes.title = RunChosenScene;
    const int code = RunProgram(*g, scenes);
    return code;
}
