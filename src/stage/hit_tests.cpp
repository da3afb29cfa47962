/*
 * Decides whether segments and circles meet, keeping no state between calls. CircleHitsCircleList
 * turns each listed circle into map position with the angle tables and stops at the first hit.
 * CircleListReach reads the same kind of list but needs no angle, so its result can serve as a
 * cheap outer bound.
 */
#include "stage/hit_tests.h"

#include <algorithm>
#include <cstdlib>

#include "core/trig.h"
#include "stage/geometry.h"

bool SegmentsIntersect(double ax, double ay, double bx, double by, double cx, double cy,
                       double dx, double dy) {
    // The box test also settles segments on one line: for (0,0)-(1,0) and (2,0)-(3,0) the cross
    // products are all zero, which the final test alone would accept.
    if (std::max(ax, bx) < std::min(cx, dx) || std::max(cx, dx) < std::min(ax, bx) ||
        std::max(ay, by) < std::min(cy, dy) || std::max(cy, dy) < std::min(ay, by))
        return false;
    auto cross = [](double ox, double oy, double px, double py, double qx, double qy) {
        return (px - ox) * (qy - oy) - (py - oy) * (qx - ox);
    };
    double c1 = cross(ax, ay, bx, by, cx, cy);
    double c2 = cross(ax, ay, bx, by, dx, dy);
    double c3 = cross(cx, cy, dx, dy, ax, ay);
    double c4 = cross(cx, cy, dx, dy, bx, by);
    return c1 * c2 <= 0 && c3 * c4 <= 0;
}

bool SegmentNearPoint(double ax, double ay, double bx, double by, double px, double py, double r) {
    double vx = bx - ax, vy = by - ay;
    double len2 = vx * vx + vy * vy;
    // A segment of zero length keeps t at 0, which avoids dividing by zero and measures from A.
    double t = len2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double ex = ax + t * vx - px, ey = ay + t * vy - py;
    return ex * ex + ey * ey <= r * r;
}

int CircleListReach(const int16_t* radius, const int16_t* forward, const int16_t* side, int maxCircles) {
    int reach = -1;
    for (int i = 0; i < maxCircles && radius[i] >= 0; ++i)
        reach = std::max(reach, std::abs(forward[i]) + std::abs(side[i]) + radius[i]);
    return reach;
}

bool CircleHitsCircleList(const TrigTables& t, double r, double x, double y,
                          const int16_t* radius, const int16_t* forward, const int16_t* side,
                          int maxCircles, double ox, double oy, double angle, double* hitX,
                          double* hitY) {
    // The count is checked before the radius, so a full list needs no negative end mark.
    for (int i = 0; i < maxCircles && radius[i] >= 0; ++i) {
        double cx = OffsetX(t, ox, forward[i], side[i], angle);
        double cy = OffsetY(t, oy, forward[i], side[i], angle);
        double reach = r + radius[i];
        if ((cx - x) * (cx - x) + (cy - y) * (cy - y) < reach * reach) {
            if (hitX) *hitX = cx;
            if (hitY) *hitY = cy;
            return true;
        }
    }
    // On a miss hitX and hitY keep their previous values.
    return false;
}
