#pragma once
// The rating of a cleared stage and what it does to the difficulty rank.
#include <cstdint>

struct RatingInputs {
    int32_t parTime = 0;     // frames
    int32_t clearFrame = 0;  // frame counter when the stage was cleared
    int32_t kills = 0;
    int32_t enemyTotal = 0;
    int32_t damage = 0;      // halved damage taken this stage
};

// 0..1000: up to 223 for time (full at no time, none at twice the par time), 379 for the
// share of enemies destroyed and 398 for damage avoided (none at 480).
int StageRatingPoints(const RatingInputs& in);
// The rank after a stage rated `points`: a middling stage (600) keeps it, a perfect one
// raises it by 20, the worst lowers it by 30; always 0..200.
int32_t RankAfterStage(int32_t rank, int points);
