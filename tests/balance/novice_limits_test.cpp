// The novice's limits: it reacts to an enemy only 20 frames after first seeing it, and
// its aim is off by at most 24 angle units, from a source that gives the same error for
// the same enemy and frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "novice.h"

namespace {

struct SightCase {
    const char* what;
    int seenFrom;  // first frame in sight, -1 never
    int freedAt;   // frame the slot is freed, -1 never
    int askAt;
    bool reacted;
};

TEST(NoviceEyes, ReactsOnlyTwentyFramesAfterFirstSight) {
    const SightCase cases[] = {
        {"just seen", 100, -1, 100, false},
        {"one frame short", 100, -1, 119, false},
        {"twenty frames on", 100, -1, 120, true},
        {"long seen", 100, -1, 500, true},
        {"never in sight", -1, -1, 500, false},
        {"the slot freed and taken again: a new enemy", 100, 130, 140, false},
        {"the new one seen long enough", 100, 130, 151, true},
    };
    for (const SightCase& c : cases) {
        NoviceEyes eyes;
        for (int f = 0; f <= c.askAt; ++f) {
            const bool freed = f == c.freedAt;
            const bool inSight = c.seenFrom >= 0 && f >= c.seenFrom && !freed;
            eyes.See(7, !freed, inSight, f);
        }
        EXPECT_EQ(eyes.Reacted(7, c.askAt), c.reacted) << c.what;
        EXPECT_FALSE(eyes.Reacted(8, c.askAt)) << c.what << ": a slot never looked at";
    }
}

TEST(NoviceEyes, AnEnemyOutOfSightForAWhileIsStillKnown) {
    NoviceEyes eyes;
    for (int f = 0; f < 10; ++f) eyes.See(3, true, true, f);
    for (int f = 10; f < 40; ++f) eyes.See(3, true, false, f);  // behind a wall
    EXPECT_TRUE(eyes.Reacted(3, 40));
}

TEST(NoviceEyes, AimErrorStaysWithinItsBoundAndRepeats) {
    int low = 0, high = 0;
    for (int slot = 0; slot < 512; slot += 7)
        for (int frame = 0; frame < 3000; frame += 11) {
            const int e = NoviceEyes::AimError(slot, frame);
            ASSERT_LE(std::abs(e), NoviceEyes::kMaxAimError) << slot << " " << frame;
            EXPECT_EQ(e, NoviceEyes::AimError(slot, frame));
            // One error holds for a while: a person corrects the aim now and then.
            const int start = frame - frame % NoviceEyes::kAimHold;
            EXPECT_EQ(e, NoviceEyes::AimError(slot, start));
            low = std::min(low, e), high = std::max(high, e);
        }
    // It uses the whole width, both ways.
    EXPECT_EQ(low, -NoviceEyes::kMaxAimError);
    EXPECT_EQ(high, NoviceEyes::kMaxAimError);
}

}  // namespace
