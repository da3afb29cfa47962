// The headless tool's stand-ins for the verbs of tarkoven-tool-full: each hands the whole
// command over to the full tool beside this one, which runs it as if started itself. The
// headless tool links neither SDL nor its companions, cairo or the benchmark library, so
// the verbs that do not need them start in well under a millisecond instead of about ten.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "pilot_shots.h"
#include "tool_verbs.h"

namespace fs = std::filesystem;

namespace {

int HandOver() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const std::string full = (self.parent_path() / "tarkoven-tool-full").string();
    char** argv = ToolCommand();
    argv[0] = const_cast<char*>(full.c_str());
    fflush(nullptr);
    execv(full.c_str(), argv);
    fprintf(stderr, "tarkoven-tool: %s needs %s: %s\n", argv[1], full.c_str(), strerror(errno));
    return 1;
}

}  // namespace

int RunBenchVerb(int, char**) { return HandOver(); }
int RunMapRenderVerb(int, char**) { return HandOver(); }
int RunFrameDumpVerb(int, char**) { return HandOver(); }
int RunSceneVerb(int, char**) { return HandOver(); }
int RunReplayTimingVerb(int, char**) { return HandOver(); }
int RunLatencyVerb(int, char**) { return HandOver(); }

int RunPilotShots(const fs::path&, const std::string&, const PilotStage&, const fs::path&, int, bool) {
    return HandOver();
}
