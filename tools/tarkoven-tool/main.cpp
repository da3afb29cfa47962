// tarkoven-tool: the developers' tool. One verb per file; this table lists them. The
// same table makes tarkoven-tool-full, which has every verb; tarkoven-tool hands the verbs
// that need SDL, cairo or the benchmarks over to it (full_tool.cpp).
#include <cstdio>
#include <cstring>
#include <exception>

#include "tool_verbs.h"

namespace {

struct Verb {
    const char* name;
    const char* usage;
    // Null marks an entry that is listed in the usage text but has nothing to run.
    int (*run)(int argc, char** argv);  // argv[0] is the verb
};

const Verb kVerbs[] = {
    {"help", "help", nullptr},
    {"map-info", "map-info FILE|STAGE [--game DIR] [--difficulty D] [--grids]", RunMapInfoVerb},
    {"replay", "replay FILE [--home DIR] [--game DIR] [--every-frame] [--inject-fault FRAME] [--watch TYPE]...",
     RunReplayVerb},
    {"soak", "soak --frames N --seed S [--game DIR] [--home DIR] [--out DIR] [--inject-fault FRAME]",
     RunSoakVerb},
    {"bench", "bench [--benchmark_filter=REGEX]", RunBenchVerb},
    {"map-render", "map-render FILE.fmf OUT.png [--stage N] [--terrain] [--rows FIRST LAST]", RunMapRenderVerb},
    {"frame-dump", "frame-dump [--game DIR] [--script FILE] [--frames N] [--out DIR] FRAME...",
     RunFrameDumpVerb},
    {"scene", "scene load|save|gameover|gameover-fuel|ending|conversation [--game DIR] [--crew A,B] [--slot N] [--score N] [--number N]",
     RunSceneVerb},
    {"sim", "sim MAP.fmf|STAGE [--game DIR] [--difficulty D] [--frames N] [--script FILE]",
     RunSimVerb},
    {"pilot", "pilot SCRIPT --record [--trace] | --out FILE.replay --home HOME | --shots DIR [--every N]; [--game DIR]", RunPilotVerb},
    {"balance", "balance [--stages LIST] [--difficulty LIST] [--player pilot|novice|both] [--jobs N]", RunBalanceVerb},
    {"data-check", "data-check [--game DIR] [--names]", RunDataCheckVerb},
    {"replay-timing", "replay-timing FILE [--home DIR] [--game DIR] [--unpaced]", RunReplayTimingVerb},
    {"latency", "latency FILE --home DIR --in title|stage [--key CODE] [--after FRAMES] [--game DIR]", RunLatencyVerb},
};

char** g_toolCommand = nullptr;

}  // namespace

char** ToolCommand() { return g_toolCommand; }

int main(int argc, char** argv) {
    g_toolCommand = argv;
    if (argc >= 2) {
        for (const Verb& v : kVerbs) {
            if (!v.run || strcmp(argv[1], v.name) != 0) continue;
            // Whatever goes wrong ends the verb with one line, not an abort.
            try {
                return v.run(argc - 1, argv + 1);
            } catch (const std::exception& e) {
                fprintf(stderr, "%s: %s\n", v.name, e.what());
                return 1;
            }
        }
    }
    fprintf(stderr, "usage:\n");
    // Without --game a verb works in the current folder when it holds data/, else in the
    // game tree beside the tool.
    for (const Verb& v : kVerbs) fprintf(stderr, "  tarkoven-tool %s\n", v.usage);
    return 2;
}
