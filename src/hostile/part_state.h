#pragma once
// Enemy parts: turrets, cannons, tracks, propellers, covers and the moving pieces of the
// bosses that hang on an enemy body. 512 slots, cleared at every stage start; a part is
// named by its index in its host's part lists and follows and dies with that host.
#include <cstdint>

constexpr int kPartSlots = 512;
constexpr int kPartTypes = 39;
constexpr int kPartImagesPerType = 16;
constexpr int kPartCircles = 6;

struct EnemyPart {
    int16_t host = -1;    // enemy slot of the body it hangs on; -1 none
    int16_t parent = -1;  // the part it rides on; -1 none
    double x = 0, y = 0;
    double forward = 0, side = 0;  // offset from the host (or parent), unscaled
    int16_t circleRadius[kPartCircles] = {-1, -1, -1, -1, -1, -1};
    int16_t circleForward[kPartCircles] = {};
    int16_t circleSide[kPartCircles] = {};
    int16_t state = 0;  // 0 free, 1 new, 2 live, 3 destroyed, 4 gone
    int16_t listSlot = 0;
    int32_t age = 0;
    int32_t fireTimer = 0;  // frames toward the next shot
    int32_t hitPoints = 0;  // negative: shots do not hurt it
    int32_t score = 0;
    int32_t type = 0;
    double angle = 0;   // 0 <= angle < 1024 after any turn
    int16_t blend = 0;  // 0 opaque, 1 additive, 2 alpha
    int16_t alpha = 255;
    double scale = 100;  // percent
    int32_t cell = 0;    // -1 not drawn; holds the creator's variant until the first run
    int16_t shadow = 3;  // drop-shadow offset; 0 or less none
    int32_t brightness = 255;
    // Working values, each behaviour giving them its meaning.
    double work = 0;
    int16_t trigger = 0;  // fire request from the host or another part; laser countdown,
                          // read by the lasers as their strength
    int32_t counter[4] = {};  // burst counter; second counter; alert level; stop flag
    double offset[3] = {};
    int16_t shootable = 0;  // 2 or more: the player's shots hit it
    double viewMargin = 0;
    int16_t flash = 0;  // white hit flash, 0..255
    uint8_t dimsOnClear = 1;
};

struct PartImages {
    int cell[kPartTypes][kPartImagesPerType];
    PartImages() {
        for (auto& row : cell)
            for (int& h : row) h = -1;
    }
};

struct EnemyPartTable {
    EnemyPart slots[kPartSlots];
    PartImages images;  // loaded once, kept across stages
};
