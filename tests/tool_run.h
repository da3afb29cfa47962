#pragma once
// Running tarkoven-tool from a test, as its authors do from the command line. The tool
// sits beside the game tree the tests run in.
#include <sys/wait.h>

#include <cstdio>
#include <string>

inline constexpr const char* kToolPath = "../tarkoven-tool";

struct ToolRun {
    int status = -1;  // the exit code; -1 when it could not start or did not exit
    std::string out;  // what it printed
};

// Runs `tarkoven-tool ARGS`. Its error stream goes where `errorsTo` says: a file,
// "/dev/null", or "&1" to keep it with the output.
inline ToolRun RunTool(const std::string& args, const std::string& errorsTo = "/dev/null") {
    const std::string command = std::string(kToolPath) + " " + args + " 2>" + errorsTo;
    ToolRun run;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
    const int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
