// The fingerprint is FNV-1a over the eight bytes of every value, low byte first; the
// hasher takes short cuts for zero values and small numbers, which must give exactly the
// bytes' fingerprint (the stored replays' hashes depend on it).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/state_hasher.h"

namespace {

// The fingerprint the plain way, byte by byte.
uint64_t PlainFnv(const std::vector<uint64_t>& values) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (uint64_t v : values)
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001B3ull;
        }
    return h;
}

uint64_t Bits(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

TEST(StateHasher, EveryShortCutGivesTheFingerprintOfTheBytes) {
    struct Case {
        const char* what;
        std::vector<int64_t> ints;
    } cases[] = {
        {"nothing", {}},
        {"one zero", {0}},
        {"a run of zeros", std::vector<int64_t>(1000, 0)},
        {"zeros between values", {5, 0, 0, 0, 7, 0, 255, 0, 0}},
        {"small and large", {1, 255, 256, 65535, 1 << 20, int64_t(1) << 40, INT64_MAX}},
        {"negative", {-1, -2, 0, INT64_MIN, -256}},
        {"zero bytes low and inside", {0x100, 0x10000, int64_t(0x4084000000000000), int64_t(0x0100000000000001),
                                       int64_t(0x00FF0000FF000000)}},
        {"a long run after a value", [] {
             std::vector<int64_t> v(40000, 0);
             v[0] = 3;
             v[39998] = 9;
             return v;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateHasher h;
        std::vector<uint64_t> bytes;
        for (int64_t v : c.ints) {
            h.Add(v);
            bytes.push_back(uint64_t(v));
        }
        EXPECT_EQ(h.value(), PlainFnv(bytes));
    }
}

TEST(StateHasher, SmallTypesWidenAndFloatsMixTheirDoubleBits) {
    StateHasher h;
    const int16_t grid[6] = {0, 0, 3, -1, 0, 0};
    h.Add(grid);
    int32_t blocks[20] = {};  // two whole blocks of eight, one with a value, and a tail
    blocks[11] = 7;
    blocks[19] = -3;
    h.Add(blocks);
    h.Add(uint8_t(200));
    h.Add(true);
    h.Add(0.0);
    h.Add(-0.0);  // equal to 0.0, but other bits
    h.Add(1.6f);
    h.Add(1.6);
    const uint64_t value = h.value();
    EXPECT_EQ(value, h.value()) << "reading the value changes nothing";
    std::vector<uint64_t> bytes = {0, 0, 3, uint64_t(int64_t(-1)), 0, 0};
    for (int32_t v : blocks) bytes.push_back(uint64_t(int64_t(v)));
    for (uint64_t v : {uint64_t(200), uint64_t(1), uint64_t(0), Bits(-0.0), Bits(double(1.6f)), Bits(1.6)})
        bytes.push_back(v);
    EXPECT_EQ(value, PlainFnv(bytes));
}

}  // namespace
