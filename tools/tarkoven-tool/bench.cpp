// tarkoven-tool bench [benchmark flags]: runs every registered benchmark. Each concern
// keeps its benchmarks in a bench_<topic>.cpp next to this file; they register
// themselves, so adding one needs no change here. The benchmarks load the game's data
// by its relative names, so they run in the game tree (the current folder when it holds
// data/, else the tree beside the tool).
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "game_folder.h"
#include "tool_verbs.h"

#ifdef TARKOVEN_HAVE_BENCHMARK
#include <benchmark/benchmark.h>

int RunBenchVerb(int argc, char** argv) {
    std::error_code ec;
    std::filesystem::current_path(DefaultGameFolder(), ec);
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
