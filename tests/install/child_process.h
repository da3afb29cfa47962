#pragma once
// Running the game's binary as a player would: from a folder of the test's choosing,
// with an environment of its own, stopped the way a desktop stops it (SIGTERM, which
// SDL turns into closing the window).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

struct ChildResult {
    int exitCode = -1;     // -1 when it was killed
    std::string out, err;  // what it printed
};

struct ChildOptions {
    std::filesystem::path cwd;
    std::vector<std::string> env;  // "NAME=VALUE" set, or "NAME" removed
    int stopAfterMs = 0;           // > 0: SIGTERM then (a player closing the window)
    std::filesystem::path readyWhen;  // not empty: stopAfterMs counts from when this exists
    int killAfterMs = 120000;      // a child still running then is killed
};

inline std::string ReadWholeFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline ChildResult RunChild(const std::vector<std::string>& argv, const ChildOptions& o) {
    // What it prints goes to files of its own, so the folder it starts in stays untouched.
    static int serial = 0;
    const std::string stem = "tarkoven_child_" + std::to_string(getpid()) + "_" + std::to_string(serial++);
    const std::filesystem::path outFile = std::filesystem::temp_directory_path() / (stem + ".out");
    const std::filesystem::path errFile = std::filesystem::temp_directory_path() / (stem + ".err");
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(o.cwd.c_str()) != 0) _exit(126);
        for (const std::string& e : o.env) {
            const size_t eq = e.find('=');
            if (eq == std::string::npos)
                unsetenv(e.c_str());
            else
                setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        if (!freopen(outFile.c_str(), "w", stdout) || !freopen(errFile.c_str(), "w", stderr)) _exit(126);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    ChildResult r;
    if (pid < 0) return r;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto ready = o.readyWhen.empty() ? start : Clock::time_point::max();
    bool stopped = false;
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        const auto now = Clock::now();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        if (ready == Clock::time_point::max() && std::filesystem::exists(o.readyWhen)) ready = now;
        const bool readyLongEnough =
            ready != Clock::time_point::max() &&
            std::chrono::duration_cast<std::chrono::milliseconds>(now - ready).count() >= o.stopAfterMs;
        if (o.stopAfterMs > 0 && !stopped && readyLongEnough) {
            kill(pid, SIGTERM);
            stopped = true;
        }
        if (ms >= o.killAfterMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadWholeFile(outFile);
    r.err = ReadWholeFile(errFile);
    std::error_code ec;
    std::filesystem::remove(outFile, ec);
    std::filesystem::remove(errFile, ec);
    return r;
}

// The built game, as CTest runs the tests from the runnable tree.
inline std::filesystem::path BuiltGameFolder() { return std::filesystem::current_path(); }
