#pragma once
// How many threads a content generator runs: what the build asks for, never one per core
// regardless. TARKOVEN_CONTENT_JOBS (set by the build from its CMake option of that name)
// wins; else the -j of the make that runs the generator; else the number of cores.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

inline unsigned ParseJobs(const char* text) {
    if (!text) return 0;
    char* end = nullptr;
    const long n = strtol(text, &end, 10);
    return end != text && n > 0 ? unsigned(std::min(n, 256L)) : 0;
}

// The N of a "-jN" or "-j N" word in make's MAKEFLAGS ("-j" alone, no limit: 0).
inline unsigned JobsFromMakeFlags(const char* flags) {
    if (!flags) return 0;
    for (const char* p = flags; (p = strstr(p, "-j")) != nullptr; p += 2) {
        if (p != flags && p[-1] != ' ') continue;
        const char* n = p + 2;
        while (*n == ' ') ++n;
        if (unsigned jobs = ParseJobs(n)) return jobs;
    }
    return 0;
}

inline unsigned WorkerCount() {
    if (unsigned n = ParseJobs(getenv("TARKOVEN_CONTENT_JOBS"))) return n;
    if (unsigned n = JobsFromMakeFlags(getenv("MAKEFLAGS"))) return n;
    return std::max(1u, std::thread::hardware_concurrency());
}
