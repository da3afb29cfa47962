#include "persist/save_slots.h"

#include <cstdio>
#include <limits>

#include "game/game.h"
#include "core/atomic_file.h"
#include "persist/record_file.h"

namespace {

const char kGameFolder[] = "Option";

// Takes the values of a slot file one by one into fields of their own width. The first
// value that is missing or does not fit stops the reading for good.
class SlotReader {
public:
    explicit SlotReader(const RecordValues& r) : r_(r) {}

    template <typename T>
    void Next(T& field) {
        // Once stopped, later calls change nothing. Going on after a bad value could put valid
        // numbers into fields that depend on the bad one, a mix of two games.
        if (stopped_ || next_ >= r_.values.size()) {
            stopped_ = true;
            return;
        }
        const int64_t v = r_.values[next_++];
        // The limits are those of the field: 40000 fits an int32_t but stops the reading at an
        // int16_t.
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
            stopped_ = true;
            return;
        }
        field = T(v);
    }

    // Every value asked for was there and fitted.
    bool whole() const { return !stopped_; }

private:
    // Only a reference, so the RecordValues must outlive the reader.
    const RecordValues& r_;
    size_t next_ = 0;
    bool stopped_ = false;
};

}  // namespace

std::string SaveSlotPath(const std::string& folder, int slot) {
    char name[32];
    // Slot 7 gives "/sav/save07.dat".
    std::snprintf(name, sizeof name, "/sav/save%02d.dat", slot);
    return folder + name;
}

std::string SaveSlotLine(const GameProgress& p, const DateTime& when) {
    std::string line;
    auto put = [&line](long long v) { line += std::to_string(v) + " "; };
    put(when.year), put(when.month), put(when.day), put(when.hour), put(when.minute);
    put(p.difficulty), put(p.stage), put(p.score), put(p.rank), put(p.money);
    put(p.fuel), put(p.activeCrew);
    // Maximum and current hit points alternate per character, so LoadSlot has to read them in
    // pairs. They follow 5 date and 7 progress values.
    for (int k = 0; k < 5; ++k) put(p.crewHitPointsMax[k]), put(p.crewHitPoints[k]);
    for (int16_t c : p.crew) put(c);
    for (int16_t level : p.upgradeLevel) put(level);
    return line + "\n";
}

bool SaveSlot(const GameProgress& p, const DateTime& when, const std::string& folder, int slot) {
    return WriteFileWhole(SaveSlotPath(folder, slot), SaveSlotLine(p, when));
}

namespace {

bool In(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// What a game can have saved: the numbers of a real game, the lead and two others of the
// four in the crew, hit points within each character's maximum.
bool Reachable(const GameProgress& p) {
    if (!In(p.difficulty, 0, 3) || !In(p.stage, 1, kLastSavedStage) || !In(p.score, 0, kMaxScore) ||
        !In(p.rank, 0, 200) || !In(p.money, 0, kMaxMoney) || !In(p.fuel, 0, kFullFuel) || !In(p.activeCrew, 0, 2))
        return false;
    for (int k = 0; k < 5; ++k)
        if (p.crewHitPointsMax[k] <= 0 || !In(p.crewHitPoints[k], 0, p.crewHitPointsMax[k])) return false;
    if (p.crew[0] != 0 || !In(p.crew[1], 1, 4) || !In(p.crew[2], 1, 4) || p.crew[1] == p.crew[2]) return false;
    for (int16_t level : p.upgradeLevel)
        if (!In(level, 1, 8)) return false;
    return true;
}

// The whole slot: the date, then every field in file order into `p`. False when a value
// is missing or too wide for its field.
bool ReadWholeSlot(const RecordValues& r, int32_t date[5], GameProgress& p) {
    SlotReader in(r);
    for (int i = 0; i < 5; ++i) in.Next(date[i]);
    in.Next(p.difficulty);
    in.Next(p.stage);
    in.Next(p.score);
    in.Next(p.rank);
    in.Next(p.money);
    in.Next(p.fuel);
    in.Next(p.activeCrew);
    for (int k = 0; k < 5; ++k) {
        in.Next(p.crewHitPointsMax[k]);
        in.Next(p.crewHitPoints[k]);
    }
    for (int16_t& c : p.crew) in.Next(c);
    for (int16_t& level : p.upgradeLevel) in.Next(level);
    return in.whole();
}

}  // namespace

SlotRead ReadSlot(const std::string& folder, int slot, GameProgress& p, int32_t date[5]) {
    const RecordValues r = ReadRecordValues(SaveSlotPath(folder, slot), kSaveSlotValues);
    if (!r.opened) return SlotRead::kMissing;
    GameProgress read = p;
    int32_t when[5] = {};
    if (!ReadWholeSlot(r, when, read) || !Reachable(read)) {
        // The date is still worth showing when it is there.
        SlotReader dateOnly(r);
        for (int i = 0; i < 5; ++i) dateOnly.Next(when[i]);
        if (date && dateOnly.whole())
            for (int i = 0; i < 5; ++i) date[i] = when[i];
        return SlotRead::kDamaged;
    }
    p = read;
    if (date)
        for (int i = 0; i < 5; ++i) date[i] = when[i];
    return SlotRead::kGood;
}

bool LoadSlot(GameProgress& p, const std::string& folder, int slot) {
    return ReadSlot(folder, slot, p, nullptr) == SlotRead::kGood;
}

bool ReadSlotSummary(const std::string& folder, int slot, SlotValues& out) {
    GameProgress p;
    const SlotRead r = ReadSlot(folder, slot, p, out.date);
    out.damaged = r == SlotRead::kDamaged;
    if (r != SlotRead::kGood) return r == SlotRead::kDamaged;
    out.difficulty = p.difficulty;
    out.stage = p.stage;
    out.score = p.score;
    out.money = p.money;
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
        row.used = 1;
        if (v.damaged) {
            // Shown, so the player knows the slot is there, but it cannot be loaded.
            row.damaged = 1;
            if (v.date[0] != 0)
                std::snprintf(row.date, sizeof row.date, "%04d/%02d/%02d %02d:%02d", v.date[0], v.date[1],
                              v.date[2], v.date[3], v.date[4]);
            std::snprintf(row.info, sizeof row.info, "%s", kDamagedSlotText);
            continue;
        }
        std::snprintf(row.date, sizeof row.date, "%04d/%02d/%02d %02d:%02d", v.date[0], v.date[1],
                      v.date[2], v.date[3], v.date[4]);
        std::snprintf(row.info, sizeof row.info, "%6s-%2d", SlotDifficultyName(p, v.difficulty),
                      v.stage);
        row.score = v.score;
        row.money = v.money;
    }
}

bool SaveSlot(Game& g, int slot) {
    return SaveSlot(g.progress, g.kit.GetLocalDateTime(), kGameFolder, slot);
}

bool LoadSlot(Game& g, int slot) {
    if (!LoadSlot(g.progress, kGameFolder, slot)) return false;
    // The crew member in action takes over at once.
    g.player.status.incomingSlot = g.player.status.lastCrewSlot = g.progress.activeCrew;
    return true;
}

void RefreshSlotSummaries(Game& g, SlotSummaries& list) {
    RefreshSlotSummaries(list, g.progress, kGameFolder);
}
