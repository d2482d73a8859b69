#pragma once

// Runs the built game as its own process, without a display, and keeps what it printed.

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace TestSupport {

struct GameRun {
    int code;            // the exit code, -1 if it did not exit normally
    std::string output;  // stdout and stderr together, or stderr alone
};

inline GameRun RunGameProcess(const std::string& args, bool stderrOnly = false) {
    const std::string cmd =
        "env -u DISPLAY " + std::string(REEF_BINARY) + " " + args + (stderrOnly ? " 2>&1 >/dev/null" : " 2>&1");
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace TestSupport
