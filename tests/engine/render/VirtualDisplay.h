#pragma once

// A private Xvfb server for tests that need a window: started on the first free display from :90
// upward and stopped in teardown. Header-only so the e2e tests share it.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace TestSupport {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() { Stop(); }

    static bool XvfbInstalled() { return std::filesystem::exists("/usr/bin/Xvfb"); }

    // True when a server is up; DISPLAY then names it and software GL is selected.
    bool Start() {
        if (!XvfbInstalled()) return false;
        for (int n = 90; n < 140; ++n) {
            // Built by appending: GCC 12 warns falsely on "literal" + std::string at -O3.
            std::string number = std::to_string(n);
            std::string socket = "/tmp/.X11-unix/X";
            socket += number;
            std::string lock = "/tmp/.X";
            lock += number;
            lock += "-lock";
            std::string name = ":";
            name += number;
            if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
            pid_t child = fork();
            if (child < 0) return false;
            if (child == 0) {
                // If the test process dies (a crash skips teardown), the server goes with it.
                prctl(PR_SET_PDEATHSIG, SIGTERM);
                std::freopen("/dev/null", "w", stdout);
                std::freopen("/dev/null", "w", stderr);
                execl("/usr/bin/Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                      static_cast<char*>(nullptr));
                _exit(127);
            }
            // Wait for the socket for up to five seconds; a server that dies lost a race for n.
            for (int i = 0; i < 100; ++i) {
                int status = 0;
                if (waitpid(child, &status, WNOHANG) == child) break;
                if (std::filesystem::exists(socket)) {
                    pid = child;
                    display = n;
                    setenv("DISPLAY", name.c_str(), 1);
                    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        return false;
    }

    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
        unsetenv("DISPLAY");
    }

    int Display() const { return display; }

private:
    pid_t pid = -1;
    int display = -1;
};

}  // namespace TestSupport
