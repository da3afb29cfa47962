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
        std::size_t i = 0;
        if constexpr (std::is_integral_v<T>) {
            // Blocks of zeros (most of a map's grid) are only counted.
            constexpr std::size_t kBlock = 8;
            for (; i + kBlock <= N; i += kBlock) {
                uint64_t any = 0;
                for (std::size_t k = 0; k < kBlock; ++k) any |= uint64_t(values[i + k]);
                if (any == 0) {
                    zeros_ += kBlock;
                    continue;
                }
                for (std::size_t k = 0; k < kBlock; ++k) Add(values[i + k]);
            }
        }
        for (; i < N; ++i) Add(values[i]);
    }
    // A text buffer up to its end: the bytes after the terminating 0 are not state.
    template <std::size_t N>
    void AddText(const char (&text)[N]) {
        for (char c : text) {
            Add(c);
            if (c == 0) break;
        }
    }
    uint64_t value() const {
        StateHasher done = *this;
        done.MixPendingZeros();
        return done.h_;
    }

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
    static constexpr uint64_t kPrime8 = kPrimePowers[8];
    void Mix(uint64_t v) {
        // FNV-1a over the eight bytes of v, low byte first. XOR with a zero byte changes
        // nothing, so the zero high bytes of small numbers (most fields) cost one
        // multiplication together instead of one each, and a zero value only counts
        // towards one multiplication for the whole run of zeros (most of a free record,
        // most of a map's terrain grid).
        if (v == 0) {
            ++zeros_;
            return;
        }
        MixPendingZeros();
        if (v < 256) {
            h_ = (h_ ^ v) * kPrime8;
            return;
        }
        // Zero low bytes (whole numbers kept in doubles have several) only multiply too.
        int i = __builtin_ctzll(v) >> 3;
        if (i != 0) {
            h_ *= kPrimePowers[i];
            v >>= 8 * i;
        }
        for (; v != 0; ++i, v >>= 8) {
            h_ ^= v & 0xFF;
            h_ *= kPrime;
        }
        h_ *= kPrimePowers[8 - i];
    }
    // kPrime^(8 n) for the zero values counted, by squaring.
    void MixPendingZeros() {
        uint64_t power = kPrime8, product = 1;
        for (uint64_t n = zeros_; n != 0; n >>= 1, power *= power)
            if (n & 1) product *= power;
        h_ *= product;
        zeros_ = 0;
    }
    uint64_t h_ = 0xCBF29CE484222325ull;
    uint64_t zeros_ = 0;  // zero values mixed in since the last other one
};
