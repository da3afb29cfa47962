#include "game/entry.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "audio/sound.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/input_state.h"
#include "frontend/scenes.h"
#include "persist/balance_table.h"
#include "persist/collection.h"
#include "persist/hiscores.h"
#include "persist/screenshot_counter.h"
#include "stage/camera.h"
#include "game/common_images.h"
#include "game/new_game.h"
#include "game/stage_flow.h"
#include "stage/world_draw.h"

SceneTable GameScenes() {
    return {RunLogo,      RunOpeningDemo, RunTitle,      RunLoadScreen, RunMuseum,
            RunCrewSelect, RunSavePrompt, RunConversation, RunCustomize, RunGameOver,
            RunEnding,     StartStage,    RunStageLoop};
}

void CreateUserFolders() {
    std::error_code ec;  // a folder that cannot be made only loses what is saved there
    std::filesystem::create_directories("Option/sav", ec);
    std::filesystem::create_directories("ScreenShots", ec);
}

namespace {

// The settings files, with the window mode of the command line laid over them.
void LoadSettingsForRun(Game& g) {
    LoadSettings(g);
    g.program.windowedInFile = g.settings.windowed;
    if (g.program.windowOverride >= 0) g.settings.windowed = uint8_t(g.program.windowOverride);
}

// Writes the settings back; the command line's window mode is not the player's choice,
// so the file keeps its own. Choosing the other mode on the DISPLAY page is, and ends
// the command line's say for the rest of the run.
void SaveSettingsForRun(Game& g) {
    ProgramState& p = g.program;
    if (p.windowOverride >= 0 && g.settings.windowed != uint8_t(p.windowOverride)) p.windowOverride = -1;
    if (p.windowOverride < 0) {
        SaveSettings(g);
        return;
    }
    const uint8_t shown = g.settings.windowed;
    g.settings.windowed = p.windowedInFile;
    SaveSettings(g);
    g.settings.windowed = shown;
}

// Once per display: at start-up and after every display restart.
void DisplayStart(Game& g) {
    Kit& kit = g.kit;
    InitGlobals(g);
    // The counter is saved as soon as a screenshot moves it on, not only at shutdown.
    g.frame.screenshotCounterChanged = [](Game& game) { SaveScreenshotCounter(game); };
    g.frame.running = true;
    g.frame.frameTimeMs = kFrameTimeMs;
    if (g.settings.highResolution)
        kit.SetScreenMode(1024, 768, 32, 60);
    else
        kit.SetScreenMode(640, 480, 32, 60);
    kit.SetTransparentColor(255, 0, 255);
    kit.SetFontSize(20);
    kit.SetFontThickness(3);
    kit.SetFontStyle(2);

    LoadHiScores(g);
    LoadScreenshotCounter(g);
    LoadCollection(g);
    LoadBalanceTable(g);
    LoadSoundBank(g);
    for (int id = 0; id < kSoundEffects; ++id) g.sound.seRequest[id] = g.sound.seCoolDown[id] = 0;
    LoadCommonImages(g);

    g.progress.crew[0] = 0;
    g.progress.crew[1] = 1;
    g.progress.crew[2] = 2;

    kit.ShowMouseCursor(false);
    g.program.worldBuffer = kit.MakeOffscreen(920, 920, false);
    g.frame.screenBuffer = kit.MakeOffscreen(640, 480, false);
    g.frame.drawingToScreenBuffer = 0;
    g.frame.drawingToWorldBuffer = 0;
    g.frame.lastFrameTick = kit.GetTickMs();
    SelectFrameTarget(g);  // the first frame already draws where FrameEnd expects it
    g.program.backToTitle = 0;
}

// What every scene change resets.
void ResetSceneFrame(Game& g) {
    g.frame.frameTimeMs = kFrameTimeMs;
    g.kit.SetClipRect(0, 0, 640, 480);
}

// The stages of one game, with their save prompts, conversations and customize screens.
void RunStages(Game& g, const SceneTable& scenes) {
    ProgramState& p = g.program;
    GameProgress& gp = g.progress;
    while (gp.stage > 0) {
        gp.leaveFlag = 0;
        // The stage's pictures and effects decode while its save prompt, conversation
        // and customize screen run.
        PrefetchStageFiles(g);
        if (gp.stage > 1 && gp.startMode == kStartNewGame)
            p.quitRequested = scenes.savePrompt(g, p.backToTitle);
        // A quit already asked for is not overwritten by the scenes after it.
        if (!gp.leaveFlag && p.quitRequested != 1) {
            p.quitRequested = scenes.conversation(g, p.backToTitle, gp.stage);
            if (gp.stage > 1 && !gp.leaveFlag && p.quitRequested != 1)
                p.quitRequested = scenes.customize(g, p.backToTitle);
        }
        if (p.quitRequested == 1) return;
        // A loaded game goes on like a new one: the save prompt shows from its next stage.
        if (gp.startMode == kStartLoad) gp.startMode = kStartNewGame;
        if (gp.leaveFlag) {
            gp.stage = 0;
            return;
        }
        if (!scenes.startStage(g)) {
            p.quitRequested = 1;
            return;
        }
        scenes.stageLoop(g);

        // The stage loop has released its result image, the pause and the music.
        ResetSceneFrame(g);
    }
}

// One visit of the title after another, until the program is to shut down.
void RunTitleLoop(Game& g, const SceneTable& scenes) {
    ProgramState& p = g.program;
    GameProgress& gp = g.progress;
    for (;;) {
        g.camera.mode = kCameraFollow;
        g.player.status.darkening = 0;
        g.stage.paused = 0;
        StopMusic(g);
        FreeChipSheets(g);
        ResetSceneFrame(g);
        gp.outcome = kOutcomeNone;
        ResetForTitle(g);

        if (!p.backToTitle && g.frame.restartPending == 0) {
            if ((p.quitRequested = scenes.logo(g)) == 1) return;
            if ((p.quitRequested = scenes.openingDemo(g)) == 1) return;
        }
        p.backToTitle = 0;
        if ((p.quitRequested = scenes.title(g)) == 1) return;

        // Every game, museum visit or loaded game replays the same random sequence.
        SeedRandom(g, 1);

        if (gp.startMode == kStartLoad) {
            if ((p.quitRequested = scenes.loadScreen(g, p.backToTitle)) == 1) return;
            if (p.backToTitle) continue;
        }
        if ((p.quitRequested = scenes.museum(g, p.backToTitle)) == 1) return;
        if ((p.quitRequested = scenes.crewSelect(g, p.backToTitle)) == 1) return;
        if (p.backToTitle) continue;

        NewGameInit(g);
        RunStages(g, scenes);
        // A game left before its next stage started lets go of what was decoded for it.
        g.kit.PrefetchFiles({});

        // Game end.
        gp.leaveFlag = 0;
        StopAllSounds(g);
        g.frame.frameTimeMs = kFrameTimeMs;
        if (p.quitRequested == 1 || g.kit.IsKeyDown(kKeyEscape) || !g.frame.running) {
            FreeGameImages(g);
            return;
        }
        if ((gp.outcome == kOutcomeGameOver || gp.outcome == kOutcomeFinished) && BeatsHiScore(gp))
            SaveHiScore(g);
        if (gp.outcome == kOutcomeGameOver) {
            scenes.gameOver(g, p.backToTitle);
        } else if (gp.outcome == kOutcomeFinished) {
            p.quitRequested = scenes.conversation(g, p.backToTitle, 9);
            if (!gp.leaveFlag) scenes.ending(g, p.backToTitle);
        }
        FreeGameImages(g);
        if (p.quitRequested == 1) return;
    }
}

// Frees what the display holds and saves what lasts. Returns true when the display is
// to start again (the display options changed).
bool Shutdown(Game& g) {
    Kit& kit = g.kit;
    kit.DeleteHandle(g.program.worldBuffer);
    kit.DeleteHandle(g.frame.screenBuffer);
    g.program.worldBuffer = -1;
    g.frame.screenBuffer = -1;
    FreeChipSheets(g);

    SaveSettingsForRun(g);
    SaveScreenshotCounter(g);
    SaveCollection(g);

    FreeCommonImages(g);
    FreeAllSounds(g);

    if (g.frame.restartPending != 1) return false;
    // Only the window and screen mode change; the platform stays up.
    g.frame.restartPending = 2;
    g.frame.running = true;
    g.program.quitRequested = 0;
    LoadSettingsForRun(g);
    kit.ChangeWindowMode(g.settings.windowed != 0);
    kit.SetLogFileEnabled(false);
    return true;
}

}  // namespace

