#pragma once
// The fingerprint every folder adds its records to, field by field (never as raw memory,
// whose padding bytes are not part of the state). Image and sound handles are left out:
// they depend on the kit, not on the game.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class StateHasher {
public:
    template <typename T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void Add(T v) {
        if constexpr (std::is_floating_point_v<T>) {
            // Bit patterns, widened to double, so 1.6f and 1.6 differ as in the game.
            double d = double(v);
            uint64_t bits;
            static_assert(sizeof bits == sizeof d);
            std::memcpy(&bits, &d, sizeof bits);
            Mix(bits);
        } else {
            Mix(uint64_t(v));
        }
    }
    template <typename T, std::size_t N>
    void Add(const T (&values)[N]) {
        for (const T& v : values) Add(v);
    }
    // A text buffer up to its end: the bytes after the terminating 0 are not state.
    template <std::size_t N>
    void AddText(const char (&text)[N]) {
        for (char c : text) {
            Add(c);
            if (c == 0) break;
        }
    }
    uint64_t value() const { return h_; }

private:
    static constexpr uint64_t kPrime = 0x100000001B3ull;
    // kPrime to the powers 0..8: a run of n zero bytes only multiplies by kPrime^n.
    static constexpr uint64_t kPrimePowers[9] = {
        1ull,
        kPrime,
        kPrime * kPrime,
        kPrime * kPrime * kPrime,
        kPrime * kPrime * kPrime * kPrime,
        kPrime * kPrime * kPrime * kPrime * kPrime,
        kPrime * kPrime * kPrime * kPrime * kPrime * kPrime,
        kPrime * kPrime * kPrime * kPrime * kPrime * kPrime * kPrime,
        kPrime * kPrime * kPrime * kPrime * kPrime * kPrime * kPrime * kPrime,
    };
    void Mix(uint64_t v) {
        // FNV-1a over the eight bytes of v, low byte first. XOR with a zero byte changes
        // nothing, so the zero high bytes of small numbers (most fields) cost one
        // multiplication together instead of one each.
        int i = 0;
        for (; v != 0; ++i, v >>= 8) {
            h_ ^= v & 0xFF;
            h_ *= kPrime;
        }
        h_ *= kPrimePowers[8 - i];
    }
    uint64_t h_ = 0xCBF29CE484222325ull;
};
