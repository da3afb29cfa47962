#pragma once
// The processor time of this thread, in microseconds. The benchmarks time single frames
// with it: on a shared machine a frame's time by the wall clock mostly measures the other
// processes.
#include <ctime>

inline double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}
