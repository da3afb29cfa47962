#pragma once
// Angles are integers in 1024ths of a turn: 0 points to +x, 256 to +y (down the map).
struct TrigTables {
    double cos[1024];
    double sin[1024];
};

void BuildTrigTables(TrigTables& t);

// Drawing turns angle units into radians with this factor (not pi / 512).
constexpr double kAngleToRadians = 0.006135;
