#pragma once

// A private Xvfb server for tests that need a window: started on a display Xvfb chooses and
// stopped in teardown. Header-only so the e2e tests share it.

#include <csignal>
#include <poll.h>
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
    // Xvfb picks a free display itself (-displayfd), so parallel test programs never share one.
    bool Start() {
        if (!XvfbInstalled()) return false;
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_t child = fork();
        if (child < 0) {
            close(fds[0]);
            close(fds[1]);
            return false;
        }
        if (child == 0) {
            // If the test process dies (a crash skips teardown), the server goes with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            std::string fd = std::to_string(fds[1]);
            execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The server writes its display number once it accepts connections; wait up to ten seconds.
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        while (poll(&pfd, 1, 10000) > 0) {
            char buf[16];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
            if (number.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return false;
        }
        pid = child;
        display = std::stoi(number);
        std::string name = ":" + number;
        setenv("DISPLAY", name.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        return true;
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
