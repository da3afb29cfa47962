#include "persist/save_slots.h"

#include <cstdio>
#include <limits>

#include "game/game.h"
#include "core/atomic_file.h"
#include "persist/record_file.h"
#include "player/player_state.h"

namespace {

const char kGameFolder[] = "Option";

// Takes the values of a slot file one by one into fields of their own width. The first
// value that is missing or does not fit stops the reading for good.
class SlotReader {
public:
    explicit SlotReader(const RecordValues& r) : r_(r) {}

    template <typename T>
    void Next(T& field) {
        if (stopped_ || next_ >= r_.values.size()) {
            stopped_ = true;
            return;
        }
        const int64_t v = r_.values[next_++];
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
            stopped_ = true;
            return;
        }
        field = T(v);
    }

private:
    const RecordValues& r_;
    size_t next_ = 0;
    bool stopped_ = false;
};

}  // namespace

std::string SaveSlotPath(const std::string& folder, int slot) {
    char name[32];
    std::snprintf(name, sizeof name, "/sav/save%02d.dat", slot);
    return folder + name;
}

std::string SaveSlotLine(const GameProgress& p, const DateTime& when) {
    std::string line;
    auto put = [&line](long long v) { line += std::to_string(v) + " "; };
    put(when.year), put(when.month), put(when.day), put(when.hour), put(when.minute);
    put(p.difficulty), put(p.stage), put(p.score), put(p.rank), put(p.money);
    put(p.fuel), put(p.activeCrew);
    for (int k = 0; k < 5; ++k) put(p.crewHitPointsMax[k]), put(p.crewHitPoints[k]);
    for (int16_t c : p.crew) put(c);
    for (int16_t level : p.upgradeLevel) put(level);
    return line + "\n";
}

bool SaveSlot(const GameProgress& p, const DateTime& when, const std::string& folder, int slot) {
    return WriteFileWhole(SaveSlotPath(folder, slot), SaveSlotLine(p, when));
}

bool LoadSlot(GameProgress& p, CrewStatus& status, const std::string& folder, int slot) {
    const RecordValues r = ReadRecordValues(SaveSlotPath(folder, slot), kSaveSlotValues);
    if (!r.opened) return false;
    SlotReader in(r);
    int32_t date = 0;  // the date is only for the lists
    for (int i = 0; i < 5; ++i) in.Next(date);
    in.Next(p.difficulty);
    in.Next(p.stage);
    in.Next(p.score);
    in.Next(p.rank);
    in.Next(p.money);
    in.Next(p.fuel);
    in.Next(p.activeCrew);
    status.incomingSlot = status.lastCrewSlot = p.activeCrew;
    for (int k = 0; k < 5; ++k) {
        in.Next(p.crewHitPointsMax[k]);
        in.Next(p.crewHitPoints[k]);
    }
    for (int16_t& c : p.crew) in.Next(c);
    for (int16_t& level : p.upgradeLevel) in.Next(level);
    return true;
}

bool ReadSlotSummary(const std::string& folder, int slot, SlotValues& out) {
    // Only the values up to the money are read; the rank is passed over.
    const RecordValues r = ReadRecordValues(SaveSlotPath(folder, slot), 10);
    if (!r.opened) return false;
    SlotReader in(r);
    for (int32_t& d : out.date) in.Next(d);
    int32_t rank = 0;
    in.Next(out.difficulty);
    in.Next(out.stage);
    in.Next(out.score);
    in.Next(rank);
    in.Next(out.money);
    return true;
}

const char* SlotDifficultyName(const GameProgress& p, int difficulty) {
    return p.difficultyNames[(difficulty >= 0 && difficulty <= 4) ? difficulty : 4];
}

void RefreshSlotSummaries(SlotSummaries& list, const GameProgress& p, const std::string& folder) {
    for (int s = 0; s < kSaveSlotCount; ++s) {
        SlotSummary& row = list.slot[s];
        row = SlotSummary{};
        SlotValues v;
        if (!ReadSlotSummary(folder, s, v)) continue;
        std::snprintf(row.date, sizeof row.date, "%04d/%02d/%02d %02d:%02d", v.date[0], v.date[1],
                      v.date[2], v.date[3], v.date[4]);
        std::snprintf(row.info, sizeof row.info, "%6s-%2d", SlotDifficultyName(p, v.difficulty),
                      v.stage);
        row.score = v.score;
        row.money = v.money;
        row.used = 1;
    }
}

void SaveSlot(Game& g, int slot) {
    SaveSlot(g.progress, g.kit.GetLocalDateTime(), kGameFolder, slot);
}

bool LoadSlot(Game& g, int slot) { return LoadSlot(g.progress, g.player.status, kGameFolder, slot); }

void RefreshSlotSummaries(Game& g, SlotSummaries& list) {
    RefreshSlotSummaries(list, g.progress, kGameFolder);
}
