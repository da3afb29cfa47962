#pragma once
// Tells what hit the tank. The game keeps no record of it, so the watch looks at the stage
// before and after each frame in which the tank took damage: the bullet that burst on it,
// the enemy whose contact was spent, the moving wall at its back, the hazard touching it.
#include <map>
#include <string>
#include <vector>

struct Game;

class HitWatch {
public:
    // Once a frame, before the frame is played; `frame` counts the stage's frames.
    void Frame(const Game& g, int frame);

    int hits = 0;
    int firstHit = -1;
    std::map<std::string, int> byKind;

private:
    struct Shot {
        int slot, type;
        double x, y, vx, vy;
        int radius;
        int age;
        bool fromMine;
    };
    struct Contact {
        int slot;
        int type;
    };
    std::string Kind(const Game& g) const;
    void Snap(const Game& g);

    bool seen_ = false;
    int stageDamage_ = 0;
    std::vector<Shot> shots_;
    std::vector<Contact> contacts_;
    std::vector<int> bulletAge_;  // per bullet slot, -1 free: to notice new bullets
    std::vector<std::pair<double, double>> mines_;  // live mines last frame
};

// The kind of source a bullet type stands for.
std::string BulletKind(int type);
