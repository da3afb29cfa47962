// tarkoven-tool bench [benchmark flags]: runs every registered benchmark. Each concern
// keeps its benchmarks in a bench_<topic>.cpp next to this file; they register
// themselves, so adding one needs no change here.
#include <cstdio>

#include "tool_verbs.h"

#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

int RunBenchVerb(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#else
int RunBenchVerb(int, char**) {
    fprintf(stderr, "bench: built without Google Benchmark\n");
    return 1;
}
#endif
