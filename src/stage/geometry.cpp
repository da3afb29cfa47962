#include "stage/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/game.h"


// A tiny negative such as -1e-20 rounds to exactly 1024.0 when a turn is added; the second loop
// brings that back to 0, so the result stays below 1024.
double NormalizeAngleF(double a) {
    if (!std::isfinite(a)) return 0.0;  // a broken angle must not spin the loop forever
    a = std::fmod(a, 1024.0);           // exact; only matters for angles many turns out
    while (a < 0) a += 1024.0;
    while (a >= 1024.0) a -= 1024.0;
    return a;
}

int AngleTo(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    double dy = y2 - y1;
    // Avoids dividing by zero, at the price of a slight lean: ten units straight down give 239, a
    // hundred give 254.
    if (dx == 0) dx = 1;
    int t = TruncToInt(std::atan(dy / dx) * 162.97466172610046);
    if (dx < 0)
        t += 512;
    else if (dy < 0)
        t += 1024;
    // A slight negative dy can truncate to 0 and then become 1024, which has to wrap back to 0.
    return NormalizeAngle(t);
}

AxisQuarter AxisQuarterToward(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0) dx = 1;
    const double r = dy / dx;
    // AngleTo's truncated arc tangent t stays within -127..127 for |r| < 0.999 and reaches
    // 128 (or -129, truncated towards zero) beyond 1.001 (1.014): its factor is 512 / pi.
    // Per half plane and sign of dy, that picks the quarter; NaN fails every test.
    if (dx > 0 && dy >= 0) {
        if (r < 0.999) return kRightQuarter;
        if (r > 1.001) return kDownQuarter;
    } else if (dx > 0) {
        if (r > -1.011) return kRightQuarter;
        if (r < -1.014) return kUpQuarter;
    } else if (dx < 0 && dy >= 0) {
        if (r > -1.011) return kLeftQuarter;
        if (r < -1.014) return kDownQuarter;
    } else if (dx < 0) {
        if (r < 0.999) return kLeftQuarter;
        if (r > 1.001) return kUpQuarter;
    }
    const int a = AngleTo(x1, y1, x2, y2);
    if (a >= 640 && a <= 895) return kUpQuarter;
    if (a >= 128 && a <= 383) return kDownQuarter;
    if (a >= 384 && a <= 639) return kLeftQuarter;
    return kRightQuarter;
}

int AngleDiff(int a, int b) {
    a = NormalizeAngle(a);
    b = NormalizeAngle(b);
    int d = a - b;
    if (std::abs(d) <= 512) return d;
    return a < b ? d + 1024 : d - 1024;
}

double AngleDiffF(double a, double b) {
    a = NormalizeAngleF(a);
    b = NormalizeAngleF(b);
    double d = a - b;
    if (std::fabs(d) <= 512) return d;
    return a < b ? d + 1024 : d - 1024;
}

double TurnToward(double target, double current, double maxStep) {
    // maxStep must not be negative, since clamp needs ordered bounds. Turning from 1020 toward 10
    // by at most 8 gives 1028, which wraps to 4.
    double d = std::clamp(AngleDiffF(target, current), -maxStep, maxStep);
    return NormalizeAngleF(current + d);
}

int ClampToArc(int hi, int angle, int centre, int lo) {
    int start = NormalizeAngle(centre + lo);
    int end = NormalizeAngle(centre + hi);
    int a = NormalizeAngle(angle);
    // An arc across 0 has its start above its end: centre 0 with ends -100 and 100 runs from 924
    // to 100, and an angle of 200 comes back as 100.
    bool inside = start <= end ? (a >= start && a <= end) : (a >= start || a <= end);
    if (inside) return angle;
    int toEnd = std::abs(AngleDiff(a, end));
    int toStart = std::abs(AngleDiff(a, start));
    return toEnd <= toStart ? end : start;
}

double AngleToRadians(int a) { return NormalizeAngle(a) * kAngleToRadians; }

