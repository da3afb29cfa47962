#pragma once
// Circle and segment tests shared by shots, enemies, hazards and the terrain. All use
// squared distances; circles that only touch do not hit.
#include <cstdint>

struct TrigTables;

// Segment AB against segment CD: false when their bounding boxes do not overlap, else
// true when each segment's ends lie on opposite sides of the other (touching counts).
bool SegmentsIntersect(double ax, double ay, double bx, double by, double cx, double cy,
                       double dx, double dy);
// The distance from P to segment AB (the projection clamped to the segment) is at most r.
bool SegmentNearPoint(double ax, double ay, double bx, double by, double px, double py, double r);

// How far from its centre any circle of a list (ended by the first negative radius) can
// reach, whatever the angle: |forward| + |side| + radius is never less. -1 for no circle.
int CircleListReach(const int16_t* radius, const int16_t* forward, const int16_t* side, int maxCircles);

// A circle of radius r at (x, y) against a list of hit circles given in an object's own
// frame (radius, forward and side offset; a negative radius ends the list) for the object
// at (ox, oy) turned by angle. True at the first circle hit; its centre goes to hitX, hitY.
bool CircleHitsCircleList(const TrigTables& t, double r, double x, double y,
                          const int16_t* radius, const int16_t* forward, const int16_t* side,
                          int maxCircles, double ox, double oy, double angle,
                          double* hitX = nullptr, double* hitY = nullptr);
