// The mix limiter: a quiet mix comes back at its own level, a loud one never reaches full
// scale, and after a burst the level returns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/mix_limiter.h"

namespace {

constexpr int kRate = 44100;

// A stereo sine of the given peak (in samples of the quietened mix).
std::vector<int16_t> Sine(int frames, double peak) {
    std::vector<int16_t> s(size_t(frames) * 2);
    for (int f = 0; f < frames; ++f) {
        const auto v = int16_t(std::lround(peak * std::sin(f * 2 * M_PI * 440 / kRate)));
        s[size_t(f) * 2] = v;
        s[size_t(f) * 2 + 1] = int16_t(-v);
    }
    return s;
}

int Peak(const std::vector<int16_t>& s, size_t from = 0) {
    int p = 0;
    for (size_t i = from; i < s.size(); ++i) p = std::max(p, std::abs(int(s[i])));
    return p;
}

}  // namespace

TEST(MixLimiter, QuietMixComesBackAtItsLevelLoudMixStaysUnderFullScale) {
    const int ceiling = int(std::lround(kMixCeiling * 32768));
    struct Case {
        const char* what;
        double peak;  // in the quietened mix
        int lowest, highest;
    };
    const Case cases[] = {
        {"quiet: raised by the headroom only", 2000, 4 * 2000 - 4, 4 * 2000 + 4},
        {"just under the ceiling", 7900, 4 * 7900 - 8, ceiling},
        {"four times too loud", 32767, ceiling - 400, ceiling},
    };
    for (const Case& c : cases) {
        MixLimiter state;
        auto s = Sine(kRate / 2, c.peak);
        LimitMix(state, s.data(), kRate / 2, 2, kRate);
        EXPECT_GE(Peak(s, s.size() / 2), c.lowest) << c.what;
        EXPECT_LE(Peak(s), c.highest) << c.what;
    }
}

TEST(MixLimiter, AfterABurstTheLevelComesBackWithinASecond) {
    MixLimiter state;
    auto burst = Sine(kRate / 10, 32767);
    LimitMix(state, burst.data(), kRate / 10, 2, kRate);
    // Fed in small buffers, as the mixer hands them over.
    auto quiet = Sine(kRate, 2000);
    for (int f = 0; f < kRate; f += 512)
        LimitMix(state, quiet.data() + size_t(f) * 2, std::min(512, kRate - f), 2, kRate);
    EXPECT_LT(Peak(std::vector<int16_t>(quiet.begin(), quiet.begin() + 2000)), 4 * 2000 / 2)
        << "just after the burst the gain is still down";
    EXPECT_GE(Peak(quiet, quiet.size() - 2 * 2000), 4 * 2000 - 80);
}
