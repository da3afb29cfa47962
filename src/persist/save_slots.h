#pragma once
// The 60 save slots "Option/sav/save%02d.dat": one line of 30 integers, each followed by
// a space: the date and time of saving (year, month, day, hour, minute), difficulty,
// stage, score, rank, money, fuel, the crew slot in action, max and current hit points
// of characters 0..4, the crew, the five upgrade levels.
#include <cstdint>
#include <string>

#include "core/kit.h"

struct Game;
struct GameProgress;

constexpr int kSaveSlotCount = 60;
constexpr int kSaveSlotValues = 30;

// "<folder>/sav/save%02d.dat"; the game's folder is "Option".
std::string SaveSlotPath(const std::string& folder, int slot);

// The slot line of `p` saved at `when`, line feed included.
std::string SaveSlotLine(const GameProgress& p, const DateTime& when);

// Writes the slot whole (temporary file, then rename); false when the write failed, and
// the slot keeps what it held before.
bool SaveSlot(const GameProgress& p, const DateTime& when, const std::string& folder, int slot);

// The last stage a slot may hold: the stages with maps.
constexpr int kLastSavedStage = 25;

// A slot file is damaged when it does not hold all 30 values, a value is too wide for its
// field, or the values are ones no game reaches (a stage without a map, a difficulty the
// game does not have, a crew member who does not exist, a level past the top, hit points,
// fuel, money, score or rank out of their ranges). A damaged slot is listed as such and
// never loaded; its file is left as it is.
enum class SlotRead { kMissing, kDamaged, kGood };
// Reads the slot into `p` (only when good; otherwise `p` is untouched) and its date into
// `date` (when not null, and the file holds one).
SlotRead ReadSlot(const std::string& folder, int slot, GameProgress& p, int32_t date[5]);

// False when the file is missing or damaged: nothing changes then.
bool LoadSlot(GameProgress& p, const std::string& folder, int slot);

// What the lists show of a slot.
struct SlotValues {
    int32_t date[5] = {};    // year, month, day, hour, minute
    int32_t difficulty = 4;  // the empty name
    int32_t stage = 0;
    int32_t score = 0;
    int32_t money = 0;
    bool damaged = false;    // only the date (when it is there) is filled
};
// False when the slot's file does not exist.
bool ReadSlotSummary(const std::string& folder, int slot, SlotValues& out);

// What the lists show in place of the difficulty and stage of a damaged slot.
constexpr char kDamagedSlotText[] = "DAMAGED";

// One row of the slot lists.
struct SlotSummary {
    uint8_t used = 0;   // the file exists
    uint8_t damaged = 0;  // it exists but cannot be loaded
    char date[40] = {}; // "%04d/%02d/%02d %02d:%02d", or empty
    char info[24] = {}; // "%6s-%2d" of the difficulty name and the stage, or empty
    int32_t score = -1; // -1 for an empty slot
    int32_t money = -1;
};
struct SlotSummaries {
    SlotSummary slot[kSaveSlotCount];
};

// The difficulty name the lists show: the empty name for anything outside 0..4.
const char* SlotDifficultyName(const GameProgress& p, int difficulty);

void RefreshSlotSummaries(SlotSummaries& list, const GameProgress& p, const std::string& folder);

// The game's own slots under "Option".
// False when the slot's file could not be written.
bool SaveSlot(Game& g, int slot);
bool LoadSlot(Game& g, int slot);
void RefreshSlotSummaries(Game& g, SlotSummaries& list);
