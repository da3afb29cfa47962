#pragma once
// The answers of the last sight lines, kept for the terrain they were found on. The lines
// of a frame often repeat (the parts and body of a record on one spot, all looking at the
// tank), and a line's answer depends only on where it runs, the map's size and its terrain.
#include <cstdint>
#include <cstring>
#include <type_traits>

struct SightLine {
    double x, y, angle, tx, ty;
    int32_t radius, mode, halfway;
    int32_t mapWidth, mapHeight;
    int32_t unused = 0;  // keeps the record free of padding, so it compares byte by byte
};
static_assert(sizeof(SightLine) == 5 * sizeof(double) + 6 * sizeof(int32_t));

class SightMemo {
public:
    // 1 blocked, 0 clear, -1 not kept for this terrain revision.
    int Find(const SightLine& line, uint64_t revision) const {
        const Entry& e = entries_[Slot(line)];
        if (!e.used || e.revision != revision || std::memcmp(&e.line, &line, sizeof line) != 0) return -1;
        return e.blocked ? 1 : 0;
    }
    void Keep(const SightLine& line, uint64_t revision, bool blocked) {
        entries_[Slot(line)] = {line, revision, blocked, true};
    }

private:
    static constexpr int kEntries = 128;
    struct Entry {
        SightLine line;
        uint64_t revision;
        bool blocked, used;
    };
    static int Slot(const SightLine& line) {
        uint64_t words[sizeof(SightLine) / 8];
        std::memcpy(words, &line, sizeof words);
        uint64_t h = 0;
        for (uint64_t w : words) h = (h ^ w) * 0x9E3779B97F4A7C15ull;
        return int((h >> 32) % kEntries);
    }
    Entry entries_[kEntries] = {};
};
