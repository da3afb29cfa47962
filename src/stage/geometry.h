#pragma once
// The small arithmetic every moving thing of a stage shares: angles in 1024ths of a turn,
// offsets in an object's own frame, approaching a value by steps, and the difficulty
// scaling of the enemy side. The truncations and wrap-arounds decide how things turn and
// slide, so they are exact.
#include <cstdint>

#include "core/trig.h"

struct Game;

// ---- angles (0 = +x, 256 = +y, down the map)

// 0..1023, also for negative a.
inline int NormalizeAngle(int a) {
    const int r = a % 1024;
    return r < 0 ? r + 1024 : r;
}
double NormalizeAngleF(double a);      // 0 <= a < 1024
// Direction from point 1 to point 2. A zero dx counts as 1, so straight down gives 239.
int AngleTo(double x1, double y1, double x2, double y2);
// The quarter of the turn AngleTo(x1, y1, x2, y2) falls in, the quarters centred on the
// axes: kRightQuarter 896..127, kDownQuarter 128..383, kLeftQuarter 384..639, kUpQuarter
// 640..895. The arc tangent is only taken near the diagonals, where its truncation decides.
enum AxisQuarter { kRightQuarter, kDownQuarter, kLeftQuarter, kUpQuarter };
AxisQuarter AxisQuarterToward(double x1, double y1, double x2, double y2);
int AngleDiff(int a, int b);                 // a - b the short way round, -512..512
double AngleDiffF(double a, double b);       // the same in doubles
// Turns current toward target by at most maxStep.
double TurnToward(double target, double current, double maxStep);
// Keeps an angle inside the arc from centre + lo to centre + hi; outside it, the nearer
// end (the centre + hi end on a tie).
int ClampToArc(int hi, int angle, int centre, int lo);
// A point forward along the angle and to the side of it (positive side = angle + 256).
inline double OffsetX(const TrigTables& t, double x, double forward, double side, double angle);
inline double OffsetY(const TrigTables& t, double y, double forward, double side, double angle);
// The same with the game's tables (a template, so that this header needs no Game, and
// inline at every call: every hit and sight test calls them many times a frame).
template <class G>
double OffsetX(const G& g, double x, double forward, double side, double angle);
template <class G>
double OffsetY(const G& g, double y, double forward, double side, double angle);
double AngleToRadians(int a);  // for drawing only: (a mod 1024) * 0.006135

// ---- distances

// hypot(ax, ay) <= hypot(bx, by), always the same answer; where the squared lengths are
// far enough apart that neither root's rounding can change it, the roots are not taken.
bool HypotAtMost(double ax, double ay, double bx, double by);

// ---- stepping towards a value without passing it

double Approach(double current, double step, double target);
int32_t ApproachInt(int32_t step, int32_t current, int32_t target);
int16_t ApproachShort(int16_t step, int16_t current, int16_t target);

// ---- difficulty scaling of the enemy side (difficulty and rank of the game progress)

int ScaleFireInterval(const Game& g, int n);   // frame counts; larger on easier difficulties
int ScaleIntervalFixed(const Game& g, int n);
double ScaleEnemySpeed(const Game& g, double x);
// The same rules with the difficulty and rank given directly.
int ScaleFireInterval(int difficulty, int rank, const int32_t intervalFactors[4], int n);
int ScaleIntervalFixed(int difficulty, int rank, int n);
double ScaleEnemySpeed(int difficulty, int rank, double x);

// ---- inline bodies of the offsets: every hit and sight test calls them many times a frame

// Truncates towards zero like a cast, but stays defined for values no int can hold.
inline int TruncToInt(double v) {
    if (!(v > -2147483648.0)) return v != v ? 0 : INT32_MIN;
    if (!(v < 2147483647.0)) return INT32_MAX;
    return static_cast<int>(v);
}

inline double OffsetX(const TrigTables& t, double x, double forward, double side, double angle) {
    const int r = TruncToInt(angle) % 1024;
    const int a = r < 0 ? r + 1024 : r;
    return x + forward * t.cos[a] - side * t.sin[a];
}

inline double OffsetY(const TrigTables& t, double y, double forward, double side, double angle) {
    const int r = TruncToInt(angle) % 1024;
    const int a = r < 0 ? r + 1024 : r;
    return y + forward * t.sin[a] + side * t.cos[a];
}

template <class G>
inline double OffsetX(const G& g, double x, double forward, double side, double angle) {
    return OffsetX(g.trig, x, forward, side, angle);
}

template <class G>
inline double OffsetY(const G& g, double y, double forward, double side, double angle) {
    return OffsetY(g.trig, y, forward, side, angle);
}