double Approach(double current, double step, double target) {
    if (current < target) step = std::fabs(step);
    if (current > target) step = -std::fabs(step);
    double next = current + step;
    if ((step > 0 && next > target) || (step <= 0 && next < target)) return target;
    return next;
}

// Takes step before current, the reverse of Approach. The sign of step does not matter, as the
// target decides the direction.
int32_t ApproachInt(int32_t step, int32_t current, int32_t target) {
    // Worked in 64 bits: a result that does not pass the target lies between current and
    // target, so it always fits back.
    int64_t s = step;
    if (current < target) s = std::llabs(s);
    if (current > target) s = -std::llabs(s);
    int64_t next = int64_t(current) + s;
    if ((s > 0 && next > target) || (s <= 0 && next < target)) return target;
    return static_cast<int32_t>(next);
}

int16_t ApproachShort(int16_t step, int16_t current, int16_t target) {
    return static_cast<int16_t>(ApproachInt(step, current, target));
}

// ---- difficulty scaling

namespace {

// The rank is 0..200; one below 0 (a damaged save) weighs as 0, so no divisor reaches 0.
int RankWeight(int rank) { return std::clamp(rank / 20, 0, 10); }

int ClampDifficulty(int d) { return std::clamp(d, 0, 3); }

}  // namespace

int ScaleFireInterval(int difficulty, int rank, const int32_t intervalFactors[4], int n) {
    if (n == 0) return 0;
    // Weight 10 leaves n unchanged, weight 0 lengthens it by a third.
    int64_t m = int64_t(n) * 40 / (RankWeight(rank) + 30);
    m = m * intervalFactors[ClampDifficulty(difficulty)] / 1000;
    return static_cast<int>(std::clamp<int64_t>(m, 4, INT32_MAX));
}

int ScaleIntervalFixed(int difficulty, int rank, int n) {
    static constexpr int kPer400[4] = {580, 520, 460, 400};
    int64_t m = int64_t(n) * 40 / (RankWeight(rank) + 30);
    int d = ClampDifficulty(difficulty);
    // For n of 60 at difficulty 0 and rank 0, 80 becomes 116. An n of 0 comes out as 4 here, while
    // ScaleFireInterval keeps it 0.
    if (d < 3) m = m * kPer400[d] / 400;
    return static_cast<int>(std::clamp<int64_t>(m, 4, INT32_MAX));
}

double ScaleEnemySpeed(int difficulty, int rank, double x) {
    static constexpr double kNum[4] = {23, 28, 33, 38};
    static constexpr double kDen[4] = {38, 36, 34, 32};
    int d = ClampDifficulty(difficulty);
    double v = x * kNum[d] / kDen[d];
    // The divisor falls from 30 to 20 as the rank rises: x of 2 at difficulty 3 and rank 200
    // becomes 2.375, then 4.75.
    v = v * 40 / (30 - RankWeight(rank));
    return std::min(v, 16.0);
}

int ScaleFireInterval(const Game& g, int n) {
    return ScaleFireInterval(g.progress.difficulty, g.progress.rank, g.balance.intervalFactors, n);
}

int ScaleIntervalFixed(const Game& g, int n) {
    return ScaleIntervalFixed(g.progress.difficulty, g.progress.rank, n);
}

double ScaleEnemySpeed(const Game& g, double x) {
    return ScaleEnemySpeed(g.progress.difficulty, g.progress.rank, x);
}

bool HypotAtMost(double ax, double ay, double bx, double by) {
    if (ax == bx && ay == by) return true;  // the same lengths (NaN is never equal)
    const double a = ax * ax + ay * ay, b = bx * bx + by * by;
    // Each sum is within a few units in the last place of the true one, and each root
    // within one; a relative gap of 1e-9 is far beyond both. The range keeps the sums
    // clear of overflow and of the loss of precision of tiny numbers (and fails for NaN).
    if (b > 1e-100 && b < 1e100) {
        if (a < b * (1 - 1e-9)) return true;
        if (a > b * (1 + 1e-9)) return false;
    }
    return std::hypot(ax, ay) <= std::hypot(bx, by);
}
