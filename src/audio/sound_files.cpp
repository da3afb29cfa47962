/*
 * Fixed tables turn effect ids, stage numbers and music numbers into file paths, and small lookup
 * functions guard each table with a range check. A nullptr result means there is nothing to load,
 * which the loaders in the sound bank and music code test before calling the kit. The strings and
 * rows are static, so returned pointers stay valid for the whole run. StageMusicNumber yields a
 * number that FindMusicPiece accepts for the stages the tables cover.
 */
#include "audio/sound_files.h"

#include "audio/sound_state.h"

namespace {

// The position in the array is the effect id, so an unused id needs its nullptr to keep later ones
// in place. LoadSoundBank asks for ids up to 45; 42..45 lie past this table and get nullptr from
// the range check in CommonSoundFile.
const char* const kCommonFiles[42] = {
    "data/se/menu/cursor.wav",       // 0
    "data/se/menu/ok.wav",           // 1
    "data/se/menu/cancel.wav",       // 2
    "data/se/jiki/idle.wav",         // 3
    "data/se/jiki/move.wav",         // 4
    "data/se/jiki/damage.wav",       // 5
    "data/se/jiki/jiki_death.wav",   // 6
    "data/se/jiki/jikishot1.wav",    // 7
    "data/se/jiki/jikishot2.wav",    // 8
    "data/se/jiki/jikishot3.wav",    // 9
    "data/se/jiki/jikishot4.wav",    // 10
    "data/se/jiki/jikishot5.wav",    // 11
    "data/se/jiki/gre.wav",          // 12
    "data/se/jiki/movestart.wav",    // 13
    "data/se/jiki/movestop.wav",     // 14
    "data/se/hit.wav",               // 15
    "data/se/enemy_death0.wav",      // 16
    "data/se/enemy_death1.wav",      // 17
    "data/se/enemy_death2.wav",      // 18
    "data/se/boss_death.wav",        // 19
    "data/se/enemy_shot0.wav",       // 20
    "data/se/enemy_shot1.wav",       // 21
    "data/se/enemy_shot2.wav",       // 22
    "data/se/missile.wav",           // 23
    "data/se/gre_launch.wav",        // 24
    "data/se/gre.wav",               // 25
    "data/se/mine.wav",              // 26
    "data/se/tank_baku.wav",         // 27
    "data/se/enemy_charge.wav",      // 28
    "data/se/enemy_beam0.wav",       // 29
    "data/se/enemy_beam1.wav",       // 30
    nullptr,                         // 31
    "data/se/kabehoukai.wav",        // 32
    "data/se/hatch.wav",             // 33
    nullptr,                         // 34..36: never played
    nullptr,
    nullptr,
    "data/se/jiki/powup.wav",        // 37
    "data/se/jiki/change.wav",       // 38
    "data/se/jiki/gatagata.wav",     // 39
    "data/se/kaiwa/jet.wav",         // 40
    "data/se/jiki/repair.wav",       // 41
};

// One row per stage group: the files of ids 46..56.
struct StageSet {
    // Both ends are inclusive; a set for a single stage repeats its number.
    int firstStage, lastStage;
    // Indexed by id - 46, eleven entries in all. A row that lists fewer files leaves the rest
    // nullptr.
    const char* files[kSoundEffects - kFirstStageSound];
};

// The same id means different files on different stages: id 48 is a hatch on stage 4 and an alarm
// on stages 9 to 11. Ranges must not overlap, because the first matching row wins. Stages in no
// row, such as 12 to 15, have no effects of their own.
const StageSet kStageSets[] = {
    {4, 4, {nullptr, nullptr, "data/se/stage8/hatch.wav", "data/se/stage4/boss_enter.wav",
            "data/se/stage4/wood.wav"}},
    {8, 8, {nullptr, "data/se/stage8/quake.wav", "data/se/stage8/hatch.wav",
            "data/se/stage8/elevator.wav"}},
    {9, 11, {nullptr, nullptr, "data/se/stage9/alarm.wav"}},
    {16, 16, {nullptr, nullptr, "data/se/stage16/houkai.wav"}},
    {17, 19, {nullptr, nullptr, "data/se/stage17/hatch.wav"}},
    {20, 20, {nullptr, nullptr, "data/se/stage20/open.wav", "data/se/stage20/close.wav",
              "data/se/stage20/laser.wav"}},
    {21, 23, {nullptr, nullptr, "data/se/stage9/alarm.wav", "data/se/stage21/gear_start.wav",
              "data/se/stage21/gear.wav", "data/se/stage21/gear_stop.wav",
              "data/se/stage21/fire.wav"}},
    {24, 24, {"data/se/stage24/quake.wav", "data/se/stage24/stg.wav", "data/se/stage20/open.wav",
              "data/se/stage20/close.wav", "data/se/stage24/saw.wav", "data/se/stage24/laser.wav",
              "data/se/stage24/jet.wav", "data/se/stage24/transform.wav",
              "data/se/stage24/tekijet.wav", "data/se/stage24/hatch.wav",
              "data/se/stage24/elevator.wav"}},
};

// The position is the music number. Only piece 8 fills both slots, so its second part is already
// loaded when PlayMusicSlot switches to it.
const MusicPiece kMusic[kMusicPieces] = {
    {{"data/music/titl.ogg", nullptr}, 1},
    {{"data/music/bgm01.ogg", nullptr}, 3},
    {{"data/music/bgm02.ogg", nullptr}, 3},
    {{"data/music/bgm03.ogg", nullptr}, 3},
    {{"data/music/bgm04.ogg", nullptr}, 3},
    {{"data/music/bgm05.ogg", nullptr}, 3},
    {{"data/music/bgm06.ogg", nullptr}, 3},
    {{"data/music/boss.ogg", nullptr}, 3},
    {{"data/music/boss.ogg", "data/music/lastboss.ogg"}, 3},
    {{"data/music/clear.ogg", nullptr}, 1},
    {{"data/music/gameover.ogg", nullptr}, 1},
    {{"data/music/demo.ogg", nullptr}, 3},
    {{"data/music/demo2.ogg", nullptr}, 3},
    {{"data/music/ending.ogg", nullptr}, 1},
};

}  // namespace

const char* CommonSoundFile(int id) {
    if (id < 0 || id >= 42) return nullptr;
    return kCommonFiles[id];
}

const char* StageSoundFile(int stage, int id) {
    if (id < kFirstStageSound || id >= kSoundEffects) return nullptr;
    // The id was checked above, so the index stays within 0..10. On stage 22, id 50 gives entry 4
    // of the 21..23 row, the running gear.
    for (const StageSet& s : kStageSets)
        if (stage >= s.firstStage && stage <= s.lastStage) return s.files[id - kFirstStageSound];
    return nullptr;
}

const MusicPiece* FindMusicPiece(int n) {
    if (n < 0 || n >= kMusicPieces) return nullptr;
    return &kMusic[n];
}

int StageMusicNumber(int stage) {
    // Tested first because 24 also divides by 4 and would otherwise get the ordinary boss piece.
    if (stage == 24) return 8;
    if (stage % 4 == 0) return 7;
    // Integer division groups the stages between bosses: 1 to 3 give piece 1, 5 to 7 give piece 2,
    // and 21 to 23 give piece 6.
    return stage / 4 + 1;
}
