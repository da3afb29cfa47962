// How many threads a content generator takes from the build.
#include <gtest/gtest.h>

#include "worker_count.h"

// Checks that JobsFromMakeFlags reads the job count out of a make flags string, giving 0 where
// none is found, and that WorkerCount tries its own environment variable before MAKEFLAGS.
TEST(WorkerCount, TheJobsOfMakesFlagsAreFound) {
    struct Case {
        const char* flags;
        unsigned jobs;
    };
    const Case cases[] = {
        {"s -j7 --jobserver-auth=3,4", 7}, {"-j12", 12}, {"-j 3", 3},  {"-j", 0}, {"-j --jobserver-auth=3,4", 0},
        {"ks -- CFLAGS=-j9", 0},           {"", 0},      {nullptr, 0}, {"-j0", 0}, {"-jx -j5", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(JobsFromMakeFlags(c.flags), c.jobs) << (c.flags ? c.flags : "(none)");
}

TEST(WorkerCount, TheEnvironmentWinsAndNonsenseFallsThrough) {
    setenv("TARKOVEN_CONTENT_JOBS", "3", 1);
    setenv("MAKEFLAGS", "-j9", 1);
    EXPECT_EQ(WorkerCount(), 3u);
    // No number can be read from this value, so the next source decides: MAKEFLAGS still holds
    // -j9.
    setenv("TARKOVEN_CONTENT_JOBS", "lots", 1);
    EXPECT_EQ(WorkerCount(), 9u);
    unsetenv("TARKOVEN_CONTENT_JOBS");
    unsetenv("MAKEFLAGS");
    EXPECT_GE(WorkerCount(), 1u);
}
