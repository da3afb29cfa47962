// The stage start: every table of the previous stage cleared, the map, messages, sounds,
// chip sheets and per-stage values loaded, the music started and the tank placed.
#include <cstdio>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "audio/sound_files.h"
#include "core/bitmap_text.h"
#include "core/frame.h"
#include "game/game.h"
#include "core/message_files.h"
#include "effects/effects.h"
#include "effects/hazards.h"
#include "effects/hud.h"
#include "effects/wrecks.h"
#include "enemy/enemy_table.h"
#include "enemy/stage_graphics.h"
#include "hostile/bullets.h"
#include "hostile/parts.h"
#include "player/shots.h"
#include "player/status.h"
#include "player/tank.h"
#include "player/weapons.h"
#include "stage/camera.h"
#include "stage/map_loader.h"
#include "game/map_enemies.h"
#include "game/stage_flow.h"
#include "stage/stage_table.h"
#include "stage/world_draw.h"

namespace {

// LoadStage ends with a second call to this, so a shake set by the loading steps in between cannot
// carry into the first frame.
void ResetScreenShake(CameraState& c) {
    c.shakeOn = false;
    c.shakeAmplitude = 0;
    c.shakeX = c.shakeY = 0;
}

void ClearStageTables(Game& g) {
    g.stage.cleared = 0;
    ClearEnemies(g);
    ClearAllParts(g);
    ClearAllBullets(g);
    ClearHazards(g);
    ClearShots(g);
    ClearWrecks(g);
    ClearEffects(g);
    ResetScreenShake(g.camera);
    g.stage.frameCounter = 0;
    // The frame loop acts on this count: above 160 RunFrameBody skips the world, and above 9999
    // NextStageTest moves to the next stage. A count left from the last clear would skip the new
    // stage.
    g.stage.clearTimer = 0;
    g.stage.clearFrame = 0;
    g.stage.paused = 0;
    // RunStageFrame returns the inverse of this flag, so one left set by the previous stage would
    // end the loop after a single frame.
    g.progress.leaveFlag = 0;
    g.progress.outcome = kOutcomeNone;
}

void ResetStageWideValues(Game& g, const StageRow& row) {
    StageState& s = g.stage;
    s.variant = row.variant;
    s.chipSet = row.chipSet;
    s.objectSplit = row.objectSplit;
    s.defaultGroundChip = row.defaultGroundChip;
    s.musicNumber = StageMusicNumber(g.progress.stage);
    // A negative value means no fixed view: PauseFrame and FixedViewLoop touch the looping stage
    // sound only when fixedViewX is zero or more.
    g.camera.fixedViewX = -1;
    g.camera.fixedViewY = -1;
    s.damageReference = 480;
    s.killCount = 0;
    s.spawnedEnemies = 0;
    s.alertFlag = 0;
    for (BackgroundLayer& layer : s.layers) layer = BackgroundLayer{};
    s.layerSwitchA = s.layerSwitchB = 0;
    ResetHudForStage(g);
}

void DrawLoadingScreen(Game& g) {
    g.kit.DrawRect(0, 0, 640, 480, Kit::MakeColor(0, 0, 0), true);
    DrawBigText(g, 233, 231, "NOW LOADING", true);
    FrameEnd(g, false);
}

void ReadStageMessages(Game& g) {
    HudState& h = g.hud;
    char path[64];
    snprintf(path, sizeof path, "data/kaiwa/stage%d.txt", g.progress.stage);
    h.stageMessageFace = kStageMessageFace - 1;
    int lines = ReadFaceMessage(g, path, h.stageMessage, h.stageMessageFace, kStageMessageFace);
    // Zero or fewer lines count as no message. The frame loop also hands this flag to
    // CameraPanStep, so it affects the camera as well as the text.
    h.hasStageMessage = lines > 0;
    ReadMessageLines(g, "data/kaiwa/granade_ng.txt", h.grenadeMessage, 3);
    ReadMessageLines(g, "data/kaiwa/keikai.txt", h.warningMessage, 3);
    ReadMessageLines(g, "data/kaiwa/fewfuel.txt", h.fuelMessage, 3);
}

// The background layers (the stage-12 blinds, the four sky layers of stage 24) are the
// stage's own pictures: they go when it ends.
void FreeBackgroundImages(Game& g) {
    // Each slot becomes -1 after its delete because LoadBackgroundImages deletes whatever a slot
    // holds before loading into it; a stale number would be deleted twice.
    for (int& h : g.stage.backgroundImages) {
        g.kit.DeleteHandle(h);
        h = -1;
    }
}

// One picture of one stage; slot is its index in StageState::backgroundImages and must stay inside
// that array.
struct BackgroundFile {
    int stage, slot;
    const char* path;
};

// Both the prefetch and the real load walk this table, so a row added here is decoded ahead and
// loaded without further changes.
constexpr BackgroundFile kBackgroundFiles[] = {
    {12, 3, "data/enemy/stage12/blind.png"},
    {24, 0, "data/enemy/stage24/wood.bmp"},
    {24, 1, "data/enemy/stage24/sangaku.bmp"},
    {24, 2, "data/enemy/stage24/cloud.png"},
    {24, 3, "data/enemy/stage24/clouda.png"},
};

void LoadBackgroundImages(Game& g) {
    StageState& s = g.stage;
    for (const BackgroundFile& b : kBackgroundFiles) {
        if (b.stage != g.progress.stage) continue;
        // The old handle goes first so that loading over a filled slot does not leak its picture.
        // Slots without a row for this stage are left alone: stage 12 touches only slot 3, stage
        // 24 slots 0 to 3.
        g.kit.DeleteHandle(s.backgroundImages[b.slot]);
        s.backgroundImages[b.slot] = g.kit.LoadImage(b.path);
    }
}

// Returns false only when the map cannot be read. By then the tables and the tank, status and
// weapon state are already reset and the music is stopped, but no enemies, sounds or graphics of
// the new stage have been loaded.
bool LoadStage(Game& g, const std::string& mapPath) {
    const int stage = g.progress.stage;
    const StageRow row = StageRowFor(stage);

    ClearStageTables(g);
    StopMusic(g);
    ResetTankForStage(g);
    ResetStatusForStage(g);
    ResetWeaponsForStage(g);
    // The per-stage resets come before the map is read, because reading it counts the
    // targets and its enemies are created from it.
    ResetStageWideValues(g, row);
    if (!(mapPath.empty() ? LoadStageMap(g) : LoadStageMapFile(g, mapPath))) return false;
    CreateMapEnemies(g);

    // Drawn only once the map has loaded, to stay on screen during the file loads that follow.
    DrawLoadingScreen(g);
    ReadStageMessages(g);
    LoadStageSounds(g, stage);

    // The view and the tank both take the map's start angle, so they begin aligned; from then on
    // RunFrameBody copies the tank's view angle here on each running frame.
    g.camera.viewRotation = g.map.startAngle;
    LoadChipSheets(g, row.chipSet);
    LoadBackgroundImages(g);
    LoadStageGraphics(g, stage);

    LoadMusic(g, g.stage.musicNumber);
    if (g.sound.playingSlot != 0) PlayMusicSlot(g, 0);
    g.stage.stageGraphicsLoaded = 1;

    // What the scene flow completes before the first frame.
    ResetScreenShake(g.camera);
    g.camera.mode = kCameraFollow;
    PlaceTankAtStart(g, g.map.startX, g.map.startY, g.map.startAngle);
    return true;
}

}  // namespace

