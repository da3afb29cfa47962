#pragma once
// The whole game's state. Each folder owns the records of its concern; a Game holds one
// of each, so tests can build a fresh Game and two games can run side by side.
#include "audio/sound_state.h"
#include "core/bitmap_text.h"
#include "core/frame_state.h"
#include "core/input_state.h"
#include "core/kit.h"
#include "core/program_state.h"
#include "core/progress.h"
#include "core/random.h"
#include "core/replay.h"
#include "core/trig.h"
#include "effects/effects_state.h"
#include "enemy/enemy_state.h"
#include "effects/hud_state.h"
#include "hostile/bullet_state.h"
#include "hostile/part_state.h"
#include "persist/balance_table.h"
#include "persist/collection.h"
#include "persist/kept_files.h"
#include "persist/settings.h"
#include "player/player_state.h"
#include "stage/camera.h"
#include "stage/stage_map.h"
#include "stage/stage_state.h"

struct Game {
    explicit Game(Kit& k) : kit(k) { BuildTrigTables(trig); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Kit& kit;
    RandomState rng;
    TrigTables trig;

    // core
    ProgramState program;    // outer loop of scenes
    FrameState frame;        // pacing, fps, screenshots, draw targets
    InputState input;        // hold counts and the pointer
    GameProgress progress;   // what lives across scenes
    GlyphSheets glyphs;      // the bitmap fonts
    ReplayRecording replay;  // input being recorded

    // persist
    Settings settings;
    BalanceTable balance;
    Collection collection;   // enemy vehicles met, for the museum
    KeptFiles keptFiles;     // settings and records that could not be read: not written over

    // audio
    SoundState sound;

    // stage
    StageMap map;
    StageState stage;
    CameraState camera;

    // player
    PlayerState player;

    // enemies
    EnemyState enemies;

    // enemy bullets and parts
    EnemyBulletTable enemyBullets;
    EnemyPartTable enemyParts;

    // effects, hazards, wrecks, HUD
    EffectsState effects;
    HudState hud;
};