int RunProgram(Game& g, const SceneTable& scenes, const RunOptions& options) {
    Kit& kit = g.kit;
    g.frame.restartPending = 0;
    g.program.windowOverride = int8_t(options.windowed < 0 ? -1 : options.windowed != 0);
    CreateUserFolders();
    LoadSettingsForRun(g);
    // The replay starts from the settings the run starts with.
    if (!options.recordTo.empty()) StartReplayRecording(g);
    kit.ChangeWindowMode(g.settings.windowed != 0);
    kit.SetLogFileEnabled(false);
    if (kit.PlatformInit() == -1) return -1;
    kit.SetWindowTitle("TARKOVEN");
    // Mappings for pads the platform does not know, from the player's home (the working
    // folder), so an unusual pad plays without a new build. A missing file is fine.
    kit.AddPadMappings(kPadMappingsFile);
    do {
        DisplayStart(g);
        if (g.program.quitRequested != 1) RunTitleLoop(g, scenes);
    } while (Shutdown(g));
    kit.PlatformEnd();
    if (!options.recordTo.empty() && !FinishReplayRecording(g, options.recordTo)) {
        fprintf(stderr, "tarkoven: the replay could not be written to %s\n", options.recordTo.c_str());
        return 1;
    }
    if (g.replay.cut)
        fprintf(stderr, "tarkoven: the replay in %s holds the first %zu frames of the run, the most a replay may hold\n",
                options.recordTo.c_str(), g.replay.limit);
    return 0;
}

int RunProgram(Kit& kit, const RunOptions& options) {
    auto g = std::make_unique<Game>(kit);
    return RunProgram(*g, GameScenes(), options);
}