// g.progress.stage must already name the coming stage when this is called, since the whole file
// list is chosen from it.
void PrefetchStageFiles(Game& g) {
    const int stage = g.progress.stage;
    std::vector<FileToLoad> files;
    // In the order the stage start loads them.
    for (int id = kFirstStageSound; id < kSoundEffects; ++id)
        if (const char* file = StageSoundFile(stage, id)) files.push_back({file, true});
    // The chip set comes from the stage table and not from g.stage.chipSet, which changes only
    // when ResetStageWideValues runs at the stage start.
    AddChipSheetFiles(g, StageRowFor(stage).chipSet, files);
    for (const BackgroundFile& b : kBackgroundFiles)
        if (b.stage == stage) files.push_back({b.path});
    AddStageGraphicsFiles(stage, files);
    g.kit.PrefetchFiles(files);
}

// The braces make an empty path, which LoadStage takes as a request for the stage's own map.
bool StartStage(Game& g) { return StartStageWithMap(g, {}); }

bool StartStageWithMap(Game& g, const std::string& mapPath) {
    const bool started = LoadStage(g, mapPath);
    // What was decoded ahead and not loaded (or all of it, when the map failed) goes.
    g.kit.PrefetchFiles({});
    return started;
}

void EndStage(Game& g) {
    FreeStageGraphics(g);
    FreeBackgroundImages(g);
    g.kit.DeleteHandle(g.stage.resultImage);
    // The image is loaded only when clearTimer reaches 160. The -1 keeps the next EndStage, after
    // a stage left before that point, from deleting the same handle again.
    g.stage.resultImage = -1;
    // Quitting from a paused frame ends the loop with the pause still on.
    g.stage.paused = 0;
    ResetHudTimers(g);
    // Running frames narrow the clip to 480x480, while the loading screen fills 640x480 and sets
    // no clip of its own.
    g.kit.SetClipRect(0, 0, 640, 480);
    g.frame.frameTimeMs = kFrameTimeMs;
    StopMusic(g);
}
